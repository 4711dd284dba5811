/*
 * Turns thirteen boss templates into entries of the enemy kind registry, each a factory that runs
 * when that boss is spawned. The factory instantiates the template's data tree and, in a setup
 * step before the tree wakes, adds the boss component, reads its content values, wires the common
 * enemy parts and then calls the boss's own link function. The link functions find parts by child
 * path, fetch the engine components the template carries with GetComponent, and add the game's own
 * components with AddComponent. Parts that need to reach the boss get a pointer back to it or to
 * its root.
 */
#include "bosses/BossKinds.h"

#include "bosses/BossMoveRoot.h"
#include "bosses/BossTestObj.h"
#include "bosses/DragonBoss.h"
#include "bosses/GoblinBossObj.h"
#include "bosses/MageBossObj.h"
#include "bosses/PrototypeBossObj.h"
#include "bosses/PrototypeBossObj3.h"
#include "bosses/RavenBoss.h"
#include "bosses/SkeletonDefenderBossObj.h"
#include "bosses/SlimeBoss.h"
#include "bosses/SmallSlimeBoss.h"
#include "bosses/SwordmanBossObj.h"
#include "bosses/TmDruidesBossObj.h"
#include "bosses/TmGoblinBossObj.h"
#include "bosses/TmMageBossObj.h"
#include "client/SpriteAnimation.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemySensors.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenPosition.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace {

// The content kind holding each boss template's tuning values, by the template's name.
constexpr std::string_view kBossValues = "bossValues";

// A missing path gives null, so callers test the result before they add components to it. Slashes
// step down the tree: "Body/Dust" is the child Dust of the child Body.
engine::GameObject* Child(engine::GameObject* root, const char* path) {
    engine::Transform* found = root->transform().Find(path);
    return found != nullptr ? found->gameObject() : nullptr;
}

// A boss's values from the content: a field it does not know is reported, one of the wrong shape
// is reported and leaves the class's defaults.
template <typename Boss>
void ReadValues(Boss& boss, const char* dataTemplate) {
    // Looked up at each spawn. Without an application, or without an entry for this template, the
    // boss stays on its member defaults and a warning is all that happens.
    engine::Application* app = engine::Application::Current();
    const nlohmann::json* values = app != nullptr ? app->content().Find(kBossValues, dataTemplate) : nullptr;
    if (values == nullptr) {
        engine::Log::Warning("Boss template {} has no values; it fights on its defaults", dataTemplate);
        return;
    }
    const std::vector<std::string>& known = Boss::ContentFields();
    // An unknown key is only reported and Configure still runs on the whole entry. ContentFields
    // has to name each key that Configure reads, or a working field would be logged as unknown.
    for (const auto& item : values->items()) {
        if (std::find(known.begin(), known.end(), item.key()) == known.end())
            engine::Log::Warning("Boss values {}: unknown field \"{}\"", dataTemplate, item.key());
    }
    // Only std::invalid_argument becomes a log line here; an exception of another type passes on
    // to whoever is spawning the boss.
    try {
        Boss::Configure(boss, *values);
    } catch (const std::invalid_argument& fault) {
        engine::Log::Error("Boss values {}: {}", dataTemplate, fault.what());
    }
}

// A boss under the name of its template index, built from its data template with the boss
// component, its values and its parts linked before the tree wakes.
template <typename Boss>
void AddBoss(EnemyKindRegistry& registry, int index, const char* dataTemplate, std::function<void(Boss&, engine::GameObject*)> link) {
    // Registration builds nothing, it stores this closure. The closure owns a copy of link but
    // holds dataTemplate as a bare pointer, so the name has to outlive the registry, as the string
    // literals passed in RegisterBossKinds do.
    registry.Register(EnemyKindRegistry::BossKind(index), [dataTemplate, link](engine::GameObject* parent) -> engine::GameObject* {
        engine::Application* app = engine::Application::Current();
        if (app == nullptr) return nullptr;
        // The inner callback borrows link by reference from the stored closure, so it relies on
        // being run before InstantiateData returns.
        return app->templates().InstantiateData(dataTemplate, parent, [&link, dataTemplate](engine::GameObject* root) {
            Boss* boss = root->AddComponent<Boss>();
            // The values have to be in place before the boss wakes: BossTestObj::Awake, for one,
            // picks its database row by the enemyUID read here.
            ReadValues(*boss, dataTemplate);
            enemyparts::Wire(*boss, root);
            // Runs last, so a link function can build on the common parts and its own assignments
            // stand.
            link(*boss, root);
        });
    });
}

// The animator component sits on the Model child, not on the root, so it needs this pointer to
// reach the boss.
void LinkGoblin(GoblinBossObj& goblin, engine::GameObject* root) {
    goblin.attackWarningObj = Child(root, "AttackWarning");
    if (engine::GameObject* model = Child(root, "Model")) model->AddComponent<GoblinBossAnimator>()->goblinBossObj = &goblin;
}

// The animated child is the body, carrying the runners and the dust of the charge.
void LinkTmGoblin(TmGoblinBossObj& goblin, engine::GameObject* root) {
    goblin.attackWarningObj = Child(root, "AttackWarning");
    if (engine::GameObject* body = Child(root, "Body")) body->AddComponent<TmGoblinBossAnimator>()->goblinBossObj = &goblin;
    // The charge's hit box lies on a child of the body, so userObj names the boss root as the one
    // who deals the hit.
    if (engine::GameObject* bodyHit = Child(root, "Body/BodyHit")) {
        auto* box = bodyHit->AddComponent<EnemyAttack>();
        box->attackType = AttackEffectObject::AttackType::BOSSMELEE;
        box->userObj = root;
        goblin.bodyHitObj = box;
    }
    goblin.p4DustRoot = Child(root, "Body/Dust");
    // Counts up until a number is missing. With Dust0, Dust1 and Dust3 in the template, only the
    // first two are taken, so the children must be numbered from 0 without a gap.
    for (int i = 0;; ++i) {
        engine::GameObject* dust = Child(root, ("Body/Dust/Dust" + std::to_string(i)).c_str());
        if (dust == nullptr) break;
        goblin.p4DustAnimation.push_back(dust->AddComponent<SpriteAnimation>());
    }
    // Same counting rule as the dust. Each runner keeps the boss root as its enemyObj, while its
    // animator and sprite come from its own subtree.
    for (int i = 0;; ++i) {
        engine::GameObject* object = Child(root, ("Body/Runner" + std::to_string(i)).c_str());
        if (object == nullptr) break;
        auto* runner = object->AddComponent<TmGoblinbossP4Sub>();
        runner->enemyObj = root;
        runner->animator = object->GetComponent<engine::Animator>();
        runner->spriteRoot = Child(object, "Sprite");
        goblin.p4Sub.push_back(runner);
    }
    goblin.p4WarningObj = Child(root, "ChargeWarning");
    // The tween is optional: a warning object without a TweenAlpha leaves this pointer null.
    if (goblin.p4WarningObj != nullptr) goblin.p4WarningTween = goblin.p4WarningObj->GetComponent<engine::TweenAlpha>();
}

// The mage's parts, with the pick-up and the near sensor of its edition.
template <typename DashItem, typename NearSensor, typename Mage>
void LinkMageParts(Mage& mage, engine::GameObject* root) {
    // Both mage classes pass through this body, so the fields used here must keep the same names
    // in each of them, and each NearSensor type must have a mageBossObj that accepts its mage.
    if (engine::GameObject* body = Child(root, "Body")) mage.pattern1TweenPosition = body->GetComponent<engine::TweenPosition>();
    if (engine::GameObject* effect = Child(root, "TeleportEffect")) mage.teleportEffect = effect->GetComponent<engine::ParticleSystem>();
    if (engine::GameObject* item = Child(root, "DashItem")) {
        mage.groggyDashItemObj = item;
        item->AddComponent<DashItem>();
    }
    if (engine::GameObject* sensor = Child(root, "NearSensor")) sensor->AddComponent<NearSensor>()->mageBossObj = &mage;
}

// The item and sensor types are spelled out because no argument carries them; the mage type is
// deduced from the first argument.
void LinkMage(MageBossObj& mage, engine::GameObject* root) { LinkMageParts<MageBossItemDashObj, MageBossNearSensor>(mage, root); }

void LinkTmMage(TmMageBossObj& mage, engine::GameObject* root) { LinkMageParts<TmMageBossItemDashObj, TmMageBossNearSensor>(mage, root); }

void LinkRaven(RavenBoss& raven, engine::GameObject* root) {
    raven.tweenPosition = root->GetComponent<engine::TweenPosition>();
    if (engine::GameObject* effect = Child(root, "TrapCreateEffect")) raven.trapCreateEffect = effect->GetComponent<engine::ParticleSystem>();
    if (engine::GameObject* effect = Child(root, "HitBlockEffect")) raven.hitBlockEffect = effect->GetComponent<engine::ParticleSystem>();
    // Bullets are stored in the order of their numbers, so index i of p1AttackObjs is Bullet i,
    // and the first missing number ends the volley.
    for (int i = 0;; ++i) {
        engine::GameObject* bullet = Child(root, ("Volley/Bullet" + std::to_string(i)).c_str());
        if (bullet == nullptr) break;
        bullet->AddComponent<EnemyLongAtk>();
        raven.p1AttackObjs.push_back(bullet);
    }
}

void LinkSwordman(SwordmanBossObj& swordman, engine::GameObject* root) {
    swordman.smokeObj = Child(root, "Smoke");
    // Frames is a child of Smoke and gets its SpriteAnimation here, while the parry effect below
    // must already have its particle system in the template.
    if (engine::GameObject* frames = Child(root, "Smoke/Frames")) swordman.smokeSpriteAnimation = frames->AddComponent<SpriteAnimation>();
    if (engine::GameObject* effect = Child(root, "ParryEffect")) swordman.parryingEffect = effect->GetComponent<engine::ParticleSystem>();
}

// Each piece is an enemy of its own whose hits do nothing and whose ground sensor starts its fall watch.
void LinkSlime(SlimeBoss& slime, engine::GameObject* root) {
    slime.smallSlimeRoot = Child(root, "Pieces");
    if (engine::GameObject* shock = Child(root, "SmashEffect")) slime.pattern2EffectAnimator = shock->GetComponent<engine::Animator>();
    for (int i = 0;; ++i) {
        engine::GameObject* object = Child(root, ("Pieces/Piece" + std::to_string(i)).c_str());
        if (object == nullptr) break;
        auto* piece = object->AddComponent<SmallSlimeBoss>();
        piece->slimeBoss = &slime;
        // Piece0 is the main slime and each later piece is a sub one, so the numbering in the
        // template decides the roles.
        piece->type = i == 0 ? SmallSlimeBoss::Type::MAIN : SmallSlimeBoss::Type::SUB;
        piece->tweenPosition = object->GetComponent<engine::TweenPosition>();
        // Has to come before the lines below, which read the piece's body, ground check, attack
        // effects and warning.
        enemyparts::Wire(*piece, object);
        // The body's sensor drops its plain enemy link and names the piece through smallSlimeBoss
        // instead, with ignoreEnemyObj set to match. The ground check below is redirected in the
        // same way.
        if (piece->bodyObj != nullptr) {
            auto* sensor = piece->bodyObj->GetComponent<EnemyCollideSensor>();
            sensor->enemyObject = nullptr;
            sensor->ignoreEnemyObj = true;
            sensor->smallSlimeBoss = piece;
        }
        if (piece->enemyGroundCheck != nullptr) {
            piece->enemyGroundCheck->enemyObject = nullptr;
            piece->enemyGroundCheck->smallSlime = piece;
        }
        // Only the first attack effect is used as the piece's collider; an empty list gives null
        // instead of reading past its end.
        piece->attackColliderObj = piece->atkEffectList.empty() ? nullptr : piece->atkEffectList[0];
        piece->attackWarningObj = piece->attackWarning;
        slime.smallSlimeBosses.push_back(piece);
    }
}

void LinkDragon(DragonBoss& dragon, engine::GameObject* root) {
    // The box hits as boss melee on behalf of the root. A template without the RushAttack child
    // leaves attackColliderObj as the class set it.
    if (engine::GameObject* rush = Child(root, "Body/RushAttack")) {
        auto* box = rush->AddComponent<EnemyAttack>();
        box->attackType = AttackEffectObject::AttackType::BOSSMELEE;
        box->userObj = root;
        dragon.attackColliderObj = box;
    }
}

void LinkDruides(PrototypeBossObj3& druides, engine::GameObject* root) {
    if (engine::GameObject* model = Child(root, "Model")) model->AddComponent<DruidesBossAnimator>()->prototypeBossObj3 = &druides;
    druides.fistRootObj = Child(root, "FistRoot");
    // The fist is a child of FistRoot, and the boss keeps both, so either one can be moved or
    // switched by itself.
    druides.fistObj = Child(root, "FistRoot/Fist");
    if (druides.fistObj != nullptr) {
        druides.prototypeBossFistAttack = druides.fistObj->AddComponent<PrototypeBossFistAttack>();
        druides.fistAnimator = druides.fistObj->GetComponent<engine::Animator>();
    }
}

void LinkPrototype(PrototypeBossObj& prototype, engine::GameObject* root) {
    // Added to the root itself, because BossMoveRoot shifts the transform it sits on and the whole
    // boss has to travel with it.
    prototype.bossMoveRoot = root->AddComponent<BossMoveRoot>();
    prototype.fistObj = Child(root, "Fist");
    if (prototype.fistObj != nullptr) {
        prototype.fistObj->AddComponent<PrototypeBossFist>();
        prototype.prototypeBossFistAttack = prototype.fistObj->AddComponent<PrototypeBossFistAttack>();
    }
}

void LinkTestBoss(BossTestObj& boss, engine::GameObject* root) {
    if (engine::GameObject* body = Child(root, "Body")) boss.bodyTween = body->GetComponent<engine::TweenPosition>();
}

void LinkTmDruides(TmDruidesBossObj& druides, engine::GameObject* root) {
    druides.fistRootObj = Child(root, "FistRoot");
    // Unlike the counted lists above, the number of fists is fixed by the class. A missing fist
    // leaves null in its slot and the loop goes on, so index i means the same fist in all three
    // arrays, and the other two must be at least as long as fistObj.
    for (std::size_t i = 0; i < druides.fistObj.size(); ++i) {
        engine::GameObject* fist = Child(root, ("FistRoot/Fist" + std::to_string(i)).c_str());
        druides.fistObj[i] = fist;
        if (fist == nullptr) continue;
        druides.druidesBossFistAttack[i] = fist->AddComponent<TmDruidesBossFistAttack>();
        druides.fistAnimator[i] = fist->GetComponent<engine::Animator>();
    }
}

}  // namespace

// The index passed to BossKind makes the name a boss is spawned by, so renumbering an entry
// changes which boss that name gives. The boss type is written out in each call because it can't
// be deduced from a function or lambda that still has to become a std::function.
void RegisterBossKinds(EnemyKindRegistry& registry) {
    AddBoss<GoblinBossObj>(registry, 0, "Boss/Goblin", LinkGoblin);
    AddBoss<MageBossObj>(registry, 1, "Boss/Mage", LinkMage);
    // This boss needs nothing beyond the common wiring, so its link step is empty.
    AddBoss<SkeletonDefenderBossObj>(registry, 2, "Boss/SkeletonDefender", [](SkeletonDefenderBossObj&, engine::GameObject*) {});
    AddBoss<RavenBoss>(registry, 3, "Boss/Raven", LinkRaven);
    AddBoss<SwordmanBossObj>(registry, 4, "Boss/Swordman", LinkSwordman);
    AddBoss<SlimeBoss>(registry, 5, "Boss/Slime", LinkSlime);
    AddBoss<DragonBoss>(registry, 6, "Boss/Dragon", LinkDragon);
    AddBoss<PrototypeBossObj3>(registry, 7, "Boss/Druides", LinkDruides);
    AddBoss<TmGoblinBossObj>(registry, 8, "Boss/TmGoblin", LinkTmGoblin);
    AddBoss<TmMageBossObj>(registry, 9, "Boss/TmMage", LinkTmMage);
    AddBoss<TmDruidesBossObj>(registry, 10, "Boss/TmDruides", LinkTmDruides);
    AddBoss<PrototypeBossObj>(registry, 11, "Boss/Prototype", LinkPrototype);
    AddBoss<BossTestObj>(registry, 12, "Boss/Test", LinkTestBoss);
}
