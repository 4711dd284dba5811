/*
 * Lays out the player level table as a row of points and fills a gauge up to the player's level.
 * Awake makes the grid and the check popup if they are not linked; each UIOn then runs SetList,
 * which reuses the points made so far, makes those lacking and hides the surplus. A tap on a point
 * comes back through ShowReward, which fills the popup before opening it.
 */
#include "lobby/LevelRewardUI.h"

#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/PlayerLevelData.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "lobby/LevelRewardCheckPopup.h"
#include "lobby/LevelRewardItemObj.h"
#include "lobby/LevelRewardPointObj.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

namespace {

constexpr float kPointSpacing = 150;

// Only the first reward of a row counts: its type must not be NONE and it must have an id. The
// quantity plays no part, so SetList deals with a missing one itself.
bool Rewarded(const PlayerLevelData& row) {
    return !row.rewardType.empty() && row.rewardType.front() != ItemData::ItemType::NONE && !row.rewardUid.empty();
}

engine::UILabel* MakeLabel(const char* name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    return object->AddComponent<engine::UILabel>();
}

engine::UISprite* MakeSprite(const char* name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    auto* sprite = object->AddComponent<engine::UISprite>();
    sprite->SetAtlas("UI");
    sprite->SetDimensions(80, 80);
    return sprite;
}

}  // namespace

void LevelRewardUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    if (rewardGridObj == nullptr) {
        // A grid already in the template is preferred, so its placement is kept.
        engine::Transform* grid = root->transform().Find("RewardGrid");
        rewardGridObj = grid != nullptr ? grid->gameObject() : engine::GameObject::Create("RewardGrid", root);
    }
    if (levelRewardCheckPopup == nullptr) {
        engine::GameObject* object = engine::GameObject::Create("LevelRewardCheckPopup", root);
        levelRewardCheckPopup = object->AddComponent<LevelRewardCheckPopup>();
        engine::GameObject* ui = engine::GameObject::Create("UI", object);
        levelRewardCheckPopup->ui = ui;
        levelRewardCheckPopup->levelLabel = MakeLabel("Level", ui, {0, 120, 0});
        engine::GameObject* cell = engine::GameObject::Create("LevelRewardItem", ui);
        auto* item = cell->AddComponent<LevelRewardItemObj>();
        item->iconSprite = MakeSprite("Icon", cell, {0, 0, 0});
        item->quantityLabel = MakeLabel("Quantity", cell, {0, -60, 0});
        levelRewardCheckPopup->levelRewardItemObj = item;
        // The popup starts hidden and opens only through ShowReward.
        ui->SetActive(false);
    }
}

// Returns the point at an index, or makes one and appends it. A new point lands at the end of the
// list whatever index was asked for, so callers must go up from 0 without gaps, as SetList does.
LevelRewardPointObj* LevelRewardUI::Point(std::size_t at) {
    if (at < points.size()) return points[at];
    engine::Application* app = engine::Application::Current();
    engine::GameObject* object = app != nullptr && app->templates().Contains(levelPointObjPrefab)
                                     ? app->templates().Instantiate(levelPointObjPrefab, rewardGridObj)
                                     : nullptr;
    // Without a running application, a known template or a successful instantiation, a plain
    // object stands in and gets its widgets below.
    if (object == nullptr) object = engine::GameObject::Create("LevelRewardPoint", rewardGridObj);
    auto* point = object->GetComponent<LevelRewardPointObj>();
    // A template that brings its own component keeps its widgets and links; only a bare object is
    // built and given the tap action here.
    if (point == nullptr) {
        point = object->AddComponent<LevelRewardPointObj>();
        point->levelLabel = MakeLabel("Level", object, {0, -70, 0});
        point->rewardObj = engine::GameObject::Create("Reward", object);
        point->rewardIconSprite = MakeSprite("Icon", point->rewardObj, {0, 0, 0});
        point->rewardNumLabel = MakeLabel("Num", point->rewardObj, {0, -40, 0});
        point->nextRewardLabel = MakeLabel("Next", object, {0, 70, 0})->gameObject();
        auto* tap = MakeSprite("Tap", object, {0, 0, 0})->gameObject()->AddComponent<engine::UIButton>();
        tap->onClick.Add(engine::Action::Of(point, &LevelRewardPointObj::CheckReward));
    }
    // Set for template points too, since CheckReward does nothing without the panel.
    point->levelRewardUI = this;
    points.push_back(point);
    return point;
}

// Returns the first match in table order, so the result is the nearest level only while the rows
// come in rising level order. With rewards at 5 and 10, player level 5 gives 10, because the
// player's own level is excluded.
int LevelRewardUI::NextRewardLevel(int playerLevel) {
    const DBManager* store = DBManager::s_instance();
    const auto rows = store != nullptr ? store->GetPlayerLevelDic() : nullptr;
    if (rows == nullptr) return 0;
    for (const auto& [level, row] : *rows) {
        if (level > playerLevel && row != nullptr && Rewarded(*row)) return level;
    }
    return 0;
}

void LevelRewardUI::SetList() {
    const DBManager* store = DBManager::s_instance();
    const auto rows = store != nullptr ? store->GetPlayerLevelDic() : nullptr;
    const Player* player = LoginManager::player.get();
    // Cleared before the table check, so a missing table leaves an empty list rather than old
    // rows.
    levelRewardList.clear();
    if (rows == nullptr) return;
    for (const auto& [level, row] : *rows) {
        if (row != nullptr) levelRewardList.push_back(row);
    }
    // Without a player the level counts as 0, so the gauge is empty and the first rewarded level
    // above 0 is marked as next.
    const int playerLevel = player != nullptr ? player->level : 0;
    const int next = NextRewardLevel(playerLevel);
    for (std::size_t i = 0; i < levelRewardList.size(); ++i) {
        const PlayerLevelData& row = *levelRewardList[i];
        LevelRewardPointObj* point = Point(i);
        // The point may have been hidden by an earlier, shorter list.
        point->gameObject()->SetActive(true);
        // Spacing follows the row's place in the list, not its level number: the fourth row sits
        // at x = 450 whatever its level.
        point->transform().SetLocalPosition({kPointSpacing * static_cast<float>(i), 0, 0});
        point->SetLevelLabel(row.level, row.level == next);
        const bool rewarded = Rewarded(row);
        // Only the mark is switched here; the icon and number are written below, and for rewarded
        // rows only.
        point->SetReward(rewarded, {}, 0);
        if (!rewarded) continue;
        const auto item = store->GetInvenItemData(row.rewardUid.front());
        if (point->rewardIconSprite != nullptr) point->rewardIconSprite->SetSpriteName(item != nullptr ? item->iconName : row.rewardUid.front());
        // A reward without a quantity shows as 0.
        const int quantity = row.rewardQuantity.empty() ? 0 : row.rewardQuantity.front();
        if (point->rewardNumLabel != nullptr) point->rewardNumLabel->SetText(std::to_string(quantity));
    }
    // Points beyond the current rows are kept for reuse and only hidden.
    for (std::size_t i = levelRewardList.size(); i < points.size(); ++i) points[i]->gameObject()->SetActive(false);
    if (levelGaugeSprite != nullptr && !levelRewardList.empty()) {
        const float last = static_cast<float>(levelRewardList.back()->level);
        // The fill is the share of the last listed level: level 15 with a last level of 60 gives
        // 0.25. A last level of 0 gives an empty gauge instead of a division by zero.
        levelGaugeSprite->SetValue(last > 0 ? static_cast<float>(playerLevel) / last : 0);
    }
}

void LevelRewardUI::UIOn() {
    LobbyPanel::UIOn();
    SetList();
}

void LevelRewardUI::UIOff() {
    // The popup closes first, so its back-key action does not outlive the panel.
    if (levelRewardCheckPopup != nullptr) levelRewardCheckPopup->UIOff();
    LobbyPanel::UIOff();
}

void LevelRewardUI::ShowReward(int level) {
    if (levelRewardCheckPopup == nullptr) return;
    levelRewardCheckPopup->Init(level);
    levelRewardCheckPopup->UIOn();
}
