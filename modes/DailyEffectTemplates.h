#pragma once

namespace engine {
class Templates;
}

// The daily dungeon effect templates the template registry's daily effect list names
// ("Daily/CombatRation"): each builds its data template ("DailyEffect/CombatRation") with the effect
// class on its root. A name already registered is left as it is.
void RegisterDailyEffectTemplates(engine::Templates& templates);
