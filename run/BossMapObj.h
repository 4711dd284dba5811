#pragma once
#include "run/MapObject.h"

#include <string>

namespace engine {
class GameObject;
}

// The map of a mid boss or of the stage's end: creates its boss when the boss makes its entrance.
class BossMapObj : public MapObject {
public:
    std::string bossUid;
    engine::GameObject* bossObj = nullptr;
    bool midBoss = false;

    void MapEventStart() override;

    void SetBossUid(std::string uid) { bossUid = std::move(uid); }
    engine::GameObject* GetBossObj() const { return bossObj; }
    void SetMidBoss(bool v) { midBoss = v; }

private:
    // The boss of the map's uid from the boss kinds, with the stage's strength.
    void CreateBoss();
};
