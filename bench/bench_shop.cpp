// The shop over the sample pack in the sample lobby: opening it on its box tab, or building a
// package tab of 20 cells (goal: at most 0.2 ms each), a one-box draw with its save (at most 1 ms)
// and a ten-box draw through the grant chain on the embedded back end (at most 3 ms). The draws
// save files and wait on the back end's frames: their goals are the CPU time, which the report
// gives beside the wall time, and beside it the CPU time of the same file replacements alone
// (DiskBaseline), and the CPU time of the back end's own work in the act (TimedClient).
#include "bench/DiskBaseline.h"
#include "bench/SampleAccount.h"
#include "bench/TimedClient.h"
#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/RandomBoxAnimation.h"
#include "shop/ShopProductObj.h"
#include "shop/ShopResultPopup.h"
#include "shop/ShopUI.h"

#include <benchmark/benchmark.h>

namespace {

class SampleShop : public benchaccount::SampleAccount {
public:
    SampleShop() {
        engine::DateTime::SetDeviceClock(engine::DateTime::Of(2027, 1, 5, 12, 0, 0));
        LoginManager::player->stamina = LoginManager::player->maxStamina = 30;
        LoginManager::player->nowStage = 1;
        engine::SceneManager::Register("Lobby", [] { BuildLobbyScene(); });
        engine::SceneManager::LoadScene("Lobby");
        app->RunFrames(2);
        shop = LobbyUI::instance->shopUI;
        ShopUI::onRandomBoxDraw = [this](int, const std::vector<ConfirmPurchaseData>&) { ++draws; };
    }
    ~SampleShop() { ShopUI::onRandomBoxDraw = nullptr; }

    // Runs frames until the draw's items are made, then closes the box and its popup.
    void AwaitDraw(int before) {
        app->RunUntil([&] { return draws > before; }, 10.0);
        shop->randomBoxLock = false;
        if (shop->randomBoxEffect != nullptr) shop->randomBoxEffect->UIOff();
        shop->shopResultPopup->effectOn = false;
        shop->shopResultPopup->UIOff();
        shop->randomBoxItemNum = 0;
    }

    ShopUI* shop = nullptr;
    int draws = 0;
};

void BM_ShopOpenOnBoxTab(benchmark::State& state) {
    SampleShop world;
    world.shop->UIOn();
    for (auto _ : state) {
        state.PauseTiming();
        world.shop->UIOff();
        state.ResumeTiming();
        world.shop->UIOn();
    }
}
BENCHMARK(BM_ShopOpenOnBoxTab)->Unit(benchmark::kMicrosecond);

void BM_PackageTabOf20Cells(benchmark::State& state) {
    SampleShop world;
    ShopUI& shop = *world.shop;
    const ShopData row = *DBManager::instance->GetShopData(205);
    shop.shopPackageItemData.clear();
    for (int i = 0; i < 20; ++i) {
        ShopData cell = row;
        cell.uid = 9000 + i;
        shop.shopPackageItemData.push_back(cell);
    }
    shop.UIOn();
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& [uid, cell] : shop.packageProductObjDic) engine::GameObject::DestroyImmediate(cell->gameObject());
        shop.packageProductObjDic.clear();
        shop.setPackageTab = false;
        // The destroyed cells are swept by the frame, not by the next build.
        world.app->RunFrames(1);
        state.ResumeTiming();
        shop.PackageTabButtonClick();
    }
}
BENCHMARK(BM_PackageTabOf20Cells)->Unit(benchmark::kMicrosecond);

void BM_OneBoxDrawWithSave(benchmark::State& state) {
    SampleShop world;
    world.SaveEverywhere();
    benchaccount::DiskBaseline disk(world.SaveFileName());
    benchaccount::TimedClient backEnd(*world.client);
    LoginManager::client = &backEnd;
    const ShopData box = *DBManager::instance->GetShopData(103);
    world.shop->UIOn();
    for (auto _ : state) {
        disk.ActStarts();
        LoginManager::player->jewel = 1000;
        world.shop->BuyRandomBox(box, 1, ShopData::Payment::JEWEL, 300);
        world.AwaitDraw(world.draws);
        disk.ActEnds();
        state.PauseTiming();
        disk.Replay();
        LoginManager::equipDic.Clear();
        state.ResumeTiming();
    }
    disk.Report(state, backEnd.Seconds());
    LoginManager::client = world.client.get();
}
BENCHMARK(BM_OneBoxDrawWithSave)->Unit(benchmark::kMillisecond);

void BM_TenBoxDrawThroughTheChain(benchmark::State& state) {
    SampleShop world;
    world.SaveEverywhere();
    benchaccount::DiskBaseline disk(world.SaveFileName());
    benchaccount::TimedClient backEnd(*world.client);
    LoginManager::client = &backEnd;
    const ShopData box = *DBManager::instance->GetShopData(103);
    world.shop->UIOn();
    for (auto _ : state) {
        disk.ActStarts();
        LoginManager::player->jewel = 3000;
        world.shop->BuyRandomBox(box, 10, ShopData::Payment::JEWEL, 2700);
        world.AwaitDraw(world.draws);
        disk.ActEnds();
        state.PauseTiming();
        disk.Replay();
        LoginManager::equipDic.Clear();
        state.ResumeTiming();
    }
    disk.Report(state, backEnd.Seconds());
    LoginManager::client = world.client.get();
}
BENCHMARK(BM_TenBoxDrawThroughTheChain)->Unit(benchmark::kMillisecond);

}  // namespace
