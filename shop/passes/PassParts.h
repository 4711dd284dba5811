#pragma once
#include "engine/ui/UIBoxCollider.h"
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
