// An enemy's side of a player hit: immunity, damage and its number, the knock-back reaction, the
// character's buffs landing as debuffs, death and the drops.
#include "enemies/EnemyObject.h"

#include "buffs/BuffData.h"
#include "buffs/StageBuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "character/CharacterObject.h"
#include "character/CharacterSubSkillData.h"
#include "character/SubSkillObject.h"
#include "client/PrefabManager.h"
#include "data/DBManager.h"
#include "enemies/AttackWarningObj.h"
#include "enemies/EnemyDrops.h"
#include "enemies/EnemyLongAtk.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "run/StageData.h"
#include "client/SoundManager.h"
#include "online/LoginManager.h"
#include "run/GameInfoUI.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using engine::Decimal;
using AttackType = AttackEffectObject::AttackType;
using Effect = BuffData::EFFECT;
using Constraints = engine::Rigidbody2D::Constraints;

// A hit's damage as a decimal and as the float its number shows.
struct HitDamage {
    Decimal value;
    float shown = 0;
};

// A float's decimal is worked out through its shortest text, the dearest of a hit's sums; a crowd
// struck at once takes the same damage hit after hit, and the companions' strikes take turns with
// a few damages, so the last few are kept.
const HitDamage& HitDamageOf(float damage) {
    // Keeps four results in a ring that is keyed by the float's bit pattern. A fifth distinct
    // damage overwrites slot 0, the sixth slot 1, and so on. The returned reference points into
    // that ring and is good only until its slot is refilled, so a caller copies what it needs at
    // once, as Damaged does.
    constexpr size_t kKept = 4;
    static std::array<uint32_t, kKept> bits{};
    static std::array<HitDamage, kKept> kept;
    static size_t filled = 0;
    static size_t next = 0;
    const uint32_t key = std::bit_cast<uint32_t>(damage);
    // Only filled slots are searched. An unused slot's key is 0, which is also the bit pattern of
    // 0.0f, so searching all four could answer a zero damage from an entry that was never worked
    // out.
    for (size_t i = 0; i < filled; ++i) {
        if (bits[i] == key) return kept[i];
    }
    const size_t slot = next;
    next = (next + 1) % kKept;
    if (filled < kKept) ++filled;
    kept[slot].value = Decimal::FromFloat(damage);
    kept[slot].shown = kept[slot].value.ToFloat();
    bits[slot] = key;
    return kept[slot];
}

constexpr int kFire = 2;
constexpr int kIce = 3;
constexpr int kLightning = 4;
constexpr int kHolySword = 62;
constexpr int kMeteorShower = 59;
// This is a debuff uid, a numbering apart from the damage types above, where 2 stands for fire and
// ice is 3.
constexpr int kIceDebuff = 2;
constexpr int kHitSound = 34;
constexpr int kDeathSound = 35;
constexpr int kBossDeathSound = 168;
constexpr float kDamageStack = 0.15f;

CharacterObject* Character() { return GameManager::instance != nullptr ? GameManager::instance->playerObj : nullptr; }

bool CharacterDead() {
    // With no character present the answer is false, so enemies can still be hurt while there is
    // no player object.
    const CharacterObject* character = Character();
    return character != nullptr && character->GetLife() <= Decimal(0);
}

// Compares the squared length, so a vector shorter than about 0.00001 counts as no push at all.
bool IsZero(engine::Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

bool AttackState(const std::string& name) { return name == "AttackReady" || name == "Attack" || name == "AttackFinish"; }

void PlaySound(int number) {
    if (SoundManager* sound = SoundManager::instance) sound->SoundPlay(SoundManager::SoundType::SE, number, false);
}

// Gives the master effect that goes with an element effect, or 0 for any other number. Callers use
// the 0 as "nothing to activate", so no master effect may itself be numbered 0.
int Master(int effect) {
    switch (effect) {
        case static_cast<int>(Effect::ELEMENTF): return static_cast<int>(Effect::FIREMASTER);
        case static_cast<int>(Effect::ELEMENTI): return static_cast<int>(Effect::ICEMASTER);
        case static_cast<int>(Effect::ELEMENTL): return static_cast<int>(Effect::LIGHTNINGMASTER);
        default: return 0;
    }
}

// A new debuff object of a stage buff row on the enemy, or nullptr without its template.
engine::GameObject* MakeDebuff(const StageBuffData& row, engine::GameObject* enemy) {
    engine::Application* app = engine::Application::Current();
    const PrefabManager* prefabs = PrefabManager::instance;
    if (app == nullptr || prefabs == nullptr) return nullptr;
    const std::string name = prefabs->GetStageBuffPrefab(row.prefabIndex);
    if (name.empty() || !app->templates().Contains(name)) return nullptr;
    return app->templates().Instantiate(name, enemy);
}

// Binds a debuff object to its row and this enemy, and starts its time again.
void StartDebuff(engine::GameObject* object, const StageBuffData& row, engine::GameObject* enemy) {
    object->SetActive(true);
    object->transform().SetLocalScale({1, 1, 1});
    // Init comes first because it hands the effect its row and target; SetBuffOn then starts it on
    // those values.
    if (auto* effect = object->GetComponent<StageBuffEffectObject>()) {
        effect->Init(row, GameManager::SIDE::PLAYER, enemy, 0);
        effect->SetBuffOn();
    }
}

}  // namespace

// --- a player's hit ---

bool EnemyObject::CheckImmune(bool magic) const { return (magic ? magicImmune : physicalImmune) && !freezeOn; }

// Returns false when the hit is refused outright: the enemy is not alive or is invincible, or the
// character is dead. An immune enemy still returns true, because the sound, the debuff and the
// push go ahead and only the loss of life is held back, inside Damaged. Immunity is read once at
// the top, so a freeze that begins during the first of several hits doesn't change the rest.
bool EnemyObject::PlayerAttacked(float damage, AttackType attackType, int damageType, int hitCount, bool magic,
                                 engine::Vector2 knockback, int debuffUid) {
    const bool immune = CheckImmune(magic);
    if (!Alive() || invincible || CharacterDead()) return false;
    CharacterObject* character = Character();
    // Only the four close-range attack types set off this equipment buff; other types go straight
    // on to the sound and the hits.
    if (character != nullptr && (attackType == AttackType::MELEE || attackType == AttackType::UPPER ||
                                 attackType == AttackType::DOWN || attackType == AttackType::JUMPMELEE)) {
        character->ActiveEquipmentBuff(kHolySword);
    }
    PlaySound(kHitSound);
    for (int i = 0; i < hitCount; ++i) {
        // The type is set just while the hits land and goes back to NONE after the loop, so code
        // run from Damaged, the death included, can tell which kind of attack is at work.
        lastHitType = attackType;
        Damaged(damage, damageType, magic, immune, debuffUid);
    }
    lastHitType = AttackType::NONE;
    // Bosses and undying enemies are never pushed by a hit, and neither is an enemy this hit has
    // just killed. The active check matters because the reaction starts a coroutine on this
    // object.
    if (!IsBoss() && attackType != AttackType::ADDITIONAL && !undying && Alive() && gameObject()->activeInHierarchy())
        DamageReaction(attackType, immune, knockback);
    if (character == nullptr) return true;
    // Additional and skill hits don't carry the character's attack buffs. The one thing they can
    // still activate is the master effect that matches the debuff they brought.
    if (attackType == AttackType::ADDITIONAL || attackType == AttackType::SKILL || character->atkBuffDic.empty()) {
        if (const int master = Master(debuffUid)) character->ActiveBuff(master, gameObject());
        return true;
    }
    auto& random = engine::Random::Global();
    // The loop walks a copy, since the ActiveBuff calls inside it may change the character's own
    // dictionary, and that would invalidate the iteration.
    const auto buffs = character->atkBuffDic;
    for (const auto& [key, buff] : buffs) {
        if (buff == nullptr) continue;
        const int effect = static_cast<int>(buff->effect);
        // A chance of -1 means the buff lands without a roll. Otherwise the bonus scales the
        // chance rather than adding to it: chance 20 with a bonus of 50 gives 20 + 20 * 50 / 100 =
        // 30, and a roll of 30 still passes, because only a higher roll is skipped. The bonus
        // applies to effects 1 to 3 alone.
        if (buff->chance1 != -1) {
            const int bonus = effect >= 1 && effect <= 3 ? character->buffElementChance : 0;
            const int r = random.Range(0, 100);
            if (buff->chance1 + buff->chance1 * bonus / 100 < r) continue;
        }
        // When the hits above have killed the enemy, the master effects still activate, but no
        // debuff object is put on the body.
        if (dead) {
            if (const int master = Master(effect)) character->ActiveBuff(master, gameObject());
            continue;
        }
        // Lightning activates its master on each pass through here, while the chain and the shock
        // start only if the character's lightning object exists and isn't busy with an earlier
        // chain.
        if (effect == static_cast<int>(Effect::ELEMENTL)) {
            character->ActiveBuff(static_cast<int>(Effect::LIGHTNINGMASTER), gameObject());
            const auto it = character->buffObjDic.find(effect);
            engine::GameObject* lightning = it != character->buffObjDic.end() ? it->second : nullptr;
            // The character's lightning object is always shown; a chain under way is what holds a new one back.
            auto* object = lightning != nullptr ? lightning->GetComponent<StageBuffEffectObject>() : nullptr;
            if (object != nullptr && !object->GetBuffActive()) {
                object->BuffEffect(gameObject());
                StartElectricShock(buff->duration);
            }
        } else if (const int master = Master(effect)) {
            character->ActiveBuff(master, gameObject());
        }
        StageBuffData copy;
        // Only the BuffData part is copied over; whatever StageBuffData adds keeps the values of a
        // fresh object.
        static_cast<BuffData&>(copy) = *buff;
        // There is one debuff object per uid. Striking again restarts the filed object with the
        // new row instead of stacking a second one, and a new object is made and filed only when
        // none is there.
        if (const auto filed = debuffDic.find(copy.uid); filed != debuffDic.end() && filed->second != nullptr) {
            StartDebuff(filed->second, copy, gameObject());
        } else if (engine::GameObject* object = MakeDebuff(copy, gameObject())) {
            StartDebuff(object, copy, gameObject());
            debuffDic[copy.uid] = object;
        }
        // Effects 1 to 3 also count as using an element, which can trigger both sub skills and an
        // equipment buff. This happens even if no debuff object could be made above.
        if (effect >= 1 && effect <= 3) {
            for (SubSkillObject* sub : {character->subSkillObject1, character->subSkillObject2}) {
                if (sub != nullptr) sub->CheckTrigger(CharacterSubSkillData::TRIGGER::USEELEMENT);
            }
            character->ActiveEquipmentBuff(kMeteorShower);
        }
    }
    return true;
}

void EnemyObject::Damaged(float damage, int damageType, bool /*magic*/, bool immune, int debuffUid) {
    // The debuff goes on before the immunity tests, so an immune enemy takes no damage from the
    // hit but still gets its debuff.
    AddDebuff(debuffUid);
    // The element flags are indexed by damage type minus 2: fire (2) reads index 0, ice (3) index
    // 1 and lightning (4) index 2.
    if ((damageType == kFire && buffElementimmune[0]) || (damageType == kIce && buffElementimmune[1]) ||
        (damageType == kLightning && buffElementimmune[2]) || immune || !Alive() || CharacterDead()) {
        return;
    }
    const HitDamage& of = HitDamageOf(damage);
    Decimal hitDamage = of.value;
    float shown = of.shown;
    const bool boss = GetEnemyType() == EnemyData::EnemyType::BOSS;
    if (boss) {
        if (const CharacterObject* character = Character()) {
            // The character's boss bonus is a percentage: a hit of 200 with a bonus of 15 becomes
            // 200 + 15 * 200 / 100 = 230. The shown number is taken again from the raised value,
            // so the display matches the life lost.
            hitDamage = hitDamage + Decimal::FromFloat(character->abilityBossDamageUp) * hitDamage / Decimal(100);
            shown = hitDamage.ToFloat();
        }
    }
    GameManager* run = GameManager::instance;
    const bool tournament = LoginManager::stageMode == StageMode::TOURNAMENT;
    const bool finalBoss = boss && !midBoss;
    if (tournament && run != nullptr) {
        // This must run before life is reduced. Ordinary enemies and mid-bosses score no more than
        // the life they have left, so a hit of 50 on 30 life scores 30, while the final boss
        // scores the whole hit. Fractions are cut off.
        const Decimal scored = finalBoss ? hitDamage : std::min(life, hitDamage);
        run->AddTournamentBossScore(scored.Truncate().ToInt32());
    }
    // The tournament's final boss turns damage into score and never loses life.
    if (!(tournament && finalBoss)) life = life - hitDamage;
    // Bosses, and enemies without a body or collider, show the number at a set height; the others
    // use the collider's height times the body's scale, so it appears near the top of the body.
    float height = damageFontBaseY;
    if (!boss && bodyCollider != nullptr && bodyObj != nullptr)
        height = bodyCollider->size().y * bodyObj->transform().localScale().y;
    const float now = Now();
    // Numbers that follow within 0.15 seconds climb in steps of 0.2 so they don't cover each
    // other: 0, 0.2, 0.4 and on up to 1, after which the next starts at 0 again. A negative
    // lastDamageShow counts as no earlier number, so the first hit starts at the base height.
    if (now - lastDamageShow < kDamageStack && lastDamageShow >= 0 && addDamageFontY < 1) {
        addDamageFontY += 0.2f;
    } else {
        addDamageFontY = 0;
    }
    lastDamageShow = now;
    if (run != nullptr) {
        engine::Vector3 at = transform().position();
        at.y += height + addDamageFontY;
        run->ShowDamage(at, shown, damageType);
    }
    if (boss && GameUI::instance != nullptr && GameUI::instance->gameInfoUI != nullptr) {
        if (engine::UIProgressBar* bar = GameUI::instance->gameInfoUI->bossLifeProgressBar; bar != nullptr && maxLife > Decimal(0))
            bar->SetValue((life / maxLife).ToFloat());
    }
    // The dead flag keeps a kill from being counted twice. The count is raised before Dead()
    // starts the rewards and the removal from the run's enemy list.
    if (!Alive() && !dead) {
        if (run != nullptr) {
            if (boss) {
                run->AddBossKill();
            } else {
                run->AddEnemyKill();
            }
        }
        Dead();
    }
}

// --- knock-back ---

void EnemyObject::DamageReaction(AttackType /*attackType*/, bool immune, engine::Vector2 knockback) {
    // A new push replaces the one under way, but a hit without knock-back leaves a running push to
    // finish.
    if (!knockBackCoroutine.IsNone() && !IsZero(knockback)) Halt(knockBackCoroutine);
    if (dead || undying) return;
    if (!IsZero(knockback)) knockBackCoroutine = StartCoroutine(KnockBackCoroutine(immune, knockback, false));
}

// Puts the enemy in Idle, pushes it if it can be pushed, waits, then picks up a broken-off attack.
// An immune enemy recovers after 0.2 seconds; otherwise it takes 0.4 when pushed, or 0.3 when it
// only flinches in place.
engine::Routine EnemyObject::KnockBackCoroutine(bool immune, engine::Vector2 knockback, bool /*attackCancel*/) {
    if (animator != nullptr) {
        const std::string playing = animator->GetCurrentAnimatorStateInfo(0).name;
        // Only attack states are remembered. When a second push cuts into the first, Idle is what
        // plays, so the name of the attack that was broken off survives and can still resume.
        if (AttackState(playing)) beforeKnockBackAniName = playing;
        PlayState("Idle");
    }
    if (attackWarning != nullptr) attackWarning->SpriteDisable();
    if (knockbackAbleCheck()) {
        if (m_rigidbody != nullptr) {
            // A grounded enemy may have its position frozen by SettleAfterPush. Leaving only the
            // rotation frozen lets the velocity set next move it.
            m_rigidbody->SetConstraints(Constraints::FreezeRotation);
            if (!IsZero(knockback)) m_rigidbody->SetVelocity(knockback);
        }
        knockBackOn = true;
        knockBackStartTime = Now();
        co_await engine::WaitForSeconds(immune ? 0.2f : 0.4f);
        knockBackOn = false;
        SettleAfterPush();
    } else {
        co_await engine::WaitForSeconds(immune ? 0.2f : 0.3f);
    }
    // The attack resumes at its hit phase.
    if (animator != nullptr && AttackState(beforeKnockBackAniName) && !disableAttack) PlayState("Attack");
    // Clearing the handle marks that no push is running, which is what DamageReaction tests with
    // IsNone before it halts one.
    knockBackCoroutine = {};
}

void EnemyObject::SettleAfterPush() {
    if (m_rigidbody == nullptr) return;
    // On the ground the enemy is pinned in place and its leftover speed dropped. In the air only
    // the rotation is frozen, so it can go on falling.
    if (isGround) {
        m_rigidbody->SetConstraints(Constraints::FreezeAll);
        m_rigidbody->SetVelocity({0, 0});
    } else {
        m_rigidbody->SetConstraints(Constraints::FreezeRotation);
    }
}

void EnemyObject::KnockBack(bool /*immune*/) {
    if (m_rigidbody == nullptr) return;
    // The push is applied at once, at a fixed 5 along x, without the coroutine's idle state, wait
    // or settling.
    m_rigidbody->SetConstraints(Constraints::FreezeRotation);
    m_rigidbody->SetVelocity({5, 0});
}

void EnemyObject::AddForce(engine::Vector3 force) {
    // The force's x and y are used directly as a velocity and z is dropped. Dead or inactive
    // enemies are turned away first, since the coroutine below runs on this object.
    if (dead || !gameObject()->activeInHierarchy()) return;
    Halt(knockBackCoroutine);
    knockBackCoroutine = StartCoroutine(KnockBackCoroutine(false, {force.x, force.y}, false));
}

// --- debuffs ---

void EnemyObject::AddDebuff(int debuffUid) {
    // A uid below 1 means the hit carries no debuff.
    if (debuffUid < 1) return;
    if (const auto it = debuffDic.find(debuffUid); it != debuffDic.end() && it->second != nullptr) {
        it->second->SetActive(true);
        it->second->transform().SetLocalScale({1, 1, 1});
        // A debuff already filed keeps the row it was set up with; only its time starts again.
        // This differs from StartDebuff, which also runs Init.
        if (auto* effect = it->second->GetComponent<StageBuffEffectObject>()) effect->SetBuffOn();
        return;
    }
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetStageBuffData(debuffUid) : nullptr;
    if (row == nullptr) return;
    if (engine::GameObject* object = MakeDebuff(*row, gameObject())) {
        StartDebuff(object, *row, gameObject());
        debuffDic[row->uid] = object;
    }
}

void EnemyObject::RemoveDebuff(int uid) {
    const auto it = debuffDic.find(uid);
    if (it == debuffDic.end()) return;
    engine::GameObject* object = it->second;
    // The entry is erased before BuffEnd runs, so if ending the effect leads back here with the
    // same uid, nothing is found and the object isn't ended twice.
    debuffDic.erase(it);
    if (object == nullptr) return;
    if (auto* effect = object->GetComponent<StageBuffEffectObject>()) effect->BuffEnd();
    // The ice debuff's object is ended but kept alive.
    if (uid != kIceDebuff) engine::GameObject::Destroy(object);
}

void EnemyObject::RemoveAllDebuff() {
    if (debuffDic.empty()) return;
    // The objects are moved to a local map first, so anything BuffEnd does to debuffDic can't
    // disturb the loop. A moved-from map has unspecified content, hence the clear that follows.
    const auto filed = std::move(debuffDic);
    debuffDic.clear();
    for (const auto& [uid, object] : filed) {
        if (object == nullptr) continue;
        if (auto* effect = object->GetComponent<StageBuffEffectObject>()) effect->BuffEnd();
        // The ice debuff gets no exception here: unlike RemoveDebuff, this destroys its object
        // along with the others.
        engine::GameObject::Destroy(object);
    }
}

engine::Routine EnemyObject::ElectricShock(float duration) {
    electricShock = true;
    co_await engine::WaitForSeconds(duration);
    electricShock = false;
    electricDurationCoroutine = {};
}

void EnemyObject::StartElectricShock(float duration) {
    // A new shock replaces the old instead of adding to it. With 3 seconds started at 0 and again
    // at 2, the flag drops at 5; were the first coroutine left running, it would clear the flag at
    // 3.
    Halt(electricDurationCoroutine);
    if (gameObject()->activeInHierarchy()) electricDurationCoroutine = StartCoroutine(ElectricShock(duration));
}

// --- death ---

bool EnemyObject::Dead() {
    // An undying enemy refuses death before anything has changed, and false tells the caller so.
    if (undying) return false;
    GameManager* run = GameManager::instance;
    CharacterObject* character = Character();
    // A mid-boss holds up the run, so its death sets things going again: a reward map is made, the
    // stage and the character move on, and a running boss timer is switched off.
    if (midBoss && run != nullptr) {
        run->CreateRewardMap(true);
        run->SetBossOn(false);
        if (StageRoot* root = run->TheStageRoot()) {
            root->stopBoss = false;
            root->MoveStart();
        }
        if (character != nullptr) {
            character->bossOn = false;
            character->RunStart();
            character->MoveStart();
            character->stopBoss = false;
        }
        if (run->bossTimeOut) run->BossTimerOff();
    }
    // The character is told while the dead flag is still unset and before the rewards drop; only
    // then is the enemy marked dead.
    if (character != nullptr) character->DeadEnemyCheck(this);
    dead = true;
    attackOn = false;
    disableAttack = true;
    // Pending attack and knock-back coroutines must stop here. A knock-back left running, for one,
    // would end by playing a state of its own over the death animation.
    Halt(attackReadyAniStartEventCoroutine);
    Halt(attackAniStartEventCoroutine);
    Halt(attackFinishAniStartEventCoroutine);
    Halt(delayedAttackCoroutine);
    Halt(attackRetryCoroutine);
    Halt(knockBackCoroutine);
    DropDeadReward();
    if (run != nullptr) {
        enemydrops::EnemyDead(*run, *this);
        run->EnemyDeadEffectOn(transform().position());
        run->RemoveEnemyList(this);
    }
    // The speed goes back to normal so that an animator slowed or stopped earlier still plays the
    // death.
    if (animator != nullptr) animator->speed = 1;
    PlaySound(GetEnemyType() == EnemyData::EnemyType::BOSS ? kBossDeathSound : kDeathSound);
    // The body-contact box goes on hurting through the death, as a box of its own.
    if (auto* contact = EnemyBodyContact::Of(bodyObj)) contact->StandAlone();
    if (bodyCollider != nullptr) bodyCollider->SetEnabled(false);
    DeadAnimationOn();
    if (m_rigidbody != nullptr) {
        // A kinematic body isn't moved by gravity or forces but does follow its velocity, so that
        // is zeroed as well.
        m_rigidbody->SetBodyType(engine::Rigidbody2D::BodyType::Kinematic);
        m_rigidbody->SetVelocity({0, 0});
    }
    return true;
}

void EnemyObject::DropDeadReward() {
    if (enemyData == nullptr) return;
    GameManager* run = GameManager::instance;
    const CharacterObject* character = Character();
    auto& random = engine::Random::Global();
    const bool boss = GetEnemyType() == EnemyData::EnemyType::BOSS;
    const bool scrollStage = run != nullptr && run->GetStageData() != nullptr &&
                             run->GetStageData()->mapType == StageData::MapType::SCROLL;
    const EnemyData& data = *enemyData;
    // The potion chance is in thousandths: with hpDrop at 50, rolls of 1 to 49 drop one. The draws
    // come from a shared generator in this order, so moving one changes what the later ones
    // return.
    const int potionRoll = random.Range(1, 1000);
    // A missing entry in goldDrop counts as 0, so an empty list yields no coins of its own.
    const int low = data.goldDrop.size() > 0 ? data.goldDrop[0] : 0;
    const int high = data.goldDrop.size() > 1 ? data.goldDrop[1] : 0;
    int coins = random.Range(low, high);
    if (character != nullptr && character->buffGoldDropChance > 0 && random.Range(0, 100) < character->buffGoldDropChance)
        coins += character->buffGoldDropValue;
    const int scrollRoll = random.Range(0, 100);
    if (scrollStage) coins = 0;
    enemydrops::Drops drops;
    const engine::Vector3 at = transform().localPosition();
    if (data.hpDrop != 0 && potionRoll < data.hpDrop) {
        drops.potions += enemydrops::Potion(*this, at + engine::Vector3{1, 0, 0}) ? 1 : 0;
    }
    if (!boss && LoginManager::stageMode != StageMode::INFINITE) {
        drops.orbs += enemydrops::Orb(*this, at + engine::Vector3{1.25f, 0, 0}, data.manaDrop) ? 1 : 0;
    }
    if (CharacterObject* owner = Character()) owner->ActiveEquipmentBuff(static_cast<int>(Effect::ADDEXP), gameObject(), data.manaDrop);
    // Hard mode ends here: potions and orbs have dropped and the equipment buff has run, but
    // coins, boss gold and scrolls are left out. The drops so far are still reported.
    if (run != nullptr && run->GetHard()) {
        enemydrops::Report(*this, drops);
        return;
    }
    // A boss's twenty coins in place of none are each worth 1 in every mode.
    const int coinValue = coins > 0 ? enemydrops::CoinValue() : 1;
    // This comes after coinValue is chosen; set any earlier, the twenty coins would be priced by
    // CoinValue() instead of 1.
    if (coins <= 0 && boss && !scrollStage) coins = 20;
    for (int i = 0; i < coins; ++i) {
        const float x = random.Range(-5.0f, 8.0f);
        const float y = random.Range(5.0f, 15.0f);
        drops.coins += enemydrops::Coin(*this, at + engine::Vector3{1.5f, 0, 0}, coinValue, boss, {x, y}) ? 1 : 0;
    }
    if (boss && run != nullptr) {
        if (!scrollStage) run->AddBossGold();
        // A boss lets go of all the scrolls that remain for the run at once, where an ordinary
        // enemy gives one at most.
        if (run->CheckScrollDropable(true)) {
            const int scrolls = run->GetRemainScrollNum();
            for (int i = 0; i < scrolls; ++i) {
                const float x = random.Range(-5.0f, 8.0f);
                const float y = random.Range(5.0f, 15.0f);
                drops.scrolls += enemydrops::Scroll(*this, at + engine::Vector3{1.25f, 0, 0}, {x, y}) ? 1 : 0;
            }
        }
    } else if (!boss && data.scrollDrop != 0 && run != nullptr) {
        // Ten points of the ability add one to the chance, with the rest cut off: 25 gives 2. With
        // scrollDrop at 5 the limit is 7, so rolls 0 to 6 pass. The run must then still allow a
        // scroll, and a last draw must come out as 1.
        const int stoneUp = character != nullptr ? static_cast<int>(character->abilityStoneDropUp / 10) : 0;
        if (scrollRoll < data.scrollDrop + stoneUp && run->CheckScrollDropable(false) && random.Range(0, 2) == 1) {
            const float x = random.Range(-5.0f, 8.0f);
            const float y = random.Range(5.0f, 15.0f);
            if (enemydrops::Scroll(*this, at + engine::Vector3{1.25f, 0, 0}, {x, y})) ++drops.scrolls;
            run->AddScrollGetNum(1);
        }
    }
    enemydrops::Report(*this, drops);
}

void EnemyObject::ForcedDead() {
    if (!Alive()) return;
    if (LoginManager::stageMode == StageMode::TOURNAMENT && !IsBoss()) {
        // The remaining life is scored before Dead(), so a forced death adds what hits would have
        // earned for it. Bosses are left out.
        if (GameManager* run = GameManager::instance) run->AddTournamentEnemyScore(life.Truncate().ToInt32());
    }
    Dead();
}

void EnemyObject::CheckDead() {
    if (!undying && !Alive()) Dead();
}
