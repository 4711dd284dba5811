// The driver's acts in the sample lobby after a run, on the embedded back end, through the screens'
// buttons alone: the inventory opened, the stronger items equipped, the weapon levelled, three
// identical swords fused, an ability level bought; then a second sign-in that reads the account
// back from the back end alone shows all of it.
#include "app/InventoryPlay.h"
#include "app/LobbyPlay.h"
#include "app/TutorialPlay.h"
#include "tests/equipment/InventoryFixture.h"

#include "client/ReviewPopupObj.h"
#include "data/MultiString.h"
#include "engine/SettingsStore.h"
#include "equipment/AbilityUI.h"
#include "equipment/ReforgePopup.h"
#include "events/AchievementData.h"
#include "events/AchievementUI.h"
#include "events/BingoEventUI.h"
#include "events/StartBonusUI.h"
#include "lobby/GetItemPopup.h"
#include "lobby/OptionUI.h"
#include "lobby/ModeUI.h"
#include "modes/HardModeUI.h"
#include "online/TimeServer.h"
#include "shop/ShopUI.h"
#include "shop/packages/DiscountFreePackageUI.h"
#include "shop/packages/MonthlyAmountPackageUI.h"
#include "shop/packages/PiggyBankPackageUI.h"
#include "shop/passes/PassRootUI.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using inventorytest::ServerInventory;
using Content = Player::UnlockContents;
using Step = EquipmentData::UpgradeRarity;

class LobbyActs : public ServerInventory {
protected:
    LobbyActs() {
        Player& player = *LoginManager::player;
        player.unlockList.assign(Player::kUnlockCount, false);
        for (const Content content : {Content::ITEM, Content::ITEMUP, Content::ABILITY}) {
            player.unlockList[static_cast<std::size_t>(content)] = true;
        }
        // Level 3 already paid for: the entry grants no level rewards.
        player.level = player.beforeLevel = 3;
        player.InitAbilityData();
        // The sign-in's mail (its swords and jewels) is left out: the driver would claim it.
        LoginManager::postList.clear();
        LoginManager::invenPostList.Clear();
    }
    ~LobbyActs() override {
        LoginManager::skillItemDic.Clear();
        LoginManager::soltSkillInventory = false;
    }

    // The lobby entered after a run (or, with pressPlay, from the sign-in), with the driver's
    // player at its buttons, until it is done.
    void PlayTheLobby(bool pressPlay = false) {
        lines.clear();
        taps.clear();
        // Each entry is a new lobby, as after a run: the one before leaves with its scene.
        if (LobbyUI* before = LobbyUI::instance) {
            engine::Transform* root = &before->transform();
            while (root->parent() != nullptr) root = root->parent();
            engine::GameObject::Destroy(root->gameObject());
            app->RunFrames(1);
        }
        ASSERT_NE(Enter(), nullptr);
        if (beforeTheDriver) beforeTheDriver();
        driver = std::make_unique<LobbyPlay>();
        driver->print = [this](const nlohmann::json& line) { lines.push_back(line); };
        tutorials.print = driver->print;
        driver->tutorials = &tutorials;
        driver->onTap = [this](const char* screen, const char* button) {
            taps.push_back(std::string(screen) + "/" + button);
        };
        driver->weapon = weapon;
        driver->skillBook = skillBook;
        driver->startRun = startRun;
        driver->Start(pressPlay);
        for (int i = 0; i < 60 && !driver->Done(); ++i) app->RunSeconds(0.5);
        ASSERT_TRUE(driver->Done());
        if (!pressPlay) {
            EXPECT_FALSE(driver->playRefused) << "the lobby got stuck";
        }
        app->RunSeconds(2);
    }

    std::vector<nlohmann::json> Events(const std::string& event) const {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines) {
            if (line.value("event", "") == event) found.push_back(line);
        }
        return found;
    }

    std::function<void()> beforeTheDriver;
    // `--weapon` and `--skill`: what is asked for and the run's start the driver calls once it is
    // taken up.
    std::string weapon;
    std::string skillBook;
    std::function<bool()> startRun;
    std::unique_ptr<LobbyPlay> driver;
    TutorialPlay tutorials;
    std::vector<nlohmann::json> lines;
    std::vector<std::string> taps;
};

TEST_F(LobbyActs, EachActGoesThroughTheButtonsPrintsItsLineAndIsWhatTheNextSignInReads) {
    const auto worn = Grant("sword2", Step::COMMON);
    const auto stronger = Grant("sword3", Step::COMMON);
    const auto armor = Grant("armor1", Step::COMMON);
    std::vector<std::string> triple;
    for (int i = 0; i < 3; ++i) triple.push_back(Grant("sword1", Step::COMMON)->instanceId);
    Player& player = *LoginManager::player;
    player.SetEquip(1, worn);
    player.gold = 100000;
    player.GetUpgradeStone(1, 3);
    const int abilitiesBefore = player.abilityLevel * 100 + player.abilityOrder * 10 + player.abilityUpgrade;
    LoginManager::inventoryRefresh = true;

    PlayTheLobby();

    const auto opened = Events("inventory");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].at("equipped").at("1").at("instanceId"), worn->instanceId);
    const auto equips = Events("equip");
    ASSERT_EQ(equips.size(), 2u) << "the weapon's slot and the empty armor slot";
    EXPECT_EQ(equips[0].at("slot"), 1);
    EXPECT_EQ(equips[0].at("item").at("instanceId"), stronger->instanceId);
    EXPECT_EQ(equips[0].at("replaced"), worn->instanceId);
    EXPECT_EQ(equips[1].at("slot"), 2);
    EXPECT_EQ(equips[1].at("item").at("instanceId"), armor->instanceId);
    const auto levels = Events("levelUp");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].at("item").at("instanceId"), stronger->instanceId);
    EXPECT_EQ(levels[0].at("from"), 1);
    EXPECT_EQ(levels[0].at("item").at("level"), 2);
    EXPECT_EQ(levels[0].at("gold"), 100) << "level 1's row";
    EXPECT_EQ(levels[0].at("stones"), 1);
    const auto fuses = Events("fuse");
    ASSERT_EQ(fuses.size(), 2u) << "one fuse and its result";
    EXPECT_EQ(fuses[0].at("main"), triple[0]);
    EXPECT_EQ(fuses[0].at("from"), "COMMON");
    EXPECT_EQ(fuses[0].at("to"), "UNCOMMON");
    EXPECT_EQ(fuses[0].at("consumed"), (std::vector<std::string>{triple[1], triple[2]}));
    ASSERT_EQ(fuses[1].at("result").size(), 1u);
    EXPECT_EQ(fuses[1].at("result")[0].at("instanceId"), triple[0]);
    EXPECT_EQ(fuses[1].at("result")[0].at("rarity"), "UNCOMMON");
    const auto bought = Events("ability");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_GT(bought[0].at("gold").get<int>(), 0);
    // Every act through a button the screens show.
    for (const char* tap : {"lobby/inventory", "inventory/tab1", "inventory/item", "equipment/equip", "inventory/slot1",
                            "equipment/levelUp", "inventory/fuse", "fuse/autoFuse", "fuse/resultConfirm",
                            "inventory/close", "lobby/ability", "ability/buy", "ability/close"}) {
        EXPECT_NE(std::find(taps.begin(), taps.end(), tap), taps.end()) << tap;
    }
    ASSERT_NE(LobbyUI::instance, nullptr);
    EXPECT_FALSE(LobbyUI::instance->inventoryUI->IsOpen());
    EXPECT_FALSE(LobbyUI::instance->abilityUI->IsOpen());
    const long long gold = player.GetGold();

    SignInFromTheBackEnd();
    const Player& again = *LoginManager::player;
    ASSERT_NE(again.GetEquip(1), nullptr);
    EXPECT_EQ(again.GetEquip(1)->instanceId, stronger->instanceId);
    EXPECT_EQ(again.GetEquip(1)->level, 2);
    ASSERT_NE(again.GetEquip(2), nullptr);
    EXPECT_EQ(again.GetEquip(2)->instanceId, armor->instanceId);
    const auto* fused = LoginManager::equipDic.Find(triple[0]);
    ASSERT_NE(fused, nullptr);
    EXPECT_EQ((*fused)->upgradeRarity, Step::UNCOMMON);
    EXPECT_EQ(LoginManager::equipDic.Find(triple[1]), nullptr);
    EXPECT_EQ(LoginManager::equipDic.Find(triple[2]), nullptr);
    EXPECT_GT(again.abilityLevel * 100 + again.abilityOrder * 10 + again.abilityUpgrade, abilitiesBefore);
    EXPECT_EQ(again.GetGold(), gold);
}

// `--weapon`: the weapon asked for is equipped through the inventory before the run starts, over a
// stronger one; an account without it types its coupon in the settings first.
TEST_F(LobbyActs, TheWeaponAskedForIsWonByItsCouponWhenLackingAndEquippedBeforeTheRun) {
    struct Case {
        const char* name;
        const char* sword;
        bool owned;
        const char* code;
    };
    const Case cases[] = {{"owned", "sword5", true, ""}, {"lacking", "sword6", false, "SWORD6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto worn = Grant("sword7", Step::COMMON);
        LoginManager::player->SetEquip(1, worn);
        const auto asked = c.owned ? Grant(c.sword, Step::COMMON) : nullptr;
        LoginManager::inventoryRefresh = true;
        weapon = c.sword;
        int starts = 0;
        std::string wornAtStart;
        startRun = [&] {
            ++starts;
            const auto equipped = LoginManager::player->GetEquip(1);
            wornAtStart = equipped != nullptr ? equipped->uid : "";
            return true;
        };

        PlayTheLobby(true);

        EXPECT_EQ(starts, 1);
        EXPECT_EQ(wornAtStart, c.sword);
        EXPECT_FALSE(driver->playRefused);
        const auto coupons = Events("coupon");
        ASSERT_EQ(coupons.size(), c.owned ? 0u : 1u) << nlohmann::json(lines).dump();
        if (!c.owned) {
            EXPECT_EQ(coupons[0].at("code"), c.code);
            EXPECT_EQ(coupons[0].at("result"), "paid");
            EXPECT_EQ(coupons[0].at("items").size(), 1u);
            for (const char* tap : {"lobby/settings", "settings/coupon", "coupon/input", "coupon/confirm",
                                    "lobby/itemsReceivedConfirm", "coupon/close", "settings/close"}) {
                EXPECT_NE(std::find(taps.begin(), taps.end(), tap), taps.end()) << tap;
            }
        }
        const auto equips = Events("equip");
        ASSERT_EQ(equips.size(), 1u) << nlohmann::json(lines).dump();
        EXPECT_EQ(equips[0].at("slot"), 1);
        EXPECT_EQ(equips[0].at("item").at("uid"), c.sword);
        if (asked != nullptr) {
            EXPECT_EQ(equips[0].at("item").at("instanceId"), asked->instanceId);
        }
        EXPECT_EQ(equips[0].at("replaced"), worn->instanceId);
        EXPECT_FALSE(LobbyUI::instance->inventoryUI->IsOpen());
        EXPECT_FALSE(LobbyUI::instance->optionUI->IsOpen());
        EXPECT_EQ(std::find(taps.begin(), taps.end(), "lobby/play"), taps.end()) << "the play's own start, not the button";
    }
}

// `--skill`: the book asked for is put in its slot through the skill-book screen (its cell, its
// popup's equip button) before the run starts, over the one there; an account without it types its
// coupon first, which pays it at the first rarity.
TEST_F(LobbyActs, TheSkillBookAskedForIsWonByItsCouponWhenLackingAndPutInItsSlotBeforeTheRun) {
    using Rarity = ItemData::Rarity;
    struct Case {
        const char* name;
        const char* book;
        bool owned;
        int slot;
        const char* rarity;
        const char* skill;
    };
    const Case cases[] = {{"owned", "skillmain1", true, 1, "HERO", "MAPATTACK"},
                          {"lacking", "skillmain3", false, 1, "COMMON", "FRONTATTACK"},
                          {"a sub skill's, lacking", "skillsub1", false, 2, "COMMON", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::skillItemDic.Clear();
        Player& player = *LoginManager::player;
        for (int slot = 1; slot <= 3; ++slot) {
            if (const auto held = player.GetSkillItem(slot)) player.ChangeSkill(slot, held);
        }
        const auto there = GrantBook(c.slot == 1 ? "skillmain2" : "skillsub3", Rarity::RARE);
        if (c.slot == 1) player.ChangeSkill(1, there);
        const auto asked = c.owned ? GrantBook(c.book, Rarity::HERO) : nullptr;
        LoginManager::soltSkillInventory = true;
        skillBook = c.book;
        std::string inSlotAtStart;
        startRun = [&] {
            const auto held = LoginManager::player->GetSkillItem(c.slot);
            inSlotAtStart = held != nullptr ? held->uid : "";
            return true;
        };

        PlayTheLobby(true);

        EXPECT_EQ(inSlotAtStart, c.book);
        EXPECT_FALSE(driver->playRefused);
        const auto coupons = Events("coupon");
        ASSERT_EQ(coupons.size(), c.owned ? 0u : 1u) << nlohmann::json(lines).dump();
        if (!c.owned) {
            EXPECT_EQ(coupons[0].at("code"), InventoryPlay::CouponCode(c.book));
            EXPECT_EQ(coupons[0].at("result"), "paid");
        }
        const auto books = Events("skillBook");
        ASSERT_EQ(books.size(), 1u) << nlohmann::json(lines).dump();
        EXPECT_EQ(books[0].at("slot"), c.slot);
        EXPECT_EQ(books[0].at("book").at("uid"), c.book);
        EXPECT_EQ(books[0].at("book").at("rarity"), c.rarity);
        if (asked != nullptr) {
            EXPECT_EQ(books[0].at("book").at("instanceId"), asked->instanceId);
        }
        if (c.skill != nullptr) {
            EXPECT_EQ(books[0].at("book").at("skill"), c.skill);
        }
        EXPECT_EQ(books[0].at("replaced"), c.slot == 1 ? there->instanceId : "");
        for (const char* tap : {"lobby/inventory", "inventory/skillBooks", "skillBooks/book", "skillBook/equip",
                                "skillBooks/close", "inventory/close"}) {
            EXPECT_NE(std::find(taps.begin(), taps.end(), tap), taps.end()) << tap;
        }
        EXPECT_FALSE(LobbyUI::instance->inventoryUI->IsOpen());
    }
}

// Back after a run, the acts put in each skill slot the owned book of a better rarity than the
// slot's, and leave a slot whose book is as good.
TEST_F(LobbyActs, TheActsPutABetterBookInEachSkillSlot) {
    using Rarity = ItemData::Rarity;
    LoginManager::skillItemDic.Clear();
    Player& player = *LoginManager::player;
    const auto main = GrantBook("skillmain2", Rarity::RARE);
    player.ChangeSkill(1, main);
    GrantBook("skillmain1", Rarity::RARE);
    const auto better = GrantBook("skillmain3", Rarity::HERO);
    const auto sub = GrantBook("skillsub2", Rarity::COMMON);
    LoginManager::soltSkillInventory = true;

    PlayTheLobby();

    const auto books = Events("skillBook");
    ASSERT_EQ(books.size(), 2u) << nlohmann::json(lines).dump();
    EXPECT_EQ(books[0].at("book").at("instanceId"), better->instanceId);
    EXPECT_EQ(books[0].at("replaced"), main->instanceId);
    EXPECT_EQ(books[1].at("book").at("instanceId"), sub->instanceId);
    EXPECT_EQ(books[1].at("slot"), 3);
    EXPECT_EQ(player.GetSkillItem(1), better);
    EXPECT_EQ(player.GetSkillItem(3), sub);
    EXPECT_EQ(player.GetSkillItem(2), nullptr);
}

// An account without a main-skill book looks into the shop's skill-book list and buys the cheapest
// book its gold pays; the book is the back end's now and joins the owned ones at the next sign-in.
TEST_F(LobbyActs, WithoutAMainSkillBookTheShopsCheapestBookTheGoldPaysIsBought) {
    const auto onServer = [this](const std::string& uid) {
        int count = 0;
        client.GetUserInventory(
            [&](const backend::InventoryResult& r) {
                for (const auto& item : r.inventory) count += item.itemId == uid ? 1 : 0;
            },
            {});
        app->RunFrames(2);
        return count;
    };
    struct Case {
        const char* name;
        int gold;
        const char* owned;   // a main-skill book the account owns
        const char* bought;  // the book bought, or none
        int price;
    };
    const Case cases[] = {
        {"the gold pays no book", 2999, nullptr, nullptr, 0},
        {"the gold pays two: the cheaper", 9000, nullptr, "skillmain1", 3000},
        {"a main-skill book owned", 100000, "skillmain2", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::skillItemDic.Clear();
        if (c.owned != nullptr) GrantBook(c.owned, ItemData::Rarity::RARE);
        LoginManager::player->gold = c.gold;
        const int before = c.bought != nullptr ? onServer(c.bought) : 0;

        PlayTheLobby();

        const auto tapped = [this](const char* tap) { return std::count(taps.begin(), taps.end(), tap); };
        EXPECT_EQ(tapped("lobby/shop"), c.owned != nullptr ? 0 : 1);
        EXPECT_EQ(tapped("shop/book"), c.bought != nullptr ? 1 : 0);
        EXPECT_FALSE(LobbyUI::instance->shopUI->IsOpen());
        EXPECT_EQ(Events("inventory").size(), 1u) << "the inventory's acts follow";
        const auto buys = Events("shopBuy");
        if (c.bought == nullptr) {
            EXPECT_TRUE(buys.empty());
            continue;
        }
        ASSERT_EQ(buys.size(), 1u);
        EXPECT_EQ(buys[0].at("item"), c.bought);
        EXPECT_EQ(buys[0].at("result"), "bought");
        EXPECT_EQ(buys[0].at("gold"), c.price);
        EXPECT_EQ(onServer(c.bought), before + 1);
        EXPECT_EQ(LoginManager::skillItemDic.Count(), 0u) << "not owned before the next sign-in";
    }
}

TEST_F(LobbyActs, WithNothingStrongerNoTripleNoStonesAndAbilitiesLockedTheScreensOpenAndCloseOnly) {
    const auto worn = Grant("sword3", Step::COMMON);
    Grant("sword1", Step::COMMON);
    Grant("sword1", Step::COMMON);
    Player& player = *LoginManager::player;
    player.SetEquip(1, worn);
    player.unlockList[static_cast<std::size_t>(Content::ABILITY)] = false;
    LoginManager::inventoryRefresh = true;

    PlayTheLobby();

    EXPECT_EQ(Events("inventory").size(), 1u);
    for (const char* act : {"equip", "levelUp", "fuse", "ability"}) EXPECT_TRUE(Events(act).empty()) << act;
    for (const char* tap : {"inventory/slot1", "equipment/close", "fuse/close", "inventory/close"}) {
        EXPECT_NE(std::find(taps.begin(), taps.end(), tap), taps.end()) << tap;
    }
    EXPECT_EQ(std::find(taps.begin(), taps.end(), "lobby/ability"), taps.end()) << "its button does not show";
    EXPECT_EQ(LoginManager::equipDic.Count(), 3u) << "a pair does not fuse";
}

// The first-death tutorial's key box draws: the driver reads the tutorial, the box opens on the
// drawn item, which the line names, and the driver taps the box away before closing the shop.
TEST_F(LobbyActs, TheFirstDeathsKeyBoxDrawsAndIsTappedAwayBeforeTheShopCloses) {
    LoginManager::player->firstDead = 1;
    const int keys = LoginManager::player->GetItemNum("heroKey");
    PlayTheLobby();
    const auto draws = Events("randomBoxDraw");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].at("box"), 102);
    ASSERT_EQ(draws[0].at("items").size(), 1u);
    EXPECT_EQ(draws[0].at("items")[0].at("num"), 1);
    EXPECT_NE(draws[0].at("items")[0].at("rarity"), "NONE");
    EXPECT_EQ(LoginManager::player->GetItemNum("heroKey"), keys) << "the key given is the key spent";
    const auto box = std::find(taps.begin(), taps.end(), "randomBox/box");
    ASSERT_NE(box, taps.end());
    EXPECT_LT(box, std::find(taps.begin(), taps.end(), "shop/close"));
    EXPECT_FALSE(LobbyUI::instance->shopUI->IsOpen());
}

// The panels lobby tutorials leave open over the lobby (the first-death one the shop, the tournament
// one the mode panel, the hard mode one the hard stage panel): the driver closes each before its acts.
TEST_F(LobbyActs, APanelATutorialLeftOpenIsClosedFirst) {
    struct Case {
        const char* name;
        LobbyPanel* (*panel)();
        const char* tap;
    };
    const Case cases[] = {
        {"the shop", []() -> LobbyPanel* { return LobbyUI::instance->shopUI; }, "shop/close"},
        {"the mode panel", []() -> LobbyPanel* { return LobbyUI::instance->modeUI; }, "mode/close"},
        {"the hard stage panel", []() -> LobbyPanel* { return LobbyUI::instance->hardStageUI; }, "hardMode/close"},
    };
    const auto worn = Grant("sword2", Step::COMMON);
    const auto stronger = Grant("sword3", Step::COMMON);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginManager::player->SetEquip(1, worn);
        LoginManager::inventoryRefresh = true;
        const auto panel = c.panel;
        beforeTheDriver = [panel] { panel()->UIOn(); };

        PlayTheLobby();

        ASSERT_FALSE(taps.empty());
        EXPECT_EQ(taps.front(), c.tap);
        EXPECT_FALSE(c.panel()->IsOpen());
        const auto equips = Events("equip");
        ASSERT_EQ(equips.size(), 1u);
        EXPECT_EQ(equips[0].at("item").at("instanceId"), stronger->instanceId);
    }
}

// The tournament and hard mode tutorials open their panels and leave them; their end runs the
// entry's checks, which open the start bonus panel while the level-up tutorial's bonus waits for
// its choice, over the tutorial's panel. The driver reads the tutorial, then closes the top one
// first and goes on to its acts.
TEST_F(LobbyActs, APanelATutorialLeavesUnderTheStartBonusPanelIsClosedAfterIt) {
    struct Case {
        const char* name;
        Content content;
        const char* stageKey;
        LobbyPanel* (*panel)();
        const char* tap;
    };
    const Case cases[] = {
        {"the tournament tutorial", Content::TOURNAMENT, "unlock_tournament",
         []() -> LobbyPanel* { return LobbyUI::instance->modeUI; }, "mode/close"},
        {"the hard mode tutorial", Content::HARDMODE, "unlock_hardMode",
         []() -> LobbyPanel* { return LobbyUI::instance->hardStageUI; }, "hardMode/close"},
    };
    const auto worn = Grant("sword2", Step::COMMON);
    const auto stronger = Grant("sword3", Step::COMMON);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player& player = *LoginManager::player;
        player.unlockList.assign(Player::kUnlockCount, true);
        player.unlockList[static_cast<std::size_t>(c.content)] = false;
        player.nowStage = LobbyUI::SettingInt(c.stageKey, 0) + 1;
        player.bonusDic.Set("startBonus", "startBonus//" + TimeServer::GetDateTimeString(engine::DateTime::MinValue()));
        player.SetEquip(1, worn);
        LoginManager::inventoryRefresh = true;

        PlayTheLobby();

        EXPECT_TRUE(LoginManager::player->unlockList[static_cast<std::size_t>(c.content)]) << "the tutorial was read";
        const auto bonus = std::find(taps.begin(), taps.end(), "startBonus/close");
        const auto panel = std::find(taps.begin(), taps.end(), c.tap);
        ASSERT_NE(bonus, taps.end());
        ASSERT_NE(panel, taps.end());
        EXPECT_LT(bonus, panel) << "the start bonus panel stands over the tutorial's";
        EXPECT_FALSE(c.panel()->IsOpen());
        EXPECT_FALSE(LobbyUI::instance->startBonusUI->IsOpen());
        const auto equips = Events("equip");
        ASSERT_EQ(equips.size(), 1u);
        EXPECT_EQ(equips[0].at("item").at("instanceId"), stronger->instanceId);
    }
}

// A win that leaves the stage progress at ten or more asks the next entry for the star-rating
// popup: the driver closes it unrated, says so, and goes on to its acts.
TEST_F(LobbyActs, TheRatingPopupIsClosedUnratedBeforeTheActs) {
    const auto worn = Grant("sword2", Step::COMMON);
    Grant("sword3", Step::COMMON);
    LoginManager::player->SetEquip(1, worn);
    LoginManager::reviewOn = true;
    LoginManager::inventoryRefresh = true;

    PlayTheLobby();

    EXPECT_EQ(Events("review").size(), 1u);
    EXPECT_NE(std::find(taps.begin(), taps.end(), "lobby/reviewClose"), taps.end());
    EXPECT_FALSE(LobbyUI::instance->reviewPopup->ui->activeInHierarchy());
    EXPECT_EQ(LoginManager::player->reviewOn, 1) << "asked once";
    EXPECT_EQ(Events("equip").size(), 1u);
}

// The ability screen lit its dot while the gold allowed; the weapon's level-up then spent below the
// price. The panel shows the price red: the driver buys nothing and goes on.
TEST_F(LobbyActs, AnAbilityThePriceNoLongerAllowsIsLeftUnbought) {
    const auto worn = Grant("sword3", Step::COMMON);
    Player& player = *LoginManager::player;
    player.SetEquip(1, worn);
    player.gold = 1050;
    player.GetUpgradeStone(1, 1);
    LoginManager::inventoryRefresh = true;

    PlayTheLobby();

    ASSERT_EQ(Events("levelUp").size(), 1u);
    EXPECT_LT(player.GetGold(), 1000);
    EXPECT_TRUE(Events("ability").empty());
    for (const char* tap : {"lobby/ability", "ability/level", "ability/close"}) {
        EXPECT_NE(std::find(taps.begin(), taps.end(), tap), taps.end()) << tap;
    }
    EXPECT_EQ(std::find(taps.begin(), taps.end(), "ability/buy"), taps.end());
    EXPECT_EQ(player.abilityOrder, 1);
}

// A panel the driver does not know over the lobby takes its tap on play: the play stops, said so,
// rather than waiting for a run that never starts.
TEST_F(LobbyActs, APlayTapThatStartsNothingStopsThePlay) {
    beforeTheDriver = [] { LobbyUI::instance->optionUI->UIOn(); };
    PlayTheLobby(true);
    EXPECT_TRUE(driver->playRefused);
    const auto stops = Events("stop");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].at("reason"), "playNotStarted");
    EXPECT_NE(LobbyUI::instance, nullptr) << "still in the lobby";
}

TEST_F(LobbyActs, AFinishedQuestIsClaimedOnTheAchievementPanelThroughItsButtons) {
    Player& player = *LoginManager::player;
    player.unlockList[static_cast<std::size_t>(Content::ACHIEVEMENT)] = true;
    player.InitAchievement();
    player.dailyDic.Set(static_cast<int>(AchievementData::ClearCondition::LOGIN), 1);
    player.weeklyDic.Set(static_cast<int>(AchievementData::ClearCondition::LOGIN), 5);
    LoginManager::achievementRefresh = true;
    const int jewels = player.GetJewel();

    PlayTheLobby();

    std::vector<int> quests;
    for (const auto& line : Events("claim")) {
        if (line.value("panel", "") == "achievement") quests.push_back(line.at("quest").get<int>());
    }
    EXPECT_EQ(quests, (std::vector<int>{1, 7})) << "the daily login, then the weekly one on its tab";
    EXPECT_EQ(player.dailyStateDic.At(1), 1);
    EXPECT_EQ(player.weeklyStateDic.At(7), 1);
    EXPECT_EQ(player.GetJewel(), jewels + 10 + 50);
    for (const char* tap : {"lobby/achievement", "achievement/claim", "achievement/close"}) {
        EXPECT_NE(std::find(taps.begin(), taps.end(), tap), taps.end()) << tap;
    }
    EXPECT_FALSE(LobbyUI::instance->achievementUI->IsOpen());
}

TEST_F(LobbyActs, ALitBingoBoardIsOpenedFromItsTabButtonItsMissionAndRowClaimedAndItsTicketUsed) {
    const engine::DateTime now = TimeServer::instance->GetServerTime();
    const auto board = lobbytest::SampleBoard(now.AddDays(-1), now.AddDays(20));
    LoginManager::eventDic.Set(101, board);
    // Joined before, with its first row marked.
    lobbytest::JoinedBefore(*LoginManager::player, *board, "1_2_3_4_5", "");

    PlayTheLobby();
    LoginManager::eventDic.Clear();

    std::vector<std::string> claims;
    for (const auto& line : Events("claim")) {
        if (line.value("panel", "") != "bingo") continue;
        claims.push_back(line.at("kind").get<std::string>() + " " + std::to_string(line.at("uid").get<int>()));
        if (line.at("kind") == "mission") {
            EXPECT_EQ(line.at("tickets"), 1);
            EXPECT_TRUE(line.at("reason").is_null());
        } else {
            EXPECT_EQ(line.at("reason"), static_cast<int>(ServerScriptManager::CSType::bingo));
            EXPECT_FALSE(line.at("lines").empty());
        }
    }
    EXPECT_EQ(claims, (std::vector<std::string>{"mission 19", "row 1", "count 1", "mission 23"}))
        << "the day's login, the marked row, the count of one line, then the gold mission the row's gold reached";
    for (const char* tap : {"lobby/bingo", "bingo/claim", "bingo/close"}) {
        EXPECT_NE(std::find(taps.begin(), taps.end(), tap), taps.end()) << tap;
    }
    const BingoEventUI* shown = LobbyUI::instance->bingoEventUI;
    EXPECT_EQ(shown->ticket1, 0) << "both missions' tickets drawn";
    EXPECT_EQ(static_cast<int>(shown->selectNumberList.size()) + shown->ticket2, 5 + 2);
    EXPECT_FALSE(shown->IsOpen());
}

// An entry at stage 11 opens the monthly offer and starts the discount offer, whose popups the driver
// closes; with the season pass unlocked it then claims the stage pass's free rewards of the stages
// passed from their cells, each a line with its grant's items, and closes the pass screen.
TEST_F(LobbyActs, TheEntrysOffersAreClosedAndThePassRewardsOfTheStagesPassedAreClaimed) {
    Player& player = *LoginManager::player;
    player.unlockList[static_cast<std::size_t>(Content::SEASONPASS)] = true;
    player.nowStage = 11;
    player.disCountFreePackageLevel = 0;
    // Stages 1 to 8 of the first tab and the other tabs taken already: two rewards wait.
    for (int stage = 1; stage <= 10; ++stage) {
        if (stage <= 8) player.getStagePassRewardDic1.Set(stage, 1);
        player.getStagePassRewardDic4.Set(stage, 1);
        player.getStagePassRewardDic7.Set(stage, 1);
    }
    const int gold = player.GetGold();

    PlayTheLobby();

    const auto offers = Events("packageOffer");
    ASSERT_EQ(offers.size(), 2u) << nlohmann::json(lines).dump();
    EXPECT_EQ(offers[0].at("popup"), "monthly");
    EXPECT_EQ(offers[1].at("popup"), "discount");
    EXPECT_EQ(offers[1].at("step"), 1);
    for (const auto& offer : offers) EXPECT_EQ(offer.at("taken"), false);
    for (const char* tap : {"monthly/close", "discount/close", "lobby/passes", "passes/close"}) {
        EXPECT_NE(std::find(taps.begin(), taps.end(), tap), taps.end()) << tap;
    }
    EXPECT_FALSE(LobbyUI::instance->discountFreePackageUI->IsOpen());
    EXPECT_EQ(player.disCountFreePackageLevel, 1) << "closed, not taken";
    std::vector<int> stages;
    int paid = 0;
    for (const auto& line : Events("claim")) {
        if (line.at("panel") != "stagePass") continue;
        stages.push_back(line.at("threshold").get<int>());
        EXPECT_EQ(line.at("tab"), 1);
        EXPECT_EQ(line.at("track"), 1) << "nothing bought: the free track only";
        EXPECT_EQ(line.at("reason"), static_cast<int>(ServerScriptManager::CSType::attendance));
        ASSERT_EQ(line.at("lines").size(), 1u);
        paid += std::stoi(line.at("lines")[0].at("count").get<std::string>());
    }
    EXPECT_EQ(stages, (std::vector<int>{9, 10}));
    // The acts after the claims may spend it on a skill book.
    int spent = 0;
    for (const auto& line : Events("shopBuy")) spent += line.at("gold").get<int>();
    EXPECT_GE(player.GetGold(), gold + paid - spent) << "the stage pass's free rewards are gold";
    EXPECT_EQ(*player.getStagePassRewardDic1.Find(10), 1);
    EXPECT_FALSE(LobbyUI::instance->passRootUI->IsOpen());
}

// The offers an entry opens over the lobby that the entry test above leaves out, each closed by its
// own close button with a line naming it, so that the entry still ends in the lobby.
TEST_F(LobbyActs, AFullPiggyBankAndAnEndingSubscriptionAreClosedAtTheEntry) {
    struct Case {
        const char* name;
        std::function<void(Player&)> arrange;
        const char* offer;
        std::function<LobbyPanel*(const LobbyUI&)> panel;
        const char* grant;  // the items-received popup the entry also opens, or none
    };
    const engine::DateTime now = TimeServer::instance->GetServerTime();
    const Case cases[] = {
        {"a piggy bank a run filled",
         [](Player& p) {
             p.piggyBankStackMax = {100, 200, 400};
             p.piggyBankReward = {50, 150, 300};
             p.piggyBankLevel = 0;
             p.piggyBankStack = 100;
             LoginManager::startNewPiggyBank = true;
         },
         "piggyBank", [](const LobbyUI& lobby) -> LobbyPanel* { return lobby.piggyBankPackagePopup; }, nullptr},
        {"a subscription in its last week, today's jewels unpaid",
         [now](Player& p) {
             p.monthlyAmountOn = true;
             p.monthlyAmountEndDate = now.AddDays(3);
             p.monthlyAmountGetDate = now.AddDays(-1);
         },
         "monthly", [](const LobbyUI& lobby) -> LobbyPanel* { return lobby.monthlyPackagePopup; },
         "word_shop_monthlyAmountPackage"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SettingsStore::Main().SetString("PackagePopup", "");
        c.arrange(*LoginManager::player);
        PlayTheLobby();
        const auto offers = Events("packageOffer");
        ASSERT_EQ(offers.size(), 1u) << nlohmann::json(lines).dump();
        EXPECT_EQ(offers[0].at("popup"), c.offer);
        EXPECT_EQ(offers[0].at("taken"), false);
        EXPECT_NE(std::find(taps.begin(), taps.end(), std::string(c.offer) + "/close"), taps.end());
        EXPECT_FALSE(c.panel(*LobbyUI::instance)->IsOpen());
        EXPECT_TRUE(Events("stop").empty());
        std::vector<std::string> grants;
        for (const auto& line : Events("grant")) grants.push_back(line.value("title", ""));
        if (c.grant != nullptr) {
            EXPECT_NE(std::find(grants.begin(), grants.end(), MultiString::Text(c.grant)), grants.end());
        }
        EXPECT_FALSE(LobbyUI::instance->getItemPopup->IsOpen());
    }
}

}  // namespace
