/*
 * Eases the camera towards a point PosY above its target.
 */
#include "character/CameraController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>

namespace {
constexpr float kDepth = -100;
}  // namespace

void CameraController::Update() {
    if (!Target) return;
    // With a frame of 0.05 seconds and a Smoothvalue of 2, a tenth of the way is covered; the
    // clamp keeps a long frame from overshooting.
    const float t = std::clamp(engine::Time::deltaTime() * static_cast<float>(Smoothvalue), 0.0f, 1.0f);
    const engine::Vector3 at = transform().position();
    const engine::Vector3 target = Target->transform().position();
    const engine::Vector3 goal{target.x, target.y + PosY, kDepth};
    transform().SetPosition(at + (goal - at) * t);
}
