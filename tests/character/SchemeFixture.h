/*
 * Builds a grounded character carrying a weapon scheme that is wired by hand, so a test can drive
 * its attacks and read back what fired. SetUp prepares the animator controller and the bullet
 * template; MakeScheme then creates the weapon, its hit boxes and the links between scheme and
 * character before it calls the scheme's Init. A derived fixture adds further parts through
 * BeforeInit, which runs just ahead of that Init. Buff and EquipmentBuff write into one shared
 * notes vector, so its order is the order of firing across both kinds of buff.
 */
#pragma once
#include "CharacterFixture.h"

#include "buffs/AddRangeAtkObj.h"
#include "buffs/BuffData.h"
#include "character/PlayerShortAtk.h"
#include "character/PlayerUpperAtk.h"
#include "data/EnumNames.h"
#include "engine/Application.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <string>
#include <vector>

namespace charactertest {

// A stage buff that notes each time it fires and with which text.
class NotingStageBuff : public StageBuffEffectObject {
public:
    // Dereferenced without a check, so it must be set before the buff first fires.
    std::vector<std::string>* notes = nullptr;
    std::string name;
    void BuffEffect() override { notes->push_back(name); }
    // The three overloads leave different marks: a buff named X notes "X" for the plain call,
    // "X:a" for the text a and "X#2" for step 2.
    void BuffEffect(const std::string& text) override { notes->push_back(name + ":" + text); }
    void BuffEffect(int step) override { notes->push_back(name + "#" + std::to_string(step)); }
};

// An equipment effect that notes each time it fires.
class NotingEquipmentBuff : public EquipmentBuffEffectObject {
public:
    std::vector<std::string>* notes = nullptr;
    std::string name;
    void BuffEffect() override { notes->push_back(name); }
    void BuffEffect(const std::string& text) override { notes->push_back(name + ":" + text); }
    void BuffEnd() override {}
};

// The states the schemes play, without clips: a test drives the clip events itself.
constexpr const char* kSchemeContent = R"({
  "controllers": {
    "scheme": {
      "default": "Idle",
      "parameters": {"NormalAttackSpeed1": 1.0, "NormalAttackSpeed2": 1.0, "NormalAttackSpeed3": 1.0, "JumpAttackSpeed": 1.0},
      "states": [{"name": "Idle"}, {"name": "Jump"}, {"name": "Guard"}, {"name": "Attack"}, {"name": "Attack1"},
                 {"name": "Attack2"}, {"name": "Attack3"}, {"name": "Rush"}, {"name": "JumpUpperAttack"},
                 {"name": "JumpFrontAttack"}, {"name": "JumpAttack2"}]
    }
  }
})";

// The fixture's character standing on the ground with a control scheme of kind `Scheme`: four
// combo boxes, the jump boxes and a sword bullet template.
template <typename Scheme>
class SchemeTest : public CharacterTest {
public:
    using Action = CharacterObject::NOWACTION;
    using Effect = BuffData::EFFECT;

    void SetUp() override {
        CharacterTest::SetUp();
        // A library that already knows the controller is left as it is, so set-up can run
        // repeatedly against the same one.
        if (!app.animation().library().FindController("scheme")) {
            ASSERT_TRUE(app.animation().library().LoadDocument("scheme", kSchemeContent));
        }
        // The key must equal the bulletPrefab given to the scheme in MakeScheme, or its shots
        // would find no template.
        app.templates().Register("Test/SwordBullet", [](engine::GameObject* parent) {
            engine::GameObject* bullet = engine::GameObject::Create("SwordBullet", parent);
            bullet->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
            bullet->AddComponent<AddRangeAtkObj>();
            return bullet;
        });
        MakeScheme();
    }

    // Works on whatever object is current. Run again, it reuses that object's body but adds
    // another Weapon and points scheme at the new one.
    void MakeScheme() {
        animator->SetController("scheme");
        body = object->GetComponent<engine::Rigidbody2D>();
        if (!body) body = object->AddComponent<engine::Rigidbody2D>();
        // Gravity would otherwise pull the body down whenever physics steps, although isGrounded
        // is set by hand.
        body->SetGravityScale(0);
        weaponObject = engine::GameObject::Create("Weapon", object);
        scheme = weaponObject->template AddComponent<Scheme>();
        // The index counts from zero and the names from one, so atkEffectList[0] is the box named
        // Attack1.
        for (int i = 0; i < 4; ++i) scheme->atkEffectList.push_back(Box<PlayerShortAtk>(weaponObject, "Attack" + std::to_string(i + 1)));
        scheme->jumpAtk1Effect = Box<PlayerShortAtk>(weaponObject, "JumpAttack1");
        scheme->jumpAtk2Effect = Box<PlayerShortAtk>(weaponObject, "JumpAttack2");
        scheme->jumpUpperAtkEffect = Box<PlayerUpperAtk>(weaponObject, "JumpUpperAttack");
        scheme->jumpFrontAtkEffect = Box<PlayerShortAtk>(weaponObject, "JumpFrontAttack");
        // Four offsets, as many as there are boxes in atkEffectList; keep the two lists the same
        // length.
        scheme->attackEffectPos = {{1.8f, 1, 0}, {1.8f, 1, 0}, {2, 1, 0}, {0.7f, 1, 0}};
        scheme->bulletPrefab = "Test/SwordBullet";
        scheme->characterObject = character;
        character->weaponObj = scheme;
        BeforeInit();
        scheme->Init();
        // Set after Init, so Init doesn't see these values, and they overwrite anything BeforeInit
        // put in the same fields. A test that needs others changes them after set-up.
        character->m_rigidbody = body;
        character->atk = 100;
        character->atkSpeed = 0.5f;
        character->isGrounded = true;
        character->control = true;
        character->opening = false;
    }

    // Scheme parts the kind's own set-up reads (the decoy, the gauge).
    virtual void BeforeInit() {}

    // The object is created inactive and gets its trigger collider before T, so the collider is
    // already there whenever T looks for it.
    template <typename T>
    T* Box(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* o = engine::GameObject::Create(name, parent, false);
        o->layer = 8;
        o->AddComponent<engine::BoxCollider2D>()->SetTrigger(true);
        return o->template AddComponent<T>();
    }

    // The effect's value is both the buff's id and a direct index into the name table, so it must
    // lie inside that table.
    void Buff(Effect effect, int overlap = 1) {
        auto* buff = AddBuffObject<NotingStageBuff>(static_cast<int>(effect));
        buff->notes = &notes;
        buff->name = std::string(EnumNames<Effect>::names[static_cast<size_t>(effect)]);
        buff->overlap = overlap;
    }

    void EquipmentBuff(Effect effect) {
        auto* buff = AddBuffObject<NotingEquipmentBuff>(static_cast<int>(effect));
        buff->notes = &notes;
        buff->name = std::string(EnumNames<Effect>::names[static_cast<size_t>(effect)]);
    }

    // Lets the current step end as its clip would, so the next tap starts the next step.
    void EndStep() {
        // Only the character's flags are cleared. The scheme's own state stays, which is what lets
        // the next tap continue the combo.
        character->nowAction = Action::NONE;
        character->actionOn = false;
        character->preInputOn = false;
    }

    // The sword bullets fired so far, beside the character or flying on their own.
    std::vector<AddRangeAtkObj*> Bullets() {
        // Looks at root objects and at direct children of the character, no deeper, and skips
        // bullets that belong to another scheme. Roots come first, so the order of the result is
        // not the order of firing.
        std::vector<AddRangeAtkObj*> found;
        for (engine::GameObject* root : app.roots()) {
            if (auto* bullet = root->GetComponent<AddRangeAtkObj>(); bullet && bullet->weaponObj == scheme) found.push_back(bullet);
        }
        for (engine::Transform* child : object->transform().Children()) {
            if (auto* bullet = child->gameObject()->GetComponent<AddRangeAtkObj>(); bullet && bullet->weaponObj == scheme) found.push_back(bullet);
        }
        return found;
    }

    engine::Rigidbody2D* body = nullptr;
    engine::GameObject* weaponObject = nullptr;
    Scheme* scheme = nullptr;
    // Nothing here empties it, so a test that checks a second phase clears it first.
    std::vector<std::string> notes;
};

}  // namespace charactertest
