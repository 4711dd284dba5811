// The automatic sword aura: a short melee hit now and then pays for a debuff on its enemy or a
// chain lightning that jumps between the enemies near it.
#include "SkillFixture.h"

#include "buffs/ElementLightningObj.h"
#include "buffs/StageBuffData.h"
#include "character/AutoSwordAuraSkillObj.h"
#include "data/DBManager.h"
#include "engine/Random.h"

#include <map>
#include <vector>

using charactertest::D;

namespace {

using EFFECT = CharacterSkillData::EFFECT;

// Records the strike in place of the base's damage handling, so life stays as the test set it and
// a chain can come back to the same enemy.
class StruckEnemy : public EnemyObject {
public:
    std::vector<float> struck;
    void Damaged(float damage, int, bool, bool, int) override { struck.push_back(damage); }
};

// A first seed whose two draws are the aura's roll (1 to 99) and its outcome (1 to 3).
uint64_t SeedFor(bool lucky, int outcome) {
    // Tries seeds upwards from 1, each on a fresh generator. The result holds only if the global
    // generator is seeded with it right before the hit, since a draw in between would shift both
    // values.
    for (uint64_t seed = 1;; ++seed) {
        engine::Random random(seed);
        // The upper end of Range is left out, so this is 5 chances in 99. The limits here and in
        // the outcome draw have to match the aura's own draws.
        const bool luckyRoll = random.Range(1, 100) <= 5;
        // For an unlucky seed the outcome is ignored and the second draw is not made.
        if (luckyRoll == lucky && (!lucky || random.Range(1, 4) == outcome)) return seed;
    }
}

// The aura on the character with 40 attack, a stage buff table whose lightning row strikes at 50
// and chains 3 times, and the chain-lightning object in the skill's slot.
class SwordAuraTest : public charactertest::SkillTest {
public:
    void SetUp() override {
        store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->stageBuffDic = std::make_shared<RowDic<int, StageBuffData>>();
        auto lightningRow = std::make_shared<StageBuffData>();
        lightningRow->uid = 3;
        // A percentage of the attack: 50 of 40 gives a strike of 20.
        lightningRow->power = 50;
        lightningRow->target = 3;
        store->stageBuffDic->Set(3, lightningRow);
        SkillTest::SetUp();
        character->atk = 40;
        aura = AddSkill<AutoSwordAuraSkillObj>();
        // Created switched off, so finding it active later means that a chain was started.
        aura->lightningEffectObj = engine::GameObject::Create("Lightning", nullptr, false);
        lightning = aura->lightningEffectObj->AddComponent<ElementLightningObj>();
        // The 10 is the price of one effect in skill points: 12.5 points leave 2.5, and 9.9 are
        // too few.
        Bind(aura, EFFECT::AUTOSWORDAURA, 10);
        character->skill.passive = true;
    }

    // Makes a new enemy with its debuff objects off, so nothing carries over from an earlier case.
    charactertest::EnemyWithBody<StruckEnemy> Enemy(float x) {
        auto made = charactertest::MakeEnemyWithBody<StruckEnemy>(x);
        made.enemy->life = D("1000");
        // Debuff objects already made, so that a debuff shows as its object switched on.
        for (int uid : {1, 2}) {
            made.enemy->debuffDic[uid] = engine::GameObject::Create("Debuff", made.enemy->gameObject(), false);
        }
        return made;
    }

    // Knows uids 1 and 2 only, the ones Enemy prepares; at throws for a uid without an object.
    static bool DebuffOn(const EnemyObject& enemy, int uid) { return enemy.debuffDic.at(uid)->activeSelf(); }

    DBManager* store = nullptr;
    AutoSwordAuraSkillObj* aura = nullptr;
    ElementLightningObj* lightning = nullptr;
};

TEST_F(SwordAuraTest, AHitPaysForADebuffOrAChainOnlyOnALuckyRoll) {
    struct Case {
        const char* name;
        const char* sp;
        bool lucky;
        int outcome;
        bool chainRunning;
        // Whether the hit draws from the global random generator at all.
        bool rolls;
        const char* spAfter;
        bool fire, ice, chain;
    };
    // The first case uses a lucky seed, so too few points are the one thing that can stop it. In
    // the last case the roll is won and the 10 points are spent, but the running chain is neither
    // restarted nor joined by a second strike.
    const Case cases[] = {
        {"too few points: no roll", "9.9", true, 1, false, false, "9.9", false, false, false},
        {"an unlucky roll spends nothing", "10", false, 0, false, true, "10", false, false, false},
        {"fire", "10", true, 1, false, true, "0", true, false, false},
        {"ice", "12.5", true, 2, false, true, "2.5", false, true, false},
        {"lightning", "10", true, 3, false, true, "0", false, false, true},
        {"lightning while a chain runs pays for nothing", "10", true, 3, true, true, "0", false, false, false},
    };
    EXPECT_TRUE(character->checkPassiveAttack);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto target = Enemy(3);
        skillHooks.sp = D(c.sp);
        skillHooks.used.clear();
        // The flag and the object are set together, as a chain in progress would have them.
        aura->lightningActive = c.chainRunning;
        aura->lightningEffectObj->SetActive(c.chainRunning);
        const uint64_t seed = SeedFor(c.lucky, c.outcome);
        engine::Random::Global().Seed(seed);
        character->PassiveSkillOn(target.enemy);
        EXPECT_EQ(skillHooks.sp, D(c.spAfter));
        EXPECT_EQ(DebuffOn(*target.enemy, 1), c.fire);
        EXPECT_EQ(DebuffOn(*target.enemy, 2), c.ice);
        const bool paid = D(c.sp) != D(c.spAfter);
        // A paid hit reports exactly one use of the skill and an unpaid one none, even when the
        // payment brings no effect.
        EXPECT_EQ(skillHooks.used, paid ? std::vector<int>{12} : std::vector<int>{});
        // The lightning row's 50 of the character's 40 attack.
        EXPECT_EQ(target.enemy->struck, c.chain ? std::vector<float>{20} : std::vector<float>{});
        if (c.chain) {
            EXPECT_TRUE(aura->lightningActive);
            EXPECT_TRUE(aura->lightningEffectObj->activeSelf());
            EXPECT_EQ(aura->lightningEffectObj->transform().position(), target.enemy->transform().position());
        }
        // A fresh generator with the same seed shows whether the aura drew. If it did not, both
        // give the same next number; if it did, the global one is already further along.
        engine::Random fresh(seed);
        EXPECT_EQ(engine::Random::Global().NextU32() != fresh.NextU32(), c.rolls);
        engine::GameObject::DestroyImmediate(target.enemy->gameObject());
        // Clears the lightning state that the chain cases leave behind, so the next case begins
        // without a running chain.
        aura->LightningEffectEnd();
    }
}

TEST_F(SwordAuraTest, TheChainJumpsToTheNearestOtherEnemyAndEndsTheSkillsLightning) {
    struct Case {
        const char* name;
        std::vector<float> othersX;  // besides the first target, at x 0
        std::vector<int> strikes;    // per enemy, the first target first
        float endsAfter;             // seconds after the first strike
    };
    // The row allows 3 strikes. With enemies at 0 and 3 they fall on 0, 3 and 0 again, hence 2 and
    // 1. With others at 6 and 2 the chain goes 0, 2, 0, because from 2 the enemy at 0 is nearer
    // than the one at 6. At 9 there is no one to jump to, so one strike is all.
    const Case cases[] = {
        {"back and forth between two", {3}, {2, 1}, 0},
        {"the nearer of two is next", {6, 2}, {2, 0, 1}, 0},
        {"none in reach: it ends a little later", {9}, {1, 0}, 0.15f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first target goes in first, so index i fits both enemies and c.strikes.
        std::vector<charactertest::EnemyWithBody<StruckEnemy>> enemies{Enemy(0)};
        for (const float x : c.othersX) enemies.push_back(Enemy(x));
        app.RunFrames(1);  // the bodies are in the physics world
        skillHooks.sp = D("10");
        engine::Random::Global().Seed(SeedFor(true, 3));
        character->PassiveSkillOn(enemies[0].enemy);
        ASSERT_TRUE(aura->lightningActive);
        // Three frames are enough for the strikes that follow the first one.
        app.RunFrames(3);
        for (size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_EQ(enemies[i].enemy->struck.size(), static_cast<size_t>(c.strikes[i])) << "enemy " << i;
        }
        // Only the sign of endsAfter matters here: a chain that ran out of targets is still marked
        // active after its last strike.
        EXPECT_EQ(aura->lightningActive, c.endsAfter > 0) << "a full chain ends at its last strike";
        // Longer than the 0.15 s that a chain without a next target lasts, so both kinds have
        // ended by now.
        app.RunSeconds(0.2);
        EXPECT_FALSE(aura->lightningActive);
        EXPECT_FALSE(aura->lightningEffectObj->activeSelf());
        // Enemies left standing would be within reach of the next case's chain.
        for (const auto& made : enemies) engine::GameObject::DestroyImmediate(made.enemy->gameObject());
    }
}

TEST_F(SwordAuraTest, AChainHalvesItsStrikeOnABossAndAddsTheElementMastersBonus) {
    class Boss : public StruckEnemy {
    public:
        bool IsBoss() const override { return true; }
    };
    struct Case {
        const char* name;
        bool boss;
        bool master;
        float strike;
    };
    // The strikes are compared exactly, not within a tolerance. The boss gets half of 20, and the
    // last case is 24 times 1.2.
    const Case cases[] = {
        {"an enemy", false, false, 20},
        {"a boss", true, false, 10},
        {"with the element master", false, true, 28.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target needs no collider, as it is handed straight to Init and not searched for.
        auto* object = engine::GameObject::Create("Target");
        StruckEnemy* target = c.boss ? object->AddComponent<Boss>() : object->AddComponent<StruckEnemy>();
        target->life = D("1000");
        // Both values are written in every case, so the master's bonus cannot leak into a later
        // one.
        character->buffElementDamage = c.master ? 20 : 0;
        skillHooks.overlaps = c.master ? std::map<int, int>{{36, 1}} : std::map<int, int>{};
        // The aura does not start this chain, so the link back to it is set by hand.
        lightning->parantSkillObj = aura;
        lightning->Init(target, character->GetElementAtk(50), 1);
        lightning->Active();
        // 50 of 40 is 20, 24 with the element bonus of 20, and the master's 20 percent on that.
        EXPECT_EQ(target->struck, std::vector<float>{c.strike});
        engine::GameObject::DestroyImmediate(object);
    }
}

}  // namespace
