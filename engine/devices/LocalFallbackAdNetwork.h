#pragma once
#include "engine/devices/CallbackDelivery.h"
#include "engine/devices/FallbackAdNetwork.h"

#include <set>
#include <vector>

namespace engine {

// Placements that a test makes ready or not, watched to the end or skipped. A loaded placement
// shows once. Listeners are called through `delivery` (another thread on request).
class LocalFallbackAdNetwork : public FallbackAdNetwork {
public:
    void Initialize(std::string_view gameId, bool testMode, InitListener listener) override;
    bool IsInitialized() const override { return initialized; }
    void Load(std::string_view placement, LoadListener listener) override;
    void Show(std::string_view placement, ShowListener listener) override;

    bool initSucceeds = true;
    bool ready = true;      // loads succeed
    bool completes = true;  // a shown placement is watched to the end
    CallbackDelivery delivery;

    std::string gameId;
    bool testMode = false;
    std::vector<std::string> loads;
    std::vector<std::string> shown;  // placements actually shown

private:
    bool initialized = false;
    std::set<std::string, std::less<>> loaded;
};

}  // namespace engine
