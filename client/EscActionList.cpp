#include "client/EscActionList.h"

#include <algorithm>

void EscActionList::Add(const engine::Action& action) {
    if (!action || Contains(action)) return;
    actions.insert(actions.begin(), action);
}

void EscActionList::Remove(const engine::Action& action) {
    actions.erase(std::remove(actions.begin(), actions.end(), action), actions.end());
}

void EscActionList::RunFirst() const {
    if (actions.empty()) return;
    // A copy: the action usually takes itself off the list while it runs.
    const engine::Action first = actions.front();
    first();
}

bool EscActionList::Contains(const engine::Action& action) const {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}
