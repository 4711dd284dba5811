// The down shots and the ground crush in the real "Game" scene: the shots fan out by stack, carry
// the throwing bonus twice, end or bounce by what they meet; the crush's wave runs along the
// ground raising its crushes, which strike each enemy once and lift the ordinary ones.
#include "BuffSceneFixture.h"

#include "buffs/DownShotBuffObj.h"
#include "buffs/DownShotObj.h"
#include "buffs/GroundCrushEffectObj.h"
#include "buffs/GroundCrushMasterBuffObj.h"
#include "buffs/GroundCrushMasterEffectObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/BlockObject.h"
#include "run/RunLoadout.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Decimal;
using engine::GameObject;
using engine::Vector3;
using Effect = BuffData::EFFECT;
using runtest::kGround;

constexpr int kDownShots = 16;
constexpr int kKunaiMaster = 50;
constexpr int kUpShots = 15;
constexpr int kGroundCrush = 58;

// An angle in degrees, 0 to 360.
float Turn(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    return z < 0 ? z + 360 : z;
}

class GroundShots : public runtest::BuffScene {
protected:
    // A still box in the world, tagged and carrying a block kind when asked.
    template <typename Kind = BlockObject>
    GameObject* Obstacle(const char* tag, Vector3 at, engine::Vector2 size, bool kind) {
        GameObject* box = GameObject::Create("Obstacle", scene->objectRoot);
        box->tag = tag;
        box->transform().SetPosition(at);
        box->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        if (kind) box->AddComponent<Kind>();
        return box;
    }
    DownShotBuffObj* DownShots(int stacks) {
        store->GetStageBuffData(kDownShots)->maxOverlap = 5;
        for (int i = 0; i < stacks; ++i) Own(kDownShots);
        return Owned<DownShotBuffObj>(Effect::MULTI3);
    }
};

TEST_F(GroundShots, EachStackFiresOneShotFannedDownwardFromAboveAndAhead) {
    struct Case {
        int stacks;
        std::vector<float> angles;
    };
    const Case cases[] = {{1, {-45}}, {3, {-45, -60, -30}}, {5, {-45, -60, -30, -15, -45}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stacks);
        Boot();
        Start();
        DownShotBuffObj* shots = DownShots(c.stacks);
        ASSERT_NE(shots, nullptr);
        EXPECT_EQ(shots->GetOverlap(), c.stacks);
        const Vector3 from = character->transform().position() + Vector3{0.2f, 1, 0};
        character->ActiveBuff(static_cast<int>(Effect::MULTI3));
        ASSERT_EQ(shots->usingShots.size(), c.angles.size());
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            const FannedShotObj* shot = shots->usingShots[i];
            EXPECT_FLOAT_EQ(Turn(shot->transform().rotation()), Turn(c.angles[i])) << i;
            EXPECT_NEAR(Vector3::Distance(shot->startPosition, from), 0, 1e-4) << i;
            EXPECT_TRUE(shot->gameObject()->activeSelf());
        }
        Seconds(1.2);
        EXPECT_TRUE(shots->usingShots.empty()) << "ground or their range ended them all";
        EXPECT_EQ(shots->idleShots.size(), c.angles.size());
        character->ActiveBuff(static_cast<int>(Effect::MULTI3));
        EXPECT_EQ(shots->idleShots.size() + shots->usingShots.size(), c.angles.size()) << "the same shots again";
    }
}

// The throwing bonus counts twice: its whole-number factor at the launch, then its share of the
// launch damage on the hit.
TEST_F(GroundShots, AShotsHitCarriesTheThrowingBonusAtLaunchAndAgainOnTheHit) {
    struct Case {
        int bonus;
        int launchFactor;
    };
    for (const Case& c : {Case{0, 1}, Case{50, 1}, Case{150, 2}}) {
        SCOPED_TRACE(c.bonus);
        Boot();
        Start();
        NoCriticals();
        character->buffThrowingDamage = c.bonus;
        DownShotBuffObj* shots = DownShots(1);
        ASSERT_NE(shots, nullptr);
        StandEnemyObj* enemy = Sturdy(1.0f);
        ASSERT_NE(enemy, nullptr);
        Seconds(0.3);
        character->ActiveBuff(static_cast<int>(Effect::MULTI3));
        Seconds(0.3);
        const int launch = character->GetAdditionalAtk(static_cast<float>(shots->GetPower())) * c.launchFactor;
        EXPECT_EQ(Lost(*enemy), Decimal(launch + launch * c.bonus / 100));
        EXPECT_TRUE(shots->usingShots.empty()) << "the hit ended the shot";
    }
}

// What a shot meets: ground ends it, or with the master turns it back once; walls and breakable
// blocks end it always; an edge block turns a master's shot back and lets another through; other
// blocks let it through.
TEST_F(GroundShots, AShotEndsBouncesOrPassesByWhatItMeets) {
    enum class Then { ENDS, BOUNCES, PASSES };
    enum class Kind { NONE, WALL, BREAK, EDGE, TRAP };
    struct Case {
        const char* name;
        const char* tag;
        Kind kind;
        bool master;
        Then then;
    };
    const Case cases[] = {
        {"ground ends a shot", "Ground", Kind::NONE, false, Then::ENDS},
        {"ground turns a master's shot back", "Ground", Kind::NONE, true, Then::BOUNCES},
        {"a wall ends even a master's shot", "Block", Kind::WALL, true, Then::ENDS},
        {"a breakable block ends a shot", "Block", Kind::BREAK, false, Then::ENDS},
        {"an edge block turns a master's shot back", "Block", Kind::EDGE, true, Then::BOUNCES},
        {"an edge block lets another shot through", "Block", Kind::EDGE, false, Then::PASSES},
        {"a trap block lets a master's shot through", "Block", Kind::TRAP, true, Then::PASSES},
        {"something untagged is not met", "Untagged", Kind::NONE, true, Then::PASSES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        DownShotBuffObj* shots = DownShots(1);
        ASSERT_NE(shots, nullptr);
        // Far above the stage's own ground: a floor piece across the shot's way down, and a ceiling
        // across its way back up.
        const Vector3 from = character->transform().position() + Vector3{1, 4, 0};
        const engine::Vector2 flat{3, 0.2f};
        switch (c.kind) {
            case Kind::NONE: Obstacle(c.tag, from + Vector3{1.5f, -1.5f, 0}, flat, false); break;
            case Kind::WALL: Obstacle<WallBlockObj>(c.tag, from + Vector3{1.5f, -1.5f, 0}, flat, true); break;
            case Kind::BREAK: Obstacle<BreakBlockObj>(c.tag, from + Vector3{1.5f, -1.5f, 0}, flat, true); break;
            case Kind::EDGE: Obstacle<EdgeBlockObj>(c.tag, from + Vector3{1.5f, -1.5f, 0}, flat, true); break;
            case Kind::TRAP: Obstacle<TrapBlockObj>(c.tag, from + Vector3{1.5f, -1.5f, 0}, flat, true); break;
        }
        Obstacle("Ground", from + Vector3{3, 0, 0}, flat, false);
        shots->SetMaster(c.master);
        character->ActiveBuff(static_cast<int>(Effect::MULTI3));
        ASSERT_EQ(shots->usingShots.size(), 1u);
        FannedShotObj* shot = shots->usingShots.front();
        shot->Shot(shots, 0, from, shot->atk, c.master);
        // Past the floor piece, short of the ceiling.
        Seconds(0.2);
        switch (c.then) {
            case Then::ENDS: EXPECT_FALSE(shot->gameObject()->activeSelf()); break;
            case Then::BOUNCES:
                ASSERT_TRUE(shot->gameObject()->activeSelf());
                EXPECT_FLOAT_EQ(Turn(shot->transform().rotation()), 45);
                EXPECT_FALSE(shot->reflect) << "once only";
                Seconds(0.2);
                EXPECT_FALSE(shot->gameObject()->activeSelf()) << "the next ground ends it";
                break;
            case Then::PASSES:
                ASSERT_TRUE(shot->gameObject()->activeSelf());
                EXPECT_FLOAT_EQ(Turn(shot->transform().rotation()), Turn(-45));
                Seconds(0.1);
                EXPECT_LT(shot->transform().position().y, from.y - 1.6f) << "through the floor piece";
                break;
        }
    }
}

TEST_F(GroundShots, TheKunaiMasterOwnedBeforeMakesTheShotsBounce) {
    Start();
    Own(kKunaiMaster);
    DownShotBuffObj* shots = DownShots(1);
    ASSERT_NE(shots, nullptr);
    EXPECT_TRUE(shots->master);
    character->ActiveBuff(static_cast<int>(Effect::MULTI3));
    ASSERT_EQ(shots->usingShots.size(), 1u);
    EXPECT_TRUE(shots->usingShots.front()->reflect);
}

// Bought after the shots, the kunai master lets the up and down shots held bounce from then on.
TEST_F(GroundShots, TheKunaiMasterBoughtLaterMakesTheShotsHeldBounce) {
    Start();
    DownShotBuffObj* down = DownShots(1);
    Own(kUpShots);
    auto* up = Owned<FannedShotBuffObj>(Effect::MULTI2);
    ASSERT_TRUE(down != nullptr && up != nullptr);
    EXPECT_FALSE(down->master);
    EXPECT_FALSE(up->master);
    Own(kKunaiMaster);
    app->RunFrames(1);
    EXPECT_TRUE(down->master);
    EXPECT_TRUE(up->master);
    character->ActiveBuff(static_cast<int>(Effect::MULTI2));
    ASSERT_EQ(up->usingShots.size(), 1u);
    EXPECT_TRUE(up->usingShots.front()->reflect);
}

class GroundCrush : public GroundShots {
protected:
    // The crush owned with a crush every `interval` ms and the wave's time.
    GroundCrushMasterBuffObj* OwnCrush(int interval, float seconds) {
        Own(kGroundCrush);
        auto* crush = Owned<GroundCrushMasterBuffObj>(Effect::GROUNDCRUSH);
        if (crush == nullptr) return nullptr;
        crush->stageBuffData.chance1 = interval;
        crush->duration = seconds;
        // Switched on now: its first launch may come from the next physics step on.
        Seconds(0.1);
        return crush;
    }
    // Every crush the wave made: idle ones and those under way.
    std::vector<GroundCrushEffectObj*> Crushes() const {
        return run->TheStageRoot()->gameObject()->GetComponentsInChildren<GroundCrushEffectObj>(true);
    }
    int Shown() const {
        int n = 0;
        for (GroundCrushEffectObj* crush : Crushes()) n += crush->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
};

// Crushes due at 0.3, 0.6 and 0.9 s after the launch; the wave runs along the ground until it is
// switched off at 0.5 s, which ends the crushes still to come.
TEST_F(GroundCrush, TheWaveRunsAlongTheGroundRaisingCrushesUntilItsTimeEnds) {
    Start();
    GroundCrushMasterBuffObj* crush = OwnCrush(300, 0.5f);
    ASSERT_NE(crush, nullptr);
    GroundCrushMasterEffectObj* wave = crush->groundCrushMasterEffectObj;
    ASSERT_NE(wave, nullptr);
    const float start = character->transform().position().x + 1;
    character->ActiveBuff(static_cast<int>(Effect::GROUNDCRUSH));
    ASSERT_TRUE(wave->gameObject()->activeSelf());
    EXPECT_TRUE(wave->moveOn) << "its probe found ground";
    EXPECT_TRUE(wave->spriteRootObj->activeSelf());
    Seconds(0.25);
    EXPECT_NEAR(wave->transform().position().x - start, 11.2f * 0.25f, 0.4f);
    EXPECT_EQ(Crushes().size(), 0u);
    Seconds(0.1);
    EXPECT_EQ(Shown(), 1) << "the first crush at 0.3 s";
    Seconds(0.2);
    EXPECT_FALSE(wave->gameObject()->activeSelf()) << "switched off at 0.5 s";
    Seconds(0.6);
    EXPECT_EQ(Crushes().size(), 1u) << "only the first was raised";
    EXPECT_EQ(Shown(), 0) << "its animation's end handed it back";
    character->ActiveBuff(static_cast<int>(Effect::GROUNDCRUSH));
    EXPECT_FALSE(wave->gameObject()->activeSelf()) << "within the cool-down";
}

TEST_F(GroundCrush, OverEmptySpaceTheWaveStaysHiddenAndItsCrushesRiseWhereItIs) {
    Start();
    GroundCrushMasterBuffObj* crush = OwnCrush(300, 0.5f);
    ASSERT_NE(crush, nullptr);
    GroundCrushMasterEffectObj* wave = crush->groundCrushMasterEffectObj;
    character->transform().SetPosition(character->transform().position() + Vector3{0, 4, 0});
    character->ActiveBuff(static_cast<int>(Effect::GROUNDCRUSH));
    const float at = wave->transform().position().x;
    EXPECT_FALSE(wave->moveOn);
    EXPECT_FALSE(wave->spriteRootObj->activeSelf());
    // The physics time of each crush's rise, a crush taken again counting once more.
    std::vector<double> rises;
    std::map<GroundCrushEffectObj*, bool> shown;
    const engine::Time::Ticks launched = engine::Time::FixedTicks();
    for (int f = 0; f < 33; ++f) {
        app->RunFrames(1);
        for (GroundCrushEffectObj* made : Crushes()) {
            const bool now = made->gameObject()->activeSelf();
            if (now && !shown[made]) rises.push_back(engine::Time::ToSeconds(engine::Time::FixedTicks() - launched));
            shown[made] = now;
            if (now) {
                EXPECT_NEAR(made->transform().position().x, at, 1e-3) << "where the wave is";
            }
        }
    }
    ASSERT_EQ(rises.size(), 3u) << "no switch-off ends them";
    const double late = 1.0 / engine::Time::targetFrameRate() + engine::Time::ToSeconds(engine::Time::FixedStepTicks());
    for (std::size_t i = 0; i < rises.size(); ++i) {
        EXPECT_GE(rises[i], 0.3 * static_cast<double>(i + 1) - 1e-6) << i;
        EXPECT_LE(rises[i], 0.3 * static_cast<double>(i + 1) + late) << i;
    }
    EXPECT_TRUE(wave->gameObject()->activeSelf());
}

TEST_F(GroundCrush, ACrushStrikesEachEnemyInItOnceAndLiftsOnlyTheOrdinaryOnes) {
    Start();
    NoCriticals();
    GroundCrushMasterBuffObj* crush = OwnCrush(300, 1.5f);
    ASSERT_NE(crush, nullptr);
    // Where the wave stands when its first crush rises.
    const float first = 1 + 11.2f * 0.3f;
    StandEnemyObj* ordinary = Sturdy(first - 0.3f);
    StandEnemyObj* boss = Sturdy(first + 0.3f, true);
    ASSERT_TRUE(ordinary != nullptr && boss != nullptr);
    Seconds(0.3);
    character->ActiveBuff(static_cast<int>(Effect::GROUNDCRUSH));
    float lifted[2] = {0, 0};
    for (int f = 0; f < 30; ++f) {
        app->RunFrames(1);
        lifted[0] = std::max(lifted[0], ordinary->m_rigidbody->velocity().y);
        lifted[1] = std::max(lifted[1], boss->m_rigidbody->velocity().y);
    }
    const Decimal strike(character->GetAdditionalAtk(static_cast<float>(crush->GetPower())));
    EXPECT_EQ(Lost(*ordinary), strike) << "one strike";
    EXPECT_EQ(Lost(*boss), strike) << "one strike";
    EXPECT_GT(lifted[0], 4.0f) << "thrown up";
    EXPECT_LT(lifted[1], 0.5f) << "a boss stays down";
}

}  // namespace
