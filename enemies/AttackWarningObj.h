#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <string>

class EnemyObject;

namespace engine {
class TweenAlpha;
class TweenPosition;
}  // namespace engine

// The aim line of a shooter: it turns toward the character, grows out from the shooter and
// blinks while a marker rides on the character; the shot asks it for the aimed direction. Its
// count-down mode launches an attack itself after a number of position passes.
class AttackWarningObj : public engine::Component {
public:
    EnemyObject* enemyObj = nullptr;
    engine::TweenPosition* tweenPosition = nullptr;
    engine::TweenAlpha* tweenAlpha = nullptr;
    std::string attackPrefab;
    engine::GameObject* spriteObj = nullptr;
    engine::GameObject* spriteRoot = nullptr;
    // The marker that rides on the target.
    engine::GameObject* target = nullptr;
    bool searchOn = false;
    float delay = 0;
    int warningCount = 0;
    int warningNum = 0;
    engine::Vector3 linePosition;
    engine::Vector3 lineScale;
    engine::Vector3 startPosition;
    int direction = 0;
    int power = 0;
    float range = 0;
    float speed = 0;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void Init(engine::Vector3 position, engine::Vector3 scale);
    void SearchOn(engine::GameObject* aimed);
    engine::Routine LineOn();
    // The vector to the marker, ending the aim; (1, 0, 0) when not aiming.
    engine::Vector3 AimTarget();
    void SpriteDisable();
    void TweenAlphaStart();
    void TweenAlphaEnd();
    // The count-down mode.
    void Init(const std::string& attack, float delaySeconds, int passes, int attackDirection, int attackPower,
              float attackRange, float attackSpeed);
    void TweenPositionStart();
    void TweenPositionEndCheck();

private:
    void FaceMarker();
    engine::RoutineHandle lineRoutine;
};
