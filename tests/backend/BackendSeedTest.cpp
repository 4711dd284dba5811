// The back-end seed of the sample pack against the content tables it is made from.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Reads the whole file into memory before parsing. A file that can't be opened leaves the text
// empty, which json::parse rejects by throwing, so a wrong path fails the test instead of passing
// as an empty table.
json ReadJson(const std::string& relative) {
    std::ifstream in(std::string(RUNSLASH_SOURCE_DIR) + "/Resources/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// GoogleTest builds a new fixture for each test, so the five files are parsed again every time and
// no test sees another's state. The members are const because the tests only compare the seed with
// the tables.
class BackendSeed : public ::testing::Test {
protected:
    const json seed = ReadJson("Backend/seed.json");
    const json equipment = ReadJson("Json/09.json");
    const json skillBooks = ReadJson("Json/20.json");
    const json shop = ReadJson("Json/12.json");
    const json stackables = ReadJson("Json/08.json");

    // Indexes one catalog version by item id. An unknown version throws from at(), and a repeated
    // itemId keeps the last entry, so count() on the result is only ever 0 or 1.
    std::map<std::string, json> Catalog(const std::string& version) const {
        std::map<std::string, json> items;
        for (const auto& item : seed.at("catalogs").at(version)) items[item.at("itemId").get<std::string>()] = item;
        return items;
    }
    // Looks through equipment, skill books and stackables but not the shop, whose rows refer to
    // items rather than define them. Each row must have a UID, since at() throws without one.
    bool IsTableItem(const std::string& uid) const {
        for (const json* table : {&equipment, &skillBooks, &stackables}) {
            for (const auto& row : *table) {
                if (row.at("UID") == uid) return true;
            }
        }
        return false;
    }
};

TEST_F(BackendSeed, CatalogOneHoldsEveryEquipmentRowAndSkillBookAtPriceZero) {
    const auto catalog = Catalog("1");
    struct Source {
        const char* name;
        const json& rows;
        const char* classColumn;
    };
    // Both tables go through the same checks; only the column that must equal the catalog's
    // itemClass differs.
    for (const Source& source : {Source{"equipment", equipment, "EQUIPMENTTYPE"}, Source{"skill books", skillBooks, "SKILLTYPE"}}) {
        for (const auto& row : source.rows) {
            const std::string uid = row.at("UID");
            SCOPED_TRACE(std::string(source.name) + " " + uid);
            const auto it = catalog.find(uid);
            ASSERT_NE(it, catalog.end());
            EXPECT_EQ(it->second.at("itemClass"), row.at(source.classColumn));
            // The fallback of -1 makes a missing FR price fail here instead of passing for a price
            // of 0.
            EXPECT_EQ(it->second.at("prices").value("FR", -1), 0);
        }
    }
    // The reverse direction: the loop above finds table rows missing from the catalog, this one
    // finds catalog items that no table defines. Stackables are accepted here although the catalog
    // need not list them all.
    for (const auto& [uid, item] : catalog) {
        SCOPED_TRACE(uid);
        EXPECT_TRUE(IsTableItem(uid)) << "a catalog item names a table row";
    }
    for (const auto& book : skillBooks) {
        const std::string kind = book.at("SKILLTYPE");
        EXPECT_TRUE(kind == "MAINSKILL" || kind == "SUBSKILL1" || kind == "SUBSKILL2") << kind;
    }
}

TEST_F(BackendSeed, GoldRowsOfTheShopCostTheirPriceInGold) {
    const auto catalog = Catalog("1");
    std::map<std::string, int> goldPrices;  // item id to the shop's price
    for (const auto& row : shop) {
        if (row.at("PAYMENT") != "GOLD" || (row.at("CATEGORY") != "EQUIPMENT" && row.at("CATEGORY") != "SKILLBOOK")) continue;
        // PRICE is text in the table, so it is converted before being compared with the catalog's
        // numeric GD price. If an item is sold in two rows, the later price counts.
        goldPrices[row.at("ITEMID").get<std::string>()] = std::stoi(row.at("PRICE").get<std::string>());
    }
    // Without this check an empty map would let the loop below pass without comparing anything.
    ASSERT_FALSE(goldPrices.empty()) << "the sample shop sells equipment and skill books for gold";
    for (const auto& [uid, price] : goldPrices) {
        SCOPED_TRACE(uid);
        // Must stop the test on failure, because at(uid) on the next line throws for an absent
        // item.
        ASSERT_EQ(catalog.count(uid), 1u);
        EXPECT_EQ(catalog.at(uid).at("prices").value("GD", -1), price);
    }
    for (const auto& [uid, item] : catalog) {
        SCOPED_TRACE(uid);
        if (item.at("prices").contains("GD")) {
            EXPECT_EQ(goldPrices.count(uid), 1u) << "a gold price the shop does not sell";
        }
    }
}

TEST_F(BackendSeed, BundlesAndContainersHoldOnlyItemsTheirCatalogLists) {
    for (const auto& [version, items] : seed.at("catalogs").items()) {
        SCOPED_TRACE(version);
        const auto catalog = Catalog(version);
        for (const auto& [id, item] : catalog) {
            for (const char* part : {"bundle", "container"}) {
                if (!item.contains(part)) continue;
                // The contains() check above has to come first, since operator[] on a const json
                // object requires the key to exist. A part without an items list counts as holding
                // nothing.
                for (const auto& held : item[part].value("items", json::array())) {
                    SCOPED_TRACE(id + " holds " + held.get<std::string>());
                    EXPECT_EQ(catalog.count(held.get<std::string>()), 1u);
                    EXPECT_TRUE(IsTableItem(held.get<std::string>()));
                }
            }
        }
    }
    for (const auto& coupon : seed.at("coupons")) {
        SCOPED_TRACE(coupon.at("code").get<std::string>());
        const auto catalog = Catalog(coupon.value("catalogVersion", "Coupon"));
        ASSERT_EQ(catalog.count(coupon.at("itemId").get<std::string>()), 1u);
        // A coupon names an entry: an item with a bundle or a container part.
        const auto& entry = catalog.at(coupon.at("itemId").get<std::string>());
        EXPECT_TRUE(entry.contains("bundle") || entry.contains("container"));
    }
}

TEST_F(BackendSeed, NewsRewardsNameTableItems) {
    for (const auto& news : seed.at("titleNews")) {
        SCOPED_TRACE(news.at("newsId").get<std::string>());
        const std::string reward = news.at("body").value("reward", "-");
        if (reward == "-") continue;
        std::vector<std::string> fields;
        std::stringstream in(reward);
        // Fields come in groups of three with the item id first, so ids sit at 0, 3, 6 and so on.
        for (std::string f; std::getline(in, f, '/');) fields.push_back(f);
        ASSERT_EQ(fields.size() % 3, 0u);
        for (size_t i = 0; i < fields.size(); i += 3) EXPECT_TRUE(IsTableItem(fields[i])) << fields[i];
    }
}

// The sample seed: the title data the client reads must apply through a year of play.
TEST_F(BackendSeed, TitleDataAdmitsThisVersionAndRunsItsSchedulesForAYear) {
    const auto& title = seed.at("titleData");
    for (const char* key : {"Version", "VersionAll", "SeasonPassSchedule", "TournamentTest", "TournamentSchedule",
                            "NowTournamentSeason", "NowTournamentSeasonTest", "CycleEventSchedule",
                            "CycleEventSchedule_test", "SBoxSchedule", "EventSchedule", "EventSchedule_test"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(title.contains(key));
    }
    const std::string versions = title.at("VersionAll").get<std::string>();
    const std::string admitted = versions.substr(0, versions.find('_'));
    // The added slashes make the search match whole entries at either end of the list too: 26/27
    // becomes /26/27/ and matches, while 127 becomes /127/ and does not.
    EXPECT_NE(("/" + admitted + "/").find("/27/"), std::string::npos);
    // rfind with position 0 can only match at the start, so this is a prefix test.
    EXPECT_NE(admitted.rfind("-1", 0), 0u) << "the sample is not in maintenance";

    // The game's clock is universal time plus nine hours; dates are texts of that clock.
    const auto split = [](const std::string& text) {
        std::vector<std::string> parts;
        std::stringstream in(text);
        for (std::string part; std::getline(in, part, '/');) parts.push_back(part);
        return parts;
    };
    const auto textOf = [](const std::tm& t) {
        return std::to_string(t.tm_year + 1900) + "_" + std::to_string(t.tm_mon + 1) + "_" + std::to_string(t.tm_mday) + "_" +
               std::to_string(t.tm_hour) + "_0_0";
    };
    // Packs a date into one number that sorts in time order; fields absent from the text count as
    // 0. The factors 13 and 32 leave room for months to 12 and days to 31, so differences between
    // keys are not seconds. 2027_1_5_12_0_0 gives 72858484800, too big for 32 bits, hence the long
    // long.
    const auto dateKey = [](const std::string& text) {
        int f[6] = {};
        sscanf(text.c_str(), "%d_%d_%d_%d_%d_%d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
        return ((((static_cast<long long>(f[0]) * 13 + f[1]) * 32 + f[2]) * 24 + f[3]) * 60 + f[4]) * 60 + f[5];
    };
    struct Case {
        const char* key;
        // The end date is the field right after the start. With first 2 and stride 3, the rows'
        // dates are at fields 2 and 3, then 5 and 6.
        size_t first;  // field of the first row's start date
        size_t stride;
    };
    const Case cases[] = {{"SeasonPassSchedule", 2, 3}, {"CycleEventSchedule", 5, 7}, {"EventSchedule", 5, 7}, {"TournamentSchedule", 1, 7}};
    // Every hour of a year of play from the sample start's day (2027-01-05 on the game's clock).
    std::vector<long long> hours;
    for (int day = 0; day <= 366; ++day) {
        for (int hour = 0; hour < 24; ++hour) {
            std::tm at{};
            at.tm_year = 2027 - 1900;
            at.tm_mon = 0;
            // The day may run past the month's end: day 27 gives January 32, which timegm turns
            // into February 1. Unlike mktime, timegm ignores the local time zone, so no hour
            // shifts.
            at.tm_mday = 5 + day;
            at.tm_hour = hour;
            timegm(&at);  // normalises the date
            hours.push_back(dateKey(textOf(at)));
        }
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const auto fields = split(title.at(c.key).get<std::string>());
        for (const long long now : hours) {
            bool any = false;
            // Both ends are inclusive and rows may overlap. Only whole hours are tested, so a row
            // ending at 23_59_59 followed by one starting at 0_0_0 leaves no gap.
            for (size_t i = c.first; i + 1 < fields.size(); i += c.stride)
                any = any || (dateKey(fields[i]) <= now && now <= dateKey(fields[i + 1]));
            ASSERT_TRUE(any) << "no row runs at " << now;
        }
    }
    // Every season the schedule names has its reward catalog.
    const auto seasons = split(title.at("SeasonPassSchedule").get<std::string>());
    for (size_t i = 1; i < seasons.size(); i += 3) {
        SCOPED_TRACE("season " + seasons[i]);
        EXPECT_TRUE(seed.at("catalogs").contains("SeasonPass" + seasons[i]));
    }
}

// A repeated or lower uid would match an ended row, and uid 1 is every profile's seven-day event.
TEST_F(BackendSeed, TheEventCycleRisesFromUidTwoThroughCoinEventsAndEventDungeons) {
    std::vector<std::string> fields;
    std::stringstream text(seed.at("titleData").at("CycleEventSchedule").get<std::string>());
    for (std::string field; std::getline(text, field, '/');) fields.push_back(field);
    // Guarantees whole rows, so reading fields[at + 2] below stays in range.
    ASSERT_EQ(fields.size() % 7, 0u);
    // Starting from 1 forces the first row's uid to be 2. As last then follows the uid actually
    // read, a single jump is reported once and not again for every later row.
    int last = 1;
    std::set<int> types;
    for (size_t at = 0; at < fields.size(); at += 7) {
        const int uid = std::stoi(fields[at]);
        EXPECT_EQ(uid, last + 1) << "row " << at / 7;
        last = uid;
        types.insert(std::stoi(fields[at + 2]));
    }
    // Comparing whole sets demands that both types occur and that no third one does.
    EXPECT_EQ(types, (std::set<int>{1, 2}));
}

}  // namespace
