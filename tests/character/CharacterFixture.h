/*
 * Builds a lone character for the tests and replaces what surrounds it with objects that take
 * notes. CharacterTest loads the animation content first and then makes the player, because the
 * animator asks for its controller by name. Whatever the character asks of the run controller
 * lands in the public counters and lists of FakeRunHooks, and the plain flags there are the
 * answers it gets back. The enemy and buff classes record in the same way what the character does
 * to them, so a test acts first and reads the notes afterwards.
 */
#pragma once
#include "tests/engine/EngineFixture.h"

#include "buffs/EquipmentBuffEffectObject.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "engine/Decimal.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "enemies/EnemyParts.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"

#include <string>
#include <vector>

namespace charactertest {

// Only for texts known to be valid numbers, since the result of Parse is used without a check.
inline engine::Decimal D(const char* text) { return *engine::Decimal::Parse(text); }

// The run controller as the character sees it: every call noted, answers as configured.
class FakeRunHooks : public CharacterRunHooks {
public:
    // Answers a test sets in advance. The character can change deadTimerOn and lifeCrisis too,
    // through the setters below, so they also show what it decided.
    bool deadTimerOn = false;
    bool lifeCrisis = false;
    bool tutorial = false;
    bool tutorialHoldsDeath = false;
    int fixedSkillUid = -1;  // the running tutorial's forced skill
    bool skillButtonVisible = true;
    // Given back for every hit, whatever the damage.
    int manaShieldAnswer = 0;

    // Each list keeps its calls in the order they came.
    std::vector<std::string> damageTexts;
    std::vector<int> healTexts;
    std::vector<int> sounds;
    std::vector<bool> deaths;  // the fall flag of each death handed on
    int vibrations = 0;
    int playerHits = 0;
    int hitRecovers = 0;
    int attackEnds = 0;
    int deadTimerStarts = 0;
    int damagedEffects = 0;
    int gameEnds = 0;
    // Holds only the latest label, as the life, a slash and the maximum.
    std::string lastLifeLabel;

    bool DeadTimerOn() const override { return deadTimerOn; }
    void SetDeadTimerOn(bool on) override { deadTimerOn = on; }
    // The count and the flag are set before the wait. The flag stays on when the 2 seconds are
    // over, until SetDeadTimerOn or the test clears it.
    engine::Routine DeadTimerStart() override {
        ++deadTimerStarts;
        deadTimerOn = true;
        co_await engine::WaitForSeconds(2);
    }
    bool LifeCrisis() const override { return lifeCrisis; }
    void SetLifeCrisis(bool on) override { lifeCrisis = on; }
    bool HasTutorial() const override { return tutorial; }
    bool TutorialHoldsDeath() override { return tutorialHoldsDeath; }
    // The uid counts only while a tutorial is on. Setting fixedSkillUid alone still answers -1.
    int TutorialFixedSkillUid() const override { return tutorial ? fixedSkillUid : -1; }
    void CharacterDead(bool fall) override { deaths.push_back(fall); }
    void GameEnd(bool) override { ++gameEnds; }
    // An empty body leaves no note, so a test that cares about such a call has to override it, as
    // CoinHooks does for the calls it needs.
    void GameOver() override {}
    void PlayerHit() override { ++playerHits; }
    void PlayerHitRecover() override { ++hitRecovers; }
    void AttackEnd() override { ++attackEnds; }
    void SetClearBlock(bool) override {}
    void MoveStart() override {}
    void SetBottomClearBlock(bool) override {}
    int UseManaShield(const engine::Decimal&) override { return manaShieldAnswer; }
    void ShowDamageString(const std::string& text, engine::Vector3, int) override { damageTexts.push_back(text); }
    void ShowHealString(int value, engine::Vector3) override { healTexts.push_back(value); }
    void DamagedEffectOn() override { ++damagedEffects; }
    void SetLifeLabel(const engine::Decimal& life, int maxLife) override {
        lastLifeLabel = life.ToString() + "/" + std::to_string(maxLife);
    }
    void PlaySoundEffect(int index) override { sounds.push_back(index); }
    void Vibrate() override { ++vibrations; }
    // There is no stage object here, and a test that needs one has to supply its own answer.
    engine::GameObject* StageRoot() override { return nullptr; }
    std::vector<float> dashes;        // the duration of each run-controller dash asked for
    int dashStops = 0;
    std::vector<bool> bossDashPlaces;  // each move of the player root: true for the boss-dash place
    void Dash(float duration) override { dashes.push_back(duration); }
    void DashStop() override { ++dashStops; }
    std::vector<float> windFields;  // the duration of each run-controller wind field asked for
    int windFieldStops = 0;
    void InfiniteWindField(float duration) override { windFields.push_back(duration); }
    void InfiniteWindFieldStop() override { ++windFieldStops; }
    void SetPlayerRootBossDash(bool bossDash) override { bossDashPlaces.push_back(bossDash); }
    bool blackOut = false;
    void SetBlackOut(bool on) override { blackOut = on; }
    void SetSkillButtonVisible(bool visible) override { skillButtonVisible = visible; }
    void SetAutoAttackDelay(float) override {}
    void SetAbilityResetCount(int, int) override {}
};

// An enemy of kind E at x, with the body (tagged as asked) whose sensor every player hit enters.
template <typename E>
struct EnemyWithBody {
    // Plain pointers to components in the scene; the struct does not own them.
    E* enemy;
    engine::Collider2D* body;
};

// An enemy that keeps what each hit brought it and takes every hit.
class RecordingEnemy : public EnemyObject {
public:
    // The three lists grow together, so one index describes one hit. The remaining arguments of
    // the hit are not kept.
    std::vector<AttackEffectObject::AttackType> hits;
    std::vector<float> damages;
    std::vector<engine::Vector2> pushes;
    bool PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int, int, bool,
                        engine::Vector2 knockback, int) override {
        hits.push_back(attackType);
        damages.push_back(damage);
        pushes.push_back(knockback);
        return true;
    }
};

template <typename E>
EnemyWithBody<E> MakeEnemyWithBody(float x, const char* tag = "Enemy") {
    // The root carries the enemy and a child carries the collider, which is why the tag and the
    // layer go on the child.
    engine::GameObject* root = engine::GameObject::Create("Enemy");
    root->transform().SetPosition({x, 0, 0});
    auto* enemy = root->AddComponent<E>();
    engine::GameObject* bodyObject = engine::GameObject::Create("Body", root);
    bodyObject->tag = tag;
    bodyObject->layer = enemyparts::kBodyLayer;
    // Links both ways: a hit on the body reaches the enemy through the sensor, and the enemy knows
    // its body through bodyObj.
    bodyObject->AddComponent<EnemyCollideSensor>()->enemyObject = enemy;
    enemy->bodyObj = bodyObject;
    return {enemy, bodyObject->AddComponent<engine::BoxCollider2D>()};
}

// Buff effect objects that count what the character asks of them.
class CountingStageBuff : public StageBuffEffectObject {
public:
    // The overrides count and do nothing else, so the buff's own effect does not run and cannot
    // disturb the numbers under test.
    int effects = 0;
    int ends = 0;
    void BuffEffect() override { ++effects; }
    void BuffEnd() override { ++ends; }
};

// Has the same counters for equipment buffs, and can also be built by a registered template
// instead of being placed by hand.
class CountingEquipmentBuff : public EquipmentBuffEffectObject {
public:
    int effects = 0;
    int ends = 0;
    void BuffEffect() override { ++effects; }
    void BuffEnd() override { ++ends; }
};

// The names have to agree: a state refers to a clip by its full "hero/" name, and "hero" is the
// controller the animator asks for. A test that checks for a state not listed here needs other
// content.
constexpr const char* kCharacterContent = R"({
  "clips": {"hero/Idle": {"length": 1.0, "loop": true}, "hero/Jump": {"length": 1.0}, "hero/JumpItem": {"length": 0.3}, "hero/Die": {"length": 1.0},
            "hero/Guard": {"length": 0.5}, "hero/Parrying": {"length": 0.6}, "hero/ParryingRanged": {"length": 0.6}},
  "controllers": {
    "hero": {
      "default": "Idle",
      "parameters": {
        "NormalAttackSpeed": {"type": "float", "default": 1.0},
        "NormalAttackSpeed1": {"type": "float", "default": 1.0},
        "NormalAttackSpeed2": {"type": "float", "default": 1.0},
        "NormalAttackSpeed3": {"type": "float", "default": 1.0},
        "JumpAttackSpeed": {"type": "float", "default": 1.0},
        "ParryingSpeed": {"type": "float", "default": 1.0}
      },
      "states": [{"name": "Idle", "clip": "hero/Idle"}, {"name": "Jump", "clip": "hero/Jump"},
                 {"name": "JumpItem", "clip": "hero/JumpItem"}, {"name": "Die", "clip": "hero/Die"}, {"name": "Guard", "clip": "hero/Guard"},
                 {"name": "Parrying", "clip": "hero/Parrying"}, {"name": "ParryingRanged", "clip": "hero/ParryingRanged"}]
    }
  }
})";

// A character alone on an empty stage, with 1000 life and the fake run controller.
class CharacterTest : public enginetest::EngineTest {
public:
    void SetUp() override {
        // A failed load ends the set-up here, before a character is built without its animations.
        ASSERT_TRUE(app.animation().library().LoadDocument("hero", kCharacterContent));
        MakeCharacter();
    }

    // A fresh character with fresh run hooks, for the next case of a table.
    void MakeCharacter() {
        // The old player goes before the hooks are reset, so nothing it reports while being
        // destroyed shows up in the fresh notes.
        if (object) engine::GameObject::DestroyImmediate(object);
        hooks = {};
        object = engine::GameObject::Create("Player");
        engine::GameObject* model = engine::GameObject::Create("model", object);
        animator = model->AddComponent<engine::Animator>();
        EXPECT_TRUE(animator->SetController("hero"));
        character = object->AddComponent<CharacterObject>();
        // The hooks are in place before Init runs, and the life is set after it so that Init
        // cannot overwrite the 1000.
        character->runHooks = &hooks;
        character->Init();
        character->maxLife = engine::Decimal(1000);
        character->life = engine::Decimal(1000);
    }

    template <typename T>
    T* AddBuffObject(int effect) {
        engine::GameObject* buffObject = engine::GameObject::Create("Buff" + std::to_string(effect), object);
        // The character looks buff objects up by effect number, so this must come before the buff
        // is added. A second object for the same number takes the place of the first.
        character->buffObjDic[effect] = buffObject;
        return buffObject->AddComponent<T>();
    }

    // One object for the whole test: MakeCharacter resets its contents, so its address stays good.
    // The pointers below do change then, and copies of them taken earlier must not be used any
    // more.
    FakeRunHooks hooks;
    engine::GameObject* object = nullptr;
    engine::Animator* animator = nullptr;
    CharacterObject* character = nullptr;
};

}  // namespace charactertest
