// The lobby over the sample pack: its entry with every panel and the check chain (goal: at most
// 3 ms), a ten-line grant with its save (at most 1 ms), filling and revealing 20 reward cells (at most
// 0.2 ms), a lobby frame (at most 0.02 ms) and restyling the ability strip of 80 levels (at most 0.2 ms).
#include "bench/DiskBaseline.h"
#include "bench/SampleLobby.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/content/Templates.h"
#include "equipment/AbilityData.h"
#include "equipment/AbilityUI.h"
#include "lobby/GetItemListObj.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using benchlobby::SampleLobby;

void BM_LobbyEntry(benchmark::State& state) {
    SampleLobby world;
    for (auto _ : state) {
        // A new game day each time, so the roll-over runs whole.
        LoginManager::player->lastLoginTime = engine::DateTime::Of(2027, 1, 4, 12, 0, 0);
        benchmark::DoNotOptimize(world.Enter());
        state.PauseTiming();
        world.Leave();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LobbyEntry)->Unit(benchmark::kMillisecond);

void BM_TenLineGrant(benchmark::State& state) {
    SampleLobby world;
    LobbyUI* lobby = world.Enter();
    world.SaveEverywhere();
    benchaccount::DiskBaseline disk(world.SaveFileName());
    using Type = ItemData::ItemType;
    const std::vector<Type> types{Type::MONEY,    Type::MONEY,    Type::MONEY,    Type::MATERIAL,   Type::MATERIAL,
                                  Type::MATERIAL, Type::MATERIAL, Type::CONSUMABLE, Type::CONSUMABLE, Type::MONEY};
    const std::vector<std::string> uids{"gold",        "jewel",   "stamina",   "weaponUp",  "armorUp",
                                        "abilityStone", "randomUp", "key_normal", "key_rare", "gold"};
    const std::vector<int> counts{100, 10, 5, 2, 2, 3, 2, 1, 1, 50};
    const std::vector<ItemData::Rarity> rarities(types.size(), ItemData::Rarity::COMMON);
    for (auto _ : state) {
        disk.ActStarts();
        lobby->GetRewardItem(ServerScriptManager::CSType::post, "word_get", types, uids, counts, rarities);
        disk.ActEnds();
        state.PauseTiming();
        disk.Replay();
        lobby->getItemPopup->effectOn = false;
        lobby->getItemPopup->UIOff();
        state.ResumeTiming();
    }
    disk.Report(state);
}
BENCHMARK(BM_TenLineGrant)->Unit(benchmark::kMicrosecond);

void BM_TwentyCellReveal(benchmark::State& state) {
    SampleLobby world;
    GetItemPopup* popup = world.Enter()->getItemPopup;
    const std::vector<std::string> icons(20, "icon_gold");
    const std::vector<int> counts(20, 100);
    const std::vector<ItemData::Rarity> rarities(20, ItemData::Rarity::RARE);
    for (auto _ : state) {
        popup->SetPopup("word_get", icons, counts, &rarities, nullptr, {});
        popup->UIOn();
        popup->confirmButtonAutoOn = true;
        popup->ShowEffect();
        // The whole reveal, frame by frame, to the last cell and the confirm button.
        while (popup->effectOn) world.app->RunFrames(1);
        if (popup->itemCount != 20 || !popup->getItemList.at(19)->gameObject()->activeSelf()) {
            state.SkipWithError("the reveal did not bring out every cell");
            break;
        }
        popup->UIOff();
    }
}
BENCHMARK(BM_TwentyCellReveal)->Unit(benchmark::kMicrosecond);

void BM_LobbyFrame(benchmark::State& state) {
    SampleLobby world;
    world.Enter();
    world.app->RunFrames(10);
    for (auto _ : state) world.app->RunFrames(1);
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

void BM_AbilityStrip80Levels(benchmark::State& state) {
    SampleLobby world;
    // Four abilities a level and a special every fifth level, up to 80.
    DBManager& store = *DBManager::instance;
    for (int level = 1; level <= 80; ++level) {
        for (int order = level % 5 == 0 ? 0 : 1; order <= 4; ++order) {
            auto row = std::make_shared<AbilityData>(*store.GetAbility_LevelData(1)->At(1));
            row->uid = 100 + level * 10 + order;
            row->level = level;
            row->order = order;
            InnerOf(*store.ability_LevelDic, level).Set(order, row);
        }
    }
    store.maxAbilityLevel = 80;
    LoginManager::player->level = 40;
    LoginManager::player->abilityLevel = 30;
    LoginManager::player->abilityOrder = 2;
    AbilityUI* screen = world.Enter()->abilityUI;
    for (auto _ : state) screen->Init();
}
BENCHMARK(BM_AbilityStrip80Levels)->Unit(benchmark::kMicrosecond);

}  // namespace
