/*
 * Sizes a sprite from the size Awake recorded and the scales LoginManager gives for the scene
 * type.
 */
#include "client/SpriteResolutionSize.h"

#include "engine/ui/UISprite.h"
#include "online/LoginManager.h"

void SpriteResolutionSize::Awake() {
    if (sprite == nullptr) sprite = GetComponent<engine::UISprite>();
    if (sprite != nullptr) {
        // Recorded once, so that a repeated SetSize starts from the same size instead of scaling
        // its own result.
        baseWidth = sprite->width();
        baseHeight = sprite->height();
    }
    SetSize();
}

void SpriteResolutionSize::SetSize() {
    if (sprite != nullptr) {
        const float ws = LoginManager::GetWidthScale(sceneType);
        const float hs = LoginManager::GetHeightScale(sceneType);
        const float bw = static_cast<float>(LoginManager::baseScreenWidth);
        const float bh = static_cast<float>(LoginManager::baseScreenHeight);
        if (resizeType == 0 || resizeType == 1) {
            // With a base screen 1000 wide, a scale of 1.2 and a sprite 200 wide, addSize gives
            // 1200 - 800 = 400 and plain scaling gives 240.
            const float w = addSize ? ws * bw - (bw - static_cast<float>(baseWidth)) : ws * static_cast<float>(baseWidth);
            sprite->SetWidth(static_cast<int>(w));
        }
        if (resizeType == 0 || resizeType == 2) {
            const float h = addSize ? hs * bh - (bh - static_cast<float>(baseHeight)) : hs * static_cast<float>(baseHeight);
            sprite->SetHeight(static_cast<int>(h));
        }
    }
    LoginManager::AddSpriteResolutionSizes(this);
}
