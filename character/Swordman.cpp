/*
 * Drives a demo character from the keyboard and registers the scene it lives in. Update reads the
 * input first and then looks at the body's speed, while landing returns the animation to idle. The
 * scene's factory attaches the controller and the camera follower to objects found by name in the
 * loaded data.
 */
#include "character/Swordman.h"

#include "character/CameraController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/anim/Animator.h"
#include "engine/content/Templates.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
constexpr float kTopSpeed = 30;
constexpr float kSlowDown = 0.1f;
constexpr const char* kDemoData = "Demo/KeyboardScene";
}  // namespace

void Swordman::Awake() {
    m_CapsulleCollider = GetComponent<engine::CapsuleCollider2D>();
    // Both the model child and its animator are optional; the code that uses m_Anim checks it for
    // null.
    if (engine::Transform* model = transform().Find("model")) m_Anim = model->gameObject()->GetComponent<engine::Animator>();
    m_rigidbody = GetComponent<engine::Rigidbody2D>();
}

void Swordman::Update() {
    CheckInput();
    if (!m_rigidbody) return;
    const engine::Vector2 v = m_rigidbody->velocity();
    if (v.Magnitude() > kTopSpeed) m_rigidbody->SetVelocity({v.x - kSlowDown, v.y - kSlowDown});
}

void Swordman::CheckInput() {
    m_MoveX = engine::Input::GetAxis("Horizontal");
    GroundCheckUpdate();
    if (engine::Input::GetKey(engine::KeyCode::Alpha1)) PlayState("Die");
    // GetKeyDown answers once per press, so holding Space does not use up the remaining jumps.
    if (!engine::Input::GetKeyDown(engine::KeyCode::Space)) return;
    const bool attacking = m_Anim && m_Anim->GetCurrentAnimatorStateInfo(0).IsName("Attack");
    // No jump starts during an attack or once the allowed count is reached: with JumpCount 2, a
    // third press is ignored.
    if (attacking || currentJumpCount >= JumpCount) return;
    if (IsSit) {
        DownJump();
    } else {
        prefromJump();
    }
}

void Swordman::LandingEvent() {
    if (!m_Anim) return;
    const auto& state = m_Anim->GetCurrentAnimatorStateInfo(0);
    // A run or an attack under way at landing is not cut off by the idle state.
    if (!state.IsName("Run") && !state.IsName("Attack")) PlayState("Idle");
}

void RegisterKeyboardDemo(engine::Templates& templates) {
    if (templates.Contains(Swordman::kDemoScene)) return;
    // The factory keeps a reference to the registry, which therefore has to outlive it.
    templates.Register(Swordman::kDemoScene, [&templates](engine::GameObject* parent) {
        return templates.InstantiateData(kDemoData, parent, [](engine::GameObject* root) {
            engine::Transform* hero = root->transform().Find("Swordman");
            if (hero) hero->gameObject()->AddComponent<Swordman>();
            if (engine::Transform* camera = root->transform().Find("Camera")) {
                camera->gameObject()->AddComponent<CameraController>()->Target = hero ? hero->gameObject() : nullptr;
            }
        });
    });
}
