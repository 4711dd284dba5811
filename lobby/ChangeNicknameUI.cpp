/*
 * Runs the lobby panel in which the player types a new nickname and pays for it. Each opening puts
 * the prompt text in the field and prices the change; the button then checks the name locally,
 * cheapest tests first, before asking the server. A blocking object covers the wait, and either
 * answer takes it away. Success charges the jewels and carries the new name into the ranking and
 * tournament views, while failure leaves the panel open. The price mode chosen at opening is kept
 * until the answer, because the name it was derived from changes in between.
 */
#include "lobby/ChangeNicknameUI.h"

#include "backend/ErrorReport.h"
#include "backend/Types.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "lobby/NicknameFilter.h"
#include "lobby/PanelParts.h"
#include "modes/InfiniteModeRankUI.h"
#include "modes/InfiniteModeUI.h"
#include "modes/TournamentUI.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"

#include <algorithm>

namespace {

// Both limits are inclusive and count UTF-16 units, so a character outside the basic plane takes
// two: six such characters fill the twelve.
constexpr int kShortest = 3;
constexpr int kLongest = 12;

int Cost() { return LobbyUI::SettingInt("nickname_change_cost", 0); }

}  // namespace

void ChangeNicknameUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    engine::GameObject* field = lobbyparts::Child(root, "Input", {0, 60, 0});
    input = field->GetComponent<engine::UIInput>();
    // A field that already carries an input keeps it with its own label; one is built only where
    // there is none.
    if (input == nullptr) {
        input = field->AddComponent<engine::UIInput>();
        input->SetLabel(lobbyparts::Widget<engine::UILabel>(field, "Label"));
    }
    if (auto* button = field->GetComponent<engine::UIButton>()) {
        button->onClick.Add(engine::Action::Of(this, &ChangeNicknameUI::InputClick));
    }
    engine::GameObject* price = lobbyparts::Child(root, "ChangeButton", {0, -120, 0});
    lobbyparts::Button(root, "ChangeButton", this, &ChangeNicknameUI::ChangeButtonClick);
    priceLabel = lobbyparts::Widget<engine::UILabel>(price, "Price", {20, -20, 0});
    priceIcon = lobbyparts::Widget<engine::UISprite>(price, "PriceIcon", {-40, -20, 0});
    blockObj = lobbyparts::Child(root, "Block");
    blockObj->SetActive(false);
}

std::string ChangeNicknameUI::GivenName() { return "User_" + LoginManager::accountId; }

void ChangeNicknameUI::UIOn() {
    // The prompt is an ordinary value of the field, not a separate hint, so InputClick and
    // ChangeButtonClick recognise it by comparing the text.
    if (input != nullptr) input->SetValue(MultiString::Text("message_nickname_baseTest"), false);
    LobbyPanel::UIOn();
    Init();
}

// The price stands alone at x 0 when free, and moves to x 20 beside the icon when jewels are due.
void ChangeNicknameUI::Init() {
    if (LoginManager::displayName == GivenName()) {
        engine::Show(priceIcon, false);
        if (priceLabel != nullptr) priceLabel->transform().SetLocalPosition({0, -20, 0});
        engine::SetText(priceLabel, MultiString::Text("word_free"));
        useJewel = false;
    } else {
        engine::Show(priceIcon, true);
        if (priceLabel != nullptr) priceLabel->transform().SetLocalPosition({20, -20, 0});
        engine::SetText(priceLabel, std::to_string(Cost()));
        // ChangeSuccess relies on this flag: by then displayName holds the new name, and comparing
        // it with GivenName would no longer tell whether the change was free.
        useJewel = true;
    }
}

// Clears only the prompt, so a second click does not wipe a name already being typed.
void ChangeNicknameUI::InputClick() {
    if (input != nullptr && input->value() == MultiString::Text("message_nickname_baseTest")) input->SetValue("", false);
}

void ChangeNicknameUI::Message(const char* code) {
    if (lobbyUI != nullptr) lobbyUI->ShowTextPopup(MultiString::Text(code), {0, 0, 0}, {0, 100, 0});
}

void ChangeNicknameUI::ChangeButtonClick() {
    const std::string name = input != nullptr ? input->value() : "";
    if (name.empty() || name == MultiString::Text("message_nickname_baseTest")) return Message("message_nickname_null");
    if (name == LoginManager::displayName) return Message("message_nickname_duplicate");
    // The filter answers -1 and 0 with different messages; other values let the name through.
    const int filter = LoginManager::CheckNickName(name);
    if (filter == -1) return Message("message_nickname_unload");
    if (filter == 0) return Message("message_nickname_fail");
    // A given name skips the balance test because its change is free. A balance equal to the cost
    // is enough: 100 jewels pass at a cost of 100.
    if (LoginManager::displayName != GivenName() && LoginManager::player != nullptr &&
        LoginManager::player->GetJewel() < Cost()) {
        return Message("message_notEnough_jewel");
    }
    // The filter passed, so the text decodes.
    const int length = nickname::Utf16Length(nickname::Decode(name).value_or(std::u32string{}));
    if (length < kShortest || length > kLongest) return Message("message_nickname_fail");
    // Has to return before the block is shown, as no answer would come to take it away.
    if (ServerScriptManager::instance == nullptr) return;
    engine::Show(blockObj, true);
    // The answer may come after the panel is gone, so the callbacks hold a handle and test it
    // instead of capturing this.
    const engine::Handle<ChangeNicknameUI> self(this);
    ServerScriptManager::instance->ChangeDisplayName(
        name,
        [self](const backend::DisplayNameResult& result) {
            if (ChangeNicknameUI* panel = self.Get()) panel->ChangeSuccess(result);
        },
        [self](const backend::ErrorReport& error) {
            if (ChangeNicknameUI* panel = self.Get()) panel->ChangeFail(error);
        });
}

void ChangeNicknameUI::ChangeSuccess(const backend::DisplayNameResult&) {
    if (useJewel) {
        LoginManager::UseJewel(Cost());
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData(false);
    }
    // Patches the ranking rows already in memory, both the player's own entry and the matching
    // list row, so the new name shows without fetching the list again. The player may be absent
    // from the list.
    if (InfiniteModeRankUI* ranking = InfiniteModeUI::LobbyRanking()) {
        if (ranking->myRankObj != nullptr && ranking->myRankObj->rankData) {
            ranking->myRankObj->rankData->nickname = LoginManager::displayName;
            ranking->myRankObj->SetNicknameByData();
        }
        const std::string me = LoginManager::GetPlayerId();
        const auto mine = std::find_if(ranking->rankList.begin(), ranking->rankList.end(),
                                       [&](const InfiniteModeRankData& row) { return row.id == me; });
        if (mine != ranking->rankList.end()) mine->nickname = LoginManager::displayName;
        ranking->SetList();
    }
    if (TournamentUI* tournament = TournamentUI::LobbyTournament()) tournament->SetMyRankIcon();
    engine::Show(blockObj, false);
    UIOff();
}

void ChangeNicknameUI::ChangeFail(const backend::ErrorReport& error) {
    engine::Show(blockObj, false);
    // Only a taken name gets a message here; other errors just unblock the panel.
    if (error.Code() == backend::ErrorCode::NameNotAvailable) Message("message_nickname_duplicate");
}
