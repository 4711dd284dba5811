#pragma once
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIReuseCellData.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class UIPanel;
class UIReuseCell;
class UIScrollView;

// A long list shown through a few cell views: it holds one record per entry and keeps only as many
// cell objects as the view of its panel can show, moving and rebinding them as the list scrolls.
// Record i sits in line i / columnCount, place i % columnCount; with Vertical arrangement lines
// are rows going down (the list scrolls vertically), with Horizontal they are columns going right.
// The first record's cell centre is at the grid object's position.
class UIReuseGrid : public UIBehaviour {
public:
    enum class Arrangement { Vertical, Horizontal };

    Arrangement arrangement = Arrangement::Vertical;
    float cellWidth = 100, cellHeight = 100;
    // Makes one cell object under parent, carrying a UIReuseCell (content, or a template).
    std::function<GameObject*(GameObject* parent)> cellFactory;

    int columnCount() const { return columns; }
    // Rebinds every cell for the new count, when it changes.
    void SetColumnCount(int count);

    void AddItem(std::shared_ptr<UIReuseCellData> record);
    // Removes every record; the cells hide.
    void ClearItem();
    // Replaces every record at once. The cells keep showing until the next refresh, which binds
    // each one in view to its new record once and hides only those left over.
    void SetItems(std::vector<std::shared_ptr<UIReuseCellData>> items);
    const std::vector<std::shared_ptr<UIReuseCellData>>& items() const { return records; }
    // Binds every shown cell to its record again (UpdateData on each), after records changed.
    void UpdateAllCellData();
    // Places and binds the cells for the current scroll position now (also done every frame).
    void Refresh();
    // Scrolls the grid's view back to its start.
    void ResetPosition();

    // The cell objects made so far, shown or not.
    std::vector<UIReuseCell*> cells() const;
    // Cells needed to cover the view: the lines it can show plus one, times the column count.
    int poolSize() const;
    UIScrollView* scrollView() const;
    // The whole list's rectangle in frame's local coordinates.
    Rect contentBounds(const Transform& frame) const;

    std::string Describe() const override;

protected:
    void UIUpdate() override { Refresh(); }

private:
    UIPanel* viewPanel() const;
    Vector3 CellPosition(int index) const;
    void Bind(UIReuseCell* cell, int index, bool force);

    int columns = 1;
    std::vector<std::shared_ptr<UIReuseCellData>> records;
    std::vector<Handle<GameObject>> cellObjects;
};

}  // namespace engine
