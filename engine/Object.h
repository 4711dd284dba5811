#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Index plus generation: index 0 is never used, so a default id names no object.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNone() const { return index == 0; }
};

// Base of everything that lives in a scene: game objects and their components. A destroyed object
// leaves the registry at once, so a handle to it tests as gone before its memory is released.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id; }
    bool IsDestroyed() const { return destroyed; }

    // The live object behind an id, or nullptr once it has been destroyed.
    static Object* Resolve(ObjectId id);

protected:
    Object();

private:
    friend class Application;
    friend class GameObject;
    // Leaves the registry: every handle to the object tests as gone from now on.
    void Unregister();
    ObjectId id;
    bool destroyed = false;
};

// A reference that knows when its object is gone: "is it destroyed?" is a cheap, safe question.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : id(object ? object->Id() : ObjectId{}) {}  // NOLINT: as convenient as a pointer

    T* Get() const { return static_cast<T*>(Object::Resolve(id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return id == o.id; }
    ObjectId Id() const { return id; }
    void Reset() { id = {}; }

private:
    ObjectId id;
};

}  // namespace engine
