/*
 * Shows up to two recipe rows under an offer and alternates them by fading. Awake builds the rows
 * with their fades, and SetCombination fills and places them and starts the first fade when there
 * are two recipes. Each finished fade calls TweenEndEvent, which starts the other row's.
 * tweenIndex holds the row whose turn it is.
 */
#include "buffs/BuffCombination.h"

#include "buffs/BuffCombiIcon.h"
#include "buffs/BuffCombiList.h"
#include "buffs/BuffShopParts.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace {

constexpr int kRows = 2;
constexpr int kIconsPerRow = 4;
constexpr float kRowY = 32;

}  // namespace

void BuffCombination::Awake() {
    // Rows already set by the template are used as they are; nothing below is wired for them.
    if (!buffCombiLists.empty()) return;
    for (int r = 0; r < kRows; ++r) {
        engine::GameObject* row = engine::GameObject::Create("CombiList" + std::to_string(r), gameObject());
        auto* list = row->AddComponent<BuffCombiList>();
        list->panel = row->AddComponent<engine::UIPanel>();
        list->bgSprite = BuffShopParts::Sprite("BG", row, {}, BuffCombiList::kIconWidth, BuffCombiList::kIconWidth, "common_box_101");
        for (int i = 0; i < kIconsPerRow; ++i) {
            engine::UISprite* sprite =
                BuffShopParts::Sprite("Icon" + std::to_string(i), row, {static_cast<float>(i * BuffCombiList::kIconWidth), 0, 0}, 80, 80);
            auto* icon = sprite->gameObject()->AddComponent<BuffCombiIcon>();
            icon->iconSprite = sprite;
            list->icons.push_back(icon);
        }
        list->fade = row->AddComponent<engine::TweenAlpha>();
        list->fade->SetTarget(list->panel);
        list->fade->from = 0;
        list->fade->to = 1;
        list->fade->duration = kFadeSeconds;
        list->fade->ignoreTimeScale = true;
        // Off until ShowBuffCombiTween or TweenEndEvent starts it; a lone recipe needs no fade.
        list->fade->SetEnabled(false);
        list->fade->AddOnFinished(engine::Action::Of(this, &BuffCombination::TweenEndEvent));
        buffCombiLists.push_back(list);
    }
}

void BuffCombination::SetCombination(const std::vector<std::vector<std::string>>& recipes) {
    iconList1 = recipes.empty() ? std::vector<std::string>{} : recipes[0];
    iconList2 = recipes.size() > 1 ? recipes[1] : std::vector<std::string>{};
    const auto place = [this](std::size_t row, const std::vector<std::string>& icons) {
        if (row >= buffCombiLists.size()) return;
        // Icons are 96 apart from the row's origin, so half the span is taken off: three icons
        // give x = -96 and lie at -96, 0 and 96.
        const float x = 48 - 48 * static_cast<float>(icons.size());
        buffCombiLists[row]->transform().SetLocalPosition({x, kRowY, 0});
    };
    place(0, iconList1);
    if (recipes.size() > 1) place(1, iconList2);
    for (std::size_t i = 0; i < buffCombiLists.size(); ++i) {
        BuffCombiList* list = buffCombiLists[i];
        // Hides every row first, so the second stays unseen until its own fade.
        if (list->panel != nullptr) list->panel->SetAlpha(0);
        const bool shown = i < recipes.size();
        list->gameObject()->SetActive(shown);
        if (shown) list->SetIcon(recipes[i]);
    }
    // The first row is visible without a fade, which is all a single recipe needs.
    if (!buffCombiLists.empty() && buffCombiLists[0]->panel != nullptr) buffCombiLists[0]->panel->SetAlpha(1);
    if (recipes.size() > 1) {
        // The first fade runs on row 0, so its end must find 0 here to pass on to row 1.
        tweenIndex = 0;
        ShowBuffCombiTween();
    }
}

void BuffCombination::ShowBuffCombiTween() {
    if (buffCombiLists.empty() || buffCombiLists[0]->fade == nullptr) return;
    engine::TweenAlpha* fade = buffCombiLists[0]->fade;
    fade->SetEnabled(true);
    fade->ResetToBeginning();
    fade->PlayForward();
}

void BuffCombination::StopBuffCombiTween() {
    for (std::size_t i = 0; i < buffCombiLists.size() && i < 2; ++i) {
        if (engine::TweenAlpha* fade = buffCombiLists[i]->fade) fade->SetEnabled(false);
    }
}

void BuffCombination::TweenEndEvent() {
    // With fewer than two rows there is no partner to take the next turn.
    if (buffCombiLists.size() < 2) return;
    tweenIndex = tweenIndex == 0 ? 1 : 0;
    engine::TweenAlpha* fade = buffCombiLists[static_cast<std::size_t>(tweenIndex)]->fade;
    if (fade == nullptr) return;
    fade->SetEnabled(true);
    fade->ResetToBeginning();
    fade->PlayForward();
}
