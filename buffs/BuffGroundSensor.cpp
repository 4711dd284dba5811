/*
 * Probes for ground with short downward rays and reports to a ground wave through two callbacks.
 * CheckStart picks one of them at the start. Afterwards entering ground arms the sensor, and
 * leaving it runs the exit action if no ground is left below.
 */
#include "buffs/BuffGroundSensor.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>

namespace {

constexpr float kAhead = 0.05f;
constexpr float kRay = 0.1f;
constexpr float kWaveAhead = 0.7f;

bool IsGround(const engine::GameObject& object) { return object.tag == "Ground" || object.tag == "Block"; }

}  // namespace

bool BuffGroundSensor::GroundBelow(engine::Vector3 from, float length) {
    for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({from.x, from.y}, {0, -1}, length)) {
        if (IsGround(*hit.collider->gameObject())) return true;
    }
    return false;
}

bool BuffGroundSensor::GroundEndsAhead(engine::Vector3 at) {
    const auto hits = engine::Physics2D::RaycastAll({at.x + kWaveAhead, at.y}, {0, -1}, kRay);
    // No hit may be ground or a block; the empty check comes first because none_of is true for no
    // hits.
    return !hits.empty() && std::none_of(hits.begin(), hits.end(), [](const engine::RaycastHit2D& hit) {
        return IsGround(*hit.collider->gameObject());
    });
}

void BuffGroundSensor::CheckStart() {
    on = false;
    const bool ground = GroundBelow(transform().position() + engine::Vector3{kAhead, 0, 0}, kRay);
    const std::function<void()>& action = ground ? effectOnAction : groundExitAction;
    if (action) action();
}

void BuffGroundSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other != nullptr && IsGround(*other->gameObject())) on = true;
}

void BuffGroundSensor::OnTriggerExit2D(engine::Collider2D* other) {
    // Exits count only after ground was entered since CheckStart.
    if (!on || other == nullptr || !IsGround(*other->gameObject())) return;
    // Leaving one collider is not the end while another still lies below, as where two ground
    // pieces meet.
    if (!GroundBelow(transform().position() + engine::Vector3{kAhead, 0, 0}, kRay) && groundExitAction) groundExitAction();
}
