/*
 * Drives the first stage's tutorial inside the run: game events reach CheckTutorial, which opens
 * the matching page, and a page opened through TutorialOn stops game time. TutorialOn also sets up
 * the run for its page, such as the fixed shop offers and the character's position; TutorialOff
 * acts after the base class has handled the closing, with a jump, a life refill or the exit. The
 * stage is left by the boss-end page or by the skip popup, and both clear the tutorial and then go
 * through LeaveForLobby.
 */
#include "lobby/tutorials/StageTutorial1Obj.h"

#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "engine/Action.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "lobby/tutorials/TutorialMessagePopup.h"
#include "lobby/tutorials/TutorialPage.h"
#include "online/AnalyticsManager.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/StartScreenParts.h"
#include "profile/Player.h"
#include "run/GameInfoUI.h"
#include "run/GameManager.h"
#include "run/GameUI.h"

#include <iterator>

namespace {

// Attack, critical and life; then the three of the second shop.
constexpr int kFirstOffers[] = {4, 6, 7};
constexpr int kSecondOffers[] = {23, 42, 40};
constexpr int kStartPage = 0;
constexpr int kExpPage = 11;
constexpr int kResetPage = 6;
constexpr engine::Vector3 kCharacterReset{0, -3.385f, 0};

CharacterObject* Character() { return GameManager::instance != nullptr ? GameManager::instance->playerObj : nullptr; }

// The experience bar shows with the page that explains it, then goes back to the run's panel.
void MoveExpBar(engine::GameObject* under) {
    GameUI* screen = GameUI::instance;
    engine::GameObject* bar = screen != nullptr && screen->gameInfoUI != nullptr ? screen->gameInfoUI->expObj : nullptr;
    if (bar == nullptr || under == nullptr) return;
    bar->transform().SetParent(&under->transform());
    bar->SetActive(false);
    bar->SetActive(true);
}

}  // namespace

void StageTutorial1Obj::BuildParts() {
    skipButtonObj = StartScreenParts::Button("SkipButton", gameObject(), {820, 356, 0}, "word_skip", 200, 80)->gameObject();
    skipButtonObj->GetComponent<engine::UIButton>()->onClick.Add(engine::Action::Of(this, &StageTutorial1Obj::SkipButtonClick));
    skipPopupObj = StartScreenParts::Panel("SkipPopup", gameObject(), 102);
    StartScreenParts::Button("ConfirmButton", skipPopupObj, {-200, 0, 0}, "word_confirm")
        ->onClick.Add(engine::Action::Of(this, &StageTutorial1Obj::Skip));
    StartScreenParts::Button("CancelButton", skipPopupObj, {200, 0, 0}, "word_cancel")
        ->onClick.Add(engine::Action::Of(this, &StageTutorial1Obj::SkipCancel));
    skipPopupObj->SetActive(false);
}

void StageTutorial1Obj::Init() {
    TutorialObj::Init();
    fixedSkillUid = kFixedSkillUid;
    if (GameUI* screen = GameUI::instance; screen != nullptr && screen->pauseButton != nullptr) {
        screen->pauseButton->gameObject()->SetActive(false);
    }
}

bool StageTutorial1Obj::CheckTutorial(TutoCheck trigger) {
    const int shopPage = FirstPage(TutoCheck::BUFFSHOP);
    TutorialPage* page = shopPage != -1 ? tutoPage[shopPage] : nullptr;
    switch (trigger) {
        case TutoCheck::START:
            // The first three offers are fixed only when START really begins at page 0; a start at
            // another page leaves the shop's offers alone.
            if (StartFirstPage(TutoCheck::START) && FirstPage(TutoCheck::START) == kStartPage && GameUI::instance != nullptr) {
                GameUI::instance->fixedBuffUid.assign(std::begin(kFirstOffers), std::end(kFirstOffers));
            }
            return true;
        case TutoCheck::BUFFSHOP:
            MoveShopSkipButton();
            if (shopOpenCount == 0 && page != nullptr) {
                page->gameObject()->SetActive(true);
                page->PopupOn();
            }
            return true;
        case TutoCheck::BUFFSHOPOFF:
            MoveBaseSkipButton();
            if (shopOpenCount == 0 && page != nullptr) {
                page->PopupOff();
                page->gameObject()->SetActive(false);
            }
            // Counted on closing, so the opening and the closing of the first shop both see 0 and
            // handle the page. From the second shop on, only the skip button moves.
            ++shopOpenCount;
            return true;
        case TutoCheck::DEAD: {
            const CharacterObject* character = Character();
            // The one trigger that can answer false: with no character, or with life above
            // kLifeFloor, no page opens.
            if (character == nullptr || character->GetLife() > engine::Decimal(kLifeFloor)) return false;
            TutorialOn(kDeadPage, 0);
            return true;
        }
        case TutoCheck::BOSSAPPEAR:
            TutorialOn(kBossPage, 0);
            return true;
        case TutoCheck::BOSSEND:
            TutorialOn(kBossEndPage, 0);
            return true;
        default:
            return true;
    }
}

void StageTutorial1Obj::TutorialOn(int index, float delay) {
    GameUI* screen = GameUI::instance;
    if (index == kExpPage) {
        MoveExpBar(messagePopup != nullptr ? messagePopup->ui : nullptr);
        if (screen != nullptr) {
            // The copy writes through begin, so the list must first hold three places; a shorter
            // one would be written past its end.
            screen->fixedBuffUid.resize(std::size(kSecondOffers));
            std::copy(std::begin(kSecondOffers), std::end(kSecondOffers), screen->fixedBuffUid.begin());
        }
    }
    // Closing page 6 makes the character jump, so it is first put back at its place, on the ground
    // and with no jumps counted.
    if (index == kResetPage) {
        if (CharacterObject* character = Character()) {
            character->transform().SetLocalPosition(kCharacterReset);
            character->SetIsGrounded(true);
            character->currentJumpCount = 0;
            character->SetNormalState();
        }
    }
    // Stays off until the boss page closes; before that, the jumps of pages 4, 6 and 7 are made by
    // InputJump.
    if (index == kStartPage && screen != nullptr) screen->jumpActive = false;
    TutorialObj::TutorialOn(index, delay);
    // Comes after the base call, so the page holds the run at 0 whatever scale the base has set.
    engine::Time::SetTimeScale(0);
}

void StageTutorial1Obj::TutorialOff(int index, int skip) {
    engine::Log::Info("Tuto Off : {}", index);
    // First here, unlike in the lobby tutorials, so the jump, the refill and the exit come after
    // the base's own closing work.
    TutorialObj::TutorialOff(index, skip);
    GameUI* screen = GameUI::instance;
    switch (index) {
        case 4:
        case 6:
        case 7:
            if (CharacterObject* character = Character()) character->InputJump();
            break;
        case kExpPage:
            if (screen != nullptr && screen->gameInfoUI != nullptr) MoveExpBar(screen->gameInfoUI->gameObject());
            break;
        case kBossPage:
            if (screen != nullptr) screen->jumpActive = true;
            break;
        case kDeadPage:
            if (CharacterObject* character = Character()) character->AddLife(static_cast<float>(character->GetMaxLife()));
            break;
        case kBossEndPage:
            engine::Time::SetTimeScale(1);
            if (messagePopup != nullptr) messagePopup->PopupOff();
            ClearTutorial();
            LeaveForLobby();
            break;
        default:
            break;
    }
}

void StageTutorial1Obj::ClearTutorial() {
    if (LoginManager::player != nullptr) LoginManager::player->ClearTutorial("stage_1");
    if (AnalyticsManager::instance != nullptr) AnalyticsManager::instance->LogStageTutorial(false);
}

void StageTutorial1Obj::LeaveForLobby() {
    // ClearTutorial must have run before this, so that the save holds the record.
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData_Local(Player::ServerTime());
    if (SoundManager::instance != nullptr) SoundManager::instance->StopAllSound();
    LoadingSceneController::LoadScene("Lobby", "");
}

void StageTutorial1Obj::SkipButtonClick() {
    if (skipPopupObj != nullptr) skipPopupObj->SetActive(true);
    // Remembered rather than assumed to be 1: with the popup opened over a page the scale is
    // already 0, and cancelling must return to 0 and not let the run go.
    beforeTimeScale = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    if (GameUI::instance != nullptr) GameUI::instance->AddEscActionList(engine::Action::Of(this, &StageTutorial1Obj::SkipCancel));
}

void StageTutorial1Obj::SkipCancel() {
    if (skipPopupObj != nullptr) skipPopupObj->SetActive(false);
    engine::Time::SetTimeScale(beforeTimeScale);
    if (GameUI::instance != nullptr) GameUI::instance->DelEscActionList(engine::Action::Of(this, &StageTutorial1Obj::SkipCancel));
}

void StageTutorial1Obj::Skip() {
    // The popup left the scale at 0, and beforeTimeScale may be 0 too, so 1 is set outright.
    engine::Time::SetTimeScale(1);
    ClearTutorial();
    if (AnalyticsManager::instance != nullptr) AnalyticsManager::instance->LogStageTutorial(true);
    LeaveForLobby();
}

void StageTutorial1Obj::PlaceSkipButton(float fromTop) {
    // Only resolution modes 1 and 3 move the button; in the others it keeps the place from
    // BuildParts.
    if (skipButtonObj == nullptr || (LoginManager::resolutionMode != 1 && LoginManager::resolutionMode != 3)) return;
    constexpr int kGameScene = static_cast<int>(LoadingSceneController::SceneType::GAME);
    const float w = LoginManager::GetWidthScale(kGameScene);
    const float h = LoginManager::GetHeightScale(kGameScene);
    // With both scales at 1 and 184 from the top this gives 960 - 140 = 820 and 540 - 184 = 356,
    // the place BuildParts gave the button. The shop's 84 gives 456, a hundred higher.
    skipButtonObj->transform().SetLocalPosition({w * 960 - 140, h * 540 - fromTop, 0});
}

void StageTutorial1Obj::MoveShopSkipButton() { PlaceSkipButton(84); }

void StageTutorial1Obj::MoveBaseSkipButton() { PlaceSkipButton(184); }
