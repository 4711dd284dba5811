#pragma once
#include "engine/Component.h"

#include <string>
#include <vector>

namespace engine {
class TweenAlpha;
class UIPanel;
class UISprite;
}  // namespace engine

// One small icon of a recipe row.
class BuffCombiIcon : public engine::Component {
public:
    engine::UISprite* iconSprite = nullptr;

    void SetSprite(const std::string& spriteName);
};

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

// Under an offer, the master recipes the offered buff belongs to; two recipes take turns by fading.
class BuffCombination : public engine::Component {
public:
    // Seconds of one row's fade in, on real time: the run stands still while the shop is open.
    static constexpr float kFadeSeconds = 1.5f;

    std::vector<BuffCombiList*> buffCombiLists;
    std::vector<std::string> iconList1;
    std::vector<std::string> iconList2;
    int tweenIndex = 0;

    // Builds two rows of four icons when the template gives none.
    void Awake() override;
    // Each recipe a list of icon names.
    void SetCombination(const std::vector<std::vector<std::string>>& recipes);
    void ShowBuffCombiTween();
    void StopBuffCombiTween();
    // A row's fade has ended: the other row fades in.
    void TweenEndEvent();
};
