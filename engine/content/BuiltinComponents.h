#pragma once

namespace engine {

class ComponentTypes;

// Registers the engine's own components under the type names content data uses for them.
void RegisterBuiltinComponents(ComponentTypes& types);

}  // namespace engine
