/*
 * Scrolls one background layer and swaps its pictures. Update moves the pieces only while moveOn
 * is set, and both picture changes go through SetPicture, which looks the picture up by depth and
 * index.
 */
#include "run/BackgroungLoop.h"

#include "client/SpriteManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"

#include <optional>

namespace {

std::optional<SpriteManager::Sprite> LayerPicture(int depth, int index) {
    const SpriteManager* sprites = SpriteManager::instance;
    if (sprites == nullptr) return std::nullopt;
    switch (depth) {
        case 1: return sprites->GetMapBGSprite1Sprites(index);
        case 2: return sprites->GetMapBGSprite2Sprites(index);
        case 3: return sprites->GetMapBGSprite3Sprites(index);
        default: return std::nullopt;
    }
}
}  // namespace

void BackgroungLoop::Update() {
    if (!moveOn) return;
    const float step = accelSpeed * moveSpeed * engine::Time::deltaTime();
    for (engine::GameObject* piece : loopObjList) {
        if (piece == nullptr) continue;
        engine::Transform& t = piece->transform();
        t.SetLocalPosition(t.localPosition() + engine::Vector3{-step, 0, 0});
        // Adding the strip length, rather than setting a fixed place, keeps the overshoot and so
        // the spacing: with 72, a piece at -35.1 goes to 36.9.
        if (t.position().x < kLeftEdge) t.SetLocalPosition(t.localPosition() + engine::Vector3{addNextX, 0, 0});
    }
}

void BackgroungLoop::SetPicture(engine::SpriteRenderer* piece, int index) const {
    const auto picture = LayerPicture(bgDepth, index);
    // Without a picture the piece keeps the one it has.
    if (!picture || piece == nullptr) return;
    piece->atlas = picture->atlas;
    piece->sprite = picture->name;
}

void BackgroungLoop::ChangeAllBg(int index) {
    for (engine::SpriteRenderer* piece : loopObjSprite) SetPicture(piece, index);
}

void BackgroungLoop::ChangeAllBgAfterMap() {
    const GameManager* run = GameManager::instance;
    if (LoginManager::stageMode != StageMode::INFINITE || run == nullptr) return;
    // Levels run through indexes 1 to 5 and skip 0: level 7 gives 2 and level 10 gives 5.
    const int index = run->infiniteLevel % 5 == 0 ? 5 : run->infiniteLevel % 5;
    for (engine::SpriteRenderer* piece : loopObjSprite) {
        // Pieces at or left of the change position keep the old pictures.
        if (piece != nullptr && piece->transform().position().x > changeMapPosition.x) SetPicture(piece, index);
    }
}
