#pragma once
#include "buffs/BuffShopUI.h"
#include "data/Cell.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/devices/Devices.h"
#include "engine/devices/LocalPurchaseStore.h"
#include "run/GameUI.h"
#include "shop/SeasonPassData.h"
#include "tests/lobby/LobbyFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace passtest {

// The sample lobby on the embedded back end with the store stand-in, whose receipts the back end
// checks, every content unlocked (no unlock tutorial covers the lobby) and no equipment owned.
class PurchaseLobby : public lobbytest::OnlineLobby {
protected:
    PurchaseLobby() {
        store = std::make_shared<engine::LocalPurchaseStore>();
        engine::Devices::Main().UseStore(store);
        backend.SetReceiptVerifier(store);
        LoginManager::player->unlockList.assign(Player::kUnlockCount, true);
        LoginManager::equipDic.Clear();
    }
    ~PurchaseLobby() override {
        LoginManager::equipDic.Clear();
        engine::Devices::Main().Reset();
    }

    // The change reason of every item whose data the back end stored, in order, from the calls of
    // its item data script it recorded; those before the last `ForgetReasons` are left out.
    std::vector<int> Reasons() {
        std::vector<int> reasons;
        for (const auto& [name, argument] : backend.AdminScriptRecords(client.PlayerId())) {
            if (name != "itemListCustomDataUpdate_type") continue;
            const auto args = nlohmann::json::parse(argument);
            const auto list = nlohmann::json::parse(args.at("listData").get<std::string>());
            reasons.insert(reasons.end(), list.size(), args.at("csType").get<int>());
        }
        const auto forgottenHere = static_cast<std::ptrdiff_t>(std::min(forgotten, reasons.size()));
        reasons.erase(reasons.begin(), reasons.begin() + forgottenHere);
        return reasons;
    }
    void ForgetReasons() { forgotten += Reasons().size(); }

    // The piggy bank at level 0 with `stack` maps in, its sizes read from the game settings as a
    // loaded profile reads them.
    static void BankAsLoaded(int stack) {
        Player& player = *LoginManager::player;
        player.piggyBankStackMax = Cell::SplitInts(Player::SettingText("piggyBankStackMax"));
        player.piggyBankReward = Cell::SplitInts(Player::SettingText("piggyBankReward"));
        player.piggyBankLevel = 0;
        player.piggyBankStack = stack;
    }
    // A run of the first chapter stage played a while as the player plays it, then won with `maps`
    // maps cleared, and its scene left; the run's result, none when it never ended.
    std::optional<GameManager::RunResult> WinChapterRun(int maps) {
        run = nullptr;
        Play(1);
        if (run == nullptr) return std::nullopt;
        std::optional<GameManager::RunResult> ended;
        run->onRunEnd = [&ended](const GameManager::RunResult& result) { ended = result; };
        for (int frame = 0; frame < 120; ++frame) {
            app->RunFrames(1);
            if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
        }
        engine::Time::SetTimeScale(1);
        run->clearChapter = maps;
        run->GameEnd(true);
        for (int frame = 0; frame < 600 && !ended; ++frame) app->RunFrames(1);
        engine::GameObject::DestroyImmediate(run->transform().root()->gameObject());
        app->RunFrames(1);
        return ended;
    }

    std::shared_ptr<engine::LocalPurchaseStore> store;

private:
    std::size_t forgotten = 0;
};

// The same with the schedule's season 1 running (December 1st to February 1st) and a profile that has
// no season yet, so the lobby's entry starts it.
class SeasonLobby : public PurchaseLobby {
protected:
    SeasonLobby() {
        engine::Random::Global().Seed(5);
        auto season = std::make_shared<SeasonPassData>();
        season->season = 1;
        season->startDate = engine::DateTime::Of(2026, 12, 1, 5, 0, 0);
        season->endDate = engine::DateTime::Of(2027, 2, 1, 4, 59, 59);
        LoginManager::nowSeasonPass = season;
        LoginManager::resetSeason = 0;
        LoginManager::player->seasonPassData->Init("");
    }
    ~SeasonLobby() override { LoginManager::nowSeasonPass.reset(); }
};

}  // namespace passtest
