/*
 * Draws one shop buff the run can still gain, plays a short icon show and adds the buff to the
 * run's loadout. The routine draws first, so the flicker only covers a choice already made, and a
 * draw that finds nothing ends it with the icon hidden. The buff arrives after the show, about 1.6
 * s in: ten flickers of 0.08 s, then 0.8 s for the drawn icon.
 */
#include "buffs/GetStartBuffBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/BuffShopUI.h"
#include "buffs/StageBuffData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/render/SpriteRenderer.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/RunLoadout.h"

#include <algorithm>
#include <charconv>

namespace {

BuffShopUI* Shop() { return GameUI::instance != nullptr ? GameUI::instance->buffShopUI : nullptr; }

// The run may still gain the row: not owned, or owned below the row's cap.
bool Passes(const StageBuffData& row) {
    const RunLoadout* loadout = GameManager::instance != nullptr ? GameManager::instance->runLoadout : nullptr;
    // Without a loadout there is no owned stack to compare with a cap, so every row passes.
    if (loadout == nullptr) return true;
    const auto owned = loadout->stageBuffDic.find(row.uid);
    // With a cap of 3, a row owned at 2 stacks passes and one owned at 3 does not.
    return owned == loadout->stageBuffDic.end() || owned->second->overlap < row.maxOverlap;
}

}  // namespace

void GetStartBuffBuffObj::BuffEffect() {
    if (!FirstRaise()) return;
    StartCoroutine(RandomBuffEffect());
}

// Draws again until a row passes, which leaves the weights among the rows still open as they are.
std::shared_ptr<StageBuffData> GetStartBuffBuffObj::GetRandomBuff() const {
    BuffShopUI* shop = Shop();
    if (shop == nullptr) return nullptr;
    // With every row at its cap the draw would go on for ever: check first that one can pass.
    const bool any = std::any_of(shop->shopBuffProbabilityList.begin(), shop->shopBuffProbabilityList.end(),
                                 [](const auto& row) { return row->probability > 0 && Passes(*row); });
    if (!any) return nullptr;
    while (true) {
        std::shared_ptr<StageBuffData> drawn = shop->GetRandomShopBuffData_Probability();
        if (drawn != nullptr && Passes(*drawn)) return drawn;
    }
}

// An icon name of `buff_12` gives 12 and so iconSprites[11], as the numbers count from 1. A name
// without an underscore is read whole, so `12` gives the same icon. `buff_0`, `buff_x` or a number
// past the end of the list falls through to the name itself.
std::string GetStartBuffBuffObj::IconOf(const StageBuffData& row) const {
    const std::string& name = row.iconName;
    const std::size_t cut = name.rfind('_');
    const std::string_view suffix = cut == std::string::npos ? std::string_view(name) : std::string_view(name).substr(cut + 1);
    int n = 0;
    const auto [end, error] = std::from_chars(suffix.data(), suffix.data() + suffix.size(), n);
    // The end check is needed because from_chars stops at the first non-digit without an error:
    // `12a` would otherwise pass as 12.
    if (error == std::errc() && end == suffix.data() + suffix.size() && n >= 1 && n <= static_cast<int>(iconSprites.size()))
        return iconSprites[static_cast<std::size_t>(n - 1)];
    engine::Log::Warning("Stage buff {} icon name {} has no icon number; its own sprite is shown", row.uid, name);
    return name;
}

void GetStartBuffBuffObj::ShowIcon(bool shown) {
    if (iconSpriteRenderer != nullptr) iconSpriteRenderer->gameObject()->SetActive(shown);
}

engine::Routine GetStartBuffBuffObj::RandomBuffEffect() {
    // This shared pointer lives in the routine, so the row stays alive through all the waits until
    // it is added.
    const std::shared_ptr<StageBuffData> row = GetRandomBuff();
    if (row == nullptr) {
        ShowIcon(false);
        co_return;
    }
    ShowIcon(true);
    for (int i = 0; i < kFlickers; ++i) {
        const int pick = engine::Random::Global().Range(0, kFlickerIcons);
        // A pick past the end of a shorter icon list keeps the last sprite but still takes its
        // wait, so the show lasts equally long.
        if (iconSpriteRenderer != nullptr && pick < static_cast<int>(iconSprites.size()))
            iconSpriteRenderer->sprite = iconSprites[static_cast<std::size_t>(pick)];
        co_await engine::WaitForSeconds(kFlickerSeconds);
    }
    if (iconSpriteRenderer != nullptr) iconSpriteRenderer->sprite = IconOf(*row);
    if (iconTweenAlpha != nullptr) {
        iconTweenAlpha->ResetToBeginning();
        iconTweenAlpha->PlayForward();
    }
    co_await engine::WaitForSeconds(kShownSeconds);
    buffhits::PlaySound(kSound);
    if (GameManager::instance != nullptr && GameManager::instance->runLoadout != nullptr)
        GameManager::instance->runLoadout->AddStageBuff(*row, false);
    ShowIcon(false);
}
