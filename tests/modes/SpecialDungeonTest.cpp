// The special dungeon panel over the sample pack: the day's effects by the fixed rotation, the
// count labels, the dots, the daily reward and the starts.
#include "tests/lobby/LobbyFixture.h"

#include "client/TextPopup.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "modes/SpecialDailyDungeon.h"
#include "modes/SpecialDungeonUI.h"
#include "modes/SpecialGoldDungeon.h"
#include "modes/SpecialScrollDungeon.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using lobbytest::SampleLobby;
using Type = DailyDungeonEffectData::EffectType;

// Opens the lobby once and reaches the panel's widgets by path. Tests set the player's counts, the
// settings or the server time, then call UIOn or CheckRedDot to have the panel take them in.
// Starts are observed through LoadingSceneController::nextScene, which is cleared first so that a
// name left from entering the lobby can't pass for a start.
class SpecialDungeons : public SampleLobby {
protected:
    SpecialDungeons() {
        lobby = Enter();
        panel = lobby->specialDungeonUI;
        LoadingSceneController::nextScene.clear();
    }
    // The language and the chosen effects are static members of LoginManager and outlive the
    // fixture, so they are put back here or they would leak into later tests.
    ~SpecialDungeons() override {
        LoginManager::language = language;
        LoginManager::dailyDungenBuff = {};
    }
    void Setting(const char* key, const std::string& value) { DBManager::instance->GetGameSettingData(key)->value = value; }
    // A failed ASSERT leaves only this helper, not the calling test, so after a missing button the
    // test goes on without the click.
    void Tap(const char* path) {
        auto* button = engine::FindChildComponent<engine::UIButton>(panel->ui, path);
        ASSERT_NE(button, nullptr) << path;
        button->OnClick();
    }
    engine::UILabel* Label(const char* path) const { return engine::FindChildComponent<engine::UILabel>(panel->ui, path); }
    // Counts an object as shown only if all its parents are active too; a path that finds nothing
    // is simply not shown.
    bool Shown(const char* path) const {
        const engine::GameObject* object = engine::FindChild(panel->ui, path);
        return object != nullptr && object->activeInHierarchy();
    }
    std::string LastToast() const {
        return lobby->textPopupList.empty() ? std::string() : lobby->textPopupList.back()->bodyLabel->text();
    }
    // Turns a missing effect into uid 0, the value ChooseDayEffects also stores for a type without
    // rows.
    static std::pair<int, int> Uids(const std::array<std::shared_ptr<DailyDungeonEffectData>, 2>& rows) {
        return {rows[0] != nullptr ? rows[0]->uid : 0, rows[1] != nullptr ? rows[1]->uid : 0};
    }

    // Read while the fixture is being constructed, before a test body can switch the language, so
    // the destructor has the value to restore.
    const int language = LoginManager::language;
    LobbyUI* lobby = nullptr;
    SpecialDungeonUI* panel = nullptr;
};

// The sample's BUFF rows are the odd uids 1, 3, ... 15 in table order, the DEBUFF rows the even
// ones 2, 4, ... 16: position p of a type is uid 2p + 1 or 2p + 2.
TEST_F(SpecialDungeons, TheDaysEffectsFollowTheFixedRotation) {
    struct Case {
        const char* name;
        DateTime at;
        int day;
        int buff, debuff;
    };
    // On day 1326 the buff is at position 2 and the debuff at position 3, so the uids are 2 x 2 +
    // 1 = 5 and 2 x 3 + 2 = 8. 14 July 2023 lies 52 calendar days after the anchor but is expected
    // to give 5, the pair of 28 May; the day after it counts 53 again.
    const Case cases[] = {
        {"the anchor", DateTime::Of(2023, 5, 23, 5), 0, 1, 2},
        {"a minute before the next day", DateTime::Of(2023, 5, 24, 4, 59), 0, 1, 2},
        {"the next day", DateTime::Of(2023, 5, 24, 5), 1, 5, 4},
        {"five days on", DateTime::Of(2023, 5, 28, 5), 5, 1, 14},
        {"14 July, a Friday", DateTime::Of(2023, 7, 14, 10), 5, 1, 14},
        {"15 July", DateTime::Of(2023, 7, 15, 10), 53, 9, 10},
        {"before the anchor", DateTime::Of(2023, 5, 21, 5), -2, 9, 14},
        {"the sample clock's first day", DateTime::Of(2027, 1, 5, 12), 1323, 9, 2},
        {"a combat ration day", DateTime::Of(2027, 1, 8, 12), 1326, 5, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SpecialDungeonUI::EffectDay(c.at), c.day);
        EXPECT_EQ(Uids(SpecialDungeonUI::DayEffects(c.at)), std::make_pair(c.buff, c.debuff));
    }
}

TEST_F(SpecialDungeons, APositionPastItsTypesRowsWrapsAndATypeWithoutRowsGivesNoEffect) {
    EXPECT_EQ(SpecialDungeonUI::EffectAt(Type::BUFF, 10)->uid, 5) << "10 of 8 rows is position 2";
    // The list is changed in place, and EffectAt has to take its length at the time of the call:
    // with three rows left, 7 mod 3 is 1, which is uid 3. Once it is empty the buff becomes 0,
    // while the debuff keeps its own row.
    DBManager::instance->GetDailyDungeonEffectTypeList(static_cast<int>(Type::BUFF))->resize(3);
    EXPECT_EQ(SpecialDungeonUI::EffectAt(Type::BUFF, 7)->uid, 3) << "7 of 3 rows is position 1";
    DBManager::instance->GetDailyDungeonEffectTypeList(static_cast<int>(Type::BUFF))->clear();
    SpecialDungeonUI::ChooseDayEffects(DateTime::Of(2023, 5, 23, 5));
    EXPECT_EQ(LoginManager::dailyDungenBuff, (std::array<int, 2>{0, 2}));
}

// The game day turns at 05:00, so Monday at 04:30 still belongs to Sunday and shows the same
// random stone as the Sunday case of 10 January; half an hour later it is the weapon stone. The
// panel itself reads the server clock, which stands on Tuesday, 5 January, hence the armour stone.
TEST_F(SpecialDungeons, TheScrollDungeonShowsTheStonesOfTheGameDay) {
    struct Case {
        DateTime at;
        const char* icon;
    };
    // 2027-01-04 is a Monday.
    const Case cases[] = {
        {DateTime::Of(2027, 1, 4, 4, 30), "randomStone"}, {DateTime::Of(2027, 1, 4, 5), "weaponStone"},
        {DateTime::Of(2027, 1, 5, 12), "armorStone"},     {DateTime::Of(2027, 1, 9, 12), "necklaceStone"},
        {DateTime::Of(2027, 1, 10, 5), "randomStone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.Day() * 100 + c.at.Hour());
        EXPECT_STREQ(SpecialScrollDungeon::TodayIconName(c.at), c.icon);
    }
    panel->UIOn();
    EXPECT_EQ(panel->specialScrollDungeon->todayIcon->spriteName(), "armorStone");
}

// The setting decides whether the labels are shown at all, and the player's count decides what
// they say. With a setting of 3 and 2 entries left the cost reads "Free" at x 0 without an icon;
// at 0 or below it becomes "x5" at x 26 beside the stamina icon.
TEST_F(SpecialDungeons, TheCountLabelsShowFreeEntriesOrTheStaminaPrice) {
    struct Case {
        const char* name;
        const char* setting;
        int count;
        bool labelShown;
        std::string label, cost;
        float costX;
        bool costIcon;
    };
    const Case cases[] = {
        {"free entries left", "3", 2, true, "2 free left", "Free", 0, false},
        {"none left", "3", 0, true, "0 free left", "x5", 26, true},
        {"a negative count shows 0", "3", -1, true, "0 free left", "x5", 26, true},
        {"no free entries in the settings", "0", 2, false, "", "", 0, false},
    };
    LoginManager::language = 2;  // English
    Player& player = *LoginManager::player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Setting("goldDungeon_count", c.setting);
        Setting("scrollDungeon_count", c.setting);
        player.goldDungeonCount = player.scrollDungeonCount = c.count;
        panel->UIOn();
        // Both sections go through the same checks as SpecialGoldDungeon pointers; the cast gives
        // the list a single element type.
        for (SpecialGoldDungeon* section :
             {panel->specialGoldDungeon, static_cast<SpecialGoldDungeon*>(panel->specialScrollDungeon)}) {
            EXPECT_EQ(section->remainCountLabel->gameObject()->activeSelf(), c.labelShown);
            // With the label hidden, the remaining columns of the case are only fillers and are
            // not compared.
            if (!c.labelShown) continue;
            EXPECT_EQ(section->remainCountLabel->text(), c.label);
            EXPECT_EQ(section->costLabel->text(), c.cost);
            EXPECT_EQ(section->costLabel->transform().localPosition().x, c.costX);
            EXPECT_EQ(section->costIconObj->activeSelf(), c.costIcon);
        }
        panel->UIOff();
    }
    player.removeAdsOn = true;
    panel->UIOn();
    EXPECT_EQ(panel->specialGoldDungeon->adsSprite->spriteName(), "pack_ad");

    // UIOn is called again on the open panel to refresh its labels. A dailyDungeon_count of 0 then
    // hides the label even though the player still has 2 entries.
    player.dailyDungeonCount = 2;
    panel->UIOn();
    EXPECT_EQ(panel->specialDailyDungeon->remainCountLabel->text(), "2 left");
    Setting("dailyDungeon_count", "0");
    panel->UIOn();
    EXPECT_FALSE(panel->specialDailyDungeon->remainCountLabel->gameObject()->activeSelf());
}

// dailyDungeonClear runs from 0, not cleared, through 1, reward waiting, to 2, reward taken. Only
// 1 lights the reward's own dot, while the panel's result is also true for a single entry left in
// any of the three dungeons.
TEST_F(SpecialDungeons, TheDotsLightForTheWaitingRewardAndEveryEntryLeft) {
    struct Case {
        const char* name;
        int clear, daily, gold, scroll;
        bool dot;
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, false},   {"reward waiting", 1, 0, 0, 0, true}, {"reward taken", 2, 0, 0, 0, false},
        {"a daily entry", 0, 1, 0, 0, true}, {"a gold entry", 0, 0, 1, 0, true}, {"a scroll entry", 0, 0, 0, 1, true},
    };
    Player& player = *LoginManager::player;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.dailyDungeonClear = c.clear;
        player.dailyDungeonCount = c.daily;
        player.goldDungeonCount = c.gold;
        player.scrollDungeonCount = c.scroll;
        EXPECT_EQ(panel->CheckRedDot(), c.dot);
        EXPECT_EQ(panel->specialDailyDungeon->rewardRedDot->activeSelf(), c.clear == 1);
    }
    player.dailyDungeonCount = 1;
    player.dailyDungeonClear = 0;
    // The lobby's dot also needs the dungeons to be unlocked: the same waiting entry leaves it
    // dark before UnlockContent and lights it after.
    lobby->CheckSpecialDungeonRedDot();
    EXPECT_FALSE(lobby->specialDungeonRedDotObj->activeSelf()) << "a new profile has not unlocked the dungeons";
    player.UnlockContent(static_cast<int>(Player::UnlockContents::SPECIALDUNGEON));
    lobby->CheckSpecialDungeonRedDot();
    EXPECT_TRUE(lobby->specialDungeonRedDotObj->activeSelf());
}

// One button does three things depending on dailyDungeonClear: at 0 it opens the explanation and
// pays nothing, at 1 it pays 30 jewels and moves the state to 2, and at 2 it only shows a message.
// Moving the state on is what keeps a second tap from paying again.
TEST_F(SpecialDungeons, TheDailyRewardIsExplainedBeforeAClearPaidOnceAndThenRefused) {
    LoginManager::language = 2;  // English
    Player& player = *LoginManager::player;
    const int jewels = player.GetJewel();
    panel->UIOn();
    Tap("DailyRewardButton");
    EXPECT_TRUE(Shown("DailyRewardInfo"));
    EXPECT_EQ(Label("DailyRewardInfo/Label")->text(), "30");
    EXPECT_EQ(player.dailyDungeonClear, 0);

    // Cleared: the gift box wobbles, its dot with it, until the jewels are taken.
    player.UnlockContent(static_cast<int>(Player::UnlockContents::SPECIALDUNGEON));
    player.dailyDungeonClear = 1;
    EXPECT_TRUE(panel->CheckRedDot());
    // A reference to the live transform, so the same name shows the box tilted and enlarged while
    // the reward waits and back at rotation 0 and scale 1 after it is taken.
    const engine::Transform& box = panel->specialDailyDungeon->getRewardButton->transform();
    app->RunSeconds(0.1);
    EXPECT_NE(box.localRotation(), 0);
    EXPECT_GT(box.localScale().x, 1);
    Tap("DailyRewardButton");
    EXPECT_EQ(player.GetJewel(), jewels + 30);
    EXPECT_EQ(player.dailyDungeonClear, 2);
    EXPECT_EQ(panel->specialDailyDungeon->getRewardButton->normalSprite(), "lobby_icon_giftbox_open");
    EXPECT_FALSE(panel->specialDailyDungeon->rewardRedDot->activeSelf());
    app->RunSeconds(0.1);
    EXPECT_EQ(box.localRotation(), 0) << "upright again";
    EXPECT_EQ(box.localScale().x, 1);

    Tap("DailyRewardButton");
    EXPECT_EQ(player.GetJewel(), jewels + 30);
    EXPECT_EQ(LastToast(), "Already cleared today.");
}

TEST_F(SpecialDungeons, TheDailyStartHandsTheDaysEffectsToTheRunOrShowsTheRefusal) {
    // Set before UIOn, so the icons and the start both belong to this day, whose effects are 5 and
    // 8.
    SetServerTime(DateTime::Of(2027, 1, 8, 12));
    LoginManager::player->dailyDungeonCount = 1;
    panel->UIOn();
    // The icons count from 0, so DailyBuff1 is the second effect, the debuff with uid 8. The info
    // box opens at a fixed offset from the tapped icon.
    Tap("DailyBuff1");
    EXPECT_TRUE(panel->infoObj->activeSelf());
    EXPECT_EQ(panel->infoLabel->text(), MultiString::Text("dailyEffect_explain_8"));
    const engine::Vector3 icon = engine::FindChild(panel->ui, "DailyBuff1")->transform().localPosition();
    EXPECT_EQ(panel->infoObj->transform().localPosition(), (icon + engine::Vector3{-230, -200, 0}));
    Tap("DailyButton");
    EXPECT_EQ(LoginManager::dailyDungenBuff, (std::array<int, 2>{5, 8}));
    EXPECT_EQ(LoginManager::stageMode, StageMode::DAILYDUNGEON);
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");

    // Cleared after the successful start; otherwise "Game" would still be there and the refused
    // start could not be told from an accepted one.
    LoadingSceneController::nextScene.clear();
    LoginManager::player->dailyDungeonCount = 0;
    Tap("DailyButton");
    EXPECT_TRUE(LoadingSceneController::nextScene.empty());
    EXPECT_EQ(LastToast(), MultiString::Text("message_notEnough_dailyDungeonCount"));
}

}  // namespace
