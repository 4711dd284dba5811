/*
 * Keeps the lobby's top bar in step with the player's profile: level, gold, jewels, stamina,
 * ability coins, avatar and red dot. The Set methods read LoginManager's player and return without
 * a change when there is none. Gold and jewels appear at once the first time after Init and count
 * up or down on later calls, through one coroutine each that moves a shown value toward a target.
 * The click methods open the matching popup or shop tab.
 */
#include "lobby/PlayerInfoUI.h"

#include "client/PopupManager.h"
#include "client/PrefabManager.h"
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/GameSettingData.h"
#include "engine/GameObject.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoIconData.h"
#include "lobby/PlayerInfoPopup.h"
#include "lobby/StaminaPopup.h"
#include "lobby/StaminaRecoverTimer.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "shop/ShopUI.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace {

// Least amounts a count moves per step, so small differences do not crawl by single units.
constexpr int64_t kGoldStepFloor = 100;
constexpr int64_t kJewelStepFloor = 10;
// A frame longer than this is not waited for before the count starts.
constexpr float kLongFrameSeconds = 0.6f;
constexpr const char* kDefaultIcon = PlayerInfoPopup::kDefaultIcon;
constexpr const char* kDefaultFrame = PlayerInfoPopup::kDefaultFrame;

void Show(engine::UILabel* label, int64_t value) {
    if (label != nullptr) label->SetText(std::to_string(value));
}

// One frame of a count-up: the shown value one step nearer the target.
int64_t StepToward(int64_t shown, int64_t target, int64_t floor) {
    const int64_t difference = target - shown;
    // Limited to the remaining difference, because the floor alone could overshoot: with 45 gold
    // left the step is 45, not 100. Landing exactly on the target is what ends the counting loops.
    const int64_t step = std::min<int64_t>(std::llabs(difference), PlayerInfoUI::CountStep(difference, floor));
    return difference > 0 ? shown + step : shown - step;
}

}  // namespace

void PlayerInfoUI::Awake() { engine::ClaimInstance(instance, this, false); }

void PlayerInfoUI::OnDestroy() { engine::ReleaseInstance(instance, this); }

void PlayerInfoUI::Init() {
    // Made once and kept, so a repeated Init does not stack popups. It is closed right away and
    // waits for StaminaClick.
    if (staminaPopup == nullptr && PopupManager::instance != nullptr) {
        const std::string prefab = PopupManager::instance->GetLobbyPopupPrefab(0);
        if (engine::GameObject* popup = PrefabManager::Create(prefab, gameObject())) {
            popup->transform().SetLocalPosition({0, -450, 0});
            popup->transform().SetLocalScale(engine::Vector3::One());
            staminaPopup = popup->GetComponent<StaminaPopup>();
            if (staminaPopup == nullptr) staminaPopup = popup->AddComponent<StaminaPopup>();
            staminaPopup->UIOff();
        }
    }
    maxStamina = LobbyUI::SettingInt("stamina_max", maxStamina);
    staminaRecoverDelay = LobbyUI::SettingInt("stamina_recoverTime", staminaRecoverDelay);
    if (playerIconSprite != nullptr) {
        // Goes through IconNameOf, so an empty or unknown uid still shows the default picture.
        playerIconSprite->SetSpriteName(PlayerInfoIconData::IconNameOf(LoginManager::playerIcon, kDefaultIcon));
    }
    if (playerFrameSprite != nullptr) {
        playerFrameSprite->SetSpriteName(PlayerInfoIconData::IconNameOf(LoginManager::playerIconFrame, kDefaultFrame));
    }
    // Makes the next gold and jewel updates write their values directly instead of counting from
    // old ones.
    goldInit = false;
    jewelInit = false;
}

void PlayerInfoUI::SetLevelInfo() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    if (levelLabel != nullptr) levelLabel->SetText(std::to_string(player->level));
    // A maxExp of 0 stands for the top level: the text becomes Max and the bar is full, and the
    // divisions below are avoided.
    if (player->maxExp != 0) {
        // An exp of 1 out of 3 gives 33.33, rounded to 33.3 and shown as 33.3 %; 1 out of 4 gives
        // 25.0 and is shown as 25 %.
        const float percent = static_cast<float>(player->exp) * 100.0f / static_cast<float>(player->maxExp);
        // One decimal at most, none when it is 0.
        std::string text = fmt::format("{:.1f}", std::floor(percent * 10.0f + 0.5f) / 10.0f);
        if (text.size() > 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
        if (expLabel != nullptr) expLabel->SetText(text + " %");
        if (expProgressBar != nullptr) {
            expProgressBar->SetValue(static_cast<float>(player->exp) / static_cast<float>(player->maxExp));
        }
    } else {
        if (expLabel != nullptr) expLabel->SetText("Max");
        if (expProgressBar != nullptr) expProgressBar->SetValue(1.0f);
    }
}

void PlayerInfoUI::SetGoldLabel() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    if (!goldInit) {
        goldInit = true;
        // Shown value and target start equal, so the first display has nothing to count.
        oldGold = newGold = player->GetGold();
        Show(goldLabel, oldGold);
        return;
    }
    SetGoldCount(player->GetGold());
}

// Works like SetGoldLabel, with a first-time flag of its own, so either currency can be shown
// first.
void PlayerInfoUI::SetJewelLabel() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    if (!jewelInit) {
        jewelInit = true;
        oldJewel = newJewel = player->GetJewel();
        Show(jewelLabel, oldJewel);
        return;
    }
    SetJewelCount(player->GetJewel());
}

void PlayerInfoUI::SetGoldCount(int64_t value) {
    newGold = value;
    // The running count is stopped first so that only one coroutine moves oldGold. The new one
    // carries on from the amount on screen, because oldGold is a member and keeps its value.
    StopCoroutine(goldCountCoroutine);
    goldCountCoroutine = StartCoroutine(UpdateGoldLabel());
}

void PlayerInfoUI::SetJewelCount(int64_t value) {
    newJewel = value;
    StopCoroutine(jewelCountCoroutine);
    jewelCountCoroutine = StartCoroutine(UpdateJewelLabel());
}

// The largest power of ten not above the difference, but at least the floor; the sign is ignored.
// Going from 0 to 2345 gold takes steps of 1000, 1000, 100, 100, 100 and a last one of 45, so the
// count slows as it nears the target.
int64_t PlayerInfoUI::CountStep(int64_t difference, int64_t floor) {
    int64_t step = 1;
    for (int64_t rest = std::llabs(difference); rest >= 10; rest /= 10) step *= 10;
    return std::max(step, floor);
}

engine::Routine PlayerInfoUI::UpdateGoldLabel() {
    if (engine::Time::deltaTime() < kLongFrameSeconds) co_await engine::WaitForSeconds(engine::Time::deltaTime());
    // Ends at once when the amount has not changed.
    while (oldGold != newGold) {
        oldGold = StepToward(oldGold, newGold, kGoldStepFloor);
        Show(goldLabel, oldGold);
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
}

// The same count with the jewel floor: a gain of 25 runs as 10, 10 and 5.
engine::Routine PlayerInfoUI::UpdateJewelLabel() {
    if (engine::Time::deltaTime() < kLongFrameSeconds) co_await engine::WaitForSeconds(engine::Time::deltaTime());
    while (oldJewel != newJewel) {
        oldJewel = StepToward(oldJewel, newJewel, kJewelStepFloor);
        Show(jewelLabel, oldJewel);
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
}

void PlayerInfoUI::SetStaminaLabel() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    if (staminaLabel != nullptr) staminaLabel->SetText(fmt::format("{} / {}", player->stamina, maxStamina));
    // At or above the maximum nothing recovers, and the timer is hidden.
    const bool recovering = player->stamina < maxStamina;
    if (staminaTimer != nullptr) {
        staminaTimer->CheckTimer(recovering, player->staminaRecoverStartTime, staminaRecoverDelay);
        staminaTimer->gameObject()->SetActive(recovering);
    }
}

void PlayerInfoUI::SetAbilityCoinLabel() {
    const Player* player = LoginManager::player.get();
    if (player != nullptr) Show(abilityCoinLabel, player->GetItemNum("abilityStone"));
}

void PlayerInfoUI::SetNickName(const std::string& name) {
    nickName = name;
    if (nicknameLabel != nullptr) nicknameLabel->SetText(name);
}

void PlayerInfoUI::CheckRedDot() {
    // Dark when the lobby or its popup is absent; otherwise the popup decides from the item
    // counts.
    const bool lit = lobbyUI != nullptr && lobbyUI->playerInfoPopup != nullptr && lobbyUI->playerInfoPopup->CheckRedDot();
    if (redDotObj != nullptr) redDotObj->SetActive(lit);
}

void PlayerInfoUI::IconClick() {
    if (lobbyUI != nullptr && lobbyUI->playerInfoPopup != nullptr) lobbyUI->playerInfoPopup->UIOn();
}

namespace {

void PlayClick() {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, 1);
}

// Opens the shop first and picks the tab second. The shopUI pointer is read after the click, so a
// value set by the click is the one used.
void OpenShopOn(LobbyUI* lobby, bool jewelTab) {
    if (lobby == nullptr) return;
    lobby->ShopButtonClick();
    ShopUI* shop = lobby->shopUI;
    if (shop == nullptr) return;
    if (jewelTab) {
        shop->JewelTabButtonClick();
    } else {
        shop->GoldTabButtonClick();
    }
}

}  // namespace

void PlayerInfoUI::LevelClick() {
    PlayClick();
    if (levelInfoObj != nullptr) levelInfoObj->SetActive(true);
}

void PlayerInfoUI::StaminaClick() {
    PlayClick();
    // The popup exists only if Init could create it, hence the check.
    if (staminaPopup != nullptr) staminaPopup->UIOn();
}

void PlayerInfoUI::JewelClick() {
    PlayClick();
    OpenShopOn(lobbyUI, true);
}

void PlayerInfoUI::GoldClick() {
    PlayClick();
    OpenShopOn(lobbyUI, false);
}

#ifdef RUNSLASH_DEBUG_TOOLS
// Built only with the debug tools defined; adds 5 exp to the player.
void PlayerInfoUI::TestExpUPButton() {
    if (LoginManager::player != nullptr) LoginManager::player->AddExp(5, true, false);
}
#endif

void PlayerInfoUI::SetMode(int mode) {
    // The mode arrives as a plain int, and any value other than these two leaves the bar as it is.
    if (mode != static_cast<int>(Mode::LOBBY) && mode != static_cast<int>(Mode::ABILITY)) return;
    const bool lobby = mode == static_cast<int>(Mode::LOBBY);
    // Stamina and ability coins take turns: the lobby shows the first, the ability mode the
    // second.
    if (staminaObj != nullptr) staminaObj->SetActive(lobby);
    if (abilityCoinObj != nullptr) abilityCoinObj->SetActive(!lobby);
}
