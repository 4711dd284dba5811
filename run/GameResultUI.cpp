#include "run/GameResultUI.h"

#include "client/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/StartScreenParts.h"
#include "online/TimeServer.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/StageData.h"

#include <fmt/format.h>

namespace {

constexpr std::array<const char*, 6> kStoneItems{"weaponUp", "armorUp", "gloveUp", "bootsUp", "ringUp", "necklaceUp"};
// The title's tween; its length is the content's, this is the built-in panel's.
constexpr float kTitleSeconds = 0.5f;

engine::UILabel* MakeLabel(const std::string& name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().localPosition = at;
    return object->AddComponent<engine::UILabel>();
}

bool GetAllEquipment() { return GameManager::instance == nullptr || GameManager::instance->getAllEquipment; }

}  // namespace

void GameResultUI::Awake() {
    if (ui != nullptr) return;
    ui = StartScreenParts::Panel("UI", gameObject(), 30);
    winTitle = MakeLabel("WinTitle", ui, {0, 420, 0})->gameObject();
    loseTitle = MakeLabel("LoseTitle", ui, {0, 420, 0})->gameObject();
    winTitle->GetComponent<engine::UILabel>()->SetText("Win");
    loseTitle->GetComponent<engine::UILabel>()->SetText("Lose");
    stageLabel = MakeLabel("StageLabel", ui, {0, 330, 0});
    resultLabel = MakeLabel("ResultLabel", ui, {0, 250, 0});
    progressLabel = MakeLabel("ProgressLabel", ui, {0, 150, 0});
    goldLabel = MakeLabel("GoldLabel", ui, {-200, 50, 0});
    expLabel = MakeLabel("ExpLabel", ui, {200, 50, 0});
    dropItemRoot = engine::GameObject::Create("DropItemRoot", ui);
    dropItemRoot->transform().localPosition = {0, -120, 0};
    skipButton = StartScreenParts::Button("SkipButton", ui, {600, -400, 0}, "word_skip", 240, 100);
    lobbyButton = StartScreenParts::Button("LobbyButton", ui, {0, -400, 0}, "word_confirm");
    skipButton->onClick.Add(engine::Action::Of(this, &GameResultUI::SkipButtonClick));
    lobbyButton->onClick.Add(engine::Action::Of(this, &GameResultUI::ConfirmButtonClick));
    confirmAction = engine::Action::Of(this, &GameResultUI::ConfirmButtonClick);
    ui->SetActive(false);
}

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
    goldEvent = false;
    effectEnd = false;

    using MapType = StageData::MapType;
    const MapType type = stageData != nullptr ? stageData->mapType : MapType::STAGE;
    mapType = static_cast<int>(type);
    const std::string stageNumber = "Stage " + std::to_string(stageData != nullptr ? stageData->stage : 0);
    switch (type) {
    case MapType::DAILY: stageLabel->SetText("word_DailyDungeon"); break;
    case MapType::GOLD:
        stageLabel->SetText("word_GoldDungeon");
        progressLabel->SetText(win ? "CLEAR" : "FAIL");
        goldEvent = dungeonEvent;
        break;
    case MapType::SCROLL:
        stageLabel->SetText("word_StoneDungeon");
        progressLabel->SetText(win ? "CLEAR" : "FAIL");
        break;
    case MapType::INFINITE: stageLabel->SetText("word_infiniteDungeon"); break;
    case MapType::TEST: stageLabel->SetText("Test"); break;
    case MapType::TOURNAMENT: stageLabel->SetText("word_tournament"); break;
    default: stageLabel->SetText(stageNumber); break;
    }

    const int mode = LoginManager::stageMode;
    if (mode == 5) resultLabel->SetText("Result");
    else if (mode == 6) resultLabel->SetText("word_season");
    else resultLabel->SetText(win ? "Win" : "Lose");

    goldLabel->SetText("0");
    expLabel->SetText("0");
    skip = false;
    for (engine::GameObject* cell : dropCells) engine::GameObject::Destroy(cell);
    dropCells.clear();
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

void GameResultUI::SetPiggyBankInfo(bool added, int level, int stack, int addCount) {
    addPiggyBank = added;
    piggyBankLevel = level;
    piggyBankStack = stack;
    piggyBankAddCount = addCount;
}

void GameResultUI::ResultTweenOn(bool titleWin) {
    if (SoundManager::instance) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, titleWin ? 158 : 159);
    // A tournament run always shows the win title.
    const bool showWin = titleWin || LoginManager::stageMode == 6;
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

engine::Routine GameResultUI::Sequence() {
    co_await ProgressCountingOn();
    co_await GoldCountingOn();
    co_await ExpCountingOn();
}

engine::Routine GameResultUI::ProgressCountingOn() {
    using MapType = StageData::MapType;
    switch (static_cast<MapType>(mapType)) {
    case MapType::STAGE:
    case MapType::DAILY:
    case MapType::TUTORIAL:
    case MapType::HARD:
        for (int i = 0; i <= clearMap; ++i) {
            progressLabel->SetText(fmt::format("{} / {}", i, maxMap));
            co_await engine::WaitForSeconds(0.01f);
        }
        progressLabel->SetText(fmt::format("{} / {}", clearMap, maxMap));
        co_await engine::WaitForSeconds(0.2f);
        break;
    case MapType::INFINITE: {
        int step = 1;
        while (clearMap / (10 * step) > 1) step *= 10;
        for (int j = 0; j <= clearMap; j += step) {
            progressLabel->SetText(fmt::format("{} M", j));
            co_await engine::WaitForSeconds(0.01f);
        }
        progressLabel->SetText(fmt::format("{} M", clearMap));
        co_await engine::WaitForSeconds(0.2f);
        if (clearMap > bestInfiniteDistance) co_await engine::WaitForSeconds(0.2f);
        break;
    }
    default: co_await engine::WaitForSeconds(0.2f); break;
    }
}

engine::Routine GameResultUI::GoldCountingOn() {
    if (LoginManager::stageMode == 5 || mapType == static_cast<int>(StageData::MapType::HARD)) co_return;
    co_await CountUp(goldLabel, dropGold + stageGold + clearGold);
    if (goldEvent) {
        co_await engine::WaitForSeconds(0.2f);
        co_await engine::WaitForSeconds(0.8f);
    } else {
        co_await engine::WaitForSeconds(0.3f);
    }
}

engine::Routine GameResultUI::ExpCountingOn() {
    const bool counted = LoginManager::stageMode != 5 && mapType != static_cast<int>(StageData::MapType::HARD);
    if (counted) {
        co_await CountUp(expLabel, stageExp + clearExp);
        co_await engine::WaitForSeconds(0.2f);
        if (equipUidList.size() + scrolls.size() < 1) {
            effectEnd = true;
            co_return;
        }
    }
    co_await GetItemEffect();
}

void GameResultUI::AddCell(const std::string& uid, int num, bool bonus) {
    engine::GameObject* cell = engine::GameObject::Create(fmt::format("DropItem{}", itemCount), dropItemRoot);
    cell->transform().localPosition = {static_cast<float>(itemCount) * 140 - 340, 0, 0};
    cell->AddComponent<engine::UILabel>()->SetText(fmt::format("{} x{}{}", uid, num, bonus ? " bonus" : ""));
    dropCells.push_back(cell);
    ++itemCount;
}

engine::Routine GameResultUI::GetItemEffect() {
    itemCount = 0;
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
    for (std::size_t j = 0; j < scrolls.size(); ++j) {
        if (scrolls[j] < 1) continue;
        AddCell(kStoneItems[j], scrolls[j], false);
        co_await engine::WaitForSeconds(0.2f);
    }
    co_await engine::WaitForSeconds(0.2f);
    skipButton->gameObject()->SetActive(false);
    lobbyButton->gameObject()->SetActive(true);
    effectEnd = true;
}

void GameResultUI::GrantFinished() {
    if (lobbyButton != nullptr) lobbyButton->SetNormalSprite("common_box_102");
}

bool GameResultUI::GameDayChanged(engine::DateTime start, engine::DateTime now) {
    // The game day begins at 05:00: shifted back five hours, both fall on their game day's date.
    return start.AddHours(-5).Date() != now.AddHours(-5).Date();
}

void GameResultUI::ConfirmButtonClick() {
    engine::Time::SetTimeScale(1);
    if (!GetAllEquipment() || !effectEnd) return;
    if (GameUI::instance != nullptr) GameUI::instance->DelEscActionList(confirmAction);
    if (SoundManager::instance) SoundManager::instance->StopAllSound();
    const engine::DateTime now =
        TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : LoginManager::stageStartTime;
    if (!GameDayChanged(LoginManager::stageStartTime, now)) {
        LoadingSceneController::LoadScene(kLobbyScene, "Game");
        return;
    }
    LoginManager::Init();
    LoadingSceneController::LoadScene(kStartScene, "");
}
