#pragma once
#include "engine/devices/Network.h"

namespace engine {

// Online unless a test takes the device offline.
class LocalNetwork : public Network {
public:
    Reachability GetReachability() const override { return reachability; }

    Reachability reachability = Reachability::VIA_LOCAL_AREA;
};

}  // namespace engine
