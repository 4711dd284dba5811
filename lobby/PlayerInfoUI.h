#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>

namespace engine {
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
class LobbyUI;
class StaminaPopup;
class StaminaRecoverTimer;

// The lobby's top bar: level and experience, gold and jewels (counting up to a new value), stamina
// with the countdown to the next point, ability coins, the nickname and the profile icon.
class PlayerInfoUI : public engine::Component {
public:
    enum class Mode { LOBBY = 0, ABILITY = 1 };

    static inline PlayerInfoUI* instance = nullptr;

    LobbyUI* lobbyUI = nullptr;
    // The counters' groups, where the reward fly-ins land.
    engine::GameObject* moneyObj = nullptr;
    engine::GameObject* goldObj = nullptr;
    engine::GameObject* jewelObj = nullptr;
    engine::GameObject* staminaObj = nullptr;
    engine::GameObject* abilityCoinObj = nullptr;
    engine::UILabel* nicknameLabel = nullptr;
    engine::UILabel* levelLabel = nullptr;
    engine::UILabel* expLabel = nullptr;
    engine::UIProgressBar* expProgressBar = nullptr;
    engine::UILabel* goldLabel = nullptr;
    engine::UILabel* jewelLabel = nullptr;
    engine::UILabel* staminaLabel = nullptr;
    engine::UILabel* abilityCoinLabel = nullptr;
    engine::UISprite* playerIconSprite = nullptr;
    engine::UISprite* playerFrameSprite = nullptr;
    StaminaRecoverTimer* staminaTimer = nullptr;
    StaminaPopup* staminaPopup = nullptr;
    int maxStamina = 0;
    int staminaRecoverDelay = 5;
    int64_t newGold = 0;
    int64_t oldGold = 0;
    bool goldInit = false;
    int64_t newJewel = 0;
    int64_t oldJewel = 0;
    bool jewelInit = false;

    void Awake() override;
    void OnDestroy() override;

    // Once, when the lobby makes its panels: the stamina settings, the refill popup (lobby popup
    // template 0) and the profile icon.
    void Init();
    void SetLevelInfo();
    void SetGoldLabel();
    void SetJewelLabel();
    void SetGoldCount(int64_t value);
    void SetJewelCount(int64_t value);
    void SetStaminaLabel();
    void SetAbilityCoinLabel();
    void SetNickName(const std::string& name);
    void SetMode(int mode);
    // The level information panel, opened by the level button.
    engine::GameObject* levelInfoObj = nullptr;
    void LevelClick();
    // The stamina counter opens the refill popup.
    void StaminaClick();
    // The profile button's dot: lit while the profile popup has an icon or frame not looked at.
    void CheckRedDot();
    // The profile icon opens the profile popup.
    void IconClick();
    engine::GameObject* redDotObj = nullptr;
    // The currencies open the shop on their tab.
    void JewelClick();
    void GoldClick();
#ifdef RUNSLASH_DEBUG_TOOLS
    void TestExpUPButton();
#endif
    std::string nickName;

    // The step of one count-up frame for a difference: one unit of its leading digit, at least the
    // currency's floor.
    static int64_t CountStep(int64_t difference, int64_t floor);

private:
    engine::Routine UpdateGoldLabel();
    engine::Routine UpdateJewelLabel();
    engine::RoutineHandle goldCountCoroutine;
    engine::RoutineHandle jewelCountCoroutine;
};
