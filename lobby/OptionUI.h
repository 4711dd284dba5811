#pragma once
#include "engine/Action.h"
#include "engine/Component.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class CouponUI;
class DeletePopup;
class LanguageUI;
class OptionSwitch;
class StageData;

// The settings panel. The lobby holds one and the in-run pause panel its own; an open panel's
// close sits on the back-key stack of the lobby, or of the in-run screen when there is no lobby.
// Parts its template lacks are made, so the pause copy has the same switches.
class OptionUI : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    engine::UIButton* closeButton = nullptr;
    LanguageUI* languageUI = nullptr;
    CouponUI* couponUI = nullptr;
    DeletePopup* deletePopup = nullptr;
    engine::GameObject* couponButtonObj = nullptr;
    engine::GameObject* deleteButtonObj = nullptr;
    // The games-account row: the text its label shows, the first-link reward mark and dot.
    std::string googleButtonLabel;
    engine::UILabel* googleLabel = nullptr;
    // Effects, music, vibration, push, night push.
    std::vector<OptionSwitch*> optionSwitchs;
    std::vector<engine::UIButton*> resolutionButtons;
    engine::UILabel* languageLabel = nullptr;
    engine::UILabel* idLabel = nullptr;
    engine::UILabel* versionLabel = nullptr;
    bool linkRewardObj = false;
    bool linkRedDot = false;
    engine::GameObject* linkRewardMark = nullptr;
    engine::GameObject* linkRedDotObj = nullptr;
    engine::GameObject* testUI = nullptr;
    engine::UILabel* moveSpeedLabel = nullptr;
    engine::GameObject* logObj = nullptr;
    engine::UILabel* logLabel = nullptr;
    // The panel's working switch values; the settings store and the login manager take them at
    // every close.
    bool seOn = true;
    bool bgmOn = true;
    bool vibrateOn = true;
    bool pushOn = true;
    bool pushNightOn = true;
    // The developer test panel's choices.
    int selectStage = 1;
    engine::UILabel* stageLabel = nullptr;
    int dailyBuff = 0;
    engine::UILabel* dailyBuffLabel = nullptr;
    int dailyDebuff = 0;
    engine::UILabel* dailyDebuffLabel = nullptr;
    std::vector<int> buffList;
    std::vector<int> debuffList;
    std::map<int, std::shared_ptr<StageData>> testStageDic;

    // Takes or makes its parts, then the panel start: the stored switches (also to the login
    // manager), the labels, the entries shown.
    void Awake() override;
    // Opening: the row texts, the link reward check, then the panel with its close on the
    // back-key stack.
    void UIOn();
    // Closing: the switches stored, the push statistic when push changed, the login manager's copies.
    void UIOff();
    bool IsOpen() const;
    void Init();
    // The first opening clears the lobby's settings dot for good; the reward mark and its dot show
    // until the link reward is paid.
    void CheckLinkReward();
    // Flips one switch (1 effects ... 5 night push) and answers its new state; effects and music
    // reach the sound service at once.
    bool SwitchClick(int index);
    void SetGoogleButtonLabel(const std::string& text);
    void SetLinkReward(bool on);

    void LanguageButtonClick();
    void CouponButtonClick();
    void DeleteButtonClick();
    void GoogleButtonClick();
    void LogOutButtonClick();
    void IdCopyButton();
    void TermButton();
    void PrivacyButton();
    void FeedbackButtonClick();
    void LogOn();
    void LogOff();
    void CopyLog();
    void ResolutionButtonClick() {}

    // The feedback mail's link: subject and body escaped.
    static std::string FeedbackMailUrl();
    // Standard URL escaping with "+" written as "%20".
    static std::string EscapeURL(const std::string& text);
    // The text code of a language number's name; empty for a number outside 1 to 8.
    static const char* LanguageNameCode(int language);
    // A stored switch: missing is on, else on only when exactly 1.
    static bool StoredSwitch(const char* key);
    // A close on the lobby's back-key stack, else on the in-run screen's; answers whether it was
    // the lobby's, so the close comes off the same one.
    static bool PushClose(const engine::Action& close);
    static void PopClose(const engine::Action& close, bool onLobby);

#ifdef RUNSLASH_DEBUG_TOOLS
    void TestButtonClick();
    void TestUIOff();
    void TutorialButtonClick();
    // The boss test stages 101 to 108 with their movement variants.
    void BossStageButtonClick(int stage, int bossTestMode);
    void StageButton();
    void StageLeftButton();
    void StageRightButton();
    void MoveSpeedButtonClick();
    void DailyBuffLeftButton();
    void DailyBuffRightButton();
    void DailyDebuffLeftButton();
    void DailyDebuffRightButton();
    void ReviewTestButton();
#endif

private:
    void MakeParts();
    void StartPanel();
    void CopyToLoginManager() const;
    void ShowMoveSpeed();
#ifdef RUNSLASH_DEBUG_TOOLS
    void MakeTestParts();
    static void StepDaily(int& value, int step, const std::vector<int>& list, engine::UILabel* label);
#endif
    bool onLobbyStack = false;
};
