/*
 * Keeps an editor block's cell, kind and size, and lays out its three sprite pieces to match. A
 * loaded block gets its values and saved local position through SetData, while a block placed by
 * cell goes through SetPosition, which also updates what the map root remembers. SetBlock redraws
 * from the current fields, so it has to run after a change to them.
 */
#include "tools/mapeditor/MapEditorBlockObj.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "tools/mapeditor/MapEditorBlockData.h"
#include "tools/mapeditor/MapEditorMapRootObj.h"

#include <optional>

namespace {

// A kind that names no member, such as the -1 the loader casts for an unknown text, gets no tint
// and leaves the middle piece's colour alone.
std::optional<engine::Color> TintOf(BlockData::BlockType type) {
    switch (type) {
        case BlockData::BlockType::NONE: return engine::Color{0, 0, 0, 1};
        case BlockData::BlockType::WALL: return engine::Color{1, 0, 0, 1};
        case BlockData::BlockType::BREAK: return engine::Color{0, 1, 0, 1};
        case BlockData::BlockType::EDGE: return engine::Color{1, 1, 1, 1};
        case BlockData::BlockType::TRAP:
        case BlockData::BlockType::DOWNTRAP:
        case BlockData::BlockType::ENDURETRAP: return engine::Color{0, 0, 1, 1};
        default: return std::nullopt;
    }
}

void Show(engine::SpriteRenderer* sprite, bool on) {
    if (sprite != nullptr) sprite->gameObject()->SetActive(on);
}

void Lay(engine::SpriteRenderer* sprite, float x, float y, float w, float h) {
    if (sprite == nullptr) return;
    sprite->transform().SetLocalPosition({x, y, 0});
    sprite->size = {w, h};
}

}  // namespace

void MapEditorBlockObj::Awake() {
    if (leftSprite == nullptr) leftSprite = engine::FindChildComponent<engine::SpriteRenderer>(gameObject(), "Left");
    if (midSprite == nullptr) midSprite = engine::FindChildComponent<engine::SpriteRenderer>(gameObject(), "Mid");
    if (rightSprite == nullptr) rightSprite = engine::FindChildComponent<engine::SpriteRenderer>(gameObject(), "Right");
}

void MapEditorBlockObj::SetData(const MapEditorBlockData& data) {
    blockType = data.blockType;
    typeName = data.typeName;
    leftOn = data.leftOn;
    rightOn = data.rightOn;
    width = data.width;
    height = data.height;
    value = data.value;
    floor = data.floor;
    xPosition = data.xPosition;
    spriteIndex = data.spriteIndex;
    SetBlock();
    // The saved local position decides where the block stands, not its cell, and the root's
    // remembered cell stays as it was.
    transform().SetLocalPosition({data.localX, data.localY, 0});
}

void MapEditorBlockObj::SetPosition() {
    transform().SetLocalPosition(MapEditorMapRootObj::CellPosition(xPosition, floor));
    if (mapRootObj == nullptr) return;
    mapRootObj->SetBeforePosition(xPosition, floor);
    mapRootObj->beforeSpriteIndex = spriteIndex;
}

void MapEditorBlockObj::SetBlock() {
    if (const auto tint = TintOf(blockType); tint && midSprite != nullptr) midSprite->SetColor(*tint);
    const float l = leftOn ? 1.0f : 0.0f;
    const float r = rightOn ? 1.0f : 0.0f;
    // Cells left for the middle piece: width 4 with both edges leaves 2, and width 1 with both
    // leaves -1, which keeps the previous layout.
    const float m = width - l - r;
    // Narrower than its edge pieces: nothing can be laid out.
    if (m < 0 || height < 0) return;
    constexpr float cell = MapEditorMapRootObj::kCell;
    // Extra height goes downward from the block's cell: height 3 puts the centre one cell below
    // the origin, so the top row stays in place.
    const float h = -(height - 1) * (cell / 2);
    // With width 4 and both edges, the left piece sits at 0, the middle at 1.5 cells with a size
    // of 2, and the right at 3.
    Lay(midSprite, l * cell + (m - 1) * (cell / 2), h, m * cell, height * cell);
    Show(leftSprite, leftOn);
    if (leftSprite != nullptr) leftSprite->size = {l * cell, height * cell};
    Show(rightSprite, rightOn);
    if (rightSprite != nullptr) rightSprite->size = {r * cell, height * cell};
    if (leftOn && leftSprite != nullptr) leftSprite->transform().SetLocalPosition({0, h, 0});
    if (rightOn && rightSprite != nullptr) rightSprite->transform().SetLocalPosition({(l + m) * cell, h, 0});
}

void MapEditorBlockObj::RemoveBlock() {
    // Taken off the root's list first, since the destroy ends this component too and nothing may
    // use it afterwards.
    if (mapRootObj != nullptr) mapRootObj->RemoveBlockList(this);
    engine::GameObject::DestroyImmediate(gameObject());
}
