// The local save file of an account (the save time and the eight save strings), read at sign-in
// and merged with the server's copy, as the sign-in does. The input is the file: the phone's
// Base64 form, or the desktop's plain JSON when it starts with "{". The sign-in never
// stops while the server's copy reads, whatever the file holds; the profile it loads saves to a
// file that reads. A first-run value that the reader reads otherwise (an event index 0 reads as 1)
// may change once; from then on, loading and saving writes the very same file.
#include "backend/EmbeddedBackend.h"
#include "backend/EmbeddedClient.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "fuzz/FuzzSupport.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"
#include "profile/SaveText.h"
#include "shop/SeasonPassData.h"

#include <map>
#include <memory>

namespace {

engine::Application* app = nullptr;
LoginManager* manager = nullptr;
std::map<std::string, std::string> serverCopy;
std::string fileName;

void ResetManagers() {
    LoginManager::player.reset();
    LoginManager::equipDic.Clear();
    LoginManager::skillItemDic.Clear();
    LoginManager::eventDic.Clear();
    LoginManager::lessDataEquipDic.Clear();
    LoginManager::stageMode = StageMode::CHAPTER;
    LoginManager::achievementRefresh = LoginManager::eventAchievementRefresh = false;
    LoginManager::eventAchievementWeekRefresh = LoginManager::bingoRefresh = false;
    LoginManager::startNewPiggyBank = false;
    manager->inUse = manager->server = manager->local = {};
    engine::DateTime::SetDeviceClock(fuzz::Now());
}

// The server's copy: a new account's profile, saved a day before the clocks' moment.
std::map<std::string, std::string> NewAccountCopy() {
    auto p = std::make_shared<Player>();
    p->InitPlayerData();
    p->GetSeasonPassData().Init("");
    p->InitSaveData1();
    p->InitSaveData2();
    p->InitSaveData3();
    p->InitChapterRewardData();
    p->InitShopDailyItem();
    p->InitShopDailyBuyItem();
    p->InitTournamentTierData();
    return {{"PlayerData", p->GetPlayerDataNewString()},
            {"SaveData1", p->GetSaveData1NewString()},
            {"SaveData2", p->GetSaveData2NewString()},
            {"SaveData3", p->GetSaveData3NewString()},
            {"SeasonPass", p->GetSeasonPassData().GetSeasonPassString()},
            {"EquipmentSaveData", p->GetEquipmentSaveDataNewString()},
            {"RetryRandomBoxData", p->GetRetryRandomBoxDataNewString()},
            {"TournamentTier", p->GetTournamentTierNewString()},
            {"LastSaveTime", SaveText::DateText(fuzz::Now().AddDays(-1))}};
}

// The sign-in's load and a local save at the clocks' moment; answers the file written.
std::string LoadAndSave() {
    ResetManagers();
    FUZZ_CHECK(manager->LoadPlayerData(serverCopy), "the sign-in stopped although the server's copy reads");
    FUZZ_CHECK(LoginManager::player != nullptr, "no profile after the sign-in");
    app->RunFrames(2);
    FUZZ_CHECK(manager->SavePlayerData_Local(fuzz::Now()), "the local save failed");
    return engine::Files::ReadText(fileName).value_or("");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    app = new engine::Application();
    auto* store = engine::GameObject::Create("DBManager")->AddComponent<DBManager>();
    store->LoadAllTables();
    auto* clock = engine::GameObject::Create("TimeServer")->AddComponent<TimeServer>();
    clock->local = true;
    manager = engine::GameObject::Create("LoginManager")->AddComponent<LoginManager>();

    // An account on the embedded back end, so the saves a load starts have somewhere to go.
    static backend::EmbeddedBackend backend(":memory:");
    static backend::EmbeddedClient client(backend);
    bool done = false;
    client.LoginWithCustomID({backend.Settings().titleId, "fuzz-device", true, {}}, [&](const auto&) { done = true; }, {});
    app->RunFrames(2);
    FUZZ_CHECK(done, "no sign-in");
    LoginManager::client = &client;
    LoginManager::accountId = client.PlayerId();
    fileName = *LoginManager::LocalSaveFileName(LoginManager::accountId);
    ResetManagers();
    serverCopy = NewAccountCopy();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Logs::Clear();
    const bool desktop = size > 0 && data[0] == '{';
    engine::Platform::Set(desktop ? engine::Platform::Kind::DESKTOP : engine::Platform::Kind::ANDROID);
    FUZZ_CHECK(engine::Files::WriteText(fileName, fuzz::Text(data, size)), "the file could not be written");
    const std::string first = LoadAndSave();
    // The file just written is newer than the server's copy, so the next sign-in reads it.
    fuzz::Logs::Clear();
    const std::string second = LoadAndSave();
    FUZZ_CHECK(!fuzz::Logs::Contains(engine::LogType::ERROR, "does not read"),
               "the profile's own save does not read:\n{}", first);
    const std::string third = LoadAndSave();
    FUZZ_CHECK(third == second, "the third save differs from the second:\n{}\n{}", second, third);
    ResetManagers();
    return 0;
}
