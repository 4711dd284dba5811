/*
 * Signs the player in by device id, test id, games account or game center, then fetches the server
 * clock, settles the display name and loads the event schedule. Each sign-in method first raises
 * signInAttempt, and back-end answers go through InAttempt so that one from an attempt given up on
 * is dropped. One watch runs beside this: SignInStepStarted arms a timer for the step in flight
 * and the next step replaces it, while a refusal that ends the attempt calls SignInStepDone before
 * the failure is shown. Later steps read the account from loginResultPayload, displayName and
 * player.
 */
#include "online/LoginManager.h"

#include "backend/Client.h"
#include "data/MultiString.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/devices/Devices.h"
#include "online/StartSceneManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

#include <algorithm>
#include <optional>
#include <random>
#include <string_view>

namespace {

constexpr const char* kDeviceIdKey = "deviceId";
constexpr const char* kTestDeviceIdKey = "testDeviceId";
// The guest account's credential, in a file of its own so that damaged settings cannot take it.
constexpr const char* kDeviceIdFile = "device-id";
// Its second copy: a damaged or lost first file is taken back from it.
constexpr const char* kDeviceIdCopyFile = "device-id.copy";

// What a made id looks like, and any id an earlier settings file kept: printable, one token.
bool IsDeviceId(std::string_view id) {
    // The range test keeps out spaces, line breaks, DEL and bytes above ASCII, whether char is
    // signed or not: a signed one is negative there and fails the first half, an unsigned one
    // fails the second.
    return !id.empty() && id.size() <= 256 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// A missing file, a failed read and a malformed id all come back as nullopt, so DeviceId treats
// them alike. Nothing is trimmed: an id followed by a line break counts as damaged.
std::optional<std::string> ReadDeviceId(const char* file) {
    if (!engine::Files::Exists(file)) return std::nullopt;
    std::optional<std::string> id = engine::Files::ReadText(file);
    if (!id || !IsDeviceId(*id)) return std::nullopt;
    return id;
}

std::string NewSecret() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string secret(32, '0');
    // A play with a seed makes the same device from the same seed, and another from another.
    if (engine::Random::PlaySeed()) {
        engine::Random source(static_cast<uint64_t>(engine::DateTime::Now().Ticks()));
        for (char& c : secret) c = kHex[source.Range(0, 16)];
        return secret;
    }
    std::random_device source;
    for (char& c : secret) c = kHex[source() % 16];
    return secret;
}

// Asks for what StoreAccountData and the profile load read from the answer. Account info and
// linked accounts are left out: callers that need the first set getUserAccountInfo themselves, and
// SignInGoogleWithCode can read the second with a call of its own.
backend::PlayerInfoRequest FullDataRequest() {
    backend::PlayerInfoRequest info;
    info.getPlayerProfile = true;
    info.profileConstraints.showAvatarUrl = true;
    info.profileConstraints.showBannedUntil = true;
    info.profileConstraints.showDisplayName = true;
    info.profileConstraints.showStatistics = true;
    info.getPlayerStatistics = true;
    info.getUserData = true;
    info.getUserInventory = true;
    info.getUserVirtualCurrency = true;
    return info;
}

}  // namespace

int LoginManager::LanguageOfSystem() {
    using L = engine::Platform::Language;
    switch (engine::Platform::SystemLanguage()) {
    case L::KOREAN: return static_cast<int>(LANGUAGE::KOR);
    case L::JAPANESE: return static_cast<int>(LANGUAGE::JP);
    case L::CHINESE:
    case L::CHINESE_SIMPLIFIED: return static_cast<int>(LANGUAGE::CHS);
    case L::CHINESE_TRADITIONAL: return static_cast<int>(LANGUAGE::CHT);
    case L::FRENCH: return static_cast<int>(LANGUAGE::FR);
    case L::GERMAN: return static_cast<int>(LANGUAGE::DE);
    case L::SPANISH: return static_cast<int>(LANGUAGE::ES);
    default: return static_cast<int>(LANGUAGE::ENG);
    }
}

// A stored value counts only from 1 to 8, so the default 0 and a stray 9 both fall back to the
// system's language. That choice is saved at once, so a later change of the system's language does
// not alter the game's.
int LoginManager::LoadLanguage() {
    engine::SettingsStore& settings = engine::SettingsStore::Main();
    const int stored = settings.GetInt("language", 0);
    if (stored >= 1 && stored <= 8) return language = stored;
    language = LanguageOfSystem();
    settings.SetInt("language", language);
    settings.Save();
    return language;
}

// Looks in order at the first file, its copy and the settings, and makes a new id only when none
// holds a usable one, because a new id means a new guest account. For example, with the first file
// damaged and the copy good, the damaged file is moved aside, the copy's id is written back to the
// first place and the copy is left alone.
std::string LoginManager::DeviceId() {
    const std::optional<std::string> stored = ReadDeviceId(kDeviceIdFile);
    const std::optional<std::string> copy = ReadDeviceId(kDeviceIdCopyFile);
    if (stored) {
        if (copy != stored) engine::Files::WriteText(kDeviceIdCopyFile, *stored);
        return *stored;
    }
    // Not what a write of ours leaves: kept for a look, and the account is still in the copy or the settings.
    if (engine::Files::MoveAside(kDeviceIdFile)) engine::Log::Error("sign-in: the device id file was damaged");
    // A folder from before the id had a file of its own keeps the settings' id, and with it the account.
    engine::SettingsStore& settings = engine::SettingsStore::Main();
    std::string id = copy ? *copy : settings.GetString(kDeviceIdKey);
    if (!IsDeviceId(id)) id = NewSecret();
    if (!engine::Files::WriteText(kDeviceIdFile, id)) {
        // Then the settings hold it, as they did before, so this folder keeps one account.
        settings.SetString(kDeviceIdKey, id);
        settings.Save();
    }
    if (copy != id) engine::Files::WriteText(kDeviceIdCopyFile, id);
    return id;
}

// Tells whether DeviceId would find an id, without its side effects: nothing is made, moved or
// written here.
bool LoginManager::DeviceIdKept() {
    return ReadDeviceId(kDeviceIdFile) || ReadDeviceId(kDeviceIdCopyFile) ||
           IsDeviceId(engine::SettingsStore::Main().GetString(kDeviceIdKey));
}

void LoginManager::ShowDelayMessage() {
    if (StartSceneManager::instance != nullptr) {
        StartSceneManager::instance->ShowScreenPopup(MultiString::Text("message_delayLogin"), false);
    }
}

// Must run before a method wraps its callbacks, so that they belong to the new attempt. Clearing
// both flags keeps loads finished for an earlier attempt from counting towards this one.
void LoginManager::BeginSignInAttempt() {
    ++signInAttempt;
    loadServerTime = false;
    loadTitleData = false;
}

// Raises the number although no new attempt begins, which is enough to outdate the callbacks still
// on their way. The clock's first fetch belongs to the attempt too and is cancelled with it.
void LoginManager::AbandonSignInAttempt() {
    ++signInAttempt;
    loadServerTime = false;
    loadTitleData = false;
    if (TimeServer::instance != nullptr) TimeServer::instance->CancelFirstFetch();
}

// With attempt 3 given up on, signInAttempt is 4, so an answer carrying 3 gets true and the caller
// must drop it; what names it in the log.
bool LoginManager::IsAbandoned(int attempt, const char* what) {
    if (attempt == signInAttempt) return false;
    engine::Log::Warning("sign-in: {} of an attempt given up on is dropped", what);
    return true;
}

// Watches one step at a time. The timer keeps its step number by value and is not withdrawn: if
// step 5 is followed by step 6, timer 5 still fires, sees 6 in signInStep and does nothing.
// extraSeconds makes room for a planned wait before a retry.
void LoginManager::SignInStepStarted(double extraSeconds) {
    signInWatched = true;
    const int step = ++signInStep;
    engine::MainThreadQueue::Main().PostAfterSeconds(kSignInStepTimeout + extraSeconds, [step] {
        if (!signInWatched || step != signInStep) return;
        signInWatched = false;
        engine::Log::Error("a sign-in step had no answer");
        // Whatever that step answers later, the player's next attempt must not meet it.
        AbandonSignInAttempt();
        ShowLoginFailure();
    });
}

// Ends the watch with no step to follow: both the cleared flag and the raised number make a
// pending timer return early.
void LoginManager::SignInStepDone() {
    signInWatched = false;
    ++signInStep;
}

void LoginManager::SetNewPlayer() { player = std::make_shared<Player>(); }

void LoginManager::OnServerError(const backend::ErrorReport& error) {
    engine::Log::Error(error.GenerateErrorReport());
}

// Starts the sign-in used last. An unset lastLogin reads as 0 and goes the device way, like 1,
// which a device sign-in saves; 2 goes to the games account. Without a network no attempt begins,
// and the login choice is shown with the network popup.
void LoginManager::Login() {
    if (!engine::Devices::Main().network->IsReachable()) {
        if (StartSceneManager* start = StartSceneManager::instance) {
            start->ShowLoginChoice();
            start->NetworkCheckPopupOn();
        }
        return;
    }
    SetNewPlayer();
    if (testLogin == TestLogin::SELF) {
        Login_AndroidID_Test();
        return;
    }
    const int kind = engine::SettingsStore::Main().GetInt("lastLogin", 0);
    if (kind == 0 || kind == 1) {
        Login_AndroidDeviceID();
    } else if (kind == 2) {
        Login_Google();
    }
}

void LoginManager::Login_AndroidDeviceID() {
    BeginSignInAttempt();
    if (StartSceneManager::instance != nullptr) StartSceneManager::instance->ShowSignInMessages();
    if (auto& games = engine::Devices::Main().gamesSignIn) games->SignOut();
    SetNewPlayer();
    if (client == nullptr) {
        engine::Log::Error("sign-in: no back end");
        return;
    }
    SignInStepStarted();
    client->LoginWithAndroidDeviceID(
        {titleId, DeviceId(), true, FullDataRequest()},
        InAttempt("the sign-in's answer",
                  [](const backend::LoginResult& result) {
                      // The kind is saved only once the back end has accepted, so a refused
                      // attempt does not change what Login picks next time.
                      engine::SettingsStore::Main().SetInt("lastLogin", 1);
                      engine::SettingsStore::Main().Save();
                      ApplyAccountData(result);
                  }),
        InAttempt("the sign-in's refusal", [](const backend::ErrorReport& error) {
            // Stopped before the failure is shown, or the timer would later report the same
            // attempt a second time.
            SignInStepDone();
            OnServerError(error);
            ShowLoginFailure();
        }));
}

void LoginManager::Login_AndroidID_Test() {
    BeginSignInAttempt();
    if (StartSceneManager::instance != nullptr) StartSceneManager::instance->ShowSignInMessages();
    if (auto& games = engine::Devices::Main().gamesSignIn) games->SignOut();
    // The shared test account's id is a setting with no default: its owner puts it there.
    const std::string id = engine::SettingsStore::Main().GetString(kTestDeviceIdKey);
    if (client == nullptr || id.empty()) {
        engine::Log::Error("test sign-in: no back end or no test account id set");
        ShowLoginFailure();
        return;
    }
    backend::PlayerInfoRequest info = FullDataRequest();
    // The answer's handler takes googleEmail from the account info, which FullDataRequest does not
    // ask for.
    info.getUserAccountInfo = true;
    SignInStepStarted();
    client->LoginWithAndroidDeviceID(
        {titleId, id, true, info},
        InAttempt("the test sign-in's answer",
                  [](const backend::LoginResult& result) {
                      engine::SettingsStore::Main().SetInt("lastLogin", 1);
                      engine::SettingsStore::Main().Save();
                      // Only the account: the name, icon, frame and tournament mark stay as they were.
                      accountId = result.playerId;
                      newlyCreated = result.newlyCreated;
                      loginResultPayload = std::make_shared<backend::PlayerInfoPayload>(result.infoResultPayload);
                      const auto& account = result.infoResultPayload.accountInfo;
                      if (account && account->googleEmail && player != nullptr) {
                          player->linkedAccountId = *account->googleEmail;
                      }
                      // The title news and data at once, beside the clock: the gate passes on whichever
                      // is last, and the display-name step reads the title data again.
                      ReadTitleNews();
                      LoadEventSchedule();
                      LoadServerTimeAfterSignIn();
                  }),
        InAttempt("the test sign-in's refusal", [](const backend::ErrorReport& error) {
            SignInStepDone();
            OnServerError(error);
            if (StartSceneManager* start = StartSceneManager::instance) {
                start->ScreenTextPopupOff();
                start->ShowLoginFailure();
            }
        }));
}

// No SignInStepDone is needed in between: the clock's step takes over the watch from the sign-in's
// step.
void LoginManager::ApplyAccountData(const backend::LoginResult& result) {
    StoreAccountData(result);
    LoadServerTimeAfterSignIn();
}

// Keeps the whole payload, since SetPlayerAfterSetTimeServer and LoadProfileAfterInventory read
// the inventory and user data from it later. A profile without a name leaves displayName empty,
// which makes CheckDisplayName ask for one.
void LoginManager::StoreAccountData(const backend::LoginResult& result) {
    accountId = result.playerId;
    newlyCreated = result.newlyCreated;
    loginResultPayload = std::make_shared<backend::PlayerInfoPayload>(result.infoResultPayload);
    const auto& profile = result.infoResultPayload.playerProfile;
    displayName = profile && profile->displayName ? *profile->displayName : std::string();
    // Reads loginResultPayload, so it has to come after the payload is replaced above.
    SplitAvatar();
    joinTournament = false;
    if (profile && profile->statistics) {
        for (const auto& statistic : *profile->statistics) joinTournament |= statistic.statisticName == "JoinTournament";
    }
}

// The avatar field is read as icon and frame, parted by slashes. In "a7/b2/c" the slashes are at 2
// and 5, so the icon is "a7", the frame takes 5 - 2 - 1 = 2 characters, "b2", and the rest is
// ignored. With one slash the frame runs to the end; with none both stay empty.
void LoginManager::SplitAvatar() {
    playerIcon.clear();
    playerIconFrame.clear();
    // The conditional yields a copy of the profile, kept alive by the reference to the end of the
    // function, so avatar below may point into it.
    const auto& profile = loginResultPayload ? loginResultPayload->playerProfile : std::nullopt;
    if (!profile || !profile->avatarUrl) return;
    const std::string& avatar = *profile->avatarUrl;
    const size_t slash = avatar.find('/');
    if (slash == std::string::npos) return;
    playerIcon = avatar.substr(0, slash);
    const size_t next = avatar.find('/', slash + 1);
    playerIconFrame = avatar.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1);
}

void LoginManager::LoadServerTimeAfterSignIn(std::function<void()> next) {
    // When a sign-in step is still watched, its timer is left running and ends the attempt in
    // ShowLoginFailure.
    if (TimeServer::instance == nullptr) {
        engine::Log::Error("sign-in: no server clock");
        return;
    }
    // Set before the fetch begins so that the first retry is seen too. Each retry restarts the
    // watch with kMaxWait added, because the wait between tries would otherwise use up the step's
    // own time.
    TimeServer::instance->OnFetchRetry = InAttempt("the clock's retry", [] {
        SignInStepStarted(RetryBackoff::kMaxWait);
        ShowDelayMessage();
    });
    SignInStepStarted();
    TimeServer::instance->LoadServerTimeFirst(
        InAttempt("the clock's answer", next ? std::move(next) : std::function<void()>(FinishLoadServerTime)));
}

// The flag is set before CheckLoadServerData runs, so that the clock counts as loaded there. The
// backoff is reset here and not in CheckDisplayName, which runs again for each retry and would
// start the waits over.
void LoginManager::FinishLoadServerTime() {
    loadServerTime = true;
    CheckLoadServerData();
    displayNameBackoff.Reset();
    CheckDisplayName();
}

// An account that has a name goes straight to the event schedule. Otherwise one is made from the
// account id, such as User_AB12 for AB12, and the schedule waits until the back end accepts it.
void LoginManager::CheckDisplayName() {
    if (!displayName.empty()) {
        LoadEventSchedule();
        return;
    }
    if (client == nullptr) return;
    SignInStepStarted();
    client->UpdateUserTitleDisplayName(
        "User_" + accountId,
        InAttempt("the display name's answer",
                  [](const backend::DisplayNameResult& result) {
                      displayName = result.displayName;
                      LoadEventSchedule();
                  }),
        InAttempt("the display name's refusal", [](const backend::ErrorReport& error) {
            SignInStepStarted(RetryBackoff::kMaxWait);
            OnServerError(error);
            ShowDelayMessage();
            // The retry is wrapped as well, so giving up on the attempt during the wait ends the
            // chain.
            engine::MainThreadQueue::Main().PostAfterSeconds(displayNameBackoff.NextWait(),
                                                             InAttempt("the display name's retry", [] { CheckDisplayName(); }));
        }));
}

void LoginManager::ShowLoginFailure() {
    StartSceneManager* start = StartSceneManager::instance;
    if (start == nullptr) return;
    start->ShowLoginFailure();
    start->NetworkCheckPopupOn();
    start->ShowLoginChoice();
}

namespace {

engine::GamesSignIn& Games() { return *engine::Devices::Main().gamesSignIn; }

bool SavedKindIsGames() { return engine::SettingsStore::Main().GetInt("lastLogin", 0) == 2; }

void SaveLoginKind(int kind) {
    engine::SettingsStore::Main().SetInt("lastLogin", kind);
    engine::SettingsStore::Main().Save();
}

}  // namespace

// Shared path of both providers. When the saved kind is 2 and the provider is still authenticated,
// signIn(false) goes on without Authenticate; otherwise that runs first and signIn(true) follows.
// After a failed authentication with no start scene, retry begins a new attempt; with a start
// scene the choice goes back to the player.
template <typename Provider>
void LoginManager::SignInThrough(Provider& provider, void (*signIn)(bool interactive), void (*retry)(),
                                 const char* who) {
    if (SavedKindIsGames() && provider.IsAuthenticated()) {
        signIn(false);
        return;
    }
    SignInStepStarted();
    provider.Authenticate(InAttempt("the authentication's answer", [signIn, retry, who](bool success) {
        if (success) {
            signIn(true);
            return;
        }
        SignInStepDone();
        engine::Log::Warning("{} did not authenticate", who);
        if (StartSceneManager::instance == nullptr) {
            retry();
        } else {
            ShowLoginFailure();
        }
    }));
}

// A pending changeLoginResult takes the place of authentication; the flag passed on is true here
// and false for the game center.
void LoginManager::Login_Google() {
    BeginSignInAttempt();
    if (StartSceneManager::instance != nullptr) StartSceneManager::instance->ShowSignInMessages();
    if (changeLoginResult != nullptr) {
        UseAccountChangeResult(true);
        return;
    }
    SignInThrough(Games(), &SignInGoogleWithCode, &Login_Google, "the games account");
}

// interactive is true after an authentication in this attempt and false for a returning player.
// newGoogleAccount decides whether the back end may create an account: a refused returning sign-in
// sets it, so the next try may create one, and an interactive answer or refusal clears it.
void LoginManager::SignInGoogleWithCode(bool interactive) {
    if (client == nullptr) {
        engine::Log::Error("sign-in: no back end");
        return;
    }
    backend::PlayerInfoRequest info = FullDataRequest();
    // A returning player's profile is asked for; an account the sign-in may create has none yet.
    info.getPlayerProfile = interactive || !newGoogleAccount;
    info.getUserAccountInfo = interactive;
    SignInStepStarted();
    client->LoginWithGoogleAccount(
        {titleId, Games().ServerAuthCode(), newGoogleAccount, info},
        InAttempt("the games sign-in's answer", [interactive](const backend::LoginResult& result) {
            if (interactive) newGoogleAccount = false;
            SaveLoginKind(2);
            StoreAccountData(result);
            if (interactive && player != nullptr) player->linkedAccountId = Games().Email();
            const auto& profile = result.infoResultPayload.playerProfile;
            const bool listed = profile && profile->linkedAccounts && !profile->linkedAccounts->empty();
            if (listed) {
                for (const auto& linked : *profile->linkedAccounts) {
                    if (linked.platform == backend::IdentityKind::GOOGLE && player != nullptr) {
                        player->linkedAccountId = linked.email;
                    }
                }
            }
            if (!interactive || listed) {
                LoadServerTimeAfterSignIn();
                return;
            }
            backend::ProfileConstraints constraints;
            constraints.showLinkedAccounts = true;
            SignInStepStarted();
            client->GetPlayerProfile(
                constraints,
                InAttempt("the linked accounts", [](const backend::PlayerProfile& read) {
                    // value_or gives the loop a vector of its own; an absent list becomes an empty
                    // one and the sign-in still goes on to the clock.
                    for (const auto& linked : read.linkedAccounts.value_or(std::vector<backend::LinkedAccount>{})) {
                        if (linked.platform == backend::IdentityKind::GOOGLE) {
                            SaveLoginKind(2);
                            if (player != nullptr) player->linkedAccountId = linked.email;
                            linkGoogle = true;
                        } else if (linked.platform == backend::IdentityKind::ANDROID_DEVICE) {
                            linkDevice = true;
                        }
                    }
                    LoadServerTimeAfterSignIn();
                }),
                InAttempt("the linked accounts' refusal", [](const backend::ErrorReport& error) {
                    // Without the linked accounts the sign-in cannot go on; the player may try again.
                    SignInStepDone();
                    OnServerError(error);
                    ShowLoginFailure();
                }));
        }),
        InAttempt("the games sign-in's refusal", [interactive](const backend::ErrorReport& error) {
            SignInStepDone();
            OnServerError(error);
            // A refused returning sign-in may be an identity without an account: the next one may make it.
            newGoogleAccount = !interactive;
            if (interactive || StartSceneManager::instance != nullptr) ShowLoginFailure();
        }));
}

void LoginManager::Login_IOSGameCenter() {
    BeginSignInAttempt();
    if (StartSceneManager::instance != nullptr) StartSceneManager::instance->ShowSignInMessages();
    if (changeLoginResult != nullptr) {
        UseAccountChangeResult(false);
        return;
    }
    SignInThrough(*engine::Devices::Main().gameCenter, &SignInGameCenter, &Login_IOSGameCenter,
                  "the game center player");
}

// Needs no second request, unlike the Google sign-in: the account info in the same answer holds
// both the game center id and the device link.
void LoginManager::SignInGameCenter(bool interactive) {
    if (client == nullptr) {
        engine::Log::Error("sign-in: no back end");
        return;
    }
    backend::PlayerInfoRequest info = FullDataRequest();
    info.getUserAccountInfo = true;
    SignInStepStarted();
    client->LoginWithGameCenter(
        {titleId, engine::Devices::Main().gameCenter->ServerAuthCode(), true, info},
        InAttempt("the game center sign-in's answer", [interactive](const backend::LoginResult& result) {
            if (interactive) newGoogleAccount = false;
            SaveLoginKind(2);
            StoreAccountData(result);
            if (const auto& account = result.infoResultPayload.accountInfo) {
                if (account->gameCenterId) {
                    linkGameCenter = true;
                    if (player != nullptr) player->linkedAccountId = *account->gameCenterId;
                }
                if (account->iosDeviceLinked) linkDevice = true;
            }
            // The saved kind is 2 already, which is all the linked accounts would add here.
            LoadServerTimeAfterSignIn();
        }),
        InAttempt("the game center sign-in's refusal", [interactive](const backend::ErrorReport& error) {
            SignInStepDone();
            OnServerError(error);
            newGoogleAccount = !interactive;
            if (interactive || StartSceneManager::instance != nullptr) ShowLoginFailure();
        }));
}
