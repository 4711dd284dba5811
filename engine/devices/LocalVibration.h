#pragma once
#include "engine/devices/Vibration.h"

#include <vector>

namespace engine {

// Keeps the length of every pulse asked for.
class LocalVibration : public Vibration {
public:
    void Vibrate(int milliseconds) override { pulses.push_back(milliseconds); }

    std::vector<int> pulses;
};

}  // namespace engine
