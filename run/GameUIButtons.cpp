#include "run/GameUIButtons.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"

namespace {

}  // namespace

void GameUIButtons::Awake() {
    if (onScreenPanel) return;
    if (!jumpButton) jumpButton = engine::FindChild(gameObject(), "JumpButton");
    if (!attackButton) attackButton = engine::FindChild(gameObject(), "AttackButton");
    if (!guardButton) guardButton = engine::FindChild(gameObject(), "GuardButton");
    if (!spGauge) spGauge = engine::FindChild(gameObject(), "SpGauge");
    if (!skillButton) {
        if (engine::GameObject* skill = engine::FindChild(gameObject(), "SkillButton")) skillButton = skill->GetComponent<engine::UIButton>();
    }
}

void GameUIButtons::SetShown(bool shown) {
    if (!onScreenPanel) {
        gameObject()->SetActive(shown);
        return;
    }
    if (shown == !partsHidden) return;
    if (!shown) {
        engine::GameObject* skill = skillButton ? skillButton->gameObject() : nullptr;
        for (engine::GameObject* part : {jumpButton, attackButton, guardButton, spGauge, skill}) {
            if (part == nullptr || !part->activeSelf()) continue;
            part->SetActive(false);
            hiddenParts.push_back(part);
        }
    } else {
        for (engine::GameObject* part : hiddenParts) part->SetActive(true);
        hiddenParts.clear();
    }
    partsHidden = !shown;
}

bool GameUIButtons::IsShown() const { return onScreenPanel ? !partsHidden : gameObject()->activeSelf(); }
