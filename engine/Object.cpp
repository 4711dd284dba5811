#include "engine/Object.h"

#include "engine/Assert.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Registry {
    std::vector<Slot> slots{1};  // slot 0 stays empty so that a default id names nothing
    std::vector<uint32_t> free;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& r = R();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    r.slots[index].object = this;
    id = {index, r.slots[index].generation};
}

Object::~Object() {
    if (!destroyed) Unregister();
}

void Object::Unregister() {
    Registry& r = R();
    RS_ASSERT(id.index < r.slots.size() && r.slots[id.index].object == this);
    Slot& slot = r.slots[id.index];
    slot.object = nullptr;
    ++slot.generation;
    r.free.push_back(id.index);
    destroyed = true;
}

Object* Object::Resolve(ObjectId id) {
    const Registry& r = R();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
