#pragma once
#include "engine/Application.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/content/Templates.h"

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
    if (!idle.empty()) {
        T* flash = idle.front();
        idle.erase(idle.begin());
        flash->transform().SetLocalScale({1, 1, 1});
        return flash;
    }
    engine::Application* app = engine::Application::Current();
    if (prefab.empty() || app == nullptr || !app->templates().Contains(prefab)) return nullptr;
    engine::GameObject* made = app->templates().Instantiate(prefab, parent);
    T* flash = made != nullptr ? made->GetComponent<T>() : nullptr;
    if (flash != nullptr) made->transform().SetLocalScale({1, 1, 1});
    return flash;
}
