#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

class BuffGroundSensor;
class GroundCrushEffectObj;

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

// The ground crush's wave: once its probe finds ground it runs forward along it for its time,
// stopping where the ground ends, and raises three crushes where it is, one a `delay` apart.
class GroundCrushMasterEffectObj : public engine::Component {
public:
    static constexpr float kMoveSpeed = 14;
    static constexpr float kSpeedShare = 0.8f;
    static constexpr int kCrushes = 3;
    static constexpr int kCrushSound = 177;
    engine::BoxCollider2D* boxCollider2D = nullptr;
    engine::GameObject* spriteRootObj = nullptr;
    BuffGroundSensor* buffGroundSensor = nullptr;
    std::string crushEffectObj;
    // The crushes made for the run, idle ones ready to be taken again.
    std::vector<GroundCrushEffectObj*> crushEffectList;
    int atk = 0;
    float duration = 0;
    // Seconds between crushes.
    float delay = 0;
    bool moveOn = false;
    float moveSpeed = kMoveSpeed;

    void Init(int attack, float seconds, int chance1);
    void Shot();
    void EffectOn();
    void GroundExit();
    void DisableObj();
    void MoveStop() { moveOn = false; }
    void ReturnEffect(GroundCrushEffectObj* crush);
    void Update() override;

private:
    engine::RoutineHandle autoOffCoroutine;
    engine::RoutineHandle activeEffectCoroutine;
    engine::Routine AutoOff();
    engine::Routine ActiveEffect();
    GroundCrushEffectObj* TakeCrush();
    void ToStageRoot();
};
