#pragma once
#include "engine/anim/AnimationClip.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorParameter {
    enum class Type { FLOAT, INT, BOOL, TRIGGER };
    std::string name;
    Type type = Type::FLOAT;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorState {
    std::string name;
    int nameHash = 0;
    const AnimationClip* clip = nullptr;
    float speed = 1;
    // A float parameter that multiplies the speed, so code can time a clip without editing it.
    std::string speedParameter;
    // The state that follows when a clip that does not loop has played to its end; empty stays.
    std::string next;
};

// The states of layer 0 with their clips, and the parameters the animator starts with.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorParameter> parameters;

    // Index into states, or -1.
    int FindState(std::string_view stateName) const {
        for (size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == stateName) return static_cast<int>(i);
        }
        return -1;
    }
};

}  // namespace engine
