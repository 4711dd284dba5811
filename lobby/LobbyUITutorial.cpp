/*
 * Picks the tutorial the lobby shows for newly opened content or a first death, and passes from
 * one tutorial to the next. CheckUnlock walks the unlock chain and gives the first due step to
 * StartLobbyTutorial, which builds the tutorial from its template. The first one starts at once; a
 * later one waits in DelayedNextTutorial while the panels of the one before are closed.
 * beforeTutorial links them: -1 means none has started yet, otherwise it names the tutorial whose
 * panels must close. unlockList is only read here, so a step stays due until its entry is set
 * elsewhere.
 */
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "equipment/AbilityUI.h"
#include "equipment/InventoryUI.h"
#include "equipment/ReforgePopup.h"
#include "events/AchievementUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/TutorialManager.h"
#include "lobby/TutorialObj.h"
#include "modes/PatrolUI.h"
#include "modes/SpecialDungeonUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/ShopUI.h"
#include "shop/passes/SeasonPassUI.h"

#include <climits>

namespace {

using Content = Player::UnlockContents;
using Lobby = TutorialManager::LobbyTutorialList;

// The contents in the order they open; the tournament comes before hard mode although its number
// is higher. ITEM has no stage: it is due while it is locked.
struct UnlockStep {
    // Cast to int, this is the index into the player's unlockList.
    Content content;
    // Names the setting that holds the stage the content opens at.
    const char* stageKey;
    Lobby tutorial;
};
// The order decides what the player sees: CheckUnlock stops at the first due row, so when two
// contents are due the upper one gets its tutorial first.
constexpr UnlockStep kUnlockChain[] = {
    {Content::ITEM, nullptr, Lobby::unlockItem},
    {Content::ITEMUP, "unlock_itemUpStage", Lobby::unlockItemUp},
    {Content::ABILITY, "unlock_abilityStage", Lobby::unlockAbility},
    {Content::ACHIEVEMENT, "unlock_achievementStage", Lobby::unlockAchievement},
    {Content::SEASONPASS, "unlock_seasonPassStage", Lobby::unlockSeasonPass},
    {Content::PATROL, "unlock_patrolStage", Lobby::unlockPatrol},
    {Content::SPECIALDUNGEON, "unlick_specialDungeon_Stage", Lobby::unlockSpecialDungeon},
    {Content::INFINITEDUNGEON, "unlick_InfiniteDungeon_Stage", Lobby::unlockInfiniteDungeon},
    {Content::TOURNAMENT, "unlock_tournament", Lobby::unlockTournament},
    {Content::HARDMODE, "unlock_hardMode", Lobby::unlockHardMode},
    {Content::ADDSTAGE1, "unlock_addStage1", Lobby::unlockAddStage1},
};

constexpr float kHandOverSeconds = 0.7f;
constexpr engine::Vector3 kChapterRewardWithHardMode{-140, -258.6f, 0};
constexpr engine::Vector3 kPatrolWithHardMode{0, -258.6f, 0};

template <typename Panel>
void Close(Panel* panel) {
    if (panel != nullptr) panel->UIOff();
}

}  // namespace

// An index beyond the end of unlockList counts as locked. A stage the player has moved past makes
// the content due, a later one does not, and the current one has to be cleared far enough.
bool LobbyUI::ContentDue(const Player& player, int content, int stageKey) {
    if (content >= 0 && content < static_cast<int>(player.unlockList.size()) && player.unlockList[content]) return false;
    if (stageKey < player.nowStage) return true;
    if (stageKey != player.nowStage) return false;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageData(stageKey) : nullptr;
    // On the opening stage itself the clear count must exceed the row's mapNum: with a mapNum of
    // 9, a nowStageClear of 9 is not enough and 10 is.
    return row != nullptr && player.nowStageClear >= row->mapNum + 1;
}

// Builds the tutorial and records it in lobbyTutorials, but does not start it. The caller has to
// check for null, then call Init and CheckTutorial in that order.
TutorialObj* LobbyUI::MakeLobbyTutorial(int tutorial) {
    const std::string prefab = TutorialManager::GetLobbyTutoPrefab(static_cast<Lobby>(tutorial));
    engine::Application* app = engine::Application::Current();
    // A missing template starts nothing: the chain goes on as if no content were due.
    if (prefab.empty() || app == nullptr || !app->templates().Contains(prefab)) {
        engine::Log::Error("The lobby tutorial {} has no template", prefab.empty() ? std::to_string(tutorial) : prefab);
        return nullptr;
    }
    TutorialObj* made = TutorialObj::Place(app->templates(), prefab, UIListRoot != nullptr ? UIListRoot : gameObject());
    if (made == nullptr) {
        engine::Log::Error("The lobby tutorial template {} builds no tutorial", prefab);
        return nullptr;
    }
    lobbyTutorials.push_back(made);
    return made;
}

void LobbyUI::StartLobbyTutorial(int tutorial, int trigger) {
    TutorialObj* made = MakeLobbyTutorial(tutorial);
    if (made == nullptr) return;
    // Nothing has run before, so there are no panels to close and no reason to wait.
    if (beforeTutorial == -1) {
        made->Init();
        made->CheckTutorial(static_cast<TutorialObj::TutoCheck>(trigger));
        LoginManager::tutorialOn = true;
        beforeTutorial = tutorial;
        return;
    }
    // beforeTutorial still names the previous tutorial here; DelayedNextTutorial needs it and
    // replaces it after the wait.
    CheckBeforeTutorial(tutorial, made, trigger);
}

void LobbyUI::CheckUnlock() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // An empty list would make every content look locked, because missing entries count as locked.
    // The chain is skipped then, and only the first-death check remains.
    if (!player->unlockList.empty()) {
        for (const UnlockStep& step : kUnlockChain) {
            const int content = static_cast<int>(step.content);
            // INT_MAX as the fallback lies above any stage the player reaches, so content without
            // a setting does not become due.
            const bool due = step.stageKey == nullptr
                                 ? !(content < static_cast<int>(player->unlockList.size()) && player->unlockList[content])
                                 : ContentDue(*player, content, SettingInt(step.stageKey, INT_MAX));
            if (!due) continue;
            // The patrol's fill time is counted from this stamp, so it is reset when the patrol
            // opens and the time before that earns nothing.
            if (step.content == Content::PATROL) player->patrolStartTime = Player::ServerTime();
            if (step.content == Content::HARDMODE) {
                // Hard mode changes the layout: both objects go to the same height, at x -140 and
                // x 0.
                if (chapterRewardObj != nullptr) chapterRewardObj->transform().SetLocalPosition(kChapterRewardWithHardMode);
                if (patrolButton != nullptr) patrolButton->transform().SetLocalPosition(kPatrolWithHardMode);
            }
            StartLobbyTutorial(static_cast<int>(step.tutorial), static_cast<int>(TutorialObj::TutoCheck::START));
            return;
        }
    }
    if (player->firstDead == 1) {
        StartLobbyTutorial(static_cast<int>(Lobby::firstDead), static_cast<int>(TutorialObj::TutoCheck::LOBBY));
    }
}

// Starts the first-death tutorial at once. It neither reads nor sets beforeTutorial, so it takes
// no part in the handover.
void LobbyUI::CheckTutorial() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || player->firstDead != 1) return;
    TutorialObj* made = MakeLobbyTutorial(static_cast<int>(Lobby::firstDead));
    if (made == nullptr) return;
    made->Init();
    made->CheckTutorial(TutorialObj::TutoCheck::LOBBY);
    LoginManager::tutorialOn = true;
}

void LobbyUI::CheckBeforeTutorial(int tutorial, TutorialObj* next, int trigger) {
    StartCoroutine(DelayedNextTutorial(tutorial, next, trigger));
}

void LobbyUI::ClosePanelsOf(int tutorial) {
    switch (static_cast<Lobby>(tutorial)) {
        case Lobby::unlockItem:
            Close(inventoryUI);
            break;
        case Lobby::unlockItemUp:
            // The popup is reached through its panel, so the panel's pointer is checked first; the
            // popup closes before the panel that holds it.
            if (inventoryUI != nullptr) Close(inventoryUI->reforgePopup);
            Close(inventoryUI);
            break;
        case Lobby::unlockAbility:
            Close(abilityUI);
            break;
        case Lobby::unlockAchievement:
            Close(achievementUI);
            break;
        case Lobby::unlockSeasonPass:
            Close(seasonPassUI);
            break;
        case Lobby::unlockPatrol:
            if (patrolUI != nullptr) Close(patrolUI->fastPatrolUI);
            Close(patrolUI);
            break;
        case Lobby::unlockSpecialDungeon:
            Close(specialDungeonUI);
            break;
        case Lobby::firstDead:
            Close(shopUI);
            break;
        // The remaining tutorials have no panel to close.
        default:
            break;
    }
}

// Holds the next tutorial as a plain pointer across the wait, so that object must stay alive until
// the routine resumes.
engine::Routine LobbyUI::DelayedNextTutorial(int tutorial, TutorialObj* next, int trigger) {
    if (clearBlockObj != nullptr) clearBlockObj->SetActive(true);
    co_await engine::WaitForSeconds(kHandOverSeconds);
    // Has to come before beforeTutorial is replaced below; otherwise it would close the panels of
    // the tutorial about to start.
    ClosePanelsOf(beforeTutorial);
    if (clearBlockObj != nullptr) clearBlockObj->SetActive(false);
    beforeTutorial = tutorial;
    next->Init();
    next->CheckTutorial(static_cast<TutorialObj::TutoCheck>(trigger));
}
