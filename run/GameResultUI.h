#pragma once
#include "engine/Action.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/Routine.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class GameResultPiggyBankEffect;
class StageData;
namespace engine {
class TweenScale;
class UIButton;
class UILabel;
}  // namespace engine

// The end-of-run screen: the title, the progress, gold and experience counted up, the drops one by
// one, then the confirm button back to the lobby. It shows what the run controller granted and
// grants nothing itself. Built in code when the scene gives no panel.
class GameResultUI : public engine::Component {
public:
    void Awake() override;

    void UIOn();
    void UIOff();
    void SetData(const std::shared_ptr<StageData>& stageData, bool win, int clearMap, int maxMap, int dropGold,
                 int stageGold, int stageExp, int clearGold, int clearExp, bool dungeonEvent);
    void SetDropItem(const std::vector<std::string>& equipUids, const std::vector<int>& equipRarities,
                     const std::array<int, 6>& scrolls, const std::string& bonusItemUid, int bonusItemNum,
                     const std::string& bonusEquipUid, int bonusEquipRarity);
    void SetPiggyBankInfo(bool added, int level, int stack, int addCount);
    void ResultTweenOn(bool win);
    // The title has been shown: the counting begins.
    void ResultTweenOff();
    void ConfirmButtonClick();
    void SkipButtonClick() {}
    // The run's equipment grant has ended: the confirm button may be used.
    void GrantFinished();
    // The piggy bank fills by what the run put in, then the confirm button shows.
    void PiggyBankEffectOn();
    void ShowConfirmButton();
    // The gauge's numbers for a bank level: the stack limit and the reward between its two
    // levels, from the "/" lists of the settings "piggyBankStackMax" and "piggyBankReward". False
    // when either list has no entry for the level.
    static bool PiggyBankLevelInfo(const std::string& stackMaxList, const std::string& rewardList, int level,
                                   int& stackMax, int& rewardMin, int& rewardMax);

    // The values a digit-by-digit count shows on its way to the target, units first: 352 shows
    // 1, 2, 12, 22, ..., 52, 152, 252, 352. Nothing for 0.
    static std::vector<int> CountSteps(int target);
    // Whether the game day (which begins at 05:00) changed between the run's start and now.
    static bool GameDayChanged(engine::DateTime start, engine::DateTime now);

    // Where the confirm leads; the driver or a test may look.
    static constexpr const char* kLobbyScene = "Lobby";
    static constexpr const char* kStartScene = "Start";

    engine::GameObject* ui = nullptr;
    // One section shows, by the stage's map type.
    engine::GameObject* normalModeObj = nullptr;
    engine::GameObject* hardModeObj = nullptr;
    engine::GameObject* infiniteModeObj = nullptr;
    engine::GameObject* tournamentModeObj = nullptr;
    engine::GameObject* winTitle = nullptr;
    engine::GameObject* loseTitle = nullptr;
    engine::UILabel* stageLabel = nullptr;
    engine::UILabel* resultLabel = nullptr;
    engine::UILabel* progressLabel = nullptr;
    engine::UILabel* goldLabel = nullptr;
    engine::UILabel* expLabel = nullptr;
    engine::GameObject* dropItemRoot = nullptr;
    engine::UIButton* skipButton = nullptr;
    engine::UIButton* lobbyButton = nullptr;
    // The dungeon event's bonus mark; each stone cell of a scroll dungeon run with it has one too.
    engine::GameObject* dungeonEventBonusObj = nullptr;
    engine::TweenScale* dungeonEventBonusTween = nullptr;
    engine::GameObject* dungeonEventIcon = nullptr;
    engine::GameObject* dailyBunusIcon = nullptr;
    engine::TweenScale* dailyBunusIconTween = nullptr;
    engine::UILabel* dailyBunusLabel = nullptr;
    // Infinite mode: the best distance before the run, the distance run, and the new-best mark.
    engine::UILabel* bestDistanceLabel = nullptr;
    engine::TweenScale* bestDistanceTween = nullptr;
    engine::UILabel* distanceLabel = nullptr;
    engine::GameObject* bestIcon = nullptr;
    engine::TweenScale* bestIconTween = nullptr;
    engine::UILabel* hardProgressLabel = nullptr;
    GameResultPiggyBankEffect* gameResultPiggyBankEffect = nullptr;

    bool effectEnd = false;
    int mapType = 0;
    bool win = false;
    int clearMap = 0;
    int maxMap = 0;
    int dropGold = 0, stageGold = 0, clearGold = 0;
    int stageExp = 0, clearExp = 0;
    bool goldEvent = false;
    bool dungeonEvent = false;
    std::vector<std::string> equipUidList;
    std::vector<int> equipRarityList;
    std::array<int, 6> scrolls{};
    std::string bonusItemUid;
    int bonusItemNum = 0;
    std::string bonusEquipUid;
    int bonusEquipRarity = 0;
    bool skip = false;
    int itemCount = 0;
    bool addPiggyBank = false;
    int piggyBankLevel = -1, piggyBankStack = 0, piggyBankAddCount = 0;
    int bestInfiniteDistance = 0;
    // The drop cells, in the order shown; each names its item and count.
    std::vector<engine::GameObject*> dropCells;

private:
    engine::Routine TitleRoutine();
    engine::Routine Sequence();
    engine::Routine CountUp(engine::UILabel* label, int target);
    engine::Routine ProgressCountingOn();
    engine::Routine GoldCountingOn();
    engine::Routine ExpCountingOn();
    engine::Routine GetItemEffect();
    engine::Routine CountMaps(engine::UILabel* label);
    engine::GameObject* AddCell(const std::string& uid, int num, bool bonus);
    void ShowSection(engine::GameObject* section);
    // A first lost run outside tournaments starts the first-death tutorial over the screen.
    void FirstDeathTutorial();

    engine::Action confirmAction;
    engine::RoutineHandle sequence;
};
