#include "engine/content/BuiltinComponents.h"

#include "engine/content/ComponentTypes.h"

namespace engine {

// The one place where engine modules' components meet the content data.
void RegisterBuiltinComponents(ComponentTypes& types) { (void)types; }

}  // namespace engine
