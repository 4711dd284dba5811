// The embedded back end's costs on a file database (WAL, synchronous=NORMAL). Goals: a sign-in
// within 1 ms, the write of eight save strings within 1 ms, a 25-entry fuse script within 2 ms.
#include "backend/EmbeddedBackend.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kOtherAccounts = 200;
constexpr int kOwnedItems = 60;

std::string ReadSeed() {
    std::ifstream in(std::string(RUNSLASH_RESOURCE_TREE) + "/Backend/seed.json");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A file back end with a populated player among other accounts, as on a phone after some play.
class Fixture {
public:
    Fixture() : dir(fs::temp_directory_path() / ("bench-backend-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        backend = std::make_unique<backend::EmbeddedBackend>((dir / "backend.db").string());
        backend->LoadSeed(ReadSeed());
        for (int i = 0; i < kOtherAccounts; ++i) backend->Login(backend::IdentityKind::ANDROID_DEVICE, Request("other-" + std::to_string(i)));
        // The sign-in benchmark signs "returning" in over and over, which closes its older
        // sessions; the other benchmarks work as "player".
        Populate("returning");
        ticket = Populate("player");
    }

    std::string Populate(const std::string& device) {
        ticket = backend->Login(backend::IdentityKind::ANDROID_DEVICE, Request(device)).Value().sessionTicket;
        backend->UpdateUserData(ticket, {SaveStrings(), {}});
        for (int i = 0; i < kOwnedItems; ++i) {
            const auto id = Grant();
            backend->ExecuteCloudScript(ticket, {"itemCustomDataUpdate", nlohmann::json{{"itemRarity", 3}, {"itemLevel", 5}, {"itemUpgrade", 1}, {"ItemInstanceId", id}}.dump(), true});
        }
        return ticket;
    }
    ~Fixture() {
        backend.reset();
        fs::remove_all(dir);
    }

    backend::LoginRequest Request(const std::string& device) const {
        backend::LoginRequest r{backend->Settings().titleId, device, true, {}};
        r.infoRequest.getPlayerProfile = true;
        r.infoRequest.profileConstraints.showAvatarUrl = true;
        r.infoRequest.profileConstraints.showStatistics = true;
        r.infoRequest.getPlayerStatistics = true;
        r.infoRequest.getUserData = true;
        r.infoRequest.getUserInventory = true;
        return r;
    }

    // The eight save strings the profile writes, at sizes a played profile reaches.
    static std::map<std::string, std::string> SaveStrings() {
        const auto text = [](size_t n) { return std::string(n, 'x'); };
        return {{"LastSaveTime", "2027_1_5_12_0_0"}, {"PlayerData", text(6000)},   {"SaveData1", text(3000)},
                {"SaveData2", text(12000)},         {"SaveData3", text(4000)},    {"SeasonPass", text(800)},
                {"EquipmentSaveData", text(500)},   {"RetryRandomBoxData", ""}};
    }

    std::string Grant() { return backend->PurchaseItem(ticket, {"1", "sword1", "FR", 0}).Value().items.at(0).itemInstanceId; }

    fs::path dir;
    std::unique_ptr<backend::EmbeddedBackend> backend;
    std::string ticket;
};

Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BackendSignIn(benchmark::State& state) {
    auto& f = Shared();
    const auto request = f.Request("returning");
    for (auto _ : state) {
        auto result = f.backend->Login(backend::IdentityKind::ANDROID_DEVICE, request);
        if (!result.Ok()) state.SkipWithError("the sign-in was refused");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BackendSignIn)->Unit(benchmark::kMicrosecond);

void BackendWriteEightSaveStrings(benchmark::State& state) {
    auto& f = Shared();
    const backend::UpdateUserDataRequest request{Fixture::SaveStrings(), {}};
    for (auto _ : state) {
        auto result = f.backend->UpdateUserData(f.ticket, request);
        if (!result.Ok()) state.SkipWithError("the write was refused");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BackendWriteEightSaveStrings)->Unit(benchmark::kMicrosecond);

// A fuse-all upload at its largest: 10 fused items and 15 consumed ones in one call.
void BackendFuseAllOf25(benchmark::State& state) {
    auto& f = Shared();
    std::vector<std::string> mains;
    for (int i = 0; i < 10; ++i) mains.push_back(f.Grant());
    for (auto _ : state) {
        state.PauseTiming();
        nlohmann::json up = nlohmann::json::array(), remove = nlohmann::json::array();
        for (const auto& id : mains) up.push_back({{"mainRarity", 4}, {"mainItemInstanceId", id}});
        for (int i = 0; i < 15; ++i) remove.push_back({{"removeItemInstanceId", f.Grant()}});
        const backend::ExecuteScriptRequest request{
            "reforgeAllItem", nlohmann::json{{"upData", up.dump()}, {"removeData", remove.dump()}}.dump(), true};
        state.ResumeTiming();
        auto result = f.backend->ExecuteCloudScript(f.ticket, request);
        if (!result.Ok()) state.SkipWithError("the fuse was refused");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BackendFuseAllOf25)->Unit(benchmark::kMicrosecond);

}  // namespace
