#pragma once
#include <string>

namespace engine {
class Templates;
}

// The character and weapon templates of the sample content take their game components here: the
// data templates give the objects, bodies, colliders and animator, these factories add the
// character, its sensors, the weapon scheme and its hit boxes and link them together, under the
// names the scene's template lists give by character index ("Player/0") and control scheme
// ("Weapon/0", "Weapon/1"). Registering again changes nothing.
void RegisterCharacterTemplates(engine::Templates& templates);

// The registry name of the main skill slot template that carries a skill kind (a skill row's
// effect number), for a character whose main-skill book asks for a kind its template lacks.
std::string SkillTemplateName(int effect);
