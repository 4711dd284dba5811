#pragma once
#include "data/OrderedDic.h"

#include <memory>
#include <string>

namespace backend {
class Client;
}
class EquipmentData;
class EventData;
class Player;
class SkillItemData;

// The login and account manager. Only what the table store and the profile use is here yet;
// sign-in and the rest come with the start-up and account services.
class LoginManager {
public:
    // The current language number, 1 Korean, 2 English, ... 8 Spanish.
    static inline int language = 2;

    // The current profile, replaced at every sign-in attempt.
    static inline std::shared_ptr<Player> player;
    // The back end the game talks to; set before the sign-in.
    static inline backend::Client* client = nullptr;
    // The back-end player id of the signed-in account.
    static inline std::string accountId;

    // Every owned equipment item and skill book by instance id; the profile's slots share them.
    static inline OrderedDic<std::string, std::shared_ptr<EquipmentData>> equipDic;
    static inline OrderedDic<std::string, std::shared_ptr<SkillItemData>> skillItemDic;
    // The events of the schedule running now, by event uid.
    static inline OrderedDic<int, std::shared_ptr<EventData>> eventDic;

    // Inventory flags the item gateway raises: the lists need sorting, the inventory screen rebuilds
    // when it next opens, a grant changed the inventory.
    static inline bool soltInventory = false;
    static inline bool soltSkillInventory = false;
    static inline bool inventoryRefresh = false;
    static inline bool reloadInventory = false;

    // The stage mode of the run being played or last played (1 chapter stage ... 6 tournament).
    static inline int stageMode = 1;

    // Raised by the profile's rules; the screens rebuild and clear them.
    static inline bool achievementRefresh = false;
    static inline bool eventAchievementRefresh = false;
    static inline bool eventAchievementWeekRefresh = false;
    static inline bool bingoRefresh = false;
    static inline bool startNewPiggyBank = false;
};
