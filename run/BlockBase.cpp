/*
 * Builds a rectangular map block from six stretched sprites and gives it the tag, colliders and
 * behaviour of its kind. SetData stores the row and lays the sprites out through SetBlock;
 * AssembleKind reads the stored row, so it must come after. A tile is 0.8 units wide, and the
 * block's origin is the centre of its top left tile, from which it grows right and down. The
 * sprites keep one index order throughout: 0 to 2 for the top row and 3 to 5 for the body, each
 * from left to right.
 */
#include "run/BlockBase.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/BlockObject.h"
#include "run/GameManager.h"
#include "run/StageData.h"

#include <cmath>

namespace {

using Type = BlockData::BlockType;

int OrderBase(Type kind) {
    switch (kind) {
        case Type::BREAK:
        case Type::EDGE: return 204;
        case Type::TRAP:
        case Type::DOWNTRAP:
        case Type::ENDURETRAP: return 206;
        case Type::CLEARBLOCK: return 199;
        default: return 200;
    }
}

bool IsTrap(Type kind) { return kind == Type::TRAP || kind == Type::DOWNTRAP || kind == Type::ENDURETRAP; }

// An existing component is reused, so assembling the same block twice adds no second collider.
template <typename T>
T* Ensure(engine::GameObject* object) {
    if (T* found = object->GetComponent<T>()) return found;
    return object->AddComponent<T>();
}

// The whole object is switched, so hiding a top corner also turns off the collider it carries.
void Show(engine::SpriteRenderer* sprite, bool on) {
    if (sprite != nullptr) sprite->gameObject()->SetActive(on);
}

void Place(engine::SpriteRenderer* sprite, engine::Vector3 position, engine::Vector2 size) {
    if (sprite == nullptr) return;
    sprite->transform().SetLocalPosition(position);
    sprite->size = size;
}

// The box every solid kind stands on: the whole rectangle of tiles.
void StandardBox(engine::BoxCollider2D* box, float w, float h) {
    // A block 3 wide and 2 high gets a box of 2.4 by 1.6 centred at 0.8, -0.4. It runs from -0.4
    // to 2.0 across and from 0.4 down to -1.2.
    box->SetSize({0.8f * w, 0.8f * h});
    box->SetOffset({0.4f * w - 0.4f, -0.4f * (h - 1)});
}

}  // namespace

void BlockBase::Awake() {
    engine::SpriteRenderer** slots[6] = {&leftUpSprite, &midUpSprite, &rightUpSprite,
                                         &leftDownSprite, &midDownSprite, &rightDownSprite};
    for (int i = 0; i < 6; ++i) {
        // Sprites that are already assigned are kept; only the missing ones are looked up by child
        // name.
        if (*slots[i] != nullptr) continue;
        if (auto* child = transform().Find(kSpriteNames[i])) *slots[i] = child->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
}

engine::SpriteRenderer* BlockBase::Sprite(int i) const {
    engine::SpriteRenderer* const sprites[6] = {leftUpSprite, midUpSprite, rightUpSprite,
                                                leftDownSprite, midDownSprite, rightDownSprite};
    return sprites[i];
}

int BlockBase::StageStyle() {
    const auto* run = GameManager::instance;
    if (run == nullptr || run->stageData == nullptr) return 0;
    const auto& stage = *run->stageData;
    return stage.mapType == StageData::MapType::STAGE ? stage.backgroundIndex : stage.GetSpecialBackgroundIndex();
}

// The row must not be null, as its fields are read at once.
void BlockBase::SetData(std::shared_ptr<BlockData> row) {
    blockData = std::move(row);
    leftOn = blockData->leftOn;
    rightOn = blockData->rightOn;
    width = blockData->width;
    height = blockData->height;
    floor = blockData->floor;
    xPosition = blockData->xPosition;
    spriteIndex = blockData->spriteIndex;
    // A mapBG other than 0 overrides the stage's own style.
    SetBlock(mapBG != 0 ? mapBG : StageStyle());
    transform().SetLocalPosition({blockData->localX, blockData->localY, 0});
}

std::optional<SpriteManager::TileSet> BlockBase::PictureSet(BlockData::BlockType kind, int style) {
    const SpriteManager* sprites = SpriteManager::instance;
    if (sprites == nullptr) return std::nullopt;
    switch (kind) {
        case Type::NONE:
        case Type::BREAK:
        case Type::EDGE:
        case Type::CLEARBLOCK: return sprites->GetBlockSprites(style);
        case Type::WALL: return sprites->GetWallSprites(style);
        case Type::TRAP:
        case Type::DOWNTRAP:
        case Type::ENDURETRAP: return sprites->GetTrapSprites(style);
    }
    // Reached only by a value outside the enum's listed kinds. SetBlock then leaves the pictures
    // as they are.
    return std::nullopt;
}

void BlockBase::SetBlock(int style) {
    const Type kind = blockData != nullptr ? blockData->blockType : Type::NONE;
    // Ten per floor outweighs the differences between kinds, so a lower floor has the higher
    // order: a trap on floor 2 gets 186, a plain block on floor 1 gets 190.
    const int base = OrderBase(kind) - 10 * static_cast<int>(floor);
    for (int i = 0; i < 6; ++i) {
        if (auto* sprite = Sprite(i)) sprite->sortingOrder = i < 3 ? base + 1 : base;
    }
    if (IsTrap(kind)) {
        // The raised ends are solid ground: the character stands on them, and its front sensor
        // stops the run against their face, which the scroll would otherwise drag it along.
        for (auto* corner : {leftUpSprite, rightUpSprite}) {
            if (corner == nullptr) continue;
            // CreateTemplate makes these boxes disabled, so trap kinds switch them on here.
            if (auto* box = corner->gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
            corner->gameObject()->tag = "Ground";
        }
    }
    if (const auto pictures = PictureSet(kind, style)) {
        for (int i = 0; i < 6; ++i) {
            if (auto* sprite = Sprite(i)) {
                sprite->atlas = (*pictures)[static_cast<std::size_t>(i)].atlas;
                sprite->sprite = (*pictures)[static_cast<std::size_t>(i)].name;
            }
        }
    }

    const float b = leftOn ? 1.0f : 0.0f;
    const float c = rightOn ? 1.0f : 0.0f;
    // The middle's width in tiles once the ends are taken off: a block of 5 with both ends leaves
    // 3.
    const float d = width - b - c;
    // With no middle or no height the layout stops here, but the order and pictures above have
    // already been set.
    if (d <= 0 || height <= 0) return;

    // The top row of walls and traps is raised by 0.35. A down trap's is lowered by as much and
    // turned upside down by the negative scale.
    const float e = kind == Type::WALL || kind == Type::TRAP ? 0.35f : kind == Type::DOWNTRAP ? -0.35f : 0.0f;
    const float flip = kind == Type::DOWNTRAP ? -1.0f : 1.0f;
    for (auto* top : {leftUpSprite, midUpSprite, rightUpSprite}) {
        if (top != nullptr) top->transform().SetLocalScale({1, flip, 1});
    }
    // The centre of the middle part: with a left end and 3 middle tiles it is 0.8 + 0.8 = 1.6, and
    // the right end then sits at 3.2.
    const float middleX = b * 0.8f + (d - 1) * 0.4f;
    Place(midUpSprite, {middleX, e, 0}, {d * 0.8f, 0.8f});
    Show(midUpSprite, true);
    Place(leftUpSprite, {0, e, 0}, {0.8f, 0.8f});
    Show(leftUpSprite, leftOn);
    Place(rightUpSprite, {(b + d) * 0.8f, e, 0}, {0.8f, 0.8f});
    Show(rightUpSprite, rightOn);

    if (height > 1) {
        // The body starts where the top tile ends, at -0.4. For height 3 its centre is -1.2 and
        // its length 1.6, so it reaches down to -2.0.
        const float y = -(height - 1) * 0.4f - 0.4f;
        const float bodyHeight = (height - 1) * 0.8f;
        Place(midDownSprite, {middleX, y, e}, {d * 0.8f, bodyHeight});
        Place(leftDownSprite, {0, y, e}, {0.8f, bodyHeight});
        Place(rightDownSprite, {(b + d) * 0.8f, y, e}, {0.8f, bodyHeight});
        Show(leftDownSprite, leftOn);
        Show(midDownSprite, true);
        Show(rightDownSprite, rightOn);
    } else {
        Show(leftDownSprite, false);
        Show(midDownSprite, false);
        Show(rightDownSprite, false);
    }
    if (kind == Type::CLEARBLOCK) {
        for (auto* top : {leftUpSprite, midUpSprite, rightUpSprite}) {
            // Only the alpha goes to zero, so the top sprites stay unseen even when BlockVisible
            // activates them.
            if (top != nullptr) top->color = {1, 1, 1, 0};
        }
    }
}

// Places the block by tile and floor instead of the row's local coordinates: xPosition 10 on floor
// 1 gives 8, -5, and floor 3 gives a height of -3.4.
void BlockBase::SetPosition() { transform().SetLocalPosition({xPosition * 0.8f, (floor - 1) * 0.8f - 5, 0}); }

// Follows the same rules as SetBlock, so showing a hidden block does not bring up ends or a body
// it lacks.
void BlockBase::BlockVisible() {
    Show(leftUpSprite, leftOn);
    Show(midUpSprite, true);
    Show(rightUpSprite, rightOn);
    const bool body = height > 1;
    Show(leftDownSprite, body && leftOn);
    Show(midDownSprite, body);
    Show(rightDownSprite, body && rightOn);
}

void BlockBase::BlockInvisible() {
    for (int i = 0; i < 6; ++i) Show(Sprite(i), false);
}

// Needs the row from SetData. Only a clear block returns its component; the other kinds return
// null.
ClearBlockObj* BlockBase::AssembleKind() {
    auto* object = gameObject();
    const Type kind = blockData->blockType;
    const float w = blockData->width;
    const float h = blockData->height;
    switch (kind) {
        case Type::NONE:
            object->tag = "Ground";
            StandardBox(Ensure<engine::BoxCollider2D>(object), w, h);
            return nullptr;
        case Type::WALL:
            object->tag = "Block";
            Ensure<WallBlockObj>(object);
            StandardBox(Ensure<engine::BoxCollider2D>(object), w, h);
            return nullptr;
        case Type::BREAK: {
            object->tag = "Block";
            Ensure<BreakBlockObj>(object)->Ready();
            StandardBox(Ensure<engine::BoxCollider2D>(object), w, h);
            return nullptr;
        }
        case Type::EDGE: {
            object->tag = "Block";
            Ensure<EdgeBlockObj>(object);
            auto* edge = Ensure<engine::EdgeCollider2D>(object);
            edge->SetPoints({{-0.4f * w, 0}, {0.4f * w, 0}});
            // The points are centred on zero, so the offset moves the line to the block's middle
            // and up to its top face. For width 3 it runs from -0.4 to 2.0.
            edge->SetOffset({0.4f * w - 0.4f, 0.4f});
            // The platform effector acts only on colliders marked for it.
            edge->SetUsedByEffector(true);
            Ensure<engine::PlatformEffector2D>(object)->surfaceArc = 45;
            auto* box = Ensure<engine::BoxCollider2D>(object);
            StandardBox(box, w, h);
            // As a trigger the box reports contact without blocking; the edge is the solid part.
            box->SetTrigger(true);
            return nullptr;
        }
        case Type::TRAP:
        case Type::DOWNTRAP: {
            object->tag = "Block";
            auto* trap = Ensure<TrapBlockObj>(object);
            trap->SetType(kind == Type::TRAP);
            // A row value below 1 means no damage of its own, and the common setting is used.
            trap->damage = blockData->value >= 1 ? blockData->value : GameManager::GetSettingInt("trap_basicDamage");
            // From 3 tiles on, the box is one tile narrower: width 4 gives 2.4, while width 2
            // keeps 1.6.
            const float k = w >= 3 ? 0.8f : 0.0f;
            const float boxWidth = 0.8f * w - k;
            auto* box = Ensure<engine::BoxCollider2D>(object);
            box->SetSize({boxWidth, 0.8f * h - 0.4f});
            // The box is 0.4 lower than the block and shifted by half of that. At height 1 it
            // covers the upper half of the tile for TRAP and the lower half for DOWNTRAP.
            box->SetOffset({boxWidth * 0.5f, -0.4f * (h - 1) + (kind == Type::TRAP ? 0.2f : -0.2f)});
            return nullptr;
        }
        case Type::ENDURETRAP:
            object->tag = "Block";
            Ensure<EndureTrapBlockObj>(object);
            StandardBox(Ensure<engine::BoxCollider2D>(object), w, h);
            return nullptr;
        case Type::CLEARBLOCK: {
            object->tag = "ClearBlock";
            auto* clearBlock = Ensure<ClearBlockObj>(object);
            auto* box = Ensure<engine::BoxCollider2D>(object);
            StandardBox(box, w, h);
            box->SetTrigger(true);
            // This hides only the child sprites; the trigger box sits on the root and keeps
            // working.
            BlockInvisible();
            return clearBlock;
        }
    }
    return nullptr;
}

engine::GameObject* BlockBase::CreateTemplate(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("Block", parent, false);
    for (int i = 0; i < 6; ++i) {
        auto* tile = engine::GameObject::Create(kSpriteNames[i], root);
        tile->AddComponent<engine::SpriteRenderer>();
        if (i == 0 || i == 2) {
            // The trap kinds' own corner boxes; off for every other kind.
            auto* box = tile->AddComponent<engine::BoxCollider2D>();
            box->SetSize({0.8f, 0.8f});
            box->SetEnabled(false);
        }
    }
    root->AddComponent<BlockBase>();
    // Awake finds the sprites by name, so the root is activated only once the children and the
    // BlockBase are in place.
    root->SetActive(true);
    return root;
}
