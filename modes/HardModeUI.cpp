/*
 * Runs the hard-mode screen on top of the stage row: it supplies the rows, the open stage and the
 * cells, and the base class lays them out. A reward tap travels from a cell to GetReward, which
 * claims the grant lines and, in the callback, marks the stage as paid, updates the cell and
 * refreshes the lobby's red dot. The player's hardModeRewardDic holds the lasting state, where 1
 * means waiting and 2 paid, while waitingRewards covers the time between the claim and its
 * callback.
 */
#include "modes/HardModeUI.h"

#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "modes/HardListObj.h"
#include "modes/HardModeData.h"
#include "modes/PatrolUI.h"
#include "modes/RewardLines.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/StageData.h"

#include <algorithm>

HardModeUI::HardModeUI() { stageListPrefab = "UI/HardListObj"; }

void HardModeUI::Awake() {
    StageRowPanel::Awake();
    engine::GameObject* root = Root();
    lobbyparts::Button(root, "InfoButton", this, &HardModeUI::InfoUIOn, {-700, 380, 0});
    infoUIObj = lobbyparts::Child(root, "InfoUI");
    BGSprite = lobbyparts::Widget<engine::UISprite>(infoUIObj, "BG");
    infoBGSprite = lobbyparts::Widget<engine::UISprite>(infoUIObj, "InnerBG");
    infoLabel = lobbyparts::Widget<engine::UILabel>(infoUIObj, "InfoLabel");
    infoTitleObj = lobbyparts::Child(infoUIObj, "Title");
    infoCloseButton = lobbyparts::Button(infoUIObj, "InfoCloseButton", this, &HardModeUI::InfoUIOff)->gameObject();
    engine::Show(infoUIObj, false);
}

std::vector<std::shared_ptr<StageData>> HardModeUI::Rows() const { return TableRows(static_cast<int>(StageData::MapType::HARD)); }

int HardModeUI::OpenStage() const { return LoginManager::player != nullptr ? LoginManager::player->nowHardStage : 0; }

StageListObj* HardModeUI::AddCell(engine::GameObject* object) {
    auto* cell = engine::TakeOrAdd<HardListObj>(object);
    // The cell needs this link to pass its reward tap on to GetReward.
    cell->hardModeUI = this;
    return cell;
}

HardListObj* HardModeUI::Cell(int stage) const {
    // Stages count from 1 and the list from 0, so stage 3 is entry 2. The cast holds because
    // AddCell makes the row's cells as HardListObj.
    if (stage < 1 || stage > static_cast<int>(stageListObjs.size())) return nullptr;
    return static_cast<HardListObj*>(stageListObjs[static_cast<std::size_t>(stage - 1)]);
}

void HardModeUI::UIOn() {
    int stage = OpenStage();
    const DBManager* store = DBManager::instance;
    // Past the last stage the player's number has no row. With 20 hard stages and an open stage of
    // 21, the screen opens on 20.
    if (store != nullptr && store->GetStageData(static_cast<int>(StageData::MapType::HARD), stage) == nullptr) {
        stage = store->GetHardStageNum();
    }
    waitingRewards.clear();
    // The list is set up before OpenOn picks a stage in it.
    SetStageList();
    OpenOn(stage);
    LobbyPanel::UIOn();
}

bool HardModeUI::CheckRedDot() {
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return false;
    return std::any_of(player->hardModeRewardDic.begin(), player->hardModeRewardDic.end(),
                       [](const auto& entry) { return entry.second == 1; });
}

void HardModeUI::PlayButtonClick() {
    if (selectButtonOff || lobbyUI == nullptr) return;
    // The centred stage may be the open one or an earlier one; a tap on a later stage does
    // nothing.
    if (OpenStage() >= nowHardStage) lobbyUI->HardPlayButtonClick(nowHardStage);
}

RewardLines HardModeUI::GetRewardLines(int stage) {
    RewardLines lines;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetHardModeData(stage) : nullptr;
    if (row == nullptr) return lines;
    for (const HardModeData::Reward& reward : row->rewardList) lines.Add(reward.uid, reward.rarity, reward.quantity);
    return lines;
}

void HardModeUI::GetReward(int stage) {
    if (lobbyUI == nullptr) return;
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetHardModeData(stage) : nullptr;
    if (row == nullptr || row->rewardList.empty()) return;
    const RewardLines grant = GetRewardLines(stage);
    // Checked before the stage is marked as waiting, so the player can make room and tap again.
    // Rewards without equipment skip the check.
    if (grant.equipment && PatrolUI::EquipmentFull()) {
        Toast("message_equipment_full");
        return;
    }
    if (waitingRewards.count(stage) != 0) return;
    // Marked before the claim, so that a callback arriving at once finds the entry to erase.
    waitingRewards.insert(stage);
    grant.Claim(*lobbyUI, ServerScriptManager::CSType::post, [self = engine::Handle<HardModeUI>(this), stage] {
        HardModeUI* screen = self.Get();
        if (screen != nullptr) screen->waitingRewards.erase(stage);
        // The payment is recorded even if the screen has gone; only the steps after it need the
        // screen. The player is looked up again because the callback may come much later.
        if (LoginManager::player != nullptr) LoginManager::player->hardModeRewardDic.Set(stage, 2);
        if (screen == nullptr) return;
        if (HardListObj* cell = screen->Cell(stage)) cell->SetRewardState(2);
        // Comes after the state is set to 2, so that the lobby's check no longer counts this
        // stage.
        if (screen->lobbyUI != nullptr) screen->lobbyUI->CheckHardModeRedDot();
    });
}

void HardModeUI::Toast(const std::string& code) {
    if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text(code), {0, 0, 0}, {0, 100, 0});
}

void HardModeUI::InfoUIOn() {
    if (lobbyUI != nullptr) lobbyUI->AddEscActionList(engine::Action::Of(this, &HardModeUI::InfoUIOff));
    engine::Show(infoUIObj, true);
    // The text is set before the height is read, because the panel is sized around it. A height of
    // 200 makes the inner background 222 and the outer one 373 high, with the title at 170 and the
    // close button at 187.
    infoLabel->SetText(MultiString::Text("message_hardMode_info"));
    const int h = infoLabel->height();
    infoBGSprite->SetDimensions(infoBGSprite->width(), h + 22);
    BGSprite->SetDimensions(BGSprite->width(), h + 173);
    infoTitleObj->transform().SetLocalPosition({0, static_cast<float>(h / 2 + 70), 0});
    infoCloseButton->transform().SetLocalPosition({484, static_cast<float>(h / 2 + 87), 0});
}

void HardModeUI::InfoUIOff() {
    // Builds the same object and method pair that InfoUIOn registered, so the matching entry can
    // be removed.
    if (lobbyUI != nullptr) lobbyUI->RemoveEscActionList(engine::Action::Of(this, &HardModeUI::InfoUIOff));
    engine::Show(infoUIObj, false);
}
