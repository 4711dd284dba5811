#include "events/EventPanelParts.h"

#include "client/AtlasManager.h"
#include "client/TextPopup.h"
#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "events/AchievementData.h"
#include "events/EventAchievementRewardData.h"
#include "events/GrantLines.h"
#include "online/Timer.h"
#include "profile/Player.h"

namespace eventpanel {

namespace {

constexpr float kReusedMessageSeconds = 1;
constexpr float kNewMessageSeconds = 1.5f;

}  // namespace

std::shared_ptr<InvenItemData> ItemRow(const std::string& uid) {
    return DBManager::instance != nullptr ? DBManager::instance->GetInvenItemData(uid) : nullptr;
}

std::string IconAtlas() { return AtlasManager::instance != nullptr ? AtlasManager::instance->GetIconAtlas() : "Icon"; }

void ResetView(engine::UIScrollView* view, engine::Vector3 at, engine::Vector2 clip) {
    if (view == nullptr) return;
    view->transform().SetLocalPosition(at);
    if (auto* panel = view->gameObject()->GetComponent<engine::UIPanel>()) panel->SetClipOffset(clip);
}

engine::GameObject* MakeRowObject(const std::string& prefab, engine::GameObject* grid, const char* name) {
    engine::Application* app = engine::Application::Current();
    engine::GameObject* object =
        app != nullptr && app->templates().Contains(prefab) ? app->templates().Instantiate(prefab, grid) : nullptr;
    if (object == nullptr) object = engine::GameObject::Create(name, grid);
    object->transform().SetLocalScale(engine::Vector3::One());
    return object;
}

void ShowMessage(std::vector<TextPopup*>& pool, engine::GameObject* root, const std::string& message) {
    bool reused = false;
    for (const TextPopup* popup : pool) reused = reused || (popup != nullptr && !popup->gameObject()->activeSelf());
    TextPopup::ShowFromPool(pool, root, message, {0, 0, 0}, {0, 100, 0}, reused ? kReusedMessageSeconds : kNewMessageSeconds);
}

void EndMessages(std::vector<TextPopup*>& pool) {
    for (TextPopup* popup : pool) {
        if (popup != nullptr && popup->gameObject()->activeSelf()) popup->TweenEnd();
    }
}

void Arm(Timer* timer, engine::DateTime end, std::function<void()> action) {
    timer->SetEndTime(end);
    timer->SetEndAction(std::move(action));
    timer->TimerSwitch(true);
}

GrantLines RewardLines(const EventAchievementRewardData& row, bool itemRarity) {
    GrantLines lines;
    if (row.rewardType == ItemData::ItemType::RANDOMBOX) {
        for (int n = 0; n < row.rewardQuantity; ++n) lines.DrawFromBox(row.rewardUid);
    } else if (row.rewardType != ItemData::ItemType::NONE) {
        const auto item = itemRarity ? ItemRow(row.rewardUid) : nullptr;
        lines.Add(row.rewardType, row.rewardUid, row.rewardQuantity, item != nullptr ? item->rarity : row.rewardRarity);
    }
    return lines;
}

void CountDrawn(Player& player, const GrantLines& lines) {
    if (lines.drawn <= 0) return;
    const int equipment = static_cast<int>(AchievementData::ClearCondition::GETEQUIPMENT);
    player.AddAchievement(equipment, lines.drawn);
    player.AddMainQuestCount(equipment, lines.drawn);
}

}  // namespace eventpanel
