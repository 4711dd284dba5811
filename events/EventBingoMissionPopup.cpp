/*
 * Lists the day's missions over the bingo board and passes claims on to it. SetMission fills a
 * pool of rows from the state dictionary, and a row's tap comes back through ClearMission with its
 * position and mission uid. UIOn and UIOff toggle the inner ui object rather than the popup
 * itself, and pair the adding and removing of the lobby's escape action. Awake must have run
 * before either, as it creates ui.
 */
#include "events/EventBingoMissionPopup.h"

#include "data/DBManager.h"
#include "engine/Action.h"
#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "events/BingoEventUI.h"
#include "events/EventAchievementData.h"
#include "events/EventBingoMissionObj.h"
#include "events/EventPanelParts.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"

namespace {

constexpr float kRowStep = 160;
constexpr int kDepth = 25;

}  // namespace

void EventBingoMissionPopup::Awake() {
    // Over the board: its own panel above the screen's, and a backdrop taking the taps around it.
    engine::TakeOrAdd<engine::UIPanel>(gameObject())->SetDepth(kDepth);
    ui = lobbyparts::Child(gameObject(), "UI");
    auto* backdrop = lobbyparts::Widget<engine::UISprite>(ui, "BG");
    backdrop->SetAtlas("UI");
    backdrop->SetSpriteName("common_box_101");
    backdrop->SetDimensions(1300, 900);
    // The collider is larger than the drawn 1300 by 900 box, so it also catches taps beside the
    // box.
    engine::TakeOrAdd<engine::UIBoxCollider>(backdrop->gameObject())->size = {1920, 1080, 0};
    missionGrid = lobbyparts::Child(ui, "Grid", {0, 320, 0});
    lobbyparts::Button(ui, "CloseButton", this, &EventBingoMissionPopup::UIOff, {560, 400, 0});
    auto* close = lobbyparts::Widget<engine::UISprite>(ui, "CloseButton");
    close->SetAtlas("UI");
    close->SetSpriteName("common_btn_gray");
    close->SetDimensions(96, 96);
    close->SetDepth(3);
    ui->SetActive(false);
}

bool EventBingoMissionPopup::IsOpen() const { return ui != nullptr && ui->activeInHierarchy(); }

void EventBingoMissionPopup::UIOn() {
    // Escape closes the popup through the same UIOff as the close button.
    if (LobbyUI::instance != nullptr) LobbyUI::instance->AddEscActionList(engine::Action::Of(this, &EventBingoMissionPopup::UIOff));
    ui->SetActive(true);
}

void EventBingoMissionPopup::UIOff() {
    if (LobbyUI::instance != nullptr) {
        // The action is built from the same object and method as in UIOn so that it matches the
        // entry to remove. Left in the list, it would call UIOff on a closed popup.
        LobbyUI::instance->RemoveEscActionList(engine::Action::Of(this, &EventBingoMissionPopup::UIOff));
    }
    ui->SetActive(false);
}

void EventBingoMissionPopup::SetMission(int rewardIndex, const OrderedDic<int, int>& stateDic) {
    // All rows are hidden first and shown again as they are filled: going from five missions to
    // three leaves rows 3 and 4 hidden.
    for (EventBingoMissionObj* row : missionObjList) row->gameObject()->SetActive(false);
    const DBManager* store = DBManager::s_instance();
    int p = 0;
    for (const auto& [uid, state] : stateDic) {
        // Rows are created only when the pool is too short and are then reused. Position and
        // objIndex are set once, since a row keeps its place in the list: row 2 sits at y -320.
        if (p >= static_cast<int>(missionObjList.size())) {
            engine::GameObject* object = eventpanel::MakeRowObject(missionPrefab, missionGrid, "EventBingoMissionObj");
            object->transform().SetLocalPosition({0, -kRowStep * static_cast<float>(p), 0});
            auto* row = engine::TakeOrAdd<EventBingoMissionObj>(object);
            row->MakeParts();
            row->eventBingoMissionPopup = this;
            row->objIndex = p;
            missionObjList.push_back(row);
        }
        EventBingoMissionObj* row = missionObjList[p];
        row->SetData(rewardIndex, store != nullptr ? store->GetEventAchievementData(uid) : nullptr, state);
        row->Init();
        row->gameObject()->SetActive(true);
        ++p;
    }
}

void EventBingoMissionPopup::ClearMission(int objIndex, int uid) {
    if (bingoEventUI != nullptr) bingoEventUI->ClearMission(objIndex, uid);
}
