#pragma once
#include "engine/DateTime.h"
#include "engine/Routine.h"
#include "lobby/LobbyPanel.h"
#include "modes/FastPatrolUI.h"

#include <functional>
#include <string>
#include <vector>

#include "data/ItemData.h"

class ConfirmPurchaseData;
class InvenCharacterObj;
class Player;
class PatrolRewardObj;
class PatrolTimer;
class SpriteAnimation_UI;
class StageData;

namespace engine {
class ParticleSystem;
class UILabel;
}

// The patrol panel: the idle rewards of the current chapter stage, banked from the profile's start
// time by intervals of server time up to a number of hours, and their collect. It keeps the
// per-interval numbers its fast-patrol popup pays from.
class PatrolUI : public LobbyPanel {
public:
    FastPatrolUI* fastPatrolUI = nullptr;
    engine::GameObject* fastButtonRedDot = nullptr;
    engine::UILabel* goldPerHourLabel = nullptr;
    engine::UILabel* expPerHourLabel = nullptr;
    engine::GameObject* getButtonRedDot = nullptr;
    engine::GameObject* rewardRoot = nullptr;
    std::vector<PatrolRewardObj*> patrolRewardObjs;
    PatrolTimer* patrolTimer = nullptr;
    // The looping patrol: the character preview cutting down an enemy that walks up to it.
    InvenCharacterObj* patrolCharacter = nullptr;
    SpriteAnimation_UI* patrolEnemyAnimation = nullptr;
    engine::ParticleSystem* patrolDeadEffect = nullptr;
    engine::RoutineHandle patrolAnimaionCoroutine;

    engine::DateTime patrolStartTime;
    int maxHour = 0;
    int rewardInterval = 0;
    // Gold an interval, unrounded.
    double rewardGold = 0;
    int rewardExp = 0;
    int rewardPercent = 0;
    int scrollChance = 0;
    int equipmentChance = 0;
    int fastTime = 0;
    int fastCount = 0;

    // Takes its "FastPatrolUI" popup and binds its "FastPatrolButton" and "GetButton".
    void Awake() override;
    // Reads the patrol settings and the patrol stage's rewards.
    void Init() override;
    void SetStage();
    // The stage the patrol pays from: the profile's next stage, at most the last chapter stage.
    static std::shared_ptr<StageData> PatrolStage();
    // Whole intervals in an elapsed time, counted up to `maxHour` hours; 0 for an interval below 1.
    static int Intervals(engine::TimeSpan elapsed, int maxHour, int interval);
    int GoldPerHour() const;
    int ExpPerHour() const;
    void InitTime(engine::DateTime startTime);
    // Banks the intervals of the elapsed time into the profile while they rise, and shows them.
    void SetReward(engine::TimeSpan elapsed);
    void UIOn() override;
    void UIOff() override;
    void StartAnimation();
    void StopAnimation();
    bool CheckRedDot() override;
    void FastPatrolButtonClick();
    // Pays the banked rewards (with the season pass's factor and the remainder draws) and restarts
    // the patrol; false when refused with a toast.
    bool GetButtonClick();
    int GetRandomRarity() const;

    // What the two patrol screens share: the items-received lines, the scrolls spread over the
    // equipment types, the season pass's factor and the equipment cap.
    struct Shown {
        std::vector<std::string> icons;
        std::vector<int> counts;
        std::vector<ItemData::Rarity> rarities;
        void Add(std::string icon, int count, int rarity);
    };
    static void GrantScrolls(Player& player, int scrolls, Shown& shown);
    // Each piece a uniform draw of the normal equipment with a drawn rarity, as grant lines.
    static std::vector<ConfirmPurchaseData> DrawPieces(int pieces, const std::function<int()>& rarity, Shown& shown);
    static void ShowReward(LobbyUI* lobby, const std::string& titleCode, const Shown& shown);
    // 1.1 in single precision while a bought season pass runs, else 1.
    static float PassFactor(const Player& player);
    static bool EquipmentFull();
    static int ItemRarity(const std::string& uid);
    static std::string ItemIcon(const std::string& uid);
    // The banked intervals shown; the collect's equipment grant has written every piece.
    int shownIntervals = 0;
    bool getAllEquipment = true;

    static constexpr float kAttackSpeed = 3.846154f;

private:
    engine::Routine PatrolAnimation();
    void CollectButtonTap();
    void RefreshRow(int intervals);
    void Toast(const std::string& code);
    bool initialized = false;
};
