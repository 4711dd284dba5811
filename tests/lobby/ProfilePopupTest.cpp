// The profile popup on the sample lobby: the pair in use and a new player's defaults, the lists
// sorted by rarity and laid out five a row, the descriptions with their unlock progress, unlocks by
// a lifetime counter and by a reward, and applying a pair as the account's avatar text.
#include "tests/lobby/LobbyFixture.h"

#include "engine/FindChild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PlayerInfoIconObj.h"
#include "lobby/PlayerInfoPopup.h"
#include "lobby/PlayerInfoUI.h"
#include "online/ZeroPriceGrant.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

using Type = ItemData::ItemType;
using Rarity = ItemData::Rarity;
using Condition = AchievementData::ClearCondition;

// Keeps the list's own order, so comparing the result with an expected vector checks the sorting
// and the number of cells in one step.
std::vector<std::string> Uids(const std::vector<PlayerInfoIconObj*>& cells) {
    std::vector<std::string> uids;
    for (const PlayerInfoIconObj* cell : cells) uids.push_back(cell->data.uid);
    return uids;
}

// Gives back the cell's index field, which SelectIcon and SelectFrame take and which tests here
// also use as a subscript, so the field has to match the cell's place in the list. A uid without a
// cell gives -1; callers pass the result straight on, so ask only for uids that the list holds.
int Position(const std::vector<PlayerInfoIconObj*>& cells, const std::string& uid) {
    for (const PlayerInfoIconObj* cell : cells) {
        if (cell->data.uid == uid) return cell->index;
    }
    return -1;
}

// Drives the popup through the real lobby and the embedded back end, so a test can compare three
// views of one choice: the popup's cells, the LoginManager statics and the avatar text stored on
// the server.
class ProfilePopup : public lobbytest::OnlineLobby {
protected:
    // The popup as the top bar's profile icon opens it.
    PlayerInfoPopup& Open() {
        // A lobby that is already up is reused. That lets a test call Enter first, or call Open
        // again after closing the popup, and still hold a valid reference to the same popup.
        LobbyUI* lobby = LobbyUI::instance != nullptr ? LobbyUI::instance : Enter();
        EXPECT_NE(lobby->playerInfoPopup, nullptr);
        // Goes through the button's onClick instead of the popup's own method, so the wiring of
        // the top bar icon is covered too.
        engine::FindChildComponent<engine::UIButton>(lobby->playerInfoUI->gameObject(), "Icon")->onClick.Execute();
        EXPECT_TRUE(lobby->playerInfoPopup->IsOpen());
        return *lobby->playerInfoPopup;
    }
    bool TopBarDot() const { return LobbyUI::instance->playerInfoUI->redDotObj->activeSelf(); }
    // The reply comes through a callback that writes into the local string by reference, so the
    // frames must run before the function returns. A profile without an avatar reads as an empty
    // string.
    std::string AvatarOnServer() {
        std::string avatar;
        backend::ProfileConstraints constraints;
        constraints.showAvatarUrl = true;
        client.GetPlayerProfile(constraints, [&](const backend::PlayerProfile& p) { avatar = p.avatarUrl.value_or(""); }, {});
        app->RunFrames(2);
        return avatar;
    }
};

// The top bar has one dot for both lists. It stays lit until the default icon and the default
// frame have each been touched, so touching one of them is not enough.
TEST_F(ProfilePopup, ANewPlayerUsesTheDefaultsAsNewItemsUntilBothAreTouched) {
    Player& player = *LoginManager::player;
    Enter();
    EXPECT_EQ(LoginManager::playerIcon, "profileIcon1");
    EXPECT_EQ(LoginManager::playerIconFrame, "profileIconFrame1");
    // The item count doubles as a seen mark: 1 is owned but still new, and the first touch raises
    // it to 2, which puts out the cell's dot. Further touches leave it at 2.
    EXPECT_EQ(player.GetItemNum("profileIcon1"), 1);
    EXPECT_EQ(player.GetItemNum("profileIconFrame1"), 1);
    EXPECT_TRUE(TopBarDot());

    PlayerInfoPopup& popup = Open();
    // Other tests here rely on this order when they use fixed subscripts: index 0 is profileIcon1,
    // the default, and index 3 is profileIcon2.
    EXPECT_EQ(Uids(popup.iconObjList), (std::vector<std::string>{"profileIcon1", "profileIcon4", "profileIcon3", "profileIcon2"}))
        << "rarities 1, 3, 2, 1 in the table show as 1, 1, 2, 3, equal ones in table order";
    EXPECT_TRUE(popup.iconObjList[0]->useObj->activeSelf());
    EXPECT_TRUE(popup.iconObjList[0]->redDotObj->activeSelf());
    EXPECT_FALSE(popup.iconObjList[0]->lockObj->activeSelf());
    EXPECT_TRUE(popup.iconObjList[1]->lockObj->activeSelf());
    EXPECT_FALSE(popup.changeOn) << "the pair in use";

    popup.iconObjList[0]->IconClick();
    popup.iconObjList[0]->IconClick();
    EXPECT_EQ(player.GetItemNum("profileIcon1"), 2) << "two touches count once";
    EXPECT_FALSE(popup.iconObjList[0]->redDotObj->activeSelf());
    EXPECT_TRUE(TopBarDot()) << "the default frame is still new";
    popup.frameButtonClick();
    popup.frameObjList[Position(popup.frameObjList, "profileIconFrame1")]->IconClick();
    EXPECT_FALSE(TopBarDot());
    EXPECT_EQ(AvatarOnServer(), "") << "only an applied pair is written";
}

// The label joins the row's text with a number that depends on the state: a locked item shows
// progress against its goal, an owned one shows the goal alone.
TEST_F(ProfilePopup, ADescriptionShowsTheRarityAndTheUnlockProgress) {
    Player& player = *LoginManager::player;
    // The counters and the owned frame are in place before Open enters the lobby. The 12 must turn
    // up in "(12/50)", while the level of 3 must not show, because the frame that asks for a level
    // is already owned.
    player.achievementDic.Set(static_cast<int>(Condition::KILLBOSS), 12);
    player.achievementDic.Set(static_cast<int>(Condition::PLAYERLEVEL), 3);
    player.AddItem("profileIconFrame3", 2);
    PlayerInfoPopup& popup = Open();
    struct Case {
        const char* name;
        bool frame;
        const char* uid;
        const char* badge;
        const char* rarity;
        const char* text;
    };
    const Case cases[] = {
        {"locked, with its counter", false, "profileIcon2", "player_grade_03", "Rare", "Defeat bosses. (12/50)"},
        {"no condition: the count", false, "profileIcon1", "", "", "The first icon."},
        {"owned: the count, not the progress", true, "profileIconFrame3", "player_grade_02", "Hero", "Raise your level. 10"},
        {"a rarity condition: the word of its count", true, "profileIconFrame2", "player_grade_01", "Legend",
         "Get a Legend item."},
    };
    // All cases share one popup and the same three labels. The second case follows a Rare icon, so
    // its empty badge and rarity also prove that the earlier values are cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.frame) {
            popup.SelectFrame(Position(popup.frameObjList, c.uid));
        } else {
            popup.SelectIcon(Position(popup.iconObjList, c.uid));
        }
        EXPECT_EQ(popup.raritySprite->spriteName(), c.badge);
        EXPECT_EQ(popup.rarityLabel->text(), c.rarity);
        EXPECT_EQ(popup.nameLabel->text(), c.text);
    }
}

TEST_F(ProfilePopup, ThirteenIconsLieInRowsOfFive) {
    // This is the store's own list, not a copy: the rows pushed here reach the popup. The sample
    // has four icons, and nine more make thirteen, enough to start a third row.
    auto icons = store->GetPlayerInfoIconTypeList(static_cast<int>(PlayerInfoIconData::IconType::PROFILEICON));
    for (int i = 0; i < 9; ++i) {
        // Each extra gets its own copied row, so changing the uid and rarity leaves the first
        // sample icon as it was.
        auto row = std::make_shared<PlayerInfoIconData>(PlayerInfoIconData::CopyOf(*icons->front()));
        row->uid = fmt::format("extra{}", i);
        row->rarity = Rarity::MYTH;
        icons->push_back(row);
    }
    PlayerInfoPopup& popup = Open();
    ASSERT_EQ(popup.iconObjList.size(), 13u);
    // Index 11 is 2 * 5 + 1, so it sits in the third row, second column: x is -342 + 171 = -171.
    // Index 12 is one column further, at x 0 with the same y of -234.
    const engine::Transform& twelfth = popup.iconObjList[11]->transform();
    EXPECT_EQ(twelfth.localPosition(), (engine::Vector3{-171, -234, 0}));
    EXPECT_FLOAT_EQ(twelfth.localScale().x, 0.7f);
    EXPECT_EQ(popup.iconObjList[12]->transform().localPosition(), (engine::Vector3{-342 + 171 * 2, -234, 0}));
}

TEST_F(ProfilePopup, ALegendItemUnlocksTheFrameAtOnce) {
    Player& player = *LoginManager::player;
    // This counter holds the best rarity obtained so far and not a number of items, so 6 means
    // HERO_2, just short of what the frame asks for.
    player.achievementDic.Set(static_cast<int>(Condition::GETRARITYEQUIPMENT), 6);
    PlayerInfoPopup& popup = Open();
    // Touching both defaults puts the dot out first. The dot seen at the end can then come only
    // from the newly unlocked frame.
    popup.frameObjList[0]->IconClick();
    popup.iconObjList[0]->IconClick();
    ASSERT_FALSE(TopBarDot());
    PlayerInfoIconObj& frame = *popup.frameObjList[Position(popup.frameObjList, "profileIconFrame2")];
    EXPECT_TRUE(frame.lockObj->activeSelf()) << "the best item is HERO_2";

    // The popup is open while the counter rises. The cell reference taken above must show the
    // change in place, without closing and reopening.
    ZeroPriceGrant::RaiseRarityCounters(static_cast<int>(Rarity::LEGEND));
    EXPECT_FALSE(frame.lockObj->activeSelf());
    EXPECT_EQ(player.GetItemNum("profileIconFrame2"), 1);
    EXPECT_TRUE(TopBarDot());
}

TEST_F(ProfilePopup, ARewardedIconCanBeAppliedAtOnceAsTheAvatarText) {
    PlayerInfoPopup& popup = Open();
    PlayerInfoIconObj& rewarded = *popup.iconObjList[Position(popup.iconObjList, "profileIcon4")];
    popup.SelectIcon(rewarded.index);
    EXPECT_FALSE(popup.changeOn) << "a locked icon previews only";
    // The handler is called directly while changeOn is false, so the refusal has to sit in the
    // handler itself and not just in the look of the button.
    popup.ChangeButtonClick();
    EXPECT_EQ(LoginManager::playerIcon, "profileIcon1");

    LobbyUI::instance->GetRewardItem(ServerScriptManager::CSType::post, "Got", {Type::PROFILEICON}, {"profileIcon4"}, {1},
                                     {Rarity::COMMON});
    EXPECT_FALSE(rewarded.lockObj->activeSelf());
    // The reward opens the lock on the existing cell; selecting it again is the step after which
    // the change button is expected to be live.
    popup.SelectIcon(rewarded.index);
    EXPECT_TRUE(popup.changeOn);
    EXPECT_EQ(popup.selectButton->normalSprite(), "common_box_107");
    popup.ChangeButtonClick();
    EXPECT_EQ(LoginManager::playerIcon, "profileIcon4");
    EXPECT_TRUE(rewarded.useObj->activeSelf());
    EXPECT_FALSE(popup.iconObjList[0]->useObj->activeSelf());
    EXPECT_EQ(LobbyUI::instance->playerInfoUI->playerIconSprite->spriteName(), "profileIcon4");
    // Both halves are written, joined by a slash, even though just the icon changed; the frame
    // half is the default still in use.
    EXPECT_EQ(AvatarOnServer(), "profileIcon4/profileIconFrame1");
    EXPECT_TRUE(popup.IsOpen());
    // The applied pair is now the pair in use, so there is nothing left to change.
    EXPECT_FALSE(popup.changeOn);
}

TEST_F(ProfilePopup, ClosingDropsThePreview) {
    PlayerInfoPopup& popup = Open();
    popup.SelectIcon(3);
    EXPECT_EQ(popup.iconSprite->spriteName(), "profileIcon2");
    popup.UIOff();
    // newSelectIconIndex follows the preview and selectIconIndex the icon in use. Closing brings
    // the first back to the second, here from 3 to 0, and the selection mark moves with it.
    EXPECT_EQ(popup.newSelectIconIndex, popup.selectIconIndex);
    EXPECT_FALSE(popup.iconObjList[3]->selectObj->activeSelf());
    EXPECT_TRUE(popup.iconObjList[0]->selectObj->activeSelf());
    Open();
    EXPECT_EQ(popup.iconSprite->spriteName(), "profileIcon1");
}

TEST_F(ProfilePopup, AStoredIconWithoutARowShowsTheDefaults) {
    // Neither name has a row in the sample table. They are set before Open because that call
    // enters the lobby, which reads them.
    LoginManager::playerIcon = "goneIcon";
    LoginManager::playerIconFrame = "goneFrame";
    PlayerInfoPopup& popup = Open();
    // A fatal check, since the lines below go through this pointer.
    ASSERT_NE(popup.selectIconData, nullptr);
    EXPECT_EQ(popup.selectIconData->uid, "profileIcon1");
    EXPECT_EQ(popup.selectFrameData->uid, "profileIconFrame1");
    EXPECT_TRUE(popup.iconObjList[0]->useObj->activeSelf());
    // The top bar has to fall back to the same default as the popup, or the two would show
    // different icons for one account.
    EXPECT_EQ(LobbyUI::instance->playerInfoUI->playerIconSprite->spriteName(), "profileIcon1");
}

}  // namespace
