/*
 * Draws one on/off switch and slides its knob, while the value itself lives in the settings panel.
 * A tap asks the panel to flip the value, and the answer picks the colours and the direction of
 * the slide. Taps are then ignored until the tween reports its end. Parts are taken on first need,
 * so a state can be shown before the object has woken.
 */
#include "lobby/OptionSwitch.h"

#include "client/SoundManager.h"
#include "engine/anim/TweenPosition.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UISprite.h"
#include "lobby/OptionUI.h"

namespace {

constexpr int kClickSound = 1;
constexpr float kSlideSeconds = 0.2f;

constexpr engine::Color Rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xFF) / 255.0f, static_cast<float>((hex >> 8) & 0xFF) / 255.0f,
            static_cast<float>(hex & 0xFF) / 255.0f, 1};
}

engine::UISprite* Part(engine::GameObject* root, const char* name, const char* sprite, int depth) {
    engine::GameObject* object = engine::ChildOrMade(root, name);
    engine::UISprite* part = object->GetComponent<engine::UISprite>();
    // A sprite the template already has keeps its own look; only a made one gets these settings.
    if (part == nullptr) {
        part = object->AddComponent<engine::UISprite>();
        part->SetAtlas("UI");
        part->SetSpriteName(sprite);
        // The "BG" track is 200 wide, the knob 80.
        part->SetDimensions(name[0] == 'B' ? 200 : 80, 80);
        part->SetDepth(depth);
    }
    return part;
}

}  // namespace

void OptionSwitch::Awake() { TakeParts(); }

// Also before the first wake: a switch made under a closed panel wakes only when the panel shows.
void OptionSwitch::TakeParts() {
    // The knob doubles as the mark that setup is done. A second pass would add the click again,
    // and one tap would then call the handler twice.
    if (switchSprite != nullptr) return;
    engine::GameObject* self = gameObject();
    switchBGSprite = Part(self, "BG", "common_box_110", 4);
    switchSprite = Part(self, "Switch", "common_box_109", 5);
    tweenPosition = engine::TakeOrAdd<engine::TweenPosition>(switchSprite->gameObject());
    tweenPosition->duration = kSlideSeconds;
    tweenPosition->SetEnabled(false);
    tweenPosition->SetOnFinished(engine::Action::Of(this, &OptionSwitch::TweenPositionEnd));
    if (self->GetComponent<engine::UIBoxCollider>() == nullptr) {
        self->AddComponent<engine::UIBoxCollider>()->size = {200, 80, 0};
    }
    engine::TakeOrAdd<engine::UIButton>(self)->onClick.Add(engine::Action::Of(this, &OptionSwitch::SwitchClick));
}

void OptionSwitch::Init(bool on) {
    TakeParts();
    // The on colour alone decides for the pair: while it is unset, an off colour set by hand is
    // overwritten too.
    if (bgOnColor == engine::Color::Clear()) {
        bgOnColor = Rgb(0x008F6D);
        bgOffColor = Rgb(0x3C3C3C);
    }
    if (switchOnColor == engine::Color::Clear()) {
        switchOnColor = Rgb(0x3DFF6A);
        switchOffColor = Rgb(0x485B4D);
    }
    Colour(on);
    tweenPosition->SetEnabled(false);
    // Cleared by hand because a slide cut short here may not report its end, and taps would stay
    // blocked.
    switchMove = false;
    switchSprite->transform().SetLocalPosition({on ? kKnobX : -kKnobX, 0, 0});
}

void OptionSwitch::SwitchClick() {
    if (switchMove || optionUI == nullptr) return;
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kClickSound);
    switchMove = true;
    TweenPositionStart(optionUI->SwitchClick(switchIndex));
}

void OptionSwitch::TweenPositionStart(bool on) {
    TakeParts();
    Colour(on);
    // Turning on runs from -70 to 70, turning off from 70 to -70, wherever the knob stood.
    tweenPosition->from = {on ? -kKnobX : kKnobX, 0, 0};
    tweenPosition->to = {on ? kKnobX : -kKnobX, 0, 0};
    tweenPosition->ResetToBeginning();
    tweenPosition->PlayForward();
}

void OptionSwitch::TweenPositionEnd() { switchMove = false; }

bool OptionSwitch::KnobOn() const { return switchSprite != nullptr && switchSprite->transform().localPosition().x > 0; }

void OptionSwitch::Colour(bool on) {
    switchBGSprite->SetColor(on ? bgOnColor : bgOffColor);
    switchSprite->SetColor(on ? switchOnColor : switchOffColor);
}
