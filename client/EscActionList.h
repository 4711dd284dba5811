#pragma once
#include "engine/Action.h"

#include <vector>

// A screen's back-key list: open popups and panels put their close action in front, and the back
// key runs the first one. An action equal to one already listed (same object, same operation) is
// not added twice, so reopening a popup registers nothing new.
class EscActionList {
public:
    void Add(const engine::Action& action);
    void Remove(const engine::Action& action);
    // Runs the first action, if any; it usually removes itself by closing its popup.
    void RunFirst() const;

    bool Contains(const engine::Action& action) const;
    bool empty() const { return actions.empty(); }
    size_t size() const { return actions.size(); }
    const engine::Action& front() const { return actions.front(); }
    void Clear() { actions.clear(); }

private:
    std::vector<engine::Action> actions;
};
