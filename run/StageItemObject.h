#pragma once
#include "engine/Component.h"

// A placed item of a map (gold, potion, dash, jump and the rest). The character's body sensor
// picks it up; the kinds bring what picking up does.
class StageItemObject : public engine::Component {
public:
    virtual void GetItem() {}
};
