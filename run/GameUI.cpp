#include "run/GameUI.h"

#include "engine/Input.h"
#include "engine/SingleInstance.h"

void GameUI::Awake() { engine::ClaimInstance(instance, this, false); }

void GameUI::OnDestroy() { engine::ReleaseInstance(instance, this); }

void GameUI::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) escActionList.RunFirst();
}
