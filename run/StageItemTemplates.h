#pragma once

namespace engine {
class Templates;
}

// The stage item templates by kind ("Map/GoldItem" ... "Map/WindFieldItem", the names the scene's
// template list gives by item type). Each builds the content's data template of its kind
// ("Item/Gold" ...) when there is one, else a bare tagged trigger with a picture, and adds the
// kind's behaviour linked to the picture and the effect animator. Registering again changes
// nothing.
void RegisterStageItemTemplates(engine::Templates& templates);
