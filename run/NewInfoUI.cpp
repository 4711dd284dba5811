/*
 * Shows an information card with a name, a text and up to two pictures, opened by a scale tween.
 * BuildParts finds or creates the widgets, SetInfo fills them and UIOn starts the opening. A tap
 * or the escape action both lead to UIOff, which closes only once the tween has ended or while the
 * game is paused. Close then hides the card, lets time run again where nothing else holds it, and
 * asks GameManager for the next waiting info. SetInfo and UIOn use the widgets unchecked, so
 * BuildParts must have run before them.
 */
#include "run/NewInfoUI.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "run/GameManager.h"
#include "run/GameUI.h"

namespace {

using engine::GameObject;

constexpr engine::Vector3 kOpeningScale{0.1f, 1, 1};
constexpr engine::Vector3 kIconLift{0, 128, 0};
constexpr float kOpeningSeconds = 0.25f;

template <typename T>
T* PartOf(GameObject* parent, const char* name) {
    // Reuses a child of that name, and a component already on it, so a laid-out card keeps its own
    // parts and only the missing ones are made.
    engine::Transform* found = parent->transform().Find(name);
    GameObject* object = found ? found->gameObject() : GameObject::Create(name, parent);
    T* part = object->GetComponent<T>();
    return part ? part : object->AddComponent<T>();
}

// Native size, then the longer side set to the width with the aspect kept.
void Fit(engine::UISprite& icon, const SpriteManager::Sprite& sprite, int width) {
    icon.SetAtlas(sprite.atlas);
    icon.SetSpriteName(sprite.name);
    icon.SetKeepAspectRatio(engine::UIWidget::AspectRatioSource::Free);
    icon.MakePixelPerfect();
    // A 200 by 100 picture with width 128 becomes 128 by 64; a 100 by 200 one becomes 64 by 128. A
    // square one takes the else branch with the same result.
    if (icon.width() > icon.height()) {
        icon.SetKeepAspectRatio(engine::UIWidget::AspectRatioSource::BasedOnWidth);
        icon.SetWidth(width);
    } else {
        icon.SetKeepAspectRatio(engine::UIWidget::AspectRatioSource::BasedOnHeight);
        icon.SetHeight(width);
    }
}

bool RunPaused() { return GameManager::instance != nullptr && GameManager::instance->pause; }

}  // namespace

void NewInfoUI::Awake() { BuildParts(); }

void NewInfoUI::BuildParts() {
    if (!ui) {
        engine::Transform* found = transform().Find("UI");
        ui = found ? found->gameObject() : GameObject::Create("UI", gameObject(), false);
    }
    if (!closeButton) {
        // A tap anywhere on the card closes it.
        if (!ui->GetComponent<engine::UIBoxCollider>()) ui->AddComponent<engine::UIBoxCollider>()->size = {1920, 1080, 0};
        closeButton = ui->GetComponent<engine::UIButton>();
        if (!closeButton) closeButton = ui->AddComponent<engine::UIButton>();
        closeButton->onClick.Add(engine::Action::Of(this, &NewInfoUI::UIOff));
    }
    if (!tween) {
        tween = PartOf<engine::TweenScale>(ui, "Card");
        tween->from = kOpeningScale;
        tween->to = engine::Vector3::One();
        tween->duration = kOpeningSeconds;
        // The card has to open while game time is stopped. On scaled time the tween would stand
        // still, tweenEnd would stay false and UIOff would refuse to close an unpaused game's
        // card.
        tween->ignoreTimeScale = true;
        tween->SetEnabled(false);
    }
    tween->AddOnFinished(engine::Action::Of(this, &NewInfoUI::TweenEndEvent));
    GameObject* card = tween->gameObject();
    if (!nameLabel) nameLabel = PartOf<engine::UILabel>(card, "Name");
    if (!explainLabel) explainLabel = PartOf<engine::UILabel>(card, "Explain");
    if (!iconSprite1) iconSprite1 = PartOf<engine::UISprite>(card, "Icon1");
    if (!iconSprite2) iconSprite2 = PartOf<engine::UISprite>(card, "Icon2");
    if (!closeLabelObj) closeLabelObj = PartOf<engine::UILabel>(card, "CloseLabel")->gameObject();
}

void NewInfoUI::SetInfo(const std::string& name, const std::string& explain,
                        const std::optional<SpriteManager::Sprite>& sprite, int width, engine::Vector3 spritePosition1,
                        const std::optional<SpriteManager::Sprite>& sprite2, int width2,
                        engine::Vector3 spritePosition2, bool superArmor) {
    nameLabel->SetText(name);
    explainLabel->SetText(explain);
    // No picture leaves none of the last card's behind.
    if (sprite) Fit(*iconSprite1, *sprite, width);
    else iconSprite1->SetSpriteName("");
    // Only the first picture gets the lift of 128; the second uses its position as given.
    iconSprite1->transform().SetLocalPosition(spritePosition1 + kIconLift);
    iconSprite2->gameObject()->SetActive(sprite2.has_value());
    if (sprite2) {
        Fit(*iconSprite2, *sprite2, width2);
        iconSprite2->transform().SetLocalPosition(spritePosition2);
    }
    OutlineOn(superArmor);
}

void NewInfoUI::OutlineOn(bool on) {
    outlineOn = on;
    iconShader = on ? superArmorShader : basicShader;
}

void NewInfoUI::UIOn() {
    closeLabelObj->SetActive(false);
    tweenEnd = false;
    uiOnTime = engine::Time::fixedTime();
    // Shrunk before ui becomes active, so the card is not seen at the size its last opening left.
    tween->transform().SetLocalScale(kOpeningScale);
    ui->SetActive(true);
    tween->ResetToBeginning();
    tween->PlayForward();
    if (GameUI::instance) GameUI::instance->AddEscActionList(engine::Action::Of(this, &NewInfoUI::UIOff));
}

void NewInfoUI::TweenEndEvent() {
    tweenEnd = true;
    closeLabelObj->SetActive(true);
}

void NewInfoUI::UIOff() {
    // Taps during the quarter-second opening are ignored, so a tap meant for the game does not
    // dismiss an unread card.
    if (tweenEnd || RunPaused()) Close();
}

void NewInfoUI::Close() {
    // Removes the action UIOn added, so escape no longer leads to a card that is gone.
    if (GameUI::instance) GameUI::instance->DelEscActionList(engine::Action::Of(this, &NewInfoUI::UIOff));
    ui->SetActive(false);
    GameManager* run = GameManager::instance;
    // The buff shop and the pause keep time stopped for themselves.
    if (run != nullptr) run->ResumeTimeUnlessHeld();
    else engine::Time::SetTimeScale(1);
    // Comes last, when the card is hidden and IsOpen already gives false, so a card opened from
    // here is not closed again by the steps above.
    if (run != nullptr) run->ShowWaitingAppearInfo();
}

bool NewInfoUI::IsOpen() const { return ui && ui->activeSelf(); }
