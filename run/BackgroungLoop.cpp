#include "run/BackgroungLoop.h"

#include "client/SpriteManager.h"
#include "engine/render/SpriteRenderer.h"

#include <optional>

void BackgroungLoop::ChangeAllBg(int index) {
    const SpriteManager* sprites = SpriteManager::instance;
    if (sprites == nullptr) return;
    std::optional<SpriteManager::Sprite> picture;
    switch (bgDepth) {
        case 1: picture = sprites->GetMapBGSprite1Sprites(index); break;
        case 2: picture = sprites->GetMapBGSprite2Sprites(index); break;
        case 3: picture = sprites->GetMapBGSprite3Sprites(index); break;
        default: return;
    }
    if (!picture) return;
    for (engine::SpriteRenderer* piece : loopObjSprite) {
        if (piece == nullptr) continue;
        piece->atlas = picture->atlas;
        piece->sprite = picture->name;
    }
}
