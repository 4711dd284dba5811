// The mail records: news bodies by their keys, reward triples, "Equipment" entries, the link and
// brace rules of the detail pane, the remaining-time text.
#include "tests/lobby/LobbyFixture.h"

#include "events/InvenPostData.h"
#include "events/PostData.h"
#include "events/PostUI.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;

// Feeds raw mail text to the record classes and the pane's static helpers and compares what they
// read, with no lobby entered. PostData reads a news body with SetData() and its reward text with
// ReadRewards(), InvenPostData splits and reads equipment entries, and PostUI supplies the link,
// brace and time rules. Most tests are tables of cases whose name or input goes into SCOPED_TRACE,
// so a failure tells which row broke. The rows also pin what happens to malformed input: it is
// dropped or refused, and never half read.
class MailRecords : public lobbytest::SampleLobby {};

// Once the body reads as an object, each field is set from its key or its default: type 1, the
// minimum date for both dates and no text. A body that is not an object makes SetData() return
// false and leaves the record as it was.
TEST_F(MailRecords, NewsBodiesTakeEachKeyOrItsDefault) {
    struct Case {
        const char* name;
        const char* body;
        bool reads;
        int type;
        const char* text;
        DateTime start;
        DateTime end;
        const char* reward;
    };
    const DateTime stamp = DateTime::Of(2027, 1, 1);
    const DateTime min = DateTime::MinValue();
    const Case cases[] = {
        {"a reward mail with reward \"-\"",
         R"({"type": 2, "body": "b", "startDate": "2027_1_2_5_0_0", "endDate": "2027_1_9_4_59_59", "reward": "-"})", true,
         2, "b", DateTime::Of(2027, 1, 2, 5, 0, 0), DateTime::Of(2027, 1, 9, 4, 59, 59), "-"},
        {"only a body and an end: a notice from the minimum date", R"({"body": "b", "endDate": "2027_1_9_0_0_0"})", true,
         1, "b", min, DateTime::Of(2027, 1, 9), ""},
        {"a null type reads as a notice", R"({"type": null, "body": null, "endDate": "2027_1_9_0_0_0"})", true, 1, "",
         min, DateTime::Of(2027, 1, 9), ""},
        {"a type in decimal text", R"({"type": "2", "reward": "jewel/0/5"})", true, 2, "", min, min, "jewel/0/5"},
        {"no end date: never listed", R"({"type": 2, "startDate": "2027_1_2_0_0_0"})", true, 2, "",
         DateTime::Of(2027, 1, 2), min, ""},
        {"an empty body keeps kind 0 and the news time", "", true, 0, "", stamp, min, ""},
        {"a body that is no object is no mail", R"(["type", 2])", false, 0, "", stamp, min, ""},
        {"a body that does not read at all", R"({"type": 2,)", false, 0, "", stamp, min, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PostData post;
        post.uid = "n";
        // Set before SetData() to tell the two outcomes apart: a readable object without
        // "startDate" replaces this stamp with the minimum date, while a refused body leaves it
        // standing.
        post.startDate = stamp;
        post.body_string = c.body;
        EXPECT_EQ(post.SetData(), c.reads);
        EXPECT_EQ(post.type, c.type);
        EXPECT_EQ(post.body, c.text);
        // A missing start becomes the minimum date, so such a notice counts as already begun.
        EXPECT_EQ(post.startDate, c.start);
        EXPECT_EQ(post.endDate, c.end);
        EXPECT_EQ(post.rewardString, c.reward);
    }
}

// The text is cut at "/" and taken three pieces at a time as uid, rarity and count. A triple with
// a bad count is skipped whole, so the reading stays in step: "jewel/0/many/gold/0/5" still yields
// gold, 0, 5.
TEST_F(MailRecords, RewardTriplesReadFromTheFrontWhileThreeFieldsRemain) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::tuple<std::string, int, int>> rewards;
    };
    const Case cases[] = {
        {"an equipment and jewels", "sword3/4/1/jewel/0/300", {{"sword3", 4, 1}, {"jewel", 0, 300}}},
        {"a trailing piece is ignored", "jewel/0/300/gold", {{"jewel", 0, 300}}},
        {"none", "-", {}},
        {"fewer than three fields", "jewel/0", {}},
        {"a count that is no number skips its triple", "jewel/0/many/gold/0/5", {{"gold", 0, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::tuple<std::string, int, int>> read;
        // Copied into tuples so that the whole list, order and length included, is compared at
        // once.
        for (const auto& r : PostData::ReadRewards(c.text)) read.emplace_back(r.uid, r.rarity, r.count);
        EXPECT_EQ(read, c.rewards);
    }
}

// The end is exclusive: at the very second of endDate the mail is already gone, and one second
// earlier it is still listed. The default end, the minimum date, therefore keeps a mail off the
// list for good.
TEST_F(MailRecords, AMailIsListedStrictlyBeforeItsEnd) {
    SetServerTime(DateTime::Of(2027, 1, 5, 12, 0, 0));
    PostData post;
    post.endDate = ServerTime();
    EXPECT_FALSE(post.CheckRemain());
    post.endDate = ServerTime().AddSeconds(1);
    EXPECT_TRUE(post.CheckRemain());
}

// Two separators are at work: "/" parts the entries of one mail, and "_" parts the four fields of
// an entry, uid, subStep, rarity and level. SetEquipInfo() only splits; ReadEquipEntry() checks
// the fields and gives no value if one is missing or is no number.
TEST_F(MailRecords, EquipmentEntriesSplitAndReadOnlyWhenWhole) {
    InvenPostData mail;
    mail.SetEquipInfo();
    EXPECT_TRUE(mail.equipStrings.empty()) << "no \"Equipment\", no entries";
    mail.customData["Equipment"] = "a_0_3_1/b_1_4_5";
    mail.SetEquipInfo();
    // The entries are kept as text, in mail order.
    EXPECT_EQ(mail.equipStrings, (std::vector<std::string>{"a_0_3_1", "b_1_4_5"}));

    struct Case {
        const char* text;
        bool reads;
        int subStep, rarity, level;
    };
    const Case cases[] = {
        {"sword3_1_5_20", true, 1, 5, 20},
        {"sword3_1_5", false, 0, 0, 0},
        {"sword3_x_5_20", false, 0, 0, 0},
        {"", false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto entry = InvenPostData::ReadEquipEntry(c.text);
        ASSERT_EQ(entry.has_value(), c.reads);
        // A refused entry holds no value, so there is nothing further to compare.
        if (!entry) continue;
        EXPECT_EQ(entry->uid, "sword3");
        EXPECT_EQ(std::tuple(entry->subStep, entry->rarity, entry->level), std::tuple(c.subStep, c.rarity, c.level));
    }
}

TEST_F(MailRecords, OnlyWebLinksMayLeaveTheGame) {
    struct Case {
        const char* url;
        bool safe;
    };
    const Case cases[] = {
        {"https://runslash.example/notice", true}, {"HTTP://runslash.example", true}, {"http://", false},
        {"javascript:alert(1)", false},           {"file:///etc/passwd", false},     {"intent://x", false},
        {"market://details?id=x", false},         {" https://x", false},             {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(PostUI::SafeLink(c.url), c.safe);
    }
}

// Pairs are taken from left to right and each gives one brace; a brace without a partner stays.
// "{{{" is one pair and a single, so two remain. Placeholders and percent signs pass through as
// plain text.
TEST_F(MailRecords, DoubledBracesShowOnceAndNothingElseIsFormatted) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"{{0}}", "{0}"}, {"{0} {1:>10} {}", "{0} {1:>10} {}"}, {"a {{{ b", "a {{ b"}, {"}}}", "}}"}, {"%s%n", "%s%n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PostUI::UnescapeBraces(c.text), c.shown);
    }
}

// Units are cut down, not rounded. From 5 January 12:00 to 1 February 04:59:59 is 26 days and
// almost 17 hours, which shows as 26d, and 23 hours 59 minutes shows as 23h.
TEST_F(MailRecords, TheRemainingTimeShowsItsLargestWholeUnit) {
    const DateTime now = DateTime::Of(2027, 1, 5, 12, 0, 0);
    struct Case {
        const char* name;
        DateTime end;
        const char* text;
    };
    const Case cases[] = {
        {"days", DateTime::Of(2027, 2, 1, 4, 59, 59), "Expires in 26d"},
        {"exactly a day", now.AddDays(1), "Expires in 1d"},
        {"hours", now.AddHours(23).AddMinutes(59), "Expires in 23h"},
        {"minutes", now.AddMinutes(59).AddSeconds(59), "Expires in 59m"},
        {"ended", now.AddMinutes(-5), "Expires in 0m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PostUI::RemainTimeText(c.end, now), c.text);
    }
}

}  // namespace
