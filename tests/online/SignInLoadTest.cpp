// What the sign-in load reads besides equipment: inventory mail, skill-book options; the reload
// forms after a change of account; the restart.
#include "engine/SceneManager.h"
#include "engine/ui/UIProgressBar.h"
#include "online/FirstCheckFps.h"
#include "tests/online/AccountFixture.h"
#include "tests/online/GrantFixture.h"

#include "equipment/SkillItemData.h"
#include "events/InvenPostData.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "run/GameResultUI.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace {

using backend::Operation;

// Items are put straight on the back end and then loaded through manager, so a test controls
// exactly what the load finds.
class SignInLoadTest : public onlinetest::GrantTest {
protected:
    // Grants as the back end's administrator, past the game's client. A failed grant marks the
    // test failed but lets it go on with an empty instance, so later lookups by its id find
    // nothing.
    backend::ItemInstance Grant(const char* catalog, const char* itemId, std::map<std::string, std::string> data) {
        auto granted = backend.AdminGrantItem(LoginManager::accountId, catalog, itemId, data);
        EXPECT_TRUE(granted.Ok());
        return granted.Ok() ? granted.Value() : backend::ItemInstance{};
    }

    // An option on a book is stored as a row number and a value, so these rows must exist before
    // the load: 3 gives "attack" and 7 gives "hp". Both tables of the store are replaced, so they
    // hold nothing but these rows.
    void AddSkillBookRows() {
        store->skillItemDic = std::make_shared<RowDic<std::string, SkillItemData>>();
        auto book = std::make_shared<SkillItemData>();
        book->uid = "skillmain1";
        store->skillItemDic->Set(book->uid, book);
        store->skillAdditionalOptionDic = std::make_shared<RowDic<int, SkillAdditionalOptionData>>();
        for (const auto& [uid, kind] : {std::pair{3, "attack"}, std::pair{7, "hp"}}) {
            auto row = std::make_shared<SkillAdditionalOptionData>();
            row->uid = uid;
            row->option = kind;
            store->skillAdditionalOptionDic->Set(uid, row);
        }
    }
};

TEST_F(SignInLoadTest, InventoryMailKeepsItsDataAndLearnsWhatItCarries) {
    Grant("Post", "post_welcome", {{"Body", "text_welcome"}, {"Equipment", "sword2_1_5_20"}, {"EndDate", "2099_1_1_0_0_0"}});
    // Without a "Body" this one makes no mail, although it has the same item id.
    Grant("Post", "post_welcome", {{"Title", "no body, no mail"}});
    struct Case {
        const char* name;
        bool reload;
        OrderedDic<std::string, int> carried;
    };
    OrderedDic<std::string, int> welcome;
    // What the catalog lists for post_welcome: one sword2 and 100 jewels. The "Equipment" text of
    // the instance is kept apart, in equipStrings.
    welcome.Set("sword2", 1);
    welcome.Set("jewel", 100);
    const Case cases[] = {
        {"at sign-in the mail catalog is read", false, welcome},
        {"a reload looks nothing up", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->LoadPlayerInventory(Inventory(), c.reload);
        app.RunFrames(3);
        // Three letters are on the back end and the one without a body is left out. The count is
        // still 2 in the second case, so a load replaces the list and does not add to it.
        ASSERT_EQ(LoginManager::invenPostList.Count(), 2u) << "the account's welcome letter, then the one sent";
        // The list keeps its order: the account's own letter is first, the granted one second.
        const InvenPostData& mail = *std::next(LoginManager::invenPostList.begin())->second;
        EXPECT_EQ(mail.itemId, "post_welcome");
        EXPECT_EQ(mail.customData.at("Body"), "text_welcome");
        EXPECT_EQ(mail.equipStrings, std::vector<std::string>{"sword2_1_5_20"});
        // The end date lies in 2099, so the mail has not run out.
        EXPECT_TRUE(mail.CheckRemain());
        // Copied into vectors so that the order is compared along with the contents.
        EXPECT_EQ(std::vector(mail.itemIdDic.begin(), mail.itemIdDic.end()),
                  std::vector(c.carried.begin(), c.carried.end()));
        EXPECT_EQ(LoginManager::invenPostList.begin()->second->customData.at("Title"), "Welcome letter");
        EXPECT_TRUE(LoginManager::equipDic.Count() == 0 && LoginManager::lessDataEquipDic.Count() == 0)
            << "mail is not equipment";
    }
}

TEST_F(SignInLoadTest, AMailContainersRepeatedItemCountsTwiceAndItsGoldIsCarriedAsGold) {
    // The sample's mail catalog with one more mail: two keys and 500 gold in its container.
    std::ifstream file(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/Backend/seed.json");
    // The seed is changed in memory and loaded into the running back end; the file itself stays as
    // it is.
    nlohmann::json seed = nlohmann::json::parse(file);
    seed["catalogs"]["Post"].push_back(
        {{"itemId", "post_keys"},
         {"itemClass", "POST"},
         {"container", {{"items", {"rareKey", "rareKey"}}, {"currencies", {{"GD", 500}}}}}});
    ASSERT_TRUE(backend.LoadSeed(seed.dump()).Ok());
    // Granted after the seed is loaded, since the catalog did not know post_keys before.
    Grant("Post", "post_keys", {{"Body", "text_keys"}, {"EndDate", "2099_1_1_0_0_0"}});
    manager->LoadPlayerInventory(Inventory(), false);
    app.RunFrames(3);
    const InvenPostData* keys = nullptr;
    for (const auto& [id, mail] : LoginManager::invenPostList) {
        if (mail->itemId == "post_keys") keys = mail.get();
    }
    // Stops the test here when the mail is missing, before the pointer is used.
    ASSERT_NE(keys, nullptr);
    OrderedDic<std::string, int> carried;
    // The two equal entries of the container add up to 2, and the currency code GD appears under
    // the name "gold" after the items.
    carried.Set("rareKey", 2);
    carried.Set("gold", 500);
    EXPECT_EQ(std::vector(keys->itemIdDic.begin(), keys->itemIdDic.end()), std::vector(carried.begin(), carried.end()));
}

TEST_F(SignInLoadTest, SkillBookOptionsAreReadAtSignInAndSavedAsText) {
    // Comes before the load, which looks the options up in these tables.
    AddSkillBookRows();
    // The text is a list of row_value pairs separated by slashes, with values in hundredths:
    // 3_1250 is row 3 with 12.5, and 7_800 is row 7 with 8, which is 8 percent of 1000, or 80
    // health.
    const auto granted = Grant("1", "skillmain1", {{"itemRarity", "3"}, {"additionalOption", "3_1250/7_800"}});
    manager->LoadPlayerInventory(Inventory());
    ASSERT_TRUE(LoginManager::skillItemDic.ContainsKey(granted.itemInstanceId));
    // The loaded book itself, not a copy: the cases below change it one after another.
    SkillItemData& book = *LoginManager::skillItemDic.At(granted.itemInstanceId);
    ASSERT_EQ(book.skillAdditionalOptionDatas.size(), 2u);
    EXPECT_EQ(book.skillAdditionalOptionDatas[0].option, "attack");
    EXPECT_FLOAT_EQ(book.skillAdditionalOptionDatas[0].optionValue, 12.5f);
    EXPECT_FLOAT_EQ(book.GetOptionHp(1000), 80.0f);

    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> options;
        bool fails;
        std::string stored;  // the book's "additionalOption" on the back end afterwards
    };
    // The order matters: the second case expects the text that the first one stored.
    const Case cases[] = {
        {"new options", {{7, 900}, {3, 50}}, false, "7_900/3_50"},
        {"a refused write keeps the old ones", {{3, 1}}, true, "7_900/3_50"},
        {"no options", {}, false, "<none>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        book.skillAdditionalOptionDatas.clear();
        for (const auto& [uid, value] : c.options) {
            // Saving needs just the row number and the whole-number value; the text follows the
            // order of the list, so 7 comes before 3.
            SkillAdditionalOptionData option;
            option.uid = uid;
            option.optionIntValue = value;
            book.skillAdditionalOptionDatas.push_back(option);
        }
        if (c.fails) {
            client.Faults().FailNext(Operation::EXECUTE_CLOUD_SCRIPT, 1, GrantTest::Down());
        }
        int succeeded = 0, failed = 0;
        LoginManager::SaveSkillBookCustomData(book, [&] { ++succeeded; }, [&] { ++failed; });
        app.RunFrames(3);
        EXPECT_EQ(succeeded, c.fails ? 0 : 1);
        EXPECT_EQ(failed, c.fails ? 1 : 0);
        // Stays when the book has no "additionalOption" at all, so the last case shows that saving
        // an empty list removes the key and does not store an empty text.
        std::string stored = "<none>";
        for (const auto& item : Inventory()) {
            if (item.itemInstanceId != granted.itemInstanceId) continue;
            if (const auto it = item.customData.find("additionalOption"); it != item.customData.end()) stored = it->second;
            // The book's other data must survive each save.
            EXPECT_EQ(item.customData.at("itemRarity"), "3");
        }
        EXPECT_EQ(stored, c.stored);
    }
}

TEST_F(SignInLoadTest, TheReloadFormPrefersTheServersTournamentRecord) {
    Player& p = *LoginManager::player;
    p.tournamentSeason = 3;
    p.tournamentSaveDate = engine::DateTime::Of(2026, 3, 9, 10, 0, 0);
    // The server's copy: season 3, saved on 9 March.
    const std::string serverRecord = p.GetTournamentTierNewString();
    client.UpdateUserData({{{"TournamentTier", serverRecord}}, {}}, {}, {});
    // Lets the write reach the back end before the local file is made.
    app.RunFrames(2);
    // The local copy differs in its date alone: the same season, saved one day later. A sign-in
    // therefore picks it, while a reload takes the server's older one.
    p.tournamentSaveDate = engine::DateTime::Of(2026, 3, 10, 10, 0, 0);
    ASSERT_TRUE(manager->SavePlayerData_Local(Now()));
    const std::string localRecord = p.GetTournamentTierNewString();

    struct Case {
        const char* name;
        bool reload;
        bool localFile;
        std::string chosen;
    };
    // The case without a local file has to come last, because it deletes the file the others read.
    const Case cases[] = {
        {"at sign-in the later of one season", false, true, localRecord},
        {"at a reload the server's", true, true, serverRecord},
        {"a reload without a local file", true, false, serverRecord},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.localFile) engine::Files::Delete(*LoginManager::LocalSaveFileName(LoginManager::accountId));
        // Makes sure the profile checked below comes from this load. The reference p belongs to
        // the profile released here and must not be used from this point on.
        LoginManager::player.reset();
        ASSERT_TRUE(manager->LoadPlayerData(ServerData(), c.reload));
        EXPECT_EQ(manager->inUse.tournamentTier, c.chosen);
        EXPECT_EQ(LoginManager::player->tournamentSeason, 3);
    }
}

class SignInRestartTest : public onlinetest::AccountTest {};

TEST_F(SignInRestartTest, ANewPlayerSentToTheTutorialStageStartsTheRunOnTheServerClock) {
    // A start time left at this value would count as another day, so the check below holds only if
    // the sign-in set it.
    LoginManager::stageStartTime = engine::DateTime::MinValue();
    SignInToSceneChoice();
    ASSERT_EQ(LoadingSceneController::nextScene, "Game");
    ASSERT_NE(TimeServer::instance, nullptr);
    EXPECT_FALSE(GameResultUI::GameDayChanged(LoginManager::stageStartTime, TimeServer::instance->GetServerTime()))
        << "the result screen would send the player to the start scene";
}

TEST_F(SignInRestartTest, ARestartedStartSceneRunsThePostLoginAgainOnANewProfileThatKeepsTheLinkedAccount) {
    SignInToSceneChoice();
    ASSERT_EQ(gatePassed, 1);
    ASSERT_EQ(LoadingSceneController::nextScene, "Game");
    // Holding the old profile keeps its address in use, so the comparison below proves that a new
    // object was made, and its gold stays readable.
    const std::shared_ptr<Player> before = LoginManager::player;
    before->linkedAccountId = "linked@example.com";
    before->AddGold(77);
    // Without a save, the 77 gold would be missing from the profile that the restart loads.
    LoginManager::instance->SavePlayerData();
    app.RunSeconds(1.0);
    // Cleared so that the scene and the login choices seen later come from the restart. gatePassed
    // is left alone and is expected to go from 1 to 2.
    LoadingSceneController::nextScene.clear();
    loginChoices = 0;

    // The lobby's reset: the start scene again, as the loading scene opens it.
    LoginManager::restart = true;
    // LoadScene runs this builder, which swaps in a new start scene; its login-choice hook has to
    // be set again because it belongs to the new object.
    engine::SceneManager::Register("Start", [this] {
        start = BuildStartScene(client);
        start->onShowLoginChoice = [this] { ++loginChoices; };
    });
    engine::SceneManager::LoadScene("Start");
    app.RunFrames(2);
    ASSERT_NE(start, nullptr);
    // The flag is used up by the first start, so a later start is an ordinary one.
    EXPECT_FALSE(LoginManager::restart);
    EXPECT_TRUE(start->title_english->activeSelf()) << "the title shows";
    EXPECT_TRUE(start->firstCheckFps->check) << "the frame-rate sampling runs";
    EXPECT_NE(LoginManager::player, before);
    // Already there after two frames, before the sign-in has had its time to finish.
    EXPECT_EQ(LoginManager::player->linkedAccountId, "linked@example.com");
    app.RunSeconds(8.0);
    EXPECT_EQ(loginChoices, 0) << "no login choice";
    EXPECT_FALSE(start->ready) << "the tables are not loaded again";
    EXPECT_FALSE(start->progressBar->gameObject()->activeSelf()) << "nor the maps: no progress shows";
    EXPECT_EQ(gatePassed, 2);
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    EXPECT_EQ(LoginManager::player->GetGold(), before->GetGold()) << "the saved profile is loaded again";
}

TEST_F(SignInRestartTest, AChangeOfAccountReloadsItemsAndProfileFromTheBackEnd) {
    SignInToSceneChoice();
    ASSERT_EQ(LoginManager::equipDic.Count(), 3u);
    // Items and profile are emptied first, so whatever is found afterwards was read from the back
    // end.
    LoginManager::equipDic.Clear();
    LoginManager::player.reset();
    LoadingSceneController::nextScene.clear();
    LoginManager::LoadPlayerInventory();
    app.RunSeconds(3.0);
    EXPECT_EQ(LoginManager::equipDic.Count(), 3u) << "the swords granted at the first sign-in, read back";
    ASSERT_NE(LoginManager::player, nullptr);
    EXPECT_EQ(LoadingSceneController::nextScene, "Game");
    EXPECT_EQ(gatePassed, 1) << "no post-login gate";

    // With the same call as before, one failed profile read is enough to end the reload.
    client.Faults().FailNext(Operation::GET_USER_DATA, 1,
                             backend::ErrorReport::Make(backend::ErrorCode::ServiceUnavailable, "down"));
    // Counts from zero, so the 1 below belongs to this failure.
    loginChoices = 0;
    LoginManager::LoadPlayerInventory();
    app.RunSeconds(1.0);
    EXPECT_EQ(loginChoices, 1) << "a failed read ends in the failure and the login choice";
}

}  // namespace
