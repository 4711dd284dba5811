#pragma once
#include "engine/Component.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {

class UISystem;

// Base of every UI component: it joins the current application's UI system when created and leaves
// it when its memory goes, so the system can reach UI components without walking the scene.
class UIBehaviour : public Component {
public:
    ~UIBehaviour() override;

    // What DumpTree prints for this component, as "[kind] details"; empty prints nothing.
    virtual std::string Describe() const { return {}; }

protected:
    UIBehaviour();
    UISystem& ui() const { return *system; }
    // Runs in the UI pass at the end of each frame, for active and enabled components. This one does
    // nothing and notes so for the component's type, whose components the pass then leaves out: a
    // kind that has work here overrides it without calling it.
    virtual void UIUpdate();

private:
    friend class UISystem;
    UISystem* system;
    uint64_t sequence = 0;  // creation order, for ties in depth
    // Places in the system's lists: all members, and one list per kind the component is.
    static constexpr int kKinds = 7;  // UISystem::Kind
    size_t slot = 0;
    size_t stepSlot = 0;
    std::array<size_t, kKinds> kindSlot{};
    uint8_t kinds = 0;
    bool classified = false;
    bool* passIdle = nullptr;  // its type's note in the system, once classified
};

}  // namespace engine
