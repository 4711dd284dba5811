#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class UISprite;
}

// One small icon of a recipe row under a buff shop offer.
class BuffCombiIcon : public engine::Component {
public:
    engine::UISprite* iconSprite = nullptr;

    void SetSprite(const std::string& spriteName);
};
