#pragma once
#include "engine/Component.h"

// Base of every enemy and boss on the stage. Only what the character asks of it so far.
class EnemyObject : public engine::Component {
public:
    bool isBoss = false;

    virtual bool IsBoss() const { return isBoss; }
};
