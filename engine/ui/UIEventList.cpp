#include "engine/ui/UIEventList.h"

#include "engine/Application.h"

#include <algorithm>

namespace engine {

void UIEventList::Add(Action action) {
    if (!action || Contains(action)) return;
    actions.push_back(std::move(action));
}

void UIEventList::Remove(const Action& action) {
    const auto it = std::find(actions.begin(), actions.end(), action);
    if (it != actions.end()) actions.erase(it);
}

void UIEventList::Set(Action action) {
    actions.clear();
    Add(std::move(action));
}

bool UIEventList::Contains(const Action& action) const {
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

void UIEventList::Execute() const {
    const std::vector<Action> copy = actions;
    for (const Action& a : copy) Application::Guard("UI event", [&] { a(); });
}

}  // namespace engine
