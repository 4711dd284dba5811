#pragma once
#include "buffs/BuffHits.h"
#include "buffs/IdlePool.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationEventReceiver.h"

#include <string>
#include <vector>

class HolySwordPurificationSmallLight;

namespace engine {
class Animator;
}

// The flash of light over a purified enemy. Its clip's end hands it back to its owner's idle list.
class PurificationFlash : public engine::Component, public engine::AnimationEventReceiver {
public:
    engine::Animator* purifyLight = nullptr;
    engine::Animator* purifyBackLight = nullptr;
    engine::Animator* purifyCircle1 = nullptr;
    engine::Animator* purifyCircle2 = nullptr;
    engine::Animator* purifyLight2 = nullptr;
    std::vector<HolySwordPurificationSmallLight*> purifySmallLights;

    PurificationFlash() { RegisterAnimationEvent("AnimationEnd", [this] { AnimationEnd(); }); }
    void AnimationOn();
    virtual void AnimationEnd() = 0;
};

// The first idle flash, or a new one of the template under `parent`; none without the template.
// Either way at scale 1 and still to be placed, shown and owned.
template <typename T>
T* TakeFlash(std::vector<T*>& idle, const std::string& prefab, engine::GameObject* parent) {
    T* flash = TakeIdle(idle, prefab, parent);
    if (flash != nullptr) flash->transform().SetLocalScale({1, 1, 1});
    return flash;
}

// A flash lit at `position` under the stage root, still to be owned; none without the template.
template <typename T>
T* ShowFlash(std::vector<T*>& idle, const std::string& prefab, engine::Vector3 position) {
    T* flash = TakeFlash(idle, prefab, buffhits::StageRootObject());
    if (flash == nullptr) return nullptr;
    flash->transform().SetPosition(position);
    flash->gameObject()->SetActive(true);
    flash->AnimationOn();
    return flash;
}
