#pragma once
#include "buffs/ImpactAreaObj.h"

// The ice shock's burst around the character: it may freeze what it hits.
class FreezingImpactBuffEffectObj : public ImpactAreaObj {
public:
    static constexpr int kIceDebuff = 2;

    // Shows the burst and plays its particles.
    void EffectOn();

private:
    int ElementDebuff() const override { return kIceDebuff; }
};

// The ice shock's burst whose hits are never critical.
class FreezingImpactuffEffectObj : public FreezingImpactBuffEffectObj {
private:
    bool Criticals() const override { return false; }
};
