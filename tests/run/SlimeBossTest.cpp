// The slime of the sample pack in the sample Game scene: its alternating draw, the split into pieces
// that charge, the aimed dashes from a drawn set of places, the fuse and the smash that hurts a
// character on the ground, its pieces, and a death while split.
#include "BossArena.h"

#include "bosses/SlimeBoss.h"
#include "bosses/SmallSlimeBoss.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

using runtest::BossArena;

// Fights the slime in the arena and checks its choice of pattern, its two split attacks, its
// smash, its pieces and its death. Slime brings the boss past its entrance and stops its loop;
// Begin then makes the loop draw a chosen pattern and waits until the draw is recorded. The pieces
// report back through counters on the boss, such as pieces ready, dashes ended and pieces
// returned, and the tests step through an attack by waiting for these counts. A round is over when
// frame.patternOn is true again, and the next Begin must wait for that.
class SlimeFight : public BossArena {
protected:
    void SetUp() override {
        BossArena::SetUp();
        keepTheWayClear = true;
        // The character must outlast several rounds of attacks; only the smash test takes this
        // protection off. The pointers are checked because the arena's own set-up may have failed.
        if (run != nullptr && run->playerObj != nullptr) run->playerObj->SetInvincibleOn(true);
    }
    // Past its entrance, with the loop let go.
    SlimeBoss* Slime(const std::function<void(SlimeBoss&)>& tune = {}) {
        auto* boss = Bring<SlimeBoss>("306", false, tune);
        if (boss == nullptr || !RunUntil([&] { return boss->bossAppear; }, 5)) return nullptr;
        // Left running, the loop would draw patterns of its own between the steps of a test.
        boss->StopAllCoroutines();
        boss->frame.patternOn = false;
        return boss;
    }
    // The loop draws pattern n now.
    void Begin(SlimeBoss& boss, int n) {
        // The number is captured by value, because the function stays with the boss after this
        // call returns.
        boss.frame.nextPattern = [n] { return n; };
        // Counted first, so that an earlier round's draw is not taken for the new one. A failed
        // wait ends only this helper, not the test that called it.
        const int drawn = Count("pattern");
        boss.PatternStart();
        ASSERT_TRUE(RunUntil([&] { return Count("pattern") > drawn; }, 5));
    }
    static int Shown(const SlimeBoss& boss) {
        int n = 0;
        for (const SmallSlimeBoss* piece : boss.smallSlimeBosses) n += piece->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(SlimeFight, TheDrawAlternatesAfterTwoEqualPatterns) {
    SlimeBoss* boss = Slime();
    ASSERT_NE(boss, nullptr);
    struct Case {
        std::vector<int> record;
        int next;
    };
    // Each record holds the same pattern twice, so the next one has to be the other, whatever the
    // draw would have been.
    for (const Case& c : {Case{{1, 1}, 2}, Case{{2, 2}, 1}}) {
        boss->frame.patternRecord = c.record;
        EXPECT_EQ(boss->GetNextPattern(), c.next);
    }
    EXPECT_FALSE(run->TheStageRoot()->stopBoss) << "the slime does not hold the stage";
}

TEST_F(SlimeFight, AChargeSplitsThePiecesToTheirPlacesThenFusesAndSmashes) {
    SlimeBoss* boss = Slime();
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->smallSlimeBosses.size(), 6u);
    // The same boss goes through four rounds, which shows that its counters and pieces are ready
    // for use again after a fuse.
    for (int fight = 0; fight < 4; ++fight) {
        SCOPED_TRACE(fight);
        Begin(*boss, 1);
        // From the second round on the count may still stand at 6 from the round before; without
        // this wait the next one could pass before the split.
        ASSERT_TRUE(RunUntil([&] { return boss->pattern1ReadyCount == 0; }, 5)) << "the split counts anew";
        ASSERT_TRUE(RunUntil([&] { return boss->pattern1ReadyCount == 6; }, 5));
        EXPECT_FALSE(boss->bodyObj->activeSelf()) << "the body hides while split";
        // Equal places fall together in a set, so six entries mean that no two pieces share one.
        std::set<std::pair<float, float>> places;
        for (const SmallSlimeBoss* piece : boss->smallSlimeBosses) places.insert({piece->startPosition.x, piece->startPosition.y});
        EXPECT_EQ(places.size(), 6u) << "every piece a place of its own";
        EXPECT_LT(boss->smallSlimeBosses[0]->mainAttackType, 3);
        // The main piece's attack type is also the index of its place in the list.
        const engine::Vector3 mainPlace = boss->smallSlimePosition[static_cast<std::size_t>(boss->smallSlimeBosses[0]->mainAttackType)];
        EXPECT_EQ(boss->smallSlimeBosses[0]->startPosition, mainPlace) << "the main piece takes one of the first three";
        // The clip of the smash is the sign that the pieces have fused, so the body must be back
        // and the pieces hidden.
        ASSERT_TRUE(RunUntil([&] { return Plays(*boss, "Pattern2"); }, 20));
        EXPECT_TRUE(boss->bodyObj->activeSelf());
        EXPECT_EQ(Shown(*boss), 0) << "fused";
        ASSERT_TRUE(RunUntil([&] { return boss->frame.patternOn; }, 10));
    }
}

TEST_F(SlimeFight, TheDashesComeFromOneDrawnSetOfSixPlacesAndOnlyTheSubPiecesDash) {
    SlimeBoss* boss = Slime([](SlimeBoss& s) { s.p3AttackWarningTime = 0.3f; });
    ASSERT_NE(boss, nullptr);
    // Two sets of six places, one for each piece. ReadSet picks them by the index 0 or 1.
    ASSERT_EQ(boss->p3ReadyInfo.size(), 12u);
    std::vector<engine::Vector3> first, second, target;
    ASSERT_TRUE(SlimeBoss::ReadSet(boss->p3ReadyInfo, 0, first, target));
    ASSERT_TRUE(SlimeBoss::ReadSet(boss->p3ReadyInfo, 1, second, target));
    std::set<int> setsSeen;
    for (int fight = 0; fight < 6; ++fight) {
        SCOPED_TRACE(fight);
        Begin(*boss, 2);
        ASSERT_TRUE(RunUntil([&] { return boss->pattern3ReadyMoveCount == 6; }, 5));
        // The six places must match one whole set; a mixture of the two fails.
        ASSERT_TRUE(boss->p3ReadyPosition == first || boss->p3ReadyPosition == second);
        setsSeen.insert(boss->p3ReadyPosition == first ? 0 : 1);
        // Taken once the pieces are in place and compared after the dashes, so the way to the
        // place does not count as a dash.
        const engine::Vector3 mainAt = boss->smallSlimeBosses[0]->transform().position();
        // Five ends for six pieces, as the main one stays where it is.
        ASSERT_TRUE(RunUntil([&] { return boss->pattern3AttackEndCount == 5; }, 15));
        EXPECT_EQ(boss->smallSlimeBosses[0]->transform().position(), mainAt) << "the main piece does not dash";
        ASSERT_TRUE(RunUntil([&] { return boss->frame.patternOn; }, 10));
    }
    // Both sets must have turned up within the six rounds.
    EXPECT_EQ(setsSeen, (std::set<int>{0, 1}));
}

// After a charge, an aimed run fuses only once every piece is back.
TEST_F(SlimeFight, AfterAChargeTheDashesFuseWhenAllPiecesAreBack) {
    SlimeBoss* boss = Slime([](SlimeBoss& s) { s.p3AttackWarningTime = 0.3f; });
    ASSERT_NE(boss, nullptr);
    Begin(*boss, 1);
    // The charge must run to its end first, so that the dashes begin with whatever it left in the
    // return count.
    ASSERT_TRUE(RunUntil([&] { return boss->frame.patternOn; }, 30));
    Begin(*boss, 2);
    ASSERT_TRUE(RunUntil([&] { return boss->pattern3AttackEndCount == 5; }, 15));
    int fuses = 0;
    bool fused = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            // The clip plays over many polls. Comparing with the poll before counts only its
            // beginnings, and so the number of fuses.
            const bool now = Plays(*boss, "Pattern1End");
            if (now && !fused) {
                ++fuses;
                EXPECT_EQ(boss->pattern1ReturnCount, 6) << "every piece is back";
            }
            fused = now;
            return boss->frame.patternOn;
        },
        15));
    EXPECT_EQ(fuses, 1);
}

TEST_F(SlimeFight, TheSmashHurtsACharacterOnTheGroundAnywhereAndNotOneInTheAir) {
    struct Case {
        const char* name;
        bool grounded;
        bool hurt;
    };
    for (const Case& c : {Case{"on the ground", true, true}, Case{"in the air", false, false}}) {
        SCOPED_TRACE(c.name);
        SlimeBoss* boss = Slime();
        ASSERT_NE(boss, nullptr);
        CharacterObject& character = *run->playerObj;
        // The fixture's protection comes off, or the smash would take nothing in either case.
        character.SetInvincibleOn(false);
        character.autoDamageOn = false;
        character.invincibleOn = false;
        // Set by hand right before the smash with no frame in between, so the game cannot
        // overwrite it.
        character.isGrounded = c.grounded;
        const engine::Decimal before = character.GetLife();
        boss->Pattern2Attack();
        // On the ground the loss is exactly the boss's attack value, wherever the character
        // stands.
        EXPECT_EQ(before - character.GetLife(), c.hurt ? boss->atk : engine::Decimal(0));
        // The next case runs frames while its boss enters, and the character needs its protection
        // again for that.
        character.SetInvincibleOn(true);
        engine::GameObject::DestroyImmediate(boss->gameObject());
    }
}

TEST_F(SlimeFight, AHitAlwaysCountsForTheSlimeAndNeverForAPiece) {
    SlimeBoss* boss = Slime();
    ASSERT_NE(boss, nullptr);
    // After the end of the game the base refuses hits, which separates the reported answer from
    // any loss of life.
    boss->GameEnd();
    EXPECT_TRUE(Hit(*boss, 10)) << "refused by the base, still reported";
    EXPECT_TRUE(Sounding(124));
    SmallSlimeBoss& piece = *boss->smallSlimeBosses[1];
    const engine::Decimal life = boss->life;
    // 500 is far more than the hit of 10 above, yet neither the boss's life nor the piece may show
    // it.
    piece.Attacked(500, AttackEffectObject::AttackType::MELEE, 0, 1, false, {3, 3}, -1);
    EXPECT_EQ(boss->life, life);
    EXPECT_FALSE(piece.dead);
}

TEST_F(SlimeFight, APieceFallenBelowTheTrackIsHeldThere) {
    SlimeBoss* boss = Slime();
    ASSERT_NE(boss, nullptr);
    SmallSlimeBoss& piece = *boss->smallSlimeBosses[2];
    // Pieces are hidden outside a split. This one is switched on and given a dynamic body so that
    // it really falls.
    piece.gameObject()->SetActive(true);
    ASSERT_NE(piece.m_rigidbody, nullptr);
    piece.m_rigidbody->SetBodyType(engine::Rigidbody2D::BodyType::Dynamic);
    piece.GroundEnterCheck();
    piece.transform().SetPosition({0, -14, 0});
    RunFor(0.3f);
    // Freezing every axis is what holds the piece; the unchanged height half a second later
    // confirms it.
    EXPECT_EQ(piece.m_rigidbody->constraints(), engine::Rigidbody2D::Constraints::FreezeAll);
    const float y = piece.transform().position().y;
    RunFor(0.5f);
    EXPECT_NEAR(piece.transform().position().y, y, 1e-4f) << "held at its depth";
}

TEST_F(SlimeFight, ADashAimedStraightUpEndsAtOnceAndAShortWarningDoesNotFade) {
    SlimeBoss* boss = Slime();
    ASSERT_NE(boss, nullptr);
    int ends = 0;
    // Far below the five ends that complete the dashes, so this single end cannot set off the
    // fuse.
    boss->pattern3AttackEndCount = -100;
    SmallSlimeBoss& piece = *boss->smallSlimeBosses[1];
    piece.gameObject()->SetActive(true);
    // Place and aim share x = 2, so the direction has no sideways part. The coroutine runs on the
    // boss, and the piece may attack only after it has reported ready.
    boss->StartCoroutine(piece.Pattern3Ready({}, {2, 0, 0}, {2, 5, 0}, 0.4f, 10, 5));
    ASSERT_TRUE(RunUntil([&] { return boss->pattern3ReadyMoveCount == 1; }, 2));
    const int before = boss->pattern3AttackEndCount;
    const float start = engine::Time::fixedTime();
    piece.Pattern3Attack();
    ASSERT_TRUE(RunUntil([&] { return boss->pattern3AttackEndCount > before; }, 2));
    ends = boss->pattern3AttackEndCount - before;
    EXPECT_EQ(ends, 1);
    // The dash adds no time of its own: from the attack to its end only the 0.4 s warning passes.
    EXPECT_NEAR(engine::Time::fixedTime() - start, 0.4f, 0.05f) << "the warning's time, no fade";
}

TEST_F(SlimeFight, TheOutlineBlinksFourStepsAndClearsWhenSwitchedOff) {
    SlimeBoss* boss = Slime();
    ASSERT_NE(boss, nullptr);
    auto* sprite = boss->bodyObj->GetComponent<engine::SpriteRenderer>();
    auto* blinker = boss->bodyObj->AddComponent<SlimeBossOutlineControl>();
    blinker->spriteRenderer = sprite;
    blinker->OutlineOn(true);
    struct Step {
        float red;
        float size;
        bool operator==(const Step&) const = default;
    };
    std::vector<Step> steps;
    RunUntil(
        [&] {
            // Red and white are told apart by the green channel, which is 0 in red only.
            const Step now{sprite->material.GetColor("_OutlineColor").g == 0 ? 1.0f : 0.0f, sprite->material.GetFloat("_OutlineSize")};
            // A step is recorded only when it differs from the last one, so the number of polls
            // per step does not matter.
            if (sprite->material.GetFloat("_Outline") == 1 && (steps.empty() || !(steps.back() == now))) steps.push_back(now);
            // The fifth step repeats the first, which shows that the four steps start over.
            return steps.size() == 5;
        },
        1);
    EXPECT_EQ(steps, (std::vector<Step>{{1, 3}, {1, 1}, {0, 3}, {0, 1}, {1, 3}})) << "thick red, thin red, thick white, thin white";
    blinker->OutlineOn(false);
    EXPECT_EQ(sprite->material.GetFloat("_Outline"), 0);
}

// A slime killed while split fuses no more: its pieces hide with its death and it retires. Each
// case is a fresh run, as the death ends it.
class SlimeDeath : public SlimeFight, public ::testing::WithParamInterface<int> {};

TEST_P(SlimeDeath, ASlimeKilledWhileSplitHidesItsPiecesAndIsRetired) {
    SlimeBoss* boss = Slime();
    ASSERT_NE(boss, nullptr);
    Begin(*boss, GetParam());
    // The kill has to come while all six pieces are out, in the charge as well as in the dashes.
    ASSERT_TRUE(RunUntil([&] { return Shown(*boss) == 6; }, 5));
    Kill(*boss);
    ASSERT_TRUE(boss->dead);
    // No frame runs after the kill, so the pieces must be hidden by the death itself.
    EXPECT_EQ(Shown(*boss), 0);
    const engine::Handle<engine::GameObject> body(boss->gameObject());
    // The draw made by Begin is already counted; the death must add no further one.
    const int drawn = Count("pattern");
    RunFor(0.6f);
    EXPECT_TRUE(Plays(*boss, "Dead"));
    RunFor(2);
    ASSERT_NE(body.Get(), nullptr);
    EXPECT_FALSE(body.Get()->activeSelf());
    EXPECT_EQ(Count("pattern"), drawn);
}

// Pattern 1 is the charge and pattern 2 the aimed dashes; the names appear in the test list in
// place of the numbers.
INSTANTIATE_TEST_SUITE_P(Split, SlimeDeath, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return info.param == 1 ? "charging" : "dashing"; });

}  // namespace
