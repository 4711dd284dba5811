// Push registration with the back end, the notification permission and the review prompt.
#include "backend/Client.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/devices/Devices.h"
#include "online/LoginManager.h"

#include <mutex>

namespace {

constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

// The push service writes the token from its own thread.
std::mutex tokenMutex;
// Read and written only under tokenMutex, through PushToken and SetPushToken.
std::string pushToken;

}  // namespace

std::string LoginManager::PushToken() {
    const std::lock_guard lock(tokenMutex);
    // Returned by value, so the copy is made before the lock is released.
    return pushToken;
}

void LoginManager::SetPushToken(std::string token) {
    const std::lock_guard lock(tokenMutex);
    pushToken = std::move(token);
}

// Needs a token, a signed-in account and a client, and does nothing without them, so it has effect
// only when called after all three are there. The token is copied once, so the one tested is the
// one sent even if the push service replaces it meanwhile.
void LoginManager::RegisterForPush() {
    engine::Log::Info("RegisterForPush");
    const std::string token = PushToken();
    if (token.empty() || accountId.empty() || client == nullptr) return;
    backend::PushRegistrationRequest request;
    request.deviceToken = token;
    request.sendPushNotificationConfirmation = true;
    request.confirmationMessage = "Push notifications registered successfully";
    client->RegisterForAndroidPush(
        request, [](const backend::Empty&) { OnPushRegistrationSuccess(); }, OnPushRegistrationFail);
}

void LoginManager::OnPushRegistrationSuccess() { engine::Log::Info("push registration succeeded"); }

void LoginManager::OnPushRegistrationFail(const backend::ErrorReport& error) {
    engine::Log::Error("push registration failed: {}", error.GenerateErrorReport());
}

void LoginManager::CheckPermission() {
    engine::Log::Info("CheckPermission");
    if (instance != nullptr) instance->StartCoroutine(instance->CheckNotificationPermission());
}

// Asks on Android only, and only while the permission is missing; nothing here reads the player's
// reply.
engine::Routine LoginManager::CheckNotificationPermission() {
    if (engine::Platform::Current() != engine::Platform::Kind::ANDROID) co_return;
    engine::Devices& devices = engine::Devices::Main();
    engine::Log::Info("CheckPermission sdk : {}", devices.info->SdkLevel());
    if (devices.permissions->HasPermission(kNotificationPermission)) co_return;
    engine::Log::Info("CheckPermission permission false : {}", kNotificationPermission);
    devices.permissions->RequestPermission(kNotificationPermission);
    // Gives the dialog time to take the focus; without the pause appOn could still be true and the
    // wait below would end at once.
    co_await engine::WaitForSeconds(1.0f);
    // The system's dialog holds the focus until it closes.
    co_await engine::WaitUntil([] { return appOn; });
}
