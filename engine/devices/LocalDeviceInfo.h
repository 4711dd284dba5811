/*
 * Serves the device facts from public fields that are read at each call, so a changed field shows
 * in the next answer; the defaults describe a Linux device at API level 33.
 */
#pragma once
#include "engine/devices/DeviceInfo.h"

namespace engine {

// Answers whatever a test has set.
class LocalDeviceInfo : public DeviceInfo {
public:
    std::string DeviceId() const override { return deviceId; }
    std::string DeviceModel() const override { return deviceModel; }
    std::string OperatingSystem() const override { return operatingSystem; }
    int SdkLevel() const override { return sdkLevel; }

    std::string deviceId = "local-device-0001";
    std::string deviceModel = "Headless Device";
    std::string operatingSystem = "Linux";
    int sdkLevel = 33;
};

}  // namespace engine
