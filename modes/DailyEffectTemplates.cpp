#include "modes/DailyEffectTemplates.h"

#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "modes/CombatRationObj.h"

#include <string>

void RegisterDailyEffectTemplates(engine::Templates& templates) {
    // The factory's name differs from its data template's, so that the data template cannot stand
    // in for it (a bare tree without the effect class).
    const std::string name = "Daily/CombatRation";
    const std::string data = "DailyEffect/CombatRation";
    if (templates.Contains(name)) return;
    templates.Register(name, [&templates, data](engine::GameObject* parent) {
        return templates.InstantiateData(data, parent, [](engine::GameObject* root) { root->AddComponent<CombatRationObj>(); });
    });
}
