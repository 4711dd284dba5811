/*
 * Runs the wave and its crushes side by side. Init resets the wave and starts the ground probe,
 * whose report of ground calls EffectOn: that shows the wave, lets Update move it and starts the
 * timer that ends it. Shot starts a separate routine that raises crushes at the wave's place of
 * the moment, whether or not it moves yet. Finished crushes come back through ReturnEffect to the
 * idle list, which TakeCrush empties before it makes new ones.
 */
#include "buffs/GroundCrushMasterEffectObj.h"

#include "buffs/BuffGroundSensor.h"
#include "buffs/BuffHits.h"
#include "buffs/GroundCrushEffectObj.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/content/Templates.h"
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>

void GroundCrushMasterEffectObj::Init(int attack, float seconds, int chance1) {
    atk = attack;
    duration = seconds;
    // The value is in thousandths of a second: 150 gives 0.15 s.
    delay = static_cast<float>(chance1) / 1000.0f;
    moveSpeed = kMoveSpeed;
    moveOn = false;
    if (spriteRootObj != nullptr) spriteRootObj->SetActive(false);
    if (boxCollider2D != nullptr) boxCollider2D->SetEnabled(true);
    buffhits::MoveUnder(*gameObject(), buffhits::ObjectRoot());
    if (buffGroundSensor == nullptr) return;
    // Both actions are set before CheckStart, since the probe reports through them.
    buffGroundSensor->groundExitAction = [this] { GroundExit(); };
    buffGroundSensor->effectOnAction = [this] { EffectOn(); };
    buffGroundSensor->CheckStart();
}

void GroundCrushMasterEffectObj::Shot() {
    StopCoroutine(activeEffectCoroutine);
    activeEffectCoroutine = StartCoroutine(ActiveEffect());
}

engine::Routine GroundCrushMasterEffectObj::ActiveEffect() {
    for (int i = 0; i < kCrushes; ++i) {
        // The wait comes before each crush, so a delay of 0.15 s raises them about 0.15, 0.3 and
        // 0.45 s after Shot.
        co_await engine::WaitForSeconds(delay);
        buffhits::PlaySound(kCrushSound);
        GroundCrushEffectObj* crush = TakeCrush();
        // A crush that cannot be made is skipped after its sound, and the later ones still get
        // their turn.
        if (crush == nullptr) continue;
        buffhits::MoveUnder(*crush->gameObject(), buffhits::StageRootObject());
        crush->transform().SetPosition(transform().position());
        // A reused crush still lists the enemies of its last use; Init clears them before the
        // crush is switched on and can strike again.
        crush->Init(atk);
        crush->gameObject()->SetActive(true);
        crush->AnimationStart();
    }
    activeEffectCoroutine = {};
}

GroundCrushEffectObj* GroundCrushMasterEffectObj::TakeCrush() {
    if (!crushEffectList.empty()) {
        GroundCrushEffectObj* crush = crushEffectList.front();
        crushEffectList.erase(crushEffectList.begin());
        return crush;
    }
    engine::Application* app = engine::Application::Current();
    if (app == nullptr || !app->templates().Contains(crushEffectObj)) return nullptr;
    engine::GameObject* made = app->templates().Instantiate(crushEffectObj, buffhits::StageRootObject());
    auto* crush = made != nullptr ? made->GetComponent<GroundCrushEffectObj>() : nullptr;
    if (crush == nullptr) return nullptr;
    // Done once, when the crush is made: the link and the finish handler stay with it through
    // later uses.
    crush->groundCrushMasterEffectObj = this;
    crush->SetFirstSetting();
    return crush;
}

void GroundCrushMasterEffectObj::EffectOn() {
    if (spriteRootObj != nullptr) spriteRootObj->SetActive(true);
    moveOn = true;
    StopCoroutine(autoOffCoroutine);
    autoOffCoroutine = StartCoroutine(AutoOff());
}

engine::Routine GroundCrushMasterEffectObj::AutoOff() {
    co_await engine::WaitForSeconds(duration);
    // Cleared first, because DisableObj stops the routine in this handle and is being called from
    // that routine.
    autoOffCoroutine = {};
    DisableObj();
}

void GroundCrushMasterEffectObj::Update() {
    if (!moveOn) return;
    // At the default speed this is 14 * 0.8 = 11.2 units a second.
    transform().Translate({moveSpeed * kSpeedShare * engine::Time::deltaTime(), 0, 0});
    if (BuffGroundSensor::GroundEndsAhead(transform().position())) GroundExit();
}

// Ends the movement only: the wave stays visible until its time is up, and crushes still to come
// rise where it stopped.
void GroundCrushMasterEffectObj::GroundExit() {
    moveOn = false;
    ToStageRoot();
}

void GroundCrushMasterEffectObj::DisableObj() {
    StopCoroutine(autoOffCoroutine);
    autoOffCoroutine = {};
    ToStageRoot();
    if (boxCollider2D != nullptr) boxCollider2D->SetEnabled(false);
    if (!gameObject()->activeSelf()) return;
    if (spriteRootObj != nullptr) spriteRootObj->SetActive(false);
    gameObject()->SetActive(false);
}

void GroundCrushMasterEffectObj::ReturnEffect(GroundCrushEffectObj* crush) {
    // The search keeps a crush that is returned twice from being listed twice and then handed out
    // for two uses at once.
    if (std::find(crushEffectList.begin(), crushEffectList.end(), crush) == crushEffectList.end()) crushEffectList.push_back(crush);
    crush->gameObject()->SetActive(false);
}

void GroundCrushMasterEffectObj::ToStageRoot() { buffhits::MoveUnder(*gameObject(), buffhits::StageRootObject()); }
