#pragma once
#include "engine/Math.h"
#include "lobby/LobbyPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class UIBoxCollider;
class UIButton;
class UILabel;
class UIPanel;
class UISprite;
}  // namespace engine
class AbilityData;
class AbilityUI;
class TextPopup;

// A level marker of the ability strip: the level, its background and the line to the next level.
class AbilityLevelObj : public engine::Component {
public:
    engine::UILabel* levelLabel = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::UISprite* lineSprite = nullptr;

    // Takes its parts by name ("Label", "BG", "Line").
    void Awake() override;
    // Lit when the player's level has reached it.
    void SetLevelLabel(int level);
};

// One ability on the strip or the level page: its row, the purchases it shows and its dots.
class AbilityButton : public engine::Component {
public:
    AbilityUI* abilityUI = nullptr;
    std::shared_ptr<AbilityData> abilityData;
    int upgrade = 0;
    // Its place in its strip list; -1 on the level page.
    int index = -1;
    engine::UIButton* button = nullptr;
    engine::UISprite* buttonSprite = nullptr;
    engine::UILabel* countLabel = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::GameObject* selectEffect = nullptr;
    engine::GameObject* redDot = nullptr;
    engine::GameObject* greenDot = nullptr;
    engine::UISprite* lineSprite = nullptr;

    // Takes its parts by name ("BG", "Icon", "Count", "Select", "RedDot", "GreenDot", "Line") and
    // wires its own button.
    void Awake() override;
    // Index -1 keeps the one it has.
    void Init(std::shared_ptr<AbilityData> row, int count, bool next, int index_);
    void SetRedDot();
    void SetSelect(bool on);
    void AbilityClick();

    bool Special() const;
    // The player could buy it now, prices both ways.
    bool Affordable() const;
};

// The ability's information panel beside the selected button.
class AbilityInfoUI : public engine::Component {
public:
    AbilityUI* abilityUI = nullptr;
    std::shared_ptr<AbilityData> data;
    int upgrade = 0;
    engine::UISprite* iconSprite = nullptr;
    engine::UILabel* nameLabel = nullptr;
    engine::UILabel* countLabel = nullptr;
    engine::UILabel* optionLabel = nullptr;
    engine::GameObject* priceObj = nullptr;
    engine::UISprite* priceIconSprite = nullptr;
    engine::UILabel* priceLabel = nullptr;
    engine::UISprite* upgradeButtonSprite = nullptr;
    engine::UIButton* upgradeButton = nullptr;

    // Takes its parts by name ("Icon", "Name", "Count", "Option", "Price", "Price/Icon",
    // "Price/Label", "UpgradeButton", "CloseButton").
    void Awake() override;
    void SetInfo(std::shared_ptr<AbilityData> row, int count);
    void SetNullData();
    void UpgradeButtonClick();
    void UIOff();
    int CheckNextSpecialLevel(int level) const;
};

// The ability screen: every ability level side by side on a strip the player drags, the level
// page, the information panel with the purchase, and the dots that invite the player to buy.
class AbilityUI : public LobbyPanel {
public:
    // The screen's copy of the profile's cursor, taken by Init.
    int level = 0;
    int order = 0;
    int upgrade = 0;
    int specialLevel = 0;
    int levelPage = 1;
    std::vector<AbilityButton*> abilityButtonList;
    std::vector<AbilityButton*> abilityRareButtonList;
    int specialIndex = 0;
    // Learned normal abilities.
    int nowUpgrade = 0;
    AbilityButton* lastSelectButton = nullptr;
    // The order last selected on the level page, -1 for none.
    int lastSelect = -1;
    bool greenDotCheck = false;

    std::string abilityButtonPrefab = "UI/AbilityButton";
    std::string abilityLevelPrefab = "UI/AbilityLevelObj";
    engine::GameObject* abilityPanelObj = nullptr;
    engine::UIPanel* abilityPanel = nullptr;
    engine::GameObject* abilityGridObj = nullptr;
    engine::GameObject* abilityRootObj = nullptr;
    engine::GameObject* abilityRareRootObj = nullptr;
    std::vector<AbilityLevelObj*> abilityLevelList;
    engine::UISprite* getAbilityBG = nullptr;
    engine::UISprite* remainAbilityBG = nullptr;
    engine::UISprite* remainAbilityPatternBG = nullptr;
    engine::UISprite* abilityDragBG = nullptr;
    engine::UIBoxCollider* abilityDragCollider = nullptr;
    engine::GameObject* atkObj = nullptr;
    engine::GameObject* hpObj = nullptr;
    engine::GameObject* criObj = nullptr;
    engine::GameObject* dodgeObj = nullptr;
    engine::UILabel* atkLabel = nullptr;
    engine::UILabel* hpLabel = nullptr;
    engine::UILabel* criLabel = nullptr;
    engine::UILabel* dodgeLabel = nullptr;
    engine::GameObject* statInfoObj = nullptr;
    engine::UISprite* statInfoSprite = nullptr;
    engine::UILabel* statInfoLabel = nullptr;
    // The level page, by order from 1.
    std::vector<AbilityButton*> abilityButtons;
    std::vector<engine::UISprite*> abilityButtonLines;
    engine::UILabel* levelPageLabel = nullptr;
    engine::GameObject* levelYellowDot = nullptr;
    engine::GameObject* pageUpButton = nullptr;
    engine::GameObject* pageDownButton = nullptr;
    engine::GameObject* selectObj = nullptr;
    engine::GameObject* upgradeRedDot = nullptr;
    engine::GameObject* textPopupRoot = nullptr;
    std::vector<TextPopup*> textPopupList;
    std::string lastTextPopup;
    AbilityInfoUI* abilityInfoUI = nullptr;

    // Takes its parts by name under "UI" (see the screen's template) and wires its buttons.
    void Awake() override;
    void Init() override;
    void UIOn() override;
    void UIOff() override;
    bool CheckGreenDot() override;
    bool CheckRedDot() override;

    void CreateAbility();
    void SetStatLabel();
    // The strip's scroll for the cursor.
    float ScrollX() const;
    void SelectAbility(const std::shared_ptr<AbilityData>& row, AbilityButton* button, int count);
    // On the level page, after a purchase that leaves the cursor on the row.
    void SelectAbility(const std::shared_ptr<AbilityData>& row, int count);
    void UpgradeAbility(const std::shared_ptr<AbilityData>& row);
    void UpgradeEnd();
    void LevelPageUpButton();
    void LevelPageDownButton();
    void SetPage();
    void PressAtkInfo();
    void PressHPInfo();
    void PressCriInfo();
    void PressDodgeInfo();
    void ShowTextPopup(const std::string& code);
    int CheckNextSpecialLevel(int from) const;

    // Where a row stands against the screen's cursor; the next special's level is passed in.
    bool Learned(const AbilityData& row) const;
    bool Next(const AbilityData& row, int nextSpecial) const;

private:
    void RefreshAfterUpgrade();
    void ShowStatInfo(engine::GameObject* stat, const char* code);
};
