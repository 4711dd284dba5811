/*
 * Adds a reward box and a preview strip to a stage cell. Init builds the strip from the stage's
 * reward row and then applies the state stored in the player's hardModeRewardDic. SetRewardState
 * turns that state into the box's look and keeps it in clear, which RewardClick reads to choose
 * between showing the strip, asking HardModeUI for the reward and saying it was taken. The move to
 * the taken state comes from HardModeUI once the grant is through.
 */
#include "modes/HardListObj.h"

#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "modes/GiftBoxWobble.h"
#include "modes/HardModeData.h"
#include "modes/HardModeRewardItemObj.h"
#include "modes/HardModeUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/StageData.h"

namespace {

// Serves both as the distance between preview items and as each item's share of the strip's width.
constexpr float kPreviewStep = 100;

}  // namespace

void HardListObj::BindReward() {
    // The button doubles as the mark that the parts exist. SetRewardState calls back into this
    // method, and this return ends that loop, so the button has to be assigned before the state is
    // set.
    if (rewardButton != nullptr) return;
    engine::GameObject* root = gameObject();
    rewardButton = lobbyparts::Button(root, "RewardButton", this, &HardListObj::RewardClick, {200, 200, 0});
    engine::TakeOrAdd<engine::UISprite>(rewardButton->gameObject());
    engine::TakeOrAdd<engine::UIDragScrollView>(rewardButton->gameObject());
    rewardButtonRedDot = lobbyparts::Child(rewardButton->gameObject(), "RedDot", {40, 40, 0});
    giftbox::TakeWobble(rewardButton->gameObject(), rewardTweenScale, rewardTweenRotation);
    rewardInfoObj = lobbyparts::Child(root, "RewardInfo", {0, 330, 0});
    rewardInfoBG = lobbyparts::Widget<engine::UISprite>(rewardInfoObj, "BG");
    // Needs the button, the red dot and the tweens made above.
    SetRewardState(0);
    engine::Show(rewardInfoObj, false);
}

void HardListObj::Init(std::shared_ptr<StageData> data) {
    // The base takes the data over by move, so the code below works from stage and not from the
    // emptied pointer.
    StageListObj::Init(std::move(data));
    BindReward();
    engine::Show(rewardInfoObj, false);
    const DBManager* store = DBManager::instance;
    hardModeData = store != nullptr ? store->GetHardModeData(stage) : nullptr;
    // A row found here also proves that store is not null, which the lookups below rely on.
    // Without rewards the stored state is not applied either.
    if (hardModeData == nullptr || hardModeData->rewardList.empty()) return;
    const auto& rewards = hardModeData->rewardList;
    // Three rewards make a strip 3 * 100 + 18 = 318 wide; the height stays as it was.
    rewardInfoBG->SetDimensions(static_cast<int>(kPreviewStep) * static_cast<int>(rewards.size()) + 18, rewardInfoBG->height());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const HardModeData::Reward& reward = rewards[i];
        // Equipment is looked up first and shown in the reward's own rarity. An inventory item
        // uses the rarity of its data instead, and a uid found in neither place still gets a cell,
        // with an empty icon name.
        if (const auto equipment = store->GetEquipmentData(reward.uid)) {
            AddPreview(static_cast<int>(i), equipment->iconName, reward.rarity, reward.quantity);
        } else if (const auto item = store->GetInvenItemData(reward.uid)) {
            AddPreview(static_cast<int>(i), item->iconName, static_cast<int>(item->rarity), reward.quantity);
        } else {
            AddPreview(static_cast<int>(i), "", reward.rarity, reward.quantity);
        }
    }
    const Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    // A stage without an entry keeps the state the box already has, which is 0 after the first
    // binding.
    if (const int* state = player->hardModeRewardDic.Find(stage)) SetRewardState(*state);
}

void HardListObj::AddPreview(int index, const std::string& icon, int rarity, int quantity) {
    engine::Application* app = engine::Application::Current();
    // Without an application or a registered template a bare object takes the item's place; the
    // component is then added, and SetData makes its parts.
    engine::GameObject* object = app != nullptr && app->templates().Contains(rewardInfoItemObj)
                                     ? app->templates().InstantiateData(rewardInfoItemObj, rewardInfoObj)
                                     : engine::GameObject::Create("RewardItem", rewardInfoObj);
    object->name = "RewardItem" + std::to_string(index);
    object->transform().SetLocalPosition({kPreviewStep * static_cast<float>(index), 0, 0});
    auto* item = engine::TakeOrAdd<HardModeRewardItemObj>(object);
    item->SetData(icon, rarity, quantity);
    object->SetActive(true);
    rewardItems.push_back(item);
}

void HardListObj::SetRewardState(int state) {
    BindReward();
    float c = 1;
    switch (state) {
        case 0:
        case 1:
            // States 0 and 1 share the closed box; the red dot and the wobble are what tell a
            // waiting reward from an uncleared stage.
            clear = state;
            rewardButton->SetNormalSprite("lobby_icon_giftbox");
            engine::Show(rewardButtonRedDot, state == 1);
            if (state == 1) {
                giftbox::Wobble(rewardTweenScale, rewardTweenRotation);
            } else {
                giftbox::StopWobble(rewardTweenScale, rewardTweenRotation);
            }
            break;
        case 2:
            clear = 2;
            rewardButton->SetNormalSprite("lobby_icon_giftbox_open");
            engine::Show(rewardButtonRedDot, false);
            giftbox::StopWobble(rewardTweenScale, rewardTweenRotation);
            c = 0.6f;
            break;
        default:
            // An unknown state keeps clear, the sprite and the dot as they were, but the box still
            // gets the full colour below.
            break;
    }
    const engine::Color colour{c, c, c, 1};
    // The same colour goes to the default, pressed and hover states, so a dimmed box does not
    // light up under a touch.
    rewardButton->SetDefaultColor(colour);
    rewardButton->pressedColor = colour;
    rewardButton->hoverColor = colour;
}

void HardListObj::RewardClick() {
    switch (clear) {
        case 0:
            engine::Show(rewardInfoObj, true);
            break;
        case 1:
            // The box does not change here: GetReward may refuse, and the grant reports back later
            // through SetRewardState.
            if (hardModeUI != nullptr) hardModeUI->GetReward(stage);
            break;
        case 2:
            if (hardModeUI != nullptr && hardModeUI->lobbyUI != nullptr) {
                hardModeUI->lobbyUI->ShowTextPopup(MultiString::Text("message_chapterReward_getAll"), {0, 0, 0}, {0, 100, 0});
            }
            break;
        default:
            break;
    }
}
