#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"

#include <string>

namespace engine {

// A screen's parts are bound from its template by path and may be missing: these pass over a
// missing one.
inline void Show(GameObject* object, bool on) {
    if (object != nullptr) object->SetActive(on);
}

inline void Show(Component* part, bool on) {
    if (part != nullptr) part->gameObject()->SetActive(on);
}

inline void SetText(UILabel* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

}  // namespace engine
