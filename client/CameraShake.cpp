/*
 * Moves a camera by a random offset only while it renders. The caller steps animate with the
 * elapsed time: it starts the shake once the delay has passed, draws offsets and stops at the end.
 * Running shakes share one static list and one pair of render hooks, installed with the first
 * shake and removed with the last. The pre-render hook saves and pushes the camera, and the
 * post-render hook puts it back.
 */
#include "client/CameraShake.h"

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

using engine::Camera;
using engine::Vector3;

void CameraShake::Awake() {
    // Only cameras in this map are pushed; with no main camera at this moment, none is added.
    if (Camera* main = Camera::main()) camerasPreRenderPosition.emplace(main, Vector3{0, 0, 0});
}

void CameraShake::OnDestroy() {
    // The static list holds bare pointers, so a shake has to leave it before it is destroyed.
    if (std::find(s_CameraShakes.begin(), s_CameraShakes.end(), this) != s_CameraShakes.end()) {
        UnregisterStaticCallback(this);
    }
}

void CameraShake::StartShake() {
    // A restart leaves the list first; listed twice, the shake would push the camera twice per
    // render.
    if (isShaking) StopShake();
    isShaking = true;
    RegisterStaticCallback(this);
}

void CameraShake::StopShake() {
    isShaking = false;
    shakeVector = {0, 0, 0};
    UnregisterStaticCallback(this);
}

void CameraShake::animate(float t) {
    const float total = delay + duration;
    if (t >= total) {
        if (isShaking) StopShake();
        return;
    }
    if (t < delay) return;
    if (!isShaking) StartShake();
    // The delay counts towards p: with delay 0.5 and duration 0.5, the first offset, at t = 0.5,
    // already uses p = 0.5.
    const float p = std::clamp(total > 0 ? t / total : 1.0f, 0.0f, 1.0f);
    if (shakesDelay > 0) {
        delaysTimer += engine::Time::deltaTime();
        // The previous offset stays in use until enough time has gathered. A 0.25 s frame with
        // shakesDelay 0.1 draws one offset, not two, and carries about 0.05 s over.
        if (delaysTimer < shakesDelay) return;
        while (delaysTimer >= shakesDelay) delaysTimer -= shakesDelay;
    }
    engine::Random& random = engine::Random::Global();
    const float u1 = random.Value();
    const float u2 = random.Value();
    const float u3 = random.Value();
    const float sign = random.Value() > 0.5f ? -1.0f : 1.0f;
    const float c = shakeCurve.Evaluate(p);
    shakeVector = Vector3{u1 * shakeStrength.x, u2 * shakeStrength.y, u3 * shakeStrength.z} * (sign * c);
}

void CameraShake::RegisterStaticCallback(CameraShake* shake) {
    s_CameraShakes.push_back(shake);
    if (s_CallbackRegistered) return;
    engine::RenderSystem& render = engine::Application::Current()->render();
    preHook = render.AddPreRender(&CameraShake::PreRender);
    postHook = render.AddPostRender(&CameraShake::PostRender);
    s_CallbackRegistered = true;
}

void CameraShake::UnregisterStaticCallback(CameraShake* shake) {
    s_CameraShakes.erase(std::remove(s_CameraShakes.begin(), s_CameraShakes.end(), shake), s_CameraShakes.end());
    // The hooks serve all running shakes, so they stay until the last one has left the list.
    if (!s_CallbackRegistered || !s_CameraShakes.empty()) return;
    if (engine::Application* app = engine::Application::Current()) {
        app->render().RemoveHook(preHook);
        app->render().RemoveHook(postHook);
    }
    s_CallbackRegistered = false;
}

void CameraShake::PreRender(Camera& camera) {
    const std::vector<CameraShake*> shakes = s_CameraShakes;
    for (CameraShake* shake : shakes) shake->onPreRenderCamera(camera);
}

void CameraShake::PostRender(Camera& camera) {
    // Last first, so that stacked shakes undo in reverse and the first restores the true place.
    const std::vector<CameraShake*> shakes = s_CameraShakes;
    for (auto it = shakes.rbegin(); it != shakes.rend(); ++it) (*it)->onPostRenderCamera(camera);
}

void CameraShake::onPreRenderCamera(Camera& camera) {
    if (!isShaking) return;
    auto it = camerasPreRenderPosition.find(&camera);
    if (it == camerasPreRenderPosition.end()) return;
    engine::Transform& t = camera.transform();
    // With two shakes, the second saves a place the first has already moved: from x = 0 the first
    // saves 0 and moves to 0.03, and the second saves 0.03.
    it->second = t.localPosition();
    if (shakeSpace == 0) {
        // Screen axes: the offset turned by the camera's own rotation.
        const float radians = t.rotation() * 3.14159265358979f / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        // At a rotation of 90 degrees an offset of (0.05, 0) becomes (0, 0.05), which is still
        // sideways on the screen.
        t.SetLocalPosition(t.localPosition() + Vector3{shakeVector.x * cs - shakeVector.y * sn,
                                                     shakeVector.x * sn + shakeVector.y * cs, shakeVector.z});
    } else if (shakeSpace == 1) {
        t.SetLocalPosition(t.localPosition() + shakeVector);
    }
}

void CameraShake::onPostRenderCamera(Camera& camera) {
    auto it = camerasPreRenderPosition.find(&camera);
    if (it == camerasPreRenderPosition.end()) return;
    camera.transform().SetLocalPosition(it->second);
}
