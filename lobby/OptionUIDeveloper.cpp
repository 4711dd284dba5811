// The settings panel's developer test panel: test stages, boss variants, the run's scroll speed and
// the daily dungeon's effects. Debug and test builds only.
#ifdef RUNSLASH_DEBUG_TOOLS
#include "lobby/OptionUI.h"

#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/ui/ShowParts.h"
#include "lobby/LobbyUI.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "run/StageData.h"

#include <functional>

namespace {


// The clicks bound below hold a bare pointer to the panel, so the buttons must not outlive it.
void Bind(engine::GameObject* root, const std::string& name, std::function<void()> click) {
    engine::ButtonOrMade(root, name)->onClick.Add(engine::Action(std::move(click)));
}

engine::UILabel* Label(engine::GameObject* root, const std::string& name) {
    return engine::PartOrMade<engine::UILabel>(root, name);
}

// Plays a stage row as a chapter stage, from the test panel.
void Play(StageData::MapType type, int number, const std::string& tutorial) {
    // Null when there is no database or no such row; the button then starts nothing and the mode,
    // the tutorial name and the stored stage stay as they were.
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageData(static_cast<int>(type), number)
                                                    : nullptr;
    if (row == nullptr) return;
    LoginManager::stageMode = StageMode::CHAPTER;
    LoginManager::tutorialName = tutorial;
    // Stores the row's uid, not its stage number. This and the two fields above are set before the
    // load begins, so the next scene finds them in place.
    engine::SettingsStore::Main().SetInt("selectStage", row->uid);
    LoadingSceneController::LoadScene("Game", "");
}

}  // namespace

// Only "TestButton" sits on the settings panel itself; the rest belong to the test panel it opens.
void OptionUI::MakeTestParts() {
    Bind(ui, "TestButton", [this] { TestButtonClick(); });
    Bind(testUI, "CloseButton", [this] { TestUIOff(); });
    Bind(testUI, "TutorialButton", [this] { TutorialButtonClick(); });
    struct Boss {
        const char* button;
        int stage;
        int mode;  // -1 leaves the boss test mode as it is
    };
    // One row for each button: "BossStage2_2" plays stage 102 with boss test mode 1.
    constexpr Boss kBosses[] = {{"BossStage1", 101, -1}, {"BossStage2", 102, 0}, {"BossStage2_2", 102, 1},
                                {"BossStage2_3", 102, 2}, {"BossStage3", 103, -1}, {"BossStage4", 104, 0},
                                {"BossStage4_2", 104, 1}, {"BossStage5", 105, -1}, {"BossStage6", 106, -1},
                                {"BossStage7", 107, -1},  {"BossStage8", 108, -1}};
    for (const Boss& boss : kBosses) {
        // The row is captured by value, because the table and the loop variable are gone by the
        // time a click comes.
        Bind(testUI, boss.button, [this, boss] { BossStageButtonClick(boss.stage, boss.mode); });
    }
    Bind(testUI, "StageButton", [this] { StageButton(); });
    Bind(testUI, "StageLeft", [this] { StageLeftButton(); });
    Bind(testUI, "StageRight", [this] { StageRightButton(); });
    Bind(testUI, "MoveSpeedButton", [this] { MoveSpeedButtonClick(); });
    Bind(testUI, "DailyBuffLeft", [this] { DailyBuffLeftButton(); });
    Bind(testUI, "DailyBuffRight", [this] { DailyBuffRightButton(); });
    Bind(testUI, "DailyDebuffLeft", [this] { DailyDebuffLeftButton(); });
    Bind(testUI, "DailyDebuffRight", [this] { DailyDebuffRightButton(); });
    Bind(testUI, "ReviewTestButton", [this] { ReviewTestButton(); });
    stageLabel = Label(testUI, "StageLabel");
    moveSpeedLabel = Label(testUI, "MoveSpeedLabel");
    dailyBuffLabel = Label(testUI, "DailyBuffLabel");
    dailyDebuffLabel = Label(testUI, "DailyDebuffLabel");
}

void OptionUI::TestButtonClick() { testUI->SetActive(true); }

void OptionUI::TestUIOff() { testUI->SetActive(false); }

void OptionUI::TutorialButtonClick() {
    // Set before Play, which already starts the scene load.
    LoginManager::tutorialRetry = true;
    Play(StageData::MapType::TUTORIAL, 1, "stage_1");
}

void OptionUI::BossStageButtonClick(int stage, int bossTestMode) {
    // With -1 the mode of an earlier tap stays: "BossStage2_3" sets 2, and "BossStage3" then
    // starts with 2 as well.
    if (bossTestMode >= 0) LoginManager::bossTestMode = bossTestMode;
    Play(StageData::MapType::TEST, stage, "");
}

void OptionUI::StageButton() {
    // The selection starts at 1 whether or not such a row exists, so it is checked before use.
    if (!testStageDic.contains(selectStage)) return;
    // Clears a variant left by a boss button, so a plain stage starts with mode 0.
    LoginManager::bossTestMode = 0;
    Play(StageData::MapType::TEST, selectStage, "");
}

void OptionUI::StageLeftButton() {
    // Moves only to a direct neighbour. With stages 1, 2 and 5 the arrows go between 1 and 2 and
    // do not jump the gap.
    if (testStageDic.contains(selectStage - 1)) --selectStage;
    stageLabel->SetText("Stage " + std::to_string(selectStage));
}

void OptionUI::StageRightButton() {
    if (testStageDic.contains(selectStage + 1)) ++selectStage;
    stageLabel->SetText("Stage " + std::to_string(selectStage));
}

void OptionUI::MoveSpeedButtonClick() {
    // 8 becomes 10, and any other value becomes 8.
    LoginManager::moveSpeedTest = LoginManager::moveSpeedTest == 8 ? 10 : 8;
    ShowMoveSpeed();
}

void OptionUI::DailyBuffLeftButton() { StepDaily(dailyBuff, -1, buffList, dailyBuffLabel); }

void OptionUI::DailyBuffRightButton() { StepDaily(dailyBuff, 1, buffList, dailyBuffLabel); }

void OptionUI::DailyDebuffLeftButton() { StepDaily(dailyDebuff, -1, debuffList, dailyDebuffLabel); }

void OptionUI::DailyDebuffRightButton() { StepDaily(dailyDebuff, 1, debuffList, dailyDebuffLabel); }

// Works on the panel's own field through the reference, so one routine serves both the buff and
// the debuff; StartPanel sets both back to 0.
void OptionUI::StepDaily(int& value, int step, const std::vector<int>& list, engine::UILabel* label) {
    const int next = value + step;
    // Both 0 and the list's size are allowed. With the five entries of buffList the value runs
    // from 0 to 5, and a further step right leaves it at 5. The label is written either way.
    if (next >= 0 && next <= static_cast<int>(list.size())) value = next;
    label->SetText(std::to_string(value));
}

void OptionUI::ReviewTestButton() {
    // Does nothing in the in-run copy, where there is no lobby to show the popup.
    if (LobbyUI::instance != nullptr) LobbyUI::instance->ReviewPopupOn();
}

#endif
