/*
 * Runs the settings panel from wake to close. Waking finds or makes the parts, loads the stored
 * switches and leaves the panel hidden; opening refreshes the texts and puts the close on a
 * back-key stack. Taps change only the panel's working values, apart from sound, which follows at
 * once. Closing writes them to the settings store, reports a push change and then updates the
 * login manager's copies. The other buttons hand over to sub-panels, the account service, the
 * forum or an outside link.
 */
#include "lobby/OptionUI.h"

#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/SettingsStore.h"
#include "engine/devices/Devices.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "lobby/CouponUI.h"
#include "lobby/DeletePopup.h"
#include "lobby/LanguageUI.h"
#include "lobby/LobbyUI.h"
#include "lobby/OptionSwitch.h"
#include "online/AgreementUI.h"
#include "online/ExceptionLogCheck.h"
#include "online/LoginManager.h"
#include "online/ServerScriptManager.h"
#include "profile/Player.h"
#include "run/GameUI.h"
#include "run/StageData.h"

#include <cstdio>

namespace {

using engine::SetText;
using engine::Show;
using engine::TakeOrAdd;
// The order is shared with the value arrays in StartPanel and UIOff and with switchIndex - 1, so
// all of them must change together. The texts are also the stored keys: renaming one makes its
// saved choice read as missing, which means on.
constexpr const char* kSwitchKeys[5] = {"seOn", "bgmOn", "vibrateOn", "agree_push", "agree_push_night"};
constexpr const char* kLanguageNames[8] = {"word_option_korean",        "word_option_english",
                                           "word_option_japanese",      "word_option_SimplifiedCN",
                                           "word_option_traditionalCN", "word_option_french",
                                           "word_option_german",        "word_option_spanish"};
constexpr int kResolutionButtons = 5;

// Where the links go: settings, with these when unset.
constexpr const char* kSupportMailKey = "supportMail";
constexpr const char* kSupportMail = "support@runslash.example";
constexpr const char* kForumTermsPostKey = "forumTermsPostId";
constexpr const char* kForumPrivacyPostKey = "forumPrivacyPostId";
constexpr const char* kForumFeedbackBoardKey = "forumFeedbackBoardId";

std::string Text(const std::string& code) { return MultiString::Text(code); }

// A key stored as empty text counts as unset and gives the fallback.
std::string Setting(const char* key, const char* fallback) {
    const std::string set = engine::SettingsStore::Main().GetString(key);
    return set.empty() ? fallback : set;
}

// Each call adds a click, so a button bound twice would run its handler twice.
engine::UIButton* Button(engine::GameObject* root, const std::string& name, OptionUI* panel, void (OptionUI::*click)()) {
    engine::UIButton* button = engine::ButtonOrMade(root, name);
    button->onClick.Add(engine::Action::Of(panel, click));
    return button;
}

engine::UILabel* Label(engine::GameObject* root, const std::string& path) {
    return engine::PartOrMade<engine::UILabel>(root, path);
}

void OpenUrl(const std::string& url) {
    // Without a link opener on the device the tap does nothing.
    if (const auto& urls = engine::Devices::Main().urls) urls->OpenUrl(url);
}

void OpenForum(const char* key, bool board) {
    engine::ForumKit* kit = engine::Devices::Main().forum.get();
    if (kit == nullptr) return;
    const std::string id = engine::SettingsStore::Main().GetString(key);
    if (board) {
        kit->OpenBoard(id);
    } else {
        kit->OpenPost(id);
    }
}

}  // namespace

// False covers both the in-run stack and the case where neither screen exists.
bool OptionUI::PushClose(const engine::Action& close) {
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->AddEscActionList(close);
        return true;
    }
    if (GameUI::instance != nullptr) GameUI::instance->AddEscActionList(close);
    return false;
}

// Goes by the answer kept at opening, not by which screen exists now, so a close is not looked for
// on the wrong stack.
void OptionUI::PopClose(const engine::Action& close, bool onLobby) {
    if (onLobby) {
        if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(close);
    } else if (GameUI::instance != nullptr) {
        GameUI::instance->DelEscActionList(close);
    }
}

bool OptionUI::StoredSwitch(const char* key) {
    engine::SettingsStore& settings = engine::SettingsStore::Main();
    // A missing key gives true, a stored 1 true, a stored 0 or 2 false.
    return !settings.HasKey(key) || settings.GetInt(key, 1) == 1;
}

const char* OptionUI::LanguageNameCode(int language) {
    // Language 1 is entry 0 and language 8 is entry 7; 0 or 9 gives the empty text instead of
    // reading outside the table.
    return language >= 1 && language <= 8 ? kLanguageNames[language - 1] : "";
}

// The parts come first because StartPanel writes into the switches and labels. The panel ends
// hidden until UIOn.
void OptionUI::Awake() {
    MakeParts();
    StartPanel();
    ui->SetActive(false);
}

void OptionUI::MakeParts() {
    ui = engine::ChildOrMade(gameObject(), "UI", false);
    closeButton = Button(ui, "CloseButton", this, &OptionUI::UIOff);
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* object = engine::ChildOrMade(ui, "Switch" + std::to_string(i + 1));
        OptionSwitch* toggle = TakeOrAdd<OptionSwitch>(object);
        // Without this link the switch ignores its taps.
        toggle->optionUI = this;
        // Counts from 1, as the cases of SwitchClick do.
        toggle->switchIndex = i + 1;
        optionSwitchs.push_back(toggle);
    }
    resolutionButtons.clear();
    for (int i = 0; i < kResolutionButtons; ++i) {
        resolutionButtons.push_back(Button(ui, "Resolution" + std::to_string(i + 1), this, &OptionUI::ResolutionButtonClick));
    }
    engine::GameObject* google = Button(ui, "GoogleButton", this, &OptionUI::GoogleButtonClick)->gameObject();
    googleLabel = Label(google, "Label");
    linkRewardMark = engine::ChildOrMade(google, "Reward");
    linkRedDotObj = engine::ChildOrMade(google, "RedDot");
    languageLabel = Label(Button(ui, "LanguageButton", this, &OptionUI::LanguageButtonClick)->gameObject(), "Label");
    idLabel = Label(ui, "IdLabel");
    versionLabel = Label(ui, "VersionLabel");
    couponButtonObj = Button(ui, "CouponButton", this, &OptionUI::CouponButtonClick)->gameObject();
    deleteButtonObj = Button(ui, "DeleteButton", this, &OptionUI::DeleteButtonClick)->gameObject();
    Button(ui, "IdCopyButton", this, &OptionUI::IdCopyButton);
    Button(ui, "LogOutButton", this, &OptionUI::LogOutButtonClick);
    Button(ui, "TermButton", this, &OptionUI::TermButton);
    Button(ui, "PrivacyButton", this, &OptionUI::PrivacyButton);
    Button(ui, "FeedbackButton", this, &OptionUI::FeedbackButtonClick);
    Button(ui, "LogButton", this, &OptionUI::LogOn);
    logObj = engine::ChildOrMade(ui, "Log");
    logLabel = Label(logObj, "Label");
    // A different button from the panel's own "CloseButton": this one is looked up under the log
    // window and closes only that.
    Button(logObj, "CloseButton", this, &OptionUI::LogOff);
    Button(logObj, "CopyButton", this, &OptionUI::CopyLog);
    logObj->SetActive(false);
    engine::GameObject* language = engine::ChildOrMade(ui, "LanguageUI");
    languageUI = TakeOrAdd<LanguageUI>(language);
    languageUI->optionUI = this;
    couponUI = engine::PartOrMade<CouponUI>(ui, "CouponUI");
    // Null in the in-run copy, where no lobby exists.
    couponUI->lobbyUI = LobbyUI::instance;
    couponUI->UIOff();
    deletePopup = engine::PartOrMade<DeletePopup>(ui, "DeletePopup");
    testUI = engine::ChildOrMade(ui, "TestUI");
    testUI->SetActive(false);
#ifdef RUNSLASH_DEBUG_TOOLS
    // Must follow the making of testUI, since most of the test buttons are placed under it.
    MakeTestParts();
#else
    // The developer panel's entry goes with its panel.
    Show(engine::FindChild(ui, "TestButton"), false);
#endif
}

void OptionUI::StartPanel() {
    buffList = {0, 2, 3, 4, 7};
    debuffList = {0, 1, 2, 3, 4, 6, 7};
    dailyBuff = dailyDebuff = 0;
    // Pointers to the five fields let one loop fill them in the order of kSwitchKeys.
    bool* const values[5] = {&seOn, &bgmOn, &vibrateOn, &pushOn, &pushNightOn};
    for (int i = 0; i < 5; ++i) *values[i] = StoredSwitch(kSwitchKeys[i]);
    // Init sets colours and knob without a slide and takes the switch's parts itself, so it works
    // even if the switch has not woken yet.
    for (std::size_t i = 0; i < optionSwitchs.size() && i < 5; ++i) optionSwitchs[i]->Init(*values[i]);
    // Makes the stored switches count before the panel is first closed. It also gives UIOff its
    // base for comparison: without it, an untouched push switch could look changed at the first
    // close.
    CopyToLoginManager();
    SetText(versionLabel, engine::Platform::AppVersion());
    selectStage = 1;
    testStageDic.clear();
    if (DBManager::instance != nullptr) {
        if (const auto stages = DBManager::instance->GetStageDataDic(static_cast<int>(StageData::MapType::TEST))) {
            // Keyed by stage number, which the developer panel's arrows step through one by one.
            for (const auto& [number, row] : *stages) testStageDic[number] = row;
        }
    }
    SetText(idLabel, LoginManager::accountId);
    const std::string languageName = LanguageNameCode(LoginManager::language);
    // An unknown language leaves the label blank instead of looking up an empty code.
    SetText(languageLabel, languageName.empty() ? std::string() : Text(languageName));
    Show(couponButtonObj, true);
    Show(deleteButtonObj, false);
    if (googleLabel != nullptr) {
        googleLabel->transform().SetLocalPosition({0, 0, 0});
        googleLabel->SetWidth(300);
    }
    // The link, language and coupon entries act on the lobby screen; the in-run copy leaves them out.
    const bool inLobby = LobbyUI::instance != nullptr;
    for (const char* entry : {"GoogleButton", "LanguageButton", "CouponButton"}) Show(engine::FindChild(ui, entry), inLobby);
}

void OptionUI::CopyToLoginManager() const {
    LoginManager::seOn = seOn;
    LoginManager::bgmOn = bgmOn;
    LoginManager::vibrateOn = vibrateOn;
    LoginManager::pushOn = pushOn;
    LoginManager::pushNightOn = pushNightOn;
}

// Texts and marks are refreshed while the panel is still hidden, then it is shown and its close is
// pushed.
void OptionUI::UIOn() {
    Init();
    // The pause screen's copy has no reward mark.
    if (LobbyUI::instance != nullptr) CheckLinkReward();
    ui->SetActive(true);
    // The answer is kept because UIOff needs it to take the close off the same stack.
    onLobbyStack = PushClose(engine::Action::Of(this, &OptionUI::UIOff));
}

void OptionUI::Init() {
    const Player* player = LoginManager::player.get();
    // Shows the linked account's id, or the general link text when there is no player or no link
    // yet.
    SetGoogleButtonLabel(player != nullptr && !player->linkedAccountId.empty() ? player->linkedAccountId
                                                                              : Text("word_option_googleplay"));
    // An unset mode marks the first button; a stored value outside 0 to 4 marks none.
    const int marked = engine::SettingsStore::Main().GetInt("resolutionMode", 0);
    for (int i = 0; i < static_cast<int>(resolutionButtons.size()); ++i) {
        const char* sprite = i == marked ? "button_green" : "btn_action_blue";
        engine::UIButton* button = resolutionButtons[i];
        button->SetNormalSprite(sprite);
        // The pressed picture is set as well, so a press does not swap the mark for another
        // sprite.
        button->pressedSprite = sprite;
    }
    ShowMoveSpeed();
}

// Reached from the close button and from the back-key stack alike.
void OptionUI::UIOff() {
    engine::SettingsStore& settings = engine::SettingsStore::Main();
    const bool values[5] = {seOn, bgmOn, vibrateOn, pushOn, pushNightOn};
    for (int i = 0; i < 5; ++i) settings.SetInt(kSwitchKeys[i], values[i] ? 1 : 0);
    settings.Save();
    // Has to run before CopyToLoginManager: the login manager still holds the values from the last
    // start or close, and after the copy no change could be seen.
    if (pushOn != LoginManager::pushOn || pushNightOn != LoginManager::pushNightOn) {
        if (ServerScriptManager::instance != nullptr) ServerScriptManager::instance->UpdatePush(pushOn, pushNightOn);
        // Also runs when only the night switch changed, as long as push itself is on.
        if (pushOn) LoginManager::CheckPermission();
    }
    CopyToLoginManager();
    ui->SetActive(false);
    // The action is built from the same object and method as in UIOn, so that the stack can match
    // it with the one pushed.
    PopClose(engine::Action::Of(this, &OptionUI::UIOff), onLobbyStack);
}

// False as well before the parts are made.
bool OptionUI::IsOpen() const { return ui && ui->activeSelf(); }

// Only the working value flips here; storing waits for UIOff. The switch slides to the returned
// state, so each case must return the value after the flip.
bool OptionUI::SwitchClick(int index) {
    switch (index) {
        case 1:
            seOn = !seOn;
            if (SoundManager::instance != nullptr) SoundManager::instance->SetSeSound(seOn);
            return seOn;
        case 2:
            bgmOn = !bgmOn;
            if (SoundManager::instance != nullptr) SoundManager::instance->SetBgmSound(bgmOn);
            return bgmOn;
        // Vibration and the two push switches touch nothing outside the panel until it closes.
        case 3: return vibrateOn = !vibrateOn;
        case 4: return pushOn = !pushOn;
        case 5: return pushNightOn = !pushNightOn;
        // An unknown number changes nothing and reads as off.
        default: return false;
    }
}

void OptionUI::SetGoogleButtonLabel(const std::string& text) {
    googleButtonLabel = text;
    SetText(googleLabel, text);
}

void OptionUI::SetLinkReward(bool on) {
    linkRewardObj = linkRedDot = on;
    Show(linkRewardMark, on);
    Show(linkRedDotObj, on);
}

// firstLink moves in steps: 0 until the panel is first opened in the lobby, 1 from then on, 2 when
// there is no reward left to pay. A player at 0 loses the lobby dot, is saved as 1 and sees the
// reward mark; one at 2 sees no mark.
void OptionUI::CheckLinkReward() {
    Player* player = LoginManager::player.get();
    if (player == nullptr) return;
    if (player->firstLink == 0) {
        if (LobbyUI::instance != nullptr && LobbyUI::instance->optionRedDotObj != nullptr) {
            LobbyUI::instance->optionRedDotObj->SetActive(false);
        }
        player->firstLink = 1;
        // Saved only on the step from 0 to 1, so later openings write nothing.
        if (LoginManager::instance != nullptr) LoginManager::instance->SavePlayerData();
    }
    SetLinkReward(player->firstLink < 2);
}

void OptionUI::LanguageButtonClick() {
    if (languageUI != nullptr) languageUI->UIOn();
}

void OptionUI::CouponButtonClick() {
    if (couponUI != nullptr) couponUI->UIOn();
}

void OptionUI::DeleteButtonClick() {
    if (deletePopup != nullptr) deletePopup->CheckStart();
}

// Three outcomes: no linked account starts the linking, a linked one with firstLink 2 gets a
// message, and any other linked one is paid the reward.
void OptionUI::GoogleButtonClick() {
    LobbyUI* lobby = LobbyUI::instance;
    Player* player = LoginManager::player.get();
    if (lobby == nullptr || player == nullptr) return;
    // The linking path returns with this still set, while the other two clear it before they end.
    // A new early return has to choose between them.
    lobby->blockObj = true;
    if (player->linkedAccountId.empty()) {
        LoginManager::LinkGoogleAccount();
        return;
    }
    if (player->firstLink == 2) {
        lobby->blockObj = false;
        lobby->ShowTextPopup(Text("message_alreadyLinked"), {0, 0, 0}, {0, 100, 0});
        return;
    }
    LoginManager::PayLinkReward();
    // Read after the payment call, so the dot follows the value as it stands then.
    if (lobby->optionRedDotObj != nullptr) lobby->optionRedDotObj->SetActive(player->firstLink == 0);
    lobby->blockObj = false;
}

void OptionUI::LogOutButtonClick() { LoginManager::SignOut(); }

void OptionUI::IdCopyButton() {
    // Copies the id as the label shows it.
    if (const auto& clipboard = engine::Devices::Main().clipboard) clipboard->SetText(idLabel->text());
}

// Korean pages open as a forum post, the others as a web address. The first argument of
// PageAddress tells the two documents apart: false here, true for privacy.
void OptionUI::TermButton() {
    if (AgreementUI::KoreanPages()) return OpenForum(kForumTermsPostKey, false);
    OpenUrl(AgreementUI::PageAddress(false, false));
}

void OptionUI::PrivacyButton() {
    if (AgreementUI::KoreanPages()) return OpenForum(kForumPrivacyPostKey, false);
    OpenUrl(AgreementUI::PageAddress(true, false));
}

void OptionUI::FeedbackButtonClick() {
    if (AgreementUI::KoreanPages()) return OpenForum(kForumFeedbackBoardKey, true);
    OpenUrl(FeedbackMailUrl());
}

std::string OptionUI::FeedbackMailUrl() {
    const engine::Devices& devices = engine::Devices::Main();
    // Without device info the fields stay empty and the mail link is still built.
    const std::string model = devices.info ? devices.info->DeviceModel() : std::string();
    const std::string system = devices.info ? devices.info->OperatingSystem() : std::string();
    const std::string body = Text("message_feedback_input") + "\n\n\n\n________\n\nDevice Model : " + model +
                             "\n\nDevice OS : " + system + "\n\nPlayer ID : " + LoginManager::accountId +
                             "\n\n________";
    // Only subject and body are escaped; the address goes in as it is set.
    return "mailto:" + Setting(kSupportMailKey, kSupportMail) + "?subject=" + EscapeURL(Text("word_option_feedback")) +
           "&body=" + EscapeURL(body);
}

std::string OptionUI::EscapeURL(const std::string& text) {
    std::string out;
    // Unsigned matters: a byte such as 0xC3 held in a signed char would turn negative and print as
    // FFFFFFC3. Bytes are escaped one by one, so "é" in UTF-8 becomes "%C3%A9" and a line feed
    // "%0A".
    for (const unsigned char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            // Room for the percent sign, two hex digits and the closing zero.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", c);
            out += code;
        }
    }
    return out;
}

void OptionUI::LogOn() {
    Show(logObj, true);
    const ExceptionLogCheck* log = ExceptionLogCheck::instance;
    // With nothing logged the window still opens, and the label keeps the text it had.
    if (log == nullptr || log->errorList.empty()) return;
    std::string text;
    for (const std::string& entry : log->errorList) {
        // The divider goes between entries, not before the first.
        if (!text.empty()) text += "\n-------------\n";
        text += entry;
    }
    logLabel->SetText(text);
}

void OptionUI::LogOff() { Show(logObj, false); }

void OptionUI::CopyLog() {
    if (const auto& clipboard = engine::Devices::Main().clipboard) clipboard->SetText(logLabel->text());
}

// The label is made only with the developer panel, so in other builds SetText is handed null here
// at every opening. Any speed other than 8 is shown as 10.
void OptionUI::ShowMoveSpeed() {
    SetText(moveSpeedLabel, LoginManager::moveSpeedTest == 8 ? "Speed : 8" : "Speed : 10");
}
