/*
 * Applies stage buffs, equipment buffs and daily dungeon effects to the character and triggers the
 * ones already held. Adding a buff first books its stat change and its row, then reuses the effect
 * object found through BuffObject or creates one from a prefab and files it in buffObjDic under
 * the effect number. The trigger methods look their object up by the same number and do nothing
 * without one. Meteors are also collected as their objects are created, and ActiveMeteor takes
 * turns through that list.
 */
#include "character/CharacterObject.h"

#include "buffs/EquipmentBuffData.h"
#include "buffs/EquipmentBuffEffectObject.h"
#include "buffs/MeteorBuffObj.h"
#include "buffs/MeteorMasterBuffObj.h"
#include "buffs/StageBuffData.h"
#include "buffs/StageBuffEffectObject.h"
#include "client/PrefabManager.h"
#include "character/CharacterRunHooks.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "modes/DailyDungeonEffectObj.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <initializer_list>

using engine::Decimal;
using engine::GameObject;
using Effect = BuffData::EFFECT;

namespace {

constexpr int kSoundHeal = 75;
constexpr int kBuffNumAtkUp = 88;

bool In(int effect, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), effect) != list.end(); }
// Both ends belong to the range.
bool Between(int effect, int low, int high) { return low <= effect && effect <= high; }

// Equipment effects filed among the character's buff rows.
bool RegistersEquipmentRow(int e) {
    // The second list holds the effects that are filed and also fired at once; the last one
    // matches the effects that AddEquipmentBuff switches on at creation. Keep the copies in step
    // when changing one.
    return In(e, {53, 59, 62, 67, 69, 72, 77, 87, 90, 92, 94, 99, 103, 105, 110, 116, 124, 125, 126, 127}) ||
           In(e, {54, 55, 56, 57, 58, 60, 61, 63, 64, 70, 74, 78, 88, 106, 107, 108, 118, 120, 121, 123}) ||
           In(e, {79, 96, 101});
}

// Equipment effects that act once as soon as their object exists.
bool FiresEquipmentAtOnce(int e) {
    // The first list repeats the second one above. The effects in the other list are fired without
    // being filed, so their objects are set up with an overlap of 0.
    return In(e, {54, 55, 56, 57, 58, 60, 61, 63, 64, 70, 74, 78, 88, 106, 107, 108, 118, 120, 121, 123}) ||
           In(e, {75, 76, 80, 81, 83, 85, 86, 89, 91, 93, 95, 97, 98, 100, 102, 104, 109, 111, 112, 113, 114, 115,
                  117, 119, 122});
}

GameObject* CreateEffectObject(const std::string& prefab, GameObject* parent) {
    if (prefab.empty()) return nullptr;
    return PrefabManager::Create(prefab, parent);
}

}  // namespace

// Books the row by its effect number, then sets up the object. The branches are tested in order,
// and the special cases stand before the wide range 10 to 45 that would otherwise swallow them.
// With used set, a newly created object is ended at once instead of switched on.
void CharacterObject::AddStageBuff(const std::shared_ptr<StageBuffData>& row, bool used) {
    if (!row) return;
    const int e = static_cast<int>(row->effect);
    int newOverlap = 0;
    bool listed = true;
    if (Between(e, 1, 3)) {
        // Keyed by effect, so a second row of the same effect leaves the first in place, and the
        // overlap is read from the row that is held.
        auto [it, added] = atkBuffDic.try_emplace(e, row);
        newOverlap = it->second->overlap;
    } else if (Between(e, 4, 9) || Between(e, 128, 130)) {
        // The row is kept once per uid, but the switch below runs on each gain, so the bonuses add
        // up.
        statBuffDic.try_emplace(row->uid, row);
        switch (row->effect) {
            // A share of the base atk, not of the buffed value, so gains add without compounding:
            // with atk 200, two rows of power 10 give 20 each, 40 in all.
            case Effect::ATKUP: buffAtk += static_cast<float>(atk) * static_cast<float>(row->power) / 100.0f; break;
            case Effect::ATKSPDUP:
                buffAtkSpd += static_cast<float>(row->power);
                SetAttackSpeed();
                break;
            case Effect::CRTUP: buffCrt += row->power; break;
            case Effect::HPUP: {
                // Cut to a whole number once and then used for all three values, so they stay
                // equal: a baseLife of 250 at power 15 gives 37. maxLife is raised before the life
                // is added, to make room for it.
                const int h = static_cast<int>(baseLife.ToFloat() * static_cast<float>(row->power) / 100.0f);
                buffHp += static_cast<float>(h);
                maxLife += Decimal(h);
                AddLife(static_cast<float>(h));
                break;
            }
            case Effect::DODGEUP: buffDodge += row->power; break;
            case Effect::MOVESPDUP:
                // Running speed belongs to the stage, not to the character, so the bonus goes
                // there; without a stage it is dropped.
                if (GameObject* root = runHooks ? runHooks->StageRoot() : nullptr) {
                    if (auto* stageRoot = root->GetComponent<StageRoot>()) stageRoot->AddMoveSpeedBuff(static_cast<float>(row->power));
                }
                break;
            case Effect::CRIDAMAGEUP: buffCriDamage += row->power; break;
            case Effect::DODGERECOVER: buffDodgeRecover += static_cast<float>(row->power); break;
            case Effect::HEAL: {
                // A percentage of the full life, not of what is missing: 950 at power 15 heals
                // 142, the fraction dropped.
                const int h = GetMaxLife() * row->power / 100;
                AddLife(static_cast<float>(h));
                ShowHealEffect();
                if (runHooks) {
                    runHooks->PlaySoundEffect(kSoundHeal);
                    runHooks->ShowHealString(h, transform().position() + engine::Vector3{0, 2.5f, 0});
                }
                break;
            }
            default: break;
        }
    } else if (Between(e, 20, 22)) {
        newOverlap = 0;
    } else if (e == static_cast<int>(Effect::MANABATTERY)) {
        // Keeps the object out of buffObjDic below, so it is not filed for reuse.
        listed = false;
    } else if (Between(e, 10, 45)) {
        auto [it, added] = characterBuffDic.try_emplace(row->uid, row);
        newOverlap = it->second->overlap;
        if (row->effect == Effect::MARATHON) {
            const BuffData& held = *it->second;
            // Computed afresh from the held row, not added to the old value: power 10 at overlap 2
            // gives 1 - 0.2 = 0.8.
            marathonBuff = Decimal(1) - Decimal(held.power) * Decimal(held.overlap) / Decimal(100);
        } else if (row->effect == Effect::BERSERKER) {
            buffAtk += static_cast<float>(atk) * static_cast<float>(row->power) / 100.0f;
        }
    }

    // A held object is set up again with the new row and overlap, so one object serves repeated
    // gains. The used flag plays no part here.
    if (GameObject* held = BuffObject(e)) {
        held->SetActive(true);
        if (auto* buff = held->GetComponent<StageBuffEffectObject>()) {
            buff->Init(*row, GameManager::SIDE::PLAYER, gameObject(), newOverlap);
            buff->SetBuffOn();
        }
    } else if (PrefabManager::instance) {
        GameObject* created = CreateEffectObject(PrefabManager::instance->GetStageBuffPrefab(row->prefabIndex), gameObject());
        if (auto* buff = created ? created->GetComponent<StageBuffEffectObject>() : nullptr) {
            buff->Init(*row, GameManager::SIDE::PLAYER, gameObject(), newOverlap);
            if (used) {
                buff->BuffEnd();
            } else {
                buff->SetBuffOn();
                buff->SetSelfBuff();
            }
            if (listed) buffObjDic[e] = created;
            // The double jumps take the meteors in the order they were first gained.
            if (auto* meteor = created->GetComponent<MeteorBuffObj>()) AddMeteorBuff(meteor);
        }
    }

    // Counted even when no object could be made, and before effect 88 is fired, so the count
    // already includes this buff.
    ++stageBuffNum;
    ActiveEquipmentBuff(kBuffNumAtkUp);
}

// Books the stat change on each call, then files the row and sets up the object. The second
// parameter is ignored.
void CharacterObject::AddEquipmentBuff(const std::shared_ptr<EquipmentBuffData>& row, bool) {
    if (!row) return;
    const int e = static_cast<int>(row->effect);
    switch (row->effect) {
        case Effect::CRTUP: buffCrt += row->power; break;
        case Effect::DODGEUP: buffDodge += row->power; break;
        case Effect::ELEMENTCHANCEUP: buffElementChance += row->power; break;
        case Effect::ELEMENTATKUP: buffElementDamage += row->power; break;
        case Effect::STARTGETMANA:
            if (runHooks) runHooks->AddSP(Decimal(row->power));
            break;
        case Effect::GOLDDROPUP:
            buffGoldDropChance += row->chance1;
            buffGoldDropValue += row->power;
            break;
        case Effect::CRIDAMAGEUP: buffCriDamage += row->power; break;
        default: break;
    }
    int overlap = 0;
    if (RegistersEquipmentRow(e)) {
        auto [it, added] = characterBuffDic.try_emplace(row->uid, row);
        overlap = it->second->overlap;
    }

    if (GameObject* held = BuffObject(e)) {
        held->SetActive(true);
        if (auto* buff = held->GetComponent<EquipmentBuffEffectObject>()) {
            buff->Init(*row, GameManager::SIDE::PLAYER, gameObject(), overlap);
            buff->SetBuffOn();
        }
        // Leaving here means that the effects of FiresEquipmentAtOnce fire only when their object
        // is first created.
        return;
    }
    if (!PrefabManager::instance) return;
    GameObject* created = CreateEffectObject(PrefabManager::instance->GetEquipmentBuffPrefab(row->prefabIndex), gameObject());
    auto* buff = created ? created->GetComponent<EquipmentBuffEffectObject>() : nullptr;
    // The stat change above stands even when no object can be made.
    if (!buff) return;
    buff->Init(*row, GameManager::SIDE::PLAYER, gameObject(), overlap);
    if (In(e, {79, 96, 101})) buff->SetBuffOn();
    // Filed before BuffEffect runs, so buffObjDic already holds the object while its effect acts.
    buffObjDic[e] = created;
    if (FiresEquipmentAtOnce(e)) buff->BuffEffect();
}

DailyDungeonEffectObj* CharacterObject::AddDailyDungeonEffectObj(const DailyDungeonEffectData& data) {
    if (!PrefabManager::instance) return nullptr;
    GameObject* created = CreateEffectObject(PrefabManager::instance->GetDailyEffectPrefabs(data.prefabIndex), gameObject());
    auto* effect = created ? created->GetComponent<DailyDungeonEffectObj>() : nullptr;
    if (!effect) return nullptr;
    created->transform().SetLocalPosition({0, 0, 0});
    created->transform().SetLocalScale({1, 1, 1});
    effect->Init(data);
    // Keyed by uid; a second effect with the same uid replaces the first in the dictionary.
    dailyEffectObjDic[data.uid] = effect;
    return effect;
}

// Fires the aura for the given step and returns its overlap, read after the effect; 0 means no
// aura is held.
int CharacterObject::ActiveSwordAura(int step) {
    GameObject* held = BuffObject(static_cast<int>(Effect::SWORDAURA));
    auto* aura = held ? held->GetComponent<StageBuffEffectObject>() : nullptr;
    if (!aura) return 0;
    aura->BuffEffect(step);
    return aura->overlap;
}

void CharacterObject::ActiveMeteor() {
    if (meteorList.empty()) return;
    // The meteor falls one down for every two across, to the height of -6.5.
    const engine::Vector3 start = transform().position() + engine::Vector3{0.3f, 0.5f, 0};
    // From a start at (1.3, 0.5) the drop is 7, so the target lies at 1.3 + 2 * 7 = 15.3 across.
    const engine::Vector3 target{start.x + 2 * (start.y + 6.5f), -6.5f, 0};
    // The master replaces the single meteors: the turn does not advance while it is held. It still
    // needs at least one meteor in the list.
    if (GameObject* held = BuffObject(static_cast<int>(Effect::METEORMASTER))) {
        if (auto* master = held->GetComponent<MeteorMasterBuffObj>()) {
            master->SetTargetPosition(start, target);
            master->BuffEffect();
        }
        return;
    }
    // A meteor still cooling down passes its turn: this jump drops nothing.
    meteorCount = (meteorCount + 1) % static_cast<int>(meteorList.size());
    MeteorBuffObj* meteor = meteorList[static_cast<size_t>(meteorCount)];
    if (meteor && meteor->CheckCooltime()) {
        meteor->SetTargetPosition(start, target);
        meteor->BuffEffect();
    }
}

// Reaches stage buffs only. An equipment object held under the same number lacks the component and
// is passed over; ActiveEquipmentBuff is its counterpart.
void CharacterObject::ActiveBuff(int effect, GameObject* target) {
    if (GameObject* held = BuffObject(effect)) {
        if (auto* buff = held->GetComponent<StageBuffEffectObject>()) buff->BuffEffect(target);
    }
}

void CharacterObject::ActiveBuff(int effect, const std::string& text) {
    if (GameObject* held = BuffObject(effect)) {
        if (auto* buff = held->GetComponent<StageBuffEffectObject>()) buff->BuffEffect(text);
    }
}

void CharacterObject::ActiveEquipmentBuff(int effect, GameObject* target) {
    if (GameObject* held = BuffObject(effect)) {
        if (auto* buff = held->GetComponent<EquipmentBuffEffectObject>()) buff->BuffEffect(target);
    }
}

void CharacterObject::ActiveEquipmentBuff(int effect, const std::string& text) {
    if (GameObject* held = BuffObject(effect)) {
        if (auto* buff = held->GetComponent<EquipmentBuffEffectObject>()) buff->BuffEffect(text);
    }
}

// Ends the effect but does not remove the object here, so AddEquipmentBuff can switch it on again.
void CharacterObject::InactiveEquipmentBuff(int effect) {
    if (GameObject* held = BuffObject(effect)) {
        if (auto* buff = held->GetComponent<EquipmentBuffEffectObject>()) buff->BuffEnd();
    }
}

// Throws one coin per point of abilityStartingGold, and none in hard mode.
void CharacterObject::CreateStartingGold() {
    if (abilityStartingGold < 1 || runHooks == nullptr || runHooks->HardMode()) return;
    GameObject* parent = transform().parent() != nullptr ? transform().parent()->gameObject() : nullptr;
    const engine::Vector3 at = transform().localPosition();
    for (int i = 0; i < abilityStartingGold; ++i) {
        engine::Random& random = engine::Random::Global();
        // Each coin gets its own throw, always upwards and more often ahead than behind, as the
        // range runs from -5 to 8.
        const float x = random.Range(-5.0f, 8.0f);
        const float y = random.Range(5.0f, 15.0f);
        runHooks->ThrowGoldCoin(parent, {at.x + 1.5f, at.y, at.z}, {x, y});
    }
}
