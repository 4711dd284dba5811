#pragma once

namespace engine {
class Templates;
}

// The buff effect templates the template registry's buff lists name ("StageBuff/Harvest",
// "EquipmentBuff/Revival2"): each builds its data template ("Buff/Harvest", "Buff/Revival2") with
// the effect class on its root, linked to the visuals it finds by name ("Effect" on an enemy,
// "Self" on the character, "Burst" with its "Particles"). A name already registered is left as it is.
void RegisterBuffTemplates(engine::Templates& templates);
