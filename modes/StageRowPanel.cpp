/*
 * Runs a horizontal row of stage cells that snaps to a stage, with a button for the centred one.
 * SetStageList makes the cells and OpenOn places the row. A drag goes from DragStart to DragEnd,
 * Update waits for the momentum to die down, and MoveEnd settles on the nearest cell; a tap goes
 * through StageSelect to AutoMove. The flags dragStart and clickStart keep the two kinds of
 * movement apart. nowStage is the chosen stage, while tempStage is the one last passed in a drag.
 */
#include "modes/StageRowPanel.h"

#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "lobby/PanelParts.h"
#include "modes/StageListObj.h"
#include "modes/StageScrollRow.h"
#include "run/StageData.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTickSound = 172;
// The row's momentum below which a released row settles.
constexpr float kRestMomentum = 0.01f;
constexpr float kButtonTime = 0.2f;

void PlayTick() {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kTickSound);
}

}  // namespace

void StageRowPanel::Awake() {
    LobbyPanel::Awake();
    MakeParts();
}

void StageRowPanel::MakeParts() {
    if (partsMade) return;
    partsMade = true;
    engine::GameObject* root = Root();
    engine::GameObject* view = lobbyparts::Child(root, "ScrollView", {0, 40, 0});
    // A clip panel already on the view keeps its own region and depth.
    if (view->GetComponent<engine::UIPanel>() == nullptr) {
        auto* clip = view->AddComponent<engine::UIPanel>();
        clip->SetClipping(engine::UIPanel::Clipping::SoftClip);
        clip->SetBaseClipRegion({0, 0}, {1500, 700});
        // Level with its panel, so that a panel opened over this one stays above the row.
        if (const auto* parent = gameObject()->GetComponent<engine::UIPanel>()) clip->SetDepth(parent->depth());
    }
    stageListScrollView = engine::TakeOrAdd<engine::UIScrollView>(view);
    // The row snaps by itself: it coasts on its momentum without the toolkit's spring.
    stageListScrollView->movement = engine::UIScrollView::Movement::Horizontal;
    stageListScrollView->dragEffect = engine::UIScrollView::DragEffect::Momentum;
    stageListScrollView->restrictWithinPanel = false;
    stageListScrollView->onDragStarted.Add(engine::Action::Of(this, &StageRowPanel::DragStart));
    stageListScrollView->onDragFinished.Add(engine::Action::Of(this, &StageRowPanel::DragEnd));
    stageListGrid = lobbyparts::Child(view, "Grid");
    engine::GameObject* drag = lobbyparts::Child(stageListGrid, "DragArea");
    dragSprite = engine::TakeOrAdd<engine::UISprite>(drag);
    // SizeDragArea counts on the left pivot when it places the area.
    dragSprite->SetPivot(engine::UIPivot::Left);
    dragCollider = engine::TakeOrAdd<engine::UIBoxCollider>(drag);
    engine::TakeOrAdd<engine::UIDragScrollView>(drag);
    button = lobbyparts::Button(root, ButtonName(), this, &StageRowPanel::ButtonClick, {0, -360, 0});
    if (button->gameObject()->GetComponent<engine::UISprite>() == nullptr) {
        auto* look = button->gameObject()->AddComponent<engine::UISprite>();
        look->SetAtlas("UI");
        look->SetSpriteName("common_box_102");
        look->SetDimensions(320, 110);
        look->SetDepth(3);
        // The collider is used without a check: lobbyparts::Button must have put one on the
        // object.
        button->gameObject()->GetComponent<engine::UIBoxCollider>()->size = {320, 110, 0};
    }
    buttonTween = engine::TakeOrAdd<engine::TweenScale>(button->gameObject());
    buttonTween->duration = kButtonTime;
    // The same callback ends the shrinking and the growing of the button; selectButtonOff tells it
    // which one it was.
    buttonTween->AddOnFinished(engine::Action::Of(this, &StageRowPanel::SelectButtonTweenEnd));
}

std::vector<std::shared_ptr<StageData>> StageRowPanel::TableRows(int mapType) {
    std::vector<std::shared_ptr<StageData>> rows;
    const auto stages = DBManager::instance != nullptr ? DBManager::instance->GetStageDataDic(mapType) : nullptr;
    if (stages == nullptr) return rows;
    for (const auto& [stage, row] : *stages) rows.push_back(row);
    return rows;
}

StageListObj* StageRowPanel::AddCell(engine::GameObject* object) { return engine::TakeOrAdd<StageListObj>(object); }

// Makes the cells once. With no rows it returns false and leaves createList unset, so a later call
// tries again; after a success it returns at once and leaves the cells and their locks as they
// are. Cells are placed by index while taps and locks go by stage number, so the rows must run 1,
// 2, 3 and so on without gaps.
bool StageRowPanel::SetStageList() {
    MakeParts();
    if (createList) return true;
    const std::vector<std::shared_ptr<StageData>> rows = Rows();
    if (rows.empty()) return false;
    createList = true;
    engine::Application* app = engine::Application::Current();
    const bool templated = app != nullptr && app->templates().Contains(stageListPrefab);
    for (const auto& row : rows) {
        const std::string name = "Stage" + std::to_string(row->stage);
        engine::GameObject* object = templated ? app->templates().InstantiateData(stageListPrefab, stageListGrid)
                                               : engine::GameObject::Create(name, stageListGrid);
        object->name = name;
        StageListObj* cell = AddCell(object);
        cell->stageRow = this;
        cell->Init(row);
        // The highest open stage is itself unlocked: with OpenStage() at 5, stage 5 is open and
        // stage 6 locked.
        cell->SetStageLock(OpenStage() < cell->stage);
        object->transform().SetLocalPosition({StageScrollRow::kSpacing * static_cast<float>(stageListObjs.size()), 0, 0});
        object->transform().SetLocalScale({1, 1, 1});
        stageListObjs.push_back(cell);
    }
    maxStage = static_cast<int>(stageListObjs.size());
    SizeDragArea();
    return true;
}

// Wide enough to drag from a cell beyond either end; the collider's left edge is the sprite's.
void StageRowPanel::SizeDragArea() {
    const int width = static_cast<int>(StageScrollRow::kSpacing) * maxStage + 1400;
    dragSprite->SetDimensions(width, 700);
    // The first cell lies at 0, so the area begins 1050 before it and ends at kSpacing * maxStage
    // + 350. The collider's centre is half the width because it is measured from the left pivot.
    dragSprite->transform().SetLocalPosition({-1050, 0, 0});
    dragCollider->size = {static_cast<float>(width), 700, 1};
    dragCollider->center = {static_cast<float>(width / 2), 0, 0};
}

// Puts the row on a stage at once, whatever it was doing. A stopped coroutine does not reach its
// own ending, so the flags are cleared here and the scroll view, which AutoMove turns off, is
// turned on again.
void StageRowPanel::OpenOn(int stage) {
    StopCoroutine(moveEndCoroutine);
    StopCoroutine(autoMoveCoroutine);
    dragStart = scrolling = dragCheck = clickStart = selectButtonOff = false;
    if (stageListScrollView != nullptr) {
        stageListScrollView->StopMoving();
        stageListScrollView->SetEnabled(true);
    }
    // Has to come before the clamp, whose upper bound may not be below 1. With 10 stages, 0
    // becomes 1 and 12 becomes 10.
    if (maxStage == 0) return;
    nowStage = tempStage = std::clamp(stage, 1, maxStage);
    PlaceOn(nowStage);
    RescaleAround(nowStage - 1);
    if (Locked(nowStage)) {
        HideButton();
    } else {
        engine::Show(button, true);
        // An earlier drag may have left the button shrunk.
        button->transform().SetLocalScale({1, 1, 1});
    }
}

void StageRowPanel::UIOff() {
    ScrollStop();
    LobbyPanel::UIOff();
}

bool StageRowPanel::Locked(int stage) const { return OpenStage() < stage; }

float StageRowPanel::Position() const {
    return stageListScrollView != nullptr ? stageListScrollView->transform().localPosition().x : 0;
}

// Moves the view and shifts its clip region the opposite way, so the window stays still while the
// cells pass through it. Position -300 goes with a clip offset of 300.
void StageRowPanel::Place(float position) {
    if (stageListScrollView == nullptr) return;
    engine::Transform& view = stageListScrollView->transform();
    const engine::Vector3 at = view.localPosition();
    view.SetLocalPosition({position, at.y, at.z});
    if (engine::UIPanel* clip = stageListScrollView->panel()) clip->SetClipOffset({-position, clip->clipOffset().y});
}

void StageRowPanel::PlaceOn(int stage) { Place(StageScrollRow::PositionOf(stage)); }

// Counts from 0, so the stage is this plus 1.
int StageRowPanel::CentredIndex() const { return StageScrollRow::Index(Position(), maxStage); }

// Scales the cell at the index and up to two on each side, within the row: of 10 cells, index 0
// covers 0 to 2 and index 9 covers 7 to 9. With no cells the loop does not run.
void StageRowPanel::RescaleAround(int index) {
    const float scroll = -Position();
    const int last = static_cast<int>(stageListObjs.size()) - 1;
    for (int i = std::max(0, index - 2); i <= std::min(last, index + 2); ++i) {
        stageListObjs[static_cast<std::size_t>(i)]->SetSize(scroll);
    }
}

// Ticks when the centred stage differs from the last one ticked. A fast row that passes several
// cells within one frame makes one sound.
void StageRowPanel::TickSound() {
    const int k = CentredIndex();
    if (k + 1 != tempStage) {
        tempStage = k + 1;
        PlayTick();
    }
    RescaleAround(k);
}

void StageRowPanel::Update() {
    if (!scrolling || maxStage == 0) return;
    TickSound();
    // The row settles once it has been released and has nearly stopped; until then each frame
    // ticks and scales.
    if (!dragCheck || std::fabs(stageListScrollView->currentMomentum().x) > kRestMomentum) return;
    dragCheck = false;
    scrolling = false;
    // Whatever movement the scroll view has left is stopped, so that MoveEnd alone sets the
    // position. With both flags cleared, Update does not start a second one.
    stageListScrollView->DisableSpring();
    stageListScrollView->StopMoving();
    moveEndCoroutine = StartCoroutine(MoveEnd());
}

// Ignored while a tap is moving the row. A settling still under way is stopped, or it would pull
// against the drag.
void StageRowPanel::DragStart() {
    if (dragStart || clickStart) return;
    dragStart = true;
    scrolling = true;
    tempStage = nowStage;
    StopCoroutine(moveEndCoroutine);
    selectButtonOff = true;
    // A button already hidden, as on a locked stage, has nothing to shrink. Otherwise it shrinks
    // to AwayScale() and SelectButtonTweenEnd then hides it.
    if (buttonTween != nullptr && button->gameObject()->activeSelf()) {
        buttonTween->from = {1, 1, 1};
        const float away = AwayScale();
        buttonTween->to = {away, away, away};
        buttonTween->ResetToBeginning();
        buttonTween->PlayForward();
    }
}

// Marks the row as released and leaves it coasting; Update does the rest.
void StageRowPanel::DragEnd() {
    if (!dragStart || clickStart) return;
    dragStart = false;
    if (scrolling) dragCheck = true;
}

// Puts a row that is still coasting straight onto its centred cell, so that closing the panel does
// not leave it between two.
void StageRowPanel::ScrollStop() {
    if (!dragCheck) return;
    PlaceOn(CentredIndex() + 1);
    dragCheck = false;
}

void StageRowPanel::SelectButtonTweenEnd() {
    if (selectButtonOff) HideButton();
}

void StageRowPanel::HideButton() { engine::Show(button, false); }

void StageRowPanel::ShowButton(bool grow) {
    engine::Show(button, true);
    if (!grow || buttonTween == nullptr) return;
    buttonTween->from = {0.1f, 0.1f, 0.1f};
    buttonTween->to = {1, 1, 1};
    buttonTween->ResetToBeginning();
    buttonTween->PlayForward();
}

// Glides to the cell that was centred when the row came to rest. The index is fixed and nowStage
// set before the first step, so a drag that interrupts the glide starts from the new stage.
engine::Routine StageRowPanel::MoveEnd() {
    const int k = CentredIndex();
    nowStage = k + 1;
    for (;;) {
        float position = Position();
        const bool arrived = StageScrollRow::SettleStep(position, k, engine::Time::deltaTime());
        Place(position);
        RescaleAround(k);
        co_await engine::NextFrame();
        if (arrived) break;
    }
    // Must be cleared before the button grows, or the end of that tween would hide it.
    selectButtonOff = false;
    if (Locked(nowStage)) {
        HideButton();
    } else {
        ShowButton(true);
    }
}

// Refuses a tap during a drag or another move, and one on the stage already chosen.
void StageRowPanel::StageSelect(int stage) {
    if (dragStart || clickStart || stage == nowStage) return;
    clickStart = true;
    StopCoroutine(autoMoveCoroutine);
    autoMoveCoroutine = StartCoroutine(AutoMove(stage));
}

// Carries the row to a tapped stage with dragging turned off. Step gets no time delta, so the move
// advances by frames, and nowStage changes when the row is in place.
engine::Routine StageRowPanel::AutoMove(int target) {
    stageListScrollView->SetEnabled(false);
    PlayTick();
    StageScrollRow::ClickMove move{nowStage, target, 0};
    for (;;) {
        float position = Position();
        const bool placed = move.Step(position);
        Place(position);
        if (placed) break;
        co_await engine::NextFrame();
    }
    nowStage = target;
    RescaleAround(nowStage - 1);
    clickStart = false;
    stageListScrollView->SetEnabled(true);
    // A button that is already visible stays as it is; one hidden by a locked stage grows back
    // when the target is open.
    if (!Locked(target) && !button->gameObject()->activeSelf()) ShowButton(true);
}
