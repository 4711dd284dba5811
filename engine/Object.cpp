#include "engine/Object.h"

#include "engine/Assert.h"
#include "engine/Growth.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;  // the free slot given out after this one, once this is free; 0 ends
};

// The slots of every object ever alive at once: a long run's pools keep raising that peak now and
// then, so the slots grow by a quarter at a time rather than doubling, and the free ones chain
// through their own slots, last freed first.
struct Registry {
    std::vector<Slot> slots{1};  // slot 0 stays empty so that a default id names nothing
    uint32_t firstFree = 0;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

Object::Object() {
    Registry& r = R();
    uint32_t index;
    if (r.firstFree != 0) {
        index = r.firstFree;
        r.firstFree = r.slots[index].nextFree;
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        GrowByAQuarter(r.slots);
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
    slot.nextFree = r.firstFree;
    r.firstFree = id.index;
    destroyed = true;
}

Object* Object::Resolve(ObjectId id) {
    const Registry& r = R();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
