#pragma once
#include "engine/Component.h"

class CharacterObject;

namespace engine {
class GameObject;
}

// The dash trail: shown red on a repeated dash, white on the first.
class DashObj : public engine::Component {
public:
    CharacterObject* characterObject = nullptr;
    engine::GameObject* dashObject = nullptr;
    int power = 0;

    void Init(int value) { power = value; }
    void DashOn(int dashCount);
    void DashOff();
};
