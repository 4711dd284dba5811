#include "run/StageItemObject.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void StageItemObject::SetPosition(const StageItemData& row) {
    transform().localPosition = {row.localX, row.localY, 0};
    if (iconSprite != nullptr) iconSprite->sortingOrder = 290;
}

void StageItemGoldObj::SetScale() {
    const float scale = value >= 2 ? 2.0f : 1.0f;
    transform().localScale = {scale, scale, scale};
}
