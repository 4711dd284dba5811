#include "buffs/BuffShopUI.h"

#include "client/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "online/LoginManager.h"
#include "online/StartScreenParts.h"
#include "run/BackgroungLoop.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/PauseUI.h"
#include "run/RunLoadout.h"
#include "run/StageRoot.h"

#include <string>

namespace {

constexpr int kInfiniteMode = 5;
constexpr int kPanelDepth = 25;
constexpr int kOfferY = 80;

// Past the first cleared level of infinite mode every shop opens a new level.
bool NewInfiniteLevel() {
    return LoginManager::stageMode == kInfiniteMode && GameManager::instance != nullptr &&
           GameManager::instance->clearChapter >= 1;
}

// A daily dungeon effect can hold the run to deals of two offers.
bool TwoOfferRun() {
    const GameManager* run = GameManager::instance;
    return run != nullptr && run->runLoadout != nullptr && run->runLoadout->showTwoBuff;
}

void PauseSounds(bool pause) {
    if (SoundManager::instance != nullptr) SoundManager::instance->PauseAllSound(pause);
}

}  // namespace

void BuffShopUI::Awake() {
    if (ui != nullptr) return;
    ui = StartScreenParts::Panel("UI", gameObject(), kPanelDepth);
    selectUI = engine::GameObject::Create("SelectUI", ui);
    for (std::size_t i = 0; i < rewardBuffButtons.size(); ++i) {
        rewardBuffButtons[i] = StartScreenParts::Button("BuffButton" + std::to_string(i), selectUI,
                                                        {kThreeOfferX[i], kOfferY, 0}, "", 420, 560)
                                   ->gameObject();
    }
    pauseButtonObj = StartScreenParts::Button("PauseButton", ui, {-860, 440, 0}, "", 120, 120)->gameObject();
    pauseButtonObj->GetComponent<engine::UIButton>()->onClick.Add(engine::Action::Of(this, &BuffShopUI::PauseButtonClick));
    closeButton = StartScreenParts::Button("CloseButton", ui, {0, -400, 0}, "word_confirm");
    closeButton->onClick.Add(engine::Action::Of(this, &BuffShopUI::UIOff));
    ui->SetActive(false);

    // Below the shop's panel: the shop shows over it while the background changes out of sight.
    fadeOutObj = StartScreenParts::Panel("FadeOut", gameObject(), kPanelDepth - 1);
    auto* cover = fadeOutObj->AddComponent<engine::UISprite>();
    cover->SetDimensions(1920, 1080);
    cover->SetAlpha(0);
    fadeOutTween = fadeOutObj->AddComponent<engine::TweenAlpha>();
    fadeOutTween->SetTarget(cover);
    fadeOutTween->from = 0;
    fadeOutTween->to = 1;
    fadeOutTween->duration = kFadeSeconds;
    fadeOutTween->ignoreTimeScale = true;
    fadeOutTween->SetEnabled(false);
    fadeOutTween->AddOnFinished(engine::Action::Of(this, &BuffShopUI::FinishFadeOut));
    fadeOutObj->SetActive(false);
}

// The offers themselves come with the stage buff rows; a deal lays out their places.
void BuffShopUI::SetBuff(bool isFree) {
    if (pauseButtonObj != nullptr) pauseButtonObj->SetActive(getBuffCount > 0);
    free = isFree;
    ++getBuffCount;
    if (selectUI != nullptr) selectUI->SetActive(true);
    SetBuffNum(TwoOfferRun() ? 2 : 3);
}

void BuffShopUI::SetMultiBuff() {
    free = true;
    if (selectUI != nullptr) selectUI->SetActive(false);
}

void BuffShopUI::SetBuffNum(int num) {
    const bool two = num == 2;
    for (std::size_t i = 0; i < rewardBuffButtons.size(); ++i) {
        engine::GameObject* button = rewardBuffButtons[i];
        if (button == nullptr) continue;
        const bool shown = !two || i < kTwoOfferX.size();
        button->SetActive(shown);
        if (!shown) continue;
        engine::Transform& t = button->transform();
        t.SetLocalPosition({two ? kTwoOfferX[i] : kThreeOfferX[i], t.localPosition().y, t.localPosition().z});
    }
}

void BuffShopUI::UIOn(const engine::Action& action) {
    PauseSounds(true);
    closeAction = action;
    if (gameUI != nullptr) gameUI->AddEscActionList(engine::Action::Of(this, &BuffShopUI::UIOff));
    if (!NewInfiniteLevel() || free) {
        FinishFadeOut();
        return;
    }
    if (fadeOutObj == nullptr || fadeOutTween == nullptr) {
        FinishFadeOut();
        return;
    }
    fadeOutObj->SetActive(true);
    fadeOutTween->ResetToBeginning();
    fadeOutTween->PlayForward();
}

void BuffShopUI::FinishFadeOut() {
    if (ui != nullptr) ui->SetActive(true);
    if (!NewInfiniteLevel() || free) return;
    GameManager* run = GameManager::instance;
    if (StageRoot* root = run->TheStageRoot()) {
        for (BackgroungLoop* layer : root->backgroungLoops) {
            if (layer != nullptr) layer->ChangeAllBg(run->infiniteBGIndex);
        }
    }
    run->ChangeMapBlock();
}

bool BuffShopUI::IsOpen() const {
    // Coming up behind its cover it already holds the run: the screen's pause must not resume it.
    return (ui != nullptr && ui->activeSelf()) || (fadeOutObj != nullptr && fadeOutObj->activeSelf());
}

void BuffShopUI::UIOff() {
    // A second close (the button and the back key in one frame) must not resume the run twice.
    if (!IsOpen()) return;
    if (ui != nullptr) ui->SetActive(false);
    if (fadeOutTween != nullptr) fadeOutTween->SetEnabled(false);
    if (fadeOutObj != nullptr) fadeOutObj->SetActive(false);
    shopOn = false;
    PauseSounds(false);
    if (gameUI != nullptr) {
        gameUI->DelEscActionList(engine::Action::Of(this, &BuffShopUI::UIOff));
        gameUI->RewardFinish();
    }
    // Taken out first: the action may open the shop again with an action of its own.
    const engine::Action action = std::move(closeAction);
    closeAction = {};
    action();
}

void BuffShopUI::PauseButtonClick() {
    if (gameUI != nullptr && gameUI->pauseUI != nullptr) gameUI->pauseUI->BuffPauseUIOn();
}
