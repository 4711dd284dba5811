/*
 * Moves a box leftwards with a bobbing vertical speed until the player touches it or it passes the
 * left limit, and reports which of the two happened. SetSpeed loads the speeds, MoveStart sets
 * moveOn, and Update moves the object while moveOn holds. SetSpeed has to come before MoveStart,
 * since the speeds are zero until then.
 */
#include "run/Gimmick_bonusBox.h"

#include "character/CharacterObject.h"
#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "run/GameManager.h"
#include "run/MapGimmickSound.h"

#include <array>

namespace {
constexpr int kSoundFly = 129;
constexpr int kSoundCaught = 130;
constexpr float kLostX = -15;

// The three thousandths of "bonusBoxSpeed"; missing ones read 0.
std::array<float, 3> SpeedSetting() {
    std::array<float, 3> speeds{};
    const auto row = DBManager::instance ? DBManager::instance->GetGameSettingData("bonusBoxSpeed") : nullptr;
    if (!row) {
        engine::Log::Error("Game setting bonusBoxSpeed is missing");
        return speeds;
    }
    // The speeds are filled in order, so a part that fails to parse leaves the earlier ones set
    // and the rest at 0. A part of 2500 becomes 2.5.
    try {
        const auto parts = Cell::Split(row->value);
        for (size_t i = 0; i < speeds.size() && i < parts.size(); ++i)
            speeds[i] = static_cast<float>(Cell::ParseInt(parts[i])) / 1000.0f;
    } catch (const std::exception&) {
        engine::Log::Error("Game setting bonusBoxSpeed is not three integers: {}", row->value);
    }
    return speeds;
}
}  // namespace

void Gimmick_bonusBox::SetSpeed() {
    const std::array<float, 3> speeds = SpeedSetting();
    speedX = speeds[0];
    speedY = speeds[1];
    accelSpeedY = speeds[2];
    // The bob starts at its top upward speed, so the first Update with a positive acceleration
    // turns the acceleration downwards.
    nowSpeedY = speedY;
}

void Gimmick_bonusBox::MoveStart() {
    if (inCamera) gimmicksound::StartLoop(moveAudioNum, kSoundFly);
    moveOn = true;
    if (effectParticle) {
        effectParticle->gameObject()->SetActive(true);
        effectParticle->Play();
    }
}

void Gimmick_bonusBox::Update() {
    if (!moveOn) return;
    const float dt = engine::Time::deltaTime();
    // With speedY 2 and accelSpeedY 3, the speed 2 flips the acceleration to -3, and the speed
    // then sinks to -2 before it flips back. Testing the sign of the acceleration as well stops a
    // second flip while the speed is still beyond the limit.
    if ((accelSpeedY > 0 && nowSpeedY >= speedY) || (accelSpeedY < 0 && nowSpeedY <= -speedY)) accelSpeedY = -accelSpeedY;
    nowSpeedY += accelSpeedY * dt;
    engine::Transform& t = transform();
    t.SetPosition(t.position() + engine::Vector3{-speedX * dt, nowSpeedY * dt, 0});
    if (t.position().x < kLostX) {
        moveOn = false;
        gimmicksound::Stop(moveAudioNum, kSoundFly);
        if (GameManager* run = GameManager::instance) run->ReportGimmick("bonusBoxLost", "bonusBox", run->bonusBoxGetNum);
        gameObject()->SetActive(false);
    }
}

void Gimmick_bonusBox::OnTriggerEnter2D(engine::Collider2D* other) {
    // Clearing moveOn right after this test makes a second contact return here, so one box is
    // counted once.
    if (!moveOn || !other || other->gameObject()->tag != "Player") return;
    moveOn = false;
    gimmicksound::PlayOnce(kSoundCaught);
    gimmicksound::Stop(moveAudioNum, kSoundFly);
    GameManager* run = GameManager::instance;
    if (run && run->playerObj) run->playerObj->GetItemEffectOn(transform().position());
    if (run) {
        run->GetBonusBox();
        run->ReportGimmick("bonusBoxCatch", "bonusBox", run->bonusBoxGetNum);
    }
    gameObject()->SetActive(false);
}

// The loop needs both moveOn and inCamera, so it starts here or in MoveStart, whichever comes
// second.
void Gimmick_bonusBox::OnBecameVisible() {
    inCamera = true;
    if (moveOn) gimmicksound::StartLoop(moveAudioNum, kSoundFly);
}

void Gimmick_bonusBox::OnBecameInvisible() {
    inCamera = false;
    gimmicksound::Stop(moveAudioNum, kSoundFly);
}
