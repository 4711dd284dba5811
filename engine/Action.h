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
        a.call = [target, method] { (target->*method)(); };
        return a;
    }

    void operator()() const {
        if (call) call();
    }
    explicit operator bool() const { return static_cast<bool>(call); }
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

    std::function<void()> call;
    const void* target = nullptr;
    const std::type_info* type = nullptr;
    OperationBytes operation{};
    uint64_t uniqueId = 0;
};

}  // namespace engine
