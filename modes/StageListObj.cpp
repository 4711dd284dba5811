/*
 * Shows one stage of the row and passes its tap to the StageRowPanel in stageRow. Init gives the
 * cell its stage, SetStageLock darkens it and blocks its tap, and the panel calls SetSize as the
 * row moves.
 */
#include "modes/StageListObj.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PanelParts.h"
#include "modes/StageRowPanel.h"
#include "modes/StageScrollRow.h"
#include "run/StageData.h"

void StageListObj::Awake() { Bind(); }

// Init and SetStageLock also call this, so a cell can be filled before its Awake. The flag keeps
// the click handler from being added twice, which would report each tap twice.
void StageListObj::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    iconSprite = lobbyparts::Widget<engine::UISprite>(root, "Icon");
    nameLabel = lobbyparts::Widget<engine::UILabel>(root, "NameLabel", {0, -260, 0});
    lockObj = lobbyparts::Child(root, "Lock");
    // The cell passes its drag to the row and takes taps itself.
    if (root->GetComponent<engine::UIBoxCollider>() == nullptr) root->AddComponent<engine::UIBoxCollider>()->size = {520, 420, 0};
    engine::TakeOrAdd<engine::UIDragScrollView>(root);
    auto* trigger = engine::TakeOrAdd<engine::UIEventTrigger>(root);
    trigger->onClick.Add(engine::Action::Of(this, &StageListObj::StageClick));
}

void StageListObj::Init(std::shared_ptr<StageData> data) {
    Bind();
    stageData = std::move(data);
    // Without data the cell is stage 0 and keeps its former icon.
    stage = stageData != nullptr ? stageData->stage : 0;
    engine::SetText(nameLabel, "Stage " + std::to_string(stage));
    if (iconSprite != nullptr && stageData != nullptr) iconSprite->SetSpriteName(stageData->stageMapIcon);
}

void StageListObj::SetStageLock(bool on) {
    Bind();
    lockStage = on;
    const float c = on ? 0.4f : 1.0f;
    if (iconSprite != nullptr) iconSprite->SetColor({c, c, c, 1});
    engine::Show(lockObj, on);
}

void StageListObj::SetSize(float scroll) {
    const float f = StageScrollRow::Scale(transform().localPosition().x, scroll);
    transform().SetLocalScale({f, f, 1});
}

// A locked cell can still be dragged to the centre; it is just the tap that is refused here.
void StageListObj::StageClick() {
    if (lockStage) {
        engine::Log::Info("Stage lock");
        return;
    }
    if (stageRow != nullptr) stageRow->StageSelect(stage);
}
