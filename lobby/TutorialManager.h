#pragma once
#include "data/EnumNames.h"

#include <string>

// The names of the tutorials, which key their clear records, and the templates that build them.
class TutorialManager {
public:
    enum class TutorialList {
        stage_1 = 1,
        unlockItem = 2,
        unlockItemUp = 3,
        unlockAbility = 4,
        unlockAchievement = 5,
        unlockSeasonPass = 6,
        unlockPatrol = 7,
        unlockSpecialDungeon = 8,
        firstDead = 9,
        unlockInfiniteDungeon = 10,
        unlockHardMode = 11,
        unlockTournament = 12,
        unlockAddStage1 = 13,
        END = 13
    };
    // The lobby tutorials by the content each introduces; each is the name two places on.
    enum class LobbyTutorialList {
        unlockItem = 0,
        unlockItemUp = 1,
        unlockAbility = 2,
        unlockAchievement = 3,
        unlockSeasonPass = 4,
        unlockPatrol = 5,
        unlockSpecialDungeon = 6,
        firstDead = 7,
        unlockInfiniteDungeon = 8,
        unlockHardMode = 9,
        unlockTournament = 10,
        unlockAddStage1 = 11,
        END = 11
    };
    static TutorialList NameOf(LobbyTutorialList tutorial) { return static_cast<TutorialList>(static_cast<int>(tutorial) + 2); }
    // The template of a lobby tutorial, "" for a value outside the list; the caller checks that the
    // template exists.
    static std::string GetLobbyTutoPrefab(LobbyTutorialList tutorial) {
        const int at = static_cast<int>(tutorial);
        if (at < 0 || at > static_cast<int>(LobbyTutorialList::END)) return {};
        return GetLobbyTutorialPrefab(NameOf(tutorial));
    }

    // The template of a lobby tutorial, by its name ("Tutorial/firstDead"); the caller checks that
    // the template exists.
    static std::string GetLobbyTutorialPrefab(TutorialList name);

    // The template of a stage tutorial ("stage" and its number), or "" for any other kind; the
    // caller checks that the template exists.
    static std::string GetStageTutorialPrefab(const std::string& type, int index) {
        if (type != "stage") return {};
        return "Tutorial/Stage" + std::to_string(index);
    }
};

template <>
struct EnumNames<TutorialManager::TutorialList> {
    static constexpr std::array<std::string_view, 14> names{
        "",           "stage_1",       "unlockItem",           "unlockItemUp",     "unlockAbility",
        "unlockAchievement", "unlockSeasonPass", "unlockPatrol", "unlockSpecialDungeon", "firstDead",
        "unlockInfiniteDungeon", "unlockHardMode", "unlockTournament", "unlockAddStage1"};
};

inline std::string TutorialManager::GetLobbyTutorialPrefab(TutorialList name) {
    return "Tutorial/" + std::string(EnumName(name));
}
