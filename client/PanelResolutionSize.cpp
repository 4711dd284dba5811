/*
 * Grows or shrinks a panel's clip area with the screen and moves its grid to match. Init records
 * the original layout once, and SetSize computes from those values each time, so repeated size
 * changes do not add up. Init has to come first, because SetSize relies on the recorded values.
 */
#include "client/PanelResolutionSize.h"

#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIReuseGrid.h"
#include "online/LoginManager.h"

void PanelResolutionSize::Init() {
    if (initEnd) return;
    initEnd = true;
    if (panel == nullptr) panel = GetComponent<engine::UIPanel>();
    if (panel == nullptr) return;
    baseWidth = panel->baseClipSize().x;
    baseHeight = panel->baseClipSize().y;
    if (gridObj != nullptr) {
        baseGridX = gridObj->transform().localPosition().x;
        baseGridY = gridObj->transform().localPosition().y;
    }
    if (reusegridObj != nullptr) {
        baseReuseGridX = reusegridObj->transform().localPosition().x;
        basePositionX = transform().localPosition().x;
        basePositionY = transform().localPosition().y;
        // The panel's own position and clip offset are recorded only for a reuse grid, the one
        // case in which SetSize sets them.
        baseOffsetY = panel->clipOffset().y;
    }
    SetSize();
}

void PanelResolutionSize::SetSize() {
    if (panel == nullptr) return;
    const float ws = LoginManager::GetWidthScale(sceneType);
    const float hs = LoginManager::GetHeightScale(sceneType);
    const float bw = static_cast<float>(LoginManager::baseScreenWidth);
    const float bh = static_cast<float>(LoginManager::baseScreenHeight);
    // 0 resizes both directions, 1 only the width and 2 only the height; other values keep the
    // original size.
    const bool resizeWidth = resizeType == 0 || resizeType == 1;
    const bool resizeHeight = resizeType == 0 || resizeType == 2;
    // The margin around the panel stays fixed: with bw 1920, baseWidth 1800 and ws 1.2, the width
    // is 2304 - 120 = 2184.
    const float pw = resizeWidth ? ws * bw - (bw - baseWidth) : baseWidth;
    const float ph = resizeHeight ? hs * bh - (bh - baseHeight) : baseHeight;
    panel->SetBaseClipRegion({0, 0}, {pw, ph});
    LoginManager::AddPanelResolutionSizes(this);
    if (gridObj != nullptr) {
        // A panel 384 wider reaches 192 further left, so the grid moves by -192; extra height
        // moves it up by half.
        gridObj->transform().SetLocalPosition(
            {baseGridX + (!fixedGridPositionX && resizeWidth ? (pw - baseWidth) * -0.5f : 0.0f),
             baseGridY + (!fixedGridPositionY && resizeHeight ? (ph - baseHeight) * 0.5f : 0.0f), 0});
    }
    if (reusegridObj != nullptr) {
        const float x = baseReuseGridX + (resizeWidth ? (pw - baseWidth) * -0.5f : 0.0f);
        engine::Transform& grid = reusegridObj->transform();
        if (!fixedGridPositionX) grid.SetLocalPosition({x, grid.localPosition().y, 0});
        // Puts the panel back where Init found it, so its position and the clip offset set next
        // belong together.
        transform().SetLocalPosition({basePositionX, basePositionY, 0});
        panel->SetClipOffset({0, baseOffsetY + (ph - baseHeight) * -0.5f});
        // The division is rounded down, so only whole columns count: a width of 1000 with cells of
        // 300 gives 3.
        if (reusegridObj->cellWidth > 0) reusegridObj->SetColumnCount(static_cast<int>(pw / reusegridObj->cellWidth));
    }
}
