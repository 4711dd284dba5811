/*
 * Reports how the device is connected, with the yes-or-no check derived from the one overridable
 * query.
 */
#pragma once

namespace engine {

class Network {
public:
    enum class Reachability { NOT_REACHABLE, VIA_CARRIER, VIA_LOCAL_AREA };

    virtual ~Network() = default;
    virtual Reachability GetReachability() const = 0;
    bool IsReachable() const { return GetReachability() != Reachability::NOT_REACHABLE; }
};

}  // namespace engine
