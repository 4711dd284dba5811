#pragma once
#include "engine/Action.h"

#include <vector>

namespace engine {

// An ordered list of actions run by a UI event. Adding an action equal to one already listed (same
// target and operation) changes nothing, so a screen can wire itself again without doubling calls.
class UIEventList {
public:
    void Add(Action action);
    void Remove(const Action& action);
    // Replaces the whole list with one action.
    void Set(Action action);
    void Clear() { actions.clear(); }
    bool Contains(const Action& action) const;
    bool empty() const { return actions.empty(); }
    size_t size() const { return actions.size(); }
    // Runs a copy of the list, so an action may change the list; each action at its own exception
    // boundary.
    void Execute() const;

private:
    std::vector<Action> actions;
};

}  // namespace engine
