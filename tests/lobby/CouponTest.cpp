// Coupons and the account deletion on the sample lobby over the embedded back end with the sample
// seed: entries typed by id (upper-cased, one catalog read a server day) or redeemed by code, each
// paid once a profile; and the deletion's typed phrase and its failure.
#include "tests/lobby/LobbyFixture.h"

#include "data/MultiString.h"
#include "engine/Log.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "equipment/ItemBundle.h"
#include "equipment/SkillItemData.h"
#include "lobby/CouponUI.h"
#include "lobby/DeletePopup.h"
#include "lobby/OptionUI.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace {

// Each case opens the coupon panel through the settings and types codes into it against the
// embedded back end. A typed text is either the id of a coupon entry, found in the catalog the
// panel reads, or a code the back end redeems for an entry. Both ways end in the same lobby claim
// and add the entry's id to the player's useCouponList, which is what stops a second payment.
// Error log lines are collected because some refusals show no message.
class Coupons : public lobbytest::OnlineLobby {
protected:
    Coupons() {
        // The handler holds this fixture's address, so the destructor must remove it before a
        // later case logs anything.
        logHandler = engine::Log::AddHandler([this](std::string_view line, std::string_view, engine::LogType type) {
            if (type == engine::LogType::ERROR) errors.emplace_back(line);
        });
    }
    ~Coupons() override { engine::Log::RemoveHandler(logHandler); }
    bool Logged(const std::string& part) const {
        for (const std::string& line : errors) {
            // A part of the line is enough, since the log adds text of its own around the code or
            // item id.
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
    // The coupon panel as the settings' coupon entry opens it.
    CouponUI& Open() {
        // An open lobby is reused, so the player enters only once in a case.
        LobbyUI* lobby = LobbyUI::instance != nullptr ? LobbyUI::instance : Enter();
        lobby->OptionButtonClick();
        // Running the button's own click list also checks that the settings entry is wired to the
        // panel.
        lobby->optionUI->couponButtonObj->GetComponent<engine::UIButton>()->onClick.Execute();
        EXPECT_TRUE(lobby->optionUI->couponUI->IsOpen());
        return *lobby->optionUI->couponUI;
    }
    // Types a code and confirms; the message shown, "" for none.
    std::string Redeem(CouponUI& panel, const std::string& code) {
        // The old message is cleared first, so the returned text belongs to this attempt and ""
        // means none was shown.
        LobbyUI::instance->lastTextPopup.clear();
        panel.input->SetValue(code);
        panel.InputButtonClick();
        app->RunFrames(4);
        // The input block must be down again after every outcome, paid or refused; otherwise the
        // player could not type another code.
        EXPECT_FALSE(panel.blockObj->activeSelf());
        return LobbyUI::instance->lastTextPopup;
    }
    // The sample seed with more coupon entries and codes.
    void Reseed(const nlohmann::json& entries, const nlohmann::json& codes) {
        // The sample seed is read from the source tree, extended in memory and loaded again; the
        // file itself is not changed. Call this before the panel reads its catalog, or the new
        // entries may be missed.
        std::ifstream in(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/Backend/seed.json");
        nlohmann::json seed = nlohmann::json::parse(in);
        for (const auto& entry : entries) seed["catalogs"]["Coupon"].push_back(entry);
        for (const auto& code : codes) seed["coupons"].push_back(code);
        // ASSERT_TRUE returns from this helper only, and works only in a function returning void.
        ASSERT_TRUE(backend.LoadSeed(seed.dump()).Ok());
    }
    static std::string Text(const char* code) { return MultiString::Text(code); }
    // This refers to the player's live list, so a later call sees coupons used since.
    const std::vector<std::string>& Used() const { return LoginManager::player->useCouponList; }

    int logHandler = 0;
    std::vector<std::string> errors;
};

TEST_F(Coupons, AnEntryTypedByItsIdPaysOnceAndTheCatalogIsReadOnceADay) {
    Player& player = *LoginManager::player;
    const int gold = player.gold;
    const int jewel = player.GetJewel();
    CouponUI& panel = Open();
    EXPECT_EQ(Redeem(panel, ""), Text("word_invalidCoupon"));
    // An empty input is refused before any catalog is read.
    EXPECT_EQ(panel.catalogReads, 0);

    EXPECT_EQ(Redeem(panel, "coupon_Gold"), "");
    EXPECT_EQ(player.gold, gold + 500) << "a container's 500 GD";
    // The id is stored in upper case however it was typed, so "coupon_gold" further down meets the
    // same entry and is refused.
    EXPECT_EQ(Used(), std::vector<std::string>{"COUPON_GOLD"});
    EXPECT_GT(LobbyUI::instance->grantsShown, 0);

    EXPECT_EQ(Redeem(panel, "COUPON_STONES"), "");
    EXPECT_EQ(panel.catalogReads, 1) << "the same server day";
    // The lookup falls back to 0 when the kind is missing, so the check fails with a number
    // instead of dereferencing null.
    EXPECT_EQ(LobbyUI::instance->purchaseUpgradeStoneDic.Find("weaponUp") != nullptr
                  ? *LobbyUI::instance->purchaseUpgradeStoneDic.Find("weaponUp")
                  : 0,
              3)
        << "an id listed three times is one line of three";
    // One entry can pay items and currency together: the stones' coupon also gives 100 jewels.
    EXPECT_EQ(player.GetJewel(), jewel + 100);

    EXPECT_EQ(Redeem(panel, "coupon_gold"), Text("word_alreadyUseCoupon"));
    EXPECT_EQ(player.gold, gold + 500);

    // One second past midnight is a new server day, so the catalog kept from the earlier codes no
    // longer serves.
    SetServerTime(engine::DateTime::Of(2027, 1, 6, 0, 0, 1));
    EXPECT_EQ(Redeem(panel, "COUPON_SWORD"), "");
    EXPECT_EQ(panel.catalogReads, 2) << "the first code after midnight";
    app->RunSeconds(0.5);  // the grant keeps its record on the server before each of its steps
    EXPECT_EQ(OwnedOnServer("sword3"), 1);
    panel.UIOff();
}

TEST_F(Coupons, ARedeemedCodePaysItsEntryUnlessTheEntryWasPaidAlready) {
    Player& player = *LoginManager::player;
    const int jewel = player.GetJewel();
    CouponUI& panel = Open();
    EXPECT_EQ(Redeem(panel, "welcome27"), "");
    EXPECT_EQ(Used(), std::vector<std::string>{"COUPON_WELCOME"}) << "the granted entry's id counts as used";
    EXPECT_EQ(player.GetJewel(), jewel + 2);

    // The gold entry is first paid by its id. The code GOLD27 then leads to the same entry, so it
    // is refused and the gold stays as it was.
    EXPECT_EQ(Redeem(panel, "COUPON_GOLD"), "");
    const int gold = player.gold;
    EXPECT_EQ(Redeem(panel, "GOLD27"), Text("word_alreadyUseCoupon"));
    EXPECT_EQ(player.gold, gold);

    EXPECT_EQ(Redeem(panel, "NOSUCHCODE"), "") << "a refused code is logged only";
    EXPECT_TRUE(Logged("NOSUCHCODE"));

    panel.input->SetValue("typed");
    panel.UIOff();
    EXPECT_EQ(panel.input->value(), "") << "closing clears the input";
}

TEST_F(Coupons, AnEntryTheClientCannotPayShowsInvalidOrSkipsTheItem) {
    // COUPON_ODD lists one uid the catalog lacks and one gold. PLAIN27 grants a plain sword, which
    // has no coupon entry behind it.
    Reseed(nlohmann::json::array({{{"itemId", "COUPON_ODD"},
                                   {"itemClass", "COUPON"},
                                   {"bundle", {{"items", {"nothing", "gold"}}, {"currencies", nlohmann::json::object()}}}}}),
           nlohmann::json::array({{{"code", "PLAIN27"}, {"catalogVersion", "Coupon"}, {"itemId", "sword3"}}}));
    Player& player = *LoginManager::player;
    CouponUI& panel = Open();
    EXPECT_EQ(Redeem(panel, "PLAIN27"), Text("word_invalidCoupon")) << "the granted item is no entry";
    EXPECT_TRUE(Used().empty());
    // The first read does not hold the granted id, so the panel reads once more in case the entry
    // is new: two reads in all.
    EXPECT_EQ(panel.catalogReads, 2) << "one fresh read before giving up";

    const int gold = player.gold;
    EXPECT_EQ(Redeem(panel, "COUPON_ODD"), "");
    // The unknown item does not spoil the coupon: the one gold beside it is still paid, and the
    // missing uid is logged.
    EXPECT_EQ(player.gold, gold + 1) << "the item the catalog lacks is skipped";
    EXPECT_TRUE(Logged("nothing"));
    panel.UIOff();
}

// A coupon with equipment is claimed as every lobby claim is: refused, and left unused, while an
// earlier grant cannot be finished; once paid, its sword reaches the back end under the coupon's
// reason.
TEST_F(Coupons, ACouponsEquipmentIsClaimedThroughTheGrantAndGoesUpUnderItsReason) {
    CouponUI& panel = Open();
    LobbyUI& lobby = *LobbyUI::instance;
    // An earlier grant's confirmation failed: its record holds a paid order.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 1, Down());
    lobby.GetRewardItem(ServerScriptManager::CSType::post, "Got", {ItemData::ItemType::EQUIPMENT}, {"sword1"}, {1},
                        {ItemData::Rarity::RARE});
    app->RunSeconds(2.0);
    // The rest of the case rests on this pending record; without it the coupon would have nothing
    // to wait for.
    ASSERT_TRUE(LoginManager::RecordPending());

    // Several failures are queued so that retries of the earlier grant also fail while the coupon
    // is claimed.
    client.Faults().FailNext(backend::Operation::CONFIRM_PURCHASE, 5, Down());
    EXPECT_EQ(Redeem(panel, "SWORD27"), Text("message_checkNetwork"));
    app->RunSeconds(2.0);
    EXPECT_TRUE(Used().empty()) << "a refused claim leaves the code for another try";
    EXPECT_EQ(OwnedOnServer("sword3"), 0);

    client.Faults().Clear();
    // The count is taken before the second try, so the loop below reads only the scripts sent from
    // here on.
    const std::size_t seen = backend.AdminScriptRecords(client.PlayerId()).size();
    EXPECT_EQ(Redeem(panel, "COUPON_SWORD"), "");
    app->RunSeconds(3.0);
    EXPECT_EQ(lobby.lastTextPopup, "");
    EXPECT_EQ(Used(), std::vector<std::string>{"COUPON_SWORD"});
    EXPECT_EQ(OwnedOnServer("sword3"), 1);
    std::vector<int> reasons;
    const auto records = backend.AdminScriptRecords(client.PlayerId());
    for (std::size_t i = seen; i < records.size(); ++i) {
        if (records[i].first == "itemListCustomDataUpdate_type") {
            // A record without a csType reads as 0 and cannot be mistaken for the coupon's 12.
            reasons.push_back(nlohmann::json::parse(records[i].second).value("csType", 0));
        }
    }
    ASSERT_FALSE(reasons.empty());
    // The earlier grant must be finished before the new one, so the coupon's reason comes last,
    // and it must occur exactly once.
    EXPECT_EQ(reasons.back(), 12) << "after the earlier grant's items, the coupon's";
    EXPECT_EQ(std::count(reasons.begin(), reasons.end(), 12), 1);
    panel.UIOff();
}

// Each weapon scheme's sample sword has a coupon a player can type, by its code (the sword's uid) or
// by its entry's id; both pay the sword through the lobby's claim, once.
TEST_F(Coupons, EachSchemesSwordComesByItsCodeOrItsEntry) {
    struct Case {
        const char* typed;
        const char* sword;
        const char* entry;
    };
    // The rows mix codes and entry ids, in upper and lower case; the last column is the id that
    // must end up in the used list either way.
    const Case cases[] = {
        {"sword4", "sword4", "COUPON_SWORD4"},
        {"COUPON_SWORD5", "sword5", "COUPON_SWORD5"},
        {"SWORD6", "sword6", "COUPON_SWORD6"},
        {"coupon_sword7", "sword7", "COUPON_SWORD7"},
    };
    CouponUI& panel = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The counter runs on through all the rows, so each row compares with its own starting
        // value.
        const int grants = LobbyUI::instance->grantsShown;
        EXPECT_EQ(Redeem(panel, c.typed), "");
        app->RunSeconds(3.0);
        EXPECT_EQ(LobbyUI::instance->grantsShown, grants + 1) << "one items-received popup";
        EXPECT_EQ(OwnedOnServer(c.sword), 1);
        EXPECT_NE(std::find(Used().begin(), Used().end(), c.entry), Used().end());
        // Typed again: refused (the entry as used, the code by the back end), nothing granted.
        Redeem(panel, c.typed);
        app->RunSeconds(1.0);
        EXPECT_EQ(LobbyUI::instance->grantsShown, grants + 1);
        EXPECT_EQ(OwnedOnServer(c.sword), 1);
    }
    panel.UIOff();
}

// Each sample book comes by its code at the first rarity, owned and in the skill-book screen's
// list: a book of no rarity is in no list, so no player could put it in its slot.
TEST_F(Coupons, EachSkillBookComesByItsCodeAtTheFirstRarityAndListed) {
    CouponUI& panel = Open();
    for (const char* book : {"skillmain1", "skillmain2", "skillmain3", "skillsub1", "skillsub2", "skillsub3"}) {
        SCOPED_TRACE(book);
        std::string code = book;
        // The code is the book's uid in upper case, as "skillmain1" becomes "SKILLMAIN1". The cast
        // to unsigned char is needed because toupper is undefined for negative values.
        for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(Redeem(panel, code), "");
        app->RunSeconds(3.0);
        EXPECT_EQ(OwnedOnServer(book), 1);
        std::shared_ptr<SkillItemData> owned;
        // The dictionary is not keyed by uid, so the book is found by walking through the held
        // items.
        for (const auto& [id, held] : LoginManager::skillItemDic) {
            if (held->uid == book) owned = held;
        }
        ASSERT_NE(owned, nullptr);
        EXPECT_EQ(owned->GetRarity(), ItemData::Rarity::COMMON);
        // A new table for each book means the result speaks for that book alone.
        ItemBundle::SkillBookTable table;
        EXPECT_NE(ItemBundle::AddToTable(table, owned), nullptr) << "listed under its rarity";
    }
    panel.UIOff();
}

TEST_F(Coupons, AFailedCatalogReadLowersTheBlockWithoutAMessage) {
    CouponUI& panel = Open();
    // Only the next read fails. The second try with the same code must work, so a failed read
    // neither uses up the code nor counts as the day's read.
    client.Faults().FailNext(backend::Operation::GET_CATALOG_ITEMS, 1, Down());
    EXPECT_EQ(Redeem(panel, "COUPON_GOLD"), "");
    EXPECT_TRUE(Used().empty());
    EXPECT_EQ(Redeem(panel, "COUPON_GOLD"), "");
    EXPECT_EQ(Used(), std::vector<std::string>{"COUPON_GOLD"});
    panel.UIOff();
}

// The deletion runs in two steps inside one popup: a page that asks for confirmation, then a page
// where the phrase is typed. Open() walks through both and leaves the popup ready for typing. The
// block goes up once a correct phrase is sent and comes down again only if the deletion fails; on
// success the game leaves for the "Start" scene.
class AccountDeletion : public lobbytest::OnlineLobby {
protected:
    DeletePopup& Open() {
        LobbyUI* lobby = Enter();
        DeletePopup& popup = *lobby->optionUI->deletePopup;
        EXPECT_FALSE(lobby->optionUI->deleteButtonObj->activeSelf()) << "the settings keep the entry hidden";
        // The button is hidden, so its handler is called directly.
        lobby->optionUI->DeleteButtonClick();
        EXPECT_TRUE(popup.checkUI->activeSelf());
        popup.CheckConfirmButtonClick();
        EXPECT_TRUE(popup.inputUI->activeSelf());
        return popup;
    }
    bool Deleted() {
        bool gone = false;
        client.GetPlayerProfile({}, [](const auto&) {}, [&](const backend::ErrorReport&) { gone = true; });
        app->RunFrames(2);
        return gone;
    }
};

TEST_F(AccountDeletion, OnlyTheExactPhraseDeletesTheAccount) {
    DeletePopup& popup = Open();
    const std::string phrase = MultiString::Text("message_deleteAccount_input");
    // The three wrong texts are an empty one, the phrase with a trailing space and the phrase in
    // lower case. Nothing is trimmed and case counts, so each is refused without raising the
    // block.
    for (const std::string& typed : {std::string(""), phrase + " ", std::string("type delete to confirm.")}) {
        SCOPED_TRACE(typed);
        popup.messageInput->SetValue(typed);
        popup.InputConfirmButtonClick();
        EXPECT_EQ(LobbyUI::instance->lastTextPopup, MultiString::Text("message_deleteAccount_fail"));
        EXPECT_TRUE(popup.inputUI->activeSelf());
        EXPECT_FALSE(popup.blockObj->activeSelf());
    }
    popup.UIOff();
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(popup.messageInput->value(), "type delete to confirm.") << "closing keeps the typed text";

    // After closing, the popup starts again from its confirmation page, so both steps are
    // repeated.
    LobbyUI::instance->optionUI->DeleteButtonClick();
    popup.CheckConfirmButtonClick();
    popup.messageInput->SetValue(phrase);
    popup.InputConfirmButtonClick();
    // The block is checked before any frame runs: it must be up while the request is still under
    // way, so the phrase cannot be sent twice.
    EXPECT_TRUE(popup.blockObj->activeSelf());
    app->RunFrames(6);
    EXPECT_EQ(LoadingSceneController::nextScene, "Start");
    // The default of -1 tells a missing setting from a stored 0, so the check proves that the last
    // login was really reset.
    EXPECT_EQ(engine::SettingsStore::Main().GetInt("lastLogin", -1), 0);
}

TEST_F(AccountDeletion, AFailedDeletionLowersTheBlockAndAsksToCheckTheNetwork) {
    DeletePopup& popup = Open();
    // The deletion depends on a profile read, so failing that one call is enough to make it fail.
    client.Faults().FailNext(backend::Operation::GET_PLAYER_PROFILE, 1, Down());
    popup.messageInput->SetValue(MultiString::Text("message_deleteAccount_input"));
    popup.InputConfirmButtonClick();
    app->RunFrames(4);
    EXPECT_FALSE(popup.blockObj->activeSelf());
    EXPECT_EQ(LobbyUI::instance->lastTextPopup, MultiString::Text("message_checkNetwork"));
    // No scene change was asked for, so the player stays in the lobby and can try again.
    EXPECT_TRUE(LoadingSceneController::nextScene.empty());
}

}  // namespace
