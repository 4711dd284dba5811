/*
 * Checks how a skill book rolls its additional options, keeps them as text and turns them into
 * attack and HP bonuses. OptionOpen fills the option list, SetAdditionalOption fills it from text,
 * and GetAdditionalOptionString writes it back as uid_value pieces joined by "/". The price is
 * judged against the shared LoginManager::player, so a test sets the purse before it opens a book.
 */
#include "equipment/SkillItemData.h"

#include "tests/run/SampleStageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SkillBookOptions : public runtest::SampleStage {
protected:
    SkillItemData Book(ItemData::Rarity rarity) const {
        SkillItemData book;
        book.SetData(*store->GetSkillItemData("skillmain1"));
        book.instanceId = "book1";
        book.rarity = rarity;
        return book;
    }
    void Wallet(int gold, int souls) {
        LoginManager::player->gold = gold;
        LoginManager::player->skillSoul = souls;
    }
};

TEST_F(SkillBookOptions, OpeningRollsOneOptionPerRarityStepAboveUncommon) {
    struct Case {
        const char* name;
        ItemData::Rarity rarity;
        size_t options;
    };
    // The purse holds exactly the price: 5000 gold and 10 souls pass here, while 9 souls are
    // refused in the next test.
    for (const Case& c : {Case{"rare", ItemData::Rarity::RARE, 1}, Case{"hero", ItemData::Rarity::HERO, 2},
                          Case{"legend", ItemData::Rarity::LEGEND, 3}, Case{"myth", ItemData::Rarity::MYTH, 4}}) {
        SCOPED_TRACE(c.name);
        Wallet(5000, 10);
        SkillItemData book = Book(c.rarity);
        ASSERT_EQ(book.OptionOpen(), SkillItemData::OPENED);
        ASSERT_EQ(book.skillAdditionalOptionDatas.size(), c.options);
        for (const auto& option : book.skillAdditionalOptionDatas) {
            // The roll is random, so its bounds are checked, both ends included, and not one exact
            // value.
            EXPECT_NE(store->GetSkillAdditionalOptionData(option.uid), nullptr);
            EXPECT_GE(option.optionIntValue, option.minValue);
            EXPECT_LE(option.optionIntValue, option.maxValue);
        }
        EXPECT_EQ(LoginManager::player->gold, 5000) << "the caller charges";
    }
}

TEST_F(SkillBookOptions, RefusalsComeInOrderAndRollNothing) {
    struct Case {
        const char* name;
        ItemData::Rarity rarity;
        std::string stored;
        int gold;
        int souls;
        int result;
    };
    // The first three rows differ in what fails first: an opened book is reported although it
    // could be paid for, then gold, then souls. The last two can pay in full, so rarity alone
    // refuses them.
    for (const Case& c : {Case{"opened even when affordable", ItemData::Rarity::MYTH, "1_300", 9000, 99, SkillItemData::ALREADY_OPENED},
                          Case{"2 000 gold of 5 000", ItemData::Rarity::MYTH, "", 2000, 99, SkillItemData::NOT_ENOUGH_GOLD},
                          Case{"souls short", ItemData::Rarity::MYTH, "", 5000, 9, SkillItemData::NOT_ENOUGH_SOUL},
                          Case{"uncommon", ItemData::Rarity::UNCOMMON, "", 5000, 10, SkillItemData::RARITY_TOO_LOW},
                          Case{"common", ItemData::Rarity::COMMON, "", 5000, 10, SkillItemData::RARITY_TOO_LOW}}) {
        SCOPED_TRACE(c.name);
        Wallet(c.gold, c.souls);
        SkillItemData book = Book(c.rarity);
        book.SetAdditionalOption(c.stored);
        EXPECT_EQ(book.OptionOpen(), c.result);
        EXPECT_EQ(book.GetAdditionalOptionString(), c.stored);
    }
}

TEST_F(SkillBookOptions, StoredTextReadsBackTheSame) {
    SkillItemData book = Book(ItemData::Rarity::RARE);
    book.SetAdditionalOption("5_300");
    ASSERT_EQ(book.skillAdditionalOptionDatas.size(), 1u);
    // The part before the underscore picks the option row, and the part after it is the value in
    // hundredths: 300 reads as 3.0.
    EXPECT_EQ(book.skillAdditionalOptionDatas[0].uid, 5);
    EXPECT_EQ(book.skillAdditionalOptionDatas[0].option, "gold");
    EXPECT_FLOAT_EQ(book.skillAdditionalOptionDatas[0].optionValue, 3.0f);
    EXPECT_EQ(book.GetAdditionalOptionString(), "5_300");
}

TEST_F(SkillBookOptions, EmptyOrMalformedPiecesAreLeftOut) {
    struct Case {
        const char* name;
        std::string stored;
        std::string readBack;
    };
    for (const Case& c : {Case{"empty", "", ""}, Case{"no value", "3_1250/7/1_800", "3_1250/1_800"},
                          Case{"not numbers", "a_b/2_400", "2_400"}, Case{"three parts", "1_2_3", ""},
                          Case{"empty piece", "1_300//2_100", "1_300/2_100"}}) {
        SCOPED_TRACE(c.name);
        SkillItemData book = Book(ItemData::Rarity::RARE);
        // Options set beforehand must be gone in each case, even after empty text: setting
        // replaces the list and does not add to it.
        book.SetAdditionalOption("4_100");
        book.SetAdditionalOption(c.stored);
        EXPECT_EQ(book.GetAdditionalOptionString(), c.readBack);
    }
}

TEST_F(SkillBookOptions, AttackAndHpOptionsAddTheirPercentOfTheBase) {
    SkillItemData book = Book(ItemData::Rarity::HERO);
    // Uid 1 raises attack and may repeat: 10.5 % + 4 % = 14.5 % of 1000 is 145. Uid 2 gives 2.5 %
    // of 2000 = 50 HP, and uid 3 adds to neither.
    book.SetAdditionalOption("1_1050/1_400/2_250/3_500");
    EXPECT_FLOAT_EQ(book.GetOptionAtk(1000), 145.0f);
    EXPECT_FLOAT_EQ(book.GetOptionHp(2000), 50.0f);
    // The result is the bonus without the base, so a book with no options gives 0.
    EXPECT_FLOAT_EQ(Book(ItemData::Rarity::HERO).GetOptionAtk(1000), 0.0f);
}

}  // namespace
