#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <typeinfo>

namespace engine {

// A callback that compares equal to another naming the same target and operation, so a back-key
// list or an event list can remove "this object's close" without keeping the handle. A callback
// made from a plain function object equals only its own copies.
class Action {
public:
    Action() = default;
    explicit Action(std::function<void()> fn) : call(std::move(fn)), uniqueId(NextId()) {}

    template <typename T>
    static Action Of(T* target, void (T::*method)()) {
        static_assert(sizeof(method) <= sizeof(OperationBytes), "member pointer larger than expected");
        Action a;
        a.target = target;
        a.type = &typeid(T);
        std::memcpy(a.operation.data(), &method, sizeof(method));
        a.member = &CallMember<T>;
        return a;
    }

    void operator()() const {
        if (member) {
            member(*this);
        } else if (call) {
            call();
        }
    }
    explicit operator bool() const { return member != nullptr || static_cast<bool>(call); }
    const void* Target() const { return target; }

    bool operator==(const Action& o) const {
        if (uniqueId != 0 || o.uniqueId != 0) return uniqueId == o.uniqueId;
        return target == o.target && type == o.type && operation == o.operation && target != nullptr;
    }

private:
    using OperationBytes = std::array<unsigned char, 16>;
    static uint64_t NextId() {
        static std::atomic<uint64_t> next{1};
        return next++;
    }

    // A target's operation is called from the kept pointer and bytes, so that a copy of the action
    // copies no function object (one holding both would not fit in std::function's own room).
    template <typename T>
    static void CallMember(const Action& a) {
        void (T::*method)();
        std::memcpy(&method, a.operation.data(), sizeof(method));
        (static_cast<T*>(const_cast<void*>(a.target))->*method)();
    }

    std::function<void()> call;
    void (*member)(const Action&) = nullptr;
    const void* target = nullptr;
    const std::type_info* type = nullptr;
    OperationBytes operation{};
    uint64_t uniqueId = 0;
};

}  // namespace engine
