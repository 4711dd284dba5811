#include "run/GimmickTemplates.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/content/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenRotation.h"
#include "engine/render/SpriteRenderer.h"
#include "run/GimmickDrop.h"
#include "run/Gimmick_bonusBox.h"
#include "run/Gimmick_leaf.h"
#include "run/Gimmick_meteor.h"
#include "run/Gimmick_rock.h"

namespace {

void PrepareBonusBox(engine::GameObject* root) {
    auto* box = root->AddComponent<Gimmick_bonusBox>();
    box->effectParticle = engine::FindChildComponent<engine::ParticleSystem>(root, "Trail");
}

void PrepareLeaf(engine::GameObject* root) { root->AddComponent<Gimmick_leaf>(); }

engine::GameObject* Child(engine::GameObject* root, const char* name) {
    engine::Transform* found = root->transform().Find(name);
    return found ? found->gameObject() : nullptr;
}

void PrepareRock(engine::GameObject* root) {
    auto* rock = root->AddComponent<Gimmick_rock>();
    rock->rockObj = Child(root, "Body");
    rock->rockSprite = engine::FindChildComponent<engine::SpriteRenderer>(root, "Body");
    rock->tweenRotation = engine::FindChildComponent<engine::TweenRotation>(root, "Body");
    rock->breakEffect = engine::FindChildComponent<engine::ParticleSystem>(root, "Break");
}

void PrepareMeteor(engine::GameObject* root) {
    auto* meteor = root->AddComponent<Gimmick_meteor>();
    meteor->meteorObj = Child(root, "Body");
    meteor->breakEffect = engine::FindChildComponent<engine::ParticleSystem>(root, "Break");
}

template <typename Drop>
void PrepareDrop(engine::GameObject* root) {
    auto* drop = root->AddComponent<Drop>();
    drop->iconSprite = engine::FindChildComponent<engine::SpriteRenderer>(root, "Icon");
    drop->effectAnimator = engine::FindChildComponent<engine::Animator>(root, "Effect");
}

// The registry name, the content tree it builds from, and what the gimmick adds to it.
void RegisterData(engine::Templates& templates, const char* name, const char* data, void (*prepare)(engine::GameObject*)) {
    if (templates.Contains(name)) return;
    templates.Register(name, [&templates, data, prepare](engine::GameObject* parent) {
        return templates.InstantiateData(data, parent, prepare);
    });
}

}  // namespace

void RegisterGimmickTemplates(engine::Templates& templates) {
    RegisterData(templates, "Gimmick/BonusBox", "MapGimmick/BonusBox", PrepareBonusBox);
    RegisterData(templates, "Gimmick/Leaf", "MapGimmick/Leaf", PrepareLeaf);
    RegisterData(templates, "Gimmick/Rock", "MapGimmick/Rock", PrepareRock);
    RegisterData(templates, "Gimmick/Meteor", "MapGimmick/Meteor", PrepareMeteor);
    RegisterData(templates, "Gimmick/Coin", "MapGimmick/Coin", PrepareDrop<DropItem>);
    RegisterData(templates, "Gimmick/WindEnergy", "MapGimmick/WindEnergy", PrepareDrop<WindEnergyDropItem>);
}
