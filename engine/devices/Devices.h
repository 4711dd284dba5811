#pragma once
#include "engine/devices/Analytics.h"
#include "engine/devices/Clipboard.h"
#include "engine/devices/DeviceInfo.h"
#include "engine/devices/FallbackAdNetwork.h"
#include "engine/devices/ForumKit.h"
#include "engine/devices/GameCenterSignIn.h"
#include "engine/devices/GamesAuthVerifier.h"
#include "engine/devices/GamesSignIn.h"
#include "engine/devices/Network.h"
#include "engine/devices/NotificationPermission.h"
#include "engine/devices/NotificationScheduler.h"
#include "engine/devices/PrimaryAdNetwork.h"
#include "engine/devices/PurchaseStore.h"
#include "engine/devices/ReceiptVerifier.h"
#include "engine/devices/ReviewPrompt.h"
#include "engine/devices/UrlOpener.h"
#include "engine/devices/Vibration.h"

#include <memory>

namespace engine {

class LocalGameCenterSignIn;
class LocalGamesSignIn;
class LocalPurchaseStore;

// The device services the game calls, each a local stand-in until a test puts its own in the
// slot. The sign-in services and the store share their stand-in with the verifier the back end
// asks, so they are held shared; replace both halves together (UseGamesSignIn, UseGameCenter,
// UseStore).
struct Devices {
    Devices();
    ~Devices();

    // The services the game reaches.
    static Devices& Main();
    // Fresh local stand-ins in every slot.
    void Reset();

    void UseGamesSignIn(std::shared_ptr<LocalGamesSignIn> service);
    void UseGameCenter(std::shared_ptr<LocalGameCenterSignIn> service);
    void UseStore(std::shared_ptr<LocalPurchaseStore> service);

    std::unique_ptr<DeviceInfo> info;
    std::unique_ptr<Network> network;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<Vibration> vibration;
    std::unique_ptr<NotificationScheduler> notifications;
    std::unique_ptr<NotificationPermission> permissions;
    std::unique_ptr<ReviewPrompt> review;
    std::unique_ptr<UrlOpener> urls;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<PrimaryAdNetwork> primaryAds;
    std::unique_ptr<FallbackAdNetwork> fallbackAds;
    std::unique_ptr<ForumKit> forum;
    std::shared_ptr<GameCenterSignIn> gameCenter;
    std::shared_ptr<GamesAuthVerifier> gameCenterAuthVerifier;
    std::shared_ptr<GamesSignIn> gamesSignIn;
    std::shared_ptr<GamesAuthVerifier> gamesAuthVerifier;
    std::shared_ptr<PurchaseStore> store;
    std::shared_ptr<ReceiptVerifier> receiptVerifier;
};

}  // namespace engine
