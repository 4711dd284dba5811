#include "buffs/BuffTemplates.h"

#include "buffs/AgilityBuffObj.h"
#include "buffs/BackGuardBuffObj.h"
#include "buffs/BarrierBuffObj.h"
#include "buffs/BerserkerBuffObj.h"
#include "buffs/ElementMasterBuffObj.h"
#include "buffs/GetBuffRecoverHpBuffObj.h"
#include "buffs/HarvestBuffObj.h"
#include "buffs/KillHPAddBuffObj.h"
#include "buffs/KillHPAddUpBuffObj.h"
#include "buffs/OnGroundGuardBuffObj.h"
#include "buffs/OnGroundGuardUpBuffObj.h"
#include "buffs/ReflectDamageBuffObj.h"
#include "buffs/ReflectDamageUpBuffObj.h"
#include "buffs/Revival2BuffEffectObj.h"
#include "buffs/Revival2BuffObj.h"
#include "buffs/Revival2Up2BuffObj.h"
#include "buffs/Revival2UpBuffObj.h"
#include "buffs/RunRecoverBuffObj.h"
#include "buffs/RunRecoverUpBuffObj.h"
#include "buffs/Wing2BuffObj.h"
#include "buffs/Wing2UpBuffObj.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Templates.h"
#include "engine/physics/CircleCollider2D.h"

#include <string>

namespace {

engine::GameObject* Child(engine::GameObject* root, const char* name) {
    engine::Transform* found = root->transform().Find(name);
    return found != nullptr ? found->gameObject() : nullptr;
}

template <typename T>
void LinkVisuals(T& buff, engine::GameObject* root) {
    buff.effectObj = Child(root, "Effect");
    buff.effectSelfObj = Child(root, "Self");
}

template <typename T>
void AddStageBuff(engine::GameObject* root) {
    LinkVisuals(*root->AddComponent<T>(), root);
}

template <typename T>
void AddEquipmentBuff(engine::GameObject* root) {
    T* buff = root->AddComponent<T>();
    LinkVisuals(*buff, root);
    engine::GameObject* burst = Child(root, "Burst");
    if (burst == nullptr) return;
    buff->effectObj = burst;
    auto* effect = burst->AddComponent<Revival2BuffEffectObj>();
    effect->hitCollider = burst->GetComponent<engine::CircleCollider2D>();
    if (engine::GameObject* particles = Child(burst, "Particles")) effect->particleEffect = particles->GetComponent<engine::ParticleSystem>();
}

struct Entry {
    const char* name;
    void (*prepare)(engine::GameObject*);
};

// By class: the registry names "StageBuff/<name>" and "EquipmentBuff/<name>" build "Buff/<name>".
constexpr Entry kStageBuffs[] = {
    {"Agility", AddStageBuff<AgilityBuffObj>},         {"BackGuard", AddStageBuff<BackGuardBuffObj>},
    {"Barrier", AddStageBuff<BarrierBuffObj>},         {"Berserker", AddStageBuff<BerserkerBuffObj>},
    {"ElementMaster", AddStageBuff<ElementMasterBuffObj>}, {"Harvest", AddStageBuff<HarvestBuffObj>},
};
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
};

void Register(engine::Templates& templates, const std::string& kind, const Entry& entry) {
    const std::string name = kind + "/" + entry.name;
    if (templates.Contains(name)) return;
    const std::string data = std::string("Buff/") + entry.name;
    templates.Register(name, [&templates, data, prepare = entry.prepare](engine::GameObject* parent) {
        return templates.InstantiateData(data, parent, prepare);
    });
}

}  // namespace

void RegisterBuffTemplates(engine::Templates& templates) {
    for (const Entry& entry : kStageBuffs) Register(templates, "StageBuff", entry);
    for (const Entry& entry : kEquipmentBuffs) Register(templates, "EquipmentBuff", entry);
}
