/*
 * Computes an object's position from the scaled half-size of the canvas, 960 by 540, plus a fixed
 * distance.
 */
#include "client/ObjectResolutionPosition.h"

#include "engine/ui/UIBoxCollider.h"
#include "online/LoginManager.h"

void ObjectResolutionPosition::SetPosition() {
    if (LoginManager::resolutionMode == 1 || LoginManager::resolutionMode == 3) {
        const float ws = LoginManager::GetWidthScale(sceneType);
        const float hs = LoginManager::GetHeightScale(sceneType);
        const engine::Vector3 old = transform().localPosition();
        float x = old.x, y = old.y;
        if (widthBasis == 2) {
            // With widthAdd -100, a scale of 1 gives x = 860 and 1.2 gives 1052, both 100 short of
            // the right edge.
            x = ws * 960 + widthAdd;
        } else if (widthBasis == 1) {
            x = widthAdd - ws * 960;
        }
        if (heightBasis == 2) {
            y = heightAdd - hs * 540;
        } else if (heightBasis == 1) {
            y = hs * 540 + heightAdd;
        }
        transform().SetLocalPosition({x, y, 0});
        if (boxCollider != nullptr) {
            const engine::Vector3 c = boxCollider->center;
            // The centre moves against the object: going from x = 860 to 1052 shifts it by -192.
            boxCollider->center = {c.x + old.x - x, c.y + old.y - y, 0};
        }
    }
    // Done in every resolution mode, even when nothing was moved.
    LoginManager::AddObjectResolutionPositions(this);
}
