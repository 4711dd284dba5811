/*
 * Answers sprite lookups by style or index, with nullopt where nothing fits. The length of
 * topLeftSprite sets how many block styles exist, and that of trapTopLeftSprite how many trap
 * styles; the lists beside them may be shorter.
 */
#include "client/SpriteManager.h"

#include "engine/SingleInstance.h"

void SpriteManager::Awake() { engine::ClaimInstance(instance, this, false); }

void SpriteManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

std::optional<SpriteManager::TileSet> SpriteManager::GetBlockSprites(int style) const {
    const int n = static_cast<int>(topLeftSprite.size());
    if (style < 0 || style >= n) return std::nullopt;
    // A shorter list gives an empty Sprite for its place: with 5 top left and 3 top middle
    // entries, style 4 has a top left but a blank top middle.
    const auto at = [style](const Sprites& list) { return style < static_cast<int>(list.size()) ? list[style] : Sprite{}; };
    return TileSet{at(topLeftSprite), at(topMidSprite), at(topRightSprite),
                   at(bottomLeftSprite), at(bottomMidSprite), at(bottomRightSprite)};
}

std::optional<SpriteManager::TileSet> SpriteManager::GetWallSprites(int style) const {
    if (style < 0 || style >= static_cast<int>(topLeftSprite.size())) return std::nullopt;
    // A block style without a wall entry gives nothing rather than blank tiles.
    if (style >= static_cast<int>(wallSprite.size())) return std::nullopt;
    const Sprite& wall = wallSprite[style];
    return TileSet{wall, wall, wall, wall, wall, wall};
}

std::optional<SpriteManager::TileSet> SpriteManager::GetTrapSprites(int style) const {
    if (style < 0 || style >= static_cast<int>(trapTopLeftSprite.size())) return std::nullopt;
    const auto at = [style](const Sprites& list) { return style < static_cast<int>(list.size()) ? list[style] : Sprite{}; };
    const Sprite left = at(trapTopLeftSprite), mid = at(trapTopMidSprite), right = at(trapTopRightSprite);
    return TileSet{left, mid, right, left, mid, right};
}

std::optional<SpriteManager::Sprite> SpriteManager::Layer(const Sprites& layer, int i) {
    if (layer.empty()) return std::nullopt;
    // A negative index falls back too: with 3 entries, -1 and 3 both give entry 0.
    if (i < 0 || i >= static_cast<int>(layer.size())) return layer.front();
    return layer[i];
}

std::string SpriteManager::GetRarityBgName(int rarity) {
    switch (rarity) {
        case 2: return "equipment_frame_green";
        case 3: return "equipment_frame_blue";
        case 4: return "equipment_frame_purple";
        case 5: return "equipment_frame_yellow";
        case 6: return "equipment_frame_red";
        // Rarity 1 and any number outside 2 to 6 share the brown frame.
        default: return "equipment_frame_brown";
    }
}
