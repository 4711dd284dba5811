/*
 * Builds characters, weapon schemes, skill slots, bullets and effects from data trees by adding
 * components and linking them to named children. RegisterCharacterTemplates files one maker per
 * registry name; when that name is instantiated, the maker has the data tree built and passes the
 * matching Prepare function along for its root. The larger Prepare functions share generic steps:
 * PrepareCharacter wires any player, PrepareMoveset builds on it, PrepareScheme wires a weapon and
 * PrepareSkill a skill slot. Lookups go by child name, so the names here and in the data must
 * agree; a child that is not found mostly leaves a null link instead of stopping the build.
 */
#include "character/CharacterTemplates.h"

#include "buffs/AddRangeAtkObj.h"
#include "buffs/ElementLightningObj.h"
#include "character/AllSlowSkillObj.h"
#include "character/AttackSensor.h"
#include "character/AutoBuffShopSkillObj.h"
#include "character/AutoReinforceAttackSkillObj.h"
#include "character/AutoSwordAuraSkillObj.h"
#include "character/BarrierSkillObj.h"
#include "character/CharacterCollideSensor.h"
#include "character/ContinuousSlashSkillObj.h"
#include "character/DashAttackSkillObj.h"
#include "character/DashSkillObj.h"
#include "character/DashTargetSensor.h"
#include "character/DoubleJumpEffect.h"
#include "character/EffectObj.h"
#include "character/EnemyDeadEffect.h"
#include "character/FrontAttackSkillObj.h"
#include "character/FrontSensor.h"
#include "character/GetItemEffect.h"
#include "character/GetAtkBuffSubSkillObj.h"
#include "character/GroundSensor.h"
#include "character/HitSlash.h"
#include "character/InfiniteWindFieldObj.h"
#include "character/JumpItemEffect.h"
#include "character/MagnetSelfObj.h"
#include "character/MapAttackSkillObj.h"
#include "character/MakeRandomBuffSubSkillObj.h"
#include "character/ManaRecoverAttackSubSkillObj.h"
#include "character/PassiveManaDecreaseSubSkillObj.h"
#include "character/PlayerCrashAtk.h"
#include "character/PlayerKnockbackAttack.h"
#include "character/PlayerObj.h"
#include "character/PlayerCharacterBase.h"
#include "character/PlayerPirate1.h"
#include "character/PlayerSwordMan.h"
#include "character/PlayerX.h"
#include "character/PlayerZero.h"
#include "character/PlayerZero2.h"
#include "character/PlayerZero3.h"
#include "character/PlayerZero4.h"
#include "character/RushFrontSensor.h"
#include "character/PlayerParryingAtk.h"
#include "character/RangedParryingAtk.h"
#include "character/PlayerShortAtk.h"
#include "character/PlayerUpperAtk.h"
#include "character/ReinforceSkillObj.h"
#include "character/RushSkillObj.h"
#include "character/SafeSensor.h"
#include "character/TriggerManaRecoverSubSkillObj.h"
#include "character/PlayerDecoyObj.h"
#include "character/PlayerLongAtk.h"
#include "character/WeaponSword2Obj.h"
#include "character/WeaponSword3Obj.h"
#include "character/WeaponSword4Obj.h"
#include "character/WeaponSword5Obj.h"
#include "character/SkillAttackObj.h"
#include "character/WeaponSwordObj.h"
#include "enemies/EnemyParts.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenPosition.h"
#include "engine/content/Templates.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/UISprite.h"
#include "run/RunLayers.h"

#include <string>
#include <vector>

namespace {

using AttackType = AttackEffectObject::AttackType;

// The registry names (by character index, by control scheme) and the data templates they build.
constexpr const char* kPlayer = "Player/0";
// Constants ending in Data name a tree for InstantiateData, while those such as kPlayer or kSword
// are registry keys. Several keys can share one tree: "Player/0", "Player/X" and the other player
// names are all built from this one and differ in their Prepare function.
constexpr const char* kPlayerData = "Character/Player";
// The prototype movesets' parts and clips; their registry names are "Player/" and the class.
constexpr const char* kMovesetPartsData = "Character/MovesetParts";
// Names an animator controller, not a template: PrepareMoveset hands it to SetController.
constexpr const char* kMovesetClips = "moveset";
constexpr const char* kNoWeapon = "Weapon/0";
// The base scheme, which answers no tap, with the basic sword's boxes: no weapon row names it.
constexpr const char* kBareScheme = "Weapon/Bare";
constexpr const char* kSword = "Weapon/1";
constexpr const char* kSwordData = "Weapon/Sword";
constexpr const char* kEvadeSword = "Weapon/2";
constexpr const char* kEvadeSwordData = "Weapon/Evade";
constexpr const char* kChargeSword = "Weapon/3";
constexpr const char* kChargeSwordData = "Weapon/Charge";
// This key and the next have no data name of their own. They are built on kSwordData and differ
// from "Weapon/1" by their scheme class alone.
constexpr const char* kBulletSword = "Weapon/4";
constexpr const char* kEarthquakeSword = "Weapon/5";
// The character's own swing box, made as its basic attack swings.
constexpr const char* kBasicAttack = "Character/BasicAttack";
constexpr const char* kBasicAttackData = "Character/BasicAttackBox";
constexpr const char* kEvadeBullet = "Bullet/Evade";
constexpr const char* kEvadeBulletData = "Weapon/EvadeBullet";
constexpr const char* kChargeClips = "character_charge";
constexpr const char* kEnemyDeadEffect = "Run/EnemyDeadEffect";
constexpr const char* kEnemyDeadEffectData = "Effect/EnemyDead";
constexpr const char* kGetItemEffect = "Character/GetItemEffect";
constexpr const char* kGetItemEffectData = "Effect/GetItem";
constexpr const char* kUpperHitEffect = "Character/UpperHitEffect";
constexpr const char* kUpperHitEffectData = "Effect/UpperHit";
constexpr const char* kSwordBullet = "Bullet/SwordWind";
constexpr const char* kSwordBulletData = "Weapon/SwordBullet";
constexpr const char* kRangedParrying = "Bullet/RangedParrying";
constexpr const char* kRangedParryingData = "Character/RangedParryingAtk";
// The data of the skill slots by the row kind they carry (named by SkillTemplateName), for
// characters whose skill is not the sample slash.
constexpr const char* kBarrierSkillData = "Skill/Barrier";
constexpr const char* kSlowSkillData = "Skill/AllSlow";
constexpr const char* kMapAttackSkillData = "Skill/MapAttack";
constexpr const char* kFrontAttackSkillData = "Skill/FrontAttack";
constexpr const char* kRushSkillData = "Skill/Rush";
constexpr const char* kReinforceSkillData = "Skill/Reinforce";
constexpr const char* kDashAttackSkillData = "Skill/DashAttack";
constexpr const char* kDashAttackFinish = "Skill/DashAttackFinish";
constexpr const char* kAutoReinforceSkillData = "Skill/AutoReinforce";
constexpr const char* kAutoBuffShopSkillData = "Skill/AutoBuffShop";
constexpr const char* kSwordAuraSkillData = "Skill/SwordAura";
// Sub skill slots by the sample rows' template index, for a character template to take one of
// another kind than its own two.
constexpr const char* kSubSkillData = "SubSkill/Slot";

// Does not look for a component already on the child, so a child is meant to be passed once per
// component type. The name may be a path from the root, such as "Moveset/Attack1". The answer is
// null when the child is not found, so test it before writing through it.
template <typename T>
T* AddTo(engine::GameObject* root, const char* child) {
    engine::Transform* found = root->transform().Find(child);
    return found ? found->gameObject()->AddComponent<T>() : nullptr;
}

// A sword box: the kind, and the push it gives an enemy on the ground and in the air.
template <typename Box>
Box* SwordBox(engine::GameObject* root, const char* child, AttackType attackType, engine::Vector2 knockback,
              engine::Vector2 airKnockback) {
    Box* box = AddTo<Box>(root, child);
    // The null travels on into the caller's field or list. With "Attack2" missing, a combo list
    // still gets three entries and "Attack3" keeps index 2, so whoever walks such a list has to
    // expect empty entries.
    if (!box) return nullptr;
    box->attackType = attackType;
    box->knockback = knockback;
    box->airKnockback = airKnockback;
    return box;
}

// The hit-visual slots under a boost's box ("Hit1", "Hit2", ...): each a spark and a slash whose
// clip is "FX_Comm_Hit_02".
void TakeHitSlots(engine::GameObject* root, const char* box, std::vector<engine::GameObject*>& slash,
                  std::vector<engine::Animator*>& animator, std::vector<engine::ParticleSystem*>& spark) {
    // The three lists are appended to together, so one index names the same slot in each: Hit1 at
    // 0, Hit2 at 1. If the box itself is missing, the loop does not start and the lists stay as
    // they were.
    engine::Transform* parent = root->transform().Find(box);
    for (int i = 1; parent; ++i) {
        engine::Transform* slot = parent->Find("Hit" + std::to_string(i));
        engine::Transform* picture = slot ? slot->Find("Slash") : nullptr;
        engine::Transform* sparkle = slot ? slot->Find("Spark") : nullptr;
        // Both parts are checked before anything is added, which keeps the lists equally long. The
        // first slot that is absent or incomplete ends the search, so slots must be numbered
        // without a gap: given Hit1, Hit2 and Hit4, only the first two are taken.
        if (!picture || !sparkle) return;
        picture->gameObject()->AddComponent<HitSlash>();
        slash.push_back(picture->gameObject());
        animator.push_back(picture->gameObject()->GetComponent<engine::Animator>());
        spark.push_back(sparkle->gameObject()->GetComponent<engine::ParticleSystem>());
    }
}

// The character's sensors read the ground, the blocks and the enemies' bodies, its hit boxes the
// enemies' bodies and the blocks, and its body the enemies' bodies: the enemies' untagged feet and
// ground checks, the screen's watchers and the character's own hit boxes and body would each make
// a contact at every step that none of them reads.
void QuietCharacterLayers() {
    // These switches belong to pairs of layers, not to the character being built. A second
    // character sets the same pairs to the same values again.
    for (const int other : {enemyparts::kFeetLayer, enemyparts::kGroundSensorLayer, enemyparts::kWatcherLayer,
                            runlayers::kCharacterAttack}) {
        engine::Physics2D::IgnoreLayerCollision(runlayers::kCharacterSensor, other, true);
    }
    engine::Physics2D::IgnoreLayerCollision(runlayers::kCharacterAttack, runlayers::kCharacter, true);
    engine::Physics2D::IgnoreLayerCollision(runlayers::kCharacterAttack, enemyparts::kFeetLayer, true);
    // The magnets meet what the character's layer meets, less the enemies' parts.
    for (const int other : {enemyparts::kFeetLayer, enemyparts::kSightLayer, enemyparts::kGroundSensorLayer, enemyparts::kBodyLayer,
                            enemyparts::kKickingBodyLayer, enemyparts::kWatcherLayer, runlayers::kCharacterAttack}) {
        engine::Physics2D::IgnoreLayerCollision(runlayers::kFieldMagnet, other, true);
    }
    // The character is held in place while Box2D's frame follows the stage, so its body is put in
    // place at every step: kept out of Box2D's tree, its sensors and hit boxes cost that no
    // re-insertion and no pair search, and only its solid shapes go with the body.
    engine::Physics2D::SetQueriedLayer(runlayers::kCharacterSensor);
    engine::Physics2D::SetQueriedLayer(runlayers::kCharacterAttack);
}

// Wires what all player classes share. The class is a template argument because the component is
// created here, and the pointer is returned so that PrepareMoveset can add to the result or
// replace parts of it.
template <typename Character>
Character* PrepareCharacter(engine::GameObject* root) {
    QuietCharacterLayers();
    root->AddComponent<CharacterCollideSensor>();
    auto* character = root->AddComponent<Character>();
    // Linked here, not left to the character's set-up: the weapon's set-up runs first and sets
    // the animator's speeds and controller.
    if (engine::Transform* model = root->transform().Find("model"))
        character->m_Anim = model->gameObject()->GetComponent<engine::Animator>();
    // The body's capsule is on the root: every class, not only the one whose first frame takes it,
    // needs it (the ground checks, the dash attack's pass through enemies).
    character->m_CapsulleCollider = root->GetComponent<engine::CapsuleCollider2D>();
    character->groundSensor = AddTo<GroundSensor>(root, "GroundSensor");
    character->frontSensor = AddTo<FrontSensor>(root, "FrontSensor");
    character->attackSensor = AddTo<AttackSensor>(root, "AttackSensor");
    character->meleeAttackSensor = AddTo<AttackSensor>(root, "MeleeSensor");
    // One sensor class serves several reaches, told apart by attackType. The general sensor above
    // keeps the default of its class, this one is marked MELEE, and PrepareMoveset adds a third
    // marked RANGE. The enum is the sensor's own, not the AttackType alias at the top, which
    // belongs to the hit boxes.
    if (character->meleeAttackSensor) character->meleeAttackSensor->attackType = AttackSensor::AttackType::MELEE;
    character->safeSensor = AddTo<SafeSensor>(root, "SafeSensor");
    // Carries the character back after a boss fight's dash attack.
    character->tweenPosition = root->GetComponent<engine::TweenPosition>();
    character->parryingAtkEffect = AddTo<PlayerParryingAtk>(root, "ParryingAtk");
    // A registry key, unlike the parrying box above, which is a component on a child. atkPrefab,
    // getItemEffectPrefab and jumpUpperAtkParticleEffect below are keys as well, and each must
    // match a name that RegisterCharacterTemplates files.
    character->rangedParryingAtkEffect = kRangedParrying;
    // PrepareScheme gives a weapon the same three offsets in its own attackEffectPos. The two
    // lists are separate, so a change to one does not reach the other.
    character->attackEffectPos = {{1.8f, 1, 0}, {1.8f, 1, 0}, {2, 1, 0}};
    character->atkPrefab = kBasicAttack;
    character->getItemEffectPrefab = kGetItemEffect;
    character->jumpUpperAtkParticleEffect = kUpperHitEffect;
    if (engine::Transform* puff = root->transform().Find("DoubleJumpEffect")) {
        puff->gameObject()->AddComponent<DoubleJumpEffect>()->characterObject = character;
        character->doubleJumpEffectAni = puff->gameObject()->GetComponent<engine::Animator>();
    }
    // The kinds of the two skill-book slots are the template's, whatever the books hold.
    character->subSkillObject1 = AddTo<ManaRecoverAttackSubSkillObj>(root, "SubSkill1");
    character->subSkillObject2 = AddTo<GetAtkBuffSubSkillObj>(root, "SubSkill2");
    // The dash item's dash, row 6.
    if (auto* dash = AddTo<DashSkillObj>(root, "DashSkill")) {
        dash->characterObject = character;
        engine::Transform* effect = root->transform().Find("DashSkill/Effect");
        dash->effectObj = effect ? effect->gameObject() : nullptr;
        engine::Transform* magnet = root->transform().Find("DashSkill/Magnet");
        dash->magnetObj = magnet ? magnet->gameObject()->AddComponent<MagnetSelfObj>() : nullptr;
        // The child's name is passed again because TakeHitSlots searches from the root, not from
        // the dash found above.
        TakeHitSlots(root, "DashSkill", dash->slashObj, dash->slashAnimator, dash->hitEffect);
        // In contrast to the main skill further down, the dash is not entered in skillSlots here;
        // dashSkillObject is its only link from the character.
        character->dashSkillObject = dash;
    }
    // Follows the dash's pattern with one more part, an animator taken from its own "Wind" child.
    // Each inner lookup is optional: a missing effect, animator or magnet leaves that one link
    // null and the rest is still wired.
    if (auto* wind = AddTo<InfiniteWindFieldObj>(root, "WindField")) {
        wind->characterObject = character;
        engine::Transform* effect = root->transform().Find("WindField/Effect");
        wind->effectObj = effect ? effect->gameObject() : nullptr;
        engine::Transform* animator = root->transform().Find("WindField/Wind");
        wind->dashEffectAnimator = animator ? animator->gameObject()->GetComponent<engine::Animator>() : nullptr;
        engine::Transform* magnet = root->transform().Find("WindField/Magnet");
        wind->magnetObj = magnet ? magnet->gameObject()->AddComponent<MagnetSelfObj>() : nullptr;
        TakeHitSlots(root, "WindField", wind->slashObj, wind->slashAnimator, wind->hitEffect);
        character->infiniteWindFieldObj = wind;
    }
    if (auto* jump = AddTo<JumpItemEffect>(root, "JumpItem")) {
        jump->characterObject = character;
        TakeHitSlots(root, "JumpItem", jump->slashObj, jump->slashAnimator, jump->hitEffect);
        character->jumpItemObj = jump;
    }
    // The main skill slot carries the kind that row 7 describes.
    if (auto* slash = AddTo<ContinuousSlashSkillObj>(root, "Skill")) {
        engine::Transform* effect = root->transform().Find("Skill/Effect");
        slash->effectObj = effect ? effect->gameObject() : nullptr;
        // The attack component goes on the effect's object rather than on the slot, the
        // arrangement PrepareFrontAttackSkill also uses.
        if (slash->effectObj) slash->effectObj->AddComponent<SkillAttackObj>();
        character->skillObject = slash;
        // The index is the number of the effect, here 9, the same number that SkillTemplateName
        // turns into a registry key. This entry and skillObject point at the same component.
        character->skillSlots[static_cast<int>(CharacterSkillData::EFFECT::CONTINUOUSSLASH)] = slash;
    }
    return character;
}

// RegisterData takes a plain function that returns void, while PrepareCharacter returns the
// character, so it needs this wrapper. The short moveset wrappers below exist for the same reason,
// and they also fix the control mode.
void PreparePlayer(engine::GameObject* root) { PrepareCharacter<PlayerObj>(root); }

// A moveset character: the sample character with the moveset's own parts ("Moveset": its combo,
// rush and jump boxes, the ranged reach, the charge gauge and the decoy) and its clips.
template <typename Moveset>
Moveset* PrepareMoveset(engine::GameObject* root, int controlMode) {
    // The shared wiring has to come first, because the lines below overwrite some of its choices:
    // atkPrefab, for one, goes from the basic attack box to the evade bullet.
    auto* character = PrepareCharacter<Moveset>(root);
    engine::Application* app = engine::Application::Current();
    // The parts must be built under the root before the "Moveset/..." paths are looked up; placed
    // after those lookups, this call would leave the boxes and the ranged sensor unlinked. With no
    // current application nothing is built, and the links stay null.
    if (app) app->templates().InstantiateData(kMovesetPartsData, root);
    if (character->m_Anim) character->m_Anim->SetController(kMovesetClips);
    character->controlMode = controlMode;
    character->atkPrefab = kEvadeBullet;
    // The combo steps take indices 0 to 2 and the rush takes index 3. The rush shares the combo's
    // type and push here, whereas the charge sword gives its rush the type RUSH and a push of {2,
    // 0}.
    for (const char* step : {"Moveset/Attack1", "Moveset/Attack2", "Moveset/Attack3", "Moveset/Rush"})
        character->atkEffectList.push_back(SwordBox<PlayerShortAtk>(root, step, AttackType::MELEE, {3, 2}, {2, 4}));
    // The jump boxes push with a negative y where the combo's is positive, and twice as hard on an
    // enemy in the air: -2 on the ground, -4 in the air.
    character->jumpAtkEffect = SwordBox<PlayerShortAtk>(root, "Moveset/JumpAttack", AttackType::JUMPMELEE, {2, -2}, {2, -4});
    character->jumpAtk2Effect = SwordBox<PlayerShortAtk>(root, "Moveset/JumpAttack2", AttackType::JUMPMELEE, {2, -2}, {2, -4});
    // Both pushes are zero, so these two fields add no knockback to a crash hit.
    character->crashAtkEffect = SwordBox<PlayerCrashAtk>(root, "Moveset/Crash", AttackType::DOWN, {0, 0}, {0, 0});
    // The list holds the base type, so the character is linked through a cast to the class that
    // has the field. A cast of a null entry gives null again, which is how a box with no child is
    // passed over.
    for (AttackEffectObject* box : character->atkEffectList) {
        if (auto* sword = dynamic_cast<PlayerShortAtk*>(box)) sword->characterObject = character;
    }
    for (AttackEffectObject* box : {character->jumpAtkEffect, character->jumpAtk2Effect}) {
        if (auto* sword = dynamic_cast<PlayerShortAtk*>(box)) sword->characterObject = character;
    }
    if (auto* crash = dynamic_cast<PlayerCrashAtk*>(character->crashAtkEffect)) crash->characterObject = character;
    character->rangedAttackSensor = AddTo<AttackSensor>(root, "Moveset/RangedSensor");
    if (character->rangedAttackSensor) character->rangedAttackSensor->attackType = AttackSensor::AttackType::RANGE;
    return character;
}

void PrepareZero4(engine::GameObject* root) {
    auto* character = PrepareMoveset<PlayerZero4>(root, 1);
    // The decoy comes with the moveset parts, so this lookup can succeed only after PrepareMoveset
    // has built them.
    if (engine::Transform* decoy = root->transform().Find("Moveset/Decoy")) {
        decoy->gameObject()->AddComponent<PlayerDecoyObj>();
        character->decoy = decoy->gameObject();
    }
}

// The shooter has no attack key: it shoots by itself.
void PrepareX(engine::GameObject* root) { PrepareMoveset<PlayerX>(root, 2); }

void PrepareZero3(engine::GameObject* root) {
    auto* character = PrepareMoveset<PlayerZero3>(root, 1);
    character->rushFrontSensor = AddTo<RushFrontSensor>(root, "Moveset/RushFrontSensor");
    character->rushFinishAtkEffect = SwordBox<PlayerShortAtk>(root, "Moveset/RushFinish", AttackType::MELEE, {15, 0}, {15, 0});
    // The finishing box is kept out of atkEffectList, so the linking loop in PrepareMoveset does
    // not reach it and the character is set here by hand.
    if (auto* sword = dynamic_cast<PlayerShortAtk*>(character->rushFinishAtkEffect)) sword->characterObject = character;
    if (engine::Transform* gauge = root->transform().Find("Moveset/ChargeGauge")) {
        character->chargeSpriteRoot = gauge->gameObject();
        const char* parts[] = {"Level1", "Level2", "Level3"};
        // The bound is the size of chargeSprites while the names are three, so that array must not
        // hold more than three entries. A level missing from the data is skipped, and its entry
        // keeps the value it had.
        for (size_t i = 0; i < character->chargeSprites.size(); ++i) {
            engine::Transform* part = gauge->Find(parts[i]);
            if (!part) continue;
            auto* sprite = part->gameObject()->AddComponent<engine::UISprite>();
            // A filled sprite can show just a part of itself along its fill direction, which lets
            // one picture stand for a level that is partly charged.
            sprite->type = engine::UISprite::Type::Filled;
            sprite->fillDirection = engine::UISprite::FillDirection::Horizontal;
            character->chargeSprites[i] = sprite;
        }
    }
}

// The weapon's moveset swings through the control scheme's taps.
void PrepareZero2(engine::GameObject* root) { PrepareMoveset<PlayerZero2>(root, 1); }

// The second argument is the control mode: PrepareX passes 2, and the other moveset wrappers pass
// 1.
void PrepareZero(engine::GameObject* root) { PrepareMoveset<PlayerZero>(root, 1); }

void PrepareCharacterBase(engine::GameObject* root) { PrepareMoveset<PlayerCharacterBase>(root, 1); }

void PrepareSwordMan1(engine::GameObject* root) { PrepareMoveset<PlayerSwordMan1>(root, 1); }

void PrepareSwordMan2(engine::GameObject* root) { PrepareMoveset<PlayerSwordMan2>(root, 1); }

// The pistol's boxes are its shots, made as it fires.
void PreparePirate1(engine::GameObject* root) { PrepareMoveset<PlayerPirate1>(root, 1)->atkEffectList.clear(); }

// The boxes every scheme template carries: three combo steps, the jump, rising, front and crash boxes.
template <typename Scheme>
Scheme* PrepareScheme(engine::GameObject* root) {
    // The root here is the weapon's, and no character is at hand. So the boxes below get their
    // kind and push but no characterObject, which PrepareMoveset does set on its own boxes.
    auto* sword = root->AddComponent<Scheme>();
    sword->bulletPrefab = kSwordBullet;
    sword->attackEffectPos = {{1.8f, 1, 0}, {1.8f, 1, 0}, {2, 1, 0}};
    for (const char* step : {"Attack1", "Attack2", "Attack3"})
        sword->atkEffectList.push_back(SwordBox<PlayerShortAtk>(root, step, AttackType::MELEE, {3, 2}, {2, 4}));
    sword->jumpAtk1Effect = SwordBox<PlayerShortAtk>(root, "JumpAttack1", AttackType::JUMPMELEE, {2, -2}, {2, -4});
    sword->jumpAtk2Effect = SwordBox<PlayerShortAtk>(root, "JumpAttack2", AttackType::JUMPMELEE, {2, -2}, {2, -4});
    // The rising box has its own class and type, and its push is mostly vertical: 8 up for 1
    // across on the ground, 6 for 1 in the air.
    sword->jumpUpperAtkEffect = SwordBox<PlayerUpperAtk>(root, "JumpUpperAttack", AttackType::UPPER, {1, 8}, {1, 6});
    // Shares the type JUMPMELEE with the two jump boxes but pushes up instead of down, with {4, 3}
    // in both cases, so the type alone does not tell which way an enemy is thrown.
    sword->jumpFrontAtkEffect = SwordBox<PlayerShortAtk>(root, "JumpFrontAttack", AttackType::JUMPMELEE, {4, 3}, {4, 3});
    sword->crashAtkEffect = SwordBox<PlayerCrashAtk>(root, "Crash", AttackType::DOWN, {0, 0}, {0, 0});
    return sword;
}

// Serves the schemes that need nothing beyond the shared boxes. It drops PrepareScheme's result so
// that the function has the shape RegisterData takes.
template <typename Scheme>
void PrepareSword(engine::GameObject* root) {
    PrepareScheme<Scheme>(root);
}

void PrepareEvadeSword(engine::GameObject* root) {
    auto* sword = PrepareScheme<WeaponSword2Obj>(root);
    // Replaces the sword wind that PrepareScheme has just set, so this line must stay after that
    // call.
    sword->bulletPrefab = kEvadeBullet;
    // The decoy hangs directly under the weapon's root here, not under "Moveset" as it does for
    // PrepareZero4. Without it the link is left alone and the sword still works as a scheme.
    if (engine::Transform* decoy = root->transform().Find("Decoy")) {
        decoy->gameObject()->AddComponent<PlayerDecoyObj>();
        sword->decoy = decoy->gameObject();
    }
}

void PrepareChargeSword(engine::GameObject* root) {
    auto* sword = PrepareScheme<WeaponSword3Obj>(root);
    sword->animatorOverrideController = kChargeClips;
    // Appended after the three combo steps from PrepareScheme, which puts the rush at index 3.
    // Adding it earlier would shift the combo's indices.
    sword->atkEffectList.push_back(SwordBox<PlayerShortAtk>(root, "Rush", AttackType::RUSH, {2, 0}, {2, 0}));
    // Held in its own field and not in the list. It throws an enemy harder on the ground than in
    // the air, 10 against 6, with no lift.
    sword->rushFinishAtkEffect = SwordBox<PlayerShortAtk>(root, "RushFinish", AttackType::MELEE, {10, 0}, {6, 0});
    if (engine::Transform* gauge = root->transform().Find("ChargeGauge")) {
        sword->chargeSpriteRoot = gauge->gameObject();
        const char* parts[] = {"Level1", "Level2", "Level3"};
        // The same gauge wiring as in PrepareZero3, with the same limit of three entries for
        // chargeSprites. The level names are written out in both places, so a change to the
        // gauge's parts has to be made twice.
        for (size_t i = 0; i < sword->chargeSprites.size(); ++i) {
            engine::Transform* part = gauge->Find(parts[i]);
            if (!part) continue;
            auto* sprite = part->gameObject()->AddComponent<engine::UISprite>();
            sprite->type = engine::UISprite::Type::Filled;
            sprite->fillDirection = engine::UISprite::FillDirection::Horizontal;
            sword->chargeSprites[i] = sprite;
        }
    }
}

// The box is the root itself and not a child, so SwordBox cannot be used. The kind and pushes are
// those of a combo step and have to be kept equal by hand if the basic swing is to hit alike.
void PrepareBasicAttack(engine::GameObject* root) {
    auto* box = root->AddComponent<PlayerShortAtk>();
    box->attackType = AttackType::MELEE;
    box->knockback = {3, 2};
    box->airKnockback = {2, 4};
}

// This one template serves two users: the evade sword's bulletPrefab and the atkPrefab of the
// moveset characters.
void PrepareEvadeBullet(engine::GameObject* root) { root->AddComponent<PlayerLongAtk>()->attackType = AttackType::RANGED; }

// The bullet and its two splits are the same class in one tree. The root lists the splits in
// divisionBullet, and each split points back through parentBullet; the root's own parentBullet is
// not touched here.
void PrepareSwordBullet(engine::GameObject* root) {
    auto* bullet = root->AddComponent<AddRangeAtkObj>();
    int i = 0;
    for (const char* split : {"Split1", "Split2"}) {
        AddRangeAtkObj* child = AddTo<AddRangeAtkObj>(root, split);
        if (child) child->parentBullet = bullet;
        // The index advances whether or not the split was found, so "Split2" stays at 1 even when
        // "Split1" is missing. A missing split stores null in its place.
        bullet->divisionBullet[static_cast<size_t>(i++)] = child;
    }
}

// The counterpart of AddTo for parts that are only pointed at: it adds nothing and answers null
// when the child is not there.
engine::GameObject* Child(engine::GameObject* root, const char* name) {
    engine::Transform* found = root->transform().Find(name);
    return found ? found->gameObject() : nullptr;
}

// A skill slot of one kind with its visual; the character that takes it binds its row.
template <typename Kind>
Kind* PrepareSkill(engine::GameObject* root) {
    auto* skill = root->AddComponent<Kind>();
    // This may be null, since a slot's data need not have an "Effect" child.
    // PrepareFrontAttackSkill therefore tests it before adding to it.
    skill->effectObj = Child(root, "Effect");
    return skill;
}

void PrepareFrontAttackSkill(engine::GameObject* root) {
    auto* wave = PrepareSkill<FrontAttackSkillObj>(root);
    if (wave->effectObj) wave->effectObj->AddComponent<SkillAttackObj>();
}

void PrepareReinforceSkill(engine::GameObject* root) {
    auto* stance = PrepareSkill<ReinforceSkillObj>(root);
    stance->knockbackEffect = AddTo<PlayerKnockbackAttack>(root, "Knockback");
    stance->reinforceEffect = Child(root, "Aura");
    // The particle system is read from the "Aura" object itself, not from a child of it. With no
    // aura there is nothing to ask, and reinforceParticle keeps its initial value.
    if (stance->reinforceEffect) stance->reinforceParticle = stance->reinforceEffect->GetComponent<engine::ParticleSystem>();
}

void PrepareDashAttackSkill(engine::GameObject* root) {
    auto* dash = PrepareSkill<DashAttackSkillObj>(root);
    dash->dashTargetSensor = AddTo<DashTargetSensor>(root, "TargetArea");
    // A registry key and not an object, so nothing of the finish is built together with the slot.
    dash->finishEffect = kDashAttackFinish;
}

void PrepareAutoReinforceSkill(engine::GameObject* root) {
    auto* stance = PrepareSkill<AutoReinforceAttackSkillObj>(root);
    // The aura is wired as in PrepareReinforceSkill, but this kind gets no knockback box.
    stance->reinforceEffect = Child(root, "Aura");
    if (stance->reinforceEffect) stance->reinforceParticle = stance->reinforceEffect->GetComponent<engine::ParticleSystem>();
}

void PrepareSwordAuraSkill(engine::GameObject* root) {
    auto* aura = PrepareSkill<AutoSwordAuraSkillObj>(root);
    aura->lightningEffectObj = Child(root, "Lightning");
    // The link runs both ways: the skill holds the lightning's object, and the lightning's
    // component holds the skill.
    if (aura->lightningEffectObj) aura->lightningEffectObj->AddComponent<ElementLightningObj>()->parantSkillObj = aura;
}

template <typename Kind>
void PrepareSubSkill(engine::GameObject* root) {
    // A sub skill slot has no parts to link. The kinds share the data "SubSkill/Slot" and differ
    // only in the class added here.
    root->AddComponent<Kind>();
}

void PrepareEnemyDeadEffect(engine::GameObject* root) { root->AddComponent<EnemyDeadEffect>(); }

void PrepareGetItemEffect(engine::GameObject* root) { root->AddComponent<GetItemEffect>(); }

void PrepareUpperHitEffect(engine::GameObject* root) { root->AddComponent<EffectObj>(); }

void PrepareRangedParrying(engine::GameObject* root) { root->AddComponent<RangedParryingAtk>(); }

void RegisterData(engine::Templates& templates, const std::string& name, const char* data, void (*prepare)(engine::GameObject*)) {
    // The first maker filed under a name stays. Calling RegisterCharacterTemplates again on the
    // same registry changes nothing, and a "Weapon/1" filed before it is kept instead of the one
    // from here.
    if (templates.Contains(name)) return;
    // The maker runs later, so what it captures must still exist then. The registry is held by
    // reference and data as a bare pointer, which suits constants and literals but not the text of
    // a temporary string. As prepare is a plain function pointer, a lambda passed for it cannot
    // capture anything.
    templates.Register(name, [&templates, data, prepare](engine::GameObject* parent) {
        return templates.InstantiateData(data, parent, prepare);
    });
}

}  // namespace

// The key is built from the effect's number, not its name: RUSH is 5 and gives "Skill/5", while
// "Skill/Rush" is the data behind it. Renumbering the enum therefore changes the keys.
std::string SkillTemplateName(int effect) { return "Skill/" + std::to_string(effect); }

// Nothing is built here, only makers are filed. A template may thus refer to another by key, as
// the player does to its basic attack, even though that key is registered further down.
void RegisterCharacterTemplates(engine::Templates& templates) {
    using EFFECT = CharacterSkillData::EFFECT;
    const auto Slot = [](EFFECT kind) { return SkillTemplateName(static_cast<int>(kind)); };
    RegisterData(templates, kPlayer, kPlayerData, PreparePlayer);
    // All the player names start from the same data as "Player/0". What sets them apart is the
    // class added by the Prepare function and the moveset parts it builds under the root.
    RegisterData(templates, "Player/Zero4", kPlayerData, PrepareZero4);
    RegisterData(templates, "Player/X", kPlayerData, PrepareX);
    RegisterData(templates, "Player/Zero3", kPlayerData, PrepareZero3);
    RegisterData(templates, "Player/Zero2", kPlayerData, PrepareZero2);
    RegisterData(templates, "Player/Zero", kPlayerData, PrepareZero);
    RegisterData(templates, "Player/CharacterBase", kPlayerData, PrepareCharacterBase);
    RegisterData(templates, "Player/SwordMan1", kPlayerData, PrepareSwordMan1);
    RegisterData(templates, "Player/SwordMan2", kPlayerData, PrepareSwordMan2);
    RegisterData(templates, "Player/Pirate1", kPlayerData, PreparePirate1);
    // A character with no weapon equipped plays the basic sword's scheme, combo and guard: a new
    // account plays its first stages so, before its equipment tutorial equips a sword.
    RegisterData(templates, kNoWeapon, kSwordData, PrepareSword<WeaponSwordObj>);
    RegisterData(templates, kBareScheme, kSwordData, PrepareSword<WeaponObj>);
    RegisterData(templates, kSword, kSwordData, PrepareSword<WeaponSwordObj>);
    RegisterData(templates, kEvadeSword, kEvadeSwordData, PrepareEvadeSword);
    RegisterData(templates, kChargeSword, kChargeSwordData, PrepareChargeSword);
    RegisterData(templates, kBulletSword, kSwordData, PrepareSword<WeaponSword4Obj>);
    RegisterData(templates, kEarthquakeSword, kSwordData, PrepareSword<WeaponSword5Obj>);
    RegisterData(templates, kBasicAttack, kBasicAttackData, PrepareBasicAttack);
    RegisterData(templates, kEvadeBullet, kEvadeBulletData, PrepareEvadeBullet);
    RegisterData(templates, kSwordBullet, kSwordBulletData, PrepareSwordBullet);
    RegisterData(templates, kRangedParrying, kRangedParryingData, PrepareRangedParrying);
    RegisterData(templates, kEnemyDeadEffect, kEnemyDeadEffectData, PrepareEnemyDeadEffect);
    RegisterData(templates, kGetItemEffect, kGetItemEffectData, PrepareGetItemEffect);
    RegisterData(templates, kUpperHitEffect, kUpperHitEffectData, PrepareUpperHitEffect);
    // PrepareSkill returns the slot, so the lambda wraps it to give a function that returns void.
    // Kinds that need more than the common "Effect" link have a named Prepare function instead.
    RegisterData(templates, Slot(EFFECT::BARRIER), kBarrierSkillData, [](engine::GameObject* root) { PrepareSkill<BarrierSkillObj>(root); });
    RegisterData(templates, Slot(EFFECT::ALLSLOW), kSlowSkillData, [](engine::GameObject* root) { PrepareSkill<AllSlowSkillObj>(root); });
    RegisterData(templates, Slot(EFFECT::MAPATTACK), kMapAttackSkillData, [](engine::GameObject* root) { PrepareSkill<MapAttackSkillObj>(root); });
    // DASH and CONTINUOUSSLASH get no slot template in this list; PrepareCharacter puts those two
    // directly on the player's own children.
    RegisterData(templates, Slot(EFFECT::FRONTATTACK), kFrontAttackSkillData, PrepareFrontAttackSkill);
    RegisterData(templates, Slot(EFFECT::RUSH), kRushSkillData, [](engine::GameObject* root) { PrepareSkill<RushSkillObj>(root); });
    RegisterData(templates, Slot(EFFECT::REINFORCE), kReinforceSkillData, PrepareReinforceSkill);
    RegisterData(templates, Slot(EFFECT::DASHATTACK), kDashAttackSkillData, PrepareDashAttackSkill);
    RegisterData(templates, Slot(EFFECT::AUTOREINFORCEATTACK), kAutoReinforceSkillData, PrepareAutoReinforceSkill);
    RegisterData(templates, Slot(EFFECT::AUTOBUFFSHOP), kAutoBuffShopSkillData,
                 [](engine::GameObject* root) { PrepareSkill<AutoBuffShopSkillObj>(root); });
    RegisterData(templates, Slot(EFFECT::AUTOSWORDAURA), kSwordAuraSkillData, PrepareSwordAuraSkill);
    // The first two keys build the same classes that PrepareCharacter adds to "SubSkill1" and
    // "SubSkill2"; the three after them are the other kinds a character template can take.
    RegisterData(templates, "SubSkill/1", kSubSkillData, PrepareSubSkill<ManaRecoverAttackSubSkillObj>);
    RegisterData(templates, "SubSkill/2", kSubSkillData, PrepareSubSkill<GetAtkBuffSubSkillObj>);
    RegisterData(templates, "SubSkill/3", kSubSkillData, PrepareSubSkill<TriggerManaRecoverSubSkillObj>);
    RegisterData(templates, "SubSkill/4", kSubSkillData, PrepareSubSkill<PassiveManaDecreaseSubSkillObj>);
    RegisterData(templates, "SubSkill/5", kSubSkillData, PrepareSubSkill<MakeRandomBuffSubSkillObj>);
}
