/*
 * Interface for pulsing the device's vibration for a given number of milliseconds.
 */
#pragma once

namespace engine {

class Vibration {
public:
    virtual ~Vibration() = default;
    virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace engine
