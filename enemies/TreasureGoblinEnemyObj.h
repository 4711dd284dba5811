#pragma once
#include "enemies/EnemyObject.h"

#include <string>
#include <vector>

// The goblin's chest: thrown out at its death, it bursts into coins when the character touches
// it, grants the stage's chest gold at once and ends the run as a win.
class GoblinTresureObj : public engine::Component {
public:
    engine::Rigidbody2D* rigidbody2D = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    std::vector<std::string> sprites;
    int coinNum = 0;
    bool playerGet = false;

    void Awake() override;
    void Drop();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    static constexpr int kDefaultCoins = 30;
};

// The treasure goblin: it runs away to the right once it sees the character; any hit that takes
// its tiny life throws out its chest, slows the game for a moment and lets it run off.
class TreasureGoblinEnemyObj : public EnemyObject {
public:
    GoblinTresureObj* goblinTresureObj = nullptr;

    void Awake() override;
    void FixedUpdate() override {}
    void Update() override;
    void OnDisable() override;
    void SetData(std::shared_ptr<EnemyData> row) override;
    bool Dead() override;
    void RangeCheck() override;
    void MoveStart();
    void MoveStop() { moveOn = false; }
    engine::Routine RunAway();

    static constexpr float kSlowScale = 0.1f;
    static constexpr float kRunOffX = 15;

private:
    bool slowing = false;
};
