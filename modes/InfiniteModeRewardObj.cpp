/*
 * Shows one distance reward and grants it on a tap. SetData takes the row, fills up to three item
 * icons from its reward text and ends in SetGetButton, which picks the button's look from the
 * player's best distance and taken mark. GetButtonClick tests the same two values again, sends the
 * items through RewardLines and, when the claim calls back, records the reward and refreshes the
 * button and the lobby's red dots. Bind makes the widgets on first use.
 */
#include "modes/InfiniteModeRewardObj.h"

#include "data/Cell.h"
#include "data/DBManager.h"
#include "data/EquipmentData.h"
#include "data/InvenItemData.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "equipment/InvenItemInfoObj.h"
#include "lobby/LobbyUI.h"
#include "lobby/PanelParts.h"
#include "modes/InfiniteModeRewardData.h"
#include "modes/InfiniteModeUI.h"
#include "modes/RewardLines.h"
#include "online/LoginManager.h"
#include "profile/Player.h"

namespace {

// Without a player the distance is 0, so a mark above 0 counts as not reached.
int BestDistance() { return LoginManager::player != nullptr ? LoginManager::player->infiniteModeDistance : 0; }

bool Taken(int uid) { return LoginManager::player != nullptr && LoginManager::player->GetInfiniteModeRewardCheck(uid) == 1; }

}  // namespace

std::vector<InfiniteModeRewardObj::Triple> InfiniteModeRewardObj::Triples(const std::string& rewardString) {
    std::vector<Triple> triples;
    if (rewardString == "-") return triples;
    const std::vector<std::string> parts = Cell::Split(rewardString);
    // An incomplete triple at the end is dropped: 8 parts give the triples at 0 and 3, but at 6
    // the test 6 + 2 < 8 fails. The limit of three matches the size of itemObj, which SetData
    // indexes with these positions.
    for (std::size_t i = 0; i + 2 < parts.size() && triples.size() < 3; i += 3) {
        triples.push_back({parts[i], Cell::ParseInt(parts[i + 1]), Cell::ParseInt(parts[i + 2])});
    }
    return triples;
}

void InfiniteModeRewardObj::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    // Everything within the list's 760 units, whose clip would swallow the taps beyond it.
    scoreLabel = lobbyparts::Widget<engine::UILabel>(root, "ScoreLabel", {-300, 0, 0});
    itemBGSprite = lobbyparts::Widget<engine::UISprite>(root, "ItemBG");
    for (std::size_t i = 0; i < itemObj.size(); ++i) {
        engine::GameObject* icon = lobbyparts::Child(root, "Item" + std::to_string(i + 1));
        lobbyparts::Widget<engine::UISprite>(icon, "Icon");
        lobbyparts::Widget<engine::UISprite>(icon, "BG");
        lobbyparts::Widget<engine::UILabel>(icon, "DropNum");
        itemObj[i] = engine::TakeOrAdd<InvenItemInfoObj>(icon);
    }
    getButton = lobbyparts::Button(root, "GetButton", this, &InfiniteModeRewardObj::GetButtonClick, {290, 0, 0});
    getCheckObj = lobbyparts::Child(root, "GetCheck", {290, 0, 0});
    // Placed relative to the button: 290 + 60 = 350 still lies within the list's half width of
    // 380.
    redDotObj = lobbyparts::Child(getButton->gameObject(), "RedDot", {60, 30, 0});
}

void InfiniteModeRewardObj::SetData(std::shared_ptr<InfiniteModeRewardData> row) {
    Bind();
    data = std::move(row);
    if (data == nullptr) return;
    engine::SetText(scoreLabel, std::to_string(data->score));
    shownRewards = 0;
    if (data->rewardString != "-") {
        for (InvenItemInfoObj* icon : itemObj) engine::Show(icon, false);
        const DBManager* store = DBManager::instance;
        const std::vector<Triple> triples = Triples(data->rewardString);
        // Without a store no icon is filled, yet the triples are still counted in shownRewards
        // below.
        for (std::size_t i = 0; i < triples.size() && store != nullptr; ++i) {
            const Triple& t = triples[i];
            // Equipment is looked up before inventory items; a uid found in neither leaves its
            // icon hidden.
            if (const auto equipment = store->GetEquipmentData(t.uid)) {
                // Works on a copy, so the reward's rarity and the values derived from it don't
                // change the table's own entry.
                EquipmentData shown = *equipment;
                shown.rarity = static_cast<ItemData::Rarity>(t.rarity);
                shown.upgradeRarity = EquipmentData::BaseUpgradeRarity(shown.rarity);
                shown.SetStat();
                itemObj[i]->SetEquipment(&shown);
                engine::Show(itemObj[i], true);
            } else if (const auto item = store->GetInvenItemData(t.uid)) {
                itemObj[i]->SetInvenItem(*item, t.count);
                engine::Show(itemObj[i], true);
            }
        }
        shownRewards = static_cast<int>(triples.size());
        // The icons stand 111 units apart, so a third one widens the background from 243 to 354.
        // Both layouts centre on -11: two icons at 44.5 and -66.5, the first on the right, and
        // three at -122, -11 and 100, the first on the left. A single item uses the two-icon
        // layout.
        const bool three = shownRewards == 3;
        itemBGSprite->SetDimensions(three ? 354 : 243, itemBGSprite->height());
        const float xs[2][3] = {{44.5f, -66.5f, 0}, {-122, -11, 100}};
        for (std::size_t i = 0; i < itemObj.size(); ++i) {
            itemObj[i]->transform().SetLocalPosition({xs[three ? 1 : 0][i], 0, 0});
        }
    }
    SetGetButton();
}

// The dot is hidden first and comes back just in the last case, reached and not taken. The taken
// mark is tested before the distance, so a taken reward shows its check whatever the distance is.
void InfiniteModeRewardObj::SetGetButton() {
    Bind();
    engine::Show(redDotObj, false);
    if (data == nullptr) return;
    if (Taken(data->uid)) {
        engine::Show(getCheckObj, true);
        getButton->SetNormalSprite("common_box_102");
    } else if (BestDistance() < data->score) {
        engine::Show(getCheckObj, false);
        getButton->SetNormalSprite("common_box_110");
    } else {
        engine::Show(getCheckObj, false);
        engine::Show(redDotObj, true);
        getButton->SetNormalSprite("common_box_102");
    }
}

bool InfiniteModeRewardObj::CheckRemainReward() const {
    return data != nullptr && BestDistance() >= data->score && !Taken(data->uid);
}

void InfiniteModeRewardObj::GetButtonClick() {
    LobbyUI* lobby = infiniteModeUI != nullptr ? infiniteModeUI->lobbyUI : LobbyUI::instance;
    if (data == nullptr || lobby == nullptr || LoginManager::player == nullptr) return;
    if (Taken(data->uid)) {
        lobby->ShowTextPopup(MultiString::Text("message_alreadyClear"), {0, 0, 0}, {0, 100, 0});
        return;
    }
    engine::Show(getCheckObj, false);
    // A mark not yet reached does nothing, and neither does a second tap while the first claim is
    // waiting.
    if (BestDistance() < data->score || claiming) return;
    claiming = true;
    RewardLines lines;
    for (const Triple& t : Triples(data->rewardString)) lines.Add(t.uid, t.rarity, t.count);
    // The uid is captured by value because the entry may be gone or hold another row when the
    // claim calls back. The player's record is updated even then, and before SetGetButton and the
    // red dots, which have to see the new state.
    lines.Claim(*lobby, ServerScriptManager::CSType::infiniteMode, [self = engine::Handle<InfiniteModeRewardObj>(this), uid = data->uid] {
        if (LoginManager::player != nullptr) LoginManager::player->GetInfiniteModeReward(uid);
        if (InfiniteModeRewardObj* entry = self.Get()) {
            entry->claiming = false;
            entry->SetGetButton();
        }
        // The lobby is looked up anew, as the one that started the claim may no longer exist.
        if (LobbyUI* lobby = LobbyUI::instance) {
            lobby->CheckArenaRedDot();
            lobby->CheckinfiniteModeRedDot();
        }
    });
}
