#include "app/AutoPlay.h"

#include "buffs/BuffShopUI.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/MainThreadQueue.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "run/GameUI.h"

void AutoPlay::Start() {
    if (started) return;
    started = true;
    engine::MainThreadQueue::Main().Post([this] { Frame(); });
}

void AutoPlay::Tap(engine::UIButton* button) {
    // A tap is a press and a release a frame later; a press in between would hold the pointer.
    if (tapWait > 0 || button == nullptr || !button->gameObject()->activeInHierarchy()) return;
    tapWait = kTapFrames;
    const engine::Vector3 at = button->gameObject()->transform().position();
    engine::Input::TapPointer(engine::Application::Current()->ui().WorldToScreen(at));
}

void AutoPlay::Frame() {
    engine::MainThreadQueue::Main().Post([this] { Frame(); });
    if (tapWait > 0) --tapWait;
    GameUI* screen = GameUI::instance;
    if (screen == nullptr) return;
    // No offers to choose from yet: the shop is left at once.
    if (BuffShopUI* shop = screen->buffShopUI; shop != nullptr && shop->IsOpen()) Tap(shop->closeButton);
}
