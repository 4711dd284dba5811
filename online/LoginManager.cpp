/*
 * Runs the login component's start-up: it claims the single instance, loads the language,
 * configures the games sign-in and asks for the review information, and in Start brings up the
 * forum kit. The device services are optional, and the set-up of an absent one is passed over.
 */
#include "online/LoginManager.h"

#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/SingleInstance.h"
#include "engine/devices/Devices.h"

namespace {

// Deployment settings; the code holds no value for any of them. The secret is never logged.
constexpr const char* kForumIdKey = "forumId";
constexpr const char* kForumClientIdKey = "forumClientId";
constexpr const char* kForumClientSecretKey = "forumClientSecret";
// 1 switches the games sign-in service's own debug log on; it is off otherwise.
constexpr const char* kGamesSignInDebugLogKey = "gamesSignInDebugLog";

}  // namespace

void LoginManager::Awake() {
    // A component that fails to claim the instance leaves before it changes any shared state;
    // Start makes the matching check, so the forum kit is not initialised by a duplicate.
    if (!engine::ClaimInstance(instance, this)) return;
    // The bingo board lists its missions from the start.
    bingoRefresh = true;
    LoadLanguage();
    ConfigureGamesSignIn();
    SetPlayerReviewReview();
}

void LoginManager::Start() {
    if (instance == this) InitializeForum();
}

void LoginManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

void LoginManager::ConfigureGamesSignIn() {
    const auto& games = engine::Devices::Main().gamesSignIn;
    if (games == nullptr) return;
    engine::GamesSignIn::Config config;
    config.requestServerAuthCode = true;
    config.forceRefresh = false;
    config.requestEmail = true;
    config.scopes = {"profile"};
    games->Configure(config);
    games->SetDebugLog(engine::SettingsStore::Main().GetInt(kGamesSignInDebugLogKey, 0) == 1);
    games->Activate();
}

void LoginManager::InitializeForum() {
    engine::ForumKit* forum = engine::Devices::Main().forum.get();
    if (forum == nullptr) return;
    engine::SettingsStore& settings = engine::SettingsStore::Main();
    const std::string secret = settings.GetString(kForumClientSecretKey);
    if (secret.empty()) {
        // The warning names the setting's key, not its value.
        engine::Log::Warning("the forum kit stays off: the setting '{}' is not set", kForumClientSecretKey);
        return;
    }
    forum->Initialize(settings.GetString(kForumIdKey), settings.GetString(kForumClientIdKey), secret);
    forum->SetMenuCodeHandler([](std::string code) {
        // The kit is looked up again when the handler runs, since a pointer captured at set-up
        // could outlive it. Any menu code ends the kit.
        if (engine::ForumKit* kit = engine::Devices::Main().forum.get()) kit->Terminate();
        engine::Log::Info("forum menu code {}", code);
    });
    engine::Log::Info("forum kit: {}", forum->AuthorizationSettings());
    forum->SetScreenshotFeedPosts(false);
}
