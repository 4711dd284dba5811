// The thrown swords, the upper attack's ground wave and the up shots in the real "Game" scene:
// swords wait, grow and fly through every enemy toward the farthest one on screen; the wave runs
// along the ground to the first enemy; the up shots fan upward by stack.
#include "BuffSceneFixture.h"

#include "buffs/ElementLightningObj.h"
#include "buffs/GroundCrushMasterBuffObj.h"
#include "buffs/GroundCrushMasterEffectObj.h"
#include "buffs/ThrowSwordBuffObj.h"
#include "buffs/ThrowSwordObj.h"
#include "buffs/UpShotBuffObj.h"
#include "buffs/UpShotObj.h"
#include "buffs/UpperSubBuffObj.h"
#include "buffs/UpperSubObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "enemies/EnemyParts.h"
#include "run/RunLayers.h"
#include "run/RunLoadout.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Decimal;
using engine::Vector3;
using Effect = BuffData::EFFECT;
using runtest::kGround;

constexpr int kThrowFire = 38;
constexpr int kThrowLightning = 40;
constexpr int kUpperSub = 41;
constexpr int kUpShots = 15;
constexpr int kGroundCrush = 58;

float Turn(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    return z < 0 ? z + 360 : z;
}

class Projectiles : public runtest::BuffScene {
protected:
    template <typename T>
    std::vector<T*> Made() const {
        return scene->gameObject()->GetComponentsInChildren<T>(true);
    }
    // A sword buff of that uid, waiting `wait` seconds and landing its element by that chance.
    ThrowSwordBuffObj* Swords(int uid, Effect effect, float wait, int chance) {
        Own(uid);
        auto* swords = Owned<ThrowSwordBuffObj>(effect);
        if (swords == nullptr) return nullptr;
        swords->delay = wait;
        swords->stageBuffData.chance1 = chance;
        return swords;
    }
};

TEST_F(Projectiles, WithNoEnemyOnScreenASwordIsNeitherThrownNorMade) {
    Start();
    ThrowSwordBuffObj* swords = Swords(kThrowFire, Effect::THROWSWORDF, 0.3f, 100);
    ASSERT_NE(swords, nullptr);
    character->ActiveBuff(static_cast<int>(Effect::THROWSWORDF));
    EXPECT_TRUE(Made<ThrowSwordObj>().empty());
}

// The sword waits behind the character for its delay, then flies through every enemy on its way
// and ends 15 units on; its element lands by its chance, and a failed roll still hurts.
TEST_F(Projectiles, ASwordFliesThroughEveryEnemyTowardTheFarthestAndLandsItsElementByItsChance) {
    struct Case {
        const char* name;
        int chance;
        int bonus;
        int factor;
    };
    const Case cases[] = {{"a sure element", 100, 0, 1}, {"a failed roll still hurts", -1, 0, 1},
                          {"a throwing bonus of 50 adds nothing", -1, 50, 1}, {"one of 100 doubles", -1, 100, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        NoCriticals();
        character->buffThrowingDamage = c.bonus;
        ThrowSwordBuffObj* swords = Swords(kThrowFire, Effect::THROWSWORDF, 0.3f, c.chance);
        ASSERT_NE(swords, nullptr);
        StandEnemyObj* near = Sturdy(6);
        StandEnemyObj* far = Sturdy(9);
        ASSERT_TRUE(near != nullptr && far != nullptr);
        Seconds(0.3);
        character->ActiveBuff(static_cast<int>(Effect::THROWSWORDF));
        const auto made = Made<ThrowSwordObj>();
        ASSERT_EQ(made.size(), 1u);
        ThrowSwordObj* sword = made.front();
        EXPECT_EQ(sword->transform().parent(), &swords->transform()) << "it follows the character while it waits";
        EXPECT_FLOAT_EQ(sword->transform().localPosition().x, -1);
        EXPECT_GE(sword->transform().localPosition().y, ThrowSwordBuffObj::kLowest);
        EXPECT_LE(sword->transform().localPosition().y, ThrowSwordBuffObj::kHighest);
        Seconds(0.2);
        EXPECT_FALSE(sword->shot) << "still waiting";
        EXPECT_EQ(Lost(*near), Decimal(0));
        Seconds(0.8);
        const int launch = character->GetAdditionalAtk(static_cast<float>(swords->GetPower())) * c.factor;
        if (c.chance == 100) {
            // The fire it lands burns on top.
            EXPECT_TRUE(near->debuffDic.count(1));
            EXPECT_TRUE(far->debuffDic.count(1));
            EXPECT_GT(Lost(*far), Decimal(launch)) << "through the first enemy to the farthest";
        } else {
            EXPECT_EQ(Lost(*near), Decimal(launch));
            EXPECT_EQ(Lost(*far), Decimal(launch)) << "through the first enemy to the farthest";
            EXPECT_TRUE(near->debuffDic.empty());
        }
        EXPECT_FALSE(sword->gameObject()->activeSelf()) << "15 units on it ended";
        EXPECT_EQ(swords->unusedSwordObj.size(), 1u);
    }
}

TEST_F(Projectiles, ALightningSwordStartsAChainOnTheFirstEnemyItMeets) {
    Start();
    NoCriticals();
    ThrowSwordBuffObj* swords = Swords(kThrowLightning, Effect::THROWSWORDL, 0.1f, -1);
    ASSERT_NE(swords, nullptr);
    StandEnemyObj* a = Sturdy(6);
    StandEnemyObj* b = Sturdy(8);
    ASSERT_TRUE(a != nullptr && b != nullptr);
    Seconds(0.3);
    character->ActiveBuff(static_cast<int>(Effect::THROWSWORDL));
    Seconds(0.5);
    const int sword = character->GetAdditionalAtk(static_cast<float>(swords->GetPower()));
    const auto row = store->GetStageBuffData(3);
    const int strike = character->GetElementAtk(static_cast<float>(row->power));
    // The chain strikes a, b and a again; the sword passes through both.
    EXPECT_EQ(Lost(*a), Decimal(sword + 2 * strike));
    EXPECT_EQ(Lost(*b), Decimal(sword + strike));
    EXPECT_FALSE(a->debuffDic.count(3)) << "the roll failed: no lightning debuff";
}

// A target at or behind the sword gives it no forward flight; it ends after 15 units all the same.
TEST_F(Projectiles, ASwordAimedAtOrBehindItselfEndsAfterItsReach) {
    struct Case {
        const char* name;
        float aheadX;  // of the enemy, from the character; the sword waits 1 behind it
    };
    for (const Case& c : {Case{"behind", -3}, Case{"straight below", -1}}) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        ThrowSwordBuffObj* swords = Swords(kThrowFire, Effect::THROWSWORDF, 0.1f, -1);
        ASSERT_NE(swords, nullptr);
        ASSERT_NE(Sturdy(c.aheadX), nullptr);
        Seconds(0.3);
        ASSERT_NE(GameManager::instance->GetXFarEnemy(), nullptr) << "on screen";
        character->ActiveBuff(static_cast<int>(Effect::THROWSWORDF));
        const auto made = Made<ThrowSwordObj>();
        ASSERT_EQ(made.size(), 1u);
        ThrowSwordObj* sword = made.front();
        Seconds(0.15);
        ASSERT_TRUE(sword->shot);
        EXPECT_LE(sword->direction.x, 1e-6f);
        EXPECT_TRUE(std::isfinite(sword->endPosition.y));
        Seconds(0.6);
        EXPECT_FALSE(sword->gameObject()->activeSelf()) << "back in the pool after 15 units";
        EXPECT_EQ(swords->unusedSwordObj.size(), 1u);
    }
}

// Counts the thrown swords that reach it.
class SwordTap : public engine::Component {
public:
    int swords = 0;
    void OnTriggerEnter2D(engine::Collider2D* other) override {
        if (other->GetComponent<ThrowSwordObj>() != nullptr) ++swords;
    }
};

// A sword strikes an enemy body on any layer a body lies on (a boss's is on the default one), and
// passes the character's parts and the enemies' feet and ground sensors without a
// contact: each of those would cost one at every step and none of them reads it.
TEST_F(Projectiles, ASwordStrikesABodyOnEveryLayerOneLiesOnAndMeetsNothingElse) {
    struct Case {
        const char* name;
        int bodyLayer;
    };
    const Case cases[] = {{"an ordinary body", enemyparts::kBodyLayer},
                          {"a kicking body", enemyparts::kKickingBodyLayer},
                          {"a boss's body", 0}};
    const int passed[] = {runlayers::kCharacter, runlayers::kCharacterSensor, enemyparts::kFeetLayer,
                          enemyparts::kGroundSensorLayer};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        NoCriticals();
        ThrowSwordBuffObj* swords = Swords(kThrowFire, Effect::THROWSWORDF, 0.1f, -1);
        ASSERT_NE(swords, nullptr);
        StandEnemyObj* enemy = Sturdy(7);
        ASSERT_NE(enemy, nullptr);
        enemy->bodyObj->layer = c.bodyLayer;
        // A tall box of each passed layer across the sword's way, on a body of its own so that it
        // would meet the flying sword's.
        std::vector<SwordTap*> taps;
        for (const int layer : passed) {
            auto* tap = engine::GameObject::Create("Tap", scene->enemyRoot, false);
            tap->layer = layer;
            tap->transform().SetPosition({X(*character) + 3.5f, kGround + 2, 0});
            tap->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
            auto* box = tap->AddComponent<engine::BoxCollider2D>();
            box->SetSize({1, 8});
            box->SetTrigger(true);
            taps.push_back(tap->AddComponent<SwordTap>());
            tap->SetActive(true);
        }
        Seconds(0.3);
        character->ActiveBuff(static_cast<int>(Effect::THROWSWORDF));
        ASSERT_EQ(Made<ThrowSwordObj>().size(), 1u);
        Seconds(1);
        EXPECT_EQ(Lost(*enemy), Decimal(character->GetAdditionalAtk(static_cast<float>(swords->GetPower()))));
        for (std::size_t i = 0; i < taps.size(); ++i) EXPECT_EQ(taps[i]->swords, 0) << "layer " << passed[i];
    }
}

class GroundWave : public Projectiles {
protected:
    UpperSubBuffObj* Waves(float seconds) {
        Own(kUpperSub);
        auto* waves = Owned<UpperSubBuffObj>(Effect::UPPERSUB);
        if (waves == nullptr) return nullptr;
        waves->duration = seconds;
        // Switched on now: the first launch comes from the next physics step on.
        Seconds(0.1);
        return waves;
    }
};

TEST_F(GroundWave, AWaveRunsAlongTheGroundToTheFirstEnemyOnly) {
    Start();
    NoCriticals();
    UpperSubBuffObj* waves = Waves(2);
    ASSERT_NE(waves, nullptr);
    StandEnemyObj* first = Sturdy(4);
    StandEnemyObj* second = Sturdy(4.6f);
    ASSERT_TRUE(first != nullptr && second != nullptr);
    Seconds(0.3);
    character->ActiveBuff(static_cast<int>(Effect::UPPERSUB));
    const auto made = Made<UpperSubObj>();
    ASSERT_EQ(made.size(), 1u);
    UpperSubObj* wave = made.front();
    EXPECT_TRUE(wave->moveOn) << "it found ground";
    const float start = wave->startPosition.x;
    app->RunFrames(3);
    EXPECT_NEAR(wave->transform().position().x - start, 11.2f * 3 / engine::Time::targetFrameRate(), 0.05f);
    Seconds(0.5);
    EXPECT_EQ(Lost(*first), Decimal(character->GetAdditionalAtk(static_cast<float>(waves->GetPower()))));
    EXPECT_EQ(Lost(*second), Decimal(0)) << "the first enemy ended it";
    EXPECT_FALSE(wave->boxCollider2D->enabled());
    Seconds(1);
    EXPECT_FALSE(wave->gameObject()->activeSelf()) << "faded out and back in the pool";
    EXPECT_EQ(waves->unusedUpperSubObj.size(), 1u);
    character->ActiveBuff(static_cast<int>(Effect::UPPERSUB));
    EXPECT_EQ(Made<UpperSubObj>().size(), 1u) << "the same wave again";
}

TEST_F(GroundWave, AWaveLaunchesTheGroundCrushWithinItsCoolDownOnly) {
    Start();
    UpperSubBuffObj* waves = Waves(2);
    ASSERT_NE(waves, nullptr);
    Own(kGroundCrush);
    Seconds(0.1);
    auto* crush = Owned<GroundCrushMasterBuffObj>(Effect::GROUNDCRUSH);
    ASSERT_NE(crush, nullptr);
    character->ActiveBuff(static_cast<int>(Effect::UPPERSUB));
    EXPECT_TRUE(crush->groundCrushMasterEffectObj->gameObject()->activeSelf()) << "the ground crush went with it";
    EXPECT_EQ(Made<UpperSubObj>().size(), 1u);
    Seconds(0.5);
    character->ActiveBuff(static_cast<int>(Effect::UPPERSUB));
    EXPECT_EQ(Made<UpperSubObj>().size(), 1u) << "no second wave within its cool-down";
}

TEST_F(GroundWave, OverEmptySpaceAWaveNeitherMovesNorHitsAndFadesBackToThePool) {
    Start();
    UpperSubBuffObj* waves = Waves(2);
    ASSERT_NE(waves, nullptr);
    character->transform().SetPosition(character->transform().position() + Vector3{0, 4, 0});
    character->ActiveBuff(static_cast<int>(Effect::UPPERSUB));
    const auto made = Made<UpperSubObj>();
    ASSERT_EQ(made.size(), 1u);
    UpperSubObj* wave = made.front();
    EXPECT_FALSE(wave->moveOn);
    EXPECT_FALSE(wave->boxCollider2D->enabled()) << "switched off at once";
    const float at = wave->transform().position().x;
    Seconds(1.2);
    EXPECT_NEAR(wave->transform().position().x, at, 1e-4);
    EXPECT_FALSE(wave->gameObject()->activeSelf());
    EXPECT_EQ(waves->unusedUpperSubObj.size(), 1u);
}

// The wave stands taller with every stack: 4 units, and 0.8 more a stack.
TEST_F(GroundWave, EveryStackRaisesTheWave) {
    for (int stacks : {1, 3}) {
        SCOPED_TRACE(stacks);
        Boot();
        Start();
        for (int i = 1; i < stacks; ++i) Own(kUpperSub);
        UpperSubBuffObj* waves = Waves(2);
        ASSERT_NE(waves, nullptr);
        character->ActiveBuff(static_cast<int>(Effect::UPPERSUB));
        const auto made = Made<UpperSubObj>();
        ASSERT_EQ(made.size(), 1u);
        const float height = 4 + 0.8f * static_cast<float>(stacks - 1);
        EXPECT_FLOAT_EQ(made.front()->boxCollider2D->size().y, height);
        EXPECT_FLOAT_EQ(made.front()->boxCollider2D->offset().y, height / 2);
    }
}

TEST_F(Projectiles, EachStackFiresOneUpShotFannedFromItsOwnPlace) {
    struct Case {
        int stacks;
        std::vector<float> angles;
        std::vector<Vector3> offsets;
    };
    const Case cases[] = {
        {3, {45, 60, 30}, {{1, 1, 0}, {0.7f, 1.19f, 0}, {1.19f, 0.7f, 0}}},
        {5, {45, 60, 30, 15, 45}, {{1, 1, 0}, {0.7f, 1.19f, 0}, {1.19f, 0.7f, 0}, {1.19f, 0.7f, 0}, {1, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stacks);
        Boot();
        Start();
        store->GetStageBuffData(kUpShots)->maxOverlap = 5;
        for (int i = 0; i < c.stacks; ++i) Own(kUpShots);
        auto* shots = Owned<UpShotBuffObj>(Effect::MULTI2);
        ASSERT_NE(shots, nullptr);
        const Vector3 from = character->transform().position() + Vector3{0.2f, 1, 0};
        character->ActiveBuff(static_cast<int>(Effect::MULTI2));
        ASSERT_EQ(shots->usingShots.size(), c.angles.size());
        for (std::size_t i = 0; i < c.angles.size(); ++i) {
            const FannedShotObj* shot = shots->usingShots[i];
            EXPECT_FLOAT_EQ(Turn(shot->transform().rotation()), c.angles[i]) << i;
            EXPECT_NEAR(Vector3::Distance(shot->startPosition, from + c.offsets[i]), 0, 1e-4) << i;
        }
    }
}

// An up shot's hit adds the throwing bonus's share of its launch damage, as a down shot's does;
// with the master it bounces off a ceiling back down, without it the ceiling ends it.
TEST_F(Projectiles, AnUpShotEndsOrBouncesOffACeilingByTheMaster) {
    for (bool master : {false, true}) {
        SCOPED_TRACE(master ? "with the master" : "without it");
        Boot();
        Start();
        Own(kUpShots);
        auto* shots = Owned<UpShotBuffObj>(Effect::MULTI2);
        ASSERT_NE(shots, nullptr);
        shots->SetMaster(master);
        character->ActiveBuff(static_cast<int>(Effect::MULTI2));
        ASSERT_EQ(shots->usingShots.size(), 1u);
        FannedShotObj* shot = shots->usingShots.front();
        engine::GameObject* ceiling = engine::GameObject::Create("Ceiling", scene->objectRoot);
        ceiling->tag = "Ground";
        ceiling->transform().SetPosition(shot->startPosition + Vector3{1.5f, 1.5f, 0});
        ceiling->AddComponent<engine::BoxCollider2D>()->SetSize({3, 0.2f});
        Seconds(0.2);
        if (!master) {
            EXPECT_FALSE(shot->gameObject()->activeSelf());
            continue;
        }
        ASSERT_TRUE(shot->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(Turn(shot->transform().rotation()), Turn(-45)) << "turned back down";
        EXPECT_FALSE(shot->reflect);
    }
}

}  // namespace
