/*
 * Turns the buttons and the back key of the in-run screen into calls on the run and its character,
 * and shows the run's state to the player. Awake binds the panel's parts by name before it wires
 * the buttons, because the wiring uses what was bound; a part the panel lacks stays null and is
 * skipped where it is used. Attack, jump and guard taps must pass the run's pause and playing
 * flags, and the automatic attack goes through the same Attack method as a tap. The remaining
 * methods switch button layouts, play the warning and the damage flash, and open the buff shop,
 * which is created on first use.
 */
#include "run/GameUI.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "client/MultiStringLabel.h"
#include "client/PopupManager.h"
#include "client/SoundManager.h"
#include "client/TextPopup.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SettingsStore.h"
#include "engine/SingleInstance.h"
#include "engine/Time.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenColor.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "online/LoadingSceneController.h"
#include "run/BossTimer.h"
#include "run/BuffInfoUI.h"
#include "run/DailyInfoUI.h"
#include "run/GameInfoUI.h"
#include "run/GameManager.h"
#include "run/GameResultUI.h"
#include "run/CircleTimerButton.h"
#include "run/GameUIButtons.h"
#include "run/NewInfoUI.h"
#include "run/PauseUI.h"

using engine::Action;
using engine::FindChild;
using engine::FindChildComponent;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kWarningSound = 88;
constexpr float kFlashSeconds = 0.8f;
constexpr float kTextPopupSeconds = 1.5f;
// The right-hand slot: the face in use sits at 0, the other one below the screen.
constexpr Vector3 kFaceShown{0, 0, 0};
constexpr Vector3 kFaceAway{0, -450, 0};
constexpr engine::Color kGuideOn{1, 0, 0, 0.7f};
constexpr engine::Color kGuideOff{1, 1, 1, 0.7f};

// The named part of the panel, made in code when the panel's template has none.
template <typename T>
T* PartOf(GameObject* panel, const char* name) {
    GameObject* object = FindChild(panel, name);
    if (!object) object = GameObject::Create(name, panel);
    // A component the template already carries is kept with its settings; a new one is added only
    // when there is none.
    T* part = object->GetComponent<T>();
    return part ? part : object->AddComponent<T>();
}

void SetSprite(engine::UISprite* sprite, std::string_view name) {
    if (sprite) sprite->SetSpriteName(name);
}

void SetShown(GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void Slide(engine::TweenPosition* tween, Vector3 from, Vector3 to) {
    if (!tween) return;
    tween->from = from;
    tween->to = to;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// A button's press, release or click runs the screen's handler.
void Bind(engine::UIButton* button, engine::UIEventList engine::UIButton::*list, GameUI* screen, void (GameUI::*handler)()) {
    // The member pointer picks which of the button's event lists, press, release or click,
    // receives the handler. A button missing from the panel is simply left unwired.
    if (button) (button->*list).Add(Action::Of(screen, handler));
}

// Without a run controller both RunPaused and RunPlaying answer false. Testing the pause alone
// would therefore let a tap through, which is why the attack, jump and guard handlers ask for
// both.
bool RunPaused() { return GameManager::instance && GameManager::instance->pause; }
bool RunPlaying() { return GameManager::instance && GameManager::instance->gamePlaying; }
CharacterObject* Player() { return GameManager::instance ? GameManager::instance->playerObj : nullptr; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation

void GameUI::Awake() {
    // A screen that does not get the instance stops here, before any part is bound or any button
    // wired.
    if (!engine::ClaimInstance(instance, this, false)) return;
    escActionList.Clear();
    if (fixedBuffUid.empty()) fixedBuffUid.assign(3, 0);
    BindParts();
    WireButtons();

    jumpActive = true;
    // This is a toggle, not a setter: the outcome depends on the value autoAttackOn had before. It
    // has to follow BindParts, because it slides the button faces and switches the On and Off
    // marks found there.
    AutoAttackClick();

    // Under the attack and jump buttons only the faces are hidden; the button objects with the
    // press handlers are left as they are. The auto attack button is hidden as a whole.
    SetShown(attackButtonSprite ? attackButtonSprite->gameObject() : nullptr, false);
    SetShown(rightJumpButtonSprite ? rightJumpButtonSprite->gameObject() : nullptr, false);
    SetShown(jumpButtonSprite ? jumpButtonSprite->gameObject() : nullptr, false);
    SetShown(autoAttackButton, false);
    // Done after BindParts, so that the labels of a panel instantiated there are reached as well.
    MultiStringLabel::AddToAllLabels(gameObject());

    buttonMode = 0;
    textPopupList.clear();
    // PauseDelayCheck divides by this value, so it must stay above zero. At 1 the pause button's
    // cool-down lasts about one second.
    pauseEndDelay = 1;
    pauseDelayOn = false;
}

void GameUI::OnDestroy() { engine::ReleaseInstance(instance, this); }

void GameUI::SetGameInfo() {
    if (gameInfoUI) gameInfoUI->SetInfo();
}

void GameUI::BindParts() {
    GameObject* panel = FindChild(gameObject(), "Panel");
    // A panel already in the scene is used as it stands; the template is instantiated only when
    // there is none.
    if (!panel) {
        panel = engine::Application::Current()->templates().Instantiate(kTemplate, gameObject());
        if (!panel) return;  // the registry has reported it
        // WireButtons looks the panel up again by this name, so an instantiated panel under
        // another name would get no button handlers.
        panel->name = "Panel";
    }
    pauseButton = FindChildComponent<engine::UIButton>(panel, "PauseButton");
    pauseButtonCooltime = FindChildComponent<engine::UISprite>(panel, "PauseButton/Cooltime");
    damagedEffectObj = FindChild(panel, "DamagedEffect");
    if (damagedEffectObj) {
        damagedEffectTween[0] = damagedEffectObj->GetComponent<engine::TweenColor>();
        damagedEffectTween[1] = FindChildComponent<engine::TweenColor>(damagedEffectObj, "Edge");
    }
    redSkin = FindChild(panel, "RedSkin");
    redTimerSkin = FindChild(panel, "RedTimerSkin");
    warningObj = FindChild(panel, "Warning");
    warningTween = warningObj ? warningObj->GetComponent<engine::TweenAlpha>() : nullptr;
    // Registered once here, so each later replay of the tween by WarningStart ends in WarningEnd
    // without adding a handler again.
    if (warningTween) warningTween->AddOnFinished(Action::Of(this, &GameUI::WarningEnd));
    attackButton = FindChild(panel, "AttackButton");
    attackButtonSprite = FindChildComponent<engine::UISprite>(panel, "AttackButton/Attack");
    rightJumpButtonSprite = FindChildComponent<engine::UISprite>(panel, "AttackButton/Jump");
    rightAttackButtonTween = FindChildComponent<engine::TweenPosition>(panel, "AttackButton/Attack");
    rightJumpButtonTween = FindChildComponent<engine::TweenPosition>(panel, "AttackButton/Jump");
    jumpButtonSprite = FindChildComponent<engine::UISprite>(panel, "JumpButton/Face");
    autoAttackButton = FindChild(panel, "AutoAttackButton");
    autoAttackButtonOn = FindChild(panel, "AutoAttackButton/On");
    autoAttackButtonOff = FindChild(panel, "AutoAttackButton/Off");
    spGauge = FindChild(panel, "SpGauge");
    skillButton = FindChildComponent<engine::UIButton>(panel, "SkillButton");
    skillButtonActiveEffect = FindChild(panel, "SkillButton/ActiveEffect");
    textPopupRoot = FindChild(panel, "TextPopupRoot");
    jumpInputGuide = FindChild(panel, "JumpInputGuide");
    if (GameObject* pause = FindChild(panel, "PauseUI")) {
        pauseUI = pause->GetComponent<PauseUI>();
        if (!pauseUI) pauseUI = pause->AddComponent<PauseUI>();
        // Gives the pause panel its way back to this screen, whether its component came with the
        // template or was just added.
        pauseUI->gameUI = this;
    }
    gameInfoUI = PartOf<GameInfoUI>(panel, "GameInfoUI");
    bossTimer = PartOf<BossTimer>(panel, "BossTimer");
    buffInfoUI = PartOf<BuffInfoUI>(panel, "BuffInfoUI");
    dailyInfoUI = PartOf<DailyInfoUI>(panel, "DailyInfoUI");
    newInfoUI = PartOf<NewInfoUI>(panel, "NewInfoUI");
    BindLayouts(panel);
}

void GameUI::BindLayouts(GameObject* panel) {
    // The normal layout's buttons stand on the panel itself, where the taps find them.
    auto* normal = panel->GetComponent<GameUIButtons>();
    if (!normal) normal = panel->AddComponent<GameUIButtons>();
    normal->onScreenPanel = true;
    gameUIButtons[0] = normal;
    const char* const own[] = {"TimingButtons", "StruggleButtons"};
    for (int i = 0; i < 2; ++i) {
        GameObject* object = FindChild(panel, own[i]);
        if (!object) continue;
        auto* layout = object->GetComponent<GameUIButtons>();
        // Slot 0 is the normal layout, so the names are shifted by one: TimingButtons lands in
        // slot 1 and StruggleButtons in slot 2. A layout missing from the panel leaves its slot
        // untouched, and ShowLayout skips empty slots.
        gameUIButtons[i + 1] = layout ? layout : object->AddComponent<GameUIButtons>();
    }
    // The timing challenge's free-standing rings.
    if (gameUIButtons[1]) gameUIButtons[1]->circleButtonObj = CircleTimerButton::kTemplate;
}

void GameUI::WireButtons() {
    GameObject* panel = FindChild(gameObject(), "Panel");
    if (!panel) return;
    using B = engine::UIButton;
    auto* attack = FindChildComponent<B>(panel, "AttackButton");
    // Attack, jump, guard and skill react to the press itself, so the action does not wait for the
    // finger to lift. Pause and auto attack react to a full click. Attack and jump also listen for
    // the release, which restores the button's face and, for attack, ends a hold.
    Bind(attack, &B::onPress, this, &GameUI::AttackButtonClick);
    Bind(attack, &B::onRelease, this, &GameUI::AttackButtonRelease);
    auto* jump = FindChildComponent<B>(panel, "JumpButton");
    Bind(jump, &B::onPress, this, &GameUI::JumpButtonClick);
    Bind(jump, &B::onRelease, this, &GameUI::JumpButtonRelease);
    Bind(FindChildComponent<B>(panel, "GuardButton"), &B::onPress, this, &GameUI::GaurdButtonPress);
    Bind(skillButton, &B::onPress, this, &GameUI::SkillButtonClick);
    Bind(pauseButton, &B::onClick, this, &GameUI::PauseButtonClick);
    Bind(FindChildComponent<B>(panel, "AutoAttackButton"), &B::onClick, this, &GameUI::AutoAttackClick);
}

// ---------------------------------------------------------------------------------------------
// Taps

void GameUI::Attack() {
    // AttackRepeat keeps calling this during a pause or before the run plays; the test here makes
    // those calls do nothing, so the routine need not be stopped and restarted around them.
    if (RunPaused() || !RunPlaying()) return;
    if (CharacterObject* player = Player()) player->InputAttack();
}

void GameUI::AttackButtonClick() {
    // With auto attack on, the right-hand button is a jump button.
    if (autoAttackOn) {
        JumpButtonClick();
        SetSprite(rightJumpButtonSprite, "btn_jump_02");
    } else {
        Attack();
        // The press and the release also reach the weapon, whose charge is built on holding.
        if (CharacterObject* player = Player(); player && !RunPaused() && RunPlaying()) player->PressAttack();
        SetSprite(attackButtonSprite, "btn_attack_02");
    }
}

void GameUI::AttackButtonRelease() {
    if (autoAttackOn) {
        SetSprite(rightJumpButtonSprite, "btn_jump_01");
        return;
    }
    // Always heard, so a hold begun before a pause is not left held.
    if (CharacterObject* player = Player()) player->ReleaseAttack();
    SetSprite(attackButtonSprite, "btn_attack_01");
}

void GameUI::AttackButtonClick2() { SetSprite(attackButtonSprite, "btn_attack_02"); }

void GameUI::JumpButtonClick() {
    if (RunPaused() || !jumpActive || !RunPlaying()) return;
    SetSprite(jumpButtonSprite, "btn_jump_02");
    if (CharacterObject* player = Player()) player->InputJump();
}

void GameUI::JumpButton2Click() {
    // Same conditions as JumpButtonClick, but only the face changes: no jump is sent to the
    // character.
    if (RunPaused() || !jumpActive || !RunPlaying()) return;
    SetSprite(jumpButtonSprite, "btn_jump_02");
}

void GameUI::JumpButtonRelease() { SetSprite(jumpButtonSprite, "btn_jump_01"); }

void GameUI::GaurdButtonPress() {
    if (RunPaused() || !RunPlaying()) return;
    if (CharacterObject* player = Player()) player->InputGuard();
}

void GameUI::SkillButtonClick() {
    if (RunPaused() || !GameManager::instance) return;
    GameManager::instance->Skill();
}

void GameUI::DashButtonClick() {
    if (GameManager::instance) GameManager::instance->Dash(0);
}

// ---------------------------------------------------------------------------------------------
// Auto attack

void GameUI::AutoAttackClick() {
    if (!autoAttackOn) {
        // The handle must be kept, because AttackRepeat loops forever and is ended by stopping it,
        // not by clearing autoAttackOn.
        attackRepeatCoroutine = StartCoroutine(AttackRepeat());
        autoAttackOn = true;
        // The two faces share the right-hand slot and trade places: the attack face slides from 0
        // down to -450 while the jump face comes up from -450 to 0. Switching off plays the same
        // exchange the other way round.
        Slide(rightAttackButtonTween, kFaceShown, kFaceAway);
        Slide(rightJumpButtonTween, kFaceAway, kFaceShown);
    } else {
        StopCoroutine(attackRepeatCoroutine);
        attackRepeatCoroutine = {};
        autoAttackOn = false;
        Slide(rightAttackButtonTween, kFaceAway, kFaceShown);
        Slide(rightJumpButtonTween, kFaceShown, kFaceAway);
    }
    SetShown(autoAttackButtonOn, autoAttackOn);
    SetShown(autoAttackButtonOff, !autoAttackOn);
}

engine::Routine GameUI::AttackRepeat() {
    for (;;) {
        Attack();
        // The delay is read anew on each turn, so a changed autoAttackDelay applies from the next
        // wait on. RestartAttackRepeat drops a wait already under way.
        co_await engine::WaitForSeconds(autoAttackDelay);
    }
}

void GameUI::RestartAttackRepeat() {
    StopCoroutine(attackRepeatCoroutine);
    attackRepeatCoroutine = {};
    // Switched off, the automatic attack stays off: only the player's taps attack.
    if (autoAttackOn && GameManager::instance && GameManager::instance->autoAttackCheck)
        attackRepeatCoroutine = StartCoroutine(AttackRepeat());
}

// ---------------------------------------------------------------------------------------------
// Back key and pause

void GameUI::Update() {
    // Comes before the key test, whose early return would otherwise skip the refresh on nearly
    // every frame.
    RefreshSkillButton();
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // While the run has a tutorial object, the back key neither pauses nor closes a panel.
    if (GameManager::instance && GameManager::instance->tutorialObj) return;
    // Each panel takes its own close off the stack when it really closes.
    if (escActionList.empty()) PauseButtonClick();
    else escActionList.RunFirst();
}

void GameUI::PauseButtonClick() {
    // The same call pauses and resumes, so these refusals hold for both directions: during the
    // cool-down, while the buff shop is open, and while the result screen is showing.
    if (pauseDelayOn || !GameManager::instance) return;
    if (buffShopUI && buffShopUI->IsOpen()) return;
    GameManager& run = *GameManager::instance;
    if (run.gameResultUI && run.gameResultUI->ui && run.gameResultUI->ui->activeSelf()) return;
    if (run.pause) {
        run.pause = false;
        if (pauseUI) pauseUI->PauseUIOff();
        // Resuming goes back to the run's own time scale instead of a plain 1: a run at 1.5 is
        // stopped at 0 and continues at 1.5.
        RestoreRunTimeScale();
    } else {
        run.pause = true;
        if (pauseUI) pauseUI->PauseUIOn();
        if (SoundManager::instance) SoundManager::instance->PauseAllSound(true);
        engine::Time::SetTimeScale(0);
    }
}

void GameUI::PauseEndChedk() { StartCoroutine(PauseDelayCheck()); }

engine::Routine GameUI::PauseDelayCheck() {
    // A call during a running cool-down ends at once, so a single countdown drives the gauge and
    // clears the flag.
    if (pauseDelayOn) co_return;
    pauseDelayOn = true;
    float t = 1;
    while (t > 0) {
        // Dividing by pauseEndDelay makes t fall from 1 to 0 in that many seconds. With a delay of
        // 2 and frames of 0.02 s, t drops by 0.01 a frame and reaches zero after about 100 frames.
        t -= engine::Time::deltaTime() / pauseEndDelay;
        if (pauseButtonCooltime) pauseButtonCooltime->SetFillAmount(t);
        co_await engine::WaitFrames(1);
    }
    pauseDelayOn = false;
}

void GameUI::RestoreRunTimeScale() {
    engine::Time::SetTimeScale(GameManager::instance ? GameManager::instance->timeScale : 1);
}

void GameUI::ExitButtonClick() {
    // Leaving from the pause screen would otherwise carry its time scale of 0 into the lobby.
    engine::Time::SetTimeScale(1);
    engine::SettingsStore::Main().SetInt("AutoAttackOn", autoAttackOn ? 1 : 0);
    if (SoundManager::instance) SoundManager::instance->StopAllSound();
    LoadingSceneController::LoadScene("Lobby", "");
}

// ---------------------------------------------------------------------------------------------
// Screen parts the run drives

void GameUI::SetSkillButton(bool on) {
    if (skillButton) skillButton->SetNormalSprite(on ? "btn_skill_on" : "btn_skill_off");
    SetShown(skillButtonActiveEffect, on);
}

void GameUI::RefreshSkillButton() {
    const bool ready = GameManager::instance != nullptr && GameManager::instance->SkillReady();
    // The sprite and the effect are touched only when readiness changes, although this runs each
    // frame. A direct call of SetSkillButton does not update skillButtonOn, so its look stays
    // until readiness next changes.
    if (skillButtonOn == ready) return;
    skillButtonOn = ready;
    SetSkillButton(ready);
}

void GameUI::SetUIPosition() {
    if (attackButton) attackButton->transform().SetLocalPosition({1118, -400, 1});
}

void GameUI::SetButtonMode(int mode) {
    // Shows a layout without touching buttonsUse, so the layout chosen by SetControlMode is still
    // remembered and can be brought back.
    buttonMode = mode;
    ShowLayout(mode);
}

void GameUI::SetControlMode(int mode) {
    struct Layout {
        int buttons;
        Vector3 gauge;
    };
    // Entry mode - 1 holds the layout's slot and the gauge's place. Mode 2 keeps the normal
    // buttons but puts the gauge at (530, -130); mode 3 shows slot 1 and mode 4 slot 2, both with
    // the gauge at (236, -415).
    static constexpr Layout kLayouts[] = {
        {0, {236, -415, 0}}, {0, {530, -130, 0}}, {1, {236, -415, 0}}, {2, {236, -415, 0}}};
    if (mode >= 1 && mode <= 4) {
        const Layout& layout = kLayouts[mode - 1];
        buttonsUse = layout.buttons;
        if (spGauge) spGauge->transform().SetLocalPosition(layout.gauge);
    }
    // A mode outside 1 to 4 moves nothing and shows the layout last chosen here again, for example
    // after SetButtonMode has put up another one.
    ShowLayout(buttonsUse);
}

void GameUI::ShowLayout(int index) {
    // Hide first: the normal layout brings back what it hid only when it is the one shown.
    for (int i = 0; i < static_cast<int>(gameUIButtons.size()); ++i) {
        if (gameUIButtons[i] && i != index) gameUIButtons[i]->SetShown(false);
    }
    // An index outside the slots, such as -1, has hidden each layout above and shows none.
    if (index >= 0 && index < static_cast<int>(gameUIButtons.size()) && gameUIButtons[index])
        gameUIButtons[index]->SetShown(true);
}

void GameUI::SwitchJumpInputGuide(bool on) {
    if (!jumpInputGuide) return;
    if (auto* sprite = jumpInputGuide->GetComponent<engine::UISprite>()) sprite->SetColor(on ? kGuideOn : kGuideOff);
    auto* scale = jumpInputGuide->GetComponent<engine::TweenScale>();
    if (on) {
        if (scale) {
            scale->from = Vector3::One();
            scale->to = Vector3{1.1f, 1.1f, 1.1f};
            scale->ResetToBeginning();
            scale->PlayForward();
        }
        return;
    }
    if (auto* alpha = jumpInputGuide->GetComponent<engine::TweenAlpha>()) alpha->SetEnabled(false);
    // The tween is switched off before the scale is reset; a tween still running would write its
    // own value over it on a later step.
    if (scale) scale->SetEnabled(false);
    jumpInputGuide->transform().SetLocalScale(Vector3::One());
}

void GameUI::TimingJumpInputSuccess() {
    if (!jumpInputGuide) return;
    if (auto* sprite = jumpInputGuide->GetComponent<engine::UISprite>()) sprite->SetColor(kGuideOff);
    if (auto* scale = jumpInputGuide->GetComponent<engine::TweenScale>()) {
        // Starts from the scale the guide has at this moment, so a pulse caught at 1.06 shrinks
        // smoothly to 0.9 instead of jumping to 1 first.
        scale->from = jumpInputGuide->transform().localScale();
        scale->to = Vector3{0.9f, 0.9f, 0.9f};
        scale->ResetToBeginning();
        scale->PlayForward();
    }
}

void GameUI::WarningStart(const Action& endAction) {
    if (SoundManager::instance) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kWarningSound);
    // Stored before the tween starts, because WarningEnd runs whatever action is held here when
    // the tween finishes.
    warningEndAction = endAction;
    SetShown(warningObj, true);
    if (warningTween) {
        warningTween->ResetToBeginning();
        warningTween->PlayForward();
    }
}

void GameUI::WarningEnd() {
    SetShown(warningObj, false);
    // The action may start another warning, which overwrites warningEndAction; running a copy
    // keeps the current action intact meanwhile. The warning is hidden beforehand for the same
    // reason, since hiding it afterwards would remove the new one.
    const Action end = warningEndAction;
    end();
}

void GameUI::DamagedEffectOn() {
    // A new hit drops the old wait, so the flash ends 0.8 s after the last hit. Hits at 0 and 0.5
    // s keep it on until 1.3 s, where the first wait would have ended it at 0.8 s.
    StopCoroutine(damagedEffectCoroutine);
    damagedEffectCoroutine = StartCoroutine(DamagedEffect());
}

engine::Routine GameUI::DamagedEffect() {
    SetShown(damagedEffectObj, true);
    for (engine::TweenColor* tween : damagedEffectTween) {
        if (!tween) continue;
        // Rewinding matters on a repeated hit, when the tween may be halfway through or already
        // finished.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    co_await engine::WaitForSeconds(kFlashSeconds);
    SetShown(damagedEffectObj, false);
}

void GameUI::ShowTextPopup(const std::string& message, Vector3 startPosition, Vector3 endPosition) {
    TextPopup::ShowFromPool(textPopupList, textPopupRoot ? textPopupRoot : gameObject(), message, startPosition,
                            endPosition, kTextPopupSeconds);
}

BuffShopUI* GameUI::BuffShop() {
    // Created once and then reused. PauseButtonClick reads buffShopUI directly instead of calling
    // this, so a press of the back key does not create the shop.
    if (buffShopUI != nullptr) return buffShopUI;
    engine::GameObject* object = engine::GameObject::Create("BuffShopUI", gameObject());
    buffShopUI = object->AddComponent<BuffShopUI>();
    buffShopUI->gameUI = this;
    return buffShopUI;
}

void GameUI::RewardUIOn(bool free, const engine::Action& closeAction) {
    BuffShopUI* shop = BuffShop();
    // The offer is filled in before UIOn opens the shop, so it never opens on the previous one;
    // MultiRewardUIOn keeps the same order.
    shop->SetBuff(free);
    shop->UIOn(closeAction);
}

void GameUI::MultiRewardUIOn(const engine::Action& closeAction) {
    BuffShopUI* shop = BuffShop();
    shop->SetMultiBuff();
    shop->UIOn(closeAction);
}

void GameUI::RewardFinish() {
    if (GameManager::instance != nullptr) GameManager::instance->RewardOff();
}
