/*
 * Gives the template registry a factory for each map gimmick, built from a content tree plus the
 * behaviour that brings it to life. RegisterGimmickTemplates pairs a registry name with a content
 * path and a Prepare function, and RegisterData wraps them in a factory that hands all of it to
 * InstantiateData. The Prepare functions add the gimmick component to the root and fill its
 * pointers from children looked up by name, so those names have to match the content.
 */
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
#include "run/Gimmick_sandstorm.h"
#include "run/Gimmick_water.h"
#include "engine/anim/FrameAnimation.h"

namespace {

void PrepareBonusBox(engine::GameObject* root) {
    auto* box = root->AddComponent<Gimmick_bonusBox>();
    box->effectParticle = engine::FindChildComponent<engine::ParticleSystem>(root, "Trail");
}

void PrepareLeaf(engine::GameObject* root) { root->AddComponent<Gimmick_leaf>(); }

// The result is null when no child has that name, and callers either test it or store the null for
// the gimmick to test before use.
engine::GameObject* Child(engine::GameObject* root, const char* name) {
    engine::Transform* found = root->transform().Find(name);
    return found ? found->gameObject() : nullptr;
}

// The child "Body" supplies three pointers: the object to show and hide, the sprite that carries
// the outline and the tween for the warning wobble.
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

void PrepareSandstorm(engine::GameObject* root) { root->AddComponent<Gimmick_sandstorm>()->dustEffect = Child(root, "Dust"); }

void PrepareWaterBubble(engine::GameObject* root) {
    root->AddComponent<Gimmick_water_bubble>()->spriteAnimation = root->GetComponent<engine::FrameAnimation>();
}

void PrepareWater(engine::GameObject* root) {
    auto* water = root->AddComponent<Gimmick_water>();
    if (engine::GameObject* head = Child(root, "Head")) {
        water->collider = head->AddComponent<Gimmick_water_collider>();
        // The link goes both ways: water knows its collider, and the collider can reach the water
        // it belongs to.
        water->collider->gimmick_Water = water;
    }
    // The name is a path, so the splash is looked up below the head. It gets the same preparation
    // as the separate "Gimmick/WaterBubble" template, and the component added there is then
    // fetched for colliderBubble.
    if (engine::GameObject* splash = Child(root, "Head/Splash")) {
        PrepareWaterBubble(splash);
        water->colliderBubble = splash->GetComponent<Gimmick_water_bubble>();
    }
}

void PrepareWaterSegment(engine::GameObject* root) {
    root->AddComponent<Gimmick_water_vertical>()->sprite = root->GetComponent<engine::SpriteRenderer>();
}

// Works for a drop type that has iconSprite and effectAnimator members, so both drop items share
// one function.
template <typename Drop>
void PrepareDrop(engine::GameObject* root) {
    auto* drop = root->AddComponent<Drop>();
    drop->iconSprite = engine::FindChildComponent<engine::SpriteRenderer>(root, "Icon");
    drop->effectAnimator = engine::FindChildComponent<engine::Animator>(root, "Effect");
}

// The registry name, the content tree it builds from, and what the gimmick adds to it.
void RegisterData(engine::Templates& templates, const char* name, const char* data, void (*prepare)(engine::GameObject*)) {
    // A name that is already registered keeps its first factory, so calling
    // RegisterGimmickTemplates again changes nothing.
    if (templates.Contains(name)) return;
    // The lambda holds the registry by reference and data as a bare pointer, so both must outlive
    // it. String literals do.
    templates.Register(name, [&templates, data, prepare](engine::GameObject* parent) {
        return templates.InstantiateData(data, parent, prepare);
    });
}

}  // namespace

void RegisterGimmickTemplates(engine::Templates& templates) {
    RegisterData(templates, "Gimmick/BonusBox", "MapGimmick/BonusBox", PrepareBonusBox);
    RegisterData(templates, "Gimmick/Leaf", "MapGimmick/Leaf", PrepareLeaf);
    RegisterData(templates, "Gimmick/Sandstorm", "MapGimmick/Sandstorm", PrepareSandstorm);
    RegisterData(templates, "Gimmick/Water", "MapGimmick/Water", PrepareWater);
    RegisterData(templates, "Gimmick/WaterSegment", "MapGimmick/WaterSegment", PrepareWaterSegment);
    RegisterData(templates, "Gimmick/WaterBubble", "MapGimmick/WaterBubble", PrepareWaterBubble);
    RegisterData(templates, "Gimmick/Rock", "MapGimmick/Rock", PrepareRock);
    RegisterData(templates, "Gimmick/Meteor", "MapGimmick/Meteor", PrepareMeteor);
    // This name and "Gimmick/WindEnergy" are the defaults of coinPrefab and windEnergyPrefab in
    // the rock and the meteor, so a rename must be made there too.
    RegisterData(templates, "Gimmick/Coin", "MapGimmick/Coin", PrepareDrop<GimmickDropItem>);
    RegisterData(templates, "Gimmick/WindEnergy", "MapGimmick/WindEnergy", PrepareDrop<WindEnergyDropItem>);
}
