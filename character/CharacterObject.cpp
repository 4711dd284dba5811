/*
 * Runs the playable character during a stage: set-up from the player's data, attack figures,
 * incoming damage, life, invincibility, death and the body outline. Init must come first, since it
 * fills the life, rates and buff tables that the other methods read. A hit enters through
 * CharacterDamaged, which tests evasion, starts the hit reaction, cuts the damage, takes it from
 * life and ends in CharacterDead when life runs out. Timed states are coroutines whose handles are
 * kept so that a newer one can stop its predecessor. What happens outside the character, such as
 * sounds, labels and game over, goes through runHooks, which is tested before use nearly
 * everywhere because it may be null.
 */
#include "character/CharacterObject.h"

#include "buffs/BuffData.h"
#include "buffs/EndureTrapBuffObj.h"
#include "buffs/EquipmentBuffEffectObject.h"
#include "buffs/Revival2BuffEffectObj.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/AttackSensor.h"
#include "character/CharacterAnimationEvents.h"
#include "character/CharacterRunHooks.h"
#include "character/CharacterTemplates.h"
#include "character/DashObj.h"
#include "character/GroundSensor.h"
#include "character/SafeSensor.h"
#include "character/SkillObject.h"
#include "character/SubSkillObject.h"
#include "character/WeaponObj.h"
#include "client/PrefabManager.h"
#include "data/DBManager.h"
#include "data/ItemData.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "equipment/SkillItemData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/BlockObject.h"

#include <bit>
#include <cstdint>
#include <string>

using engine::Decimal;
using engine::GameObject;
using engine::Vector3;

namespace {

// Both are keys for GetCharacterSkillData. The main one is the fallback when no skill book
// supplies a row.
constexpr int kSkillRowMain = 7;
constexpr int kSkillRowDash = 6;
constexpr float kDamageTextHeight = 2.5f;

// A life a hair above a boundary of the fury level or of the warning, where the answer below it
// stops holding.
const Decimal& JustAbove() {
    // Parsed on the first call and shared afterwards, so the damage ticks that use it do not parse
    // text again.
    static const Decimal above = *Decimal::Parse("0.000001");
    return above;
}

// Buff effect numbers the damage pipeline reads.
constexpr int kBarrier = static_cast<int>(BuffData::EFFECT::BARRIER);
constexpr int kBackGuard = static_cast<int>(BuffData::EFFECT::BACKGUARD);
constexpr int kManaShield = static_cast<int>(BuffData::EFFECT::MANASHIELD);
constexpr int kRangedGuard = static_cast<int>(BuffData::EFFECT::RANGEDGUARD);
constexpr int kMeleeGuard = static_cast<int>(BuffData::EFFECT::MELEEGUARD);
// These plain numbers are keys into buffObjDic, just like the EFFECT values above, so they must
// not collide with them.
constexpr int kReflectDamage = 90;
constexpr int kDamageDummy = 94;
constexpr int kAllBarrier = 96;
constexpr int kEndureTrap = 103;
constexpr int kDodgeHpRecover = 105;
constexpr int kDamageBuff = 116;

constexpr int kSoundDodge = 32;
constexpr int kSoundAllBarrier = 74;
constexpr int kSoundDodgeHeal = 75;
constexpr int kDamageTypeNone = 0;

// Either kind of buff effect object: both answer buffOn, BuffEffect and BuffEnd.
bool BuffOn(const GameObject* object) {
    // A null object, or one with neither component, counts as switched off. If an object carried
    // both, the stage buff would answer.
    if (!object) return false;
    if (auto* s = object->GetComponent<StageBuffEffectObject>()) return s->buffOn;
    if (auto* e = object->GetComponent<EquipmentBuffEffectObject>()) return e->buffOn;
    return false;
}

void FireBuff(GameObject* object) {
    if (!object) return;
    if (auto* s = object->GetComponent<StageBuffEffectObject>()) s->BuffEffect();
    else if (auto* e = object->GetComponent<EquipmentBuffEffectObject>()) e->BuffEffect();
}

void EndBuff(GameObject* object) {
    if (!object) return;
    if (auto* s = object->GetComponent<StageBuffEffectObject>()) s->BuffEnd();
    else if (auto* e = object->GetComponent<EquipmentBuffEffectObject>()) e->BuffEnd();
}

}  // namespace

// The timers here are stamped and compared with the fixed-step clock. Mixing in another clock
// would make the differences, such as the guard tap's age, meaningless.
float CharacterObject::Now() const { return engine::Time::fixedTime(); }

// Null means the buff is not held. BuffOn, FireBuff and EndBuff accept that null, so their callers
// can pass the result straight in.
GameObject* CharacterObject::BuffObject(int effect) const {
    auto it = buffObjDic.find(effect);
    return it == buffObjDic.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------
// Set-up

SkillObject* CharacterObject::SkillSlot(int effect) {
    // A slot is created the first time its effect is asked for and reused from then on. A failed
    // creation is not stored, so the next request tries again, and the null tells BindMainSkill to
    // keep the skill object it has.
    if (const auto found = skillSlots.find(effect); found != skillSlots.end()) return found->second;
    engine::GameObject* made = PrefabManager::Create(SkillTemplateName(effect), gameObject());
    SkillObject* slot = made != nullptr ? made->GetComponent<SkillObject>() : nullptr;
    if (slot == nullptr) return nullptr;
    slot->characterObject = this;
    skillSlots[effect] = slot;
    return slot;
}

// The row is looked for in three places: the equipped book's skill, then the default main row,
// then the skill a tutorial prescribes. If none gives a row, the skill object is left without a
// new Init. Init passes true only when runHooks exists, which is why the tutorial branch may use
// it unchecked.
void CharacterObject::BindMainSkill(bool tutorial) {
    DBManager* db = DBManager::instance;
    if (!skillObject || !db) return;
    std::shared_ptr<CharacterSkillData> row;
    int rarity = static_cast<int>(ItemData::Rarity::RARE);
    const std::shared_ptr<Player>& player = LoginManager::player;
    const auto book = player && !tutorial ? player->GetSkillItem(static_cast<int>(SkillItemData::SkillType::MAINSKILL)) : nullptr;
    if (book) {
        // The book's skill at the power its popup shows, in the slot of the skill's kind.
        if (auto booked = db->GetCharacterSkillData(book->skillUid)) {
            // The row and rarity are taken over only once a slot exists for the skill's effect.
            // Without one, row stays empty and the default row is used with the rarity set at the
            // top.
            if (SkillObject* slot = SkillSlot(static_cast<int>(booked->effect))) {
                row = booked;
                rarity = static_cast<int>(book->rarity);
                if (slot != skillObject) {
                    skillObject->gameObject()->SetActive(false);
                    slot->gameObject()->SetActive(true);
                    skillObject = slot;
                }
            }
        }
        // Outside the lookup on purpose: the book's extra options count even when its skill has no
        // row or no slot.
        AddSkillBookOptions(*book);
    }
    if (!row) row = db->GetCharacterSkillData(kSkillRowMain);
    if (!row) {
        // A tutorial that forces a skill teaches it at its plain power; its button stays.
        const int fixed = tutorial ? runHooks->TutorialFixedSkillUid() : -1;
        if (fixed == -1 || !(row = db->GetCharacterSkillData(fixed))) return;
        rarity = static_cast<int>(ItemData::Rarity::COMMON);
    }
    // The rarity must be applied before the row is handed to SetCharacterSkill and Init, so that
    // both receive it with its power already set.
    row->SetRarityPower(rarity);
    SetCharacterSkill(*row);
    skillObject->characterObject = this;
    skillObject->Init(row);
    if (row->passive && runHooks) runHooks->SetSkillButtonVisible(false);
}

// Adds each option of one book to the running skill bonuses. It can be called for several books in
// turn, and an option whose name is none of the four is ignored.
void CharacterObject::AddSkillBookOptions(const SkillItemData& book) {
    for (const SkillAdditionalOptionData& option : book.skillAdditionalOptionDatas) {
        if (option.option == "attack") {
            skillAtkUp += option.optionValue;
        } else if (option.option == "hp") {
            skillLifeUp += option.optionValue;
            const Decimal gain = baseLife * Decimal::FromFloat(skillLifeUp) / Decimal(100);
            maxLife += gain;
            life += gain;
        } else if (option.option == "critical") {
            skillCriticalUp += option.optionValue;
        } else if (option.option == "dodge") {
            skillDodgeUp += option.optionValue;
        }
    }
}

// Puts the character into its starting state. The order matters: base figures come first, then
// life and the zeroed skill bonuses, then the skill books that add to them. References found on
// the model are kept if already set, so Init can run more than once.
void CharacterObject::Init() {
    const float now = Now();
    enemyCollideSensorList.clear();
    breakBlockCollideSensorList.clear();
    if (safeSensor) safeSensor->gameObject()->SetActive(false);

    engine::Transform* modelTransform = transform().Find("model");
    GameObject* model = modelTransform ? modelTransform->gameObject() : nullptr;
    if (!m_CapsulleCollider && model) m_CapsulleCollider = model->GetComponent<engine::CapsuleCollider2D>();
    if (!m_Anim && model) m_Anim = model->GetComponent<engine::Animator>();
    // Added only if absent, because a second Init would otherwise attach a second receiver to the
    // same animator.
    if (m_Anim && !m_Anim->GetComponent<CharacterAnimationEvents>()) m_Anim->gameObject()->AddComponent<CharacterAnimationEvents>();
    m_rigidbody = GetComponent<engine::Rigidbody2D>();

    bulletList.clear();
    inrangeEnemy.clear();
    rangedInrangeEnemy.clear();
    meleeInrangeEnemy.clear();
    if (doubleJumpEffectAni && runHooks) {
        // Moved under the stage root, so the effect stays where it was played instead of
        // travelling with the character.
        if (GameObject* root = runHooks->StageRoot()) doubleJumpEffectAni->transform().SetParent(&root->transform(), true);
    }
    getItemEffectList.clear();

    moveOn = rest = dashOn = change = stiffOn = invincibleOn = superAmorOn = rushOn = chargeOn = false;
    skillOn = skillNormalState = evadeOn = ignoreCheckPoint = control = reward = false;
    attackDisable = jumpDisable = false;
    opening = true;
    dashAttackFinish = true;
    // Starting times are set to now rather than zero, so the delays are measured from this Init
    // and not from the start of the clock.
    invincibleStart = now;
    gameEnd = autoDamageOn = spRecoverOn = false;
    autoDamageDelay = 1;
    spRecoverDelay = 1;
    lastAutoDamage = now;
    attackEffectOn = true;
    infiniteWindFieldOn = false;

    attackDelay = character.atkDelay;
    lastAttack = now;
    dashDelay = 0;
    lastDash = now;
    dashCount = 0;
    guardCooltime = 1.1f;
    lastGuardTime = 0;
    jumpable = true;
    criticalRate = character.critical;
    dodgeRate = character.dodge;

    outlineIndex = 0;
    outlineOn = false;
    outlineColor = {engine::Color{1, 0, 0, 1}, engine::Color{1, 0.1f, 0, 1}, engine::Color{1, 0, 0, 1},
                    engine::Color{1, 0.1f, 0, 1}};
    outlineSize = {3, 3, 3, 3};

    const std::shared_ptr<Player> player = LoginManager::player;
    const bool tutorial = runHooks && runHooks->HasTutorial();
    if (!tutorial) {
        if (player) {
            player->SetBaseAtk();
            player->SetBaseHp();
            baseLife = Decimal(player->GetBaseHp());
            baseAtk = player->GetBaseAtk();
            atk = baseAtk;
            // Both equipment bonuses are worked out from the bare base figures before anything is
            // added. Their fractions are dropped: a base attack of 100 with a bonus of 12.7 gives
            // 112.
            const float optionAtk = player->GetEquipmentOptionAtk(static_cast<float>(atk));
            const float optionHp = player->GetEquipmentOptionHP(baseLife.ToFloat());
            atk += static_cast<int>(optionAtk);
            baseLife += Decimal(static_cast<int>(optionHp));
            criticalRate += static_cast<float>(player->GetEquipmentOptionCritical());
            dodgeRate += static_cast<float>(player->GetEquipmentOptionDodge());
        }
        maxLife = baseLife.Truncate();
    } else {
        if (player) {
            // In a tutorial the attack and life come from the row of the first character in use,
            // without equipment bonuses. If there is no player or no such row, atk and baseLife
            // keep the values they had.
            if (auto row = player->GetCharacter(player->characterUse[0])) {
                atk = row->atk;
                baseLife = Decimal(row->hp);
            }
        }
        maxLife = baseLife.Truncate();
    }

    life = maxLife;
    atkRange = character.atkRange;
    atkSpeed = character.atkSpeed;
    // One is the neutral factor: AutoTickDamage multiplies by it, so zero here would switch the
    // automatic damage off.
    marathonBuff = Decimal(1);

    SetAttackSpeed();
    moveBasicPositionForce = 80;
    if (runHooks) runHooks->SetAutoAttackDelay(0.1f);

    checkPassiveMana = checkPassiveAttack = false;
    // Must be cleared before BindMainSkill and the sub skill loop below, which add the books'
    // options to these sums. Clearing them later would lose the attack, critical and dodge
    // bonuses.
    skillAtkUp = skillLifeUp = skillCriticalUp = skillDodgeUp = 0;

    BindMainSkill(tutorial);
    // Skill-book slots 2 and 3 carry the sub skills; every slot's book adds its extra options.
    DBManager* db = DBManager::instance;
    SubSkillObject* subSkills[] = {subSkillObject1, subSkillObject2};
    // Loop slot 0 reads skill item 2 and slot 1 reads skill item 3. Without a player or a database
    // the loop does not run at all.
    for (int slot = 0; slot < 2 && player && db; ++slot) {
        auto item = player->GetSkillItem(slot + 2);
        if (!item) continue;
        auto row = db->GetCharacterSubSkillData(item->skillUid);
        if (!row) continue;
        row->SetRarityPower(static_cast<int>(item->rarity));
        SubSkillObject* sub = subSkills[slot];
        if (!sub) continue;
        sub->Init(row);
        sub->characterObject = this;
        AddSkillBookOptions(*item);
    }

    if (dashSkillObject && db) {
        if (auto row = db->GetCharacterSkillData(kSkillRowDash)) {
            dashSkillObject->Init(row);
            dashSkillObject->characterObject = this;
        }
    }
    if (dashObject) dashObject->Init(character.atk);

    if (player) {
        // These are copies. A change made to the player's abilities during the stage does not
        // reach the character until they are copied again.
        abilityAtk = player->abilityAtk;
        abilityHp = player->abilityHp;
        abilityCritical = player->abilityCritical;
        abilityDodge = player->abilityDodge;
        abilityRecoverUp = player->abilityRecoverUp;
        abilityDamageUp = player->abilityDamageUp;
        abilityDefendUp = player->abilityDefendUp;
        abilityEquipDropUp = player->abilityEquipDropUp;
        abilityStoneDropUp = player->abilityStoneDropUp;
        abilityBossDamageUp = player->abilityBossDamageUp;
        abilityBossDefendUp = player->abilityBossDefendUp;
        abilityBuffBeforeBoss = player->abilityBuffBeforeBoss;
        abilityRecoverBeforeBoss = player->abilityRecoverBeforeBoss;
        abilityStartingGold = player->abilityStartingGold;
        abilityLvUpRecover = player->abilityLvUpRecover;
        abilityRevival = player->abilityRevival;
        abilityBuffReset = player->abilityBuffReset;
        if (runHooks) runHooks->SetAbilityResetCount(abilityBuffReset, abilityBuffReset);
    }

    statBuffDic.clear();
    characterBuffDic.clear();
    atkBuffDic.clear();
    mapBuffDic.clear();
    // CharacterDamaged finds guards and barriers through this table and their strength through
    // characterBuffDic. Both are emptied together, so no effect of an earlier run is left in
    // either.
    buffObjDic.clear();
    buffDef = buffAtkSpd = 0;
    meteorCount = stageBuffNum = 0;
    buffAtk = buffAllDamage = 0;
    debuffBasicAtk = buffCrt = 0;
    buffHp = 0;
    buffDodge = 0;
    buffElementChance = 0;
    onGroundDef = 0;
    buffSkillDamage = buffElementDamage = buffParryingAtk = buffGuardCooltimeSub = furyLevel = 0;
    furyAtk = 0;
    furyAtkSpd = 0;
    wingActive = windFieldBuffAtkOn = false;
    windFieldBuffAtk = 0;
    windFieldBuffAtkDuration = 0;
    windFieldBuffRecover = invincibleBuffTime = 0;
    dailyEffectObjDic.clear();

    if (attackSensor) attackSensor->SetRange(atkRange);

    frontIgnore = dashAttackOn = false;
    jumpUpperAtkParticleEffectList.clear();
    jumpFrontAttackOn = actionOn = preInputOn = false;
    JumpCount = 2;
    jumpFrontAttackCount = 2;
    currentJumpFrontAttackCount = 0;
    preInput = INPUT::NONE;
    nowAction = NOWACTION::NONE;
    cancelInputOn = fallInputDelayOn = false;
    JumpFrontAttackCooltime = 0.3f;
    parryingTimeScale = 0.01f;
    moveBasicPositionOn = jumpItemOn = false;
    if (m_Anim) m_Anim->SetFloat("ParryingSpeed", 100);
    meleeAtkOn = rangeAtkOn = false;
    jumpLimit = true;
    knockbackX = 10;
}

void CharacterObject::SetCharacterSize(float scale) {
    // A scale of zero or less is ignored, which keeps the body from vanishing or being mirrored.
    if (scale > 0 && bodyObj) bodyObj->transform().SetLocalScale({scale, scale, scale});
}

void CharacterObject::TweenPositionFinished() {
    if (tweenPositionFinished) tweenPositionFinished();
}

// ---------------------------------------------------------------------------------------------
// Attack power, critical and speed

int CharacterObject::GetFinalAtk() const {
    // The buff and fury parts are each cut to whole numbers before adding. With atk 100, buffAtk
    // 20, furyAtk 3 and furyLevel 4 the result is 100 + 20 + 12 = 132.
    return atk + static_cast<int>(buffAtk) + static_cast<int>(furyAtk * static_cast<float>(furyLevel));
}

int CharacterObject::GetBasicAttackAtk() const {
    // The same sum as GetFinalAtk plus debuffBasicAtk, which is added as it is, so a reduction has
    // to be stored as a negative number.
    return atk + static_cast<int>(buffAtk) + debuffBasicAtk + static_cast<int>(furyAtk * static_cast<float>(furyLevel));
}

int CharacterObject::GetCharacterAtk(float coefficient) const {
    // The coefficient is a percentage, and the damage bonuses are added to each other before they
    // multiply. With coefficient 150, a basic attack of 200 and bonuses of 10 and 15 this is 1.5 *
    // 200 * 1.25 = 375.
    return static_cast<int>(coefficient / 100.0f * static_cast<float>(GetBasicAttackAtk()) *
                            (abilityDamageUp + buffAllDamage + 100.0f) / 100.0f);
}

int CharacterObject::GetElementAtk(float coefficient) const {
    // Starts from plain atk, so buffAtk, fury and the basic attack debuff do not change it. The
    // element bonus joins the other percentages: coefficient 50, atk 200 and bonuses of 10 and 20
    // give 100 * 1.3 = 130.
    return static_cast<int>(coefficient / 100.0f * static_cast<float>(atk) *
                            (abilityDamageUp + buffAllDamage + static_cast<float>(buffElementDamage) + 100.0f) /
                            100.0f);
}

int CharacterObject::GetAdditionalAtk(float coefficient) const {
    // Also based on plain atk, like GetElementAtk, but without the element bonus.
    return static_cast<int>(coefficient / 100.0f * static_cast<float>(atk) *
                            (abilityDamageUp + buffAllDamage + 100.0f) / 100.0f);
}

int CharacterObject::GetDashAtk() const {
    // Unlike the coefficients above, this one is a direct factor and not a percentage: 1.5 with
    // atk 200 gives 300. Without a weapon the dash does no damage.
    const float coefficient = weaponObj ? weaponObj->dashCoefficient : 0.0f;
    return static_cast<int>(coefficient * static_cast<float>(atk));
}

bool CharacterObject::CheckCritical() const {
    const int roll = engine::Random::Global().Range(1, 10000);
    // The four sources are summed and pass if they reach the roll. Sources of 300, 200, 500 and 0
    // make 1000, about one chance in ten, and a sum of 10000 or more passes on every roll.
    return skillCriticalUp + abilityCritical + criticalRate + static_cast<float>(buffCrt) >= static_cast<float>(roll);
}

// A critical hit doubles the damage by default. A buffCriDamage of 50 raises the factor to 250 /
// 100 = 2.5.
float CharacterObject::GetCritialDatameEfficient() const { return static_cast<float>(buffCriDamage + 200) / 100.0f; }

float CharacterObject::GetFinalAtkSpeed() const {
    // The result is a duration, so a larger speed buff makes it smaller: atkSpeed 0.5 with a buff
    // of 25 gives 50 / 125 = 0.4. A result of zero or less is replaced by 0.1.
    const float x = atkSpeed * 100.0f / (buffAtkSpd + 100.0f);
    return x <= 0 ? 0.1f : x;
}

void CharacterObject::SetAttackSpeed() {
    // The animator wants a playback rate, the inverse of the duration. The duration is first
    // shortened by 0.01: atkSpeed 0.5 without a buff becomes 0.49 and a rate of about 2.04. If
    // nothing positive is left after that, the rate is fixed at 10, which also avoids dividing by
    // zero.
    const float x = atkSpeed * (100.0f / (buffAtkSpd + 100.0f));
    const float s = x <= 0 ? 0.09f : x - 0.01f;
    if (m_Anim) m_Anim->SetFloat("NormalAttackSpeed", s > 0 ? 1.0f / s : 10.0f);
}

void CharacterObject::SetAttackSpeed(int index, float speed) {
    // The index is appended to the parameter name, so index 2 sets "NormalAttackSpeed2". A
    // duration of 0.25 becomes a rate of 4.
    if (m_Anim) m_Anim->SetFloat("NormalAttackSpeed" + std::to_string(index), speed > 0 ? 1.0f / speed : 10.0f);
}

void CharacterObject::SetJumpAttackSpeed(float speed) {
    if (m_Anim) m_Anim->SetFloat("JumpAttackSpeed", speed > 0 ? 1.0f / speed : 10.0f);
}

// ---------------------------------------------------------------------------------------------
// Buffs held by effect number

bool CharacterObject::ActiveEquipmentBuff(int effect) {
    // The result says whether an equipment buff is held under this number and was fired, not what
    // it achieved. CharacterDamaged uses it to cancel the knockback when the dummy buff answers.
    GameObject* object = BuffObject(effect);
    if (!object) return false;
    auto* buff = object->GetComponent<EquipmentBuffEffectObject>();
    if (!buff) return false;
    buff->BuffEffect();
    return true;
}

void CharacterObject::ActiveEquipmentBuff(int effect, GameObject* target, int value) {
    if (GameObject* object = BuffObject(effect)) {
        if (auto* buff = object->GetComponent<EquipmentBuffEffectObject>()) buff->BuffEffect(target, value);
    }
}

void CharacterObject::ActiveBuff(int effect) {
    if (GameObject* object = BuffObject(effect)) {
        // Only a stage buff is fired here. An equipment buff stored under the same number is left
        // alone, since it has its own method above.
        if (auto* buff = object->GetComponent<StageBuffEffectObject>()) buff->BuffEffect();
    }
}

// ---------------------------------------------------------------------------------------------
// Damage

void CharacterObject::ClearActionState() {
    actionOn = false;
    preInputOn = false;
    cancelInputOn = false;
    preInput = INPUT::NONE;
    nowAction = NOWACTION::NONE;
}

// Closes the open attack boxes, so none goes on hitting after its move was cut off. The listed
// boxes and the jump attack are closed with or without a weapon.
void CharacterObject::AllAttackOff() {
    for (AttackEffectObject* box : atkEffectList) {
        if (box) box->gameObject()->SetActive(false);
    }
    JumpAttackOff();
    // With a weapon scheme the rising box is the weapon's, and so are the scheme's own boxes and
    // moves (a rush among them): the switch goes to the weapon.
    if (weaponObj) {
        weaponObj->AllAttackOff();
        return;
    }
    JumpUpperAttackOff();
    ActionStop();
}

void CharacterObject::HitCancel() {
    if (weaponObj) weaponObj->HitReaction();
}

bool CharacterObject::CheckDodge() const {
    const int roll = engine::Random::Global().Range(1, 10000);
    return skillDodgeUp + abilityDodge + dodgeRate + static_cast<float>(buffDodge) >= static_cast<float>(roll);
}

void CharacterObject::AnswerGuard(const char* result, AttackType attackType) {
    // The tap time is pushed far into the past so that one tap is answered once: a later hit
    // cannot find it within kGuardAnswerSeconds and report it again as failed.
    guardTapTime = -1e9f;
    if (runHooks) runHooks->GuardAnswered(result, static_cast<int>(attackType));
}

// Takes one source of damage from its arrival to the loss of life. Automatic ticks skip everything
// between the first test and the subtraction, including guards, buffs, the hit reaction and the
// minimum damage. Other hits first pass the exits that avoid them (invincibility, parry, dodge),
// then start the reaction, then have their damage cut, and may still be absorbed by a barrier
// before life changes.
void CharacterObject::CharacterDamaged(GameObject* attackEnemyObj, const Decimal& damage, bool autoTick,
                                       AttackType attackType, bool backAttack, bool /*bossAttack*/) {
    const Vector3 textPlace = transform().position() + Vector3{0, kDamageTextHeight, 0};
    Decimal d = damage;
    if (autoTick) {
        // A dead character's death has been reported; a further tick would report it again.
        if (life <= Decimal(0) || (runHooks && runHooks->DeadTimerOn())) return;
    } else {
        if (weaponObj && weaponObj->InvincibleCheck(attackType)) return;
        if (life <= Decimal(0) || dashOn || jumpItemOn || invincibleOn) return;

        // Copied before the reaction clears the action and the weapon is told to stop, so the
        // whole hit is judged by the guard state at the moment it landed.
        const bool guard = isGuard;
        const bool trap = attackType == AttackType::TRAP;
        bool knockback = true;
        if (trap) {
            if (GameObject* object = BuffObject(kEndureTrap)) {
                if (auto* endure = object->GetComponent<EndureTrapBuffObj>()) {
                    // A trap hit of 200 with a value of 30 becomes 140. From 100 upward the damage
                    // is set to zero instead of turning negative, and the minimum further down
                    // makes it 1. Traps take no part in the parry, dodge and guard answers of the
                    // other branch.
                    const int e = endure->GetEndureTrap();
                    d = e <= 99 ? damage - damage * Decimal(e) / Decimal(100) : Decimal(0);
                }
            }
        } else {
            if (attackType == AttackType::RUSH && nowAction == NOWACTION::UPPER) return;
            // The window is the guard clip's: one cut short by an attack or a jump played over it
            // never reached the event that closes it, and closes with the clip. A window opened by
            // code stays as it was set.
            if (isParrying && !parryingSuccess && !parryWindowState.empty() && CurrentState() != parryWindowState) ParryingOff();
            if (isParrying) {
                // The answer is given for the first melee or ranged hit of a parry only. Later
                // hits during the success are still parried, but silently.
                if (!parryingSuccess && (attackType == AttackType::MELEE || attackType == AttackType::RANGED)) {
                    AnswerGuard("parried", attackType);
                }
                rangedParryingTarget = attackEnemyObj;
                StartCoroutine(Parrying(attackType));
                return;
            }
            // Rolled after the parry test, so a parried hit uses no roll, and before any reaction,
            // so a dodge leaves the current action running.
            if (CheckDodge()) {
                ActiveEquipmentBuff(kDodgeHpRecover);
                if (runHooks) {
                    runHooks->ShowDamageString("Dodge", textPlace, kDamageTypeNone);
                    runHooks->PlaySoundEffect(kSoundDodge);
                }
                if (buffDodgeRecover > 0 && life < Decimal(GetMaxLife())) {
                    // The recovery is counted in thousandths of the maximum life: a value of 50
                    // with a maximum of 1000 heals 50. The number shown drops the fraction, while
                    // AddLife receives it whole.
                    const float heal = buffDodgeRecover * static_cast<float>(GetMaxLife()) / 1000.0f;
                    if (runHooks) runHooks->ShowHealString(static_cast<int>(heal), textPlace);
                    AddLife(heal);
                    ShowHealEffect();
                    if (runHooks) runHooks->PlaySoundEffect(kSoundDodgeHeal);
                }
                return;
            }
            knockback = !ActiveEquipmentBuff(kDamageDummy);
            // A hit that lands while the guard holds is guarded; one that lands right after a
            // guard tap that did not raise the guard in time (or at all) is a failed guard.
            if (guard) AnswerGuard("guarded", attackType);
            else if (Now() - guardTapTime <= kGuardAnswerSeconds) AnswerGuard("failed", attackType);
        }

        // Hit reaction.
        if (m_rigidbody) m_rigidbody->SetGravityScale(gravityScale);
        ClearActionState();
        engine::Time::SetTimeScale(1);
        AllAttackOff();
        if (rest) {
            StopCoroutine(restCoroutine);
            rest = false;
        }
        // The stopped coroutine would have ended its own blinking. As it no longer can, the tween
        // and the colour are reset here before a new one starts.
        StopCoroutine(hitInvincibleCoroutine);
        if (bodyTweenAlpha) bodyTweenAlpha->SetEnabled(false);
        if (bodySpriteRenderer) bodySpriteRenderer->SetColor(engine::Color::White());
        hitInvincibleCoroutine = StartCoroutine(HitInvincible(guard, knockback));
        AllAttackOff();

        // The reflected amount is the incoming damage before any cut, so the character's own
        // defence does not weaken it. Traps are left out.
        if (!trap) ActiveEquipmentBuff(kReflectDamage, attackEnemyObj, damage.ToInt32());

        // Every cut is a share of the incoming damage, so their order does not matter.
        const Decimal hundred(100);
        // A hit of 200 with abilityDefendUp 10 and buffDef 20 loses 20 and 40, which leaves 140.
        // Multiplying the shares one after another would leave 144 instead.
        if (abilityDefendUp > 0) d -= damage * Decimal::FromFloat(abilityDefendUp) / hundred;
        if (buffDef > 0) d -= damage * Decimal(static_cast<int>(buffDef)) / hundred;
        if (onGroundDef > 0 && isGrounded) d -= damage * Decimal(static_cast<int>(onGroundDef)) / hundred;
        // Both helpers give zero when the row is absent or null. A guard object without its row
        // then cuts nothing.
        auto rowPower = [this](int key) {
            auto it = characterBuffDic.find(key);
            return it == characterBuffDic.end() || !it->second ? 0 : it->second->power;
        };
        auto rowOverlap = [this](int key) {
            auto it = characterBuffDic.find(key);
            return it == characterBuffDic.end() || !it->second ? 0 : it->second->overlap;
        };
        if (GameObject* object = BuffObject(kBackGuard); object && backAttack) {
            d -= damage * Decimal(rowPower(kBackGuard)) / hundred;
            FireBuff(object);
        }
        if (GameObject* object = BuffObject(kManaShield)) {
            const Decimal shield = damage * Decimal(rowPower(kManaShield)) / hundred;
            // The shield's whole share is taken off, then whatever UseManaShield returns is added
            // back. Without runHooks nothing is added back.
            d = d - shield + Decimal(runHooks ? runHooks->UseManaShield(shield) : 0);
            FireBuff(object);
        }
        if (attackType == AttackType::RANGED && BuffObject(kRangedGuard)) {
            // The power counts once per overlap: a power of 10 held three times cuts 30 percent.
            // The melee guard below works the same way.
            d -= damage * Decimal(rowPower(kRangedGuard)) * Decimal(rowOverlap(kRangedGuard)) / hundred;
        }
        if (attackType == AttackType::MELEE && BuffObject(kMeleeGuard)) {
            d -= damage * Decimal(rowPower(kMeleeGuard)) * Decimal(rowOverlap(kMeleeGuard)) / hundred;
        }
        if (attackEnemyObj && abilityBossDefendUp > 0) {
            if (auto* enemy = attackEnemyObj->GetComponent<EnemyObject>(); enemy && enemy->IsBoss()) {
                d -= damage * Decimal(static_cast<int>(abilityBossDefendUp)) / hundred;
            }
        }
        // The guard takes nine tenths of what is left, not of the incoming damage.
        if (guard) d -= d * Decimal(90) / hundred;
        // The cuts can add up to more than the whole damage and make d negative, which would heal.
        // A hit therefore does at least 1.
        if (d < Decimal(1)) d = Decimal(1);
        if (runHooks) runHooks->DamagedEffectOn();

        // The barriers are asked in this order and the first that answers ends the hit, so one hit
        // does not use up two of them. Life, fury and the damage number stay untouched, though the
        // hit reaction is already under way.
        if (GameObject* object = BuffObject(kAllBarrier); BuffOn(object)) {
            if (runHooks) runHooks->PlaySoundEffect(kSoundAllBarrier);
            FireBuff(object);
            return;
        }
        if (GameObject* object = BuffObject(kBarrier); BuffOn(object)) {
            EndBuff(object);
            return;
        }
        if (BarrierSkillTakes(d)) return;
        if (runHooks) runHooks->Vibrate();
    }

    life -= d;
    // The hook gets zero instead of a negative remainder. It is called before the death test
    // below, so a fatal hit is reported as a hit before it is reported as a death.
    if (!autoTick && runHooks) runHooks->HitTaken(static_cast<int>(attackType), d, life > Decimal(0) ? life : Decimal(0));
    SetFuryLevel();
    SetLowLifeWarning();
    if (!autoTick && runHooks) runHooks->ShowDamageString(d.Truncate().ToString(), textPlace, kDamageTypeNone);
    if (runHooks && runHooks->HasTutorial() && runHooks->TutorialHoldsDeath()) return;

    if (life <= Decimal(0)) {
        if (autoTick && bossOn && !(runHooks && runHooks->DeadTimerOn())) {
            // The boss fight's automatic damage never kills outright: the dead timer decides.
            life = *Decimal::Parse("0.1");
            StopCoroutine(deadTimerCoroutine);
            if (runHooks) deadTimerCoroutine = StartCoroutine(runHooks->DeadTimerStart());
        } else {
            // Set to exactly zero first, so the label drawn at the end shows no negative life and
            // further calls stop at the tests for life at the top.
            life = Decimal(0);
            CharacterDead(false);
        }
    } else if (!autoTick) {
        // The buff answers a hit that was survived. Automatic ticks do not trigger it.
        FireBuff(BuffObject(kDamageBuff));
    }
    UpdateLifeLabel();
}

// Runs the time after a hit in two stages: 0.2 seconds of stiffness, then the rest of the
// invincibility. That rest is 0.8 seconds after a guarded hit and 2 seconds otherwise, plus
// invincibleBuffTime, so an open hit with a buff of 1 protects for 3.2 seconds in all.
engine::Routine CharacterObject::HitInvincible(bool guard, bool knockback) {
    const bool superArmor = weaponObj && weaponObj->SuperArmorCheck();
    if (knockback && !moveOn && !guard && !superAmorOn && !superArmor) {
        if (runHooks) runHooks->PlayerHit();
    } else if (guard) {
        JumpUpperAtkParticleOn(transform().position() + Vector3{0.5f, 1, 0});
    }
    stiffOn = true;
    invincibleOn = true;
    // A guard or super armour lets the current action go on. Otherwise the clip, the action state
    // and the charge are dropped together, so no half-finished attack resumes.
    if (!guard && !superAmorOn && !superArmor) {
        if (m_Anim) {
            m_Anim->StopPlayback();
            if (life > Decimal(0)) m_Anim->Play(isGrounded ? "Idle" : "Jump");
        }
        ClearActionState();
        attackOn = false;
        chargeOn = false;
        // The next attack is ready at once after a hit.
        lastAttack = Now() - (attackDelay + attackDelay *
                                                (atkSpdUp + static_cast<float>(furyAtkSpd * furyLevel)) / -100.0f);
        HitCancel();
        if (bodyTweenAlpha) {
            bodyTweenAlpha->ResetToBeginning();
            bodyTweenAlpha->SetEnabled(true);
        }
    }
    invincibleStart = Now();
    // Paired with the call that passes false at the end of this coroutine. If StartInvincible
    // stops it halfway, that coroutine makes the closing call instead.
    if (runHooks) runHooks->SetClearBlock(true);
    co_await engine::WaitForSeconds(0.2f);

    stiffOn = false;
    if (guard) {
        // While stopBoss is set neither branch resumes the run. After an open hit, recovery also
        // needs life above zero, so a character killed by the hit does not get up.
        if (!stopBoss) {
            if (runHooks) runHooks->MoveStart();
            RunStart();
        }
    } else if (!stopBoss && life > Decimal(0)) {
        if (runHooks) runHooks->PlayerHitRecover();
    }
    co_await engine::WaitForSeconds((guard ? 0.8f : 2.0f) + static_cast<float>(invincibleBuffTime));

    if (bodyTweenAlpha) bodyTweenAlpha->SetEnabled(false);
    if (bodySpriteRenderer) bodySpriteRenderer->SetColor(engine::Color::White());
    invincibleOn = false;
    if (runHooks) runHooks->SetClearBlock(false);
    ReleaseTriggeredClearBlock();
}

// During a dash nothing happens and the pointer is kept, so a later call can still release the
// block.
void CharacterObject::ReleaseTriggeredClearBlock() {
    // A clear block stood on while invincible stops holding the character once that ends.
    if (!groundSensor || !groundSensor->triggeredClearBlock || dashOn) return;
    groundSensor->triggeredClearBlock->SetBlock(false);
    groundSensor->triggeredClearBlock = nullptr;
}

engine::Routine CharacterObject::StartInvincible(float time, float startDelay) {
    // The hit coroutine must go first. Left running, it would clear invincibleOn at its own end
    // and cut this period short.
    StopCoroutine(hitInvincibleCoroutine);
    hitInvincibleCoroutine = {};
    if (bodyTweenAlpha) {
        bodyTweenAlpha->ResetToBeginning();
        bodyTweenAlpha->SetEnabled(true);
    }
    // The value -1 stands for a fixed wait of 0.99 seconds, and zero starts at once. The body
    // already blinks during the wait, but hits still count until invincibleOn is set below.
    if (startDelay == -1) {
        co_await engine::WaitForSeconds(0.99f);
    } else if (startDelay > 0) {
        co_await engine::WaitForSeconds(startDelay);
    }
    invincibleOn = true;
    if (runHooks) {
        runHooks->SetBottomClearBlock(true);
        runHooks->SetClearBlock(true);
    }
    co_await engine::WaitForSeconds(time);
    invincibleOn = false;
    if (bodyTweenAlpha) bodyTweenAlpha->SetEnabled(false);
    if (bodySpriteRenderer) bodySpriteRenderer->SetColor(engine::Color::White());
    if (runHooks) {
        runHooks->SetBottomClearBlock(false);
        runHooks->SetClearBlock(false);
    }
    ReleaseTriggeredClearBlock();
}

void CharacterObject::InvincibleOn(float time, float startDelay) {
    // A new call replaces the running period instead of adding to it. The old one must be stopped,
    // or its end would switch off the protection of the new one.
    StopCoroutine(startInvincibleCoroutine);
    startInvincibleCoroutine = StartCoroutine(StartInvincible(time, startDelay));
}

void CharacterObject::InvincibleTweenOn(float /*duration*/) {
    if (!bodyTweenAlpha) return;
    bodyTweenAlpha->ResetToBeginning();
    bodyTweenAlpha->SetEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Life

void CharacterObject::AddLife(float heal) {
    // The result is held between zero and maxLife, so healing beyond the maximum is lost: 950 of
    // 1000 plus 80 gives 1000.
    life += Decimal::FromFloat(heal);
    if (life > maxLife) life = maxLife;
    if (life < Decimal(0)) life = Decimal(0);
    // Any life above zero during the boss fight calls off the dead timer. Its coroutine is stopped
    // before the flag is cleared, so it cannot run out after the rescue.
    if (runHooks && runHooks->DeadTimerOn() && bossOn && life > Decimal(0)) {
        StopCoroutine(deadTimerCoroutine);
        deadTimerCoroutine = {};
        runHooks->SetDeadTimerOn(false);
    }
    SetFuryLevel();
    SetLowLifeWarning();
    UpdateLifeLabel();
}

// Both are asked at every damage tick, and change only where life crosses a tenth of the maximum
// or a fifth of it: the span of lives around the last answer is tried once at its ends.
void CharacterObject::SetFuryLevel() {
    // A character always has a maximum life; one without it (not set up) has no fury.
    if (maxLife <= Decimal(0)) return;
    // The level is the number of whole tenths of life lost. With a maximum of 1000, a life of 750
    // gives 2.5 and so level 2, while 700 gives exactly 3.
    auto level = [this](const Decimal& l) { return ((maxLife - l) * Decimal(10) / maxLife).ToInt32(); };
    // Level k holds from just above life = max * (9 - k) / 10 up to max * (10 - k) / 10.
    auto span = [this](int k, Decimal& low, Decimal& high) {
        // Level 10, reached at zero life, has no span and leaves both ends as they were. For a
        // maximum of 1000, level 2 runs from 700.000001 to 800.
        if (k < 0 || k > 9) return;
        low = maxLife * Decimal(9 - k) / Decimal(10) + JustAbove();
        high = maxLife * Decimal(10 - k) / Decimal(10);
    };
    furyLevel = furyBand.At(maxLife, life, level, span);
}

void CharacterObject::SetLowLifeWarning() {
    if (!runHooks) return;
    // Low means a fifth of the maximum or less. With 1000, a life of 200 is low and 200.000001 is
    // not. Multiplying both sides keeps a division out of the test.
    auto isLow = [this](const Decimal& l) { return l * Decimal(10) <= maxLife * Decimal(2); };
    auto span = [this](bool low, Decimal& lowest, Decimal&) {
        lowest = low ? Decimal(0) : maxLife * Decimal(2) / Decimal(10) + JustAbove();
    };
    const bool low = lowLifeBand.At(maxLife, life, isLow, span);
    // The hook is called only when the state changes, although this method runs after every change
    // of life by damage or healing.
    if (low && !runHooks->LifeCrisis()) runHooks->SetLifeCrisis(true);
    if (!low && runHooks->LifeCrisis()) runHooks->SetLifeCrisis(false);
}

const Decimal& CharacterObject::AutoTickDamage(float dt) {
    AutoTick& t = autoTick;
    // The product is computed again only when one of its three inputs changed. The floats are
    // compared by their bits, so even a NaN matches itself and does not force a new computation
    // each tick.
    if (!t.made || std::bit_cast<uint32_t>(t.perSecond) != std::bit_cast<uint32_t>(autoDamage) ||
        std::bit_cast<uint32_t>(t.dt) != std::bit_cast<uint32_t>(dt) || !SameDecimal(t.buff, marathonBuff)) {
        // With autoDamage 5, marathonBuff 1.2 and a step of 0.02 seconds, one tick takes about
        // 0.12 life.
        t.damage = Decimal::FromFloat(autoDamage) * marathonBuff * Decimal::FromFloat(dt);
        t.made = true;
        t.perSecond = autoDamage;
        t.dt = dt;
        t.buff = marathonBuff;
    }
    // The reference points into autoTick, so a later call with other inputs changes the value
    // behind it. Copy it if it has to last longer.
    return t.damage;
}

void CharacterObject::UpdateLifeLabel() {
    if (runHooks) runHooks->SetLifeLabel(life, GetMaxLife());
}

void CharacterObject::ShowHealEffect() {
    if (!healEffect) return;
    healEffect->gameObject()->SetActive(true);
    healEffect->Play();
}

#ifdef RUNSLASH_DEBUG_TOOLS
void CharacterObject::SetFullLife() {
    life = maxLife;
    UpdateLifeLabel();
}
#endif

// ---------------------------------------------------------------------------------------------
// Death and revival

void CharacterObject::CharacterDead(bool fall) {
    // A fall is ignored during a change, or when life is already gone, so a body dropping off the
    // stage does not report a second death. The other kind of death arrives here with life already
    // set to zero and must not be stopped by that test.
    if (fall && (change || life <= Decimal(0))) return;
    StopCoroutine(wingCoroutine);
    if (!fall && m_Anim) {
        m_Anim->SetEnabled(true);
        m_Anim->Play("Die");
    }
    EndBuff(BuffObject(kDamageDummy));
    if (fall && runHooks) runHooks->Vibrate();
    if (runHooks) runHooks->CharacterDead(fall);
}

void CharacterObject::PlayerDead() {
    // A revival in progress cancels the whole ending. Otherwise the object is deactivated last,
    // after the hooks and the label have been served.
    if (runHooks && runHooks->Reviving()) return;
    if (runHooks) runHooks->GameEnd(false);
    UpdateLifeLabel();
    if (runHooks) runHooks->GameOver();
    gameObject()->SetActive(false);
}

void CharacterObject::PopupRevivalEffectOn() {
    if (popupRevivalEffect) {
        popupRevivalEffect->gameObject()->SetActive(true);
        if (engine::ParticleSystem* particles = popupRevivalEffect->particleEffect) {
            particles->gameObject()->SetActive(true);
            particles->Play();
        }
        // The effect object is hidden again after 0.1 seconds. The pointer is tested once more
        // there, since it may have changed during the wait.
        StartCoroutine(PopupRevivalDelayedOff(0.1f));
    }
    // Runs even without an effect object: about a second of blinking, then 2 seconds of
    // protection.
    InvincibleOn(2, -1);
}

engine::Routine CharacterObject::PopupRevivalDelayedOff(float delay) {
    co_await engine::WaitForSeconds(delay);
    if (popupRevivalEffect) popupRevivalEffect->gameObject()->SetActive(false);
}

// ---------------------------------------------------------------------------------------------
// Outline

void CharacterObject::OutlineOn(bool on) {
    outlineOn = on;
    // The running cycle is stopped before the outline is cleared, because its next step would
    // paint the outline again. Stopping first also keeps a repeated call with true from leaving
    // two cycles running.
    StopCoroutine(changeOutlineCoroutine);
    changeOutlineCoroutine = {};
    UpdateOutline(false, engine::Color::White(), 0);
    if (on) changeOutlineCoroutine = StartCoroutine(OutlineChange());
}

engine::Routine CharacterObject::OutlineChange() {
    // Has no end of its own and runs until OutlineOn stops it. It moves one entry per frame, and
    // the 4 must match the number of colours and sizes set in Init, or the index would leave the
    // lists.
    for (;;) {
        if (outlineOn) UpdateOutline(true, outlineColor[outlineIndex], outlineSize[outlineIndex]);
        outlineIndex = (outlineIndex + 1) % 4;
        co_await engine::WaitFrames(1);
    }
}

void CharacterObject::UpdateOutline(bool outline, engine::Color color, int size) {
    if (!bodySpriteRenderer) return;
    bodySpriteRenderer->material.SetFloat("_Outline", outline ? 1.0f : 0.0f);
    bodySpriteRenderer->material.SetColor("_OutlineColor", color);
    bodySpriteRenderer->material.SetFloat("_OutlineSize", static_cast<float>(size));
}

void CharacterObject::UpdateOutline(bool on) {
    if (!bodyObj) return;
    // Works on the renderer found on bodyObj with a fixed red of size 1, and leaves outlineOn and
    // the colour cycle alone. While that cycle runs on the same renderer, its next step overwrites
    // what is set here.
    auto* sprite = bodyObj->GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    sprite->material.SetFloat("_Outline", on ? 1.0f : 0.0f);
    sprite->material.SetColor("_OutlineColor", engine::Color{1, 0, 0, 1});
    sprite->material.SetFloat("_OutlineSize", 1.0f);
}
