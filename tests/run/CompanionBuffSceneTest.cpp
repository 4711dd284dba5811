// The attack companions bought in the real "Game" scene, fired as the weapon schemes fire them:
// the shadows replaying an attack, the jump attack's bomb, and the magic sword master's swords.
#include "BuffSceneFixture.h"

#include "buffs/JumpAttackSubBuffObj.h"
#include "buffs/JumpAttackSubExplosion.h"
#include "buffs/JumpAttackSubObj.h"
#include "buffs/MagicSwordMasterBuffObj.h"
#include "buffs/MultiAttackBuffObj.h"
#include "buffs/MultiAttackObj.h"
#include "buffs/ThrowSwordObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;

// Each test starts the scene, gives the character a stage buff by its row id, looks up the object
// behind that buff by effect, then runs frames and reads the object's state. The shadows and the
// bomb are fired by hand through ActiveBuff, while the swords need only frames to pass. Times are
// differences between Now() readings taken after single frames, so the checks on them allow a
// margin.
constexpr int kMulti1 = 14;
constexpr int kJumpBomb = 42;
constexpr int kMagicSwordMaster = 53;

class CompanionBuffs : public runtest::BuffScene {};

TEST_F(CompanionBuffs, ThreeShadowsReplayAnAttackAtPointThreeSixAndNineForAFifthOfASecondEachFainter) {
    Start(true);
    // Owning the same id again stacks onto one buff object, so a single lookup afterwards finds
    // all three shadows.
    for (int i = 0; i < 3; ++i) Own(kMulti1);
    auto* multi = Owned<MultiAttackBuffObj>(Effect::MULTI1);
    ASSERT_NE(multi, nullptr);
    ASSERT_EQ(multi->multiAttackObjs.size(), 3u) << "one shadow a stack";
    // The opacity is 0.7 divided by the shadow's number: 0.7, 0.35 and about 0.233.
    const float opacities[] = {0.7f, 0.35f, 0.7f / 3};
    for (std::size_t i = 0; i < 3; ++i) {
        MultiAttackObj* shadow = multi->multiAttackObjs[i];
        EXPECT_EQ(shadow->multiNum, static_cast<int>(i) + 1);
        ASSERT_NE(shadow->spriteRenderer, nullptr);
        EXPECT_FLOAT_EQ(shadow->spriteRenderer->color.a, opacities[i]);
        EXPECT_EQ(shadow->spriteRenderer->sortingOrder, 49 - static_cast<int>(i));
    }

    // As a scheme's first combo step fires it.
    const double start = Now();
    character->ActiveBuff(kMulti1, std::string("Attack1"));
    // -1 means not seen yet. A hidden time is taken only after a shown time, so the inactive state
    // before a shadow appears is not mistaken for its end.
    std::vector<double> shown(3, -1), hidden(3, -1);
    // The last shadow is due at 0.9 s and gone at 1.1 s, so 1.5 s covers all three.
    while (Now() - start < 1.5) {
        app->RunFrames(1);
        for (std::size_t i = 0; i < 3; ++i) {
            const bool on = multi->multiAttackObjs[i]->spriteObj->activeSelf();
            if (on && shown[i] < 0) shown[i] = Now() - start;
            if (!on && shown[i] >= 0 && hidden[i] < 0) hidden[i] = Now() - start;
        }
    }
    // The state is sampled once a frame, so a change can be noticed up to a frame late.
    const double frame = 1.0 / engine::Time::targetFrameRate();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(shown[i], 0.3 * static_cast<double>(i + 1), frame);
        EXPECT_NEAR(hidden[i] - shown[i], 0.2, frame);
    }
    EXPECT_TRUE(multi->multiAttackObjs[0]->animator->GetCurrentAnimatorStateInfo(0).IsName("Attack1"))
        << "the shadow played the character's own state";
}

TEST_F(CompanionBuffs, ABombBurstsOnTheFirstEnemyItTouchesOrAtTheEndOfItsFuse) {
    struct Case {
        const char* name;
        bool enemyInReach;
        int throwingBonus;
        // Whole multiplier of the expected hit. A bonus of 50 leaves it at 1, not 1.5.
        int factor;
    } cases[] = {
        {"an enemy in its way: at once, bonus 50 adds nothing", true, 50, 1},
        {"nothing in its way: at the fuse's end, bonus 100 doubles it", false, 100, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh boot for each case keeps the enemies, bonus and buff of the previous one out of
        // the measurement.
        Boot();
        Start(true);
        NoCriticals();
        Own(kJumpBomb);
        auto* buff = Owned<JumpAttackSubBuffObj>(Effect::JUMPATTACKSUB);
        ASSERT_NE(buff, nullptr);
        character->buffThrowingDamage = c.throwingBonus;
        // The enemy at 0.8 sets the bomb off, the one at 1.6 is there to be caught by the blast
        // alone, and the one at 12 must stay out of it.
        StandEnemyObj* touched = c.enemyInReach ? Sturdy(0.8f) : nullptr;
        StandEnemyObj* beside = c.enemyInReach ? Sturdy(1.6f) : nullptr;
        StandEnemyObj* far = Sturdy(12);
        ASSERT_NE(far, nullptr);
        Seconds(2);

        const double start = Now();
        character->ActiveBuff(kJumpBomb);
        // A thrown bomb leaves this list and returns when its blast is over, so the loop below
        // reads a list that is no longer empty as the end of the throw.
        ASSERT_EQ(buff->unusedJumpAttackSubObj.size(), 0u);
        double burst = -1;
        while (Now() - start < buff->duration + 1 && burst < 0) {
            app->RunFrames(1);
            if (!buff->unusedJumpAttackSubObj.empty()) burst = Now() - start;
        }
        ASSERT_GE(burst, 0) << "the bomb came back after its blast";
        // The return comes after the blast, so the blast's length is added to both expected times.
        const double blastEnd = JumpAttackSubObj::kBlastSeconds;
        if (c.enemyInReach) {
            EXPECT_LT(burst, 0.2 + blastEnd) << "at once";
            const Decimal hit(character->GetAdditionalAtk(static_cast<float>(buff->GetPower())) * c.factor);
            EXPECT_EQ(Lost(*touched), hit) << "once";
            EXPECT_EQ(Lost(*beside), hit);
        } else {
            EXPECT_NEAR(burst, buff->duration + blastEnd, 0.1);
        }
        EXPECT_EQ(Lost(*far), Decimal(0));
        EXPECT_FALSE(buff->unusedJumpAttackSubObj.front()->gameObject()->activeSelf());

        // The next throw takes the bomb again.
        Seconds(buff->delay);
        // Taken before the throw empties the list, to show that the same object is activated
        // again.
        JumpAttackSubObj* kept = buff->unusedJumpAttackSubObj.front();
        character->ActiveBuff(kJumpBomb);
        EXPECT_TRUE(buff->unusedJumpAttackSubObj.empty());
        EXPECT_TRUE(kept->gameObject()->activeSelf());
    }
}

TEST_F(CompanionBuffs, TheMagicSwordMasterThrowsItsThreeElementSwordsOnceACoolDown) {
    Start(true);
    NoCriticals();
    store->GetStageBuffData(kMagicSwordMaster)->chance1 = 0;
    Own(kMagicSwordMaster);
    auto* master = Owned<MagicSwordMasterBuffObj>(Effect::MAGICSWORDMASTER);
    ASSERT_NE(master, nullptr);
    // Set before any frame runs, because the first throw already carries the bonus in its attack.
    character->buffThrowingDamage = 100;
    app->RunFrames(2);
    ASSERT_EQ(master->throwSwordObjs.size(), 3u) << "the first frame throws";
    const float heights[] = {0.5f, 1.25f, 2};
    const int elements[] = {1, 2, 3};
    const int chances[] = {33, 25, 33};
    const int attack = character->GetAdditionalAtk(static_cast<float>(master->GetPower())) * 2;
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ThrowSwordObj* sword = master->throwSwordObjs[i];
        EXPECT_NEAR(sword->transform().localPosition().y, heights[i], 1e-4);
        EXPECT_EQ(sword->element, elements[i]);
        EXPECT_EQ(sword->chance, chances[i]);
        EXPECT_EQ(sword->atk, attack) << "a bonus of 100 doubles it";
        EXPECT_FALSE(sword->shot) << "each waits 0.3 s first";
    }
    Seconds(0.35);
    for (ThrowSwordObj* sword : master->throwSwordObjs) EXPECT_TRUE(sword->shot);
    Seconds(0.6);
    for (ThrowSwordObj* sword : master->throwSwordObjs) EXPECT_FALSE(sword->gameObject()->activeSelf()) << "15 units flown";
    // 0.35 s and 0.6 s have already passed, so this wait ends about 0.05 s after the cool-down,
    // while the new swords are still in flight.
    Seconds(master->delay - 0.9);
    int thrown = 0;
    for (ThrowSwordObj* sword : master->throwSwordObjs) thrown += sword->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(thrown, 3) << "again after the cool-down";
}

}  // namespace
