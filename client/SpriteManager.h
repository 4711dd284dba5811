#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The scene's sprites by style and index: block, wall and trap tiles, background layers, items and
// the preview pictures of enemies, bosses and map gimmicks with their widths and offsets. One per
// scene, not kept across scenes.
class SpriteManager : public engine::Component {
public:
    // A sprite as renderers name it: its atlas and its name there.
    struct Sprite {
        std::string atlas;
        std::string name;
        bool operator==(const Sprite&) const = default;
    };
    using Sprites = std::vector<Sprite>;
    // Top left, top middle, top right, bottom left, bottom middle, bottom right.
    using TileSet = std::array<Sprite, 6>;

    static inline SpriteManager* instance = nullptr;
    static SpriteManager* s_instance() { return instance; }

    Sprites topLeftSprite, topMidSprite, topRightSprite, bottomLeftSprite, bottomMidSprite, bottomRightSprite;
    Sprites trapTopLeftSprite, trapTopMidSprite, trapTopRightSprite;
    Sprites wallSprite;
    Sprites mapBGSprite1, mapBGSprite2, mapBGSprite3;
    Sprites itemSprite;
    Sprites enemySprite;
    std::vector<int> enemyWidth;
    std::vector<engine::Vector3> enemyPosition;
    Sprites bossSprite, bossSubSprite;
    std::vector<int> bossWidth, bossSubWidth;
    std::vector<engine::Vector3> bossPosition, bossSubPosition;
    Sprites mapGimmickSprite, mapGimmickSubSprite;
    std::vector<int> mapGimmickWidth, mapGimmickSubWidth;
    std::vector<engine::Vector3> mapGimmickPosition, mapGimmickSubPosition;

    void Awake() override;
    void OnDestroy() override;

    // Nothing for a style past the block styles.
    std::optional<TileSet> GetBlockSprites(int style) const;
    // Six copies of the style's wall; nothing past the block styles, whatever the wall table holds.
    std::optional<TileSet> GetWallSprites(int style) const;
    // The top row twice: a trap's bottom row looks like its top row.
    std::optional<TileSet> GetTrapSprites(int style) const;
    std::optional<Sprite> GetItemSprites(int i) const { return Entry(itemSprite, i); }
    // Past the end of a layer: its first sprite.
    std::optional<Sprite> GetMapBGSprite1Sprites(int i) const { return Layer(mapBGSprite1, i); }
    std::optional<Sprite> GetMapBGSprite2Sprites(int i) const { return Layer(mapBGSprite2, i); }
    std::optional<Sprite> GetMapBGSprite3Sprites(int i) const { return Layer(mapBGSprite3, i); }
    std::optional<Sprite> GetEnemySprites(int i) const { return Entry(enemySprite, i); }
    std::optional<Sprite> GetBossSprites(int i) const { return Entry(bossSprite, i); }
    std::optional<Sprite> GetBossSubSprites(int i) const { return Entry(bossSubSprite, i); }
    std::optional<Sprite> GetMapGimmickSprites(int i) const { return Entry(mapGimmickSprite, i); }
    std::optional<Sprite> GetMapGimmickSubSprites(int i) const { return Entry(mapGimmickSubSprite, i); }
    int GetEnemyWidth(int i) const { return Entry(enemyWidth, i).value_or(0); }
    int GetBossWidth(int i) const { return Entry(bossWidth, i).value_or(0); }
    int GetBossSubWidth(int i) const { return Entry(bossSubWidth, i).value_or(0); }
    int GetMapGimmickWidth(int i) const { return Entry(mapGimmickWidth, i).value_or(0); }
    int GetMapGimmickSubWidth(int i) const { return Entry(mapGimmickSubWidth, i).value_or(0); }
    engine::Vector3 GetEnemyPosition(int i) const { return Entry(enemyPosition, i).value_or(engine::Vector3{}); }
    engine::Vector3 GetBossPosition(int i) const { return Entry(bossPosition, i).value_or(engine::Vector3{}); }
    engine::Vector3 GetBossSubPosition(int i) const { return Entry(bossSubPosition, i).value_or(engine::Vector3{}); }
    engine::Vector3 GetMapGimmickPosition(int i) const {
        return Entry(mapGimmickPosition, i).value_or(engine::Vector3{});
    }
    engine::Vector3 GetMapGimmickSubPosition(int i) const {
        return Entry(mapGimmickSubPosition, i).value_or(engine::Vector3{});
    }

    // The frame sprite name of an item rarity (ItemData::Rarity as a number).
    static std::string GetRarityBgName(int rarity);

private:
    template <typename T>
    static std::optional<T> Entry(const std::vector<T>& list, int i) {
        if (i < 0 || i >= static_cast<int>(list.size())) return std::nullopt;
        return list[i];
    }
    static std::optional<Sprite> Layer(const Sprites& layer, int i);
};
