/*
 * Looks up an object's tintable component, answering nullptr for a null object too.
 */
#include "engine/render/ColorTarget.h"

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

ColorTarget* ColorTarget::Find(const GameObject* object) {
    return object ? object->GetComponent<ColorTarget>() : nullptr;
}

}  // namespace engine
