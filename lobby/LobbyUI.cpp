/*
 * Runs the lobby's controller: entry checks, top bar, season pass display, score upload, back key,
 * daily reload and toasts. Awake claims the single instance; Start then fills the screen and runs
 * the check chain, which CheckAfterTutorial runs again in a shorter form. Most of the state lies
 * in LoginManager's statics, the player above all, which can be null, so methods test it before
 * use. Callbacks that may fire after the lobby is gone hold a Handle to it and do nothing once
 * that gives null. The reload timer ends in ResetScene, which leaves for the start scene.
 */
#include "lobby/LobbyUI.h"

#include "client/PopupManager.h"
#include "client/PopupObj.h"
#include "client/ReviewPopupObj.h"
#include "client/SoundManager.h"
#include "client/TextPopup.h"
#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SettingsStore.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "engine/devices/Devices.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "events/AttendanceUI.h"
#include "events/MainQuestUI.h"
#include "events/PostTimer.h"
#include "events/PostUI.h"
#include "lobby/PlayerInfoPopup.h"
#include "lobby/PlayerInfoUI.h"
#include "modes/InfiniteModeRankUI.h"
#include "modes/InfiniteModeUI.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "online/AdsManager.h"
#include "online/AgreementUI.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "online/Timer.h"
#include "profile/Player.h"
#include "shop/SeasonPassData.h"

LobbyUI* LobbyUI::instance = nullptr;

namespace {

// How long the reload notice shows before the start scene loads.
constexpr float kResetNoticeSeconds = 2.0f;
constexpr float kSeasonPassEffectDelay = 0.8f;
// Points added per step while the bar runs through gained levels; inside the last level it climbs
// by 1.
constexpr int kSeasonPassExpStep = 10;
// Where the links of the community button and the beta form go: settings, with these when unset.
constexpr const char* kCommunityUrlKey = "communityUrl";
constexpr const char* kCommunityUrl = "https://runslash.example/community";
constexpr const char* kBetaFeedbackUrlKey = "betaFeedbackUrl";
constexpr const char* kBetaFeedbackUrl = "https://runslash.example/beta-feedback";

// An empty setting counts as unset and gives the fallback. On a device without a URL opener the
// call does nothing.
void OpenSetUrl(const char* key, const char* fallback) {
    const std::string set = engine::SettingsStore::Main().GetString(key);
    if (const auto& urls = engine::Devices::Main().urls) urls->OpenUrl(set.empty() ? fallback : set);
}
// A toast rises from the centre over this long.
constexpr float kTextPopupSeconds = 1.5f;

// The ranking shows the leaderboard again, the player's own entry with it.
void ReloadInfiniteRanking() {
    if (InfiniteModeRankUI* ranking = InfiniteModeUI::LobbyRanking()) {
        ranking->LoadRank();
        ranking->LoadMyRank();
    }
}

}  // namespace

// The fallback covers three cases: no database, no row for the key, and a value that GetIntValue
// cannot turn into a number and throws on.
int LobbyUI::SettingInt(const char* key, int fallback) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetGameSettingData(key) : nullptr;
    if (row == nullptr) return fallback;
    try {
        return row->GetIntValue();
    } catch (const std::exception&) {
        return fallback;
    }
}

void LobbyUI::Awake() {
    // A controller that does not get the instance stops here, so it leaves the notifications,
    // frame rate and player hooks alone.
    if (!engine::ClaimInstance(instance, this, false)) return;
    if (auto& notifications = engine::Devices::Main().notifications) notifications->CancelAll();
    // The measured rate picks one of two targets: 39 gives 30, while 40 and above give 60.
    engine::Time::SetTargetFrameRate(LoginManager::checkFps < 40 ? 30 : 60);
    escActionList.Clear();
    beforeTutorial = -1;
    escapeLock = false;
    // A push token that came since the last lobby is registered now.
    LoginManager::RegisterForPush();
    // The player holds a bare pointer to this object, which is why OnDestroy has to take it out
    // again.
    if (LoginManager::player != nullptr) LoginManager::player->progressHooks = this;
}

void LobbyUI::Start() {
    // A controller without its screen (no panel root) keeps only the back-key list.
    if (UIListRoot == nullptr || LoginManager::player == nullptr) return;
    // The entry's steps save one after another in this call: the file is written once, at its end.
    const LoginManager::LocalSaveHold oneLocalWrite(LoginManager::instance);
    if (resetTimer != nullptr) {
        resetTimer->SetEndAction([self = engine::Handle<LobbyUI>(this)] {
            if (LobbyUI* lobby = self.Get()) lobby->ResetTimer();
        });
        // The end comes from the server's clock, so changing the time on the device does not move
        // the reload.
        resetTimer->SetEndTime(NextReset(Player::ServerTime()));
        resetTimer->TimerSwitch(true);
    }
    if (auto* sprite = communityButtonObj != nullptr ? communityButtonObj->GetComponent<engine::UISprite>() : nullptr) {
        sprite->SetSpriteName(webSprite[AgreementUI::KoreanPages() ? 0 : 1]);
    }
    SelectStage(RestoredStage());
    SetTutorialCheck(false);
    textPopupList.clear();
    LoginManager::testSelectedCharacter = 0;
    LoginManager::controlMode = 1;
    engine::Random::Global().Seed(static_cast<uint64_t>(engine::DateTime::Now().Millisecond()));
    SetUnlockButton();
    CreateUI();
    if (AdsManager* ads = AdsManager::instance) {
        ads->Init();
        // The flag tells which dungeon the ad was for: true pays out the gold dungeon, false the
        // scroll dungeon.
        ads->onDungeonReward = [self = engine::Handle<LobbyUI>(this)](bool gold) {
            if (LobbyUI* lobby = self.Get()) gold ? lobby->AdsGoldDungeon() : lobby->AdsScrollDungeon();
        };
    }
    if (LoginManager::instance != nullptr) LoginManager::instance->SetBadNick();
    if (playerInfoPopup != nullptr) {
        playerInfoPopup->SetInfo();
        playerInfoPopup->Init();
        playerInfoPopup->CheckGetIconCondition();
    }
    RunCheckChain(true);
    SetPlayerInfo();
    if (SoundManager* sound = SoundManager::instance) {
        const engine::AudioClip* lobbyMusic = sound->GetSound(SoundManager::SoundType::BGM, 0);
        // The track is started only when another one is playing, so a return to the lobby does not
        // restart its music.
        if (sound->GetPlayedBGM() != lobbyMusic) {
            sound->SoundPlay(SoundManager::SoundType::BGM, 0, true);
            sound->SetBgmPitch(1);
        }
    }
    if (mainQuestUI != nullptr) mainQuestUI->SetMainQuest();
}

void LobbyUI::OnDestroy() {
    // Cleared only if it still points here; a second controller being destroyed must not unhook
    // the one in use.
    if (LoginManager::player != nullptr && LoginManager::player->progressHooks == this) {
        LoginManager::player->progressHooks = nullptr;
    }
    engine::ReleaseInstance(instance, this);
}

// ---- The check chain ----

void LobbyUI::RunCheckChain(bool entry) {
    // checkChain lists the names of the steps in the order they ran, each one pushed just before
    // its call.
    checkChain.clear();
    // With a tutorial pending, entry stops at that step. The later checks wait for
    // CheckAfterTutorial.
    if (entry && LoginManager::tutorialOn) {
        checkChain.push_back("tutorial");
        CheckTutorial();
        return;
    }
    checkChain.push_back("unlock");
    CheckUnlock();
    checkChain.push_back("seasonPass");
    CheckSeasonPass();
    // Tested again because the checks above can leave a tutorial on. The rest of the chain, the
    // post timer included, is then skipped.
    if (LoginManager::tutorialOn) return;
    checkChain.push_back("levelUp");
    CheckLevelUp(false);
    checkChain.push_back("event");
    // A false answer holds back the rank, tournament and review steps, but the post timer below
    // still starts on entry.
    if (CheckEvent(false, true)) {
        CheckAfterEvent();
        checkChain.push_back("infiniteRank");
        UpdateInfiniteModeRank();
        if (entry) {
            checkChain.push_back("tournamentStart");
            CheckTournamentStart();
            Player& player = *LoginManager::player;
            if (player.reviewOn == 0 && LoginManager::reviewOn) {
                checkChain.push_back("review");
                // Both flags change before the popup opens, so a later pass through the chain does
                // not ask for a review again.
                player.reviewOn = 1;
                LoginManager::reviewOn = false;
                ReviewPopupOn();
            }
        }
    }
    if (entry) {
        checkChain.push_back("postTimer");
        // The test keeps a second entry from adding another timer. The timer and the post screen
        // are linked to each other before Init runs.
        if (postTimer == nullptr) {
            postTimer = gameObject()->AddComponent<PostTimer>();
            postTimer->postUI = postUI;
            if (postUI != nullptr) postUI->postTimer = postTimer;
            postTimer->Init();
        }
    }
}

// Passing false leaves out the tutorial, tournament, review and post timer steps, which belong to
// entry alone.
void LobbyUI::CheckAfterTutorial() { RunCheckChain(false); }

void LobbyUI::CheckLevelUp(bool delayedReward) {
    if (LoginManager::player != nullptr) LoginManager::player->LevelUpCheck(delayedReward);
}

// ---- The season pass ----

bool LobbyUI::CheckNewSeason() const {
    // True only when the player's saved season is behind the current one: 3 against 4 is new, 4
    // against 4 is not.
    const Player* player = LoginManager::player.get();
    return LoginManager::nowSeasonPass != nullptr && player != nullptr && player->seasonPassData != nullptr &&
           player->seasonPassData->season < LoginManager::nowSeasonPass->season;
}

void LobbyUI::CheckSeasonPass() {
    Player* player = LoginManager::player.get();
    if (player == nullptr || player->seasonPassData == nullptr) return;
    blockObj = true;
    const auto& current = LoginManager::nowSeasonPass;
    // No current season closes the player's pass. With resetSeason at 1, an equal season number
    // only takes over the new dates and any other number starts the season afresh. Otherwise a
    // season starts only when CheckNewSeason finds the player behind.
    if (current == nullptr) {
        player->seasonPassData->FinishSeasonPass();
    } else if (LoginManager::resetSeason == 1) {
        if (player->seasonPassData->season == current->season) {
            player->UpdateSeasonPassDate(current->startDate, current->endDate);
        } else {
            LoginManager::StartNewSeason();
        }
    } else if (CheckNewSeason()) {
        LoginManager::StartNewSeason();
    }
    SetSeasonPassButton();
    blockObj = false;
}

void LobbyUI::SetSeasonPassButton() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || player->seasonPassData == nullptr) return;
    const SeasonPassData& pass = *player->seasonPassData;
    // These two fields remember what the button shows, and SeasonPassExpAddEffect counts up from
    // them. Refreshing the button before the effect runs leaves it nothing to count.
    seasonPassButtonExp = pass.exp;
    seasonPassButtonLevel = pass.level;
    if (seasonLevelLabel != nullptr) seasonLevelLabel->SetText(std::to_string(pass.level));
    ShowSeasonPassExp(pass.exp, pass.maxExp);
}

void LobbyUI::ShowSeasonPassExp(int exp, int maxExp) {
    if (seasonExpLabel != nullptr) seasonExpLabel->SetText(std::to_string(exp) + " / " + std::to_string(maxExp));
    if (seasonExpProgressBar != nullptr) {
        // A maximum of 0 gives an empty bar and avoids dividing by zero; 30 of 120 gives 0.25.
        seasonExpProgressBar->SetValue(maxExp > 0 ? static_cast<float>(exp) / static_cast<float>(maxExp) : 0.0f);
    }
}

void LobbyUI::SeasonPassExpAddEffectOn() { StartCoroutine(SeasonPassExpAddEffect()); }

engine::Routine LobbyUI::SeasonPassExpAddEffect() {
    co_await engine::WaitForSeconds(kSeasonPassEffectDelay);
    // The pass is fetched again at each step, because the player can be replaced or cleared while
    // the routine waits. A null ends both loops.
    const auto pass = [] {
        const Player* player = LoginManager::player.get();
        return player != nullptr ? player->seasonPassData : nullptr;
    };
    // The levels gained first, then the experience into the level reached.
    for (auto data = pass(); data != nullptr && seasonPassButtonLevel < data->level; data = pass()) {
        // With level 2 and 85 points shown, and level 3 with 4 points reached at a maximum of 100,
        // the bar goes to 95, then passes 100 and turns to level 3 with 0. The second loop counts
        // 1 to 4.
        seasonPassButtonExp += kSeasonPassExpStep;
        if (seasonPassButtonExp >= data->maxExp) {
            ++seasonPassButtonLevel;
            seasonPassButtonExp = 0;
            if (seasonLevelLabel != nullptr) seasonLevelLabel->SetText(std::to_string(data->level));
        }
        ShowSeasonPassExp(seasonPassButtonExp, data->maxExp);
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
    for (auto data = pass(); data != nullptr && seasonPassButtonExp < data->exp; data = pass()) {
        ++seasonPassButtonExp;
        ShowSeasonPassExp(seasonPassButtonExp, data->maxExp);
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
}

// ---- The community button and the developer controls ----

void LobbyUI::OnClickCommunityButton() {
    // Korean pages open the forum kit, if the device has one; others open the web address.
    if (!AgreementUI::KoreanPages()) return OpenSetUrl(kCommunityUrlKey, kCommunityUrl);
    if (engine::ForumKit* kit = engine::Devices::Main().forum.get()) kit->OpenHome();
}

#ifdef RUNSLASH_DEBUG_TOOLS
void LobbyUI::BetaButtonClick() { OpenSetUrl(kBetaFeedbackUrlKey, kBetaFeedbackUrl); }

void LobbyUI::BetaInfoCloseButtonClick() {
    if (betaInfoPopup != nullptr) betaInfoPopup->SetActive(false);
}

void LobbyUI::TestCharacterButtonClick(int character) {
    LoginManager::testSelectedCharacter = character;
    if (testBuffButtonLabel != nullptr) testBuffButtonLabel->SetText(std::to_string(character));
}
#endif

// ---- The infinite-mode score and the tournament join mark ----

void LobbyUI::UpdateInfiniteModeRank() {
    const Player* player = LoginManager::player.get();
    ServerScriptManager* gateway = ServerScriptManager::instance;
    if (player == nullptr || gateway == nullptr) return;
    // The player id is part of the key, so accounts sharing a device keep separate marks.
    const std::string key = "InfiniteDistance" + LoginManager::GetPlayerId();
    const int distance = player->infiniteModeDistance;
    // Only a distance beyond the stored mark is sent: with 500 stored, another 500 just reloads
    // the ranking.
    if (distance < 1 || distance <= engine::SettingsStore::Main().GetInt(key, 0)) {
        ReloadInfiniteRanking();
        return;
    }
    int score = distance;
    // Without the setting the cap equals the distance, so nothing is cut. With a cap of 10000, a
    // run of 12000 is sent as 10000 and its real length goes to RecordOverLeaderBoard.
    const int cap = SettingInt("mode_infinite_maxDistance", distance);
    if (distance > cap) {
        score = cap;
        gateway->RecordOverLeaderBoard("InfiniteScore", distance);
    }
    // The mark is written in the callback, so until that runs the same distance can be sent again.
    // It keeps the uncapped distance, or a capped run would look new at each check.
    gateway->UpdatePlayerStatistics("InfiniteScore", score, [key, distance] {
        engine::SettingsStore::Main().SetInt(key, distance);
        engine::SettingsStore::Main().Save();
        ReloadInfiniteRanking();
    });
}

void LobbyUI::CheckTournamentStart() {
    if (LoginManager::joinTournament || ServerScriptManager::instance == nullptr) return;
    if (!ContentUnlocked(static_cast<int>(Player::UnlockContents::TOURNAMENT))) return;
    // Set before the request goes out, so a second check in the meantime does not send it twice.
    LoginManager::joinTournament = true;
    ServerScriptManager::instance->UpdatePlayerStatistics("JoinTournament", 1, [] {
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    });
}

void LobbyUI::ReviewPopupOn() {
    if (reviewPopup != nullptr) reviewPopup->UIOn();
}

// ---- The top bar ----

void LobbyUI::SetPlayerInfo() {
    if (playerInfoUI == nullptr) return;
    playerInfoUI->SetLevelInfo();
    playerInfoUI->SetGoldLabel();
    playerInfoUI->SetJewelLabel();
    playerInfoUI->SetStaminaLabel();
    playerInfoUI->SetAbilityCoinLabel();
    // With no display name yet, the label keeps what it shows.
    if (!LoginManager::displayName.empty()) playerInfoUI->SetNickName(LoginManager::displayName);
}

// ---- Back key and quit ----

void LobbyUI::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || LoginManager::tutorialOn || escapeLock) return;
    if (!escActionList.empty()) {
        // Each press runs one action from the list, so the quit popup is offered only once the
        // list is empty.
        escActionList.RunFirst();
        return;
    }
    // The popup is built at the first use and kept; later presses only show it again.
    if (quitPopup == nullptr) {
        if (PopupManager::instance == nullptr) return;
        quitPopup = PopupManager::instance->CreateNormalPopup(2);
        if (quitPopup == nullptr) return;
        quitPopup->gameObject()->transform().SetParent(&transform(), false);
        quitPopup->gameObject()->transform().SetLocalScale(engine::Vector3::One());
        quitPopup->SetTitle(MultiString::Text("word_notice"));
        quitPopup->SetBody(MultiString::Text("message_gameQuit"));
        quitPopup->SetButton1Text(MultiString::Text("word_cancel"));
        quitPopup->SetButton2Text(MultiString::Text("word_quit"));
        quitPopup->SetButton2Action([self = engine::Handle<LobbyUI>(this)] {
            if (LobbyUI* lobby = self.Get()) lobby->QuitGame();
        });
    }
    quitPopup->UIOn();
}

void LobbyUI::QuitGame() {
    if (engine::Application* app = engine::Application::Current()) app->Quit();
}

// ---- The 05:00 reload ----

engine::DateTime LobbyUI::NextReset(engine::DateTime now) {
    // At 03:30 the answer is 05:00 the same day. At 05:00 exactly it is 05:00 the next day, so a
    // lobby entered at the reset does not reload at once.
    const engine::DateTime today = now.Date().AddHours(5);
    return now.Hour() < 5 ? today : today.AddDays(1);
}

void LobbyUI::ResetTimer() { StartCoroutine(ResetScene()); }

engine::Routine LobbyUI::ResetScene() {
    if (resetPopup != nullptr) resetPopup->SetActive(true);
    co_await engine::WaitForSeconds(kResetNoticeSeconds);
    LoginManager::Init();
    LoginManager::restart = true;
    // A new tournament week signs in afresh, so the week's tournament is read again.
    const auto& tournament = LoginManager::nowTournament;
    if (tournament != nullptr && tournament->WeekPassed(LoginManager::nowTournamentSeason.get(), Player::ServerTime())) {
        LoginManager::restart = false;
    }
    LoadingSceneController::LoadScene("Start", "Lobby");
}

// ---- Toasts ----

void LobbyUI::ShowTextPopup(const std::string& text, engine::Vector3 from, engine::Vector3 to) {
    lastTextPopup = text;
    // Without a popup root, the toasts are placed under the controller's own object.
    TextPopup::ShowFromPool(textPopupList, textPopupRoot != nullptr ? textPopupRoot : gameObject(), text, from, to,
                            kTextPopupSeconds);
}
