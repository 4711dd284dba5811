#pragma once
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PanelParts.h"

#include <functional>
#include <string>
#include <string_view>

// Parts the pass and package screens make where their template has none. A part that takes taps
// carries a sprite above the screen's background, which would take them otherwise; the tracks, the
// popups and the blockers have panels of their own above the screen's.
namespace passparts {

constexpr int kTrackDepth = 21;
constexpr int kPopupDepth = 30;
constexpr int kBlockDepth = 50;
constexpr int kTapDepth = 5;

template <typename T>
engine::GameObject* Tappable(engine::GameObject* root, std::string_view name, T* target, void (T::*method)(),
                             engine::Vector3 at = {}) {
    engine::GameObject* object = lobbyparts::Button(root, name, target, method, at)->gameObject();
    engine::UISprite* sprite = engine::TakeOrAdd<engine::UISprite>(object);
    if (sprite->depth() < kTapDepth) sprite->SetDepth(kTapDepth);
    return object;
}

// The same for a tap that runs a function (a tab's index bound in).
inline engine::GameObject* Tappable(engine::GameObject* root, std::string_view name, std::function<void()> tap,
                                    engine::Vector3 at = {}) {
    lobbyparts::Child(root, name, at);
    engine::UIButton* button = engine::ButtonOrMade(root, std::string(name));
    button->onClick.Add(engine::Action(std::move(tap)));
    engine::UISprite* sprite = engine::TakeOrAdd<engine::UISprite>(button->gameObject());
    if (sprite->depth() < kTapDepth) sprite->SetDepth(kTapDepth);
    return button->gameObject();
}

// The sprite at its own size, then its longer side set to side with its proportions kept.
inline void FitIcon(engine::UISprite* sprite, int side) {
    if (sprite == nullptr) return;
    sprite->MakePixelPerfect();
    const int w = sprite->width();
    const int h = sprite->height();
    if (w <= 0 || h <= 0) return sprite->SetDimensions(side, side);
    if (w > h) {
        sprite->SetDimensions(side, side * h / w);
    } else {
        sprite->SetDimensions(side * w / h, side);
    }
}

// A name bubble over a world position: moved there, then 40 right and 80 up, shown with the text,
// its background 50 wider than the text.
inline void ShowBubble(engine::GameObject* bubble, engine::UILabel* label, engine::UISprite* background,
                       const std::string& text, engine::Vector3 world) {
    if (bubble == nullptr) return;
    bubble->transform().SetPosition(world);
    bubble->transform().SetLocalPosition(bubble->transform().localPosition() + engine::Vector3{40, 80, 0});
    bubble->SetActive(true);
    engine::SetText(label, text);
    if (background != nullptr && label != nullptr) background->SetWidth(label->width() + 50);
}

// The parts every pass reward cell shows: background and outline, a plain icon or a box on its
// rarity frame, the quantity, the lock, the check and the red dot.
template <typename Cell>
void BindRewardCell(Cell& cell, engine::GameObject* root) {
    using lobbyparts::Child;
    using lobbyparts::Widget;
    cell.bgSprite = Widget<engine::UISprite>(root, "BG");
    cell.bgOutlineSprite = Widget<engine::UISprite>(root, "Outline");
    cell.iconSprite = Widget<engine::UISprite>(root, "Icon");
    cell.boxIconObj = Child(root, "BoxIcon");
    cell.boxIconBg = Widget<engine::UISprite>(cell.boxIconObj, "Frame");
    cell.boxIconSprite = Widget<engine::UISprite>(cell.boxIconObj, "Icon");
    cell.boxIconSFrame = Child(cell.boxIconObj, "SFrame");
    cell.quantityLabel = Widget<engine::UILabel>(root, "Quantity", {60, -60, 0});
    cell.lockObj = Child(root, "Lock");
    cell.checkObj = Child(root, "Check");
    cell.redDotObj = Child(root, "RedDot", {100, 100, 0});
}

// A hidden full-screen cover that takes every tap while it shows.
inline engine::GameObject* Blocker(engine::GameObject* root, std::string_view name, int depth) {
    engine::GameObject* block = lobbyparts::Child(root, name);
    engine::TakeOrAdd<engine::UIPanel>(block)->SetDepth(depth);
    if (block->GetComponent<engine::UIBoxCollider>() == nullptr) {
        block->AddComponent<engine::UIBoxCollider>()->size = {1920, 1080, 0};
    }
    block->SetActive(false);
    return block;
}

}  // namespace passparts
