/*
 * Runs the infinite-mode screen: best distance, animated scene, reward list, info box and ranking
 * panel. MakeParts builds or finds the parts once; UIOn then restarts the animation, creates the
 * reward rows if there are none, refreshes them and scrolls to the first waiting one. Two routines
 * drive the scene and share the speed fields: Dash switches them between running and dashing, and
 * Scroll reads them while moving the layers. UIOff stops both.
 */
#include "modes/InfiniteModeUI.h"

#include "client/SpriteAnimation_UI.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/content/Templates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "modes/InfiniteModeRankUI.h"
#include "modes/InfiniteModeRewardData.h"
#include "modes/InfiniteModeRewardObj.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

namespace {

constexpr float kDashSeconds = 2;
// Row spacing of the reward list; CreateRewardList and MoveRewardPosition must use the same value,
// or the list scrolls to the wrong row.
constexpr float kRewardStep = 157;
// The width goes with bgMoveEnd, its negative: a piece wraps once it has moved one full width to
// the left of its layer's origin.
constexpr float kPieceWidth = 1328;
constexpr const char* kRunnerController = "infiniteRunner";

// A layer of two pieces side by side, made when the template has none.
std::vector<engine::GameObject*> Layer(engine::GameObject* scene, const std::string& name, float y) {
    // Children from the template become pieces first; missing ones are added at x 0 and 1328, so
    // that two pieces cover the layer without a gap.
    engine::GameObject* layer = lobbyparts::Child(scene, name, {0, y, 0});
    std::vector<engine::GameObject*> pieces;
    for (engine::Transform* child : layer->transform().Children()) pieces.push_back(child->gameObject());
    while (pieces.size() < 2) {
        const float x = kPieceWidth * static_cast<float>(pieces.size());
        pieces.push_back(lobbyparts::Child(layer, "Piece" + std::to_string(pieces.size() + 1), {x, 0, 0}));
    }
    return pieces;
}

void MoveLayer(const std::vector<engine::GameObject*>& pieces, float speed, float dt, float end) {
    for (engine::GameObject* piece : pieces) {
        engine::Vector3 at = piece->transform().localPosition();
        at.x -= speed * dt;
        // Adding two widths instead of setting a fixed place keeps the overshoot: a piece at -1330
        // goes to 1326, exactly 1328 from its neighbour at -2, so no seam opens.
        if (at.x < end) at.x += 2 * kPieceWidth;
        piece->transform().SetLocalPosition(at);
    }
}

}  // namespace

void InfiniteModeUI::Awake() {
    LobbyPanel::Awake();
    MakeParts();
}

void InfiniteModeUI::MakeParts() {
    if (partsMade) return;
    partsMade = true;
    engine::GameObject* root = Root();
    // Has to be asked before Child makes the object. A newly made ranking is closed below, while
    // one from the template keeps its state.
    const bool made = engine::FindChild(root, "RankUI") == nullptr;
    infiniteModeRankUI = engine::TakeOrAdd<InfiniteModeRankUI>(lobbyparts::Child(root, "RankUI"));
    infiniteModeRankUI->MakeParts();
    if (made) infiniteModeRankUI->UIOff();
    lobbyparts::Button(root, "RankButton", this, &InfiniteModeUI::RankButtonClick, {400, 400, 0});
    lobbyparts::Button(root, "PlayButton", this, &InfiniteModeUI::PlayButtonClick, {0, -350, 0});
    lobbyparts::Button(root, "InfoButton", this, &InfiniteModeUI::InfoObjOn, {-700, 400, 0});
    distanceLabel = lobbyparts::Widget<engine::UILabel>(root, "DistanceLabel", {-400, 300, 0});
    infoObj = lobbyparts::Child(root, "InfoUI");
    lobbyparts::Button(infoObj, "InfoCloseButton", this, &InfiniteModeUI::InfoObjOff);
    engine::Show(infoObj, false);

    engine::GameObject* scene = lobbyparts::Child(root, "Scene", {-400, 0, 0});
    bg3 = Layer(scene, "BG3", 120);
    bg2 = Layer(scene, "BG2", 60);
    bg1 = Layer(scene, "BG1", 0);
    block = Layer(scene, "Block", -120);
    playerObj = lobbyparts::Child(scene, "Player", {0, -60, 0});
    playerAnimator = engine::TakeOrAdd<engine::Animator>(playerObj);
    // A controller from the template is kept; the default is set just when there is none.
    if (playerAnimator->runtimeAnimatorController() == nullptr) playerAnimator->SetController(kRunnerController);
    engine::GameObject* effect = lobbyparts::Child(playerObj, "DashEffect");
    effectAnimation = engine::TakeOrAdd<SpriteAnimation_UI>(effect);
    if (effectAnimation->uISprite == nullptr) effectAnimation->uISprite = engine::TakeOrAdd<engine::UISprite>(effect);
    engine::Show(effect, false);

    engine::GameObject* list = lobbyparts::Child(root, "RewardList", {-408, -134, 0});
    rewardPanel = list->GetComponent<engine::UIPanel>();
    if (rewardPanel == nullptr) {
        rewardPanel = list->AddComponent<engine::UIPanel>();
        rewardPanel->SetClipping(engine::UIPanel::Clipping::SoftClip);
        rewardPanel->SetBaseClipRegion({0, 0}, {760, 620});
        if (const auto* parent = gameObject()->GetComponent<engine::UIPanel>()) rewardPanel->SetDepth(parent->depth());
    }
    rewardGrid = lobbyparts::Child(list, "Grid");
}

void InfiniteModeUI::Init() {
    MakeParts();
    infiniteModeRankUI->Init();
}

// The reward rows outlive a closing, so their buttons are refreshed here for the present distance
// and taken marks. MoveRewardPosition comes last because it needs the rows to exist.
void InfiniteModeUI::UIOn() {
    MakeParts();
    const int best = LoginManager::player != nullptr ? LoginManager::player->infiniteModeDistance : 0;
    distanceLabel->SetText(std::to_string(best) + " M");
    LobbyPanel::UIOn();
    StartAnimation();
    CreateRewardList();
    for (InfiniteModeRewardObj* entry : infiniteModeRewardList) {
        entry->claiming = false;
        entry->SetGetButton();
    }
    MoveRewardPosition();
}

void InfiniteModeUI::UIOff() {
    LobbyPanel::UIOff();
    StopCoroutine(dashCoroutine);
    StopCoroutine(moveCoroutine);
}

void InfiniteModeUI::RankButtonClick() {
    MakeParts();
    infiniteModeRankUI->UIOn();
}

void InfiniteModeUI::PlayButtonClick() { LobbyUI::PlayInfiniteMode(); }

void InfiniteModeUI::InfoObjOn() {
    // Registers the closing method for the escape action. InfoObjOff, however it is called,
    // removes it with an action built from the same object and method.
    if (lobbyUI != nullptr) lobbyUI->AddEscActionList(engine::Action::Of(this, &InfiniteModeUI::InfoObjOff));
    engine::Show(infoObj, true);
}

void InfiniteModeUI::InfoObjOff() {
    if (lobbyUI != nullptr) lobbyUI->RemoveEscActionList(engine::Action::Of(this, &InfiniteModeUI::InfoObjOff));
    engine::Show(infoObj, false);
}

// Reads the reward table and the player instead of the rows, so it answers before the screen was
// ever opened. A mark equal to the best distance counts as reached, as in CheckRemainReward.
bool InfiniteModeUI::CheckRedDot() {
    const DBManager* store = DBManager::instance;
    const Player* player = LoginManager::player.get();
    const auto rows = store != nullptr ? store->GetInfiniteModeRewardTypeData(kListedMode) : nullptr;
    if (rows == nullptr || player == nullptr) return false;
    for (const auto& row : *rows) {
        if (player->GetInfiniteModeRewardCheck(row->uid) != 1 && row->score <= player->infiniteModeDistance) return true;
    }
    return false;
}

void InfiniteModeUI::CreateRewardList() {
    // The rows are made once. If the table wasn't there, the list is still empty and the next
    // opening tries again.
    if (!infiniteModeRewardList.empty()) return;
    const DBManager* store = DBManager::instance;
    const auto rows = store != nullptr ? store->GetInfiniteModeRewardTypeData(kListedMode) : nullptr;
    if (rows == nullptr) return;
    engine::Application* app = engine::Application::Current();
    const bool templated = app != nullptr && app->templates().Contains(rewardPrefab);
    for (const auto& row : *rows) {
        // Rows go down from 287 in steps of 157: 287, 130, -27 and so on.
        const float y = 287 - kRewardStep * static_cast<float>(infiniteModeRewardList.size());
        engine::GameObject* object = templated ? app->templates().InstantiateData(rewardPrefab, rewardGrid)
                                               : engine::GameObject::Create("Reward", rewardGrid);
        object->name = "Reward" + std::to_string(row->uid);
        object->transform().SetLocalPosition({0, y, 0});
        object->transform().SetLocalScale({1, 1, 1});
        auto* entry = engine::TakeOrAdd<InfiniteModeRewardObj>(object);
        entry->infiniteModeUI = this;
        entry->SetData(row);
        infiniteModeRewardList.push_back(entry);
    }
}

// Moves the panel and shifts its clip the opposite way. In each case the two y values add up to
// -100, as in -134 + 34, so the visible window stays put while the rows move behind it. With no
// reward waiting the default position is used.
void InfiniteModeUI::MoveRewardPosition() {
    const int n = static_cast<int>(infiniteModeRewardList.size());
    engine::Vector3 at{-408, -134, 0};
    engine::Vector2 clip{0, 34};
    for (int i = 0; i < n; ++i) {
        if (!infiniteModeRewardList[static_cast<std::size_t>(i)]->CheckRemainReward()) continue;
        // For row 4 of 10, a is 291 - 628 = -337, so the panel goes to y 337. The row itself lies
        // at 287 - 628 = -341 and thus appears at -4, like any other row this case scrolls to.
        const float a = 291 - kRewardStep * static_cast<float>(i);
        if (i < 2) {
            // the default position
        } else if (i < n - 3) {
            at = {-408, -a, 0};
            clip = {0, a - 100};
        } else {
            // The last three rows share one end position, so the list doesn't scroll past its end.
            // With 10 rows the panel stands at 1570 - 762 = 808 and the last row, at -1126,
            // appears at -318.
            at = {-408, kRewardStep * static_cast<float>(n) - 762, 0};
            clip = {0, 662 - kRewardStep * static_cast<float>(n)};
        }
        break;
    }
    rewardPanel->transform().SetLocalPosition(at);
    rewardPanel->SetClipOffset(clip);
}

void InfiniteModeUI::SetSpeeds(float ground, float near, float middle, float far) {
    blockMoveSpeed1 = ground;
    bgMoveSpeed1 = near;
    bgMoveSpeed2 = middle;
    bgMoveSpeed3 = far;
}

// Stops the old routines first, as two Scroll loops would move the layers twice a frame. The
// effect and speeds are reset because a Dash stopped halfway leaves its own values behind.
void InfiniteModeUI::StartAnimation() {
    StopCoroutine(dashCoroutine);
    StopCoroutine(moveCoroutine);
    engine::Show(effectAnimation, false);
    SetSpeeds(300, 200, 100, 50);
    playerAnimator->Play("Run");
    dashCoroutine = StartCoroutine(Dash());
    moveCoroutine = StartCoroutine(Scroll());
}

// Runs for two seconds, then alternates two seconds of dash and two of running until stopped. Dash
// speeds are five times the running ones, 300 to 1500 and 50 to 250, so the layers keep their
// relative depth.
engine::Routine InfiniteModeUI::Dash() {
    co_await engine::WaitForSeconds(kDashSeconds);
    for (;;) {
        playerAnimator->Play("Dash");
        engine::Show(effectAnimation, true);
        effectAnimation->animationOn = true;
        SetSpeeds(1500, 1000, 500, 250);
        co_await engine::WaitForSeconds(kDashSeconds);
        effectAnimation->animationOn = false;
        engine::Show(effectAnimation, false);
        playerAnimator->Play("Run");
        SetSpeeds(300, 200, 100, 50);
        co_await engine::WaitForSeconds(kDashSeconds);
    }
}

// Reads the speed fields anew on each pass, so a change by Dash takes effect without restarting.
// Waiting for the next frame hands control back; without it the loop would never end.
engine::Routine InfiniteModeUI::Scroll() {
    for (;;) {
        const float dt = engine::Time::deltaTime();
        MoveLayer(block, blockMoveSpeed1, dt, bgMoveEnd);
        MoveLayer(bg1, bgMoveSpeed1, dt, bgMoveEnd);
        MoveLayer(bg2, bgMoveSpeed2, dt, bgMoveEnd);
        MoveLayer(bg3, bgMoveSpeed3, dt, bgMoveEnd);
        co_await engine::NextFrame();
    }
}

InfiniteModeRankUI* InfiniteModeUI::LobbyRanking() {
    const LobbyUI* lobby = LobbyUI::instance;
    return lobby != nullptr && lobby->infiniteModeUI != nullptr ? lobby->infiniteModeUI->infiniteModeRankUI : nullptr;
}
