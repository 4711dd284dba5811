#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class FannedShotBuffObj;

// One fanned shot: it flies 10 units along its own angle at 10 units a second and ends on the
// first enemy it meets; ground, walls and breakable blocks end it too, or, once, turn it back.
class FannedShotObj : public engine::Component {
public:
    static constexpr float kSpeed = 10;
    static constexpr float kRange = 10;
    FannedShotBuffObj* owner = nullptr;
    engine::Vector3 startPosition;
    engine::Vector3 direction;
    bool moveOn = false;
    int atk = 0;
    // It may still bounce once.
    bool reflect = false;

    // The n-th shot of a launch from `start`, turned to its angle.
    void Shot(FannedShotBuffObj* from, int n, engine::Vector3 start, int attack, bool master);
    void Hit();
    void FixedUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    virtual float AngleOf(int n) const = 0;
    // Where the n-th shot starts from the launch place.
    virtual engine::Vector3 OffsetOf(int n) const = 0;
    // The angle after a bounce off a point (dx, dy) away, from the angle z (0 to 360).
    virtual float BounceAngle(float z, float dx, float dy) const = 0;
    // Played when it meets ground; 0 plays none.
    virtual int GroundSound() const { return 0; }

private:
    void Reflect(const engine::Collider2D& other);
};
