// The profile popup over the sample pack: the nickname filter on a name of 12 characters against
// 1,000 banned words (goal: at most 20 microseconds) and the popup's 31 icon and frame cells built
// at its first opening (at most 0.2 ms).
#include "bench/SampleAccount.h"
#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "lobby/LobbyScene.h"
#include "lobby/LobbyUI.h"
#include "lobby/NicknameFilter.h"
#include "lobby/PlayerInfoIconObj.h"
#include "lobby/PlayerInfoPopup.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

namespace {

void BM_NicknameFilter(benchmark::State& state) {
    std::vector<std::string> words;
    for (int i = 0; i < 1000; ++i) words.push_back(fmt::format("bad{}", i * 7919 % 100000));
    // Hangul and Latin, passing every rule, so every word is looked for.
    const std::string name = "\xEA\xB0\x80\xEB\x82\x98\xEB\x8B\xA4" "abcdefghi";
    for (auto _ : state) benchmark::DoNotOptimize(nickname::Check(name, words));
}
BENCHMARK(BM_NicknameFilter)->Unit(benchmark::kMicrosecond);

void BM_ProfilePopupCells(benchmark::State& state) {
    benchaccount::SampleAccount world;
    engine::DateTime::SetDeviceClock(engine::DateTime::Of(2027, 1, 5, 12, 0, 0));
    // The sample's 4 icons and 3 frames, filled up to 31 cells.
    using IconType = PlayerInfoIconData::IconType;
    for (IconType type : {IconType::PROFILEICON, IconType::PROFILEFRAME}) {
        auto rows = DBManager::instance->GetPlayerInfoIconTypeList(static_cast<int>(type));
        const std::size_t target = type == IconType::PROFILEICON ? 21 : 10;
        for (std::size_t i = rows->size(); i < target; ++i) {
            auto row = std::make_shared<PlayerInfoIconData>(PlayerInfoIconData::CopyOf(*rows->front()));
            row->uid += fmt::format("_{}", i);
            rows->push_back(row);
        }
    }
    engine::SceneManager::Register("Lobby", [] { BuildLobbyScene(); });
    engine::SceneManager::LoadScene("Lobby");
    world.app->RunFrames(2);
    PlayerInfoPopup* popup = LobbyUI::instance != nullptr ? LobbyUI::instance->playerInfoPopup : nullptr;
    if (popup == nullptr) {
        state.SkipWithError("no profile popup in the lobby");
        return;
    }
    for (auto _ : state) {
        popup->SetIconList();
        state.PauseTiming();
        if (popup->iconObjList.size() + popup->frameObjList.size() != 31) state.SkipWithError("not 31 cells");
        for (auto* cells : {&popup->iconObjList, &popup->frameObjList}) {
            for (PlayerInfoIconObj* cell : *cells) engine::GameObject::DestroyImmediate(cell->gameObject());
            cells->clear();
        }
        popup->checkItem = false;
        // Destroyed objects are freed at the end of a frame.
        world.app->RunFrames(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ProfilePopupCells)->Unit(benchmark::kMicrosecond);

}  // namespace
