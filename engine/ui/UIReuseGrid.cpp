#include "engine/ui/UIReuseGrid.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIReuseCell.h"
#include "engine/ui/UIScrollView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

UIScrollView* UIReuseGrid::scrollView() const { return gameObject()->GetComponentInParent<UIScrollView>(); }

UIPanel* UIReuseGrid::viewPanel() const {
    if (const UIScrollView* v = scrollView()) {
        if (UIPanel* p = v->panel()) return p;
    }
    return gameObject()->GetComponentInParent<UIPanel>();
}

void UIReuseGrid::SetColumnCount(int count) {
    count = std::max(count, 1);
    if (count == columns) return;
    columns = count;
    for (UIReuseCell* c : cells()) c->Index = -1;  // every cell takes a new place
    Refresh();
}

void UIReuseGrid::AddItem(std::shared_ptr<UIReuseCellData> record) {
    if (!record) return;
    record->Index = static_cast<int>(records.size());
    records.push_back(std::move(record));
}

void UIReuseGrid::ClearItem() {
    records.clear();
    Refresh();
}

void UIReuseGrid::SetItems(std::vector<std::shared_ptr<UIReuseCellData>> items) {
    std::erase(items, nullptr);
    records = std::move(items);
    for (std::size_t i = 0; i < records.size(); ++i) records[i]->Index = static_cast<int>(i);
}

std::vector<UIReuseCell*> UIReuseGrid::cells() const {
    std::vector<UIReuseCell*> out;
    for (const auto& h : cellObjects) {
        if (const GameObject* go = h.Get()) {
            if (UIReuseCell* c = go->GetComponent<UIReuseCell>()) out.push_back(c);
        }
    }
    return out;
}

int UIReuseGrid::poolSize() const {
    const int count = static_cast<int>(records.size());
    const int lines = (count + columns - 1) / columns;
    const UIPanel* p = viewPanel();
    if (!p || !p->clipsContent()) return lines * columns;
    const Vector2 view = p->viewSize();
    const float extent = arrangement == Arrangement::Vertical ? view.y / cellHeight : view.x / cellWidth;
    const int shown = static_cast<int>(std::ceil(extent - 0.001f)) + 1;
    return std::min(shown, std::max(lines, 0)) * columns;
}

Vector3 UIReuseGrid::CellPosition(int index) const {
    const int line = index / columns, place = index % columns;
    if (arrangement == Arrangement::Vertical) {
        return {static_cast<float>(place) * cellWidth, -static_cast<float>(line) * cellHeight, 0};
    }
    return {static_cast<float>(line) * cellWidth, -static_cast<float>(place) * cellHeight, 0};
}

Rect UIReuseGrid::contentBounds(const Transform& frame) const {
    const int count = static_cast<int>(records.size());
    const int lines = (count + columns - 1) / columns;
    const float across = static_cast<float>(count > 0 ? columns : 0);
    const float along = static_cast<float>(lines);
    const float w = arrangement == Arrangement::Vertical ? across * cellWidth : along * cellWidth;
    const float h = arrangement == Arrangement::Vertical ? along * cellHeight : across * cellHeight;
    const Vector3 topLeft = frame.InverseTransformPoint(transform().TransformPoint({-cellWidth / 2, cellHeight / 2, 0}));
    const Vector3 bottomRight = frame.InverseTransformPoint(transform().TransformPoint({-cellWidth / 2 + w, cellHeight / 2 - h, 0}));
    return {std::min(topLeft.x, bottomRight.x), std::min(topLeft.y, bottomRight.y), std::abs(bottomRight.x - topLeft.x),
            std::abs(topLeft.y - bottomRight.y)};
}

void UIReuseGrid::Bind(UIReuseCell* cell, int index, bool force) {
    const auto& record = records[static_cast<size_t>(index)];
    GameObject* go = cell->gameObject();
    go->transform().SetLocalPosition(CellPosition(index));
    if (!go->activeSelf()) go->SetActive(true);
    if (!force && cell->Index == index && cell->bound == record) return;
    cell->Index = index;
    cell->bound = record;
    record->Index = index;
    Application::Guard("UpdateData", [&] { cell->UpdateData(record); });
}

void UIReuseGrid::Refresh() {
    const int count = static_cast<int>(records.size());
    int first = 0;  // first line in view
    const UIPanel* p = viewPanel();
    if (p && p->clipsContent()) {
        const Vector3 o = p->transform().InverseTransformPoint(transform().position());
        const Vector2 c = p->finalClipCenter(), view = p->viewSize();
        const float f = arrangement == Arrangement::Vertical
                            ? (o.y - cellHeight / 2 - (c.y + view.y / 2)) / cellHeight
                            : ((c.x - view.x / 2) - o.x - cellWidth / 2) / cellWidth;
        first = std::max(static_cast<int>(std::floor(f + 0.001f)) + 1, 0);
    }
    const int begin = std::min(first * columns, count);
    const int end = std::min(begin + poolSize(), count);

    // Enough cell objects for what is in view.
    const int wanted = end - begin;
    if (static_cast<int>(cells().size()) < wanted) {
        if (!cellFactory) {
            Log::Error("recycling grid '{}' has records to show but no cell factory", name());
            return;
        }
        while (static_cast<int>(cells().size()) < wanted) {
            GameObject* made = nullptr;
            Application::Guard("cell factory", [&] { made = cellFactory(gameObject()); });
            if (!made || !made->GetComponent<UIReuseCell>()) {
                Log::Error("recycling grid '{}': the cell factory made no object with a UIReuseCell", name());
                if (made) GameObject::DestroyImmediate(made);
                return;
            }
            cellObjects.emplace_back(made);
        }
    }

    // Cells that already show a record in view keep it; the others take the records still missing.
    std::vector<UIReuseCell*> free;
    std::vector<char> shown(static_cast<size_t>(std::max(wanted, 0)), 0);
    for (UIReuseCell* cell : cells()) {
        const int i = cell->Index;
        if (i >= begin && i < end && !shown[static_cast<size_t>(i - begin)] && cell->bound == records[static_cast<size_t>(i)]) {
            shown[static_cast<size_t>(i - begin)] = 1;
            Bind(cell, i, false);
        } else {
            free.push_back(cell);
        }
    }
    size_t next = 0;
    for (int i = begin; i < end; ++i) {
        if (shown[static_cast<size_t>(i - begin)] || next >= free.size()) continue;
        Bind(free[next++], i, true);
    }
    for (; next < free.size(); ++next) {
        UIReuseCell* cell = free[next];
        cell->Index = -1;
        cell->bound.reset();
        if (cell->gameObject()->activeSelf()) cell->gameObject()->SetActive(false);
    }
}

void UIReuseGrid::UpdateAllCellData() {
    Refresh();
    for (UIReuseCell* cell : cells()) {
        if (cell->Index >= 0 && cell->Index < static_cast<int>(records.size())) Bind(cell, cell->Index, true);
    }
}

void UIReuseGrid::ResetPosition() {
    if (UIScrollView* v = scrollView()) v->ResetPosition();
    Refresh();
}

std::string UIReuseGrid::Describe() const { return fmt::format("[reuse grid] {} items", records.size()); }

}  // namespace engine
