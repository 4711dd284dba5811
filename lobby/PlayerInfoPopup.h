#pragma once
#include "lobby/LobbyPanel.h"
#include "lobby/PlayerInfoIconData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class PlayerInfoIconObj;

// The profile popup: the nickname with its change button, and the lists of profile icons and
// frames sorted by rarity, where a chosen pair previews, describes itself and, when both are owned,
// becomes the account's avatar text.
class PlayerInfoPopup : public LobbyPanel {
public:
    using Row = std::shared_ptr<PlayerInfoIconData>;
    using IconType = PlayerInfoIconData::IconType;

    static constexpr const char* kDefaultIcon = PlayerInfoIconData::kDefaultIcon;
    static constexpr const char* kDefaultFrame = PlayerInfoIconData::kDefaultFrame;

    engine::UISprite* iconSprite = nullptr;
    engine::UISprite* frameSprite = nullptr;
    engine::UILabel* nicknameLabel = nullptr;
    engine::UISprite* raritySprite = nullptr;
    engine::UILabel* rarityLabel = nullptr;
    engine::UILabel* nameLabel = nullptr;
    // The cell template; none in the sample pack, whose cells are made in code.
    std::string iconPrefab = "UI/PlayerInfoIcon";
    engine::UIButton* iconListButton = nullptr;
    engine::UIButton* frameListButton = nullptr;
    engine::GameObject* iconListRoot = nullptr;
    engine::GameObject* frameListRoot = nullptr;
    engine::GameObject* iconListGrid = nullptr;
    engine::GameObject* frameListGrid = nullptr;
    engine::UIButton* selectButton = nullptr;
    std::vector<PlayerInfoIconObj*> iconObjList;
    std::vector<PlayerInfoIconObj*> frameObjList;
    std::map<std::string, Row> iconInfoDic;
    std::map<std::string, Row> frameInfoDic;
    std::vector<Row> iconInfoList;
    std::vector<Row> frameInfoList;
    Row selectIconData;
    Row selectFrameData;
    std::string icon;
    std::string frame;
    bool checkItem = false;
    bool changeOn = false;
    int selectIconIndex = 0;
    int selectFrameIndex = 0;
    int newSelectIconIndex = 0;
    int newSelectFrameIndex = 0;

    // Takes or makes its parts.
    void Awake() override;
    // The pair in use: the stored uids, else the defaults, which a new player is given.
    void SetInfo();
    // The sorted row copies and the nickname.
    void Init() override;
    // Grants every row whose lifetime counter has reached its count; saves nothing.
    void CheckGetIconCondition();
    void CheckIconList();
    bool CheckRedDot() override;
    void UIOn() override;
    void UIOff() override;
    void SetNickName();
    void NicknameChangeButtonClick();
    void IconButtonClick();
    void frameButtonClick();
    void SelectIcon(int index);
    void SelectFrame(int index);
    void SetSelectButton();
    void SetSelectedInfo(const PlayerInfoIconData& row);
    void SetIconList();
    void ChangeButtonClick();

    // The lobby's popup, when there is one, after an icon, frame or equipment gain: the unlocks,
    // the lock marks and the top bar's dot.
    static void RefreshIcons();

private:
    void BuildList(IconType type, const std::vector<Row>& rows, engine::GameObject* grid,
                   std::vector<PlayerInfoIconObj*>& cells, int& inUse, int& chosen, const Row& used);
    PlayerInfoIconObj* MakeCell(engine::GameObject* grid);
    static engine::UISprite* CellSprite(engine::GameObject* cell, const char* name, const char* atlas, const char* sprite,
                                        int size, int depth);
    engine::UISprite* selectButtonSprite = nullptr;
    engine::UISprite* iconTabSprite = nullptr;
    engine::UISprite* frameTabSprite = nullptr;
};
