#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>
#include <vector>

class DamageObj;

// The run's pool of floating numbers. A number is made only when none is idle; idle numbers are
// reused oldest first, and nothing is destroyed during a run.
class DamageRoot : public engine::Component {
public:
    static constexpr int kFirstOrder = 300;
    static constexpr int kLastOrder = 400;

    std::vector<DamageObj*> activeObjs;
    std::vector<DamageObj*> nonactiveObjs;
    // The sorting order of the next number; later numbers draw over earlier ones.
    int order = kFirstOrder;

    void Awake() override;
    // Shows the text unchanged at a world position.
    void ActiveDamage(engine::Vector3 position, const std::string& text, int damageType);
    void NonactiveDamage(DamageObj* number);
};
