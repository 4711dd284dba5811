#pragma once
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/UILabel.h"

#include <string>
#include <vector>

namespace datatest {

// The text of the label a button or toggle carries.
inline std::string LabelText(const engine::Component* control) {
    const engine::Transform* label = control->gameObject()->transform().Find("Label");
    return label != nullptr ? label->gameObject()->GetComponent<engine::UILabel>()->text() : "(no label)";
}

// "path/of/object: text" of each shown label under the roots that shows a text code in place of
// its text.
inline std::vector<std::string> LabelsShowingCodes(const std::vector<engine::GameObject*>& roots) {
    std::vector<std::string> shown;
    for (const engine::GameObject* root : roots) {
        for (const engine::UILabel* label : root->GetComponentsInChildren<engine::UILabel>()) {
            if (!MultiString::LooksLikeCode(label->text())) continue;
            std::string path = label->name();
            for (const engine::Transform* up = label->transform().parent(); up != nullptr; up = up->parent()) {
                path = up->gameObject()->name + "/" + path;
            }
            shown.push_back(path + ": " + label->text());
        }
    }
    return shown;
}

}  // namespace datatest
