#pragma once
#include "client/SpriteManager.h"
#include "engine/Component.h"
#include "run/BlockData.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class SpriteRenderer;
}

// The drawing part of a block: a rectangle of tiles drawn from its map row with six sprites (top
// row left, middle, right; body left, middle, right). Its origin is the centre of the top-left
// tile; tiles are 0.8 units apart and the block extends right and down.
class BlockBase : public engine::Component {
public:
    static constexpr const char* kSpriteNames[6] = {"LeftUp", "MidUp", "RightUp", "LeftDown", "MidDown", "RightDown"};

    std::shared_ptr<BlockData> blockData;
    engine::SpriteRenderer* leftUpSprite = nullptr;
    engine::SpriteRenderer* midUpSprite = nullptr;
    engine::SpriteRenderer* rightUpSprite = nullptr;
    engine::SpriteRenderer* leftDownSprite = nullptr;
    engine::SpriteRenderer* midDownSprite = nullptr;
    engine::SpriteRenderer* rightDownSprite = nullptr;
    bool leftOn = false;
    bool rightOn = false;
    float width = 0;
    float height = 0;
    float floor = 0;
    float xPosition = 0;
    int spriteIndex = 0;
    float localX = 0;
    float localY = 0;
    // Tile style; 0 takes the stage's own.
    int mapBG = 0;

    void Awake() override;

    // Keeps the row, draws it in the map's style (or the stage's) and moves to the row's place.
    void SetData(std::shared_ptr<BlockData> row);
    void SetBlock(int style);
    void SetPosition();
    void BlockVisible();
    void BlockInvisible();
    const std::shared_ptr<BlockData>& GetBlockData() const { return blockData; }
    void SetMapBG(int index) { mapBG = index; }

    // Gives the block its kind: tag, behaviour and colliders on a new object, sizes and settings
    // on every build. Answers the clear-block behaviour of a CLEARBLOCK block.
    class ClearBlockObj* AssembleKind();

    // The six pictures of a kind in a style from the scene's sprites, or none (the block keeps its
    // pictures).
    static std::optional<SpriteManager::TileSet> PictureSet(BlockData::BlockType kind, int style);
    // The stage's tile style: its background index, or the special dungeons' of the day.
    static int StageStyle();
    // Builds an empty block object: six tile sprites, the two top corners with colliders of their own.
    static engine::GameObject* CreateTemplate(engine::GameObject* parent);

private:
    engine::SpriteRenderer* Sprite(int i) const;
};
