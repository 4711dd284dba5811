/*
 * Ends a run, works out its rewards and shows them. GameEnd freezes the scene and books the run
 * into the profile at once, then starts ResultOnDelayed, which waits two seconds, pays through
 * GrantRewards, saves the player, hands the result to onRunEnd and opens the result screen.
 * GrantRewards collects what it paid in runResult, and ShowResult later reads it from there, so
 * the payment has to come first. The clear flag guards the whole path: once it is set, a further
 * GameEnd does nothing, and rewards are not paid twice.
 */
#include "run/GameManager.h"

#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/GameSettingData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/ui/UILabel.h"
#include "enemies/EnemyObject.h"
#include "events/EventAchievementData.h"
#include "events/EventCycleData.h"
#include "lobby/TutorialObj.h"
#include "online/AnalyticsManager.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/BossTimer.h"
#include "run/DistanceUI.h"
#include "run/GameInfoUI.h"
#include "run/GameResultUI.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/MinimapObj.h"
#include "engine/GameObject.h"
#include "run/StageData.h"
#include "run/StageRoot.h"
#include "shop/RandomBoxCatalogData.h"

#include <algorithm>
#include <cmath>

namespace {

using Condition = EventAchievementData::ClearCondition;


// The order matters: the index plus one is the number handed to GetUpgradeStone, so "weaponUp" is
// 1 and "necklaceUp" is 6. Reordering the names would pay out a different stone from the one the
// box row names.
constexpr std::array<const char*, 6> kStoneItems{"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};
constexpr int kBerserker = static_cast<int>(BuffData::EFFECT::BERSERKER);
// The stage the player has reached asks for the store's review from here on.
constexpr int kReviewStage = 10;

// The four progress counters of the profile: event, bingo, achievements and the main quest.
void AddProgress(Player& player, Condition condition, int amount) {
    // All four counters take the condition as the same plain number, so one value of the enum
    // addresses them all.
    const int c = static_cast<int>(condition);
    player.AddEventAchievement(c, amount);
    player.AddBingoAchievement(c, amount);
    player.AddAchievement(c, amount);
    player.AddMainQuestCount(c, amount);
}

// Passes on a value that was reached, where AddProgress passes an amount to add. CLEARSTAGE uses
// it because its number is the stage itself: clearing stage 3 and then stage 4 must not be handed
// over as a sum.
void UpdateProgress(Player& player, Condition condition, int value) {
    const int c = static_cast<int>(condition);
    player.UpdateEventAchievement(c, value);
    player.UpdateBingoAchievement(c, value);
    player.UpdateAchievement(c, value);
    player.UpdateMainQuestCount(c, value);
}

// Daily-dungeon rewards: doubled for a win, 1.3 times for a loss.
float DailyFactor(bool win) { return LoginManager::stageMode == StageMode::DAILYDUNGEON ? (win ? 2.0f : 1.3f) : 1.0f; }

// The current cycle event of the type and index, while it runs and the profile has rewards of it left.
bool DungeonEventOn(int index) {
    const auto& event = LoginManager::nowEventCycle;
    const Player* player = LoginManager::player.get();
    // Without a time server the end date cannot be checked, so the event counts as off.
    if (event == nullptr || player == nullptr || TimeServer::instance == nullptr) return false;
    // The gold dungeon asks with index 1 and the scroll dungeon with 2. Both bounds are strict:
    // with eventReward at 3, a count of 2 still passes and a count of 3 does not. Callers must
    // therefore ask before they raise the count.
    return EventCycleData::IsType(event->eventType, EventCycleData::EventType::DUNGEON) && event->eventIndex == index &&
           TimeServer::instance->GetServerTime() < event->eventEndDate &&
           player->dungeonEventCount < event->eventReward;
}

// Takes the normal-map row of the stage the profile stands at, not the row of the run being
// played. The gold dungeon's payout and the daily dungeon's rarities use it, so they follow the
// player's progress. It may return null, and the callers carry on with a default.
std::shared_ptr<StageData> NowStageRow() {
    const DBManager* store = DBManager::instance;
    if (store == nullptr || LoginManager::player == nullptr) return nullptr;
    return store->GetStageData(static_cast<int>(StageData::MapType::STAGE), LoginManager::player->nowStage);
}

}  // namespace

void GameManager::GameEnd(bool win) {
    // The first outcome stands. A win waiting in SlowEndEffect, for example, arrives 0.4 seconds
    // later and is dropped here if the run was lost in the meantime.
    if (clear) return;
    stop = true;
    // DelayedRevival and DeadTimerStart look at this flag after their waits, so setting it also
    // keeps a pending revival or death from acting on the ended run.
    clear = true;

    for (EnemyObject* enemy : enemyList) {
        if (enemy != nullptr) enemy->TimeStop(true);
    }
    if (StageRoot* root = TheStageRoot()) root->MoveStop();
    if (playerObj != nullptr) {
        playerObj->RunStop();
        playerObj->MoveStop(false);
        playerObj->autoDamageOn = false;
        playerObj->SetInvincibleOn(true);
        // The character holds the dead timer, so it is stopped on the character and not on this
        // object. The emptied handle keeps a later stop from referring to the old routine.
        playerObj->StopCoroutine(playerObj->deadTimerCoroutine);
        playerObj->deadTimerCoroutine = {};
    }
    deadTimerOn = false;
    StopCoroutine(timeoutDamageRoutine);
    timeoutDamageRoutine = {};

    if (LoginManager::stageMode == StageMode::INFINITE) {
        const StageRoot* root = TheStageRoot();
        // The meter's level table: it raises the level as the character reaches each level's first map.
        const DistanceUI* meter = GameUI::instance != nullptr && GameUI::instance->gameInfoUI != nullptr
                                      ? GameUI::instance->gameInfoUI->distanceUI
                                      : nullptr;
        // Without a meter there is no level table to score with, and infiniteModeDistance keeps
        // the value it already had.
        if (meter != nullptr) {
            infiniteModeDistance = InfiniteDistanceScore(clearChapter, chapterMapWidth,
                                                         root != nullptr ? root->transform().localPosition().x : 0,
                                                         meter->level, meter->chapterNumList, meter->beforeLevelChapter,
                                                         infiniteModeDistance);
        }
        if (Player* player = LoginManager::player.get()) {
            // The old record is kept before the profile is raised, so that the result screen can
            // set the run against it. With a record of 2400 and a run of 3100,
            // bestInfiniteDistance is 2400 and the profile then holds 3100.
            bestInfiniteDistance = player->infiniteModeDistance;
            player->infiniteModeDistance = std::max(player->infiniteModeDistance, infiniteModeDistance);
        }
    }
    // Only a win switches the berserker's object off here. The map may lack the entry or hold a
    // null one, so both are checked.
    if (win && playerObj != nullptr) {
        const auto berserker = playerObj->buffObjDic.find(kBerserker);
        if (berserker != playerObj->buffObjDic.end() && berserker->second != nullptr) berserker->second->SetActive(false);
    }
    // Kills, clears and scores enter the profile right away, while the payment waits for
    // ResultOnDelayed, which also saves the player afterwards.
    RecordRun(win);
    if (bossObj != nullptr) {
        bossObj->GameEnd();
        if (bossTimerUI != nullptr) bossTimerUI->TimerStop();
    }
    if (tutorialObj != nullptr) tutorialObj->CheckTutorial(TutorialObj::TutoCheck::GAMECLEAR);
    // Ends the launches still waiting, so that no new gimmick comes in behind the result.
    StopGimmickRoutines();

    resultRoutine = StartCoroutine(ResultOnDelayed(win));
    engine::SettingsStore::Main().SetInt("AutoAttackOn", autoAttackCheck ? 1 : 0);
    engine::Log::Info("Run end: {}", win ? "win" : "loss");
}

void GameManager::RecordRun(bool win) {
    Player* player = LoginManager::player.get();
    if (player == nullptr || stageData == nullptr) return;
    // Kills count for a loss as well as a win and in each mode, which is why they stand before the
    // switch.
    AddProgress(*player, Condition::KILLENEMY, enemyKillCount);
    AddProgress(*player, Condition::KILLBOSS, bossKillCount);

    const std::string account = LoginManager::GetPlayerId();
    switch (LoginManager::stageMode) {
    case StageMode::CHAPTER:
        if (stageData->mapType == StageData::MapType::HARD) {
            // Called for a loss too, because the chapters reached count even when the stage was
            // not finished. Only the steps below ask for a win.
            player->ClearHardChapter(stage, clearChapter);
            if (win && player->checkNextHardStage) {
                // The key ends in the player's id, so accounts that share a device each keep their
                // own last stage.
                engine::SettingsStore::Main().SetInt("lastPlayHard" + account, player->nowHardStage);
                if (AnalyticsManager::instance) AnalyticsManager::instance->LogEvent("clear_stage", "hard", stage);
            }
        } else if (stageData->mapType == StageData::MapType::STAGE) {
            player->ClearChapter(stage, clearChapter);
            if (win) {
                // Only normal stages report CLEARSTAGE; the hard branch above leaves that counter
                // alone.
                UpdateProgress(*player, Condition::CLEARSTAGE, stage);
                if (player->checkNextStage) {
                    engine::SettingsStore::Main().SetInt("lastPlayStage" + account, player->nowStage);
                    if (AnalyticsManager::instance) AnalyticsManager::instance->LogEvent("clear_stage", "normal", stage);
                }
            }
        }
        break;
    case StageMode::DAILYDUNGEON:
        if (win) {
            // A win after the reward was taken (2) must not reopen it.
            if (player->dailyDungeonClear == 0) player->dailyDungeonClear = 1;
            // The daily count goes down by one for a win alone; a loss leaves it as it was.
            player->AddDailyDungeonCount(-1);
        }
        break;
    case StageMode::TOURNAMENT:
        RecordTournamentScore();
        break;
    // The infinite mode's distance was already stored by GameEnd. The gold and scroll dungeons
    // record nothing here beyond the kills.
    default:
        break;
    }
}

// Ends the run as a win after a short pause. The run is still open during that pause, so another
// ending can come first.
void GameManager::DelayedGameEnd() { StartCoroutine(SlowEndEffect()); }

engine::Routine GameManager::SlowEndEffect() {
    co_await engine::WaitForSeconds(0.4f);
    GameEnd(true);
}

void GameManager::ClearChapter(int clearNumber, int moveSpeed) {
    // Takes the maximum so that a late or repeated report of an earlier map cannot lower the
    // progress, on which the rewards depend.
    clearChapter = std::max(clearChapter, clearNumber);
    if (playerObj != nullptr) playerObj->SetAddKnockBackMap(clearChapter);
    StageRoot* root = TheStageRoot();
    if (root == nullptr) return;
    if (moveSpeed > 0 && LoginManager::stageMode == StageMode::INFINITE) {
        // The speed arrives in tenths: 35 becomes 3.5.
        const float v = static_cast<float>(moveSpeed) / 10.0f;
        root->basicMoveSpeed = root->moveSpeed_save = v;
        root->attack1MoveSpeed = root->attack2MoveSpeed = root->attack3MoveSpeed = root->upperAttackMoveSpeed = v;
        // A skill in progress keeps the speed it is using. The new speed is already in
        // moveSpeed_save and basicMoveSpeed by then.
        if (playerObj == nullptr || !playerObj->skillOn) root->moveSpeed = v;
    } else {
        // Reached in the other modes, and in the infinite mode too when moveSpeed is zero or less.
        root->clearMap = clearChapter;
    }
    if (GameUI::instance != nullptr && GameUI::instance->gameInfoUI != nullptr && GameUI::instance->gameInfoUI->minimapObj) {
        GameUI::instance->gameInfoUI->minimapObj->RefreshBox();
    }
}

float GameManager::GetMapProgress(bool bossStage, bool win) const {
    // A boss counts as one more map, and only a win completes it. With 10 maps and a boss, losing
    // at the boss after all 10 gives 10/11, about 0.91, and winning gives 11/11. Without any maps
    // the progress is 0, which avoids dividing by zero.
    const int denominator = mapNum + (bossStage ? 1 : 0);
    if (denominator <= 0) return 0;
    return static_cast<float>(clearChapter + (bossStage && win ? 1 : 0)) / static_cast<float>(denominator);
}

// May run twice for one grant, once from the grant's callback and once at the end of GrantRewards,
// so whatever is added here must bear repeating.
void GameManager::GetItemEnd() {
    getAllEquipment = true;
    if (GameResultUI* screen = ResultScreen()) {
        screen->GrantFinished();
    }
}

int GameManager::GoldDungeonGold(int collected) {
    const auto row = NowStageRow();
    const int divide = GetSettingInt("stage_gold_divide");
    // Multiplies before the whole-number division to lose as little as possible: 37 collected, 9
    // maps and a divisor of 4 give 370 / 4 = 92. A missing row counts as no maps, leaving the
    // factor at 1, and a divisor of 0 pays nothing.
    return divide != 0 ? collected * ((row != nullptr ? row->mapNum : 0) + 1) / divide : 0;
}

int GameManager::ClearExpReward(float progress, bool win) const {
    // The fraction is cut off only after all factors are applied. Half the progress with clearExp
    // at 101 gives 50 in a chapter, and 101 for a win in the daily dungeon.
    return static_cast<int>(progress * static_cast<float>(clearExp) * DailyFactor(win));
}

int GameManager::EquipDropCount(float progress, bool win, float abilityEquipDropUp, int draw) const {
    const float h = DailyFactor(win);
    // Counts in hundredths of an item. Progress scales both parts, but the daily factor touches
    // only equipDrop, not the ability's share. With full progress, equipDrop at 150, an ability of
    // 25 and no daily factor, this is 150 + 2 = 152.
    const int m = static_cast<int>(progress * (h * static_cast<float>(equipDrop) +
                                               std::trunc(abilityEquipDropUp / 10.0f)));
    if (m <= 0) return 0;
    // Whole hundreds are certain items and the rest is the chance of one more: 152 gives one item,
    // and a second when the draw is below 52. The draw has to lie between 0 and 99 for that chance
    // to hold.
    return m / 100 + (draw < m % 100 ? 1 : 0);
}

int GameManager::ScrollDungeonSlot(engine::DateTime serverTime) {
    int day = static_cast<int>(serverTime.WeekDay());
    // The dungeon's day changes at five o'clock, not at midnight. Day 3 at 04:30 still counts as
    // 2, and at 05:00 it is 3. Day 0 in the early hours gives -1 and wraps round to 6.
    if (serverTime.Hour() <= 4) day -= 1;
    if (day == -1) day = 6;
    return day;
}

// Turns the position in the infinite stage into points, with 1000 points to each level however
// many chapters it has. The widths are running totals, so neighbouring entries mark where a
// chapter starts and ends. When the layout or the table cannot answer, the last known distance is
// returned, so the score does not drop to zero.
int GameManager::InfiniteDistanceScore(int cc, const ChapterWidths& w, float rootX, int level,
                                       const std::vector<int>& chapterNumList, int beforeLevelChapter,
                                       int lastDistance) {
    // The live meter's guard: the chapter ahead laid out with a width, and the level in the table.
    const std::size_t next = static_cast<std::size_t>(cc + 1);
    if (cc < 0 || next >= w.size() || w[next] <= 0) return lastDistance;
    if (level < 0 || static_cast<std::size_t>(level) >= chapterNumList.size()) return lastDistance;
    const float start = w[static_cast<std::size_t>(cc)];
    const float end = w[next];
    // The table holds running totals as well, so a level's own chapters are the difference from
    // the entry before it: {5, 15} gives level 1 ten chapters, each worth 100 points.
    const int chapters = chapterNumList[level] - (level >= 1 ? chapterNumList[level - 1] : 0);
    if (end - start <= 0 || chapters <= 0) return lastDistance;
    // The root moves left as the run goes on, so its negated x is the distance covered, and f is
    // the share of the current chapter already behind the character.
    const float f = (-rootX - start) / (end - start);
    const double per = 1000.0 / chapters;
    // With {5, 15}, level 1, cc at 7, beforeLevelChapter at 5 and f at 0.5, this is 1000 + 100 *
    // (0.5 + 8 - 5 - 1) = 1250.
    return (level >= 1 ? level * 1000 : 0) + static_cast<int>(per * (f + (cc + 1) - beforeLevelChapter - 1));
}

engine::Routine GameManager::ResultOnDelayed(bool win) {
    const Player* player = LoginManager::player.get();
    if (win && player != nullptr && player->nowStage >= kReviewStage && player->reviewOn == 0) LoginManager::reviewOn = true;
    co_await engine::WaitForSeconds(1.0f);
    if (LoginManager::stageMode == StageMode::GOLDDUNGEON) {
        if (GameInfoUI* info = GameUI::instance != nullptr ? GameUI::instance->gameInfoUI : nullptr) {
            // Shows the converted gold a second before it is paid. The label does not include the
            // doubling by an event, which GrantRewards applies later.
            info->SetGoldLabel(GoldDungeonGold(gold));
        }
    }
    co_await engine::WaitForSeconds(1.0f);
    // The order counts: the payment fills runResult and changes the profile, the save then stores
    // that profile, and the callback and the screen read the finished result.
    GrantRewards(win);
    if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false);
    if (onRunEnd) onRunEnd(runResult);
    ShowResult(win);
}

// Builds the screen on first use and keeps it, so the payment can touch it before ShowResult opens
// it. Returns null when there is no GameUI to hang it on, and callers must check for that.
GameResultUI* GameManager::ResultScreen() {
    if (gameResultUI != nullptr) return gameResultUI;
    if (GameUI::instance == nullptr) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("GameResultUI");
    object->transform().SetParent(&GameUI::instance->gameObject()->transform(), false);
    gameResultUI = object->AddComponent<GameResultUI>();
    return gameResultUI;
}

void GameManager::StartItemGrant(std::vector<ConfirmPurchaseData> lines, std::function<void()> done) {
    if (ServerScriptManager::instance == nullptr) {
        // In this case done is not called. GrantRewards does not depend on it, because it calls
        // GetItemEnd itself after starting the grant.
        engine::Log::Error("No item grant for {} run-end items", lines.size());
        return;
    }
    ServerScriptManager::instance->StartPurchase(std::move(lines), std::move(done));
}

void GameManager::GrantRewards(bool win) {
    // Starts from an empty result, so nothing from an earlier run can show up on the screen.
    runResult = RunResult{};
    RunResult& result = runResult;
    result.win = win;
    result.clearChapter = clearChapter;
    result.distance = infiniteModeDistance;
    Player* player = LoginManager::player.get();
    if (player == nullptr || stageData == nullptr) {
        // Nothing will be granted, so the items count as complete. FillPiggyBank and the steps
        // after it use the player and stageData without a check of their own and rely on this
        // return.
        getAllEquipment = true;
        return;
    }
    const StageMode mode = LoginManager::stageMode;
    const bool boss = stageData->HasBoss(mode);
    const float progress = GetMapProgress(boss, win);
    result.mapProgress = progress;
    FillPiggyBank(result);
    result.clearExp = ClearExpReward(progress, win);
    result.stageExp = stageData->stageExp;

    int boxGold = 0;
    // Comes before the gold and the jewels are paid, since the boxes add to both sums.
    DrawBonusBoxes(result, boxGold);

    int g = 0;
    if (mode != StageMode::SCROLLDUNGEON && gold >= 1) {
        if (mode == StageMode::GOLDDUNGEON) {
            g = GoldDungeonGold(gold);
            if (DungeonEventOn(1)) {
                // Each doubled payout uses up one of the event's rewards, so the count rises only
                // after DungeonEventOn has agreed.
                player->AddDungeonEventCount(1);
                g *= 2;
                result.dungeonEvent = true;
            }
        } else if (mode == StageMode::DAILYDUNGEON) {
            if (GameResultUI* screen = ResultScreen(); screen != nullptr && screen->dailyBunusLabel != nullptr) {
                screen->dailyBunusLabel->SetText("");
            }
            // A loss is cut down to whole gold: 15 collected pays 19, and a win pays 30.
            g = win ? gold * 2 : static_cast<int>(static_cast<float>(gold) * 1.3f);
        } else {
            g = gold;
        }
        LoginManager::AddGold(g + boxGold);
        result.boxGold = boxGold;
    }
    // Holds the run's own gold only; what the boxes brought is kept apart in boxGold.
    result.gold = g;
    if (result.jewels >= 1) LoginManager::AddJewel(result.jewels);
    if (result.clearExp + result.stageExp >= 1) player->AddExp(result.clearExp + result.stageExp, false, false);

    float scrollFactor = DailyFactor(win);
    if (mode == StageMode::SCROLLDUNGEON) {
        scrollFactor = 1;
        if (DungeonEventOn(2)) {
            scrollFactor = 2;
            player->AddDungeonEventCount(1);
            result.dungeonEvent = true;
        }
    }
    GrantScrolls(result, scrollFactor);

    std::vector<ConfirmPurchaseData> lines;
    // The gold and scroll dungeons drop no equipment of their own, but a piece from a bonus box is
    // still added below.
    if (mode != StageMode::GOLDDUNGEON && mode != StageMode::SCROLLDUNGEON) lines = DrawEquipment(result, progress, win);
    if (!result.bonusEquipUid.empty()) lines.push_back({result.bonusEquipUid, 1, result.bonusEquipRarity});
    if (lines.empty()) {
        getAllEquipment = true;
        return;
    }
    AddProgress(*player, Condition::GETEQUIPMENT, static_cast<int>(lines.size()));
    // Cleared before the grant starts, because the callback may come at once and its true must not
    // be overwritten.
    getAllEquipment = false;
    const auto done = [this] { GetItemEnd(); };
    // A grantItems function, when one is set, takes the place of the server's grant and receives
    // the same lines and callback.
    if (grantItems) {
        grantItems(std::move(lines), done);
    } else {
        StartItemGrant(std::move(lines), done);
    }
    // The screen may be left while the grant completes in the background.
    GetItemEnd();
}

void GameManager::FillPiggyBank(RunResult& result) {
    Player* player = LoginManager::player.get();
    constexpr auto kSeasonPass = static_cast<std::size_t>(Player::UnlockContents::SEASONPASS);
    // The size is tested first because the list may be shorter than the season pass's index; too
    // short a list counts as locked.
    const bool unlocked = player->unlockList.size() > kSeasonPass && player->unlockList[kSeasonPass];
    if (!unlocked || player->piggyBankLevel == -1 || player->CheckPiggyBankOn() ||
        LoginManager::stageMode != StageMode::CHAPTER || stageData->mapType == StageData::MapType::HARD) {
        return;
    }
    result.piggyBankAdded = true;
    result.piggyBankLevel = player->piggyBankLevel;
    // The stack is noted before AddPiggyBank changes it, so the screen gets the old amount and the
    // addition separately: 12 in the bank and 5 chapters are passed on as 12 and 5.
    result.piggyBankStack = player->piggyBankStack;
    result.piggyBankAdd = clearChapter;
    player->AddPiggyBank(clearChapter);
}

// Draws once for each box collected. Stones and items go straight to the profile, while gold goes
// into boxGold and jewels into the result, for GrantRewards to pay.
void GameManager::DrawBonusBoxes(RunResult& result, int& boxGold) {
    if (bonusBoxGetNum < 1) return;
    const DBManager* store = DBManager::instance;
    Player* player = LoginManager::player.get();
    if (store == nullptr || player == nullptr) return;
    const auto catalogRow = store->GetGameSettingData("bonusBoxCatalog");
    if (catalogRow == nullptr) {
        engine::Log::Error("Game setting bonusBoxCatalog is missing");
        return;
    }
    for (int i = 0; i < bonusBoxGetNum; ++i) {
        const auto row = store->GetRandomBoxCatalogData_Probability(catalogRow->value);
        // A draw without a row costs that box only; the remaining boxes are still drawn.
        if (row == nullptr) continue;
        ReportGimmick("bonusBoxDraw", "bonusBox", row->num, row->category + " " + row->itemUid);
        if (row->category == "EQUIPMENT") {
            result.bonusEquipUid = row->itemUid;
            result.bonusEquipRarity = row->GetRandomRarity();
        } else if (row->category == "MATERIAL") {
            result.bonusItemUid = row->itemUid;
            result.bonusItemNum = row->num;
            const auto slot = std::find(kStoneItems.begin(), kStoneItems.end(), row->itemUid);
            if (slot != kStoneItems.end()) {
                player->GetUpgradeStone(static_cast<int>(slot - kStoneItems.begin()) + 1, row->num);
            } else if (row->itemUid == "abilityStone") {
                player->GetAbilityStone(row->num);
            } else if (row->itemUid == "randomUp") {
                for (int draw = 0; draw < row->num; ++draw) {
                    const int drawn = engine::Random::Global().Range(1, 7);
                    player->GetUpgradeStone(drawn, row->num);
                    result.bonusItemUid = kStoneItems[drawn - 1];
                }
            }
        } else if (row->category == "MONEY") {
            result.bonusItemUid = row->itemUid;
            result.bonusItemNum = row->num;
            if (row->itemUid == "gold") boxGold += row->num;
            else if (row->itemUid == "gold_patrol") boxGold += row->num * player->GetPatrolGoldPerHour();
            else if (row->itemUid == "jewel") result.jewels += row->num;
        } else if (row->category == "CONSUMABLE") {
            player->AddItem(row->itemUid, 1);
            result.bonusItemUid = row->itemUid;
            result.bonusItemNum = row->num;
        }
    }
}

void GameManager::GrantScrolls(RunResult& result, float scrollFactor) {
    Player* player = LoginManager::player.get();
    // Scaled once, before the scrolls are shared out, and cut to a whole number: 7 scrolls at 1.3
    // become 9.
    scrollNum = static_cast<int>(scrollFactor * static_cast<float>(scrollNum));
    if (LoginManager::stageMode == StageMode::SCROLLDUNGEON && TimeServer::instance != nullptr) {
        const int day = ScrollDungeonSlot(TimeServer::instance->GetServerTime());
        // On days 1 to 6 the scroll dungeon pays one kind of stone, that of the day. Day 0 has no
        // stone of its own and falls through to the random split below, as do the other modes.
        if (day != 0) {
            scroll[day - 1] += scrollNum;
            player->GetUpgradeStone(day, scrollNum);
            AddProgress(*player, Condition::GETSCROLL, scrollNum);
            result.stones = scroll;
            scrollNum = 0;
            return;
        }
    }
    // Deals the scrolls out one by one over the six kinds and uses up scrollNum in doing so. The
    // upper bound of Range is not drawn, so 1 to 6 become the slots 0 to 5.
    for (; scrollNum >= 1; --scrollNum) ++scroll[engine::Random::Global().Range(1, 7) - 1];
    for (std::size_t i = 0; i < scroll.size(); ++i) {
        player->GetUpgradeStone(static_cast<int>(i) + 1, scroll[i]);
        AddProgress(*player, Condition::GETSCROLL, scroll[i]);
        result.stones[i] = scroll[i];
    }
}

std::vector<ConfirmPurchaseData> GameManager::DrawEquipment(RunResult& result, float progress, bool win) {
    std::vector<ConfirmPurchaseData> lines;
    const DBManager* store = DBManager::instance;
    // An empty list has to stop here, since the draw below would have no valid index.
    if (store == nullptr || store->equipmentNormalList == nullptr || store->equipmentNormalList->empty()) return lines;
    const float ability = playerObj != nullptr ? playerObj->abilityEquipDropUp : 0.0f;
    const int drops = EquipDropCount(progress, win, ability, engine::Random::Global().Range(0, 100));
    // The daily dungeon takes its rarities from the profile's current stage, the other modes from
    // the row of the run. Without a row each item gets rarity 1.
    const auto rarityRow = LoginManager::stageMode == StageMode::DAILYDUNGEON ? NowStageRow() : stageData;
    const auto& list = *store->equipmentNormalList;
    for (int i = 0; i < drops; ++i) {
        const auto& item = list[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(list.size())))];
        const int rarity = rarityRow != nullptr ? rarityRow->GetRandomRarity() : 1;
        // The two result lists and the grant lines grow together, so the same index means the same
        // item in all three. One piece of equipment may be drawn more than once.
        result.equipUids.push_back(item->uid);
        result.equipRarities.push_back(rarity);
        lines.push_back({item->uid, 1, rarity});
    }
    return lines;
}

void GameManager::ShowResult(bool win) {
    GameResultUI* screen = ResultScreen();
    if (screen == nullptr) return;
    const RunResult& r = runResult;
    const StageMode mode = LoginManager::stageMode;
    const bool boss = stageData != nullptr && stageData->HasBoss(mode);
    screen->bestInfiniteDistance = bestInfiniteDistance;
    screen->UIOn();
    // The infinite mode has no stage to win, so its result is presented as a win, with the
    // distance in the place of the cleared maps. The total counts the boss as a map, in step with
    // GetMapProgress.
    screen->SetData(stageData, mode == StageMode::INFINITE ? true : win,
                    mode == StageMode::INFINITE ? infiniteModeDistance : clearChapter,
                    (stageData != nullptr ? stageData->mapNum : 0) + (boss ? 1 : 0), r.gold, 0, r.stageExp, 0, r.clearExp,
                    r.dungeonEvent);
    screen->SetDropItem(r.equipUids, r.equipRarities, r.stones, r.bonusItemUid, r.bonusItemNum, r.bonusEquipUid,
                        r.bonusEquipRarity);
    screen->SetPiggyBankInfo(r.piggyBankAdded, r.piggyBankLevel, r.piggyBankStack, r.piggyBankAdd);
    screen->ResultTweenOn(mode == StageMode::INFINITE || mode == StageMode::TOURNAMENT ? true : win);
}
