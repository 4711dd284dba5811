#pragma once
#include "engine/Component.h"

#include <string>
#include <vector>

class BuffCombiIcon;

namespace engine {
class TweenAlpha;
class UIPanel;
class UISprite;
}  // namespace engine

// One recipe row under an offer: the other ingredients' icons on a background as wide as three
// icons at most.
class BuffCombiList : public engine::Component {
public:
    static constexpr int kIconWidth = 96;
    static constexpr int kBackgroundMargin = 14;

    std::vector<BuffCombiIcon*> icons;
    engine::UISprite* bgSprite = nullptr;
    engine::UIPanel* panel = nullptr;
    engine::TweenAlpha* fade = nullptr;

    void SetIcon(const std::vector<std::string>& iconNames);
};
