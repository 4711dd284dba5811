// The ability screen as the lobby builds it from the sample pack: the strip, the purchases through
// the information panel's button, the dots and the top bar's layout.
#include "tests/lobby/LobbyFixture.h"

#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "equipment/AbilityData.h"
#include "equipment/AbilityUI.h"
#include "events/AchievementData.h"
#include "events/EventAchievementData.h"
#include "lobby/PlayerInfoUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using lobbytest::SampleLobby;
using Content = Player::UnlockContents;
using Quest = AchievementData::ClearCondition;

int Id(Quest quest) { return static_cast<int>(quest); }

// Readies the shared player before the lobby is entered, so each test starts with the ability
// screen unlocked, the cursor on the first ability and the watched achievement counters at zero.
// The helpers find strip buttons by their data and press them through the same handlers a tap
// would reach.
class AbilityScreen : public SampleLobby {
protected:
    AbilityScreen() {
        Player& player = *LoginManager::player;
        player.unlockList.assign(Player::kUnlockCount, false);
        player.unlockList[static_cast<std::size_t>(Content::ABILITY)] = true;
        // Locked, the equipment's tutorial would hold the lobby's entry checks.
        player.unlockList[static_cast<std::size_t>(Content::ITEM)] = true;
        // Level 3 equals the highest ability level of the sample, so the player's level refuses
        // nothing unless a test lowers it.
        player.level = 3;
        player.InitAbilityData();
        // The counters are seeded so that later reads through At compare with a known zero,
        // whatever the sample player carried.
        for (const Quest quest : {Quest::ABILITYUP, Quest::USEABILITYBOOK, Quest::ABILITYHIGHEST1,
                                  Quest::ABILITYHIGHEST2, Quest::ABILITYHIGHEST3, Quest::ABILITYHIGHEST4}) {
            player.achievementDic.Set(Id(quest), 0);
        }
    }

    // A row added to the sample's ability table, replacing one at the same level and order.
    void AddRow(int level, int order, int gold, int stones) {
        auto row = std::make_shared<AbilityData>();
        // The uid stays distinct per row while orders are below 10: level 5, order 3 gives 1053,
        // and a special, order 0, of level 7 gives 1070.
        row->uid = 1000 + level * 10 + order;
        row->level = level;
        row->order = order;
        row->name = "ability_name_1";
        row->iconName = "ability_icon_1";
        row->upgradeOption = AbilityData::Option::ATKUP;
        row->upgradeValue = 1;
        row->maxUpgrade = 1;
        row->upgradeGold = gold;
        row->upgradeStone = stones;
        // Both tables hold the same row object, one by uid and one by level and order. The tests
        // add their rows before entering the lobby, so the strip's buttons are there to be found
        // afterwards.
        store->abilityDic->Set(row->uid, row);
        InnerOf(*store->ability_LevelDic, level).Set(order, row);
        // The maximum only rises, so adding levels 4, 6 and 7 leaves it at 7 even though level 5
        // has no rows.
        store->maxAbilityLevel = std::max(store->maxAbilityLevel, level);
    }

    // The entry pays no level-up rewards for the level a test sets.
    LobbyUI* EnterLobby() {
        LoginManager::player->beforeLevel = LoginManager::player->level;
        return Enter();
    }

    // Goes in through the lobby's button rather than UIOn, so the lobby's own handling, such as
    // clearing the green dot, runs too. The result is null when the entry fails or the lobby has
    // no ability screen, hence the assertion after each call.
    AbilityUI* Open() {
        LobbyUI* lobby = EnterLobby();
        if (lobby == nullptr || lobby->abilityUI == nullptr) return nullptr;
        lobby->AbilityButtonClick();
        return lobby->abilityUI;
    }

    // Matches on the row's level and order, so the tests don't depend on the order of the list.
    // Null means the strip has no such button, which Buy reports as a failure.
    static AbilityButton* Normal(AbilityUI& screen, int level, int order) {
        for (AbilityButton* button : screen.abilityButtonList) {
            if (button->abilityData->level == level && button->abilityData->order == order) return button;
        }
        return nullptr;
    }

    // Specials live in a list of their own and are told apart by level alone; in the tables they
    // are the rows with order 0.
    static AbilityButton* Special(AbilityUI& screen, int level) {
        for (AbilityButton* button : screen.abilityRareButtonList) {
            if (button->abilityData->level == level) return button;
        }
        return nullptr;
    }

    // A tap on the strip button, then on the panel's upgrade button when it shows.
    static void Buy(AbilityUI& screen, AbilityButton* button) {
        // A fatal assertion leaves only this helper: the failure is recorded, but the calling test
        // continues with its next line.
        ASSERT_NE(button, nullptr);
        // Execute runs the handlers directly without a pointer or colliders, so a button scrolled
        // out of view can be pressed as well.
        button->button->onClick.Execute();
        ASSERT_TRUE(screen.abilityInfoUI->gameObject()->activeSelf());
        screen.abilityInfoUI->upgradeButton->onClick.Execute();
    }

    // A null dot counts as unlit. Only the dot's own active flag is read, not that of its parents.
    static bool Lit(const engine::GameObject* dot) { return dot != nullptr && dot->activeSelf(); }
};

TEST_F(AbilityScreen, OpeningLaysOutTheStripAndTheTopBar) {
    AbilityUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpen());
    PlayerInfoUI* bar = LobbyUI::instance->playerInfoUI;
    EXPECT_FALSE(bar->staminaObj->activeSelf());
    EXPECT_TRUE(bar->abilityCoinObj->activeSelf());

    // Three levels of four normal abilities; specials at levels 1 and 3.
    ASSERT_EQ(screen->abilityButtonList.size(), 12u);
    ASSERT_EQ(screen->abilityRareButtonList.size(), 2u);
    // A level takes 800 units and an order 200, with level 1, order 1 at 0. Level 2, order 3 is
    // therefore at 1600 - 1000 + 600 = 1200.
    EXPECT_FLOAT_EQ(Normal(*screen, 2, 3)->transform().localPosition().x, 800 * 2 - 1000 + 200 * 3);
    // The special shares its x with order 4 of its level: 2200 for level 3 and 600 for level 1.
    EXPECT_FLOAT_EQ(Special(*screen, 3)->transform().localPosition().x, 800 * 3 - 200);
    EXPECT_FLOAT_EQ(Special(*screen, 3)->transform().localScale().x, 1.5f);
    // The gap between the specials is 1600, but the line is a child of a button scaled by 1.5, so
    // its width is 1600 / 1.5, cut to 1066 by the integer division.
    EXPECT_EQ(Special(*screen, 3)->lineSprite->width(), (2200 - 600) * 2 / 3) << "the line reaches the special before";
    // The first special has none before it to be joined to, so its line is hidden.
    EXPECT_FALSE(Special(*screen, 1)->lineSprite->gameObject()->activeSelf());
    EXPECT_EQ(Normal(*screen, 1, 1)->iconSprite->spriteName(), "ability_icon_2_off");

    // Nothing learned: the first bar hides and the rest starts at -100.
    EXPECT_EQ(screen->nowUpgrade, 0);
    EXPECT_FALSE(screen->getAbilityBG->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(screen->remainAbilityBG->transform().localPosition().x, -100);
    EXPECT_EQ(screen->remainAbilityBG->width(), 200 * 12 + 140);
    // Twelve abilities of 200 each make 2400, and the collider is centred on half of that so that
    // it covers the strip from its left edge.
    EXPECT_EQ(screen->abilityDragBG->width(), 2400);
    EXPECT_FLOAT_EQ(screen->abilityDragCollider->center.x, 1200);

    // Closing must swap the top bar back, or the lobby would go on showing ability coins in place
    // of stamina.
    screen->UIOff();
    EXPECT_TRUE(bar->staminaObj->activeSelf());
    EXPECT_FALSE(bar->abilityCoinObj->activeSelf());
}

TEST_F(AbilityScreen, PurchasesFollowTheCursorAndThePrices) {
    struct Case {
        const char* name;
        int playerLevel, gold, stones;
        int level, order;  // the row tapped; order 0 is the level's special
        const char* toast;  // nullptr when bought
        int goldAfter, stonesAfter;
    };
    // The first two rows pin the price at 1000: exactly that much buys, 999 does not. The stone
    // rows do the same with 5 and 4. In the third row the ability is both above the player's level
    // and past the cursor, and the level's message wins.
    const Case cases[] = {
        {"the cursor's ability costs only gold", 3, 1000, 0, 1, 1, nullptr, 0, 0},
        {"short of gold", 3, 999, 50, 1, 1, "message_ability_notEnoughMoney", 999, 50},
        {"a level above the player's comes first", 1, 5000, 50, 2, 1, "message_ability_needLevel", 5000, 50},
        {"an ability after the cursor", 3, 5000, 50, 1, 3, "message_ability_needBeforeUpgrade", 5000, 50},
        {"a special costs only stones", 3, 0, 5, 1, 0, nullptr, 0, 0},
        {"short of stones", 3, 5000, 4, 1, 0, "message_ability_notEnoughMoney", 5000, 4},
        {"a special after the next one", 3, 5000, 50, 3, 0, "message_ability_needBeforeUpgrade", 5000, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& player = *LoginManager::player;
        // Puts the cursor and the special level back to the start, so a purchase in one case
        // doesn't decide the next.
        player.InitAbilityData();
        player.level = c.playerLevel;
        player.gold = c.gold;
        player.itemDic.Set("abilityStone", c.stones);
        // The first case enters the lobby; the later ones find it still open and reuse its screen.
        AbilityUI* screen = LobbyUI::instance != nullptr ? LobbyUI::instance->abilityUI : Open();
        ASSERT_NE(screen, nullptr);
        // The player was changed directly, so the screen has to read the cursor and the learned
        // abilities again before the tap.
        screen->Init();
        // A purchase raises no toast, so the text of an earlier case has to be cleared for the
        // comparison with an empty string to mean anything.
        screen->lastTextPopup.clear();
        Buy(*screen, c.order == 0 ? Special(*screen, c.level) : Normal(*screen, c.level, c.order));
        EXPECT_EQ(screen->lastTextPopup, c.toast != nullptr ? MultiString::Text(c.toast) : "");
        EXPECT_EQ(player.gold, c.goldAfter);
        EXPECT_EQ(player.GetItemNum("abilityStone"), c.stonesAfter);
        const bool bought = c.toast == nullptr;
        if (c.order == 0) {
            EXPECT_EQ(player.abilitySpecialLevel, bought ? c.level : 0);
            EXPECT_EQ(Special(*screen, c.level)->upgrade, bought ? 1 : 0);
            // This counter grows by the stones spent, not by the number of purchases: one special
            // for 5 stones adds 5, while ABILITYUP below adds 1 for each ability.
            EXPECT_EQ(player.achievementDic.At(Id(Quest::USEABILITYBOOK)), bought ? 5 : 0);
        } else {
            EXPECT_EQ(player.abilityOrder, bought ? 2 : 1) << "the cursor moves to the next order";
            EXPECT_EQ(screen->order, player.abilityOrder) << "the screen copies the cursor after a purchase";
            EXPECT_EQ(screen->nowUpgrade, bought ? 1 : 0);
            EXPECT_EQ(player.achievementDic.At(Id(Quest::ABILITYUP)), bought ? 1 : 0);
        }
        // The fixture zeroes the counters only once per test, so each case has to clean up after
        // itself.
        player.achievementDic.Set(Id(Quest::ABILITYUP), 0);
        player.achievementDic.Set(Id(Quest::USEABILITYBOOK), 0);
    }
}

TEST_F(AbilityScreen, TheInfoPanelHidesTheButtonOfALearnedAbilityAndOpensLeftAtTheLastLevel) {
    Player& player = *LoginManager::player;
    player.gold = 10000;
    AbilityUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    AbilityButton* first = Normal(*screen, 1, 1);
    Buy(*screen, first);
    ASSERT_EQ(player.abilityOrder, 2);
    first->button->onClick.Execute();
    EXPECT_FALSE(screen->abilityInfoUI->upgradeButton->gameObject()->activeSelf()) << "learned: no button";
    // The panel normally opens 475 to the right of the button; for the last level it opens 275 to
    // the left instead, as checked further down.
    EXPECT_FLOAT_EQ(screen->abilityInfoUI->transform().position().x, first->transform().position().x + 475);
    const int before = player.gold;
    // Called directly because the panel no longer offers the button. The request is dropped
    // without taking gold and without a toast.
    screen->UpgradeAbility(first->abilityData);
    EXPECT_EQ(player.gold, before) << "a learned ability is not bought again";
    EXPECT_EQ(screen->lastTextPopup, "");

    AbilityButton* next = Normal(*screen, 1, 2);
    next->button->onClick.Execute();
    EXPECT_TRUE(screen->abilityInfoUI->upgradeButton->gameObject()->activeSelf());
    // The button's box tells the states apart: 102 for the ability at the cursor, 103 for one that
    // can't be bought yet.
    EXPECT_EQ(screen->abilityInfoUI->upgradeButtonSprite->spriteName(), "common_box_102");
    AbilityButton* later = Normal(*screen, 3, 4);
    later->button->onClick.Execute();
    EXPECT_EQ(screen->abilityInfoUI->upgradeButtonSprite->spriteName(), "common_box_103");
    EXPECT_FLOAT_EQ(screen->abilityInfoUI->transform().position().x, later->transform().position().x - 275);
    EXPECT_FALSE(first->selectEffect->activeSelf()) << "one selection at a time";
    EXPECT_TRUE(later->selectEffect->activeSelf());
    // The first learned ability shows on the first bar.
    EXPECT_TRUE(screen->getAbilityBG->gameObject()->activeSelf());
    // The bar covers one slot of 200 less 40 for the single learned ability, and the second bar
    // starts one slot further on, at -100 + 200 = 100.
    EXPECT_EQ(screen->getAbilityBG->width(), 200 - 40);
    EXPECT_FLOAT_EQ(screen->remainAbilityBG->transform().localPosition().x, 100);
}

// The panel opens beside the tapped button inside the strip's view, so its button takes a tap on
// the screen: each ability of the first level, the special included, is bought as a player would.
TEST_F(AbilityScreen, EachPanelOfTheFirstLevelTakesATapOnTheScreen) {
    Player& player = *LoginManager::player;
    player.gold = 10000;
    player.AddItem("abilityStone", 5);
    AbilityUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Sends a real pointer tap at the target's place on the screen, so colliders, clipping and
    // anything lying on top matter here, unlike in Buy. The frames let the input reach its
    // handler.
    const auto tap = [this](const engine::GameObject* target) {
        const engine::Vector3 at = target->transform().position();
        engine::Input::TapPointer(engine::Application::Current()->ui().WorldToScreen(at));
        app->RunFrames(3);
    };
    // The normal abilities have to be tapped in ascending order, since only the one at the cursor
    // can be bought; the special has its own progress and may come first.
    for (int order = 0; order <= 4; ++order) {
        SCOPED_TRACE("order " + std::to_string(order));
        AbilityButton* strip = order == 0 ? Special(*screen, 1) : Normal(*screen, 1, order);
        ASSERT_NE(strip, nullptr);
        tap(strip->gameObject());
        ASSERT_TRUE(screen->abilityInfoUI->gameObject()->activeSelf());
        // Shows that the tap reached the intended button and not a neighbour whose panel would
        // open just as well.
        ASSERT_EQ(screen->abilityInfoUI->data, strip->abilityData);
        const float x = screen->abilityInfoUI->upgradeButton->transform().position().x;
        EXPECT_LT(std::abs(x), 750.0f) << "inside the strip's 1500-wide view";
        const long long gold = player.GetGold();
        tap(screen->abilityInfoUI->upgradeButton->gameObject());
        if (order == 0) {
            EXPECT_EQ(player.abilitySpecialLevel, 1);
            EXPECT_EQ(player.GetItemNum("abilityStone"), 0);
        } else {
            EXPECT_EQ(player.GetGold(), gold - strip->abilityData->upgradeGold);
            EXPECT_EQ(screen->nowUpgrade, order);
        }
    }
    EXPECT_EQ(player.abilityLevel, 2) << "the first level learned, the cursor moves on";
}

TEST_F(AbilityScreen, HighestAbilityCountersFollowTheNewCursor) {
    // The sample ends at level 3. These rows give levels 4 to 6 four orders each at 10 gold, so
    // level 5 has a complete level on either side.
    for (int level = 4; level <= 6; ++level) {
        for (int order = 1; order <= 4; ++order) AddRow(level, order, 10, 0);
    }
    struct Case {
        const char* name;
        int order;  // bought at level 5
        int highest1, highest2, highest3, highest4;
    };
    // After ability 3 the cursor is (5, 4): orders 1 to 3 have reached level 5, and order 4 still
    // stands at 4. After ability 4 it is (6, 1), and only the fourth counter is written, with the
    // level just completed; the others keep the zero set below.
    const Case cases[] = {
        {"ability 3 of level 5 leaves the cursor at (5, 4)", 3, 5, 5, 5, 4},
        {"ability 4 of level 5 moves it to (6, 1)", 4, 0, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& player = *LoginManager::player;
        for (const Quest quest : {Quest::ABILITYHIGHEST1, Quest::ABILITYHIGHEST2, Quest::ABILITYHIGHEST3,
                                  Quest::ABILITYHIGHEST4}) {
            player.achievementDic.Set(Id(quest), 0);
        }
        player.level = 6;
        player.gold = 100;
        // Placing the cursor directly makes everything before it count as learned, which saves
        // buying four levels first.
        player.abilityLevel = 5;
        player.abilityOrder = c.order;
        player.abilityUpgrade = 0;
        AbilityUI* screen = LobbyUI::instance != nullptr ? LobbyUI::instance->abilityUI : Open();
        ASSERT_NE(screen, nullptr);
        screen->Init();
        Buy(*screen, Normal(*screen, 5, c.order));
        EXPECT_EQ(player.gold, 90);
        EXPECT_EQ(player.achievementDic.At(Id(Quest::ABILITYHIGHEST1)), c.highest1);
        EXPECT_EQ(player.achievementDic.At(Id(Quest::ABILITYHIGHEST2)), c.highest2);
        EXPECT_EQ(player.achievementDic.At(Id(Quest::ABILITYHIGHEST3)), c.highest3);
        EXPECT_EQ(player.achievementDic.At(Id(Quest::ABILITYHIGHEST4)), c.highest4);
    }
}

TEST_F(AbilityScreen, ThePurchaseStopsAtALevelWithoutRowsWhileTheRedDotPassesIt) {
    // Specials at 3 and 7, level 5 without rows.
    AddRow(4, 1, 10, 0);
    AddRow(6, 1, 10, 0);
    AddRow(7, 1, 10, 0);
    AddRow(7, 0, 10, 5);
    Player& player = *LoginManager::player;
    player.level = 7;
    player.gold = 100;
    // With specials 1 and 3 learned, the one at level 7 is next. The normal cursor is still at the
    // first ability, priced 1000, so with 100 gold the red dot can only come from the special.
    player.abilitySpecialLevel = 3;
    player.itemDic.Set("abilityStone", 5);
    AbilityUI* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The result 0 means no next special: the search going up from 3 ends at the empty level 5 and
    // doesn't get to 7.
    EXPECT_EQ(player.CheckNextSpecialLevel(3), 0);
    EXPECT_TRUE(screen->CheckRedDot());
    AbilityButton* seven = Special(*screen, 7);
    ASSERT_NE(seven, nullptr);
    EXPECT_TRUE(Lit(LobbyUI::instance->abilityRedDotObj));
    screen->UpgradeAbility(seven->abilityData);
    EXPECT_EQ(screen->lastTextPopup, MultiString::Text("message_ability_needBeforeUpgrade"));
    EXPECT_EQ(player.abilitySpecialLevel, 3);

    // The dot also asks for the special's gold, which its purchase does not spend.
    player.gold = 9;
    // The special's row asks for 10 gold, so 9 puts the dot out although the five stones are still
    // there.
    EXPECT_FALSE(screen->CheckRedDot());
}

TEST_F(AbilityScreen, TheLobbyGreenDotIsAnsweredOnce) {
    Player& player = *LoginManager::player;
    player.gold = 1000;
    // Enters without opening the screen, because opening it would already clear the dot under
    // test.
    LobbyUI* lobby = EnterLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(lobby->abilityUI, nullptr);
    EXPECT_TRUE(Lit(lobby->abilityGreenDotObj)) << "the entry's dots found the cursor's ability affordable";
    // The lobby's entry has used up the one answer, so this second check turns the dot off even
    // though the ability is still affordable.
    lobby->CheckAbilityGreenDot();
    EXPECT_FALSE(Lit(lobby->abilityGreenDotObj)) << "answered once";
    // Clearing the flag lets the next check answer again.
    lobby->abilityUI->greenDotCheck = false;
    lobby->CheckAbilityGreenDot();
    EXPECT_TRUE(Lit(lobby->abilityGreenDotObj));
    lobby->AbilityButtonClick();
    EXPECT_FALSE(Lit(lobby->abilityGreenDotObj)) << "opening the screen clears it";
    EXPECT_TRUE(Lit(Normal(*lobby->abilityUI, 1, 1)->greenDot)) << "the strip marks the next ability";
}

TEST_F(AbilityScreen, TheScrollFollowsTheCursorWithinTheStrip) {
    struct Case {
        const char* name;
        int level, order, special;
        float x;
    };
    // The offset is 800 * level + 200 * order - 1600, held at 0 on the left: level 1, order 1
    // would give -600 and stays at 0, while level 3, order 2 gives 1200.
    const Case cases[] = {
        {"a new account starts at the left", 1, 1, 0, 0},
        {"the cursor's place", 3, 2, 1, 800 * 3 + 200 * 2 - 1600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& player = *LoginManager::player;
        player.abilityLevel = c.level;
        player.abilityOrder = c.order;
        player.abilitySpecialLevel = c.special;
        AbilityUI* screen = LobbyUI::instance != nullptr ? LobbyUI::instance->abilityUI : EnterLobby()->abilityUI;
        ASSERT_NE(screen, nullptr);
        // Init has to come before UIOn, since the scroll is placed from the cursor that was just
        // set on the player.
        screen->Init();
        screen->UIOn();
        // The panel moves left while its clip offset moves right by the same amount, which keeps
        // the visible window still as the strip slides under it.
        EXPECT_FLOAT_EQ(screen->abilityPanelObj->transform().localPosition().x, -c.x);
        EXPECT_FLOAT_EQ(screen->abilityPanel->clipOffset().x, c.x);
        // Closed so that the next case goes through a full opening again.
        screen->UIOff();
    }
}

}  // namespace
