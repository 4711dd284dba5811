/*
 * Shows or hides the dash trail object, setting its tint before it appears; without a trail object
 * both calls do nothing.
 */
#include "character/DashObj.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void DashObj::DashOn(int dashCount) {
    if (!dashObject) return;
    if (auto* sprite = dashObject->GetComponent<engine::SpriteRenderer>())
        sprite->SetColor(dashCount != 0 ? engine::Color{1, 0x53 / 255.0f, 0x53 / 255.0f, 1} : engine::Color{1, 1, 1, 1});
    dashObject->SetActive(true);
}

void DashObj::DashOff() {
    if (dashObject) dashObject->SetActive(false);
}
