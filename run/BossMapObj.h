#pragma once
#include "engine/GameObject.h"
#include "run/MapObject.h"

#include <string>

class EnemyObject;

namespace engine {
class Templates;
}

// The map of a mid boss or of the stage's end: creates its boss when the boss makes its entrance,
// on the scene's boss root where the boss asks for it, and starts the boss music. A mid boss's
// fight starts with the entrance; a final boss starts its own.
class BossMapObj : public MapObject {
public:
    std::string bossUid;
    // Made once per map; a boss that died and was destroyed reads as none.
    engine::Handle<engine::GameObject> bossObj;
    bool midBoss = false;

    void MapEventStart() override;

    void SetBossUid(std::string uid) { bossUid = std::move(uid); }
    engine::GameObject* GetBossObj() const { return bossObj.Get(); }
    void SetMidBoss(bool v) { midBoss = v; }

    // The tournament aura: its data template with the looping frames on it. Content that registers
    // the name itself keeps its own.
    static constexpr const char* kAuraTemplate = "Boss/Aura";
    static constexpr const char* kAuraTemplateData = "Boss/AuraData";
    static void RegisterAuraTemplate(engine::Templates& templates);

private:
    // The boss of the map's uid from the boss kinds, with the stage's strength.
    void CreateBoss();
    // A tournament's final boss is marked by an aura on its body.
    void AddAura(EnemyObject& boss);
};
