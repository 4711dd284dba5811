#pragma once

namespace engine {
class Templates;
}

// The templates of what enemies drop ("Enemy/PotionItem", "Enemy/GoldItem", "Enemy/ScrollItem",
// "Enemy/ExpItem", "Enemy/WindFieldItem", the names the scene's enemy-item list gives), each the
// content's data template of its kind ("Drop/Potion" ...) with the drop's behaviour linked to its
// body, picture and effect animator. Registering again changes nothing.
void RegisterEnemyItemTemplates(engine::Templates& templates);
