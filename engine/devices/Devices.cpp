#include "engine/devices/Devices.h"

#include "engine/devices/LocalAnalytics.h"
#include "engine/devices/LocalClipboard.h"
#include "engine/devices/LocalDeviceInfo.h"
#include "engine/devices/LocalFallbackAdNetwork.h"
#include "engine/devices/LocalForumKit.h"
#include "engine/devices/LocalGameCenterSignIn.h"
#include "engine/devices/LocalGamesSignIn.h"
#include "engine/devices/LocalNetwork.h"
#include "engine/devices/LocalNotificationPermission.h"
#include "engine/devices/LocalNotificationScheduler.h"
#include "engine/devices/LocalPrimaryAdNetwork.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "engine/devices/LocalReviewPrompt.h"
#include "engine/devices/LocalUrlOpener.h"
#include "engine/devices/LocalVibration.h"

namespace engine {

Devices::Devices() { Reset(); }

Devices::~Devices() = default;

Devices& Devices::Main() {
    // Built on the first call and shared by all later ones; the language makes that first
    // construction safe across threads.
    static Devices devices;
    return devices;
}

// Assigning a unique_ptr slot destroys the service it held, so raw pointers or references taken
// from it earlier dangle after a Reset. A service in a shared slot lives on while someone else
// holds it.
void Devices::Reset() {
    info = std::make_unique<LocalDeviceInfo>();
    network = std::make_unique<LocalNetwork>();
    clipboard = std::make_unique<LocalClipboard>();
    vibration = std::make_unique<LocalVibration>();
    notifications = std::make_unique<LocalNotificationScheduler>();
    permissions = std::make_unique<LocalNotificationPermission>();
    review = std::make_unique<LocalReviewPrompt>();
    urls = std::make_unique<LocalUrlOpener>();
    analytics = std::make_unique<LocalAnalytics>();
    primaryAds = std::make_unique<LocalPrimaryAdNetwork>();
    fallbackAds = std::make_unique<LocalFallbackAdNetwork>();
    forum = std::make_unique<LocalForumKit>();
    UseGameCenter(std::make_shared<LocalGameCenterSignIn>());
    UseGamesSignIn(std::make_shared<LocalGamesSignIn>());
    UseStore(std::make_shared<LocalPurchaseStore>());
}

void Devices::UseGamesSignIn(std::shared_ptr<LocalGamesSignIn> service) {
    // The first slot copies the pointer and the second takes it over; moving first would leave the
    // other slot null. Both then reach the same object, so the verifier knows the codes the
    // sign-in issued.
    gamesSignIn = service;
    gamesAuthVerifier = std::move(service);
}

void Devices::UseGameCenter(std::shared_ptr<LocalGameCenterSignIn> service) {
    gameCenter = service;
    gameCenterAuthVerifier = std::move(service);
}

void Devices::UseStore(std::shared_ptr<LocalPurchaseStore> service) {
    store = service;
    receiptVerifier = std::move(service);
}

}  // namespace engine
