/*
 * Reapplies the screen-dependent layout in a fixed order, with ResizeApect ahead of the helpers
 * that read the login manager's scales.
 */
#include "client/DetectRectChange.h"

#include "client/CameraResolution.h"
#include "engine/render/Camera.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"

void DetectRectChange::OnRectChange() {
    LoginManager::ResizeApect();
    // Without a running game or its main camera, only the login manager's steps run.
    if (GameManager::instance != nullptr && GameManager::instance->mainCamara != nullptr) {
        if (auto* resolution = GameManager::instance->mainCamara->GetComponent<CameraResolution>()) {
            resolution->CheckScreen();
        }
    }
    LoginManager::SetObjectResolutionPositions();
    LoginManager::SetSpriteResolutionSizes();
    LoginManager::SetPanelResolutionSizes();
}
