// The reward fly-ins: a burst of icons from the centre of the screen to what holds the reward.
#include "lobby/LobbyUI.h"

#include "client/AtlasManager.h"
#include "client/SoundManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "lobby/GetLobbyItemEffect.h"
#include "lobby/PlayerInfoUI.h"

namespace {

// Icons of a counter's burst, and how long before each icon is made.
constexpr int kCounterIcons = 7;
constexpr float kIconWait = 0.01f;
constexpr float kSpread = 200;

// A missing object counts as the zero vector, so RewardGoal can add up its parts without checking
// each one.
engine::Vector3 Local(const engine::GameObject* object) {
    return object != nullptr ? object->transform().localPosition() : engine::Vector3{};
}

engine::Vector3 Local(const engine::Component* component) {
    return component != nullptr ? component->transform().localPosition() : engine::Vector3{};
}

engine::Vector3 Flat(engine::Vector3 point) { return {point.x, point.y, 0}; }

std::string IconAtlas() { return AtlasManager::instance != nullptr ? AtlasManager::instance->GetIconAtlas() : "Icon"; }

}  // namespace

// Adds up the local positions from the outer object to the inner one, such as bar, money row and
// counter. Plain addition ignores scale and rotation, so the goal is right only while those
// parents have neither.
engine::Vector3 LobbyUI::RewardGoal(RewardKind kind) const {
    const PlayerInfoUI* bar = playerInfoUI;
    const engine::Vector3 money = Local(bar) + Local(bar != nullptr ? bar->moneyObj : nullptr);
    switch (kind) {
        case RewardKind::GOLD: return Flat(money + Local(bar != nullptr ? bar->goldObj : nullptr));
        case RewardKind::JEWEL: return Flat(money + Local(bar != nullptr ? bar->jewelObj : nullptr));
        case RewardKind::STAMINA: return Flat(money + Local(bar != nullptr ? bar->staminaObj : nullptr));
        case RewardKind::SEASON_EXP: return Flat(Local(seasonPassButton));
        case RewardKind::KEY: return Local(shopButton) + Local(bottomButtonRoot);
        case RewardKind::UP_STONE: return Local(itemButton) + Local(bottomButtonRoot);
        // The event coin has no fixed goal; RewardBurst uses the point its caller passed.
        case RewardKind::EVENT_COIN: break;
    }
    return {};
}

// The sprite is taken by value because the routine reads it after each wait, when the caller's
// string may be gone. The wait comes before each icon, so even the first one appears after a
// pause.
engine::Routine LobbyUI::RewardBurst(RewardKind kind, std::string sprite, int count, int sound, engine::Vector3 point) {
    for (int made = 0; made < count; ++made) {
        co_await engine::WaitForSeconds(kIconWait);
        auto& random = engine::Random::Global();
        const float x = random.Range(-kSpread, kSpread);
        const float y = random.Range(-kSpread, kSpread);
        GetLobbyItemEffect* icon = nullptr;
        auto& templates = engine::Application::Current()->templates();
        // Without a root or a template no icon is built, yet the loop goes on and still counts and
        // plays the sound.
        if (rewardEffectRoot != nullptr && templates.Contains(rewardEffectPrefab)) {
            // The callback hands the component out through a reference to the local variable, so
            // this relies on it running before InstantiateData returns.
            templates.InstantiateData(rewardEffectPrefab, rewardEffectRoot, [&icon, x, y](engine::GameObject* root) {
                root->transform().SetLocalPosition({x, y, 0});
                root->transform().SetLocalScale(engine::Vector3::One());
                icon = root->GetComponent<GetLobbyItemEffect>();
                // A template without the component gets one added, so it can still fly.
                if (icon == nullptr) icon = root->AddComponent<GetLobbyItemEffect>();
            });
        }
        if (icon != nullptr) {
            icon->SetAtlas(IconAtlas());
            // The goal is read now: a counter that moved takes the later icons.
            icon->Init(sprite, kind == RewardKind::EVENT_COIN ? point : RewardGoal(kind), 0);
            icon->TweenScaleStart();
        }
        // Counts the turns of the loop, including those that built no icon.
        ++rewardIconsMade;
        if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, sound, false);
    }
}

engine::Routine LobbyUI::GetGoldReward() {
    // This method is not a coroutine itself, so the count goes up at the call, before any icon is
    // made.
    ++goldRewards;
    return RewardBurst(RewardKind::GOLD, "ui_item_gold", kCounterIcons, 3, {});
}

engine::Routine LobbyUI::GetJewelReward() {
    ++jewelRewards;
    return RewardBurst(RewardKind::JEWEL, "ui_item_jewel", kCounterIcons, 5, {});
}

engine::Routine LobbyUI::GetStaminaReward() {
    ++staminaRewards;
    return RewardBurst(RewardKind::STAMINA, "ui_item_energy", kCounterIcons, 9, {});
}

engine::Routine LobbyUI::GetSeasonExpReward() {
    return RewardBurst(RewardKind::SEASON_EXP, "pass_gauge_icon", kCounterIcons, 12, {});
}

// RewardBurst copies the sprite name when it is called, so the caller's string need not outlive
// the burst. A count of 0 makes no icons here.
engine::Routine LobbyUI::GetKeyReward(const std::string& sprite, int count) {
    return RewardBurst(RewardKind::KEY, sprite, count, 151, {});
}

engine::Routine LobbyUI::GetUpStoneReward(const std::string& sprite, int count) {
    return RewardBurst(RewardKind::UP_STONE, sprite, count, 87, {});
}

// A count of 0 stands for the usual burst of 7 icons, and other counts are used as given.
engine::Routine LobbyUI::GetEventCoin(engine::Vector3 point, const std::string& sprite, int count) {
    return RewardBurst(RewardKind::EVENT_COIN, sprite, count == 0 ? kCounterIcons : count, 7, point);
}

// Runs the burst itself, for callers that do not want to handle the returned routine.
void LobbyUI::StartJewelRewardEffect() { StartCoroutine(GetJewelReward()); }
