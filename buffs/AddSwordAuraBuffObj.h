#pragma once
#include "buffs/GrantStageBuffObj.h"

// A SWORDAURA stack from the equipment, unless the run holds it at its cap.
class AddSwordAuraBuffObj : public GrantStageBuffObj {
public:
    static constexpr int kSwordAura = 26;

protected:
    int GrantedUid() const override;
};
