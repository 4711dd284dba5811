/*
 * Works out how far the views of the run and of the lobby stretch against 16:9, and keeps lists of
 * objects that adapt to the screen. ResizeApect recomputes the scales when the screen size
 * changes, and GetWidthScale and GetHeightScale hand them out by scene. Recomputing does not touch
 * the listed objects: the Set methods do that when called.
 */
#include "online/LoginManager.h"

#include "client/ObjectResolutionPosition.h"
#include "client/PanelResolutionSize.h"
#include "client/SpriteResolutionSize.h"
#include "engine/GameObject.h"
#include "engine/render/Screen.h"
#include "lobby/LobbyUI.h"
#include "online/LoadingSceneController.h"
#include "shop/ShopUI.h"

#include <algorithm>

namespace {

constexpr float kWide = 1.7777778f;       // 16:9
constexpr float kRunCap = 2.562037f;      // beyond it the run's view stops widening
constexpr float kLobbyCap = 2.2222223f;   // 20:9
constexpr float kSquarish = 1.2007505f;   // below it the lobby stops growing taller

constexpr int kGameScene = static_cast<int>(LoadingSceneController::SceneType::GAME);

template <typename T>
void AddOnce(std::vector<engine::Handle<T>>& list, T* obj) {
    // Handles are compared, so an object that registers twice is applied once.
    const engine::Handle<T> h(obj);
    if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}

// By index with the length read anew at every step: applying one entry may register another.
template <typename T, typename F>
void ApplyAll(const std::vector<engine::Handle<T>>& list, F&& apply) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (T* obj = list[i].Get()) apply(*obj);
    }
}

}  // namespace

void LoginManager::ResizeApect() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    if (w == lobbySaveWidth && h == lobbySaveHeight && w == gameSaveWidth && h == gameSaveHeight) return;
    SetCameraScale();
    lobbySaveWidth = gameSaveWidth = w;
    lobbySaveHeight = gameSaveHeight = h;
}

// Measures width when the screen is 16:9 or wider and height when it is narrower; the other scale
// stays 1. At 3000 by 1000 the ratio 3 is over both caps: gW becomes 2561 and lW 2222, giving
// width scales of about 1.44 for the run and 1.25 for the lobby.
void LoginManager::SetCameraScale() {
    const int w = engine::Screen::width();
    const int h = engine::Screen::height();
    const float r = static_cast<float>(w) / static_cast<float>(h);
    lobbyWidthScale = lobbyHeightScale = gameWidthScale = gameHeightScale = 1;
    int gW = w, gH = h, lW = w, lH = h;
    if (r >= kRunCap) {
        // Multiplied before dividing, as 2316 / 904 in whole numbers would be 2.
        gW = gH * 2316 / 904;
    } else if (r <= kWide && gH > 1079) {
        gH = 1080;
    }
    if (r >= kLobbyCap) {
        lW = lH * 2400 / 1080;
    } else if (r <= kSquarish) {
        lH = lW * 1812 / 2176;
    }
    if (r >= kWide) {
        gameWidthScale = (static_cast<float>(gW) / static_cast<float>(gH)) / kWide;
        lobbyWidthScale = (static_cast<float>(lW) / static_cast<float>(lH)) / kWide;
    } else {
        // The run's height scale never exceeds 1, the lobby's may: 2400 by 1600 gives gH 1080 and
        // so 0.8 for the run, but about 1.19 for the lobby.
        gameHeightScale = std::min(1.0f, (static_cast<float>(gH) / static_cast<float>(gW)) / 0.5625f);
        lobbyHeightScale = (static_cast<float>(lH) / static_cast<float>(lW)) / 0.5625f;
    }
    resolutionMode = 1;
}

float LoginManager::GetWidthScale(int sceneType) {
    return sceneType == kGameScene ? gameWidthScale : lobbyWidthScale;
}

float LoginManager::GetHeightScale(int sceneType) {
    return sceneType == kGameScene ? gameHeightScale : lobbyHeightScale;
}

// Handles that no longer give an object are skipped by ApplyAll but stay listed until a reset.
void LoginManager::ResetObjectResolutionPositions() { objectResolutionPositions = {}; }
void LoginManager::ResetSpriteResolutionSizes() { spriteResolutionSizes = {}; }
void LoginManager::ResetPanelResolutionSizes() { panelResolutionSizes = {}; }

void LoginManager::AddObjectResolutionPositions(ObjectResolutionPosition* obj) {
    AddOnce(objectResolutionPositions, obj);
}
void LoginManager::AddSpriteResolutionSizes(SpriteResolutionSize* obj) { AddOnce(spriteResolutionSizes, obj); }
void LoginManager::AddPanelResolutionSizes(PanelResolutionSize* obj) { AddOnce(panelResolutionSizes, obj); }

void LoginManager::SetObjectResolutionPositions() {
    ApplyAll(objectResolutionPositions, [](ObjectResolutionPosition& o) { o.SetPosition(); });
}

void LoginManager::SetSpriteResolutionSizes() {
    ApplyAll(spriteResolutionSizes, [](SpriteResolutionSize& s) { s.SetSize(); });
}

void LoginManager::SetPanelResolutionSizes() {
    ApplyAll(panelResolutionSizes, [](PanelResolutionSize& p) { p.SetSize(); });
    // Comes after the panels, so that an open shop is laid out again with their new sizes.
    LobbyUI* lobby = LobbyUI::instance;
    if (lobby != nullptr && lobby->shopUI != nullptr && lobby->shopUI->ui != nullptr && lobby->shopUI->ui->activeSelf()) {
        lobby->shopUI->RepositionAll();
    }
}
