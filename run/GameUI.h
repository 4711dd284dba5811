#pragma once
#include "client/EscActionList.h"
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class BossTimer;
class BuffInfoUI;
class BuffShopUI;
class DailyInfoUI;
class GameUIButtons;
class GameInfoUI;
class NewInfoUI;
class PauseUI;
class TextPopup;

namespace engine {
class GameObject;
class TweenAlpha;
class TweenColor;
class TweenPosition;
class TweenScale;
class UIButton;
class UISprite;
}  // namespace engine

// The screen of a run: turns taps and the back key into calls on the character and the run
// controller, runs the auto attack, the pause with its cool-down and the run's back-key stack.
// Its panel comes from the template kTemplate unless the screen's object already holds one.
class GameUI : public engine::Component {
public:
    static constexpr const char* kTemplate = "UI/GameUI";

    static inline GameUI* instance = nullptr;
    static GameUI* s_instance() { return instance; }

    // The button layouts: 0 normal, 1 timing challenge, 2 struggle.
    std::array<GameUIButtons*, 3> gameUIButtons{};

    PauseUI* pauseUI = nullptr;
    // The info bar and the boss countdown: the screen's "GameInfoUI" and "BossTimer", made when absent.
    GameInfoUI* gameInfoUI = nullptr;
    BossTimer* bossTimer = nullptr;
    // The info panels: a buff just taken and the daily dungeon's effects.
    BuffInfoUI* buffInfoUI = nullptr;
    DailyInfoUI* dailyInfoUI = nullptr;
    // The first-appearance card: the screen's "NewInfoUI", made when absent.
    NewInfoUI* newInfoUI = nullptr;
    engine::UIButton* pauseButton = nullptr;
    engine::UISprite* pauseButtonCooltime = nullptr;
    engine::GameObject* damagedEffectObj = nullptr;
    std::array<engine::TweenColor*, 2> damagedEffectTween{};
    engine::GameObject* redSkin = nullptr;
    engine::GameObject* redTimerSkin = nullptr;
    engine::GameObject* warningObj = nullptr;
    engine::TweenAlpha* warningTween = nullptr;
    engine::UISprite* jumpButtonSprite = nullptr;
    engine::UISprite* attackButtonSprite = nullptr;
    engine::UISprite* rightJumpButtonSprite = nullptr;
    engine::GameObject* attackButton = nullptr;
    engine::TweenPosition* rightAttackButtonTween = nullptr;
    engine::TweenPosition* rightJumpButtonTween = nullptr;
    engine::GameObject* autoAttackButton = nullptr;
    engine::GameObject* autoAttackButtonOn = nullptr;
    engine::GameObject* autoAttackButtonOff = nullptr;
    engine::GameObject* spGauge = nullptr;
    engine::UIButton* skillButton = nullptr;
    engine::GameObject* skillButtonActiveEffect = nullptr;
    engine::Action warningEndAction;
    engine::GameObject* jumpInputGuide = nullptr;
    engine::GameObject* textPopupRoot = nullptr;
    std::vector<TextPopup*> textPopupList;
    engine::RoutineHandle damagedEffectCoroutine;
    engine::RoutineHandle attackRepeatCoroutine;
    bool autoAttackOn = false;
    bool jumpActive = true;
    int buttonsUse = 0;
    float autoAttackDelay = 0.1f;
    int buttonMode = 0;
    std::vector<int> fixedBuffUid;
    float pauseEndDelay = 1;
    bool pauseDelayOn = false;
    // The closes of the open panels and popups, the newest first.
    EscActionList escActionList;

    void Awake() override;
    // The info bar's start values.
    void SetGameInfo();
    void OnDestroy() override;
    // The back key runs the newest close, or pauses when nothing is open.
    void Update() override;

    // --- button handlers ---
    void Attack();
    void AttackButtonClick();
    void AttackButtonRelease();
    void AttackButtonClick2();
    void JumpButtonClick();
    void JumpButton2Click();
    void JumpButtonRelease();
    void GaurdButtonPress();
    void PauseButtonClick();
    void AutoAttackClick();
    void PauseEndChedk();
    void SkillButtonClick();
    void DashButtonClick();

    // --- the back-key stack ---
    void AddEscActionList(const engine::Action& action) { escActionList.Add(action); }
    void DelEscActionList(const engine::Action& action) { escActionList.Remove(action); }

    // An attack at once and the repeat from there, while the auto attack is on and the run lets it
    // restart.
    void RestartAttackRepeat();
    void SetAutoAttackDelay(float seconds) { autoAttackDelay = seconds; }
    void SetSkillButton(bool on);
    // The skill button lit (its "on" face and glow) exactly while a press would start the skill.
    void RefreshSkillButton();
    void SetUIPosition();
    // The layouts: SetButtonMode shows the one of an index (the boss fights switch them), SetControlMode
    // the one of a control mode with its skill point gauge place.
    void SetButtonMode(int mode);
    void SetControlMode(int mode);
    // The guide that tells the player to jump during a boss pattern: red and pulsing while on.
    void SwitchJumpInputGuide(bool on);
    void TimingJumpInputSuccess();
    void WarningStart(const engine::Action& endAction);
    void WarningEnd();
    // The hit flash; a new hit restarts its full length.
    void DamagedEffectOn();
    void ShowTextPopup(const std::string& message, engine::Vector3 startPosition, engine::Vector3 endPosition);
    // Leaves the run for the lobby without result or reward.
    void ExitButtonClick();
    // A lost run: the screen has nothing of its own to show for it.
    void GameOver() {}

    // The buff shop, made under the screen when first opened.
    BuffShopUI* buffShopUI = nullptr;
    BuffShopUI* BuffShop();
    // Opens the buff shop for one pick, or for ten free offers.
    void RewardUIOn(bool free, const engine::Action& closeAction);
    void MultiRewardUIOn(const engine::Action& closeAction);
    // A reward screen has closed: the run goes on.
    void RewardFinish();

    engine::Routine AttackRepeat();
    engine::Routine PauseDelayCheck();
    engine::Routine DamagedEffect();

private:
    void BindParts();
    // What the skill button shows, once set.
    std::optional<bool> skillButtonOn;
    void BindLayouts(engine::GameObject* panel);
    void ShowLayout(int index);
    void WireButtons();
    // Back to the run's own speed, which slow-motion effects change.
    static void RestoreRunTimeScale();
};
