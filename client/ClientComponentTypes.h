#pragma once

namespace engine {
class ComponentTypes;
}

// Lets templates carry the client services' components with their content-supplied settings.
// The game registers them once, before it builds its first template.
void RegisterClientComponentTypes(engine::ComponentTypes& types);
