#pragma once
#include "bosses/FramedBoss.h"
#include "engine/Component.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {
class Animator;
}

// A druides fist's hit box: a character inside it while it is live is hit at most once a hit delay.
class PrototypeBossFistAttack : public engine::Component {
public:
    int atk = 0;
    float beforeHitTime = 0;
    float hitDelay = 1;
    bool colliderOn = false;

    void SetAtk(int value) { atk = value; }
    void SetCollider(bool on) { colliderOn = on; }
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

// The druides' fight, which the chapter druides and its tournament edition share: a floating boss
// over a running stage whose body glides forward each cycle while its fists punch across the
// screen, then glides home as the fists drop back onto it. The fists' patterns are each edition's.
class DruidesBossFight : public FramedBoss {
public:
    explicit DruidesBossFight(const char* className) : FramedBoss(className) {}

    // --- content ---
    engine::GameObject* fistRootObj = nullptr;
    float standbyTime = 1;
    engine::Vector3 moveFrontPosition{-3, -1, 0};
    float moveFrontTime = 1;
    float moveReturnTime = 1;
    float fistMoveSpeed = 8;
    float fistMoveCount = 2;
    float fistWaitTime = 0.3f;
    float fistAttackReadyTime = 0.5f;
    float fistAttackSpeed = 20;
    float afterDelayTime = 0.5f;

    // --- state ---
    engine::RoutineHandle moveCoroutine;
    engine::RoutineHandle attackCoroutine;
    BossFrame::SoundSlot attackReadySoundNum{89};
    BossFrame::SoundSlot moveFrontSoundNum{92};
    BossFrame::SoundSlot moveBackSoundNum{91};

    // The content values both editions read.
    static std::vector<std::string> CommonFields();
    static void ReadCommon(DruidesBossFight& boss, const nlohmann::json& data);
    // The clip events the fight answers, which a relay on an animated child hands on.
    static const std::vector<const char*>& ClipEvents();

    void Awake() override;
    void Init() override;
    void AppearEnd();
    // One cycle: the body idles, then glides to the front.
    virtual void PatternStart();
    engine::Routine Move();
    virtual int GetNextPattern() = 0;
    // The fists rise before the pattern drawn starts.
    virtual engine::Routine RaiseFist(int pattern) = 0;
    // After the punches: the body glides home and the fists drop back onto it.
    engine::Routine PatternEnd();
    engine::Routine FistReturn();
    void FistColliderOn();
    void FistColliderOff();
    void Pattern1EndInit() { EndInit("Pattern1End"); }
    void Pattern2EndInit() { EndInit("Pattern2End"); }
    void Pattern1End();
    void Pattern2End() { Pattern1End(); }

    // --- enemy base ---
    bool Dead() override;
    void GameEnd() override;
    void RangeCheck() override;

protected:
    static engine::Vector3 Step(engine::Vector3 at, engine::Vector3 perSecond);
    virtual std::vector<PrototypeBossFistAttack*> FistBoxes() const = 0;
    virtual std::vector<engine::GameObject*> Fists() const = 0;
    virtual std::vector<engine::Animator*> FistAnimators() const = 0;
    // Where the body's glide home starts from: the last place it glided to.
    virtual engine::Vector3 AttackPlace() const { return moveFrontPosition; }
    // The fists as they are put back before the drop.
    virtual void RestFists() {}
    void PlayFists(const char* state) const;
    static void PlayFist(engine::Animator* animator, const char* state);

private:
    void EndInit(const char* state);
};
