// The fuse popup over the sample pack: its list rebuild with the tier passes for 500 owned items
// (goal: at most 0.3 ms), choosing a main among them (at most 0.1 ms) and a fuse-all over 300
// COMMON items with its cascade and save (at most 2 ms).
#include "bench/SampleInventory.h"
#include "equipment/FuseAllAnimation.h"
#include "equipment/ReforgePopup.h"
#include "online/ServerScriptManager.h"

#include <benchmark/benchmark.h>

namespace {

using Rarity = ItemData::Rarity;
using Step = EquipmentData::UpgradeRarity;

// The inventory with its fuse popup made from the popup's template, as the lobby builds them.
class SampleFuse : public benchaccount::SampleInventory {
public:
    explicit SampleFuse(int count) : SampleInventory(count) {
        app->templates().InstantiateData("UI/ReforgePopup", inventory->gameObject(), [this](engine::GameObject* root) {
            popup = root->AddComponent<ReforgePopup>();
        });
        popup->inventoryUI = inventory;
        inventory->reforgePopup = popup;
        popup->Init();
    }

    ReforgePopup* popup = nullptr;
};

void BM_FuseListRebuild500(benchmark::State& state) {
    SampleFuse world(500);
    for (auto _ : state) world.popup->SetList();
}
BENCHMARK(BM_FuseListRebuild500)->Unit(benchmark::kMicrosecond);

void BM_FuseChooseMain500(benchmark::State& state) {
    SampleFuse world(500);
    // Item 3 sits at HERO: its own tier, the materials and every other item blocked.
    const auto main = LoginManager::equipDic.At("bench3");
    for (auto _ : state) {
        world.popup->ItemSelect(main, nullptr);
        world.popup->selectedEquipmentDatas = {};
    }
}
BENCHMARK(BM_FuseChooseMain500)->Unit(benchmark::kMicrosecond);

void BM_FuseAll300Common(benchmark::State& state) {
    SampleFuse world(0);
    Player& player = *LoginManager::player;
    for (auto _ : state) {
        state.PauseTiming();
        world.popup->fuseAllAnimation->StopAllCoroutines();
        LoginManager::equipDic.Clear();
        player.fuseDataDic.Clear();
        player.removeDataDic.Clear();
        player.nowFuseDataDic.Clear();
        for (int i = 0; i < 300; ++i) benchaccount::SampleInventory::Own(i, Rarity::COMMON, Step::COMMON, 1 + i % 3);
        LoginManager::inventoryRefresh = true;
        world.inventory->SetRarityDic();
        world.popup->Init();
        state.ResumeTiming();
        world.popup->ReforgeAllButtonClick();
        // To the back end's answer to the last batch of the upload.
        const ServerScriptManager* gateway = ServerScriptManager::instance;
        for (int frame = 0; gateway != nullptr && gateway->delayedFuseAllOn && frame < 6000; ++frame) {
            world.app->RunFrames(1);
        }
        if (gateway == nullptr || gateway->delayedFuseAllOn) {
            state.SkipWithError("the fuse-all's upload did not end");
            break;
        }
    }
}
BENCHMARK(BM_FuseAll300Common)->Unit(benchmark::kMicrosecond);

}  // namespace
