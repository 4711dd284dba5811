#include "app/AccountFolder.h"
#include "app/AutoPlay.h"
#include "app/CrashPoint.h"
#include "app/ExceptionLines.h"
#include "app/LobbyPlay.h"
#include "app/ModeStarts.h"
#include "app/ResourceTree.h"
#include "app/PlayClock.h"
#include "backend/EmbeddedBackend.h"
#include "backend/TournamentSeasonRunner.h"
#include "backend/EmbeddedClient.h"
#include "client/ClientComponentTypes.h"
#include "data/DBManager.h"
#include "data/EnumNames.h"
#include "data/EquipmentData.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/DataFolderLock.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/content/Templates.h"
#include "engine/Input.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "engine/devices/LocalUrlOpener.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UISystem.h"
#include "online/AgreementUI.h"
#include "online/LoadingSceneController.h"
#include "online/LoginManager.h"
#include "online/LoginUI.h"
#include "online/StartScene.h"
#include "online/StartSceneManager.h"
#include "online/ServerScriptManager.h"
#include "online/TimeServer.h"
#include "client/PopupObj.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyUI.h"
#include "modes/InfiniteModeData.h"
#include "modes/TournamentUI.h"
#include "equipment/SkillItemData.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameResultUI.h"
#include "run/GameScene.h"
#include "run/MapData.h"
#include "run/MapManager.h"
#include "run/StageData.h"
#include "run/StageRoot.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Exit codes: a play that falls short of its end, and a command line refused before anything runs.
constexpr int kExitShort = 1;
constexpr int kExitUsage = 2;
// Another play holds the data folder.
constexpr int kExitInUse = 3;

// A line never throws on what it shows: bytes that are no UTF-8 (a name a damaged database holds)
// are printed as U+FFFD.
void Print(const nlohmann::json& line) {
    std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n" << std::flush;
    crashpoint::LinePrinted();
}

// Through the "Loading" scene, when the play is in it, to the scene it leads to.
void PassLoading(engine::Application& application) {
    if (application.quitRequested() || engine::SceneManager::ActiveScene() != "Loading") return;
    application.RunUntil(
        [&] { return application.quitRequested() || engine::SceneManager::ActiveScene() != "Loading"; }, 60);
}

// The scripted input: a tap on a button's place on the screen, some frames from now.
void TapLater(engine::UIButton* button, int frames) {
    const engine::Handle<engine::UIButton> target(button);
    engine::MainThreadQueue::Main().PostAfterFrames(frames, [target] {
        engine::UIButton* pressed = target.Get();
        if (pressed == nullptr) return;
        const engine::Vector3 at = pressed->gameObject()->transform().position();
        engine::Input::TapPointer(engine::Application::Current()->ui().WorldToScreen(at));
    });
}

// The account's owned equipment, instance id to item, as the kill test compares it across plays.
nlohmann::json OwnedEquipment() {
    nlohmann::json owned = nlohmann::json::object();
    for (const auto& [instanceId, item] : LoginManager::equipDic) {
        if (item != nullptr) owned[instanceId] = item->GetUid();
    }
    return owned;
}

// The run's end as granted, and the profile as saved with it.
void PrintRunEnd(const GameManager::RunResult& result) {
    const GameManager* run = GameManager::instance;
    const StageRoot* root = run != nullptr ? run->TheStageRoot() : nullptr;
    nlohmann::json stones = nlohmann::json::array();
    for (const int n : result.stones) stones.push_back(n);
    nlohmann::json line{{"event", "runEnd"},
                        {"win", result.win},
                        {"clearChapter", result.clearChapter},
                        {"mapProgress", result.mapProgress},
                        {"distance", root != nullptr ? -root->transform().localPosition().x : 0.0f},
                        {"gold", result.gold},
                        {"boxGold", result.boxGold},
                        {"exp", result.clearExp + result.stageExp},
                        {"drops", {{"equipment", result.equipUids}, {"stones", stones}, {"bonusItem", result.bonusItemUid},
                                   {"bonusEquipment", result.bonusEquipUid}}}};
    // The metres the result screen counts, which the lobby sends to the ranking.
    if (LoginManager::stageMode == StageMode::INFINITE) line["infiniteDistance"] = result.distance;
    Print(line);
    if (const auto& player = LoginManager::player) {
        Print({{"event", "profileSaved"},
               {"gold", player->GetGold()},
               {"jewels", player->GetJewel()},
               {"exp", player->exp},
               {"level", player->level},
               {"nowStage", player->nowStage},
               {"equipment", OwnedEquipment()}});
    }
}

// A second login choice came: whatever the sign-in loaded, it did not finish.
bool signInFailed = false;

// The "Start" scene as the game builds it; the scripted input taps the guest button of the login
// choice.
void BuildScriptedStartScene(backend::Client& client) {
    StartSceneManager* start = BuildStartScene(client);
    if (start == nullptr) return;
    // The scripted input taps the guest button once; a second login choice means the sign-in failed.
    start->onShowLoginChoice = [tapped = std::make_shared<bool>(false)] {
        if (*tapped) {
            signInFailed = true;
            Print({{"event", "loginChoice"}, {"signInFailed", true}});
            Print({{"event", "stop"}, {"reason", "signInFailed"}, {"scene", engine::SceneManager::ActiveScene()}});
            engine::Application::Current()->Quit();
            return;
        }
        *tapped = true;
        Print({{"event", "loginChoice"}, {"tap", "guest"}});
        if (StartSceneManager* scene = StartSceneManager::instance; scene && scene->loginUI) {
            TapLater(scene->loginUI->guestLoginButton, 1);
        }
    };
}

// What `play --stage N` does once the stage runs: how long and how many maps at most.
// `--lobby-wait DURATION`: the time the player leaves the app in the lobby before the play ends.
struct LobbyWait {
    backend::UtcMillis millis = 0;
    std::string text;
};

struct StageRun {
    int stage = 0;
    // `--hard-stage N`: the hard stage of that number, as the hard mode panel's play button starts it.
    int hardStage = 0;
    // `--dungeon gold|scroll|daily`: that special dungeon, as its panel starts it.
    std::string dungeon;
    // `--infinite`: the infinite run, as the infinite-mode panel's play button starts it.
    bool infinite = false;
    // `--weapon ITEM`: the weapon equipped in the lobby before the run.
    std::string weapon;
    // `--skill ITEM`: the skill book put in its slot in the lobby before the run.
    std::string skillBook;
    // `--pick`: the stage picked on the stage picker or the hard-mode screen, and started there.
    bool pick = false;
    // A weapon or a book to take up in the lobby before the run.
    bool Loadout() const { return !weapon.empty() || !skillBook.empty(); }
    bool Chosen() const { return stage > 0 || hardStage > 0 || !dungeon.empty() || infinite; }
    // The lobby comes before the run: its player takes the weapon up or picks the stage.
    bool ThroughTheLobby() const { return Chosen() && (Loadout() || pick); }
    // `--tournament`: played from the lobby's tournament screen, so not chosen before the lobby.
    bool tournament = false;
    double seconds = 300;
    int maxMaps = 60;
};

// The sign-in leads to the lobby once the first tutorial stage is cleared.
bool FirstTutorialCleared() {
    const Player::TutorialClear* tutorial = LoginManager::player ? LoginManager::player->tutorialClearDic.Find("stage_1") : nullptr;
    return tutorial != nullptr && tutorial->clear;
}

// `--trace`: the character's animator states, the hits it takes and the reward stops, as lines.
void TraceRun(GameManager& run) {
    run.onCharacterState = [](const std::string& state) {
        Print({{"event", "stateChange"}, {"state", state}, {"time", engine::Time::time()}});
    };
    run.onCharacterHit = [](const std::string& kind, const engine::Decimal& damage, const engine::Decimal& life) {
        Print({{"event", "hitTaken"},
               {"kind", kind},
               {"damage", damage.ToDouble()},
               {"life", life.ToDouble()},
               {"time", engine::Time::time()}});
    };
    run.onRewardStop = [](const std::string& map, bool shopOpened) {
        Print({{"event", "rewardStop"}, {"map", map}, {"shopOpened", shopOpened}, {"time", engine::Time::time()}});
    };
}

// Each enemy that joins the run and each one killed, with what it dropped, and each first-appearance card.
void ReportEnemies(GameManager& run) {
    run.onEnemySpawned = [](const EnemyObject& enemy) {
        Print({{"event", "spawn"},
               {"uid", enemy.GetEnemyUid()},
               {"kind", EnumName(enemy.GetEnemyType())},
               {"time", engine::Time::time()}});
    };
    run.onEnemyKilled = [](const EnemyObject& enemy, const std::array<int, 4>& drops) {
        Print({{"event", "kill"},
               {"uid", enemy.GetEnemyUid()},
               {"kind", EnumName(enemy.GetEnemyType())},
               {"drops", {{"potions", drops[0]}, {"orbs", drops[1]}, {"coins", drops[2]}, {"scrolls", drops[3]}}},
               {"time", engine::Time::time()}});
    };
    run.onNewAppearShown = [](int type, const std::string& uid) {
        static constexpr const char* kKinds[] = {"enemy", "boss", "gimmick", "item"};
        Print({{"event", "firstAppearance"},
               {"kind", type >= 0 && type < 4 ? kKinds[type] : "other"},
               {"uid", uid},
               {"time", engine::Time::time()}});
    };
    // A boss's entrance, each pattern it draws and its death, each a line named for the act.
    run.onBossAct = [](const EnemyObject& boss, const char* className, const char* act, int pattern) {
        nlohmann::json line{{"event", act}, {"uid", boss.GetEnemyUid()}, {"class", className}};
        if (std::string_view(act) == "pattern") line["pattern"] = pattern;
        line["time"] = engine::Time::time();
        Print(line);
    };
}

int Play(uint64_t seed, double maxSeconds, const StageRun& stageRun, backend::UtcMillis wait, const LobbyWait& lobbyWait,
         bool trace) {
    const ExceptionLines exceptions(Print);
    engine::Application application;
    // Before any template is built, so templates can carry the client services' components.
    RegisterClientComponentTypes(application.templates().componentTypes());
    engine::SettingsStore::Main().Reload();
    DBManager::onTableUnread = [](std::string_view file, std::string_view why) {
        std::cerr << "runslash: the table " << file << " did not read (" << why
                  << "): the game goes on without its rows; put the file back from the built resource tree\n";
    };
    if (const std::optional<std::string> refusal = AccountFolderRefusal(engine::Files::DataFolder())) {
        std::cerr << "runslash: " << *refusal << "\n";
        return kExitUsage;
    }
    // The back end's database lives in the data folder, which a first play makes.
    std::error_code madeFolder;
    std::filesystem::create_directories(engine::Files::DataFolder(), madeFolder);
    const std::string database = (engine::Files::DataFolder() / "backend.db").string();
    // A new account's ids come from the seed, so two folders made with two seeds are two players.
    backend::BackendSettings backendSettings;
    backendSettings.idSeed = seed;
    backend::EmbeddedBackend backend(database, backendSettings);
    if (!backend.LoadSeedResource().Ok()) {
        std::cerr << "runslash: the back end's seed did not load\n";
        return kExitShort;
    }
    backend.Clock().SetSource([] { return engine::Time::ToSeconds(engine::Time::UnscaledTicks()); });
    PlayClock playClock(backend, wait);
    // Games-account codes are checked with the device's games sign-in service.
    backend.SetAuthCodeVerifier(engine::Devices::Main().gamesAuthVerifier);
    backend.SetGameCenterVerifier(engine::Devices::Main().gameCenterAuthVerifier);
    backend.SetReceiptVerifier(engine::Devices::Main().receiptVerifier);
    // The store stand-in sells the products of its list at their own price texts.
    if (auto* store = dynamic_cast<engine::LocalPurchaseStore*>(engine::Devices::Main().store.get())) {
        store->LoadProductsResource();
    }
    // The back end runs the tournament seasons by its clock.
    backend.SetTournamentRunner(std::make_shared<backend::TournamentSeasonRunner>());
    backend::EmbeddedClient client(backend);

    bool signedIn = false;
    // The start scene of the lobby's 05:00 reload loads the account again without signing in.
    bool reloading = false;
    LoginManager::onServerDataLoaded = [&signedIn, &reloading] {
        signedIn = true;
        Print({{"event", reloading ? "reload" : "signin"},
               {"playerId", LoginManager::GetPlayerId()},
               {"account", LoginManager::newlyCreated ? "new" : "returning"},
               {"displayName", LoginManager::displayName},
               {"serverTime", TimeServer::GetDateTimeString(TimeServer::instance->GetServerTime())}});
        LoginManager::SetPlayerAfterSetTimeServer();
    };
    LoginManager::onShowAgreement = [] {
        Print({{"event", "terms"}, {"tap", "agree"}});
        if (StartSceneManager* scene = StartSceneManager::instance; scene && scene->agreementUI) {
            TapLater(scene->agreementUI->agreeAllButton, 1);
            TapLater(scene->agreementUI->agreeButton, 3);
        }
    };
    // The version gate ends the play: its popup is confirmed as a player would, and what that
    // opened is shown.
    LoginManager::onVersionGateClosed = [](PopupObj& popup, const std::string& bodyCode) {
        Print({{"event", "versionGate"}, {"message", bodyCode}});
        Print({{"event", "popup"}, {"title", "word_notice"}, {"body", bodyCode}, {"button", "word_confirm"}});
        if (auto* button = popup.button1Obj != nullptr ? popup.button1Obj->GetComponent<engine::UIButton>() : nullptr) {
            Print({{"event", "tap"}, {"screen", "popup"}, {"button", "confirm"}, {"time", engine::Time::time()}});
            TapLater(button, 1);
        }
        engine::MainThreadQueue::Main().PostAfterFrames(3, [] {
            if (auto* urls = dynamic_cast<engine::LocalUrlOpener*>(engine::Devices::Main().urls.get())) {
                for (const std::string& url : urls->opened) Print({{"event", "openUrl"}, {"url", url}});
            }
            engine::Application::Current()->Quit();
        });
    };

    // Another device signed in to the account: the notice is confirmed, which quits the play.
    ServerScriptManager::onMultiLoginPopup = [](PopupObj* popup) {
        Print({{"event", "multiLogin"}, {"title", "word_notice"}, {"body", "message_multiLogin"}, {"tap", "confirm"}});
        if (auto* button = popup->button1Obj != nullptr ? popup->button1Obj->GetComponent<engine::UIButton>() : nullptr) {
            TapLater(button, 1);
        }
    };

    // `--stage N` starts the chapter stage as the lobby's play button does, in place of the first
    // scene the sign-in would choose; with `--weapon` or `--skill` the lobby comes first, where they
    // are taken up, and its player starts the stage once they are.
    bool stageRefused = false;
    // `--tournament` is played from the lobby; an account that has not unlocked tournaments is
    // refused at the sign-in, before any run, as the locked modes are.
    if (stageRun.tournament) {
        LoginManager::onFinishLogin = [&stageRefused] {
            if (LobbyUI::ContentUnlocked(static_cast<int>(Player::UnlockContents::TOURNAMENT))) {
                // The sign-in goes on where it would go; the lobby then opens the screen.
                engine::MainThreadQueue::Main().Post([] {
                    LoginManager::onFinishLogin = nullptr;
                    LoginManager::FinishLogin();
                });
                return;
            }
            Print({{"event", "stageStart"}, {"started", false}, {"tournament", true}, {"refusal", "locked"}});
            Print({{"event", "stop"}, {"reason", "playRefused"}, {"message", "locked"}});
            stageRefused = true;
            engine::Application::Current()->Quit();
        };
    }
    // The `stageStart` line once the run the options ask for has started, or was refused.
    const auto reportStart = [&stageRun](bool started, const std::string& refusal) {
        const bool hard = stageRun.hardStage > 0;
        const bool dungeon = !stageRun.dungeon.empty();
        // The profile's gold as the run starts: a returning account shows what earlier runs kept.
        const Player* player = LoginManager::player.get();
        nlohmann::json line{{"event", "stageStart"}, {"stage", hard ? stageRun.hardStage : stageRun.stage},
                            {"started", started}, {"refusal", refusal},
                            {"level", player != nullptr ? player->level : 0}, {"gold", player != nullptr ? player->GetGold() : 0},
                            {"exp", player != nullptr ? player->exp : 0}, {"equipment", OwnedEquipment()}};
        if (hard) line["hard"] = true;
        if (dungeon) {
            line["stage"] = 1;
            line["dungeon"] = stageRun.dungeon;
            if (stageRun.dungeon == "daily") line["effects"] = LoginManager::dailyDungenBuff;
        }
        if (stageRun.infinite) {
            line["stage"] = 1;
            line["infinite"] = true;
        }
        if (!stageRun.weapon.empty() && player != nullptr) {
            const auto worn = player->GetEquip(1);
            line["weapon"] = worn != nullptr ? worn->uid : "";
        }
        if (!stageRun.skillBook.empty() && player != nullptr) {
            line["skillBook"] = "";
            for (int slot = 1; slot <= 3; ++slot) {
                const auto book = player->GetSkillItem(slot);
                if (book != nullptr && book->uid == stageRun.skillBook) line["skillBook"] = book->uid;
            }
        }
        Print(line);
        if (!started && (dungeon || stageRun.infinite || stageRun.pick)) {
            Print({{"event", "stop"}, {"reason", "playRefused"}, {"message", refusal}});
        }
    };
    const std::function<bool()> startRun = [&stageRun, &stageRefused, &reportStart] {
        const bool started = stageRun.infinite             ? StartInfinite()
                             : !stageRun.dungeon.empty()   ? StartDungeon(stageRun.dungeon)
                             : stageRun.hardStage > 0      ? LobbyUI::StartHardStage(stageRun.hardStage)
                                                           : LobbyUI::StartChapterStage(stageRun.stage);
        reportStart(started, LobbyUI::lastRefusal);
        if (!started) {
            stageRefused = true;
            engine::Application::Current()->Quit();
        }
        return started;
    };
    if (stageRun.Chosen() && !stageRun.ThroughTheLobby()) LoginManager::onFinishLogin = [&startRun] { startRun(); };
    if (stageRun.ThroughTheLobby()) {
        // The inventory is the equipment tutorial's to open first: an account that has not read it
        // cannot choose its weapon or books. An account still in its first tutorial stage that has
        // not met the lobby's equipment tutorial either has no lobby yet.
        LoginManager::onFinishLogin = [&stageRun, &stageRefused] {
            const bool inventory = LobbyUI::ContentUnlocked(static_cast<int>(Player::UnlockContents::ITEM));
            const char* refusal = nullptr;
            if (stageRun.Loadout() && !inventory) {
                refusal = "equipment locked";
            } else if (!FirstTutorialCleared() && !inventory) {
                refusal = "no lobby";
            }
            if (refusal != nullptr) {
                Print({{"event", "stop"}, {"reason", "playRefused"}, {"message", refusal}});
                stageRefused = true;
                engine::Application::Current()->Quit();
                return;
            }
            LoadingSceneController::LoadScene("Lobby", "Start");
        };
    }
    int mapsChained = 0;
    // How the run ended, once it has.
    std::optional<bool> runWon;
    // A run is played through the in-run screen's buttons.
    AutoPlay autoPlay;
    autoPlay.onTap = [&autoPlay](const char* screen, const char* button, int buff) {
        nlohmann::json line{{"event", "tap"}, {"screen", screen}, {"button", button}};
        if (buff != 0) line["buff"] = buff;
        if (const char* why = autoPlay.TapWhy()) line["why"] = why;
        line["time"] = engine::Time::time();
        Print(line);
    };
    autoPlay.onRevival = [](const char* way, bool revived) {
        Print({{"event", "revival"}, {"way", way}, {"result", revived ? "revived" : "lost"}, {"time", engine::Time::time()}});
    };
    autoPlay.onDuel = [](int ring, bool hit) {
        Print({{"event", "duel"}, {"ring", ring}, {"result", hit ? "hit" : "miss"}, {"time", engine::Time::time()}});
    };
    autoPlay.tutorials.print = Print;
    int starts = 0;
    engine::SceneManager::Register("Start", [&client, &reloading, &starts] {
        ++starts;
        reloading = LoginManager::restart;
        // `--stage` starts its stage after the sign-in only: a reload goes where the game sends it.
        if (reloading) LoginManager::onFinishLogin = nullptr;
        BuildScriptedStartScene(client);
    });
    engine::SceneManager::Register("Loading", [] {
        engine::GameObject::Create("LoadingSceneController")->AddComponent<LoadingSceneController>();
    });
    // The lobby reports its entry and, before any run of this play, presses play.
    LobbyPlay lobbyPlay;
    lobbyPlay.print = Print;
    lobbyPlay.onTap = [&autoPlay](const char* screen, const char* button) { autoPlay.onTap(screen, button, 0); };
    lobbyPlay.tutorials = &autoPlay.tutorials;
    if (stageRun.ThroughTheLobby()) {
        lobbyPlay.weapon = stageRun.weapon;
        lobbyPlay.skillBook = stageRun.skillBook;
        if (stageRun.pick) {
            lobbyPlay.pickStage = stageRun.hardStage > 0 ? stageRun.hardStage : stageRun.stage;
            lobbyPlay.pickHard = stageRun.hardStage > 0;
            lobbyPlay.onPicked = [&stageRefused, &reportStart](bool started, const std::string& refusal) {
                reportStart(started, refusal);
                stageRefused = !started;
            };
        } else {
            lobbyPlay.startRun = startRun;
        }
    }
    lobbyPlay.tournament = stageRun.tournament;
    TournamentUI::onPlacementPaid = [](const Player::TournamentRewardData& placement) {
        Print({{"event", "tournamentReward"},
               {"season", placement.season},
               {"week", placement.week},
               {"tier", placement.tier},
               {"rank", placement.rank}});
    };
    bool runStarted = false;
    int lobbyEntries = 0;
    engine::SceneManager::Register("Game", [&mapsChained, &autoPlay, &runWon, &runStarted, trace] {
        // A map file that did not load would leave a hole in the run: the content is at fault.
        if (const MapManager* maps = MapManager::instance; maps != nullptr && !maps->loadErrors.empty()) {
            Print({{"event", "stop"}, {"reason", "contentError"}, {"error", maps->loadErrors.front()}});
            engine::Application::Current()->Quit();
            return;
        }
        if (!BuildGameScene() || GameManager::instance == nullptr) return;
        runStarted = true;
        autoPlay.Start();
        if (trace) TraceRun(*GameManager::instance);
        ReportEnemies(*GameManager::instance);
        GameManager::instance->onMapChained = [&mapsChained, section = 0](const std::string& mapName, int slot) mutable {
            ++mapsChained;
            const GameManager* run = GameManager::instance;
            // An infinite run's section begins with its first map.
            if (run != nullptr && LoginManager::stageMode == StageMode::INFINITE && run->infiniteLevel != section) {
                section = run->infiniteLevel;
                const auto& levels = run->infiniteModeData;
                const bool listed = levels != nullptr && section >= 1 && section <= static_cast<int>(levels->size());
                const int maps = listed ? (*levels)[static_cast<std::size_t>(section - 1)]->mapNum
                                        : (run->stageData != nullptr ? run->stageData->mapNum : 0);
                Print({{"event", "infiniteSection"}, {"section", section}, {"maps", maps}, {"time", engine::Time::time()}});
            }
            Print({{"event", "mapChained"},
                   {"map", mapName},
                   {"slot", slot},
                   {"time", engine::Time::time()},
                   {"mapWidth", run != nullptr ? run->mapWidth : 0.0f}});
        };
        GameManager::instance->onSkillUse = [](const std::string& kind) {
            Print({{"event", "skillUse"}, {"kind", kind}, {"time", engine::Time::time()}});
        };
        GameManager::instance->onSkillEnd = [](const std::string& kind) {
            Print({{"event", "skillEnd"}, {"kind", kind}, {"time", engine::Time::time()}});
        };
        GameManager::instance->onCombo = [](const std::string& scheme, int step) {
            Print({{"event", "combo"}, {"scheme", scheme}, {"step", step}, {"time", engine::Time::time()}});
        };
        GameManager::instance->onBuffShot = [](int buff, const std::string& what) {
            Print({{"event", "buffShot"}, {"buff", buff}, {"what", what}, {"time", engine::Time::time()}});
        };
        GameManager::instance->onGuard = [](const std::string& result, const std::string& kind) {
            Print({{"event", "guard"}, {"result", result}, {"kind", kind}, {"time", engine::Time::time()}});
        };
        // Each launch of a map gimmick or the bonus box and what came of it.
        GameManager::instance->onGimmick = [](const GameManager::GimmickAct& act) {
            nlohmann::json line{{"event", act.event}, {"gimmick", act.gimmick}, {"value", act.value}};
            if (!act.item.empty()) line["item"] = act.item;
            line["time"] = engine::Time::time();
            Print(line);
        };
        GameManager::instance->onBuffDeal = [](const std::vector<int>& uids, bool multi) {
            Print({{"event", "buffDeal"}, {"uids", uids}, {"multi", multi}, {"time", engine::Time::time()}});
        };
        GameManager::instance->onRunEnd = [&runWon](const GameManager::RunResult& result) {
            runWon = result.win;
            PrintRunEnd(result);
        };
    });
    engine::SceneManager::Register("Lobby", [&lobbyPlay, &runStarted, &lobbyEntries] {
        ++lobbyEntries;
        if (BuildLobbyScene()) lobbyPlay.Start(!runStarted);
    });
    engine::SceneManager::AddSceneLoadedListener([](const std::string& scene) {
        Print({{"event", "scene"}, {"name", scene}});
    });
    engine::SceneManager::LoadScene("Start");
    const auto arrived = [&application] {
        if (application.quitRequested()) return true;
        const std::string& scene = engine::SceneManager::ActiveScene();
        return scene == "Lobby" || scene == "Game";
    };
    const auto now = [] { return engine::Time::ToSeconds(engine::Time::UnscaledTicks()); };
    // `--max-seconds` passed on the way to the first scene or to the lobby's run.
    const auto outOfTime = [&application] {
        if (application.quitRequested()) return;
        Print({{"event", "stop"}, {"reason", "maxSeconds"}, {"scene", engine::SceneManager::ActiveScene()}});
    };
    bool done = application.RunUntil(arrived, maxSeconds) && !application.quitRequested();
    if (!done) outOfTime();
    // Entered from the start scene, the lobby presses play: on to the run, or a refused start.
    if (done && engine::SceneManager::ActiveScene() == "Lobby") {
        const bool pressed = application.RunUntil(
            [&] {
                return application.quitRequested() || lobbyPlay.playRefused ||
                       (lobbyPlay.looked && engine::SceneManager::ActiveScene() == "Game");
            },
            maxSeconds);
        if (!pressed) outOfTime();
        done = pressed && !application.quitRequested() && !lobbyPlay.playRefused;
    }
    // A run is played to its result and back to the lobby, whose entry is reported. When a lobby
    // tutorial there starts the next stage (the equipment tutorial does), a play without `--stage`
    // plays that one too, and a `--stage` play ends as it loads.
    const int runsAtMost = stageRun.Chosen() ? 1 : 2;
    for (int runs = 0; done && runs < runsAtMost && engine::SceneManager::ActiveScene() == "Game"; ++runs) {
        // The run is played to its result and back out of the scene, to a stop, or to the limits.
        const double runEnd = now() + stageRun.seconds;
        const int mapsBefore = mapsChained;
        application.RunUntil(
            [&] {
                return application.quitRequested() || mapsChained - mapsBefore >= stageRun.maxMaps ||
                       engine::SceneManager::ActiveScene() != "Game" || now() >= runEnd || autoPlay.stuck;
            },
            stageRun.seconds + 1);
        // A run that makes no progress whatever the player does is given up, as a player would.
        if (autoPlay.stuck && !application.quitRequested() && engine::SceneManager::ActiveScene() == "Game") {
            Print({{"event", "stop"},
                   {"reason", "stuck"},
                   {"map", autoPlay.stuck->map},
                   {"place", autoPlay.stuck->place},
                   {"time", autoPlay.stuck->time}});
            done = false;
            break;
        }
        // A run still going when a limit is reached stops the play short of its result.
        if (!application.quitRequested() && engine::SceneManager::ActiveScene() == "Game") {
            const int maps = mapsChained - mapsBefore;
            Print({{"event", "stop"},
                   {"reason", maps >= stageRun.maxMaps ? "maxMaps" : "stageSeconds"},
                   {"maps", maps},
                   {"time", engine::Time::time()}});
            done = false;
            break;
        }
        PassLoading(application);
        done = !application.quitRequested();
        if (!done || engine::SceneManager::ActiveScene() != "Lobby") break;
        // Back in the lobby after the run: its entry is reported and its acts done; the play ends
        // there unless a lobby tutorial starts the next stage.
        application.RunUntil([&] { return application.quitRequested() || lobbyPlay.Done(); }, 60);
        // The last tap lands.
        application.RunFrames(2);
        PassLoading(application);
        // A lobby that got stuck on a step stops the play short.
        done = !application.quitRequested() && !lobbyPlay.playRefused;
    }
    // `--lobby-wait`: the app goes to the background in the lobby and comes back when the time has
    // passed; a 05:00 on the way reloads through the start scene, and the play ends in the scene the
    // reload leads to (the lobby, once it has been looked at, or the first tutorial stage).
    if (done && lobbyWait.millis > 0 && engine::SceneManager::ActiveScene() == "Lobby") {
        const engine::DateTime before = TimeServer::instance->GetServerTime();
        application.SendPause(true);
        playClock.Pass(lobbyWait.millis);
        application.SendPause(false);
        Print({{"event", "lobbyWait"}, {"wait", lobbyWait.text}, {"serverTime", playClock.ServerTimeText()}});
        const engine::DateTime after = before.Add(engine::TimeSpan(lobbyWait.millis * engine::TimeSpan::kTicksPerMillisecond));
        const int startsBefore = starts;
        const int entries = lobbyEntries;
        if (after >= LobbyUI::NextReset(before)) {
            const auto reloaded = [&] {
                const std::string& scene = engine::SceneManager::ActiveScene();
                return starts > startsBefore && ((lobbyEntries > entries && lobbyPlay.Done()) || scene == "Game");
            };
            application.RunUntil([&] { return application.quitRequested() || reloaded(); }, 60);
            application.RunFrames(2);
            done = !application.quitRequested() && reloaded();
        } else {
            application.RunFrames(10);
        }
    }
    nlohmann::json summary{{"event", "summary"},
                           {"scene", engine::SceneManager::ActiveScene()},
                           {"playerId", LoginManager::GetPlayerId()},
                           {"signedIn", signedIn && !signInFailed},
                           {"stage", engine::SettingsStore::Main().GetInt("selectStage", 0)},
                           {"ownedEquipment", LoginManager::equipDic.Count()},
                           {"serverTime", playClock.ServerTimeText()}};
    if (stageRun.Chosen() || mapsChained > 0) {
        summary["mapsChained"] = mapsChained;
        summary["jumpTaps"] = autoPlay.jumpTaps;
        summary["guardTaps"] = autoPlay.guardTaps;
        summary["airAttackTaps"] = autoPlay.airAttackTaps;
        summary["skillTaps"] = autoPlay.skillTaps;
        if (stageRun.Chosen()) summary["stageRefused"] = stageRefused;
        if (runWon) summary["result"] = *runWon ? "win" : "loss";
        if (const GameManager* run = GameManager::instance) {
            summary["stageMode"] = static_cast<int>(LoginManager::stageMode);
            summary["stageNumber"] = run->stage;
            summary["gameTime"] = engine::Time::time();
            summary["mapUseNum"] = run->mapUseNum;
        }
    }
    if (const auto& player = LoginManager::player) {
        summary["gold"] = player->GetGold();
        summary["level"] = player->level;
        summary["jewels"] = player->GetJewel();
        summary["agreeTerms"] = player->GetAgreeTerms();
        if (stageRun.Chosen()) summary["stamina"] = player->stamina;
    }
    summary["exceptions"] = exceptions.Count();
    Print(summary);
    // The player leaves the game where the play ended: as on a phone, the quit keeps the settings
    // the play changed, such as the stage last chosen, for the next play.
    application.Quit();
    // A play that caught an exception falls short however far it went.
    return done && exceptions.Count() == 0 ? 0 : kExitShort;
}

// Each option's valid values: named at the end of its help line and checked on the text as given,
// so a bad value is refused with one line that names the option and what it takes.
CLI::Option* Ranged(CLI::Option* option, const std::string& typeName, const std::string& range,
                    std::function<bool(const std::string&)> valid) {
    option->type_name(typeName);
    option->description(option->get_description() + " [" + range + "]");
    option->check(CLI::Validator(
        [range, valid = std::move(valid)](std::string& text) {
            return valid(text) ? std::string() : "'" + text + "' is not " + range;
        },
        ""));
    return option;
}

template <typename T>
std::function<bool(const std::string&)> IsWhole(T min, T max) {
    return [min, max](const std::string& text) {
        T value{};
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        return error == std::errc() && stop == end && value >= min && value <= max;
    };
}

// Game seconds: above 0 and at most a game day, so the clock's end never overflows.
constexpr const char* kSecondsRange = "seconds, more than 0 and at most 86400";
bool IsSeconds(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value) && value > 0 && value <= 86400;
}

constexpr const char* kCountRange = "a whole number from 1 to 2147483647";
constexpr const char* kFolderRange = "a folder path";
bool IsNotEmpty(const std::string& text) { return !text.empty(); }

bool IsSubcommand(const CLI::App& app, const std::string& name) {
    try {
        return app.get_subcommand(name) != nullptr;
    } catch (const CLI::OptionNotFound&) {
        return false;
    }
}

// Nothing when the command line holds a play to run; else the exit code, after the help (asked for:
// 0) or one line saying what was refused (2).
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    // Else the parser only says that a subcommand is required.
    if (argc > 1 && argv[1][0] != '-' && !IsSubcommand(app, argv[1])) {
        std::cerr << "runslash: '" << argv[1] << "' is not a subcommand (play or tables)\n";
        return kExitUsage;
    }
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
    } catch (const CLI::CallForAllHelp&) {
        std::cout << app.help("", CLI::AppFormatMode::All);
    } catch (const CLI::ParseError& error) {
        std::cerr << "runslash: " << error.what() << "\n";
        return kExitUsage;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"runslash: the game's headless driver"};
    app.require_subcommand(1);
    std::string resources = RUNSLASH_RESOURCE_TREE;
    uint64_t seed = 1;
    std::string dataDir;
    double maxSeconds = 600;
    StageRun stageRun;
    backend::UtcMillis wait = 0;
    LobbyWait lobbyWait;
    bool trace = false;

    auto* play = app.add_subcommand("play", "boot, sign in and play on the embedded back end");
    Ranged(play->add_option("--seed", seed, "random seed"), "N", "a whole number from 0 to 18446744073709551615",
           IsWhole<uint64_t>(0, UINT64_MAX));
    Ranged(play->add_option("--data-dir", dataDir, "data folder (default $XDG_DATA_HOME/runslash)"), "DIR",
           kFolderRange, IsNotEmpty);
    Ranged(play->add_option("--max-seconds", maxSeconds,
                            "unscaled game seconds from boot, the sign-in included, to the first scene after "
                            "the sign-in, at most"),
           "S", kSecondsRange, IsSeconds);
    auto* stageOption = Ranged(play->add_option("--stage", stageRun.stage, "start this chapter stage after the sign-in"),
                               "N", kCountRange, IsWhole<int>(1, INT_MAX));
    auto* hardOption = Ranged(play->add_option("--hard-stage", stageRun.hardStage, "start this hard stage after the sign-in"), "N",
           kCountRange, IsWhole<int>(1, INT_MAX))
        ->excludes(stageOption);
    Ranged(play->add_option("--dungeon", stageRun.dungeon, "start this special dungeon after the sign-in, as its panel does"),
           "KIND", "gold, scroll or daily",
           [](const std::string& text) { return text == "gold" || text == "scroll" || text == "daily"; })
        ->excludes(stageOption)
        ->excludes(hardOption);
    play->add_flag("--infinite", stageRun.infinite, "start the infinite run after the sign-in, as its panel does")
        ->excludes(stageOption)
        ->excludes(hardOption)
        ->excludes("--dungeon");
    play->add_flag("--tournament", stageRun.tournament,
                   "in the lobby, open the tournament screen (which pays unpaid placements) and press its play")
        ->excludes(stageOption)
        ->excludes(hardOption)
        ->excludes("--dungeon")
        ->excludes("--infinite");
    Ranged(play->add_option("--stage-seconds", stageRun.seconds, "play the stage this many unscaled seconds at most"),
           "S", kSecondsRange, IsSeconds);
    Ranged(play->add_option("--max-maps", stageRun.maxMaps, "stop the stage after this many maps are chained"), "M",
           kCountRange, IsWhole<int>(1, INT_MAX));
    Ranged(play->add_option("--resources", resources, "another resource tree in the built layout"), "DIR",
           kFolderRange, IsNotEmpty);
    Ranged(play->add_option_function<std::string>(
               "--wait", [&wait](const std::string& text) { wait = *PlayClock::ParseWait(text); },
               "let this much time pass on the server clock before the sign-in, as a player who waits"),
           "DURATION", "a whole number and a unit s, m, h or d (30m, 8h, 2d), at most 366d",
           [](const std::string& text) { return PlayClock::ParseWait(text).has_value(); });
    Ranged(play->add_option_function<std::string>(
               "--lobby-wait",
               [&lobbyWait](const std::string& text) { lobbyWait = {*PlayClock::ParseWait(text), text}; },
               "at the play's end, leave the app in the lobby this long on the server clock and come back"),
           "DURATION", "a whole number and a unit s, m, h or d (30m, 8h, 2d), at most 366d",
           [](const std::string& text) { return PlayClock::ParseWait(text).has_value(); });
    Ranged(play->add_option("--client-version", LoginManager::version,
                            "the data version the client reports to the version gate"),
           "N", "a whole number from 0 to 2147483647", IsWhole<int>(0, INT_MAX));
    Ranged(play->add_option("--weapon", stageRun.weapon,
                            "equip this weapon in the lobby before the run, won first through its coupon when "
                            "the account lacks it (with --stage, --hard-stage, --dungeon or --infinite)"),
           "ITEM", "a weapon uid of the pack's equipment table (sword1 to sword7 in the sample pack)", IsNotEmpty);
    Ranged(play->add_option("--skill", stageRun.skillBook,
                            "put this skill book in its slot in the lobby before the run, won first through its "
                            "coupon when the account lacks it (with --stage, --hard-stage, --dungeon or --infinite)"),
           "ITEM", "a book uid of the pack's skill-book table (skillmain1 to skillmain10, skillsub1 to skillsub3 in the sample pack)",
           IsNotEmpty);
    play->add_flag("--pick", stageRun.pick,
                   "with --stage or --hard-stage: in the lobby, drag the stage picker's or the hard-mode screen's row to "
                   "that stage and start it with the screen's button");
    play->add_flag("--trace", trace, "a line per character animation state, hit taken and reward stop");

    auto* tables = app.add_subcommand("tables", "load every table and print its row count");
    Ranged(tables->add_option("--resources", resources, "another resource tree in the built layout"), "DIR",
           kFolderRange, IsNotEmpty);

    if (const std::optional<int> exit = ParseCommandLine(app, argc, argv)) return *exit;
    if (const std::optional<std::string> refusal = crashpoint::ArmFromEnvironment()) {
        std::cerr << "runslash: " << *refusal << "\n";
        return kExitUsage;
    }
    engine::Resources::SetRoot(resources);
    // Before anything is written: a play on a partial tree would leave a database and settings behind.
    if (const std::optional<std::string> missing = MissingResource()) {
        std::cerr << "runslash: --resources: " << resources << " is not a whole resource tree (no " << *missing
                  << ")\n";
        return kExitUsage;
    }
    if (!stageRun.weapon.empty() && !stageRun.Chosen()) {
        std::cerr << "runslash: --weapon needs a run to equip it for: --stage, --hard-stage, --dungeon or --infinite\n";
        return kExitUsage;
    }
    if (stageRun.pick && stageRun.stage == 0 && stageRun.hardStage == 0) {
        std::cerr << "runslash: --pick needs a stage to pick: --stage or --hard-stage\n";
        return kExitUsage;
    }
    if (!stageRun.weapon.empty() && !PackHasWeapon(stageRun.weapon)) {
        std::cerr << "runslash: --weapon: " << stageRun.weapon << " is no weapon of the pack's equipment table\n";
        return kExitUsage;
    }
    if (!stageRun.skillBook.empty() && !stageRun.Chosen()) {
        std::cerr << "runslash: --skill needs a run to take the book into: --stage, --hard-stage, --dungeon or --infinite\n";
        return kExitUsage;
    }
    if (!stageRun.skillBook.empty() && !PackHasSkillBook(stageRun.skillBook)) {
        std::cerr << "runslash: --skill: " << stageRun.skillBook << " is no book of the pack's skill-book table\n";
        return kExitUsage;
    }
    if (!dataDir.empty()) engine::Files::SetDataFolder(dataDir);

    if (*tables) {
        engine::Application application;
        auto* store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
        store->StartCoroutine(store->DBInit());
        if (!application.RunUntil([store] { return store->CheckDBLoaded(); }, 60.0)) {
            std::cerr << "runslash: the tables did not finish loading\n";
            return kExitShort;
        }
        // In file order, whatever the load order.
        std::vector<int> steps(DBManager::kTableSteps);
        for (int i = 0; i < DBManager::kTableSteps; ++i) steps[i] = i;
        std::sort(steps.begin(), steps.end(), [](int a, int b) {
            return std::string_view(DBManager::TableFile(a)) < std::string_view(DBManager::TableFile(b));
        });
        for (const int step : steps) {
            std::cout << nlohmann::json{{"file", DBManager::TableFile(step)}, {"rows", store->TableRowCount(step)}}.dump()
                      << "\n";
        }
        return 0;
    }
    // Held for the play's whole life; the system lets go of it however the process ends.
    const std::filesystem::path folder = engine::Files::DataFolder();
    const engine::DataFolderLock lock(folder);
    if (lock.outcome() == engine::DataFolderLock::Outcome::IN_USE) {
        std::cerr << "runslash: the data folder " << folder.string() << " is in use by another play\n";
        return kExitInUse;
    }
    if (lock.outcome() != engine::DataFolderLock::Outcome::HELD) {
        std::cerr << "runslash: the data folder " << folder.string() << " cannot be opened: " << lock.error() << "\n";
        return kExitUsage;
    }
    // A play killed in a write left its temporary file; with the lock held none is anyone's.
    engine::Files::RemoveLeftTemporaries();
    engine::Random::Global().Seed(seed);
    // After the first seeding, so a run started at once draws as it did; every later one (the
    // lobby's from the device clock) mixes the seed in.
    engine::Random::SetPlaySeed(seed);
    try {
        return Play(seed, maxSeconds, stageRun, wait, lobbyWait, trace);
    } catch (const backend::DatabaseError& error) {
        // A damaged or unreadable database file: said once, with the folder it is in.
        std::cerr << "runslash: the back end's database in " << folder.string() << " cannot be used: " << error.what()
                  << "\n";
        return kExitShort;
    }
}
