#pragma once
#include "engine/Component.h"

// The lobby's main-quest panel. Only the redraw the profile calls is here yet.
class MainQuestUI : public engine::Component {
public:
    static inline MainQuestUI* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void SetMainQuest() {}
};
