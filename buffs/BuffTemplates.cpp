/*
 * Turns plain object trees loaded from data into working buffs by adding components to them and
 * wiring those to named children. RegisterBuffTemplates runs first and ties registry names to a
 * data name and a prepare function. When a name is built, its function gets the new root, adds the
 * buff component and looks up the visuals, colliders and sensors by child name. Pieces that a buff
 * spawns later are registered under shared string constants, and the buff itself holds just the
 * string. Optional children may be absent: the matching field then stays null or unset and the
 * rest of the buff is still built.
 */
#include "buffs/BuffTemplates.h"

#include "buffs/AddExpBuffObj.h"
#include "buffs/AddExpUpBuffObj.h"
#include "buffs/AddJumpBuffObj.h"
#include "buffs/AddMagnetBuffObj.h"
#include "buffs/AddMagnetUpBuffObj.h"
#include "buffs/AddMultiBuffObj.h"
#include "buffs/AddMultiUpBuffObj.h"
#include "buffs/AddRangeAtk2BuffObj.h"
#include "buffs/AddRangeAtk2Up2BuffObj.h"
#include "buffs/AddRangeAtk2UpBuffObj.h"
#include "buffs/AddRangeAtkBuffObj.h"
#include "buffs/AddRangeAtkUp2BuffObj.h"
#include "buffs/AddRangeAtkUpBuffObj.h"
#include "buffs/AddSwordAuraBuffObj.h"
#include "buffs/AgilityBuffObj.h"
#include "buffs/AllBarrierBuffObj.h"
#include "buffs/AllBarrierNearEnemySensor.h"
#include "buffs/AllBarrierPurificationObj.h"
#include "buffs/AllBarrierUp2BuffObj.h"
#include "buffs/AllBarrierUpBuffObj.h"
#include "buffs/DamageBuffBuffObj.h"
#include "buffs/DamageBuffUpBuffObj.h"
#include "buffs/DamageFreezingBuffObj.h"
#include "buffs/DamageDummyBuffObj.h"
#include "buffs/DamageDummyExplosion.h"
#include "buffs/DamageDummyUpBuffObj.h"
#include "buffs/DodgeHpRecoverBuffObj.h"
#include "buffs/DodgeUpDoubleJumpBuffObj.h"
#include "buffs/DodgeUpJumpAtkBuffObj.h"
#include "buffs/EndureDamageBuffObj.h"
#include "buffs/EndureTrapBuffObj.h"
#include "buffs/EndureTrapUpBuffObj.h"
#include "buffs/HolySwordPurificationSmallLight.h"
#include "buffs/HolySwordBuffObj.h"
#include "buffs/HolySwordObj.h"
#include "buffs/HolySwordPurificationObj.h"
#include "buffs/HitBulletBuffObj.h"
#include "buffs/HolySwordUpBuffObj.h"
#include "buffs/AttackExplosionBuffObj.h"
#include "buffs/AttackExplosionEffectObj.h"
#include "buffs/AutoLightningImpactBuffEffectObj.h"
#include "buffs/AutoLightningImpactBuffObj.h"
#include "buffs/AutoLightningImpactUpBuffObj.h"
#include "buffs/BackGuardBuffObj.h"
#include "buffs/BarrierBuffObj.h"
#include "buffs/BerserkerBuffObj.h"
#include "buffs/BuffGroundSensor.h"
#include "buffs/BuffHits.h"
#include "buffs/BuffNumAtkUpBuffObj.h"
#include "buffs/DeathBuffObj.h"
#include "buffs/DeathEffectObj.h"
#include "buffs/DownShotBuffObj.h"
#include "buffs/DownShotObj.h"
#include "buffs/EarthquakeBuffEffectObj.h"
#include "buffs/EarthquakeBuffObj.h"
#include "buffs/ElementFireBuffObj.h"
#include "buffs/ElementIceBuffObj.h"
#include "buffs/ElementIceObj.h"
#include "buffs/ElementLightningBuffObj.h"
#include "buffs/ElementLightningLineObj.h"
#include "buffs/ElementLightningObj.h"
#include "buffs/ElementMasterBuffObj.h"
#include "buffs/FireMasterBuffObj.h"
#include "buffs/FireImpactBuffEffectObj.h"
#include "buffs/FireImpactBuffObj.h"
#include "buffs/FireImpactUp2BuffObj.h"
#include "buffs/FireImpactUpBuffObj.h"
#include "buffs/FireMasterEffectObj.h"
#include "buffs/FreezingImpactBuffEffectObj.h"
#include "buffs/FreezingImpactBuffObj.h"
#include "buffs/GetBuffRecoverHpBuffObj.h"
#include "buffs/GroundCrushEffectObj.h"
#include "buffs/GroundCrushMasterBuffObj.h"
#include "buffs/GroundCrushMasterEffectObj.h"
#include "buffs/FuryBuffObj.h"
#include "buffs/FuryUpBuffObj.h"
#include "buffs/GetStartBuffBuffObj.h"
#include "buffs/GoldAttack.h"
#include "buffs/GoldAttackUp.h"
#include "buffs/PurifyAttackBuffObj.h"
#include "buffs/PurifyAttackPurificationObj.h"
#include "buffs/RandomEffectBombObj.h"
#include "buffs/RandomEffectBuffObj.h"
#include "buffs/RandomEffectEarthquakeObj.h"
#include "buffs/RandomEffectHolySwordObj.h"
#include "buffs/RandomEffectSwordAuraObj.h"
#include "buffs/RandomEffectUpBuffObj.h"
#include "buffs/RareBuffUpBuffObj.h"
#include "buffs/SkillManaBackBuffObj.h"
#include "buffs/WindFieldUseBuffObj.h"
#include "buffs/WindFieldUseUpBuffObj.h"
#include "buffs/HarvestBuffObj.h"
#include "buffs/IceMasterBuffObj.h"
#include "buffs/IceMasterEffectObj.h"
#include "buffs/KillHPAddBuffObj.h"
#include "buffs/KillHPAddUpBuffObj.h"
#include "buffs/JumpAttackSubBuffObj.h"
#include "buffs/JumpAttackSubCheck.h"
#include "buffs/JumpAttackSubExplosion.h"
#include "buffs/JumpAttackSubObj.h"
#include "buffs/KunaiMasterBuffObj.h"
#include "buffs/SwordAuraBuffObj.h"
#include "buffs/SwordAuraEffect.h"
#include "buffs/ThrowSwordBuffObj.h"
#include "buffs/ThrowSwordObj.h"
#include "buffs/UpShotBuffObj.h"
#include "buffs/UpShotObj.h"
#include "buffs/UpperSubBuffObj.h"
#include "buffs/UpperSubObj.h"
#include "buffs/VitalAttackEffectObj.h"
#include "buffs/LightningMasterBuffObj.h"
#include "buffs/MeteorBuffObj.h"
#include "buffs/MeteorEffectObj.h"
#include "buffs/MagicSwordMasterBuffObj.h"
#include "buffs/MeteorMasterBuffObj.h"
#include "buffs/MeteorObj.h"
#include "buffs/MeteorShowerBuffObj.h"
#include "buffs/MultiAttackBuffObj.h"
#include "buffs/MultiAttackObj.h"
#include "buffs/LightningMasterEffectObj.h"
#include "buffs/MagicBallFireBuffObj.h"
#include "buffs/MagicBallFireSelfObj.h"
#include "buffs/MagicBallHitObj.h"
#include "buffs/MagicBallIceBuffObj.h"
#include "buffs/MagicBallIceSelfObj.h"
#include "buffs/MagicBallLightningBuffObj.h"
#include "buffs/MagicBallLightningSelfObj.h"
#include "buffs/MagicBallMasterBuffObj.h"
#include "buffs/OnGroundGuardBuffObj.h"
#include "buffs/OnGroundGuardUpBuffObj.h"
#include "buffs/ReflectDamageBuffObj.h"
#include "buffs/ReflectDamageUpBuffObj.h"
#include "buffs/ResetShopBuffObj.h"
#include "buffs/ResetShopUpBuffObj.h"
#include "buffs/Revival2BuffEffectObj.h"
#include "buffs/Revival2BuffObj.h"
#include "buffs/Revival2Up2BuffObj.h"
#include "buffs/Revival2UpBuffObj.h"
#include "buffs/RunRecoverBuffObj.h"
#include "buffs/RunRecoverUpBuffObj.h"
#include "buffs/ThrowingMasterBuffObj.h"
#include "buffs/VampireBuffObj.h"
#include "buffs/WingBuffObj.h"
#include "buffs/JumpBuffObj.h"
#include "buffs/MagnetBuffObj.h"
#include "buffs/ManaBatteryBuffObj.h"
#include "buffs/ManaShieldBuffObj.h"
#include "buffs/MeleeGuardBuffObj.h"
#include "buffs/RangedGuardBuffObj.h"
#include "buffs/RevivalBuffObj.h"
#include "buffs/SkillMasterBuffObj.h"
#include "buffs/Wing2BuffObj.h"
#include "buffs/Wing2UpBuffObj.h"
#include "character/MagnetSelfObj.h"
#include "character/PlayerDecoyObj.h"
#include "character/TargetSensor.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FrameAnimation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace {

// The name may be a path with slashes, such as "Effect/Flame1", resolved from the root down. The
// result is null when nothing stands there, so callers test it before using it, while root itself
// must not be null.
engine::GameObject* Child(engine::GameObject* root, const char* name) {
    engine::Transform* found = root->transform().Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

// Works on any type with these two fields, so the buff classes need no common base for it. Both
// fields are overwritten, with null where the child is missing, so a function that wants another
// effectObj has to set it after this call.
template <typename T>
void LinkVisuals(T& buff, engine::GameObject* root) {
    buff.effectObj = Child(root, "Effect");
    buff.effectSelfObj = Child(root, "Self");
}

// For buffs that need nothing beyond the two common visuals. An instance such as
// AddStageBuff<WingBuffObj> is a plain function and fits Entry::prepare directly.
template <typename T>
void AddStageBuff(engine::GameObject* root) {
    LinkVisuals(*root->AddComponent<T>(), root);
}

// Serves equipment buffs with or without a burst, decided by the data alone: adding a "Burst"
// child to a buff's data is enough to give it one, with no change in the tables below.
template <typename T>
void AddEquipmentBuff(engine::GameObject* root) {
    T* buff = root->AddComponent<T>();
    LinkVisuals(*buff, root);
    engine::GameObject* burst = Child(root, "Burst");
    // Without a burst the buff keeps the "Effect" child that LinkVisuals found.
    if (burst == nullptr) return;
    // The burst takes the place of "Effect" here, so code that shows effectObj shows the burst
    // instead.
    buff->effectObj = burst;
    auto* effect = burst->AddComponent<Revival2BuffEffectObj>();
    effect->hitCollider = burst->GetComponent<engine::CircleCollider2D>();
    // The collider sits on the burst itself but the particles sit one level below it, so the
    // search starts from burst and not from root.
    if (engine::GameObject* particles = Child(burst, "Particles")) effect->particleEffect = particles->GetComponent<engine::ParticleSystem>();
}

// Null covers two cases, no object at the path and an object without an Animator, so whoever plays
// the result must allow for null.
engine::Animator* AnimatorAt(engine::GameObject* root, const char* path) {
    engine::GameObject* object = Child(root, path);
    return object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
}

// The list has exactly count entries, with null kept where an object is missing, so index i
// belongs to the child numbered i. For "Strike" and 3 it looks up Strike0, Strike1 and Strike2,
// and a missing Strike1 leaves null at index 1.
std::vector<engine::Animator*> Animators(engine::GameObject* root, const char* prefix, int count) {
    std::vector<engine::Animator*> found;
    // The sum is a std::string, because to_string gives one, and that temporary lives until the
    // call returns, which keeps the c_str() pointer valid for the lookup.
    for (int i = 0; i < count; ++i) found.push_back(AnimatorAt(root, (prefix + std::to_string(i)).c_str()));
    return found;
}

// A template name and not an object: the pieces below store it in hitEffects and share this one
// string, so changing it changes the hit picture for all of them.
constexpr const char* kHitPrefab = "Buff/Hit";

// The flames are children of "Effect", so hiding that object hides the three together.
void AddElementFire(engine::GameObject* root) {
    auto* buff = root->AddComponent<ElementFireBuffObj>();
    LinkVisuals(*buff, root);
    buff->animator_1 = AnimatorAt(root, "Effect/Flame1");
    buff->animator_2 = AnimatorAt(root, "Effect/Flame2");
    buff->animator_3 = AnimatorAt(root, "Effect/Flame3");
}

void AddElementIce(engine::GameObject* root) {
    auto* buff = root->AddComponent<ElementIceBuffObj>();
    LinkVisuals(*buff, root);
    buff->animator_1 = AnimatorAt(root, "Effect/Shell");
    buff->animator_2 = AnimatorAt(root, "Effect/Inside");
    // The ice component goes on the shell's own object and gets the root object back, not the buff
    // component. With no shell animator it isn't added at all.
    if (buff->animator_1 != nullptr) buff->animator_1->gameObject()->AddComponent<ElementIceObj>()->iceBuffObj = root;
}

// The chain lightning on a holder laid out as the lightning buff's visual: a base, three strikes
// and two bolts between them.
ElementLightningObj* AddChain(engine::GameObject* holder) {
    // The chain is returned without an owner. Callers whose buff drives it fill parantObj or
    // parantEquipmentObj themselves, and others drop the result and leave both as they were.
    auto* chain = holder->AddComponent<ElementLightningObj>();
    chain->basicEffect = Child(holder, "Basic");
    // Always three entries, null for a missing strike, so users of the list must check what they
    // take from it.
    chain->attackObjAnimators = Animators(holder, "Strike", 3);
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* line = Child(holder, ("Line" + std::to_string(i)).c_str());
        // Unlike the strikes, a missing line leaves no gap: with Line0 absent, Line1's bolt
        // becomes entry 0. The list therefore holds no null but its index needn't match the number
        // in the name.
        if (line == nullptr) continue;
        auto* bolt = line->AddComponent<ElementLightningLineObj>();
        bolt->lineAnimator1 = AnimatorAt(line, "Bolt1");
        bolt->lineAnimator2 = AnimatorAt(line, "Bolt2");
        chain->elementLightningLineObjs.push_back(bolt);
    }
    return chain;
}

// Buff and chain point at each other: the buff reaches the chain through lightning, the chain its
// owner through parantObj. Both links are set here, and neither exists when the data has no
// "Effect" child.
void AddElementLightning(engine::GameObject* root) {
    auto* buff = root->AddComponent<ElementLightningBuffObj>();
    LinkVisuals(*buff, root);
    if (buff->effectObj == nullptr) return;
    ElementLightningObj* chain = AddChain(buff->effectObj);
    buff->lightning = chain;
    chain->parantObj = buff;
}

// Wires what the three element masters' blasts have in common. The Explosion type must have
// animator, centerAnimator and hitEffects. Without an "Explosion" child it returns null, and the
// callers then skip their own part of the wiring and leave the buff without a blast.
template <typename Explosion>
Explosion* AddExplosion(engine::GameObject* root) {
    engine::GameObject* object = Child(root, "Explosion");
    if (object == nullptr) return nullptr;
    auto* explosion = object->AddComponent<Explosion>();
    explosion->animator = object->GetComponent<engine::Animator>();
    // Looked up from the explosion object and not from the root, so the full path is
    // "Explosion/Center".
    explosion->centerAnimator = AnimatorAt(object, "Center");
    explosion->hitEffects.hitPrefab = kHitPrefab;
    return explosion;
}

// The side flames are looked up from the explosion, so they follow it when it is moved. The buff
// learns of the explosion last, when its animators are in place.
void AddFireMaster(engine::GameObject* root) {
    auto* buff = root->AddComponent<FireMasterBuffObj>();
    LinkVisuals(*buff, root);
    if (auto* explosion = AddExplosion<FireMasterEffectObj>(root)) {
        explosion->fireMasterBuffObj = buff;
        explosion->rightAnimator = AnimatorAt(explosion->gameObject(), "Right");
        explosion->leftAnimator = AnimatorAt(explosion->gameObject(), "Left");
        buff->fireMasterEffectObj = explosion;
    }
}

void AddIceMaster(engine::GameObject* root) {
    auto* buff = root->AddComponent<IceMasterBuffObj>();
    LinkVisuals(*buff, root);
    if (auto* explosion = AddExplosion<IceMasterEffectObj>(root)) {
        explosion->iceMasterBuffObj = buff;
        // Arm0 to Arm3 pair by index with ArmSub0 to ArmSub3. As Animators keeps null for a
        // missing one, a gap in either list doesn't shift the pairs.
        explosion->armAnimator = Animators(explosion->gameObject(), "Arm", 4);
        explosion->armSubAnimator = Animators(explosion->gameObject(), "ArmSub", 4);
        buff->iceMasterEffectObj = explosion;
    }
}

void AddLightningMaster(engine::GameObject* root) {
    auto* buff = root->AddComponent<LightningMasterBuffObj>();
    LinkVisuals(*buff, root);
    if (auto* bolt = AddExplosion<LightningMasterEffectObj>(root)) {
        bolt->lightningMasterBuffObj = buff;
        // The number is appended to the prefix, so these are Line0 and Line1. The side lines below
        // are LineL0 and LineR0 and can't be mixed up with them, and they stay lists although each
        // holds one entry.
        bolt->lineAnimator1 = Animators(bolt->gameObject(), "Line", 2);
        bolt->lineAnimator2 = Animators(bolt->gameObject(), "LineL", 1);
        bolt->lineAnimator3 = Animators(bolt->gameObject(), "LineR", 1);
        buff->lightningMasterEffectObj = bolt;
    }
}

// One constant serves both the buff that spawns the piece and the registration at the end, so the
// two can't drift apart. The other "BuffEffect/" names work the same way.
constexpr const char* kDeathEffect = "BuffEffect/Death";

// The death effect isn't a child of the buff. The buff keeps its template name, and the object
// comes from the registry when it is asked for.
void AddDeath(engine::GameObject* root) {
    auto* buff = root->AddComponent<DeathBuffObj>();
    LinkVisuals(*buff, root);
    buff->deathEffectPrefab = kDeathEffect;
}

// The component needs no wiring, so the data tree is left as loaded.
void AddDeathEffect(engine::GameObject* root) { root->AddComponent<DeathEffectObj>(); }

constexpr const char* kDownShot = "BuffEffect/DownShot";

// The hit picture is set on the buff and not on the shot: AddDownShotPiece hands the shot nothing,
// so what a shot needs has to reach it some other way than through its template.
void AddDownShot(engine::GameObject* root) {
    auto* buff = root->AddComponent<DownShotBuffObj>();
    LinkVisuals(*buff, root);
    buff->shotPrefab = kDownShot;
    buff->hitEffects.hitPrefab = kHitPrefab;
}

void AddDownShotPiece(engine::GameObject* root) { root->AddComponent<DownShotObj>(); }

constexpr const char* kUpShot = "BuffEffect/UpShot";

// Same shape as the down shot but with its own piece name. Both pieces are built from the same
// fanned shot data and differ in the component added to it.
void AddUpShot(engine::GameObject* root) {
    auto* buff = root->AddComponent<UpShotBuffObj>();
    LinkVisuals(*buff, root);
    buff->shotPrefab = kUpShot;
    buff->hitEffects.hitPrefab = kHitPrefab;
}

void AddUpShotPiece(engine::GameObject* root) { root->AddComponent<UpShotObj>(); }

constexpr const char* kThrowSword = "BuffEffect/ThrowSword";

void AddThrowSword(engine::GameObject* root) {
    auto* buff = root->AddComponent<ThrowSwordBuffObj>();
    LinkVisuals(*buff, root);
    buff->swordPrefab = kThrowSword;
}

// A flying sword with its picture and its growing tween.
template <typename T>
T* AddSword(engine::GameObject* root) {
    // Takes no argument, so it can't be about this one sword: it acts on state shared by the
    // pieces. It runs again for every sword built and comes before the sword's component exists.
    buffhits::QuietPieceLayer();
    auto* sword = root->AddComponent<T>();
    sword->spriteObj = Child(root, "Sprite");
    // The tween sits on the sword's root, not on the picture, so what grows is the whole sword
    // with its children.
    sword->tweenScale = root->GetComponent<engine::TweenScale>();
    return sword;
}

// The throw swords alone get a hit picture and a chain on top of the common sword; the holy sword
// and the random effect's sword stop at AddSword.
void AddThrowSwordPiece(engine::GameObject* root) {
    auto* sword = AddSword<ThrowSwordObj>(root);
    sword->hitEffects.hitPrefab = kHitPrefab;
    sword->lightningEffectObj = Child(root, "Lightning");
    // The chain's owner stays unset, as the sword is a spawned piece and no buff component is at
    // hand here to link.
    if (sword->lightningEffectObj != nullptr) AddChain(sword->lightningEffectObj);
}

constexpr const char* kUpperSub = "BuffEffect/UpperSub";

void AddUpperSub(engine::GameObject* root) {
    auto* buff = root->AddComponent<UpperSubBuffObj>();
    LinkVisuals(*buff, root);
    buff->wavePrefab = kUpperSub;
    // The child is "Particle" here, in the singular, while the bursts use "Particles". Renaming
    // one to match the other in the data would leave effect unset without any error.
    if (engine::GameObject* particles = Child(root, "Particle")) buff->effect = particles->GetComponent<engine::ParticleSystem>();
}

// The wave moves on its own once spawned, so it carries everything it needs: its box, its picture,
// its ground probe and its hit picture.
void AddUpperSubPiece(engine::GameObject* root) {
    auto* wave = root->AddComponent<UpperSubObj>();
    wave->boxCollider2D = root->GetComponent<engine::BoxCollider2D>();
    wave->spriteRootObj = Child(root, "Sprite");
    // The renderer is taken from the same child as spriteRootObj, so both fields are set or
    // neither is.
    if (wave->spriteRootObj != nullptr) wave->effectSpriteRenderer = wave->spriteRootObj->GetComponent<engine::SpriteRenderer>();
    // The sensor component goes on the probe child so that it works from the probe's own place and
    // not from the wave's centre.
    if (engine::GameObject* probe = Child(root, "GroundSensor")) wave->buffGroundSensor = probe->AddComponent<BuffGroundSensor>();
    wave->hitEffects.hitPrefab = kHitPrefab;
}

constexpr const char* kGroundCrush = "BuffEffect/GroundCrush";

// Has two layers: the wave is a child that lives as long as the buff, while the crushes are
// separate pieces spawned by name.
void AddGroundCrush(engine::GameObject* root) {
    auto* buff = root->AddComponent<GroundCrushMasterBuffObj>();
    LinkVisuals(*buff, root);
    engine::GameObject* waveObject = Child(root, "Wave");
    // Without a wave the buff still exists with its visuals, but groundCrushMasterEffectObj is
    // never set.
    if (waveObject == nullptr) return;
    auto* wave = waveObject->AddComponent<GroundCrushMasterEffectObj>();
    wave->boxCollider2D = waveObject->GetComponent<engine::BoxCollider2D>();
    wave->spriteRootObj = Child(waveObject, "Sprite");
    if (engine::GameObject* probe = Child(waveObject, "GroundSensor")) wave->buffGroundSensor = probe->AddComponent<BuffGroundSensor>();
    // Despite its name this field holds the template name of a piece, not an object.
    wave->crushEffectObj = kGroundCrush;
    buff->groundCrushMasterEffectObj = wave;
}

// Collider and hit picture belong to the crush, not to the wave that spawned it, and the animation
// is the root's own frame animation.
void AddGroundCrushPiece(engine::GameObject* root) {
    auto* crush = root->AddComponent<GroundCrushEffectObj>();
    crush->spriteAnimation = root->GetComponent<engine::FrameAnimation>();
    crush->hitEffects.hitPrefab = kHitPrefab;
}

// The fire balls' particles are made far bigger than the others'.
constexpr float kFireBallHitScale = 10.2f;
// For the ice and lightning balls. The fire value is 8.5 times this one (10.2 / 1.2), so the two
// can't be merged.
constexpr float kBallHitScale = 1.2f;

// The shared wiring of the three ball buffs: Buff is what the player holds, Self is the circle
// that carries the balls. The result is never null, even when the circle is missing, and
// AddMagicBallLightning relies on that.
template <typename Buff, typename Self>
Buff* AddMagicBall(engine::GameObject* root, float hitScale) {
    auto* buff = root->AddComponent<Buff>();
    LinkVisuals(*buff, root);
    engine::GameObject* circle = Child(root, "Circle");
    // Without the circle the buff is returned with selfObj unset and no balls.
    if (circle == nullptr) return buff;
    buffhits::QuietPieceLayer();
    auto* self = circle->AddComponent<Self>();
    self->parentObj = buff;
    self->animator = circle->GetComponent<engine::Animator>();
    self->hitEffects.hitPrefab = kHitPrefab;
    // The one number that differs between the elements; the spread below is the same for all
    // three.
    self->hitEffects.madeScale = hitScale;
    self->hitEffects.madeSpread = 1;
    // At most two balls, and a missing one is skipped, so magicBallObjs holds real objects only
    // and its size tells how many there are.
    for (const char* name : {"Ball0", "Ball1"}) {
        engine::GameObject* ball = Child(circle, name);
        if (ball == nullptr) continue;
        // Each ball gets its own hit component but points to the one shared circle, so hits of
        // both balls meet in a single place.
        ball->AddComponent<MagicBallHitObj>()->owner = self;
        self->magicBallObjs.push_back(ball);
    }
    buff->selfObj = self;
    return buff;
}

void AddMagicBallFire(engine::GameObject* root) { AddMagicBall<MagicBallFireBuffObj, MagicBallFireSelfObj>(root, kFireBallHitScale); }

void AddMagicBallIce(engine::GameObject* root) { AddMagicBall<MagicBallIceBuffObj, MagicBallIceSelfObj>(root, kBallHitScale); }

// Adds the chain to the common ball wiring. It sits on "Effect" and not on the circle, so it
// doesn't turn with the balls and can exist even where the circle is missing.
void AddMagicBallLightning(engine::GameObject* root) {
    auto* buff = AddMagicBall<MagicBallLightningBuffObj, MagicBallLightningSelfObj>(root, kBallHitScale);
    if (buff->effectObj == nullptr) return;
    buff->lightning = AddChain(buff->effectObj);
    buff->lightning->parantObj = buff;
}

// Has its own function because its effect child carries a component of its own type, which the
// generic equipment wiring wouldn't add.
void AddFireImpact(engine::GameObject* root) {
    auto* buff = root->AddComponent<FireImpactBuffObj>();
    LinkVisuals(*buff, root);
    if (buff->effectObj == nullptr) return;
    // Added to the "Effect" child itself, so the animator, the collider and the two centre
    // animators are all looked up from there and not from the root.
    auto* shock = buff->effectObj->AddComponent<FireImpactBuffEffectObj>();
    shock->animator = buff->effectObj->GetComponent<engine::Animator>();
    shock->animator_sub1 = AnimatorAt(buff->effectObj, "Center1");
    shock->animator_sub2 = AnimatorAt(buff->effectObj, "Center2");
    if (engine::GameObject* particles = Child(buff->effectObj, "Particles")) shock->particleEffect = particles->GetComponent<engine::ParticleSystem>();
    shock->hitCollider = buff->effectObj->GetComponent<engine::CircleCollider2D>();
    // The buff gets its link last, and only when there is an "Effect" child, so a non-null shock
    // has had its fields filled.
    buff->shock = shock;
}

constexpr const char* kAttackExplosion = "BuffEffect/AttackExplosion";

// Holds only the name of the explosion. Hits can therefore have several explosions standing at
// once, each its own object, instead of sharing one child.
void AddAttackExplosion(engine::GameObject* root) {
    auto* buff = root->AddComponent<AttackExplosionBuffObj>();
    LinkVisuals(*buff, root);
    buff->explosionPrefab = kAttackExplosion;
}

void AddAttackExplosionPiece(engine::GameObject* root) {
    auto* explosion = root->AddComponent<AttackExplosionEffectObj>();
    explosion->hitCollider = root->GetComponent<engine::CircleCollider2D>();
    engine::GameObject* vital = Child(root, "Vital");
    // The vital picture is optional: without it the explosion still has its collider, and
    // vitalAttackEffectObj stays unset.
    if (vital == nullptr) return;
    auto* picture = vital->AddComponent<VitalAttackEffectObj>();
    picture->animator = vital->GetComponent<engine::Animator>();
    // Reads on until the first number with no child, so the data alone sets how many lines there
    // are. Numbers must run from 0 without a gap: with Line0, Line1 and Line3 the loop stops at 2
    // and Line3 is never wired.
    for (int i = 0; engine::GameObject* line = Child(vital, ("Line" + std::to_string(i)).c_str()); ++i) {
        auto* effect = line->AddComponent<VitalAttackLineEffectObj>();
        effect->animator1 = AnimatorAt(line, "Line");
        effect->animator2 = AnimatorAt(line, "Center");
        picture->lineEffects.push_back(effect);
    }
    explosion->vitalAttackEffectObj = picture;
}

// Two parts hang on the buff: the burst on "Effect" and a chain on "Lightning", which is a child
// of the root and not of "Effect". Without "Effect" the function returns early and the chain isn't
// built either.
void AddAutoLightningImpact(engine::GameObject* root) {
    auto* buff = root->AddComponent<AutoLightningImpactBuffObj>();
    LinkVisuals(*buff, root);
    if (buff->effectObj == nullptr) return;
    auto* burst = buff->effectObj->AddComponent<AutoLightningImpactBuffEffectObj>();
    burst->hitCollider = buff->effectObj->GetComponent<engine::CircleCollider2D>();
    if (engine::GameObject* particles = Child(buff->effectObj, "Particles")) burst->particleEffect = particles->GetComponent<engine::ParticleSystem>();
    if (engine::GameObject* holder = Child(root, "Lightning")) {
        // Fills parantEquipmentObj where the other owners fill parantObj: the chain has a separate
        // field for an equipment buff.
        AddChain(holder)->parantEquipmentObj = buff;
        // The burst also gets the chain's holder object, so it can switch the lightning on and off
        // as a whole.
        burst->lightnigObj = holder;
    }
    buff->burst = burst;
}

// The quake's animator is on the "Effect" child and its picture one level below, so the picture
// can be moved or hidden without stopping the animator. AddRandomEffect wires the same component
// in the same way.
void AddEarthquake(engine::GameObject* root) {
    auto* buff = root->AddComponent<EarthquakeBuffObj>();
    LinkVisuals(*buff, root);
    if (buff->effectObj == nullptr) return;
    auto* quake = buff->effectObj->AddComponent<EarthquakeBuffEffectObj>();
    quake->animator = buff->effectObj->GetComponent<engine::Animator>();
    quake->spriteObj = Child(buff->effectObj, "Sprite");
    buff->quake = quake;
}

void AddSwordAura(engine::GameObject* root) {
    auto* buff = root->AddComponent<SwordAuraBuffObj>();
    LinkVisuals(*buff, root);
    // Aura0, Aura1 and so on, up to the first missing number. The data decides how many auras
    // there are, and a gap in the numbers cuts off all that follow.
    for (int i = 0; engine::GameObject* aura = Child(root, ("Aura" + std::to_string(i)).c_str()); ++i)
        buff->auraEffectObjs.push_back(aura->AddComponent<SwordAuraEffect>());
}

void AddVampire(engine::GameObject* root) {
    auto* buff = root->AddComponent<VampireBuffObj>();
    LinkVisuals(*buff, root);
    // The animation belongs to the "Effect" child, so the null test keeps a buff without visuals
    // from being dereferenced.
    if (buff->effectObj != nullptr) buff->effectAnimation = buff->effectObj->GetComponent<engine::FrameAnimation>();
}

// A meteor on its holder, with the debuff its blast may land.
template <typename T>
T* AddMeteorPieces(engine::GameObject* root, int debuff) {
    // The buff and the falling meteor are two components on two objects. The buff stays on the
    // root, while the meteor's collider and sensor go on "Effect", which can then fall without
    // moving the buff.
    auto* buff = root->AddComponent<T>();
    LinkVisuals(*buff, root);
    // The tables and the shower pair these the same way: 1 with the fire meteor, 2 with the ice
    // one and 3 with the lightning one.
    buff->debuffUid = debuff;
    buff->targetTag = "Enemy";
    // Done before the test for "Effect" below, so a chain in the data is wired whether or not the
    // meteor has its falling part. Fire and ice data simply leave the child out to have no chain.
    if (engine::GameObject* holder = Child(root, "Lightning")) {
        AddChain(holder)->parantObj = buff;
        buff->effectObj2 = holder;
    }
    engine::GameObject* effect = buff->effectObj;
    // Still returns the buff and never null, so AddRandomEffectUp can write to the result straight
    // away.
    if (effect == nullptr) return buff;
    auto* falling = effect->AddComponent<MeteorEffectObj>();
    falling->meteorBuffObj = buff;
    falling->meteorCollider = effect->GetComponent<engine::CircleCollider2D>();
    buff->meteorEffectObj = falling;
    buff->targetSensor = effect->AddComponent<TargetSensor>();
    // Picture, renderer and animator all come from one child, so a missing "Sprite" leaves the
    // three unset together.
    if (engine::GameObject* sprite = Child(effect, "Sprite")) {
        falling->meteorObj = sprite;
        buff->meteorSpriteRenderer = sprite->GetComponent<engine::SpriteRenderer>();
        buff->animator = sprite->GetComponent<engine::Animator>();
    }
    if (engine::GameObject* explosion = Child(effect, "Explosion")) buff->explosionEffect = explosion->GetComponent<engine::ParticleSystem>();
    return buff;
}

// Entry::prepare takes just the object, with no room for a debuff, so the number is baked into the
// function as a template argument: AddMeteor<2> is a plain function that calls AddMeteorPieces
// with 2.
template <int Debuff>
void AddMeteor(engine::GameObject* root) {
    AddMeteorPieces<MeteorBuffObj>(root, Debuff);
}

// One meteor of the shower on its own child of the root. All paths inside start from that child,
// so the lightning meteor's chain is at "Lightning/Lightning" seen from the root. Null when the
// child is missing, which the shower stores as it is.
MeteorObj* AddShowerMeteor(engine::GameObject* root, const char* name, int debuff) {
    engine::GameObject* holder = Child(root, name);
    if (holder == nullptr) return nullptr;
    auto* meteor = holder->AddComponent<MeteorObj>();
    meteor->debuffUid = debuff;
    meteor->targetTag = "Enemy";
    meteor->meteorEffectObj = Child(holder, "Effect");
    // The sensor sits on the object that the tween moves, so it comes down together with the
    // picture. The explosion is a child of "Effect" instead and isn't carried by the fall.
    if (engine::GameObject* fall = Child(holder, "Effect/Fall")) {
        meteor->targetSensor = fall->AddComponent<TargetSensor>();
        meteor->effectTween = fall->GetComponent<engine::TweenPosition>();
        // This callback is how the meteor learns that its fall has ended. It is added once, as the
        // object is prepared, so adding it again when a meteor is reused would run EffectTweenEnd
        // twice per fall.
        if (meteor->effectTween != nullptr) meteor->effectTween->AddOnFinished(engine::Action::Of(meteor, &MeteorObj::EffectTweenEnd));
    }
    if (engine::GameObject* sprite = Child(holder, "Effect/Fall/Sprite")) {
        meteor->effectObjSpriteRenderer = sprite->GetComponent<engine::SpriteRenderer>();
        meteor->animator = sprite->GetComponent<engine::Animator>();
    }
    if (engine::GameObject* explosion = Child(holder, "Effect/Explosion")) meteor->explosionEffect = explosion->GetComponent<engine::ParticleSystem>();
    if (engine::GameObject* chain = Child(holder, "Lightning")) {
        // No owner is set on the chain; the meteor keeps the holder object and not the chain
        // component.
        AddChain(chain);
        meteor->meteorEffectObj2 = chain;
    }
    return meteor;
}

// The shower has no common visuals and doesn't call LinkVisuals: all it shows is in its three
// meteors. A field is null where the data has no such child.
void AddMeteorShower(engine::GameObject* root) {
    auto* shower = root->AddComponent<MeteorShowerBuffObj>();
    shower->meteorFireObj = AddShowerMeteor(root, "Fire", 1);
    shower->meteorIceObj = AddShowerMeteor(root, "Ice", 2);
    shower->meteorLightningObj = AddShowerMeteor(root, "Lightning", 3);
}

constexpr const char* kMultiShadow = "BuffEffect/MultiShadow";

// The shadow is spawned by name, so several can be out at the same time and each keeps its own
// animator and picture.
void AddMultiAttack(engine::GameObject* root) {
    auto* buff = root->AddComponent<MultiAttackBuffObj>();
    LinkVisuals(*buff, root);
    buff->shadowPrefab = kMultiShadow;
}

// The animator is on the shadow's root and drives the "Sprite" child, whose renderer is kept apart
// so that the picture can be changed directly.
void AddMultiShadow(engine::GameObject* root) {
    auto* shadow = root->AddComponent<MultiAttackObj>();
    shadow->animator = root->GetComponent<engine::Animator>();
    shadow->spriteObj = Child(root, "Sprite");
    if (shadow->spriteObj != nullptr) shadow->spriteRenderer = shadow->spriteObj->GetComponent<engine::SpriteRenderer>();
}

constexpr const char* kJumpBomb = "BuffEffect/JumpAttackSub";
// Up and ahead.
constexpr engine::Vector2 kBombThrow{3, 6};

void AddJumpAttackSub(engine::GameObject* root) {
    auto* buff = root->AddComponent<JumpAttackSubBuffObj>();
    LinkVisuals(*buff, root);
    buff->bombPrefab = kJumpBomb;
    // Set in code and not in the data, so a change to the throw is made at the constant above.
    buff->shotVelocity = kBombThrow;
}

// Builds both bomb kinds from the same tree. Bomb and Blast must go together, because the blast's
// jumpAttackSubObj has to accept this Bomb and the bomb's jumpAttackSubExplosion this Blast.
template <typename Bomb, typename Blast>
void AddBomb(engine::GameObject* root) {
    auto* bomb = root->AddComponent<Bomb>();
    bomb->body = root->GetComponent<engine::Rigidbody2D>();
    bomb->spriteRootObj = Child(root, "Sprite");
    bomb->animator = AnimatorAt(root, "Sprite");
    bomb->enemyCheckObj = Child(root, "Check");
    // The check child has a component of its own that reports to the bomb. It is one type for both
    // kinds, so any Bomb used here must convert to the type of its bomb field.
    if (engine::GameObject* check = bomb->enemyCheckObj) check->AddComponent<JumpAttackSubCheck>()->bomb = bomb;
    if (engine::GameObject* blast = Child(root, "Blast")) {
        auto* explosion = blast->AddComponent<Blast>();
        explosion->jumpAttackSubObj = bomb;
        if (engine::GameObject* particles = Child(blast, "Particles")) explosion->explosionEffect = particles->GetComponent<engine::ParticleSystem>();
        // Bomb and blast now point at each other; without a "Blast" child neither link is made.
        bomb->jumpAttackSubExplosion = explosion;
    }
}

void AddMagicSwordMaster(engine::GameObject* root) {
    auto* buff = root->AddComponent<MagicSwordMasterBuffObj>();
    LinkVisuals(*buff, root);
    // The same sword template as the throw sword buffs, so any change to AddThrowSwordPiece or to
    // that sword's data shows here too.
    buff->swordPrefab = kThrowSword;
}

void AddMagnet(engine::GameObject* root) {
    auto* buff = root->AddComponent<MagnetBuffObj>();
    LinkVisuals(*buff, root);
    // The component goes on the "Self" child, so it takes that object's place and size and not the
    // buff's.
    if (buff->effectSelfObj != nullptr) buff->effectSelfObj->AddComponent<MagnetSelfObj>();
}

void AddManaBattery(engine::GameObject* root) {
    auto* buff = root->AddComponent<ManaBatteryBuffObj>();
    LinkVisuals(*buff, root);
    if (buff->effectObj != nullptr) buff->effectAnimation = buff->effectObj->GetComponent<engine::FrameAnimation>();
}

// Wires a burst as AddEquipmentBuff does, but also keeps the component in the buff's own burst
// field, which the generic function can't know of. A change to one of the two functions usually
// belongs in the other as well.
void AddRevival(engine::GameObject* root) {
    auto* buff = root->AddComponent<RevivalBuffObj>();
    LinkVisuals(*buff, root);
    engine::GameObject* burst = Child(root, "Burst");
    if (burst == nullptr) return;
    // Replaces the "Effect" child found by LinkVisuals, so this line must stay below that call.
    buff->effectObj = burst;
    buff->burst = burst->AddComponent<Revival2BuffEffectObj>();
    buff->burst->hitCollider = burst->GetComponent<engine::CircleCollider2D>();
    if (engine::GameObject* particles = Child(burst, "Particles")) buff->burst->particleEffect = particles->GetComponent<engine::ParticleSystem>();
}

constexpr const char* kPurification = "BuffEffect/Purification";

// The barrier's main animator is on "Effect" itself and the two others are below it. The
// purification flash is a separate piece that is spawned by name.
void AddAllBarrier(engine::GameObject* root) {
    auto* shield = root->AddComponent<AllBarrierBuffObj>();
    LinkVisuals(*shield, root);
    shield->purifyPrefab = kPurification;
    shield->animator = AnimatorAt(root, "Effect");
    shield->animator_sub1 = AnimatorAt(root, "Effect/Sub1");
    shield->animator_sub2 = AnimatorAt(root, "Effect/Sub2");
    if (engine::GameObject* sensor = Child(root, "Sensor")) {
        // A child of its own lets the sensor have another reach than the barrier. It and the buff
        // know each other, so it can pass on what it finds.
        shield->enemySensor = sensor->AddComponent<AllBarrierNearEnemySensor>();
        shield->enemySensor->allBarrierBuffObj = shield;
    }
}

// One wiring for the four purification flashes, which share their data and differ in the component
// T. Any field or child added here must be present in all four types.
template <typename T>
void AddPurification(engine::GameObject* root) {
    auto* flash = root->AddComponent<T>();
    flash->purifyLight = root->GetComponent<engine::Animator>();
    flash->purifyBackLight = AnimatorAt(root, "BackLight");
    flash->purifyCircle1 = AnimatorAt(root, "Circle1");
    flash->purifyCircle2 = AnimatorAt(root, "Circle2");
    flash->purifyLight2 = AnimatorAt(root, "Light2");
    // The small lights count up from Small0 until a number is missing, so the data can hold any
    // number of them, but without gaps. "Small" and "Light" are then looked up inside each one.
    for (int i = 0; engine::GameObject* small = Child(root, ("Small" + std::to_string(i)).c_str()); ++i) {
        auto* light = small->AddComponent<HolySwordPurificationSmallLight>();
        light->purifySmallLight = AnimatorAt(small, "Small");
        light->purifyLight = AnimatorAt(small, "Light");
        flash->purifySmallLights.push_back(light);
    }
}

constexpr const char* kHolySword = "BuffEffect/HolySword";
// This name, the one below and the two other purification names all lead to the same data. They
// stay apart because each gets its own component.
constexpr const char* kHolyPurification = "BuffEffect/HolySwordPurification";
constexpr const char* kPurifyAttack = "BuffEffect/PurifyAttackPurification";

// Has no visuals on the holder and so doesn't call LinkVisuals: what is seen are the swords and
// the flashes, both spawned by name.
void AddHolySword(engine::GameObject* root) {
    auto* buff = root->AddComponent<HolySwordBuffObj>();
    buff->swordPrefab = kHolySword;
    buff->purifyPrefab = kHolyPurification;
}

// Needs no hit picture, so the common sword wiring is the whole of it.
void AddHolySwordPiece(engine::GameObject* root) { AddSword<HolySwordObj>(root); }

// Just the flash's name is needed, as this buff shows nothing on the holder either.
void AddPurifyAttack(engine::GameObject* root) { root->AddComponent<PurifyAttackBuffObj>()->purifyPrefab = kPurifyAttack; }

void AddDamageDummy(engine::GameObject* root) {
    auto* buff = root->AddComponent<DamageDummyBuffObj>();
    LinkVisuals(*buff, root);
    if (engine::GameObject* dust = Child(root, "Dust")) buff->dustObj = dust->GetComponent<engine::ParticleSystem>();
    // The decoy is built on "Effect", so without that child the buff has no decoy, although the
    // dust found above still counts.
    if (buff->effectObj == nullptr) return;
    auto* decoy = buff->effectObj->AddComponent<PlayerDecoyObj>();
    buff->playerDecoyObj = decoy;
    if (engine::GameObject* blast = Child(buff->effectObj, "Explosion")) {
        blast->AddComponent<DamageDummyExplosion>();
        // Both fields take the same object: the blast is shown as an effect and also looked up as
        // the thing that does the damage.
        decoy->explosionEffect = blast;
        decoy->damageDummyExplosion = blast;
    }
}

// The opening buff's icons: the stage buffs' own, numbered as their icon names end.
constexpr int kStageBuffIcons = 60;

void AddGetStartBuff(engine::GameObject* root) {
    auto* buff = root->AddComponent<GetStartBuffBuffObj>();
    LinkVisuals(*buff, root);
    // The names count from 1 but the list from 0, so "buff_icon_1" is entry 0 and "buff_icon_60"
    // is entry 59. Code that picks by icon number has to subtract 1.
    for (int i = 1; i <= kStageBuffIcons; ++i) buff->iconSprites.push_back("buff_icon_" + std::to_string(i));
    if (engine::GameObject* icon = Child(root, "Icon")) {
        // Renderer and fade sit on the same child, so the icon that is swapped is also the one
        // that fades.
        buff->iconSpriteRenderer = icon->GetComponent<engine::SpriteRenderer>();
        buff->iconTweenAlpha = icon->GetComponent<engine::TweenAlpha>();
    }
}

void AddAddMulti(engine::GameObject* root) {
    auto* buff = root->AddComponent<AddMultiBuffObj>();
    LinkVisuals(*buff, root);
    // The order matters, since the buff picks its result picture from this list by place.
    buff->resultSprite = {"buff_icon_15", "buff_icon_16"};
    engine::GameObject* result = Child(root, "Result");
    if (result == nullptr) return;
    buff->resultSpriteRenderer = result->GetComponent<engine::SpriteRenderer>();
    buff->resultTween = result->GetComponent<engine::TweenPosition>();
    // Lets the buff know when the result picture has finished moving. It is added once per built
    // object, so the buff must not subscribe again each time it shows a result.
    if (buff->resultTween != nullptr) buff->resultTween->AddOnFinished(engine::Action::Of(buff, &AddMultiBuffObj::ResultTweenEnd));
}

constexpr const char* kRandomSword = "BuffEffect/RandomEffectSword";
constexpr const char* kRandomBlade = "BuffEffect/RandomEffectBlade";
constexpr const char* kRandomBomb = "BuffEffect/RandomEffectBomb";
constexpr const char* kRandomPurification = "BuffEffect/RandomEffectPurification";

// Gathers the parts of all outcomes on one buff. Swords, quakes and bombs have a child of their
// own, and a missing child leaves just that field unset, so code that plays an outcome must expect
// null.
void AddRandomEffect(engine::GameObject* root) {
    auto* roll = root->AddComponent<RandomEffectBuffObj>();
    LinkVisuals(*roll, root);
    roll->swordAuraPrefab = kRandomBlade;
    // These icon names count from 0, so name and index agree, unlike the opening buff's icons. The
    // count comes from the buff class, so a new outcome there needs one more icon.
    for (int i = 0; i < RandomEffectBuffObj::kOutcomes; ++i) roll->iconSprites.push_back("random_effect_icon_" + std::to_string(i));
    if (engine::GameObject* icon = Child(root, "Icon")) {
        roll->iconSpriteRenderer = icon->GetComponent<engine::SpriteRenderer>();
        roll->iconTweenAlpha = icon->GetComponent<engine::TweenAlpha>();
    }
    if (engine::GameObject* swords = Child(root, "HolySword")) {
        roll->randomEffectHolySwordObj = swords->AddComponent<RandomEffectHolySwordObj>();
        // Here effectObj is a template name, as it is for the bombs below, while the quake's
        // effectObj is a real child object.
        roll->randomEffectHolySwordObj->effectObj = kRandomSword;
        roll->randomEffectHolySwordObj->purifyPrefab = kRandomPurification;
    }
    if (engine::GameObject* quakes = Child(root, "Earthquake")) {
        auto* quake = quakes->AddComponent<RandomEffectEarthquakeObj>();
        quake->effectObj = Child(quakes, "Effect");
        if (quake->effectObj != nullptr) {
            // Uses the earthquake buff's own effect component. The wiring must match
            // AddEarthquake's, with the animator on the effect object and the picture on its
            // "Sprite" child.
            quake->quake = quake->effectObj->AddComponent<EarthquakeBuffEffectObj>();
            quake->quake->animator = quake->effectObj->GetComponent<engine::Animator>();
            quake->quake->spriteObj = Child(quake->effectObj, "Sprite");
        }
        roll->randomEffectEarthquakeObj = quake;
    }
    if (engine::GameObject* bombs = Child(root, "Bomb")) {
        roll->randomEffectBombObj = bombs->AddComponent<RandomEffectBombObj>();
        roll->randomEffectBombObj->effectObj = kRandomBomb;
    }
}

// Same picture and growth as the holy sword, under another component.
void AddRandomSwordPiece(engine::GameObject* root) { AddSword<RandomEffectHolySword>(root); }

// The blade has three animators: its own on the root and one on each of its two sprites. The
// shared layer call comes before the component is added, as it does for the swords.
void AddRandomBlade(engine::GameObject* root) {
    buffhits::QuietPieceLayer();
    auto* blade = root->AddComponent<RandomEffectSwordAuraObj>();
    blade->swordWindAnimator = root->GetComponent<engine::Animator>();
    blade->swordWindSpriteAnimator1 = AnimatorAt(root, "Sprite1");
    blade->swordWindSpriteAnimator2 = AnimatorAt(root, "Sprite2");
}

// The random effect's meteor is a lightning one.
void AddRandomEffectUp(engine::GameObject* root) {
    auto* raise = root->AddComponent<RandomEffectUpBuffObj>();
    LinkVisuals(*raise, root);
    engine::GameObject* holder = Child(root, "Meteor");
    if (holder == nullptr) return;
    // The holder takes the root's place, so the meteor's parts are found at "Meteor/Effect" and
    // "Meteor/Lightning". The meteor is a second component beside the buff, and its LinkVisuals
    // call fills its own fields and not the buff's.
    raise->randomEffectUpMeteorObj = AddMeteorPieces<RandomEffectUpMeteorObj>(holder, 3);
    // Set by hand because this meteor isn't a stage buff that would have its type from a row. It
    // has to agree with the debuff 3 given above.
    raise->randomEffectUpMeteorObj->effectType = BuffData::EFFECT::METEORL;
}

// Only the effect object is wired. The buff has no field filled with the burst here and reaches it
// through effectObj.
void AddFreezingImpact(engine::GameObject* root) {
    auto* buff = root->AddComponent<FreezingImpactBuffObj>();
    LinkVisuals(*buff, root);
    if (buff->effectObj == nullptr) return;
    auto* burst = buff->effectObj->AddComponent<FreezingImpactBuffEffectObj>();
    burst->hitCollider = buff->effectObj->GetComponent<engine::CircleCollider2D>();
    if (engine::GameObject* particles = Child(buff->effectObj, "Particles")) burst->particleEffect = particles->GetComponent<engine::ParticleSystem>();
}

// A table row. The name is used twice, as the end of the registry name and of the data name, so it
// has to match the data exactly. A plain function pointer keeps the tables constexpr, which is why
// extra values come in as template arguments.
struct Entry {
    const char* name;
    void (*prepare)(engine::GameObject*);
};

// By class: the registry names "StageBuff/<name>" and "EquipmentBuff/<name>" build "Buff/<name>".
constexpr Entry kStageBuffs[] = {
    {"Agility", AddStageBuff<AgilityBuffObj>},         {"BackGuard", AddStageBuff<BackGuardBuffObj>},
    {"Barrier", AddStageBuff<BarrierBuffObj>},         {"Berserker", AddStageBuff<BerserkerBuffObj>},
    {"ElementMaster", AddStageBuff<ElementMasterBuffObj>}, {"Harvest", AddStageBuff<HarvestBuffObj>},
    {"ElementFire", AddElementFire},                   {"ElementIce", AddElementIce},
    {"ElementLightning", AddElementLightning},         {"FireMaster", AddFireMaster},
    {"IceMaster", AddIceMaster},                       {"LightningMaster", AddLightningMaster},
    {"Death", AddDeath},                               {"DownShot", AddDownShot},
    {"GroundCrush", AddGroundCrush},                   {"UpShot", AddUpShot},
    {"ThrowSwordF", AddThrowSword},                    {"ThrowSwordI", AddThrowSword},
    {"ThrowSwordL", AddThrowSword},                    {"UpperSub", AddUpperSub},
    {"MagicBallF", AddMagicBallFire},                  {"MagicBallI", AddMagicBallIce},
    {"MagicBallL", AddMagicBallLightning},             {"MagicBallMaster", AddStageBuff<MagicBallMasterBuffObj>},
    {"KunaiMaster", AddStageBuff<KunaiMasterBuffObj>},
    {"SwordAura", AddSwordAura},                       {"ThrowingMaster", AddStageBuff<ThrowingMasterBuffObj>},
    {"Vampire", AddVampire},                           {"Wing", AddStageBuff<WingBuffObj>},
    {"MeteorF", AddMeteor<1>},                         {"MeteorI", AddMeteor<2>},
    {"MeteorL", AddMeteor<3>},                         {"MeteorMaster", AddStageBuff<MeteorMasterBuffObj>},
    {"MultiAttack", AddMultiAttack},                   {"JumpAttackSub", AddJumpAttackSub},
    {"MagicSwordMaster", AddMagicSwordMaster},         {"Jump", AddStageBuff<JumpBuffObj>},
    {"Magnet", AddMagnet},                             {"ManaBattery", AddManaBattery},
    {"SkillMaster", AddStageBuff<SkillMasterBuffObj>}, {"ManaShield", AddStageBuff<ManaShieldBuffObj>},
    {"MeleeGuard", AddStageBuff<MeleeGuardBuffObj>},   {"RangedGuard", AddStageBuff<RangedGuardBuffObj>},
    {"Revival", AddRevival},
};
// Upgrades have rows of their own and mostly need just the generic wiring, as the parts that they
// strengthen belong to the base buff; RandomEffectUp is an exception with its own meteor. A new
// row needs data under "Buff/<name>", and a name used twice keeps its first row.
constexpr Entry kEquipmentBuffs[] = {
    {"Revival2", AddEquipmentBuff<Revival2BuffObj>},
    {"Revival2Up", AddEquipmentBuff<Revival2UpBuffObj>},
    {"Revival2Up2", AddEquipmentBuff<Revival2Up2BuffObj>},
    {"Wing2", AddEquipmentBuff<Wing2BuffObj>},
    {"Wing2Up", AddEquipmentBuff<Wing2UpBuffObj>},
    {"ReflectDamage", AddEquipmentBuff<ReflectDamageBuffObj>},
    {"ReflectDamageUp", AddEquipmentBuff<ReflectDamageUpBuffObj>},
    {"OnGroundGuard", AddEquipmentBuff<OnGroundGuardBuffObj>},
    {"OnGroundGuardUp", AddEquipmentBuff<OnGroundGuardUpBuffObj>},
    {"RunRecover", AddEquipmentBuff<RunRecoverBuffObj>},
    {"RunRecoverUp", AddEquipmentBuff<RunRecoverUpBuffObj>},
    {"KillHPAdd", AddEquipmentBuff<KillHPAddBuffObj>},
    {"KillHPAddUp", AddEquipmentBuff<KillHPAddUpBuffObj>},
    {"GetBuffRecoverHp", AddEquipmentBuff<GetBuffRecoverHpBuffObj>},
    {"ResetShop", AddEquipmentBuff<ResetShopBuffObj>},
    {"ResetShopUp", AddEquipmentBuff<ResetShopUpBuffObj>},
    {"AddRangeAtk", AddEquipmentBuff<AddRangeAtkBuffObj>},
    {"AddRangeAtkUp", AddEquipmentBuff<AddRangeAtkUpBuffObj>},
    {"AddRangeAtkUp2", AddEquipmentBuff<AddRangeAtkUp2BuffObj>},
    {"AddRangeAtk2", AddEquipmentBuff<AddRangeAtk2BuffObj>},
    {"AddRangeAtk2Up", AddEquipmentBuff<AddRangeAtk2UpBuffObj>},
    {"AddRangeAtk2Up2", AddEquipmentBuff<AddRangeAtk2Up2BuffObj>},
    {"FireImpact", AddFireImpact},
    {"FireImpactUp", AddEquipmentBuff<FireImpactUpBuffObj>},
    {"FireImpactUp2", AddEquipmentBuff<FireImpactUp2BuffObj>},
    {"AttackExplosion", AddAttackExplosion},
    {"AutoLightningImpact", AddAutoLightningImpact},
    {"AutoLightningImpactUp", AddEquipmentBuff<AutoLightningImpactUpBuffObj>},
    {"Earthquake", AddEarthquake},
    {"AllBarrier", AddAllBarrier},
    {"AllBarrierUp", AddEquipmentBuff<AllBarrierUpBuffObj>},
    {"AllBarrierUp2", AddEquipmentBuff<AllBarrierUp2BuffObj>},
    {"HolySword", AddHolySword},
    {"MeteorShower", AddMeteorShower},
    {"MeteorShowerUp", AddEquipmentBuff<MeteorShowerUpBuffObj>},
    {"MeteorShowerUp2", AddEquipmentBuff<MeteorShowerUp2BuffObj>},
    {"HitBullet", AddEquipmentBuff<HitBulletBuffObj>},
    {"HitBulletUp", AddEquipmentBuff<HitBulletUpBuffObj>},
    {"HolySwordUp", AddEquipmentBuff<HolySwordUpBuffObj>},
    {"HolySwordUp2", AddEquipmentBuff<HolySwordUp2BuffObj>},
    {"PurifyAttack", AddPurifyAttack},
    {"RandomEffect", AddRandomEffect},
    {"RandomEffectUp", AddRandomEffectUp},
    {"FreezingImpact", AddFreezingImpact},
    {"FreezingImpactUp", AddEquipmentBuff<FreezingImpactUpBuffObj>},
    {"DamageFreezing", AddEquipmentBuff<DamageFreezingBuffObj>},
    {"DamageFreezingUp", AddEquipmentBuff<DamageFreezingUpBuffObj>},
    {"DamageDummy", AddDamageDummy},
    {"DamageDummyUp", AddEquipmentBuff<DamageDummyUpBuffObj>},
    {"DodgeHpRecover", AddEquipmentBuff<DodgeHpRecoverBuffObj>},
    {"DodgeUpJumpAtk", AddEquipmentBuff<DodgeUpJumpAtkBuffObj>},
    {"DodgeUpDoubleJump", AddEquipmentBuff<DodgeUpDoubleJumpBuffObj>},
    {"EndureTrap", AddEquipmentBuff<EndureTrapBuffObj>},
    {"EndureTrapUp", AddEquipmentBuff<EndureTrapUpBuffObj>},
    {"EndureDamage", AddEquipmentBuff<EndureDamageBuffObj>},
    {"DamageBuff", AddEquipmentBuff<DamageBuffBuffObj>},
    {"DamageBuffUp", AddEquipmentBuff<DamageBuffUpBuffObj>},
    {"GoldAttack", AddEquipmentBuff<GoldAttack>},
    {"GoldAttackUp", AddEquipmentBuff<GoldAttackUp>},
    {"RareBuffUp", AddEquipmentBuff<RareBuffUpBuffObj>},
    {"GetStartBuff", AddGetStartBuff},
    {"SkillManaBack", AddEquipmentBuff<SkillManaBackBuffObj>},
    {"WindFieldUse", AddEquipmentBuff<WindFieldUseBuffObj>},
    {"WindFieldUseUp", AddEquipmentBuff<WindFieldUseUpBuffObj>},
    {"Fury", AddEquipmentBuff<FuryBuffObj>},
    {"FuryUp", AddEquipmentBuff<FuryUpBuffObj>},
    {"AddExp", AddEquipmentBuff<AddExpBuffObj>},
    {"AddExpUp", AddEquipmentBuff<AddExpUpBuffObj>},
    {"AddMagnet", AddEquipmentBuff<AddMagnetBuffObj>},
    {"AddMagnetUp", AddEquipmentBuff<AddMagnetUpBuffObj>},
    {"AddMulti", AddAddMulti},
    {"AddMultiUp", AddEquipmentBuff<AddMultiUpBuffObj>},
    {"AddSwordAura", AddEquipmentBuff<AddSwordAuraBuffObj>},
    {"AddJump", AddEquipmentBuff<AddJumpBuffObj>},
    {"BuffNumAtkUp", AddEquipmentBuff<BuffNumAtkUpBuffObj>},
};

// Binds a name to a builder and builds nothing yet. The data name is used when an object is asked
// for, so a wrong one isn't noticed here.
void Register(engine::Templates& templates, const std::string& name, const std::string& data,
              void (*prepare)(engine::GameObject*)) {
    // The first registration wins. This makes a second call of RegisterBuffTemplates do nothing,
    // and it lets a name that was registered earlier keep its own builder.
    if (templates.Contains(name)) return;
    // The data name is copied into the builder because the caller's string is a temporary that is
    // gone after this call. The registry is held by reference, so it must stay at the same address
    // for as long as its builders are used.
    templates.Register(name, [&templates, data, prepare](engine::GameObject* parent) {
        return templates.InstantiateData(data, parent, prepare);
    });
}

}  // namespace

// Must run before any buff or piece is asked for by these names. Order inside it doesn't matter,
// as buffs refer to their pieces by string and the names differ from one another.
void RegisterBuffTemplates(engine::Templates& templates) {
    // The row "Agility" becomes "StageBuff/Agility" and builds the data "Buff/Agility" with
    // AddStageBuff<AgilityBuffObj>. The first part is made a std::string because two character
    // pointers can't be added.
    for (const Entry& entry : kStageBuffs)
        Register(templates, std::string("StageBuff/") + entry.name, std::string("Buff/") + entry.name, entry.prepare);
    // The prefix keeps the two kinds apart in the registry, but both read their data from "Buff/",
    // so a name in both tables would share one tree.
    for (const Entry& entry : kEquipmentBuffs)
        Register(templates, std::string("EquipmentBuff/") + entry.name, std::string("Buff/") + entry.name, entry.prepare);
    Register(templates, kDeathEffect, "Buff/DeathEffect", AddDeathEffect);
    // The down shot and the up shot share this data, so a change to the tree changes both, while
    // their behaviour stays separate in the component.
    Register(templates, kDownShot, "Buff/FannedShot", AddDownShotPiece);
    Register(templates, kGroundCrush, "Buff/GroundCrushCrush", AddGroundCrushPiece);
    Register(templates, kUpShot, "Buff/FannedShot", AddUpShotPiece);
    Register(templates, kThrowSword, "Buff/ThrowSwordSword", AddThrowSwordPiece);
    Register(templates, kUpperSub, "Buff/UpperSubWave", AddUpperSubPiece);
    Register(templates, kAttackExplosion, "Buff/AttackExplosionEffect", AddAttackExplosionPiece);
    Register(templates, kMultiShadow, "Buff/MultiShadow", AddMultiShadow);
    // The same tree backs four flashes, here, in the next two lines and in the last one. A child
    // renamed in that data has to be renamed in AddPurification too, or its field turns null for
    // all four.
    Register(templates, kPurification, "Buff/Purification", AddPurification<AllBarrierPurificationObj>);
    Register(templates, kHolyPurification, "Buff/Purification", AddPurification<HolySwordPurificationObj>);
    Register(templates, kPurifyAttack, "Buff/Purification", AddPurification<PurifyAttackPurificationObj>);
    // The random effect's sword uses this same data further down, so both rely on its "Sprite"
    // child and its scale tween.
    Register(templates, kHolySword, "Buff/HolySwordSword", AddHolySwordPiece);
    Register(templates, kJumpBomb, "Buff/JumpAttackSubBomb", AddBomb<JumpAttackSubObj, JumpAttackSubExplosion>);
    // Takes the jump attack's bomb tree with another pair of types, so the names of its children
    // must suit both bombs.
    Register(templates, kRandomBomb, "Buff/JumpAttackSubBomb", AddBomb<RandomEffectBomb, RandomEffectBombExplosion>);
    Register(templates, kRandomSword, "Buff/HolySwordSword", AddRandomSwordPiece);
    Register(templates, kRandomBlade, "Buff/RandomEffectBlade", AddRandomBlade);
    Register(templates, kRandomPurification, "Buff/Purification", AddPurification<RandomEffectHolySwordPurificationObj>);
}
