/*
 * Shows a finished run's results as a timed sequence and then leaves for the next scene. Awake
 * builds the hidden panel, UIOn opens it, and the setters store the run's numbers in fields.
 * ResultTweenOn shows the title, and after a pause a chain of coroutines counts up progress, gold
 * and experience and lays out the drops, reading those fields as it goes, so the setters must be
 * called first. The chain ends by showing the confirm button, either directly or through the piggy
 * bank effect. ConfirmButtonClick does nothing but restore the time scale until effectEnd is set
 * and the equipment grant is done.
 */
#include "run/GameResultUI.h"

#include "engine/Application.h"
#include "engine/content/Templates.h"
#include "client/SoundManager.h"
#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "lobby/TutorialManager.h"
#include "lobby/TutorialObj.h"
#include "modes/TournamentData.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/StartScreenParts.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameResultPiggyBankEffect.h"
#include "run/GameUI.h"
#include "run/StageData.h"

#include <algorithm>

#include <fmt/format.h>

namespace {

// Indexed in step with scrolls: entry j names the stone counted in scrolls[j], so the order and
// the length of six must match.
constexpr std::array<const char*, 6> kStoneItems{"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};
// The title's tween; its length is the content's, this is the built-in panel's.
constexpr float kTitleSeconds = 0.5f;

engine::UILabel* MakeLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    return object->AddComponent<engine::UILabel>();
}

// Without a GameManager there is no grant to wait for, so this answers true and the confirm button
// is not held back.
bool GetAllEquipment() { return GameManager::instance == nullptr || GameManager::instance->getAllEquipment; }

engine::GameObject* Section(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent);
}

// A mark that pops in with a scale tween, hidden until then.
engine::GameObject* Mark(const char* name, engine::GameObject* parent, engine::Vector3 at, engine::TweenScale*& tween) {
    // The mark is a label, which lets callers fetch the UILabel from the returned object and set
    // its text, as is done for the "x2" bonus.
    engine::GameObject* object = MakeLabel(name, parent, at)->gameObject();
    tween = object->AddComponent<engine::TweenScale>();
    tween->from = {0.1f, 0.1f, 1};
    tween->duration = 0.2f;
    tween->SetEnabled(false);
    object->SetActive(false);
    return object;
}

void Restart(engine::TweenScale* tween) {
    if (tween == nullptr) return;
    tween->Play(true);
    tween->ResetToBeginning();
}

void Show(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// A missing store or a missing row both give an empty string, so callers need no null check.
std::string Setting(const char* key) {
    const DBManager* store = DBManager::instance;
    const auto row = store != nullptr ? store->GetGameSettingData(key) : nullptr;
    return row != nullptr ? row->value : std::string();
}

}  // namespace

void GameResultUI::Awake() {
    // A panel that is already set is kept as it is: nothing below is built, and neither the button
    // handlers nor confirmAction are bound here.
    if (ui != nullptr) return;
    ui = StartScreenParts::Panel("UI", gameObject(), 30);
    winTitle = MakeLabel("WinTitle", ui, {0, 420, 0})->gameObject();
    loseTitle = MakeLabel("LoseTitle", ui, {0, 420, 0})->gameObject();
    winTitle->GetComponent<engine::UILabel>()->SetText("Win");
    loseTitle->GetComponent<engine::UILabel>()->SetText("Lose");
    stageLabel = MakeLabel("StageLabel", ui, {0, 330, 0});
    resultLabel = MakeLabel("ResultLabel", ui, {0, 250, 0});
    normalModeObj = Section("NormalMode", ui);
    hardModeObj = Section("HardMode", ui);
    infiniteModeObj = Section("InfiniteMode", ui);
    tournamentModeObj = Section("TournamentMode", ui);
    progressLabel = MakeLabel("ProgressLabel", normalModeObj, {0, 150, 0});
    hardProgressLabel = MakeLabel("HardProgressLabel", hardModeObj, {0, 150, 0});
    distanceLabel = MakeLabel("DistanceLabel", infiniteModeObj, {0, 150, 0});
    bestDistanceLabel = MakeLabel("BestDistanceLabel", infiniteModeObj, {300, 150, 0});
    bestDistanceTween = bestDistanceLabel->gameObject()->AddComponent<engine::TweenScale>();
    bestDistanceTween->from = {1.3f, 1.3f, 1};
    bestDistanceTween->duration = 0.2f;
    bestDistanceTween->SetEnabled(false);
    bestIcon = Mark("BestIcon", infiniteModeObj, {300, 200, 0}, bestIconTween);
    dungeonEventBonusObj = Mark("DungeonEventBonus", ui, {-80, 50, 0}, dungeonEventBonusTween);
    dungeonEventBonusObj->GetComponent<engine::UILabel>()->SetText("x2");
    dungeonEventIcon = Section("DungeonEventIcon", ui);
    dailyBunusIcon = Mark("DailyBonusIcon", ui, {0, 200, 0}, dailyBunusIconTween);
    dailyBunusLabel = MakeLabel("DailyBonusLabel", dailyBunusIcon, {0, -40, 0});
    goldLabel = MakeLabel("GoldLabel", ui, {-200, 50, 0});
    expLabel = MakeLabel("ExpLabel", ui, {200, 50, 0});
    dropItemRoot = engine::GameObject::Create("DropItemRoot", ui);
    dropItemRoot->transform().SetLocalPosition({0, -120, 0});
    skipButton = StartScreenParts::Button("SkipButton", ui, {600, -400, 0}, "word_skip", 240, 100);
    lobbyButton = StartScreenParts::Button("LobbyButton", ui, {0, -400, 0}, "word_confirm");
    engine::GameObject* piggyBank = Section("PiggyBankEffect", ui);
    piggyBank->transform().SetLocalPosition({0, -200, 0});
    gameResultPiggyBankEffect = piggyBank->AddComponent<GameResultPiggyBankEffect>();
    // The effect calls back through this pointer to show the confirm button when its gauge is
    // done.
    gameResultPiggyBankEffect->gameResultUI = this;
    piggyBank->SetActive(false);
    skipButton->onClick.Add(engine::Action::Of(this, &GameResultUI::SkipButtonClick));
    lobbyButton->onClick.Add(engine::Action::Of(this, &GameResultUI::ConfirmButtonClick));
    // Kept as a member so that UIOn and ConfirmButtonClick hand the same action to the Esc list
    // when adding and removing it.
    confirmAction = engine::Action::Of(this, &GameResultUI::ConfirmButtonClick);
    ui->SetActive(false);
}

// Opens the panel in its starting state: the titles wait for ResultTweenOn, and the confirm button
// waits for the end of the drops or of the piggy bank effect.
void GameResultUI::UIOn() {
    ui->SetActive(true);
    winTitle->SetActive(false);
    loseTitle->SetActive(false);
    skipButton->gameObject()->SetActive(true);
    lobbyButton->gameObject()->SetActive(false);
    if (GameUI::instance != nullptr) GameUI::instance->AddEscActionList(confirmAction);
}

void GameResultUI::UIOff() { ui->SetActive(false); }

void GameResultUI::SetData(const std::shared_ptr<StageData>& stageData, bool runWin, int clear, int max, int gold,
                           int stageGoldAmount, int stageExpAmount, int clearGoldAmount, int clearExpAmount,
                           bool event) {
    win = runWin;
    clearMap = clear;
    maxMap = max;
    dropGold = gold;
    stageGold = stageGoldAmount;
    stageExp = stageExpAmount;
    clearGold = clearGoldAmount;
    clearExp = clearExpAmount;
    dungeonEvent = event;
    // Cleared for each run and set again only for a gold dungeon with the event on; GoldCountingOn
    // reads it to decide on the bonus mark.
    goldEvent = false;
    effectEnd = false;

    Show(dungeonEventIcon, false);

    using MapType = StageData::MapType;
    const auto Text = [](const char* code) { return MultiString::Text(code); };
    // Without stage data the run is shown as an ordinary stage with the number 0.
    const MapType type = stageData != nullptr ? stageData->mapType : MapType::STAGE;
    // Stored as an int because the header only forward-declares StageData and cannot name its
    // nested enum. The coroutines cast it back or compare against cast values.
    mapType = static_cast<int>(type);
    const std::string stageNumber = "Stage " + std::to_string(stageData != nullptr ? stageData->stage : 0);
    switch (type) {
    case MapType::DAILY:
        stageLabel->SetText(Text("word_DailyDungeon"));
        ShowSection(normalModeObj);
        Show(dailyBunusIcon, true);
        Restart(dailyBunusIconTween);
        break;
    case MapType::GOLD:
        stageLabel->SetText(Text("word_GoldDungeon"));
        ShowSection(normalModeObj);
        // Gold and scroll dungeons show a verdict instead of a map count. ProgressCountingOn only
        // waits for these types, so this text stays.
        progressLabel->SetText(win ? "CLEAR" : "FAIL");
        goldEvent = dungeonEvent;
        break;
    case MapType::SCROLL:
        stageLabel->SetText(Text("word_StoneDungeon"));
        ShowSection(normalModeObj);
        progressLabel->SetText(win ? "CLEAR" : "FAIL");
        break;
    case MapType::INFINITE:
        stageLabel->SetText(Text("word_infiniteDungeon"));
        ShowSection(infiniteModeObj);
        // Uses the best distance as it stands now, so bestInfiniteDistance has to be filled in
        // before SetData is called.
        bestDistanceLabel->SetText(fmt::format("{} M", bestInfiniteDistance));
        break;
    case MapType::TEST: stageLabel->SetText("Test"); break;
    case MapType::HARD:
        stageLabel->SetText(stageNumber);
        ShowSection(hardModeObj);
        break;
    case MapType::TOURNAMENT:
        stageLabel->SetText(Text("word_tournament"));
        ShowSection(normalModeObj);
        break;
    default:
        stageLabel->SetText(stageNumber);
        ShowSection(normalModeObj);
        break;
    }

    // The result text follows the login's stage mode, not the map type that chose the section
    // above.
    const StageMode mode = LoginManager::stageMode;
    if (mode == StageMode::INFINITE) {
        resultLabel->SetText("Result");
    } else if (mode == StageMode::TOURNAMENT) {
        const int season = LoginManager::nowTournament != nullptr ? LoginManager::nowTournament->season : 0;
        resultLabel->SetText(MultiString::Format(Text("word_season"), {std::to_string(season)}));
    } else {
        resultLabel->SetText(win ? "Win" : "Lose");
    }

    // These zeros remain on screen when a count is skipped or its target is 0, since CountUp
    // writes nothing for 0.
    goldLabel->SetText("0");
    expLabel->SetText("0");
    skip = false;
    // Cells left from an earlier showing are destroyed before the list forgets them; after the
    // clear nothing here could reach them.
    for (engine::GameObject* cell : dropCells) engine::GameObject::Destroy(cell);
    dropCells.clear();
    // The sprite shows whether the equipment grant has finished. If it is still running,
    // GrantFinished later swaps in the ready sprite.
    lobbyButton->SetNormalSprite(GetAllEquipment() ? "common_box_102" : "common_box_103");
}

void GameResultUI::SetDropItem(const std::vector<std::string>& equipUids, const std::vector<int>& equipRarities,
                               const std::array<int, 6>& stones, const std::string& itemUid, int itemNum,
                               const std::string& equipUid, int equipRarity) {
    equipUidList = equipUids;
    equipRarityList = equipRarities;
    scrolls = stones;
    bonusItemUid = itemUid;
    bonusItemNum = itemNum;
    bonusEquipUid = equipUid;
    bonusEquipRarity = equipRarity;
}

// The stack is the amount before this run's addCount; PiggyBankEffectOn adds the two and applies
// the limit.
void GameResultUI::SetPiggyBankInfo(bool added, int level, int stack, int addCount) {
    addPiggyBank = added;
    piggyBankLevel = level;
    piggyBankStack = stack;
    piggyBankAddCount = addCount;
}

void GameResultUI::ResultTweenOn(bool titleWin) {
    // The sound follows the real outcome, so a lost tournament run plays 159 even though the win
    // title is shown.
    if (SoundManager::instance) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, titleWin ? 158 : 159);
    // A tournament run always shows the win title.
    const bool showWin = titleWin || LoginManager::stageMode == StageMode::TOURNAMENT;
    winTitle->SetActive(showWin);
    loseTitle->SetActive(!showWin);
    StartCoroutine(TitleRoutine());
}

engine::Routine GameResultUI::TitleRoutine() {
    co_await engine::WaitForSeconds(kTitleSeconds);
    ResultTweenOff();
}

void GameResultUI::ResultTweenOff() {
    if (skip) return;
    sequence = StartCoroutine(Sequence());
}

std::vector<int> GameResultUI::CountSteps(int target) {
    std::vector<int> shown;
    int value = 0;
    // Works from the units upward, adding one place value per step: 205 gives 1 to 5, nothing for
    // the zero, then 105 and 205. That is at most nine steps a digit, so large amounts stay quick.
    // place is a long long because place * 10 passes the int range for targets of a billion or
    // more. A negative target gives no steps.
    for (long long place = 1; target >= place; place *= 10) {
        const int digit = static_cast<int>((target % (place * 10)) / place);
        for (int i = 0; i < digit; ++i) {
            value += static_cast<int>(place);
            shown.push_back(value);
        }
    }
    return shown;
}

engine::Routine GameResultUI::CountUp(engine::UILabel* label, int target) {
    for (const int value : CountSteps(target)) {
        label->SetText(std::to_string(value));
        co_await engine::WaitForSeconds(0.01f);
    }
}

// Each part is awaited to its end before the next begins, so the labels count one after another.
engine::Routine GameResultUI::Sequence() {
    co_await ProgressCountingOn();
    co_await GoldCountingOn();
    co_await ExpCountingOn();
}

// Compares pointers, so showing one section also hides the three others, including one left from
// an earlier run.
void GameResultUI::ShowSection(engine::GameObject* section) {
    for (engine::GameObject* each : {normalModeObj, hardModeObj, infiniteModeObj, tournamentModeObj}) {
        Show(each, each == section);
    }
}

// Steps through every map from 0, so a run of 30 maps takes 31 updates of 0.01 seconds, then a
// short pause on the final figure.
engine::Routine GameResultUI::CountMaps(engine::UILabel* label) {
    for (int i = 0; i <= clearMap; ++i) {
        label->SetText(fmt::format("{} / {}", i, maxMap));
        co_await engine::WaitForSeconds(0.01f);
    }
    label->SetText(fmt::format("{} / {}", clearMap, maxMap));
    co_await engine::WaitForSeconds(0.2f);
}

engine::Routine GameResultUI::ProgressCountingOn() {
    using MapType = StageData::MapType;
    switch (static_cast<MapType>(mapType)) {
    case MapType::STAGE:
    case MapType::DAILY:
    case MapType::TUTORIAL: co_await CountMaps(progressLabel); break;
    case MapType::HARD: co_await CountMaps(hardProgressLabel); break;
    case MapType::INFINITE: {
        // Picks a power of ten that keeps the count short, at most 20 updates. For 1234, 1234/10
        // and 1234/100 are above 1 but 1234/1000 is not, so step becomes 100 and the label runs 0,
        // 100, ... 1200.
        int step = 1;
        while (clearMap / (10 * step) > 1) step *= 10;
        for (int j = 0; j <= clearMap; j += step) {
            distanceLabel->SetText(fmt::format("{} M", j));
            co_await engine::WaitForSeconds(0.01f);
        }
        // The loop can stop short of the distance, at 1200 for 1234, so the exact figure is
        // written afterwards.
        distanceLabel->SetText(fmt::format("{} M", clearMap));
        co_await engine::WaitForSeconds(0.2f);
        // Only a longer distance counts as a new best; equalling the old one shows no mark.
        // bestInfiniteDistance itself is left unchanged.
        if (clearMap > bestInfiniteDistance) {
            Show(bestIcon, true);
            Restart(bestIconTween);
            bestDistanceLabel->SetText(fmt::format("{} M", clearMap));
            Restart(bestDistanceTween);
            co_await engine::WaitForSeconds(0.2f);
        }
        break;
    }
    case MapType::TOURNAMENT: {
        const int score = GameManager::instance != nullptr ? GameManager::instance->GetTournamentResultScore() : 0;
        co_await CountUp(progressLabel, score);
        // A score of 0 gives CountUp no steps, so the label would keep its old text without this
        // line.
        progressLabel->SetText(std::to_string(score));
        co_await engine::WaitForSeconds(0.2f);
        break;
    }
    // Gold, scroll and test maps have nothing to count and just pause here.
    default: co_await engine::WaitForSeconds(0.2f); break;
    }
}

engine::Routine GameResultUI::GoldCountingOn() {
    // Infinite and hard runs leave the gold label at the 0 set by SetData; ExpCountingOn uses the
    // same test for experience.
    if (LoginManager::stageMode == StageMode::INFINITE || mapType == static_cast<int>(StageData::MapType::HARD)) co_return;
    co_await CountUp(goldLabel, dropGold + stageGold + clearGold);
    // The bonus mark comes after the count and does not alter it: the label keeps the plain sum of
    // the three gold amounts.
    if (goldEvent) {
        co_await engine::WaitForSeconds(0.2f);
        Show(dungeonEventBonusObj, true);
        Restart(dungeonEventBonusTween);
        co_await engine::WaitForSeconds(0.5f);
        co_await engine::WaitForSeconds(0.3f);
    } else {
        co_await engine::WaitForSeconds(0.3f);
    }
}

engine::Routine GameResultUI::ExpCountingOn() {
    const bool counted = LoginManager::stageMode != StageMode::INFINITE && mapType != static_cast<int>(StageData::MapType::HARD);
    if (counted) {
        co_await CountUp(expLabel, stageExp + clearExp);
        co_await engine::WaitForSeconds(0.2f);
        if (equipUidList.size() + scrolls.size() < 1) {
            effectEnd = true;
            co_return;
        }
    }
    // Reached by infinite and hard runs too, although their experience is not counted, because
    // this step also brings up the confirm button.
    co_await GetItemEffect();
}

engine::GameObject* GameResultUI::AddCell(const std::string& uid, int num, bool bonus) {
    engine::GameObject* cell = engine::GameObject::Create(fmt::format("DropItem{}", itemCount), dropItemRoot);
    // itemCount sets both the name and the place: the first cell sits at x -340, the next at -200,
    // then -60, each 140 further right.
    cell->transform().SetLocalPosition({static_cast<float>(itemCount) * 140 - 340, 0, 0});
    cell->AddComponent<engine::UILabel>()->SetText(fmt::format("{} x{}{}", uid, num, bonus ? " bonus" : ""));
    dropCells.push_back(cell);
    ++itemCount;
    return cell;
}

engine::Routine GameResultUI::GetItemEffect() {
    itemCount = 0;
    // Only one bonus cell is made, ahead of the other drops; when both are set, the item wins over
    // the equipment.
    if (!bonusItemUid.empty()) {
        AddCell(bonusItemUid, bonusItemNum, true);
    } else if (!bonusEquipUid.empty()) {
        AddCell(bonusEquipUid, 1, true);
    }
    co_await engine::WaitForSeconds(0.2f);
    for (const std::string& uid : equipUidList) {
        AddCell(uid, 1, false);
        co_await engine::WaitForSeconds(0.21f);
    }
    co_await engine::WaitForSeconds(0.2f);
    const bool eventBadge = mapType == static_cast<int>(StageData::MapType::SCROLL) && dungeonEvent;
    for (std::size_t j = 0; j < scrolls.size(); ++j) {
        // Stones the run did not drop get no cell and leave no gap, since itemCount only moves on
        // inside AddCell.
        if (scrolls[j] < 1) continue;
        engine::GameObject* cell = AddCell(kStoneItems[j], scrolls[j], false);
        if (eventBadge) {
            engine::UILabel* badge = MakeLabel("DungeonEventBonus", cell, {40, 40, 0});
            badge->SetText("x2");
            badge->transform().SetLocalScale({1, 1, 1});
        }
        co_await engine::WaitForSeconds(0.2f);
    }
    co_await engine::WaitForSeconds(0.2f);
    skipButton->gameObject()->SetActive(false);
    // Just one of the two paths shows the button now. With a piggy bank it normally comes later,
    // from the end of GaugeRoutine.
    if (addPiggyBank) {
        PiggyBankEffectOn();
    } else {
        ShowConfirmButton();
    }
    FirstDeathTutorial();
    // Lets ConfirmButtonClick through. PiggyBankEffectOn only starts its coroutine, so this can be
    // set while the jewels are still flying.
    effectEnd = true;
}

void GameResultUI::ShowConfirmButton() { lobbyButton->gameObject()->SetActive(true); }

void GameResultUI::FirstDeathTutorial() {
    const GameManager* run = GameManager::instance;
    const Player* player = LoginManager::player.get();
    // Needs a lost run, a known player whose firstDead is still 0, and a mode other than
    // tournament.
    if (win || player == nullptr || player->firstDead != 0 || LoginManager::stageMode == StageMode::TOURNAMENT) return;
    // A run that already carries its own tutorial object does not get a second tutorial on top.
    if (run != nullptr && run->tutorialObj != nullptr) return;
    const std::string prefab = TutorialManager::GetLobbyTutorialPrefab(TutorialManager::TutorialList::firstDead);
    engine::Application* app = engine::Application::Current();
    // Looks for the template first, so that missing content ends in a warning and the result
    // screen carries on without the tutorial.
    if (app == nullptr || !app->templates().Contains(prefab)) {
        engine::Log::Warning("The first-death tutorial {} is not in the content", prefab);
        return;
    }
    engine::GameObject* parent = GameUI::instance != nullptr ? GameUI::instance->gameObject() : gameObject();
    TutorialObj* tutorial = TutorialObj::Place(app->templates(), prefab, parent);
    if (tutorial == nullptr) {
        engine::Log::Warning("The first-death tutorial {} has no template with a tutorial", prefab);
        return;
    }
    tutorial->Init();
    tutorial->CheckTutorial(TutorialObj::TutoCheck::DEAD);
    LoginManager::tutorialOn = true;
}

// With limits "100/200/300", rewards "10/20/30" and level 1, stackMax is 200 and the reward runs
// from 10 to 20. Level 0 has no level below it, so its minimum is 0. The three outputs are written
// only when the result is true.
bool GameResultUI::PiggyBankLevelInfo(const std::string& stackMaxList, const std::string& rewardList, int level,
                                      int& stackMax, int& rewardMin, int& rewardMax) {
    std::vector<int> limits, rewards;
    // An exception while splitting the settings text becomes a plain false, so the caller can fall
    // back to the confirm button.
    try {
        limits = Cell::SplitInts(stackMaxList);
        rewards = Cell::SplitInts(rewardList);
    } catch (const std::exception&) {
        return false;
    }
    // Turns down negative levels as well, including the -1 that piggyBankLevel starts with.
    const auto has = [](const std::vector<int>& list, int at) { return at >= 0 && static_cast<std::size_t>(at) < list.size(); };
    if (!has(limits, level) || !has(rewards, level)) return false;
    stackMax = limits[static_cast<std::size_t>(level)];
    rewardMin = level >= 1 ? rewards[static_cast<std::size_t>(level - 1)] : 0;
    rewardMax = rewards[static_cast<std::size_t>(level)];
    return true;
}

void GameResultUI::PiggyBankEffectOn() {
    int stackMax = 0, rewardMin = 0, rewardMax = 0;
    if (gameResultPiggyBankEffect == nullptr ||
        !PiggyBankLevelInfo(Setting("piggyBankStackMax"), Setting("piggyBankReward"), piggyBankLevel, stackMax, rewardMin,
                            rewardMax)) {
        // A level the settings do not list has no gauge to fill.
        engine::Log::Error("The piggy bank settings list no level {}", piggyBankLevel);
        // With no effect to call back, the button must be shown here or the player could not see a
        // way out of the screen.
        ShowConfirmButton();
        return;
    }
    // Awake leaves this object inactive and the effect switches it off again when done, so it is
    // switched on for each showing.
    gameResultPiggyBankEffect->gameObject()->SetActive(true);
    // The gauge stops at the limit: a stack of 90 with 25 added and a limit of 100 ends at 100,
    // filling from 0.9 to 1.
    const int after = std::min(piggyBankStack + piggyBankAddCount, stackMax);
    gameResultPiggyBankEffect->SetInfo(piggyBankLevel, piggyBankStack, after, stackMax, rewardMin, rewardMax);
    gameResultPiggyBankEffect->EffectOn();
}

void GameResultUI::GrantFinished() {
    if (lobbyButton != nullptr) lobbyButton->SetNormalSprite("common_box_102");
}

// From 04:30 to 05:10 on one date counts as a change, since the shifted times are 23:30 the day
// before and 00:10. From 23:00 to 01:00 does not, since 18:00 and 20:00 share a date.
bool GameResultUI::GameDayChanged(engine::DateTime start, engine::DateTime now) {
    // The game day begins at 05:00: shifted back five hours, both fall on their game day's date.
    return start.AddHours(-5).Date() != now.AddHours(-5).Date();
}

void GameResultUI::ConfirmButtonClick() {
    // Comes before the check below, so even a click that is turned down puts the game back to
    // normal speed.
    engine::Time::SetTimeScale(1);
    if (!GetAllEquipment() || !effectEnd) return;
    // Takes back the Esc entry added by UIOn, now that the screen is being left.
    if (GameUI::instance != nullptr) GameUI::instance->DelEscActionList(confirmAction);
    if (SoundManager::instance) SoundManager::instance->StopAllSound();
    // Without a TimeServer, now equals the run's start, so the day cannot have changed and the
    // lobby is loaded.
    const engine::DateTime now =
        TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : LoginManager::stageStartTime;
    if (!GameDayChanged(LoginManager::stageStartTime, now)) {
        LoadingSceneController::LoadScene(kLobbyScene, "Game");
        return;
    }
    // On a new game day the login state is set up again and the player goes through the start
    // scene instead of straight to the lobby.
    LoginManager::Init();
    LoadingSceneController::LoadScene(kStartScene, "");
}
