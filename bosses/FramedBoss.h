#pragma once
#include "bosses/BossFrame.h"
#include "enemies/EnemyObject.h"

// The enemy base's entries that every boss answers the same way, through its fight frame or not
// at all; a boss class declares only those it answers otherwise.
class FramedBoss : public EnemyObject {
public:
    explicit FramedBoss(const char* className) : frame(*this, className) {}

    BossFrame frame;

    bool PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount, bool magic,
                        engine::Vector2 knockback, int debuffUid) override {
        return frame.PlayerAttacked(damage, attackType, damageType, hitCount, magic, knockback, debuffUid);
    }
    void Active() override { frame.Active(); }
    void Stop() override { frame.Stop(); }
    void Freeze(bool) override {}
    void ColliderCheck(engine::Collider2D* collider) override { frame.TouchDamage(collider); }
    uint32_t ColliderCheckLayers() const override { return ~0u; }  // by tag: any layer
    void RangeCheck() override {}
    void GroundEnterCheck() override {}
    void GroundExitCheck() override {}

protected:
    // The seven clip events of the fist bosses (the prototype and the druides), each to the step
    // of its name.
    template <typename Boss>
    void RegisterFistEvents(Boss& boss) {
        RegisterAnimationEvent("AppearEnd", [&boss] { boss.AppearEnd(); });
        RegisterAnimationEvent("FistColliderOn", [&boss] { boss.FistColliderOn(); });
        RegisterAnimationEvent("FistColliderOff", [&boss] { boss.FistColliderOff(); });
        RegisterAnimationEvent("Pattern1EndInit", [&boss] { boss.Pattern1EndInit(); });
        RegisterAnimationEvent("Pattern2EndInit", [&boss] { boss.Pattern2EndInit(); });
        RegisterAnimationEvent("Pattern1End", [&boss] { boss.Pattern1End(); });
        RegisterAnimationEvent("Pattern2End", [&boss] { boss.Pattern2End(); });
    }
};
