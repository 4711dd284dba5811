#pragma once
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "run/BlockObject.h"

#include <algorithm>
#include <vector>

// What the front sensors count as a way blocked, shared by the plain and the rush sensor.
namespace frontsensor {

// Ground, or a wall or breakable block: what stops the run.
inline bool Stops(const engine::GameObject* object) {
    if (object->tag == "Ground") return true;
    if (object->tag != "Block") return false;
    const auto* block = object->GetComponent<BlockObject>();
    if (!block) return false;
    const BlockData::BlockType type = block->GetBlockType();
    return type == BlockData::BlockType::WALL || type == BlockData::BlockType::BREAK;
}

// What leaves the way: ground, any block or an enemy's part.
inline bool Clears(const engine::GameObject* object) {
    return object->tag == "Ground" || object->tag == "Block" || object->tag == "EnemyParts";
}

inline bool Contains(const std::vector<engine::GameObject*>& list, const engine::GameObject* object) {
    return std::find(list.begin(), list.end(), object) != list.end();
}

// Where a front sensor sits while the way is blocked.
inline const engine::Vector3 kBlockedPlace{0.56f, 0.5f, 0};

// Nothing is in the way any more: the character runs again.
inline void RunOn(CharacterObject& root) {
    root.RunStart();
    root.RunAnimationOn();
    root.SetIsBlocked(false);
    if (root.runHooks) root.runHooks->CharacterFrontEmpty(true);
}

// The last thing in the way has left: the character runs again unless a parry holds it.
inline void WayLeft(CharacterObject& root) {
    if (!root.parryingSuccess) {
        root.SetIsBlocked(false);
        root.RunStart();
        root.CheckRunStartSpeed();
    }
    if (root.runHooks) root.runHooks->CharacterFrontEmpty(true);
}

inline void Remove(std::vector<engine::GameObject*>& list, const engine::GameObject* object) {
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
}

}  // namespace frontsensor
