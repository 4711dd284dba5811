#pragma once

namespace engine {

class ComponentTypes;

// The UI's components under their class names, for templates; the fields are listed in
// docs/content-ui.md.
void RegisterUIComponents(ComponentTypes& types);

}  // namespace engine
