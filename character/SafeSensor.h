#pragma once
#include "engine/Component.h"

#include <vector>

class CharacterObject;

// Switched on only while the character glides back to its place: touching ground ends the glide.
class SafeSensor : public engine::Component {
public:
    CharacterObject* m_root = nullptr;
    std::vector<engine::GameObject*> groundList;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
