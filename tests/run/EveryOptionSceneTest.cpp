// A run in the real "Game" scene with a profile that wears the light, slot-machine, meteor
// shower, shield, decoy, gold and opening options together, and the companions the shop sells:
// each fires from its own trigger among the others and has its effect, and a seed plays the same
// run every time.
#include "OptionSceneFixture.h"

#include "buffs/AllBarrierBuffObj.h"
#include "buffs/DamageDummyBuffObj.h"
#include "buffs/GoldAttack.h"
#include "buffs/HolySwordBuffObj.h"
#include "buffs/MagicBallBuffObj.h"
#include "buffs/MagicBallSelfObj.h"
#include "buffs/MeteorObj.h"
#include "buffs/MeteorShowerBuffObj.h"
#include "buffs/MultiAttackBuffObj.h"
#include "buffs/MultiAttackObj.h"
#include "buffs/RandomEffectBuffObj.h"
#include "buffs/RandomEffectUpBuffObj.h"
#include "character/PlayerDecoyObj.h"
#include "enemies/StandEnemyObj.h"
#include "engine/Decimal.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

#include <string>
#include <vector>

namespace {

using engine::Decimal;
using Effect = BuffData::EFFECT;
using AttackType = AttackEffectObject::AttackType;
using runtest::Option;

constexpr float kMeteorShower = 7;
constexpr float kMeteorShowerUp = 8;
constexpr float kMeteorShowerUp2 = 9;
constexpr float kHolySword = 10;
constexpr float kHolySwordUp = 11;
constexpr float kHolySwordUp2 = 12;
constexpr float kGoldAttack = 17;
constexpr float kGetStartBuff = 34;
constexpr float kDamageDummy = 42;
constexpr float kAllBarrier = 44;
constexpr float kAllBarrierUp = 45;
constexpr float kAllBarrierUp2 = 46;
constexpr float kRandomEffect = 71;
constexpr float kRandomEffectUp = 72;
// The shop's companions: the three magic balls, the three meteors, the three thrown swords, the
// shadows and the masters of balls, meteors and magic swords.
constexpr int kShopBuys[] = {23, 24, 25, 20, 21, 22, 38, 39, 40, 14, 51, 52, 53};
constexpr int kThrownSwords[] = {38, 39, 40};
constexpr int kMulti1 = 14;
constexpr int kBallMaster = 51;

class EveryOption : public runtest::OptionScene {
protected:
    // The fixture profile: three MYTH items that carry the options, each raise after its base in the
    // order the run applies them (boots, ring, necklace).
    void WearProfile() {
        Row(kGoldAttack).maxOverlap = 1000;
        store->GetStageBuffData(kBallMaster)->chance1 = 50;
        Row(kHolySword).chance1 = 1;
        Row(kHolySword).delay = 0.2f;
        Row(kMeteorShower).delay = 1;
        Row(kRandomEffect).delay = 1.5f;
        using Slot = EquipmentSlotType;
        const auto myth = ItemData::Rarity::MYTH;
        runtest::Equip(Slot::NECKLACE, myth,
                       {{"equipBuff", kHolySword}, {"equipBuff", kHolySwordUp}, {"equipBuff", kHolySwordUp2},
                        {"equipBuff", kRandomEffect}, {"equipBuff", kRandomEffectUp}});
        runtest::Equip(Slot::BOOTS, myth,
                       {{"equipBuff", kAllBarrier}, {"equipBuff", kAllBarrierUp}, {"equipBuff", kAllBarrierUp2},
                        {"equipBuff", kDamageDummy}, {"equipBuff", kGoldAttack}});
        runtest::Equip(Slot::RING, myth,
                       {{"equipBuff", kMeteorShower}, {"equipBuff", kMeteorShowerUp}, {"equipBuff", kMeteorShowerUp2},
                        {"equipBuff", kGetStartBuff}});
    }
    Decimal Total(const std::vector<StandEnemyObj*>& enemies) const {
        Decimal total(0);
        for (const StandEnemyObj* enemy : enemies) total += Lost(*enemy);
        return total;
    }
    Decimal Hit(int damage) {
        character->SetInvincibleOn(false);
        const Decimal before = character->GetLife();
        character->CharacterDamaged(nullptr, Decimal(damage), false, AttackType::MELEE, false, false);
        return before - character->GetLife();
    }

    // The run played through; answers what it left, for two plays of one seed to compare.
    std::vector<std::string> Play(uint64_t seed) {
        Boot();
        engine::Random::Global().Seed(seed);
        WearProfile();
        Start(true);
        NoCriticals();
        std::vector<std::string> left;
        EXPECT_EQ(run->runLoadout->stageBuffDic.size(), 1u) << "the opening buff granted one stage buff";
        for (const auto& [uid, row] : run->runLoadout->stageBuffDic) left.push_back("opening " + std::to_string(uid));
        for (const int uid : kShopBuys) Own(uid);
        std::vector<StandEnemyObj*> enemies;
        for (const float x : {1.5f, 3.5f, 6.0f, 9.0f, 12.0f}) enemies.push_back(Sturdy(x));
        for (StandEnemyObj* enemy : enemies) EXPECT_NE(enemy, nullptr);
        if (HasFailure()) return left;
        StandEnemyObj* nearest = enemies.front();
        StandEnemyObj* farthest = enemies.back();

        // The balls circle from their purchase, raised by their master.
        Seconds(1);
        auto* balls = Owned<MagicBallBuffObj>(Effect::MAGICBALLF);
        EXPECT_TRUE(balls != nullptr && balls->selfObj != nullptr && balls->selfObj->rotateSpeed == 150) << "the master's 150 a second";
        EXPECT_GT(Lost(*nearest), Decimal(0)) << "the balls strike the nearest";

        // A swing's hit counts for the light: two swords at the farthest enemy.
        auto* light = Owned<HolySwordBuffObj>(Effect::HOLYSWORD);
        EXPECT_TRUE(light != nullptr && light->purification && light->addSword) << "both raises";
        const Decimal farBefore = Lost(*farthest);
        character->InputAttack();
        Seconds(1);
        EXPECT_GT(Lost(*farthest), farBefore) << "the holy swords";

        // The companions the schemes fire: a double jump's meteor, the thrown swords, the shadows.
        auto* shower = Owned<MeteorShowerBuffObj>(Effect::METEORSHOWER);
        EXPECT_TRUE(shower != nullptr && shower->showerOn && shower->numUp > 0) << "both raises";
        const Decimal beforeCompanions = Total(enemies);
        character->ActiveMeteor();
        for (const int effect : kThrownSwords) character->ActiveBuff(effect);
        character->ActiveBuff(kMulti1, std::string("Attack1"));
        auto* multi = Owned<MultiAttackBuffObj>(Effect::MULTI1);
        EXPECT_TRUE(multi != nullptr && !multi->multiAttackObjs.empty() && multi->multiAttackObjs.front()->gameObject()->activeSelf())
            << "the shadow replays the attack";
        bool showered = false;
        for (int f = 0; f < 120; ++f) {
            app->RunFrames(1);
            showered = showered || (shower != nullptr && shower->showerActive);
        }
        EXPECT_GT(Total(enemies), beforeCompanions) << "the meteor and the swords";
        EXPECT_TRUE(showered) << "the swords' element landings start a meteor shower";

        // The shield swallows the first hit; the decoy steps in at the next.
        auto* shield = Owned<AllBarrierBuffObj>(Effect::ALLBARRIER);
        auto* decoy = Owned<DamageDummyBuffObj>(Effect::DAMAGEDUMMY);
        EXPECT_TRUE(shield != nullptr && shield->buffOn && shield->purifyOn);
        EXPECT_EQ(Hit(100), Decimal(0)) << "the shield";
        Seconds(1);
        EXPECT_GT(Hit(100), Decimal(0)) << "the shield is spent within its raise's delay";
        EXPECT_TRUE(decoy != nullptr && decoy->playerDecoyObj->gameObject()->activeSelf()) << "the decoy";

        // The stage's coins picked up on the way each raised the attack by a thousandth of the power.
        auto* gold = Owned<GoldAttack>(Effect::GOLDATTACK);
        EXPECT_TRUE(gold != nullptr && gold->buffStack > 0);
        if (gold != nullptr) {
            EXPECT_FLOAT_EQ(gold->addPower, static_cast<float>(gold->buffStack * gold->power));
        }

        // The slot machine rolls on its own period, its meteor linked.
        auto* roll = Owned<RandomEffectBuffObj>(Effect::RANDOMEFFECT);
        EXPECT_TRUE(roll != nullptr && roll->randomEffectUpBuffObj != nullptr);
        character->SetLife(Decimal(character->GetMaxLife() / 2));
        const Decimal lifeBefore = character->GetLife();
        const Decimal struckBefore = Total(enemies);
        Seconds(2 * 4.1);
        EXPECT_TRUE(roll != nullptr && roll->resultEffect >= 0) << "two rolls have fired";
        EXPECT_TRUE(character->GetLife() > lifeBefore || Total(enemies) > struckBefore) << "outcome " << (roll ? roll->resultEffect : -1);

        for (const StandEnemyObj* enemy : enemies) left.push_back("enemy " + Lost(*enemy).ToString());
        left.push_back("life " + character->GetLife().ToString());
        left.push_back("outcome " + std::to_string(roll != nullptr ? roll->resultEffect : -1));
        return left;
    }
};

TEST_F(EveryOption, EachOptionAndCompanionActsOnItsTriggerAndASeedPlaysTheSameRun) {
    const std::vector<std::string> first = Play(5);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Play(5), first);
}

}  // namespace
