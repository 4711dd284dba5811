#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class FrameAnimation;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class Gimmick_water;

// A splash of the stream: a looping sprite animation.
class Gimmick_water_bubble : public engine::Component {
public:
    engine::FrameAnimation* spriteAnimation = nullptr;

    void BubbleAniOn();
    void BubbleAniOff();
};

// One segment of the stream: it stretches to follow the head until the next one takes over, and
// later drains away from its tail end.
class Gimmick_water_vertical : public engine::Component {
public:
    static constexpr float kWidth = 0.98f;

    Gimmick_water* gimmick_Water = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    bool checkOn = false;
    engine::Vector3 startVector;
    engine::GameObject* colliderObj = nullptr;
    // 1 falling, 2 running sideways.
    int typeInt = 1;
    int index = 0;
    bool resizeOn = false;
    float resizeSpeed = 0;
    engine::RoutineHandle resizeCoroutine;

    void CheckStart(int type);
    void CheckEnd() { checkOn = false; }
    void SetStartVector(engine::Vector3 at) { startVector = at; }
    // The drain begins after the remove delay.
    void AutoResizeOn();
    void FixedUpdate() override;
    float Height() const;

private:
    engine::Routine AutoResize();
    void SetHeight(float height);
};

// The stream's head: it falls, turns sideways on the first ground below it, pours over each edge,
// stops and pushes back the character standing in it and carries the enemies it catches.
class Gimmick_water_collider : public engine::Component {
public:
    Gimmick_water* gimmick_Water = nullptr;
    bool move = false;
    // 1 down, 2 left.
    int moveDir = 1;
    float moveSpeed = 0;
    std::vector<engine::GameObject*> collideBlockList;
    std::vector<engine::GameObject*> collideEnemyList;
    bool collidePlayer = false;

    void MoveStart();
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

// The water stream: it pours down from the sky as a growing ribbon of segments and splashes and
// drains away piece by piece from its start.
class Gimmick_water : public engine::Component {
public:
    std::string bubblePrefab = "Gimmick/WaterBubble";
    std::string waterPrefab = "Gimmick/WaterSegment";
    Gimmick_water_collider* collider = nullptr;
    Gimmick_water_bubble* colliderBubble = nullptr;
    std::vector<Gimmick_water_bubble*> gimmick_Water_Bubbles;
    std::vector<Gimmick_water_vertical*> gimmick_Water_Verticals;
    int waterN = 0;
    int bubbleN = 0;
    int moveAudioNum = -1;
    bool inCamera = false;
    bool moveOn = false;

    void StartMove();
    void ResetList();
    void MoveDown(engine::Vector3 at);
    void MoveLeft(engine::Vector3 at);
    void WaterEffectDisable(int segment);
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    // Segment number waterN of a kind, made the first time it is needed; the one before stops
    // following the head.
    Gimmick_water_vertical* NextSegment(int type);
};
