#include "modes/DailyEffectTemplates.h"

#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "modes/CombatRationObj.h"
#include "modes/DailyDungeonEffectMarkers.h"

#include <string>

void RegisterDailyEffectTemplates(engine::Templates& templates) {
    const std::string name = "Daily/CombatRation";
    if (templates.Contains(name)) return;
    templates.Register(name, [&templates, name](engine::GameObject* parent) {
        return templates.InstantiateData(name, parent, [](engine::GameObject* root) { root->AddComponent<CombatRationObj>(); });
    });
}
