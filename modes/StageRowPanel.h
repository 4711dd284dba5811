#pragma once
#include "engine/Routine.h"
#include "lobby/LobbyPanel.h"

#include <memory>
#include <string>
#include <vector>

class StageData;
class StageListObj;

namespace engine {
class TweenScale;
class UIBoxCollider;
class UIButton;
class UIScrollView;
class UISprite;
}  // namespace engine

// A panel whose stages stand in the snapping horizontal row: a drag moves the row and it coasts on
// its momentum, then settles with one cell centred; a tap on a neighbour moves the row to it; the
// cells near the centre shrink with their distance from it. The button under the row (select or
// play) goes away while the row is dragged and comes back once it rests on an open stage.
class StageRowPanel : public LobbyPanel {
public:
    engine::UIScrollView* stageListScrollView = nullptr;
    engine::GameObject* stageListGrid = nullptr;
    // The cell template.
    std::string stageListPrefab;
    std::vector<StageListObj*> stageListObjs;
    engine::UIBoxCollider* dragCollider = nullptr;
    engine::UISprite* dragSprite = nullptr;
    engine::UIButton* button = nullptr;
    engine::TweenScale* buttonTween = nullptr;
    bool createList = false;
    int maxStage = 0;
    // The centred stage (1-based) and the stage last under the centre during a drag.
    int nowStage = 1;
    int tempStage = 1;
    bool dragStart = false;
    bool scrolling = false;
    bool dragCheck = false;
    bool clickStart = false;
    bool selectButtonOff = false;
    engine::RoutineHandle moveEndCoroutine;
    engine::RoutineHandle autoMoveCoroutine;

    // Takes the row's parts ("ScrollView" with its "Grid" and "DragArea", the button), making the
    // ones the template lacks.
    void Awake() override;
    // The momentum wait of a released row, once a frame.
    void Update() override;
    // Closing mid-move leaves the row on a cell.
    void UIOff() override;

    // A tap on a cell: moves the row to it unless it is centred or the row is held or moving.
    void StageSelect(int stage);
    void DragStart();
    void DragEnd();
    // Puts a coasting row exactly on the cell under the centre.
    void ScrollStop();
    void SelectButtonTweenEnd();

    // The row's scroll position (its local x) and its placing; the clip offset follows.
    float Position() const;
    void Place(float position);
    void PlaceOn(int stage);
    // The 0-based cell under the centre.
    int CentredIndex() const;
    void RescaleAround(int index);
    bool Locked(int stage) const;

protected:
    // The stage rows of the row, in order.
    virtual std::vector<std::shared_ptr<StageData>> Rows() const = 0;
    // The player's furthest open stage of the row.
    virtual int OpenStage() const = 0;
    virtual std::string ButtonName() const = 0;
    virtual void ButtonClick() = 0;
    // The scale the button shrinks to while the row is dragged.
    virtual float AwayScale() const { return 0.1f; }
    virtual StageListObj* AddCell(engine::GameObject* object);
    // The rows of a map type in table order.
    static std::vector<std::shared_ptr<StageData>> TableRows(int mapType);
    // Builds the cells once; true when the row has them.
    bool SetStageList();
    // Opens on the stage: the routines stopped, the row placed, the button shown for an open stage.
    void OpenOn(int stage);
    void ShowButton(bool grow);
    void HideButton();

private:
    engine::Routine AutoMove(int target);
    engine::Routine MoveEnd();
    void TickSound();
    void SizeDragArea();
    bool partsMade = false;
    void MakeParts();
};
