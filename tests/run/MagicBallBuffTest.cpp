// The magic balls in the real "Game" scene: each element's pair circles the character, the pairs
// held spread evenly around it, the master makes them faster and bigger, and a ball strikes what
// it touches, landing its element by its chance.
#include "BuffSceneFixture.h"

#include "buffs/MagicBallBuffObj.h"
#include "buffs/MagicBallLightningBuffObj.h"
#include "buffs/MagicBallSelfObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "run/RunLoadout.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;
using runtest::kGround;

constexpr int kFire = 23;
constexpr int kIce = 24;
constexpr int kLightning = 25;
constexpr int kMaster = 51;

float Turn(float degrees) {
    float z = std::fmod(degrees, 360.0f);
    return z < 0 ? z + 360 : z;
}

class MagicBalls : public runtest::BuffScene {
protected:
    MagicBallBuffObj* Balls(int effect) const {
        const auto found = character->buffObjDic.find(effect);
        return found != character->buffObjDic.end() ? found->second->GetComponent<MagicBallBuffObj>() : nullptr;
    }
    float Angle(int effect) const { return Turn(Balls(effect)->selfObj->transform().localRotation()); }
};

// Each pair is turned as it is bought, before it circles on.
TEST_F(MagicBalls, ThePairsHeldSpreadEvenlyWhicheverCameFirst) {
    struct Case {
        const char* name;
        std::vector<int> bought;
        std::map<int, float> angles;  // by effect
    };
    const Case cases[] = {
        {"ice alone", {kIce}, {{kIce, 0}}},
        {"fire after ice", {kIce, kFire}, {{kFire, 0}, {kIce, 90}}},
        {"lightning after ice", {kIce, kLightning}, {{kIce, 0}, {kLightning, 90}}},
        {"all three", {kLightning, kFire, kIce}, {{kFire, 0}, {kIce, 60}, {kLightning, 120}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        for (int uid : c.bought) Own(uid);
        for (const auto& [effect, angle] : c.angles) {
            ASSERT_NE(Balls(effect), nullptr) << effect;
            EXPECT_NEAR(Angle(effect), angle, 1e-3) << effect;
        }
    }
}

TEST_F(MagicBalls, ThePairsCircleAndTheMasterMakesThoseHeldFasterAndBigger) {
    Start();
    const auto master = store->GetStageBuffData(kMaster);
    master->chance1 = 50;
    master->chance2 = 20;
    Own(kFire);
    MagicBallSelfObj* fire = Balls(kFire)->selfObj;
    const float before = fire->transform().localRotation();
    Seconds(1);
    EXPECT_NEAR(fire->transform().localRotation() - before, MagicBallSelfObj::kBaseSpeed, 4) << "100 degrees a second";
    for (engine::GameObject* ball : fire->magicBallObjs) {
        EXPECT_NEAR(ball->transform().rotation(), 0, 1e-3) << "the balls stay upright";
    }
    Own(kMaster);
    app->RunFrames(1);
    EXPECT_FLOAT_EQ(fire->rotateSpeed, 150);
    ASSERT_EQ(fire->magicBallObjs.size(), 2u);
    for (engine::GameObject* ball : fire->magicBallObjs) {
        EXPECT_FLOAT_EQ(ball->transform().localScale().x, 1.2f);
    }
    const float raised = fire->transform().localRotation();
    Seconds(1);
    EXPECT_NEAR(fire->transform().localRotation() - raised, 150, 6);
    Own(kIce);
    EXPECT_FLOAT_EQ(Balls(kIce)->selfObj->rotateSpeed, MagicBallSelfObj::kBaseSpeed) << "balls bought after it are not raised";
}

// A ball strikes the enemy it touches with the row's share of the attack; a landing carries fire
// or ice, or starts the lightning pair's chain; the fire ball's particle is made at 10.2.
TEST_F(MagicBalls, ABallStrikesWhatItTouchesAndLandsItsElementByItsChance) {
    struct Case {
        const char* name;
        int uid;
        int effect;
        int chance;
        int debuff;       // the enemy carries it after the hit, 0 none
        bool chain;       // the lightning pair's chain started
        float particle;   // scale of the hit particle made
    };
    const Case cases[] = {
        {"fire lands", kFire, static_cast<int>(Effect::MAGICBALLF), 100, 1, false, 10.2f},
        {"fire misses", kFire, static_cast<int>(Effect::MAGICBALLF), -1, 0, false, 10.2f},
        {"ice lands", kIce, static_cast<int>(Effect::MAGICBALLI), 100, 2, false, 1.2f},
        {"lightning starts a chain", kLightning, static_cast<int>(Effect::MAGICBALLL), 100, 0, true, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        NoCriticals();
        Own(c.uid);
        MagicBallBuffObj* balls = Balls(c.effect);
        ASSERT_NE(balls, nullptr);
        balls->selfObj->chance = c.chance;
        StandEnemyObj* enemy = Sturdy(1.6f);
        ASSERT_NE(enemy, nullptr);
        bool hit = false;
        for (int f = 0; f < 150 && !hit; ++f) {
            app->RunFrames(1);
            hit = enemy->life != Decimal(kSturdyLife);
        }
        ASSERT_TRUE(hit) << "a ball came round to the enemy";
        const Decimal strike(character->GetAdditionalAtk(static_cast<float>(balls->GetPower())));
        if (c.chance == 100) {
            EXPECT_GE(Lost(*enemy), strike) << "with what the element does on top";
        } else {
            EXPECT_EQ(Lost(*enemy), strike);
        }
        if (c.debuff != 0) {
            EXPECT_TRUE(enemy->debuffDic.count(c.debuff));
        } else {
            EXPECT_TRUE(enemy->debuffDic.empty());
        }
        if (c.chain) {
            EXPECT_TRUE(balls->GetBuffActive()) << "its chain lightning runs";
        }
        ASSERT_FALSE(balls->selfObj->hitEffects.hitEffectList.empty());
        EXPECT_FLOAT_EQ(balls->selfObj->hitEffects.hitEffectList.front()->transform().localScale().x, c.particle);
    }
}

}  // namespace
