#pragma once
#include "engine/Component.h"

#include <string>

namespace engine {
class GameObject;
}

class MapEditorEnemyData;
class MapEditorMapRootObj;

// An enemy slot on the editor's grid.
class MapEditorEnemyObj : public engine::Component {
public:
    MapEditorMapRootObj* mapRootObj = nullptr;
    // The child that shows the enemy, or none.
    engine::GameObject* spriteObj = nullptr;
    // One enemy uid, or several joined by "/" among which a run chooses.
    std::string enemyUID;
    // 0 or less shows as 1.
    float enemyScaleX = 1;
    float enemyScaleY = 1;
    float floor = 0;
    float xPosition = 0;

    // Finds the child "Sprite" unless one is set.
    void Awake() override;

    void Init(MapEditorMapRootObj* root) { mapRootObj = root; }
    void SetData(const MapEditorEnemyData& data);
    void SetPosition();
    void SetSize();
    void RemoveEnemy();
};
