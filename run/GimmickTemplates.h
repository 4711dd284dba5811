#pragma once

namespace engine {
class Templates;
}

// The map gimmicks' templates: the content's trees with the gimmick behaviour added.
void RegisterGimmickTemplates(engine::Templates& templates);
