#pragma once
#include "engine/Component.h"

#include <string>
#include <vector>

class BuffCombiList;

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
