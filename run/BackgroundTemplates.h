#pragma once

namespace engine {
class Templates;
}

// The stage background templates by background index ("Background/0" ... "Background/5", the
// names the scene's background list gives): the content's strip of three layers, each a
// BackgroungLoop with its depth, speed and strip length, showing the pictures of the index.
// Registering again changes nothing.
void RegisterBackgroundTemplates(engine::Templates& templates);
