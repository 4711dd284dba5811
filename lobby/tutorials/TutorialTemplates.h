#pragma once

namespace engine {
class Templates;
}

// Registers a template for every tutorial of the content's "tutorials" entries, by name
// ("Tutorial/Stage1", "Tutorial/unlockItem"): each entry names its class and its page table, and its
// template builds the tutorial with its talk box, its block, the pointing pages its table asks for
// and the class's own parts. A name already registered is left as it is; an entry naming no known
// class is logged and gets no template.
void RegisterTutorials(engine::Templates& templates);

inline constexpr const char* kTutorialContentKind = "tutorials";
