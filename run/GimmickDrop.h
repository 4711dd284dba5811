#pragma once
#include "engine/Math.h"
#include "run/DropItem.h"

#include <string>

namespace engine {
class GameObject;
}

// The wind energy a broken rock or meteor leaves in infinite mode: it flies as a coin does and is
// collected as the maps' wind energy is.
class WindEnergyDropItem : public DropItem {
public:
    void GetItem() override;
};

namespace gimmickdrop {

// What a broken rock or meteor leaves at a world position under parent: its coin, its wind energy
// in infinite mode, nothing in a hard stage.
DropItem* Leave(engine::GameObject* parent, engine::Vector3 position, const std::string& coinPrefab,
                const std::string& windEnergyPrefab);

}  // namespace gimmickdrop
