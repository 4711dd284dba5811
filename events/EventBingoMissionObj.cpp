/*
 * Shows one bingo mission and passes its claim to the popup. MakeParts must run first to create
 * the widgets, SetData then stores the row and its state, and Init draws from them. A new state
 * therefore shows in full only after another Init. The progress comes from the profile's counters,
 * while the state is handed in and is not worked out from that progress.
 */
#include "events/EventBingoMissionObj.h"

#include "data/DBManager.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "events/EventAchievementData.h"
#include "events/EventBingoMissionPopup.h"
#include "lobby/PanelParts.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

constexpr int kReached = 1;
constexpr int kClaimed = 2;

// A missing player, dictionary or entry counts as no progress, so a condition not yet counted
// shows 0.
int Counter(int condition) {
    const Player* player = LoginManager::player.get();
    if (player == nullptr || player->bingoAchievementDic == nullptr) return 0;
    const int* value = player->bingoAchievementDic->Find(condition);
    return value != nullptr ? *value : 0;
}

}  // namespace

void EventBingoMissionObj::MakeParts() {
    engine::GameObject* root = gameObject();
    using lobbyparts::Child;
    using lobbyparts::Widget;
    rewardIcon = Widget<engine::UISprite>(root, "RewardIcon", {-500, 0, 0});
    rewardLabel = Widget<engine::UILabel>(root, "RewardLabel", {-500, -40, 0});
    explainLabel = Widget<engine::UILabel>(root, "Explain", {-150, 30, 0});
    progressBar = Widget<engine::UIProgressBar>(root, "Progress", {-150, -30, 0});
    progressLabel = Widget<engine::UILabel>(root, "ProgressLabel", {-150, -30, 0});
    clearButton = lobbyparts::Button(root, "ClearButton", this, &EventBingoMissionObj::ClearButtonClick, {400, 0, 0});
    clearObj = Child(root, "Cleared", {400, 0, 0});
    // The red dot hangs under the button, so the button must be made first, and hiding the button
    // hides the dot too.
    redDotObj = Child(clearButton->gameObject(), "RedDot", {70, 30, 0});
}

void EventBingoMissionObj::SetData(int eventName, std::shared_ptr<EventAchievementData> row, int rowState) {
    rewardIndex = eventName;
    data = std::move(row);
    state = rowState;
}

void EventBingoMissionObj::Init() {
    if (data == nullptr) return;
    const DBManager* store = DBManager::s_instance();
    // The ticket icon depends on the event's name number: 2 looks up "bingoTicketIcon2".
    if (const auto ticket = store != nullptr ? store->GetInvenItemData("bingoTicketIcon" + std::to_string(rewardIndex)) : nullptr) {
        if (rewardIcon != nullptr) rewardIcon->SetSpriteName(ticket->iconName);
    }
    engine::SetText(rewardLabel, std::to_string(data->clearCoin));
    engine::SetText(explainLabel, MultiString::Format(MultiString::Text(data->explain), {std::to_string(data->count)}));
    const int progress = Counter(static_cast<int>(data->clearCondition));
    engine::SetText(progressLabel, std::to_string(progress) + " / " + std::to_string(data->count));
    if (progressBar != nullptr) {
        // A goal of 0 shows a full bar and avoids dividing by zero. Progress 5 of 20 gives 0.25;
        // 30 of 20 is capped at 1, though the label still reads "30 / 20".
        progressBar->SetValue(data->count > 0 ? std::min(static_cast<float>(progress) / static_cast<float>(data->count), 1.0f) : 1.0f);
    }
    if (clearButton != nullptr) {
        clearButton->gameObject()->SetActive(state != kClaimed);
        clearButton->SetNormalSprite(state == kReached ? "common_box_102" : "common_box_103");
    }
    SetRedDot(state == kReached);
    engine::Show(clearObj, state == kClaimed);
}

void EventBingoMissionObj::SetRedDot(bool on) { engine::Show(redDotObj, on); }

void EventBingoMissionObj::ClearButtonClick() {
    if (eventBingoMissionPopup == nullptr || data == nullptr) return;
    // The state is read before the call, so anything the call changes on this row cannot affect
    // the test below. The popup is told of the tap even when the mission is not reached.
    const bool reached = state == kReached;
    eventBingoMissionPopup->ClearMission(objIndex, data->uid);
    if (!reached) return;
    state = kClaimed;
    SetRedDot(false);
}
