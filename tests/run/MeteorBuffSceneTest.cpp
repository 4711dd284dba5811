// The meteor buffs bought in the real "Game" scene, dropped as the weapon schemes drop them on a
// double jump: the turns, the blast on what the meteor meets, a fall through empty space, and the
// master's three larger meteors.
#include "BuffSceneFixture.h"

#include "buffs/MeteorBuffObj.h"
#include "buffs/MeteorEffectObj.h"
#include "buffs/MeteorMasterBuffObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

#include <optional>
#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;

// These are the row numbers that Own buys by. The bought objects are then looked up by effect, so
// each number has to belong to the effect used beside it.
constexpr int kMeteorF = 20;
constexpr int kMeteorI = 21;
constexpr int kMeteorL = 22;
constexpr int kMeteorMaster = 52;

class MeteorBuffs : public runtest::BuffScene {
protected:
    MeteorBuffObj* Meteor(Effect effect) const { return Owned<MeteorBuffObj>(effect); }
    // The effect object is tested for null first, as a meteor may not have one yet. After that it
    // must be both moving and shown, since a meteor that has burst stops moving.
    bool Falling(const MeteorBuffObj& meteor) const {
        return meteor.meteorEffectObj != nullptr && meteor.meteorEffectObj->moveOn && meteor.effectObj->activeSelf();
    }
    // A launch place from which a meteor's path down to y -8 meets nothing solid, if the stage has one.
    std::optional<engine::Vector3> OverEmptySpace() const {
        // Launch places are tried every half unit. For each, eleven circles follow the slanting
        // fall, two units right for each unit down: from x 0 they run from (0, -6) to (5, -8.5), a
        // little past the depth where the meteor gives up.
        for (float x = -20; x < 40; x += 0.5f) {
            bool clear = true;
            for (float down = 0; down <= 2.5f && clear; down += 0.25f) {
                for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({x + 2 * down, -6 - down}, 1.6f, engine::Physics2D::AllLayers)) {
                    const std::string& tag = c->gameObject()->tag;
                    // Only these four tags block the path. Other colliders, such as triggers with
                    // different tags, may lie on it.
                    if (tag == "Ground" || tag == "Wall" || tag == "Block" || tag == "Enemy") clear = false;
                }
            }
            if (clear) return engine::Vector3{x, -6, 0};
        }
        return std::nullopt;
    }
};

TEST_F(MeteorBuffs, DoubleJumpsTakeTheOwnedMeteorsInTurnAndACoolingOneDropsNothing) {
    Start(true);
    Own(kMeteorF);
    Own(kMeteorI);
    MeteorBuffObj* fire = Meteor(Effect::METEORF);
    MeteorBuffObj* ice = Meteor(Effect::METEORI);
    ASSERT_TRUE(fire != nullptr && ice != nullptr);
    ASSERT_EQ(character->meteorList.size(), 2u) << "each meteor bought joins the turns";
    Seconds(2);

    // A drop is recognised by a changed lastBuffTime. A jump that dropped both meteors would add
    // two entries and so break the expected list of four.
    std::vector<MeteorBuffObj*> dropped;
    for (int jump = 0; jump < 4; ++jump) {
        const float fireBefore = fire->lastBuffTime;
        const float iceBefore = ice->lastBuffTime;
        character->ActiveMeteor();
        if (fire->lastBuffTime != fireBefore) dropped.push_back(fire);
        if (ice->lastBuffTime != iceBefore) dropped.push_back(ice);
        // The wait outlasts the cool-down, so in this loop the turn alone decides which meteor
        // falls.
        Seconds(fire->delay + 0.2);
    }
    // Ice comes first although fire was bought first, and from there the two alternate.
    EXPECT_EQ(dropped, (std::vector<MeteorBuffObj*>{ice, fire, ice, fire}));

    // These two jumps drop ice and then fire with no time between them, so both are cooling when
    // the next two turns come round.
    character->ActiveMeteor();
    character->ActiveMeteor();
    const float iceAt = ice->lastBuffTime;
    const float fireAt = fire->lastBuffTime;
    character->ActiveMeteor();
    character->ActiveMeteor();
    EXPECT_EQ(ice->lastBuffTime, iceAt) << "a turn whose meteor still cools drops nothing";
    EXPECT_EQ(fire->lastBuffTime, fireAt);
}

TEST_F(MeteorBuffs, AMeteorBurstsOnWhatItMeetsAndHitsEveryEnemyInItsBlast) {
    Start(true);
    NoCriticals();
    store->GetStageBuffData(kMeteorF)->chance1 = -1;  // never lands its element
    Own(kMeteorF);
    MeteorBuffObj* fire = Meteor(Effect::METEORF);
    ASSERT_NE(fire, nullptr);
    character->buffThrowingDamage = 50;
    // The first two enemies stand close enough together for one blast, while the third is far
    // outside it and must lose nothing.
    StandEnemyObj* a = Sturdy(1.2f);
    StandEnemyObj* b = Sturdy(1.8f);
    StandEnemyObj* far = Sturdy(9);
    ASSERT_TRUE(a != nullptr && b != nullptr && far != nullptr);
    Seconds(2);

    character->ActiveMeteor();
    ASSERT_TRUE(Falling(*fire));
    Seconds(0.5);
    const int hit = character->GetAdditionalAtk(static_cast<float>(fire->stageBuffData.power));
    // The throwing bonus is a percentage worked out in whole numbers and rounded down before it is
    // added: a hit of 25 gives 1250 / 100 = 12, so 37 in all.
    const Decimal expected(hit * 50 / 100 + hit);
    EXPECT_EQ(Lost(*a), expected);
    EXPECT_EQ(Lost(*b), expected);
    EXPECT_EQ(Lost(*far), Decimal(0));
    EXPECT_FALSE(fire->meteorEffectObj->moveOn) << "it burst";
    EXPECT_FALSE(fire->meteorSpriteRenderer->gameObject()->activeSelf());
    EXPECT_TRUE(fire->explosionEffect->gameObject()->activeSelf());
    EXPECT_EQ(a->debuffDic.count(1), 0u);

    // Over empty space it falls below y -8 and goes without a burst.
    const std::optional<engine::Vector3> empty = OverEmptySpace();
    ASSERT_TRUE(empty.has_value()) << "the sample stage has a stretch without ground";
    // MeteorOn is called directly, which passes by the turns and the cool-down and allows a chosen
    // launch place.
    fire->MeteorOn(*empty, *empty);
    EXPECT_TRUE(fire->meteorSpriteRenderer->gameObject()->activeSelf());
    EXPECT_FALSE(fire->explosionEffect->gameObject()->activeSelf()) << "a launch puts the last burst away";
    Seconds(0.5);
    EXPECT_FALSE(fire->meteorEffectObj->moveOn);
    EXPECT_LT(fire->effectObj->transform().position().y, MeteorEffectObj::kBottom);
    EXPECT_FALSE(fire->meteorSpriteRenderer->gameObject()->activeSelf());
    EXPECT_FALSE(fire->explosionEffect->gameObject()->activeSelf()) << "no burst";
}

TEST_F(MeteorBuffs, TheMastersFirstDoubleJumpTakesTheMeteorsOverAndLaterOnesDropAllThreeLarger) {
    Start(true);
    for (int uid : {kMeteorF, kMeteorI, kMeteorL, kMeteorMaster}) Own(uid);
    auto* master = Owned<MeteorMasterBuffObj>(Effect::METEORMASTER);
    ASSERT_NE(master, nullptr);
    const std::vector<MeteorBuffObj*> meteors{Meteor(Effect::METEORF), Meteor(Effect::METEORI), Meteor(Effect::METEORL)};
    for (MeteorBuffObj* m : meteors) ASSERT_NE(m, nullptr);
    Seconds(2);

    // This jump only hands the meteors over: each is marked as stopped and scaled up by the
    // master's percentage, so a chance1 of 50 would give a scale of 1.5.
    character->ActiveMeteor();
    for (MeteorBuffObj* m : meteors) {
        EXPECT_FALSE(Falling(*m)) << "the first double jump drops nothing";
        EXPECT_TRUE(m->stop);
        EXPECT_FLOAT_EQ(m->effectObj->transform().localScale().x, 1 + master->stageBuffData.chance1 / 100.0f);
    }
    Seconds(master->delay + 0.2);
    character->ActiveMeteor();
    // No frame has run since the drop, so the meteors still stand at their launch places: fire 0.1
    // to the left of the master's start, ice 0.14 above it and lightning 0.1 to the right.
    const engine::Vector3 at = master->startPosition;
    const float dx[] = {-0.1f, 0, 0.1f};
    const float dy[] = {0, 0.14f, 0};
    for (std::size_t i = 0; i < meteors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Falling(*meteors[i]));
        const engine::Vector3 p = meteors[i]->effectObj->transform().position();
        EXPECT_NEAR(p.x, at.x + dx[i], 1e-4);
        EXPECT_NEAR(p.y, at.y + dy[i], 1e-4);
    }
    // The meteors need time to leave their launch places. A new drop would put them back there and
    // change x, while a refused one leaves it exactly equal, as no frame runs in between.
    Seconds(0.3);
    std::vector<float> flown;
    for (MeteorBuffObj* m : meteors) flown.push_back(m->effectObj->transform().position().x);
    character->ActiveMeteor();
    for (std::size_t i = 0; i < meteors.size(); ++i)
        EXPECT_EQ(meteors[i]->effectObj->transform().position().x, flown[i]) << "within the master's cool-down no new drop";
}

}  // namespace
