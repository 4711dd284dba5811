#pragma once
#include <string>

namespace engine {

// Facts of the device the game runs on.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    // Stable for the device; the guest sign-in's identity.
    virtual std::string DeviceId() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
    // The phone system's API level, which decides how permissions are asked for.
    virtual int SdkLevel() const = 0;
};

}  // namespace engine
