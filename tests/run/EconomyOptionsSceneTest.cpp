// The gold, shop and attack options of an equipped item in the real "Game" scene: the gold
// attack's stacks, the opening buff, the rare raise of the shop's weights, the fury raises, the
// wind-field bonuses and the skill points back.
#include "OptionSceneFixture.h"

#include "buffs/BuffShopUI.h"
#include "buffs/GetStartBuffBuffObj.h"
#include "buffs/GoldAttack.h"
#include "buffs/SkillManaBackBuffObj.h"
#include "engine/Decimal.h"
#include "engine/render/SpriteRenderer.h"
#include "run/GameUI.h"
#include "run/RunLoadout.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;
using runtest::Option;

// Checks equipment options by their effect on a running game. A test sets the power of the rows it
// needs, wears them as "equipBuff" options and only then calls Start, so the run begins with those
// values. Afterwards it reads the result from the character, the shop or the run's owned stage
// buffs. Fixing the powers first lets the expected numbers be worked out by hand instead of
// depending on the sample tables.
constexpr float kSkillManaBack = 15;
// These ids are floats because they go straight into the braces of an Option, next to the row
// number held in a test case.
constexpr float kGoldAttack = 17;
constexpr float kGoldAttackUp = 18;
constexpr float kGetStartBuff = 34;
constexpr float kRareBuffUp = 37;
constexpr float kFury = 59;
constexpr float kFuryUp = 60;
constexpr float kWindFieldUse = 61;
constexpr float kWindFieldUseUp = 62;
constexpr float kGoldCapUp = 77;

class EconomyOptions : public runtest::OptionScene {
protected:
    // Follows GameUI::instance without a check, so it may be used only after Start has brought up
    // the scene.
    BuffShopUI& Shop() const { return *GameUI::instance->buffShopUI; }
    // The run owns a copy of that row at its cap.
    void OwnAtCap(const StageBuffData& row) {
        // Works on a copy so that raising the overlap leaves the passed row, which may be the
        // shop's own, as it was.
        auto copy = std::make_shared<StageBuffData>(StageBuffData::CopyOf(row));
        copy->overlap = row.maxOverlap;
        run->runLoadout->stageBuffDic[row.uid] = copy;
    }
};

TEST_F(EconomyOptions, EachGoldPickUpAddsATenthOfAPercentPerPowerUpToTheCapAndTheRaisesStacks) {
    struct Case {
        const char* name;
        float raise;  // the row of the raise worn; 0: none
        int stacks;
    } cases[] = {
        {"cap 20", 0, 20},
        {"raised by 10", kGoldAttackUp, 30},
        {"raised by 10 by the cap raise another row carries", kGoldCapUp, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh boot for each case keeps the worn options and stacks of the previous one out of
        // the count.
        Boot();
        Row(kGoldAttack).power = 10;
        Row(kGoldAttack).maxOverlap = 20;
        Row(kGoldAttackUp).power = 10;
        // Both raises get the same power, so either of them must lift the cap from 20 to 20 + 10 =
        // 30, while a raise that isn't worn must change nothing.
        Row(kGoldCapUp).power = 10;
        Wear(c.raise > 0 ? std::vector<Option>{{"equipBuff", kGoldAttack}, {"equipBuff", c.raise}}
                         : std::vector<Option>{{"equipBuff", kGoldAttack}});
        Start(true);
        auto* gold = Owned<GoldAttack>(Effect::GOLDATTACK);
        ASSERT_NE(gold, nullptr);
        character->atk = 500;
        // The stage's own coins may have come before.
        gold->buffStack = 0;
        // Taken after the stack is reset, because coins picked up earlier may already have added
        // attack. Only the difference is compared.
        const float before = character->buffAtk;
        // As every gold pick-up fires it.
        for (int i = 0; i < 40; ++i) character->ActiveEquipmentBuff(static_cast<int>(Effect::GOLDATTACK));
        // Forty pick-ups exceed even the raised cap of 30, so it is the cap that ends the growth
        // and not the number of calls.
        EXPECT_EQ(gold->buffStack, c.stacks);
        // Power 10 means 1 % of the attack per stack. With attack 500 that is 5, so 20 stacks add
        // 100 and 30 add 150.
        EXPECT_FLOAT_EQ(character->buffAtk - before, 5.0f * static_cast<float>(c.stacks));
    }
}

TEST_F(EconomyOptions, TheOpeningBuffGrantsOneStageBuffTheRunMayStillGain) {
    Row(kGetStartBuff).power = 0;
    Wear({{"equipBuff", kGetStartBuff}});
    Start(true);
    auto* opening = Owned<GetStartBuffBuffObj>(Effect::GETSTARTBUFF);
    ASSERT_NE(opening, nullptr);
    // Covers all the flickers and the time the chosen icon is shown, with 0.2 s to spare, so the
    // grant is done and the icon hidden again.
    Seconds(GetStartBuffBuffObj::kFlickers * GetStartBuffBuffObj::kFlickerSeconds + GetStartBuffBuffObj::kShownSeconds + 0.2);
    EXPECT_EQ(run->runLoadout->stageBuffDic.size(), 1u) << "one buff, as if bought";
    ASSERT_NE(opening->iconSpriteRenderer, nullptr);
    EXPECT_FALSE(opening->iconSpriteRenderer->gameObject()->activeSelf());

    // Every pool row but one owned at its cap: every draw is that one.
    const auto& pool = Shop().shopBuffProbabilityList;
    ASSERT_GE(pool.size(), 2u);
    std::shared_ptr<StageBuffData> left;
    for (const auto& row : pool) {
        // The row left open needs a weight above zero, or it could never be drawn. Rows without
        // weight are put at their cap like the rest.
        if (row->probability > 0 && left == nullptr) {
            left = row;
            // The opening grant above may have been this very row, so it is taken out of the owned
            // buffs to be open again.
            run->runLoadout->stageBuffDic.erase(row->uid);
            continue;
        }
        OwnAtCap(*row);
    }
    ASSERT_NE(left, nullptr);
    std::set<int> drawn;
    // The result is used without a null check, which holds because one row can still be gained
    // here.
    for (int i = 0; i < 20; ++i) drawn.insert(opening->GetRandomBuff()->uid);
    EXPECT_EQ(drawn, (std::set<int>{left->uid}));
    OwnAtCap(*left);
    EXPECT_EQ(opening->GetRandomBuff(), nullptr) << "with every row at its cap: none, not an endless draw";
}

TEST_F(EconomyOptions, WithNothingTheShopCouldOfferTheOpeningBuffGrantsNothingAndShowsNoIcon) {
    Row(kGetStartBuff).power = 0;
    // No stage buff the shop may sell.
    for (const auto& [uid, row] : *store->stageBuffDic) row->price = -1;
    Wear({{"equipBuff", kGetStartBuff}});
    Start(true);
    auto* opening = Owned<GetStartBuffBuffObj>(Effect::GETSTARTBUFF);
    ASSERT_NE(opening, nullptr);
    ASSERT_NE(opening->iconSpriteRenderer, nullptr);
    // Gathered over every frame, since an icon that flashed up and vanished would be missed by a
    // single look at the end.
    bool iconShown = false;
    // The same span the granting test waits, so a grant would have happened within it.
    const double end = Now() + GetStartBuffBuffObj::kFlickers * GetStartBuffBuffObj::kFlickerSeconds +
                       GetStartBuffBuffObj::kShownSeconds + 0.2;
    while (Now() < end) {
        iconShown = iconShown || opening->iconSpriteRenderer->gameObject()->activeSelf();
        app->RunFrames(1);
    }
    EXPECT_FALSE(iconShown);
    EXPECT_TRUE(run->runLoadout->stageBuffDic.empty()) << "nothing granted";
}

TEST_F(EconomyOptions, TheOpeningBuffsIconComesFromTheNumberItsIconNameEndsWith) {
    Wear({{"equipBuff", kGetStartBuff}});
    Start(true);
    auto* opening = Owned<GetStartBuffBuffObj>(Effect::GETSTARTBUFF);
    ASSERT_NE(opening, nullptr);
    // Makes sure index 3 exists and that the last icon is a different one.
    ASSERT_GE(opening->iconSprites.size(), 28u);
    const std::size_t count = opening->iconSprites.size();
    // Built from the real number of icons so the edge cases follow the sample pack. With 28 icons,
    // "buff_icon_28" gives index 27 and "buff_icon_29" is already past the end.
    const std::string last = "buff_icon_" + std::to_string(count);
    const std::string past = "buff_icon_" + std::to_string(count + 1);
    struct Case {
        const char* name;
        std::string iconName;
        std::string shown;
    } cases[] = {
        {"the number counts from 1", "buff_icon_4", opening->iconSprites[3]},
        {"the last icon", last, opening->iconSprites[count - 1]},
        {"0 is none of them", "buff_icon_0", "buff_icon_0"},
        {"past the icons", past, past},
        {"no number", "buff_icon_x", "buff_icon_x"},
        {"no part after a cut", "icon_", "icon_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageBuffData row;
        row.iconName = c.iconName;
        // A name that leads to no icon must come back unchanged, so a bad number never turns into
        // an index outside the list.
        EXPECT_EQ(opening->IconOf(row), c.shown);
    }
}

TEST_F(EconomyOptions, TheRareRaiseWeighsEveryRowAboveNormalMore) {
    Row(kRareBuffUp).power = 12;
    Wear({{"equipBuff", kRareBuffUp}});
    Start(true);
    ASSERT_EQ(Shop().rareUp, 12);
    int rare = 0;
    for (const auto& row : Shop().shopBuffProbabilityList) {
        // The store's row is the unraised baseline. The raise must not be written into it, or both
        // sides would move together: a rare row of weight 10 has to read 22 in the shop and still
        // 10 here.
        const auto table = store->GetStageBuffData(row->uid);
        const int raise = row->buffRarity == BuffData::BuffRarity::NORMAL ? 0 : 12;
        EXPECT_EQ(row->probability, table->probability + raise) << row->uid;
        rare += raise > 0 ? 1 : 0;
    }
    // Without a single rare row the loop would pass while proving nothing about the raise.
    EXPECT_GT(rare, 0);
}

TEST_F(EconomyOptions, FuryWithItsRaiseWindFieldBonusesAndSkillPointsBack) {
    Row(kFury).power = 10;
    Row(kFuryUp).power = 50;
    Row(kWindFieldUse).power = 20;
    Row(kWindFieldUseUp).power = 30;
    Row(kSkillManaBack).power = 30;
    Wear({{"equipBuff", kFury}, {"equipBuff", kFuryUp}, {"equipBuff", kWindFieldUse}, {"equipBuff", kWindFieldUseUp},
          {"equipBuff", kSkillManaBack}});
    Start(true);
    const float base = static_cast<float>(character->GetBaseAtk());
    // The raise is a share of the fury and not of the attack: 50 % of 10 % is 5 %. A base attack
    // of 200 gives 20 + 10 = 30.
    EXPECT_FLOAT_EQ(character->furyAtk, base * 0.10f + base * 0.05f) << "10 % and half of it again";
    // Power 20 counts as whole percent of the attack here, whereas the recovery below counts its
    // power in tenths of a percent.
    EXPECT_EQ(character->windFieldBuffAtk, character->GetAtk() * 20 / 100);
    EXPECT_FLOAT_EQ(character->windFieldBuffAtkDuration, Row(kWindFieldUse).duration);
    // Power 30 is 3 % of the maximum life, so 1000 life recovers 30.
    EXPECT_EQ(character->windFieldBuffRecover, character->GetMaxLife() * 30 / 1000);

    auto* back = Owned<SkillManaBackBuffObj>(Effect::SKILLMANABACK);
    ASSERT_NE(back, nullptr);
    // Emptied first, so the balance afterwards is just what came back: 30 % of the 50 passed in,
    // which is 15.
    run->sp = Decimal(0);
    back->BuffEffect(50);
    EXPECT_EQ(run->sp, Decimal(15));
}

}  // namespace
