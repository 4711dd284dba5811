#pragma once
#include "engine/Component.h"

#include <string>
#include <vector>

// The scene's object templates by kind and index, as template names. It only looks up: creating,
// placing and keeping the objects is the callers' work. One per scene, not kept across scenes.
// An empty name is "nothing".
class PrefabManager : public engine::Component {
public:
    // The lobby panel template kinds.
    enum class UI {
        LOBBY = 0, SHOP = 1, INVENTORY = 2, CHARACTER = 3, SEASONPASS = 4, ABILITY = 5, TOURNAMENT = 6,
        LEVELREWARD = 7, EVENTACHIEVEMENT = 8, EVENTDUNGEON = 9, ACHIEVEMENT = 10, ATTENDANCE = 11, OPTION = 12,
        STAGESELECT = 13, FUSE = 14, EVENTACHIEVEMENTWEEK = 15, ACCRUEPACKAGE = 16, POST = 17, INFINITEDUNGEON = 18,
        PASSROOT = 19, STAGEPASS = 20, HARDMODE = 21, BINGOEVENT = 22, ATTENDANCEEVENT = 23, STARTBONUS = 24,
        HUNTINGPASS = 25, DFPACKAGE = 26
    };

    static inline PrefabManager* instance = nullptr;
    static PrefabManager* s_instance() { return instance; }

    std::vector<std::string> uiPrefabs;
    std::vector<std::string> stageItemPrefabs;
    std::vector<std::string> enemyItemPrefabs;
    std::vector<std::string> playerCharacterPrefabs;
    std::vector<std::string> enemyCharacterPrefabs;
    std::vector<std::string> bossCharacterPrefabs;
    // Indexed by a buff or effect row's prefabIndex, where 0 means no effect object.
    std::vector<std::string> stageBuffPrefabs;
    std::vector<std::string> equipmentBuffPrefabs;
    std::vector<std::string> dailyEffectPrefabs;
    std::vector<std::string> skillPrefabs;
    std::vector<std::string> subSkillPrefabs;
    std::vector<std::string> weaponPrefabs;
    std::vector<std::string> stageBGPrefabs;
    std::vector<std::string> mapObjectPrefabs;
    std::string bossAuraPrefab;

    void Awake() override;
    void OnDestroy() override;

    std::string GetUIPrefab(UI ui) const { return Entry(uiPrefabs, static_cast<int>(ui)); }
    std::string GetUIPrefab(int ui) const { return Entry(uiPrefabs, ui); }
    std::string GetStageItemPrefab(int n) const { return Entry(stageItemPrefabs, n); }
    std::string GetEnemyItemPrefab(int n) const { return Entry(enemyItemPrefabs, n); }
    std::string GetPlayerCharacterPrefab(int n) const { return Entry(playerCharacterPrefabs, n); }
    std::string GetEnemyCharacterPrefab(int n) const { return Entry(enemyCharacterPrefabs, n); }
    std::string GetBossCharacterPrefab(int n) const { return Entry(bossCharacterPrefabs, n); }
    std::string GetStageBuffPrefab(int n) const { return EffectEntry(stageBuffPrefabs, n); }
    std::string GetEquipmentBuffPrefab(int n) const { return EffectEntry(equipmentBuffPrefabs, n); }
    std::string GetDailyEffectPrefabs(int n) const { return EffectEntry(dailyEffectPrefabs, n); }
    std::string GetSkilPrefab(int n) const { return Entry(skillPrefabs, n); }
    std::string GetSubSkilPrefab(int n) const { return Entry(subSkillPrefabs, n); }
    std::string GetWeaponPrefab(int n) const { return Entry(weaponPrefabs, n); }
    std::string GetStageBGPrefab(int n) const { return Entry(stageBGPrefabs, n); }
    std::string GetMapObjectPrefab(int n) const { return Entry(mapObjectPrefabs, n); }

    // The scene's lists, from the content entry of that name in the scene components' kind, added to
    // object; without that entry (or its component type) the lists stay empty.
    static PrefabManager* AddFromContent(engine::GameObject* object, const char* entryName);
    // Any scene component from its content entry; nullptr when the entry or its type is missing.
    static engine::Component* AddSceneComponent(engine::GameObject* object, const char* entryName);
    static constexpr const char* kSceneComponents = "sceneComponents";

    // Builds the template under parent; nullptr for nothing or a template that does not build.
    static engine::GameObject* Create(const std::string& prefab, engine::GameObject* parent);

private:
    static std::string Entry(const std::vector<std::string>& list, int n);
    // Index 0 of the effect lists stands for "no effect object".
    static std::string EffectEntry(const std::vector<std::string>& list, int n) {
        return n <= 0 ? std::string() : Entry(list, n);
    }
};
