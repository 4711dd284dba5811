#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
class TweenScale;
}  // namespace engine
class EquipmentData;
class ReforgePopup;
class ReforgeSelectedObj;

// The fuse-all's show: up to four of its fuses as three identical cards each that pop up around
// the centre, fly to it on their tweens and merge in a burst, then the result list opens.
class FuseAllAnimation : public engine::Component {
public:
    ReforgePopup* reforgePopup = nullptr;
    engine::GameObject* ui = nullptr;
    engine::GameObject* blockBGObj = nullptr;
    engine::GameObject* particleEffect = nullptr;
    // The burst's effect, played while it shows.
    engine::ParticleSystem* burst = nullptr;
    // A card whose position tween ends at the centre.
    std::string itemPrefab = "UI/FuseAllCard";
    // The merge, on the root.
    engine::TweenScale* tweenScale = nullptr;
    std::vector<ReforgeSelectedObj*> reforgeSelectedObjList;
    int maxItemNum = 0;
    int tweenEndCount = 0;

    // Takes its parts by name ("UI" with its scale tween, "Block", "UI/Burst").
    void Awake() override;
    void EffectOn(const std::vector<std::shared_ptr<EquipmentData>>& removeList);
    engine::Routine ResultEffect(std::vector<std::shared_ptr<EquipmentData>> removeList);
    // A card has reached the centre; the last one starts the merge.
    void ItemMoveEnd();
    void TweenScaleEnd();
    engine::Routine FuseEndAction();
    // Fuses shown for n consumed items.
    static int ShownFuses(int consumed) { return consumed < 10 ? consumed / 2 : 4; }
    // A card's start point, never inside the central 400 x 400 square.
    static engine::Vector3 StartPoint();
};
