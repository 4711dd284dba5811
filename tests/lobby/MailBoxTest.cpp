// The mail box over the sample pack on the embedded back end: the sample news and the welcome
// letter every new account gets, listed, opened, claimed one by one and all at once, and deleted;
// the expiry warning, the mail timer and the link taps.
#include "tests/lobby/LobbyFixture.h"

#include "client/PopupObj.h"
#include "data/EquipmentData.h"
#include "data/MultiString.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalUrlOpener.h"
#include "engine/Log.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "events/InvenPostData.h"
#include "events/PostData.h"
#include "events/PostObj.h"
#include "events/PostRewardObj.h"
#include "events/PostTimer.h"
#include "events/PostUI.h"

#include "engine/ui/UISystem.h"
#include "engine/Input.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

// Each test enters the lobby, works the mail box through its button methods, then reads the
// outcome from the mail state, the jewels, the server's inventory and the entries on screen. News
// and inventory are loaded in the constructor, before a test opens the box. The lists in
// LoginManager are static: some tests edit them in place to change a mail, and the destructor
// empties them for the next test. Answers and grants need time to pass, so tests run the app
// between a press and the check of its result.
class MailBox : public lobbytest::OnlineLobby {
protected:
    MailBox() {
        // The opener is owned by Devices::Main() and only borrowed here. Its record of opened
        // links is emptied so that a test sees its own taps alone.
        urls = dynamic_cast<engine::LocalUrlOpener*>(engine::Devices::Main().urls.get());
        EXPECT_NE(urls, nullptr) << "the local stand-in opens the links";
        if (urls != nullptr) urls->opened.clear();
        engine::Log::SetEnabled(true);
        // The handler captures this and writes to logs, so the destructor has to remove it while
        // the fixture still exists.
        logHandler = engine::Log::AddHandler(
            [this](std::string_view m, std::string_view, engine::LogType) { logs.emplace_back(m); });
        LoginManager::ReadTitleNews();
        app->RunFrames(3);
        LoadInventory();
    }
    ~MailBox() override {
        engine::Log::RemoveHandler(logHandler);
        LoginManager::postList.clear();
        LoginManager::invenPostList.Clear();
        LoginManager::PostCatalogItem.Clear();
        LoginManager::PostCatalogContainer.clear();
        LoginManager::equipDic.Clear();
    }
    void LoadInventory() {
        std::vector<backend::ItemInstance> items;
        // The callback writes to a local by reference, so the answer has to arrive within the two
        // frames below. Without them the account would be given an empty inventory.
        client.GetUserInventory([&](const backend::InventoryResult& r) { items = r.inventory; }, {});
        app->RunFrames(2);
        account->LoadPlayerInventory(items, false);
        app->RunFrames(3);
    }
    // Sets lobby, which Listed, EntryOf, Cells and TapLink dereference unchecked, so one of those
    // may run only after Open or after a test has assigned lobby itself.
    PostUI* Open() {
        lobby = Enter();
        EXPECT_NE(lobby, nullptr);
        lobby->PostButtonClick();
        return lobby->postUI;
    }
    Player& player() { return *LoginManager::player; }
    // The titles of the entries shown, in list order.
    std::vector<std::string> Listed() const {
        std::vector<std::string> titles;
        for (PostObj* entry : lobby->postUI->postList) {
            if (entry->gameObject()->activeSelf()) titles.push_back(entry->titleLabel->text());
        }
        return titles;
    }
    // Finds an entry by a news uid or by a letter's instance id. Inactive entries are passed over,
    // so nullptr means "not shown", which the delete and expiry tests rely on.
    PostObj* EntryOf(const std::string& id) const {
        for (PostObj* entry : lobby->postUI->postList) {
            if (!entry->gameObject()->activeSelf()) continue;
            if ((entry->data != nullptr && entry->data->uid == id) ||
                (entry->invenData != nullptr && entry->invenData->instanceId == id))
                return entry;
        }
        return nullptr;
    }
    std::string LetterId() const {
        // A letter's id is its key in the list and is not fixed in advance, so it is read from the
        // first entry; "" means there is no letter.
        return LoginManager::invenPostList.Count() > 0 ? LoginManager::invenPostList.begin()->first : "";
    }
    void Select(const std::string& id) {
        PostObj* entry = EntryOf(id);
        // A failed ASSERT leaves only this helper, and the calling test carries on with whatever
        // was selected before.
        ASSERT_NE(entry, nullptr) << id << " is not listed";
        entry->PostClick();
        app->RunFrames(1);
    }
    // The tests tell four values apart: -1 for a mail not yet touched, 0 for one noted but
    // unclaimed, 1 for one read or claimed, and 2 for one deleted.
    int State(const std::string& id) const { return PostUI::PostState(id); }
    // The shown reward cells as x position and name.
    std::vector<std::pair<float, std::string>> Cells() const {
        std::vector<std::pair<float, std::string>> cells;
        for (PostRewardObj* cell : lobby->postUI->postRewardList) {
            if (cell->gameObject()->activeSelf()) cells.emplace_back(cell->transform().localPosition().x, cell->name);
        }
        return cells;
    }
    // Replaces the local equipment list with blank items under distinct keys, so its count is
    // exactly the number asked for. The server's inventory is left as it was.
    void FillInventory(int owned) {
        LoginManager::equipDic.Clear();
        for (int i = 0; i < owned; ++i) {
            LoginManager::equipDic.Set("owned" + std::to_string(i), std::make_shared<EquipmentData>());
        }
    }
    // A tap on the message where its link is, found by scanning the printed text.
    bool TapLink() {
        engine::UILabel* body = lobby->postUI->postBodyLabel;
        const engine::Vector3 origin = body->transform().position();
        const engine::Vector2 size = body->printedSize();
        std::vector<engine::Vector3> onLink;
        // The scan reaches a full printed size to both sides of the label's position, so it covers
        // the text wherever the pivot lies. For a 200 by 40 text that is x from -200 to 200 and y
        // from -40 to 40 in steps of 4, or 101 by 21 points.
        for (float y = -size.y; y <= size.y; y += 4) {
            for (float x = -size.x; x <= size.x; x += 4) {
                const engine::Vector3 at{origin.x + x, origin.y + y, 0};
                if (!body->GetUrlAtPosition(at).empty()) onLink.push_back(at);
            }
        }
        if (onLink.empty()) return false;
        // The middle of the link, clear of its edges.
        engine::Input::TapPointer(app->ui().WorldToScreen(onLink[onLink.size() / 2]));
        app->RunFrames(2);
        return true;
    }

    int CountLogsContaining(const std::string& text) const {
        int n = 0;
        // Adds 1 for a line that holds the text, however often it occurs there, so the result
        // counts lines and not matches.
        for (const auto& line : logs) n += line.find(text) != std::string::npos;
        return n;
    }

    LobbyUI* lobby = nullptr;
    std::vector<std::string> logs;
    int logHandler = 0;
    engine::LocalUrlOpener* urls = nullptr;
};

TEST_F(MailBox, TheBoxListsTheNewsInTheirWindowThenTheWelcomeLetter) {
    PostUI* box = Open();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsOpen());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"New year gift", "Event news", "Notice", "Welcome",
                                                  "Welcome letter"}))
        << "the news newest first, not started and expired news left out, then the letter";
    EXPECT_FALSE(box->emptyPostObj->activeSelf());
    // These are the icons before anything is opened. Reading turns the notice's icon into
    // mail_icon_02, and claiming turns a gift's into lobby_icon_giftbox_open, as the tests below
    // check.
    const std::pair<const char*, const char*> icons[] = {{"news_welcome", "lobby_icon_giftbox"},
                                                         {"news_notice", "mail_icon_01"},
                                                         {"news_event", "lobby_icon_giftbox"}};
    for (const auto& [id, icon] : icons) EXPECT_EQ(EntryOf(id)->iconSprite->spriteName(), icon) << id;
    EXPECT_EQ(EntryOf("news_welcome")->remainTimeLabel->text(), "Expires in 26d");
    EXPECT_EQ(EntryOf(LetterId())->remainTimeLabel->text(), MultiString::Format("Expires in {0}d", {"1091"}));
    EXPECT_NE(lobby->postRedDotObj, nullptr);
    EXPECT_TRUE(lobby->postRedDotObj->activeSelf()) << "unread mail lights the dot";
}

TEST_F(MailBox, OpeningANoticeReadsItAndItsLinkOpensOnlyAsAWebPage) {
    PostUI* box = Open();
    Select("news_notice");
    EXPECT_EQ(State("news_notice"), 1) << "a notice is read once opened";
    EXPECT_EQ(EntryOf("news_notice")->iconSprite->spriteName(), "mail_icon_02");
    EXPECT_FALSE(box->getButton->gameObject()->activeSelf());
    EXPECT_TRUE(box->deleteButton->gameObject()->activeSelf());
    EXPECT_EQ(box->postTitleLabel->text(), "Notice");
    ASSERT_TRUE(TapLink());
    EXPECT_EQ(urls->opened, std::vector<std::string>{"https://runslash.example/notice"});

    // A link of another scheme in the back end's text is refused.
    urls->opened.clear();
    for (const auto& post : LoginManager::postList) {
        // Only the stored mail changes here; the label still prints the old body until the mail is
        // selected again.
        if (post->uid == "news_notice") post->body = "[url=javascript:alert(1)]tap me[/url]";
    }
    Select("news_notice");
    // TapLink returning true shows that a link was found and tapped, so the empty list of opened
    // links comes from a refusal and not from a missed tap. The single log line confirms it.
    ASSERT_TRUE(TapLink());
    EXPECT_TRUE(urls->opened.empty());
    EXPECT_EQ(CountLogsContaining("mail link refused"), 1);
}

TEST_F(MailBox, AClaimGrantsTheRewardsOnceAndMarksTheCells) {
    PostUI* box = Open();
    Select("news_gift");
    EXPECT_EQ(State("news_gift"), 0);
    EXPECT_TRUE(box->getButton->gameObject()->activeSelf());
    EXPECT_EQ(Cells(), (std::vector<std::pair<float, std::string>>{{-350, "Relic Weapon 3"}, {-150, "Jewel x300"}}));
    EXPECT_EQ(box->postRewardBG->width(), 901);
    // The balance is taken before the press, so the later checks measure the 300 jewels of this
    // mail whatever the account started with.
    const int jewels = player().GetJewel();
    box->GetButtonClick();
    app->RunSeconds(2.0);
    EXPECT_EQ(State("news_gift"), 1);
    EXPECT_EQ(player().GetJewel(), jewels + 300);
    EXPECT_EQ(OwnedOnServer("sword3"), 1);
    EXPECT_EQ(EntryOf("news_gift")->iconSprite->spriteName(), "lobby_icon_giftbox_open");
    for (PostRewardObj* cell : box->postRewardList) {
        if (cell->gameObject()->activeSelf()) {
            EXPECT_TRUE(cell->checkObj->activeSelf());
        }
    }
    // The mail is still selected, so this press reaches the same claim again; only its state of 1
    // tells it apart from the first press.
    box->GetButtonClick();
    app->RunSeconds(2.0);
    EXPECT_EQ(player().GetJewel(), jewels + 300) << "a second press does nothing";
    EXPECT_EQ(OwnedOnServer("sword3"), 1);
}

TEST_F(MailBox, TheLetterShowsItsEquipmentEntryAndCarriedJewels) {
    PostUI* box = Open();
    Select(LetterId());
    EXPECT_EQ(box->postTitleLabel->text(), "Welcome letter");
    ASSERT_EQ(box->invenItemRewardDatas.size(), 2u);
    const auto* sword = dynamic_cast<const EquipmentData*>(box->invenItemRewardDatas[0].itemData.get());
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->uid, "sword2");
    EXPECT_EQ(sword->rarity, ItemData::Rarity::RARE) << "the entry's third field";
    EXPECT_EQ(box->invenItemRewardDatas[1].num, 100);
    EXPECT_EQ(box->postRewardBG->width(), 900);

    // Five rewards widen the strip past its least width.
    auto& carried = LoginManager::invenPostList.begin()->second->itemIdDic;
    for (const char* id : {"gold", "stamina"}) carried.Set(id, 5);
    LoginManager::PostCatalogItem.Set("weaponUp", nullptr);
    carried.Set("weaponUp", 2);
    Select(LetterId());
    EXPECT_EQ(Cells().size(), 5u);
    EXPECT_EQ(box->postRewardBG->width(), 1006);
    // The collider's centre follows the strip's width: 1006 / 2 = 503.
    EXPECT_EQ(box->postRewardBGCollider->center.x, 503);
}

TEST_F(MailBox, AFullInventoryRefusesEquipmentAndClaimAllTakesTheRest) {
    PostUI* box = Open();
    // Filling up to the configured maximum leaves no room for the sword in news_gift. The jewels
    // in the same mail are held back with it, as the claim is refused whole.
    FillInventory(LobbyUI::SettingInt("inventory_equipment_max", 0));
    Select("news_gift");
    box->GetButtonClick();
    app->RunSeconds(2.0);
    EXPECT_EQ(lobby->lastTextPopup, "Your inventory is full.");
    EXPECT_EQ(State("news_gift"), 0) << "the refused mail stays claimable";

    const int jewels = player().GetJewel();
    // Cleared so that the message checked at the end must come from the claim-all press and not
    // from the single claim before it.
    lobby->lastTextPopup.clear();
    box->GetAllButtonClick();
    app->RunSeconds(2.0);
    EXPECT_EQ(State("news_gift"), 0);
    EXPECT_EQ(State("news_welcome"), 1);
    EXPECT_EQ(State("news_notice"), 1);
    EXPECT_EQ(State(LetterId()), 1) << "the letter's pass checks no room";
    // The welcome news and the letter give 100 each; the 300 of the refused gift are missing from
    // the sum.
    EXPECT_EQ(player().GetJewel(), jewels + 100 + 100);
    EXPECT_EQ(lobby->lastTextPopup, "Your inventory is full.");
}

TEST_F(MailBox, ClaimAllGrantsEveryListedMailInOneGrantAndThenHasNothingLeft) {
    PostUI* box = Open();
    const int jewels = player().GetJewel();
    const int shown = lobby->grantsShown;
    box->GetAllButtonClick();
    app->RunSeconds(3.0);
    // One more grant shown for several mails proves that their rewards were merged and not granted
    // mail by mail.
    EXPECT_EQ(lobby->grantsShown, shown + 1);
    EXPECT_EQ(player().GetJewel(), jewels + 100 + 300 + 100);
    EXPECT_EQ(OwnedOnServer("sword3"), 1);
    EXPECT_EQ(OwnedOnServer("sword2"), 1);
    for (const char* id : {"news_welcome", "news_notice", "news_gift"}) EXPECT_EQ(State(id), 1) << id;
    EXPECT_EQ(State("news_event"), 0) << "a third kind is listed, never claimed";
    EXPECT_EQ(State("news_later"), -1) << "not listed, not touched";
    // A second pass finds nothing claimable even though news_event is still at 0, so the total
    // stays at 100 + 300 + 100 = 500 above the start.
    box->GetAllButtonClick();
    app->RunSeconds(1.0);
    EXPECT_EQ(lobby->lastTextPopup, "Every mail has been claimed.");
    EXPECT_EQ(player().GetJewel(), jewels + 500);
}

TEST_F(MailBox, ADeleteTakesOnlyReadNoticesAndClaimedMail) {
    PostUI* box = Open();
    struct Case {
        const char* name;
        std::string id;
        bool claimFirst;
        bool deleted;
    };
    // The rows share one box and build on each other: the unclaimed welcome mail must survive its
    // refused delete so that the next row can claim and delete it, and the same goes for the
    // letter. The letter's id is copied into the table before its deletion.
    const Case cases[] = {
        {"a notice", "news_notice", false, true},
        {"an unclaimed reward mail", "news_welcome", false, false},
        {"a claimed reward mail", "news_welcome", true, true},
        {"an unclaimed letter", LetterId(), false, false},
        {"a claimed letter", LetterId(), true, true},
        {"a third kind", "news_event", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lobby->lastTextPopup.clear();
        Select(c.id);
        if (c.claimFirst) {
            box->GetButtonClick();
            app->RunSeconds(2.0);
        }
        box->DeleteButtonClick();
        app->RunFrames(2);
        EXPECT_EQ(State(c.id) == 2, c.deleted);
        EXPECT_EQ(EntryOf(c.id) == nullptr, c.deleted);
        // A refused delete shows the message for reward mail and letters, while the third kind is
        // refused without a word.
        const bool warned = !c.deleted && c.id != "news_event";
        EXPECT_EQ(lobby->lastTextPopup, warned ? "Claim the items before deleting." : "");
    }
    box->ResetSelect();
    box->DeleteButtonClick();
    // news_gift is the mail no row has touched, so -1 shows that the press without a selection did
    // not fall on it.
    EXPECT_EQ(State("news_gift"), -1) << "nothing selected, nothing deleted";
}

TEST_F(MailBox, AMailRunningOutWhileTheBoxIsOpenStaysUntilTheWarningIsConfirmed) {
    PostUI* box = Open();
    SetServerTime(DateTime::Of(2027, 1, 31, 4, 59, 59));
    app->RunFrames(2);
    // The refresh notices the passed end but, with the box open, only raises postEndCheck and
    // keeps the entries. Closing then brings up the warning first, and the list is rebuilt without
    // them when the box opens again.
    box->RefreshList(true);
    EXPECT_TRUE(box->postEndCheck);
    ASSERT_NE(EntryOf("news_notice"), nullptr) << "kept while the box is open";
    Select("news_gift");
    EXPECT_EQ(box->selectData->uid, "news_gift") << "still selectable";
    box->UIOff();
    ASSERT_NE(box->postEndCheckPopup, nullptr);
    EXPECT_TRUE(box->postEndCheckPopup->ui == nullptr || box->postEndCheckPopup->ui->activeInHierarchy());
    EXPECT_TRUE(box->IsOpen());
    box->postEndCheckPopup->Button1Click();
    EXPECT_TRUE(box->IsOpen()) << "cancel keeps the box open";
    // Cancelling does not use up the warning: the next attempt to close raises it again, and this
    // time the second button lets the box close.
    box->UIOff();
    box->postEndCheckPopup->Button2Click();
    EXPECT_FALSE(box->IsOpen());
    box->UIOn();
    EXPECT_EQ(EntryOf("news_notice"), nullptr);
    EXPECT_EQ(EntryOf("news_gift"), nullptr);
}

TEST_F(MailBox, TheTimerRebuildsAClosedBoxAndWarnsAnOpenOne) {
    SetServerTime(DateTime::Of(2027, 1, 31, 12, 0, 0));
    lobby = Enter();
    ASSERT_NE(lobby->postTimer, nullptr);
    PostUI* box = lobby->postUI;
    EXPECT_EQ(lobby->postTimer->endTimeList,
              (std::vector<DateTime>{DateTime::Of(2027, 2, 1, 4, 59, 59), DateTime::Of(2027, 2, 1, 5, 0, 0)}))
        << "the welcome mail's end, then the later mail's start";
    // One jump passes both times in the list, which lie a second apart, so the timer has to work
    // off both before it switches itself off.
    SetServerTime(DateTime::Of(2027, 2, 1, 5, 0, 1));
    app->RunFrames(3);
    EXPECT_FALSE(lobby->postTimer->timerOn);
    lobby->PostButtonClick();
    EXPECT_NE(EntryOf("news_later"), nullptr) << "its start passed while the box was closed";
    EXPECT_EQ(EntryOf("news_welcome"), nullptr);
    EXPECT_FALSE(box->postEndCheck);

    box->UIOff();
    box->UIOn();
    // A due time is put in by hand because the timer has run out of its own. It equals the current
    // time, so moving the clock two seconds on makes it pass while the box is open.
    lobby->postTimer->endTimeList = {ServerTime()};
    lobby->postTimer->timerOn = true;
    SetServerTime(ServerTime().AddSeconds(2));
    app->RunFrames(2);
    EXPECT_TRUE(box->postEndCheck) << "with the box open the warning becomes due instead";
}

TEST_F(MailBox, AClaimRefusedByTheGrantRecordStaysClaimable) {
    PostUI* box = Open();
    // The first failure leaves the sword1 grant recorded but unconfirmed. The five failures queued
    // next make the retry fail as well, so the gift claim cannot go ahead and must leave both its
    // state and the jewels unchanged.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
    lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", {ItemData::ItemType::EQUIPMENT}, {"sword1"}, {1},
                         {ItemData::Rarity::RARE});
    app->RunSeconds(2.0);
    ASSERT_TRUE(LoginManager::RecordPending());
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 5, Down());
    Select("news_gift");
    const int jewels = player().GetJewel();
    box->GetButtonClick();
    app->RunSeconds(2.0);
    EXPECT_EQ(lobby->lastTextPopup, MultiString::Text("message_checkNetwork"));
    EXPECT_EQ(State("news_gift"), 0);
    EXPECT_EQ(player().GetJewel(), jewels);
    // With the faults gone the pending record can be settled in the seconds that follow, after
    // which the same mail is claimed normally.
    client.Faults().Clear();
    app->RunSeconds(2.0);
    box->GetButtonClick();
    app->RunSeconds(3.0);
    EXPECT_EQ(State("news_gift"), 1);
    EXPECT_EQ(player().GetJewel(), jewels + 300);
}

TEST_F(MailBox, ASecondTapWhileAClaimWaitsOnABusyGrantRecordAsksNothingMore) {
    PostUI* box = Open();
    const auto holdTheRecord = [&] {
        // A confirmation that failed once: its record holds the next equipment grant until retried.
        client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
        lobby->GetRewardItem(ServerScriptManager::CSType::post, "Got", {ItemData::ItemType::EQUIPMENT}, {"sword1"}, {1},
                             {ItemData::Rarity::RARE});
        app->RunSeconds(2.0);
        ASSERT_TRUE(LoginManager::RecordPending());
    };
    holdTheRecord();
    Select("news_gift");
    const int jewels = player().GetJewel();
    // No frame runs between these presses, so the later two arrive while the first claim is still
    // waiting. Had the claim-all press been queued too, the balance would rise by 500 instead of
    // 300.
    box->GetButtonClick();
    box->GetButtonClick();
    box->GetAllButtonClick();
    EXPECT_EQ(State("news_gift"), 0) << "done only once its grant goes ahead";
    app->RunSeconds(3.0);
    EXPECT_EQ(State("news_gift"), 1);
    EXPECT_EQ(player().GetJewel(), jewels + 300);
    EXPECT_EQ(OwnedOnServer("sword3"), 1);

    holdTheRecord();
    // The gift is already claimed, so this round can add only 100 + 100. A second claim-all that
    // got through would show as more jewels or another sword2.
    box->GetAllButtonClick();
    box->GetAllButtonClick();
    app->RunSeconds(3.0);
    EXPECT_EQ(player().GetJewel(), jewels + 300 + 100 + 100) << "the welcome news and the letter, once";
    EXPECT_EQ(OwnedOnServer("sword2"), 1);
}

}  // namespace
