/*
 * Ties each ordinary enemy index to a data template, a component class and the wiring of that
 * kind's own parts. AddKind stores a factory in the registry, and nothing is built until the
 * registry calls it. The factory then adds the component to the template's root, runs the kind's
 * link step and lets the shared wiring finish. Child parts are found by path, and a part that the
 * template lacks is left unlinked instead of failing the build.
 */
#include "enemies/EnemyKinds.h"

#include "enemies/ChaseEnemyObj.h"
#include "enemies/DefenderEnemyObj.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyParts.h"
#include "enemies/FlyingEnemyObj.h"
#include "enemies/FlyingPierceEnemyObj.h"
#include "enemies/FlyingShootingEnemyObj.h"
#include "enemies/GuardEnemyObj.h"
#include "enemies/JumpEnemyObj.h"
#include "enemies/NinzaEnemyObj.h"
#include "enemies/RushEnemyObj.h"
#include "enemies/ShootingEnemyObj.h"
#include "enemies/SniperEnemyObj.h"
#include "enemies/StandEnemyObj.h"
#include "enemies/TreasureGoblinEnemyObj.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenRotation.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>

namespace {

engine::GameObject* Child(engine::GameObject* root, const char* path) {
    engine::Transform* found = root->transform().Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

// A kind under the name of its template index, built from its data template with the kind's
// component and its parts linked before the tree wakes; `link` wires the kind's own parts.
template <typename Kind>
void AddKind(EnemyKindRegistry& registry, int index, const char* dataTemplate,
             std::function<void(Kind&, engine::GameObject*)> link = {}) {
    // The name is resolved now, at registration, while the body runs at each creation.
    // PrefabManager's list must therefore be in place before the registry is built, or the factory
    // is stored under the fallback name and a later lookup by the listed name misses it.
    registry.Register(EnemyKindRegistry::EnemyKind(index), [dataTemplate, link](engine::GameObject* parent) -> engine::GameObject* {
        engine::Application* app = engine::Application::Current();
        if (app == nullptr) return nullptr;
        // The link is borrowed by reference, which relies on the callback running before
        // InstantiateData returns.
        return app->templates().InstantiateData(dataTemplate, parent, [&link](engine::GameObject* root) {
            Kind* kind = root->AddComponent<Kind>();
            if (link) link(*kind, root);
            // Runs after the link step, so the kind's own parts are already set by then.
            enemyparts::Wire(*kind, root);
        });
    });
}

void LinkGuard(GuardEnemyObj& guard, engine::GameObject* root, EnemyObject::Weight weight) {
    // Set outside the weapon check, so a guard without a weapon still gets its weight.
    guard.weight = weight;
    if (engine::GameObject* weapon = Child(root, "Weapon")) {
        auto* box = weapon->AddComponent<GuardEnemyAtk>();
        // The user of the box is the enemy's root, not the weapon object that carries the box.
        box->userObj = root;
        box->attackType = AttackEffectObject::AttackType::MELEE;
        guard.attackObj = weapon;
        guard.attackTween = weapon->GetComponent<engine::TweenRotation>();
    }
}

// The dive box of a flyer is its body-contact box.
void LinkDiveBox(FlyingEnemyObj& flyer, engine::GameObject* root) {
    if (engine::GameObject* box = Child(root, "BodyHit")) box->AddComponent<FlyingEnemyAtk>()->root = &flyer;
}

}  // namespace

void RegisterEnemyKinds(EnemyKindRegistry& registry) {
    // Indexes may share a template and class: 0 and 19 both build the stand enemy, and 13 and 16
    // the same flyer. The numbers must match the enemy rows' indexes, since they decide the name
    // under which each factory is found.
    AddKind<StandEnemyObj>(registry, 0, "Enemy/Stand");
    AddKind<RushEnemyObj>(registry, 1, "Enemy/Rush");
    AddKind<GuardEnemyObj>(registry, 2, "Enemy/Guard",
                           [](GuardEnemyObj& g, engine::GameObject* root) { LinkGuard(g, root, EnemyObject::Weight::LIGHT); });
    AddKind<ShootingEnemyObj>(registry, 3, "Enemy/Shooter");
    AddKind<JumpEnemyObj>(registry, 4, "Enemy/Jump");
    // Same class as index 2, set apart by its template and its HEAVY weight.
    AddKind<GuardEnemyObj>(registry, 5, "Enemy/GuardHeavy",
                           [](GuardEnemyObj& g, engine::GameObject* root) { LinkGuard(g, root, EnemyObject::Weight::HEAVY); });
    // A template without a "Pull" child leaves attackObj null.
    AddKind<PullingEnemyObj>(registry, 6, "Enemy/Pulling",
                             [](PullingEnemyObj& p, engine::GameObject* root) { p.attackObj = Child(root, "Pull"); });
    AddKind<ChaseEnemyObj>(registry, 7, "Enemy/Chase");
    AddKind<DefenderEnemyObj>(registry, 8, "Enemy/Defender", [](DefenderEnemyObj& d, engine::GameObject* root) {
        if (engine::GameObject* shield = Child(root, "Shield")) {
            // Shield and defender are linked both ways, so each can reach the other; without a
            // "Shield" child neither link is made.
            d.shieldObj = shield->AddComponent<DefenderEnemyShieldObj>();
            d.shieldObj->defenderEnemyObj = &d;
        }
    });
    AddKind<SniperEnemyObj>(registry, 9, "Enemy/Sniper");
    AddKind<StingEnemyObj>(registry, 10, "Enemy/Sting",
                           [](StingEnemyObj& s, engine::GameObject* root) { s.hitEffect = Child(root, "HitEffect"); });
    AddKind<ThrowEnemyObj>(registry, 11, "Enemy/Thrower");
    AddKind<NinzaEnemyObj>(registry, 12, "Enemy/Ninja");
    AddKind<FlyingEnemyObj>(registry, 13, "Enemy/Flying", LinkDiveBox);
    AddKind<FlyingShootingEnemyObj>(registry, 14, "Enemy/FlyingShooter");
    AddKind<FlyingBombEnemyObj>(registry, 15, "Enemy/FlyingBomb",
                                [](FlyingBombEnemyObj& b, engine::GameObject* root) { b.bombEffect = Child(root, "BombEffect"); });
    AddKind<FlyingEnemyObj>(registry, 16, "Enemy/Flying", LinkDiveBox);
    AddKind<TreasureGoblinEnemyObj>(registry, 17, "Enemy/TreasureGoblin", [](TreasureGoblinEnemyObj& g, engine::GameObject* root) {
        if (engine::GameObject* chest = Child(root, "Chest")) {
            auto* treasure = chest->AddComponent<GoblinTresureObj>();
            treasure->sprites = {"chest_closed", "chest_landed"};
            g.goblinTresureObj = treasure;
        }
    });
    AddKind<FlyingPierceEnemyObj>(registry, 18, "Enemy/FlyingPierce", [](FlyingPierceEnemyObj& p, engine::GameObject* root) {
        // The piercing flyer is a FlyingEnemyObj too, so it takes the same dive box as the plain
        // flyers.
        LinkDiveBox(p, root);
        p.floorRandom = {1, 6};
        if (engine::GameObject* warning = Child(root, "PierceWarning")) {
            auto* line = warning->AddComponent<FlyingPierceWarningObj>();
            // "Line" and "Mark" are searched for beneath the warning object, not the enemy's root.
            // Either may be absent without stopping the other from being linked.
            if (engine::GameObject* lineObject = Child(warning, "Line")) line->lineTweenAlpha = lineObject->GetComponent<engine::TweenAlpha>();
            if (engine::GameObject* mark = Child(warning, "Mark")) line->markTweenScale = mark->GetComponent<engine::TweenScale>();
            p.flyingPierceWarningObj = line;
        }
    });
    AddKind<StandEnemyObj>(registry, 19, "Enemy/Stand");
}
