#pragma once
#include "client/EscActionList.h"
#include "engine/Component.h"

// The run screen. Only its back-key list is here yet; the HUD comes with the run.
class GameUI : public engine::Component {
public:
    static inline GameUI* instance = nullptr;
    static GameUI* s_instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;
    // The back key runs the first close of the back-key list.
    void Update() override;

    // The closes of the open popups and panels, the newest first.
    EscActionList escActionList;
    void AddEscActionList(const engine::Action& action) { escActionList.Add(action); }
    void RemoveEscActionList(const engine::Action& action) { escActionList.Remove(action); }
};
