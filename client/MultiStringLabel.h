#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>

// Beside a label: remembers the text code the label shows, so that applying it again (after a
// language change) translates from the code and not from the translated text; it also sets the
// label's font and bold style from its LabelSetting or the login manager's defaults.
class MultiStringLabel : public engine::Component {
public:
    // The code this label shows; empty when its text is not a code.
    std::string inputCode;
    bool positionCheck = false;
    // The label's local position at the first application; later moves start from it.
    engine::Vector3 labelPosition;

    // Applies itself once when its object first wakes, unless it was applied already.
    void Awake() override;
    void SetLabel();

    // Node and, depth first in child order, every descendant (inactive ones included): a label
    // without an adapter gets one, applied at once.
    static void AddToAllLabels(engine::GameObject* node);
    // The same walk, applying only the adapters already there.
    static void LanguageChangeAllLabels(engine::GameObject* node);

private:
    bool applied = false;
};
