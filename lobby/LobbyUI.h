#pragma once
#include "client/EscActionList.h"
#include "data/ItemData.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>
#include <vector>

class ShopUI;

// The lobby screen. Only what the profile's rules call is here yet, and the red dots and grants
// do nothing until the lobby is built.
class LobbyUI : public engine::Component {
public:
    static LobbyUI* instance;
    static LobbyUI* s_instance() { return instance; }
    // The lobby exists and shows.
    static bool IsActive() { return instance != nullptr && instance->isActiveAndEnabled(); }

    void Awake() override;
    void OnDestroy() override;
    // The back key runs the first close of the back-key list.
    void Update() override;

    // The closes of the open popups and panels, the newest first.
    EscActionList escActionList;
    void AddEscActionList(const engine::Action& action) { escActionList.Add(action); }
    void RemoveEscActionList(const engine::Action& action) { escActionList.Remove(action); }

    // The shop panel, once made.
    ShopUI* shopUI = nullptr;

    // The chapter stage shown on the stage button.
    int selectStage = 1;
    int GetSelectStage() const { return selectStage; }
    // Starts the shown chapter stage (see StartChapterStage).
    bool PlayButtonClick() { return StartChapterStage(selectStage); }
    // The chapter stage starter: refused (false, with the refusal's message) when the equipment is
    // full, the stage has no row or its stamina cannot be spent; else the run's choice is written,
    // the play reported, the profile saved locally and the "Game" scene loads.
    static bool StartChapterStage(int stage);
    // The message of the last refusal, "" after a start.
    static inline std::string lastRefusal;

    void CheckAchievementRedDot() {}
    void CheckEventRedDot() {}
    void CheckAbilityRedDot() {}
    void SetPlayerInfo() {}
    // The full-screen input block, shown while an account operation runs.
    bool blockObj = false;
    // The settings screen's games-account row: its label and the first-link reward mark and dot.
    struct OptionUI {
        std::string googleButtonLabel;
        bool linkRewardObj = false;
        bool linkRedDot = false;
    };
    OptionUI optionUI;
    // A floating toast moving from one place to another; the toast itself comes with the lobby,
    // until then the last text is kept.
    void ShowTextPopup(const std::string& text, engine::Vector3 from, engine::Vector3 to) {
        (void)from;
        (void)to;
        lastTextPopup = text;
    }
    std::string lastTextPopup;
    // The jewel fly-in to the top bar; counted until the lobby draws it.
    void GetJewelReward() { ++jewelRewards; }
    int jewelRewards = 0;
    // The level-up form of the shared reward grant, titled with the level text.
    void GetLevelRewardItem(const std::string& level, const std::vector<ItemData::ItemType>& typeList,
                            const std::vector<std::string>& uidList, const std::vector<int>& itemNumList,
                            const std::vector<ItemData::Rarity>& rarityList);
};
