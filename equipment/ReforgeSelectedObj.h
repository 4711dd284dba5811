#pragma once
#include "engine/Component.h"

#include <memory>
#include <string>

namespace engine {
class TweenPosition;
class TweenScale;
class UILabel;
class UISprite;
}  // namespace engine
class EquipmentData;
class FuseAllAnimation;
class ReforgePopup;

// The item card of the fuse popup: its main and sub slots, the raised main of a fuse, and a card
// of the fuse-all's show and result list. Its parts are children found by name; a card may have no
// count label.
class ReforgeSelectedObj : public engine::Component {
public:
    enum class Type { MAIN = 0, SUB1 = 1, SUB2 = 2 };

    ReforgePopup* reforgePopup = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::UISprite* iconSprite = nullptr;
    Type selectType = Type::MAIN;
    std::string selectedID;
    std::shared_ptr<EquipmentData> selectedEquipmentData;
    engine::UILabel* levelLabel = nullptr;
    engine::GameObject* partIconObj = nullptr;
    engine::UISprite* partIconSprite = nullptr;
    engine::GameObject* upgradeObj = nullptr;
    engine::UISprite* upgradeBgSprite = nullptr;
    engine::UILabel* upgradeLabel = nullptr;
    engine::GameObject* relicObj = nullptr;
    // The dark cover of an empty sub slot.
    engine::GameObject* blackSpriteObj = nullptr;
    engine::UILabel* numLabel = nullptr;
    engine::TweenScale* tweenScale = nullptr;
    engine::TweenPosition* tweenPosition = nullptr;
    FuseAllAnimation* fuseAllAnimation = nullptr;

    // Takes its parts: "BG", "Icon", "Level", "Part" (with "Icon"), "Upgrade" (with "BG" and
    // "Label"), "S", "Black", "Num", its tweens, and a button whose tap is SelectEquipClick.
    void Awake() override;
    void SetEquipment(const std::shared_ptr<EquipmentData>& data);
    // A sub slot's hint: the icon of what it takes, with the sub-step that must have.
    void SetSubInfo(const std::string& iconName, int upgrade);
    // A counted item of the result list (gold, upgrade stones).
    void SetItem(const std::string& iconName, int num);
    void CancelEquipment();
    void SetBGSprite(const std::string& sprite);
    // The dark cover of an empty sub slot.
    void SetCover(bool on);
    void SetDepth(int depth);
    void SelectEquipClick();
    void TweenScaleEnd();
    void TweenPositionEnd();

    static const char* FrameSprite(int rarity);

private:
    // A card made under a hidden parent is filled before it wakes.
    void Bind();
    bool bound = false;
};
