// The wing's lift back onto the track after a survived fall.
#include "character/CharacterObject.h"
#include "character/SafeSensor.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

namespace {
// The lift starts no further left than this, so it never crosses half the screen.
constexpr float kLiftLeftLimit = -6.0f;
constexpr float kLiftStep = 0.03f;
}  // namespace

void CharacterObject::WingBuffActive() {
    StopCoroutine(wingCoroutine);
    wingCoroutine = StartCoroutine(WingBuff());
}

engine::Routine CharacterObject::WingBuff() {
    engine::Vector3 start = transform().localPosition();
    start.x = std::max(start.x, kLiftLeftLimit);
    changeStartPosition = start;
    change = true;
    changeLerp = 0;
    if (m_rigidbody) {
        m_rigidbody->SetVelocity({0, 0});
        m_rigidbody->SetGravityScale(0);
        m_rigidbody->SetKinematic(true);
    }
    // The physics step advances the same lift while change is set.
    while (true) {
        if (changeLerp >= 1) {
            wingActive = true;
            change = false;
            if (m_rigidbody) {
                m_rigidbody->SetGravityScale(gravityScale);
                m_rigidbody->SetKinematic(false);
            }
            if (safeSensor) safeSensor->gameObject()->SetActive(false);
            RunStart();
            co_return;
        }
        changeLerp = std::min(1.0f, changeLerp + kLiftStep);
        const float t = std::clamp(changeLerp * changeLerp * changeLerp, 0.0f, 1.0f);
        transform().SetLocalPosition(changeStartPosition * (1 - t));
        if (changeLerp >= 1) {
            if (safeSensor) safeSensor->gameObject()->SetActive(true);
            change = false;
            if (m_rigidbody) m_rigidbody->SetKinematic(false);
        }
        co_await engine::WaitForFixedUpdate();
    }
}
