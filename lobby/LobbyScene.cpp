/*
 * Builds the Lobby scene from templates and gives the created objects their components, widget
 * references and click handlers. BuildLobbyScene instantiates the scene template with LinkScene as
 * its link step, which adds the managers and the start-up object. LinkLobbyTemplate does the same
 * for the lobby template: it adds LobbyUI to the root first, then hands that controller to the
 * smaller link functions, which look parts up by path and store them in its fields. The paths are
 * the contract with the template: a renamed object leaves its field null. LinkChapterReward works
 * on a field that LinkButtons fills just before calling it, so that order matters.
 */
#include "lobby/LobbyScene.h"

#include "client/PopupManager.h"
#include "client/PressCloseObj.h"
#include "client/PrefabManager.h"
#include "client/ReviewPopupObj.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/TweenRotation.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/ui/ShowParts.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "equipment/EquipmentPopup.h"
#include "events/MainQuestUI.h"
#include "lobby/ChangeNicknameUI.h"
#include "lobby/ChapterRewardButtonObj.h"
#include "lobby/ChapterRewardUI.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LevelUpPopup.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/LobbyUI.h"
#include "lobby/ModeUI.h"
#include "lobby/PlayerInfoPopup.h"
#include "lobby/PlayerInfoUI.h"
#include "lobby/StaminaRecoverTimer.h"
#include "lobby/tutorials/TutorialTemplates.h"
#include "modes/PatrolUI.h"
#include "modes/SpecialDungeonUI.h"
#include "shop/packages/FirstBuyPackageUI.h"
#include "shop/packages/LobbyPackageButton.h"
#include "shop/packages/MonthlyAmountPackageUI.h"
#include "shop/packages/PiggyBankPackageUI.h"
#include "shop/packages/RemoveAdsUI.h"
#include "online/Timer.h"

namespace {

// A missing part costs an error line and a null, not a stop, so callers that go on to use the
// object have to test it first.
engine::GameObject* Part(engine::GameObject* root, const char* path) {
    engine::GameObject* found = engine::FindChild(root, path);
    if (found == nullptr) engine::Log::Error("The lobby template has no {}", path);
    return found;
}

// One miss gives one log line: Part reports an absent object, and the second message is kept for
// an object that is there but lacks a T. In both cases the answer is null.
template <typename T>
T* Widget(engine::GameObject* root, const char* path) {
    engine::GameObject* object = Part(root, path);
    T* widget = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (object != nullptr && widget == nullptr) engine::Log::Error("The lobby template's {} has no widget", path);
    return widget;
}

// The paths below are relative to the bar, not to the lobby root. Without the bar,
// lobby.playerInfoUI is left unset, which LobbyUI::SetPlayerInfo tests for before it fills the
// labels.
void LinkTopBar(engine::GameObject* root, LobbyUI& lobby) {
    engine::GameObject* bar = Part(root, "PlayerInfoUI");
    if (bar == nullptr) return;
    auto* info = bar->AddComponent<PlayerInfoUI>();
    info->lobbyUI = &lobby;
    lobby.playerInfoUI = info;
    info->playerIconSprite = Widget<engine::UISprite>(bar, "Icon");
    info->playerFrameSprite = Widget<engine::UISprite>(bar, "Frame");
    info->nicknameLabel = Widget<engine::UILabel>(bar, "Nickname");
    info->levelLabel = Widget<engine::UILabel>(bar, "Level/Label");
    info->expLabel = Widget<engine::UILabel>(bar, "Level/Exp");
    info->expProgressBar = Widget<engine::UIProgressBar>(bar, "Level/ExpBar");
    info->goldLabel = Widget<engine::UILabel>(bar, "Money/Gold/Label");
    info->jewelLabel = Widget<engine::UILabel>(bar, "Money/Jewel/Label");
    info->moneyObj = Part(bar, "Money");
    info->goldObj = Part(bar, "Money/Gold");
    info->jewelObj = Part(bar, "Money/Jewel");
    info->staminaObj = Part(bar, "Money/Stamina");
    info->staminaLabel = Widget<engine::UILabel>(bar, "Money/Stamina/Label");
    info->abilityCoinObj = Part(bar, "Money/AbilityCoin");
    info->abilityCoinLabel = Widget<engine::UILabel>(bar, "Money/AbilityCoin/Label");
    // The icon object carries both the player picture and the button for IconClick, so the same
    // path is looked up twice with different widget types.
    if (auto* button = Widget<engine::UIButton>(bar, "Icon")) {
        button->onClick.Add(engine::Action::Of(info, &PlayerInfoUI::IconClick));
    }
    info->redDotObj = Part(bar, "Icon/RedDot");
    // Each pair joins a path under the bar to the PlayerInfoUI method its button calls: a tap on
    // Money/Gold, for example, reaches GoldClick on info.
    const std::pair<const char*, void (PlayerInfoUI::*)()> buttons[] = {{"Level", &PlayerInfoUI::LevelClick},
                                                                        {"Money/Stamina", &PlayerInfoUI::StaminaClick},
                                                                        {"Money/Jewel", &PlayerInfoUI::JewelClick},
                                                                        {"Money/Gold", &PlayerInfoUI::GoldClick}};
    for (const auto& [path, click] : buttons) {
        if (auto* button = Widget<engine::UIButton>(bar, path)) button->onClick.Add(engine::Action::Of(info, click));
    }
    // The assignment inside the condition fills the field even when the part is absent.
    // PressCloseObj is added only if the template has not brought one, so the object does not end
    // up with two.
    if ((info->levelInfoObj = Part(bar, "LevelInfo")) != nullptr && info->levelInfoObj->GetComponent<PressCloseObj>() == nullptr) {
        info->levelInfoObj->AddComponent<PressCloseObj>();
    }
    if (engine::GameObject* timer = Part(bar, "Money/Stamina/Timer")) {
        info->staminaTimer = timer->AddComponent<StaminaRecoverTimer>();
        // The countdown writes to the label on the timer's own object. This lookup is not logged,
        // so timerLabel is null if that object has no label.
        info->staminaTimer->timerLabel = timer->GetComponent<engine::UILabel>();
    }
}

// The star-rating popup: its two pages, five stars and the buttons.
void LinkReviewPopup(engine::GameObject* root, LobbyUI& lobby) {
    engine::GameObject* object = Part(root, "ReviewPopup");
    if (object == nullptr) return;
    auto* popup = object->AddComponent<ReviewPopupObj>();
    lobby.reviewPopup = popup;
    popup->ui = Part(object, "UI");
    popup->reviewUi = Part(object, "UI/Rate");
    popup->noreviewUi = Part(object, "UI/Thanks");
    // Paths here are relative to the popup. The button is returned, null included, so that the
    // confirm button can be kept in a field while the other calls ignore the result.
    const auto bind = [popup, object](const std::string& path, void (ReviewPopupObj::*click)()) {
        auto* button = Widget<engine::UIButton>(object, path.c_str());
        if (button != nullptr) button->onClick.Add(engine::Action::Of(popup, click));
        return button;
    };
    // The handlers stand in star order because the loop below pairs them by index with the paths
    // and the sprites.
    void (ReviewPopupObj::*const stars[])() = {&ReviewPopupObj::StarClick1, &ReviewPopupObj::StarClick2,
                                                &ReviewPopupObj::StarClick3, &ReviewPopupObj::StarClick4,
                                                &ReviewPopupObj::StarClick5};
    for (int i = 0; i < 5; ++i) {
        // Object names count from 1 and the arrays from 0: i = 0 gives "UI/Rate/Star1", StarClick1
        // and starSprites[0], and i = 4 gives "UI/Rate/Star5", StarClick5 and starSprites[4].
        const std::string path = "UI/Rate/Star" + std::to_string(i + 1);
        bind(path, stars[i]);
        popup->starSprites[i] = Widget<engine::UISprite>(object, path.c_str());
    }
    popup->confirmButton = bind("UI/Rate/Confirm", &ReviewPopupObj::ConfirmButtonClick);
    bind("UI/Rate/CloseButton", &ReviewPopupObj::UIOff);
    bind("UI/Thanks/CloseButton", &ReviewPopupObj::UIOff);
}

// The chapter reward box and its preview: parts the template lacks are made.
void LinkMainQuest(engine::GameObject* quest, LobbyUI& lobby) {
    // The banner component goes on the quest object itself, and the paths below are relative to
    // it.
    MainQuestUI* banner = quest->AddComponent<MainQuestUI>();
    lobby.mainQuestUI = banner;
    banner->lobbyUI = &lobby;
    banner->explainLabel = Widget<engine::UILabel>(quest, "Explain");
    banner->countLabel = Widget<engine::UILabel>(quest, "Count");
    banner->bgSprite = Widget<engine::UISprite>(quest, "BG");
    banner->rewardIconSprite = Widget<engine::UISprite>(quest, "Icon");
    banner->rewardNumLabel = Widget<engine::UILabel>(quest, "Num");
    banner->partIconObj = Part(quest, "PartIcon");
    banner->partIconSprite = Widget<engine::UISprite>(quest, "PartIcon");
    banner->sObj = Part(quest, "S");
    banner->completeEffectObj = Part(quest, "CompleteEffect");
    banner->finishObj = Part(quest, "Finish");
    banner->allClearObj = Part(quest, "AllClear");
    // The button is taken straight from the quest object, so a template without one gives a banner
    // that does not react to taps and no error line.
    if (auto* button = quest->GetComponent<engine::UIButton>()) {
        button->onClick.Add(engine::Action::Of(banner, &MainQuestUI::ClickQuest));
    }
}

// The event tab's fixed buttons: 0 the coin event, 1 the event dungeon, 2 the seven-day event.
void LinkEventButtons(engine::GameObject* root, LobbyUI& lobby) {
    lobby.eventTabObj = Part(root, "EventTab");
    // FindChild is used directly, so a button without an "Icon" child gives a null sprite quietly;
    // an absent button has already been reported by Part.
    const auto icon = [](engine::GameObject* button) {
        engine::GameObject* found = button != nullptr ? engine::FindChild(button, "Icon") : nullptr;
        return found != nullptr ? found->GetComponent<engine::UISprite>() : nullptr;
    };
    lobby.eventAchievementButtonObj = Part(root, "EventTab/Button0");
    lobby.eventAchievementButtonSprite = icon(lobby.eventAchievementButtonObj);
    lobby.eventDungeonButtonObj = Part(root, "EventTab/Button1");
    lobby.eventDungeonButtonSprite = icon(lobby.eventDungeonButtonObj);
    lobby.eventAchievementWeekButtonObj = Part(root, "EventTab/Button2");
    lobby.eventAchievementWeekButtonSprite = icon(lobby.eventAchievementWeekButtonObj);
    if (engine::GameObject* timer = Part(root, "EventTab/NextEventTimer")) {
        lobby.nextEventTimer = timer->AddComponent<Timer>();
    }
}

void LinkChapterReward(engine::GameObject* root, LobbyUI& lobby) {
    // Read from the field instead of being looked up again, so chapterRewardObj must be stored
    // before this runs. If it is null, nothing is made and chapterRewardUI stays unset.
    engine::GameObject* boxObject = lobby.chapterRewardObj;
    if (boxObject == nullptr) return;
    // The track sits on the lobby root and the box component on the button object. Each can reach
    // the other: the box through chapterRewardUI, the track through its chapterRewardButtonObjs
    // list.
    auto* track = root->AddComponent<ChapterRewardUI>();
    track->lobbyUI = &lobby;
    lobby.chapterRewardUI = track;
    track->textPopupRoot = boxObject;
    auto* box = boxObject->AddComponent<ChapterRewardButtonObj>();
    box->chapterRewardUI = track;
    box->rewardButton = boxObject->GetComponent<engine::UIButton>();
    if (box->rewardButton != nullptr) box->rewardButton->onClick.Add(engine::Action::Of(box, &ChapterRewardButtonObj::RewardClick));
    // The results of this helper are used below without a null test, because a child the template
    // does not have is made on the spot.
    const auto child = [boxObject](const char* name) { return engine::ChildOrMade(boxObject, name); };
    engine::GameObject* picture = child("Box");
    box->chapterSprite = picture->GetComponent<engine::UISprite>();
    // The atlas, picture and 120 by 110 size apply only to a sprite made here; a sprite that came
    // with the template keeps its own settings.
    if (box->chapterSprite == nullptr) {
        box->chapterSprite = picture->AddComponent<engine::UISprite>();
        box->chapterSprite->SetAtlas("UI");
        box->chapterSprite->SetSpriteName("chapter_box");
        box->chapterSprite->SetDimensions(120, 110);
    }
    // Both tweens are attached switched off, so the box stays still until something enables them.
    // PING_PONG makes the scale run up to 1.1 in x and y and back again, where a plain loop would
    // jump to its start.
    box->rewardRedDotTweenScale = picture->AddComponent<engine::TweenScale>();
    box->rewardRedDotTweenScale->to = {1.1f, 1.1f, 1};
    box->rewardRedDotTweenScale->style = engine::Tweener::Style::PING_PONG;
    box->rewardRedDotTweenScale->SetEnabled(false);
    box->rewardRedDotTweenRotation = picture->AddComponent<engine::TweenRotation>();
    box->rewardRedDotTweenRotation->style = engine::Tweener::Style::PING_PONG;
    box->rewardRedDotTweenRotation->SetEnabled(false);
    engine::GameObject* label = child("Label");
    box->chapterLabel = label->GetComponent<engine::UILabel>();
    if (box->chapterLabel == nullptr) box->chapterLabel = label->AddComponent<engine::UILabel>();
    box->redDotObj = child("RedDot");
    box->redDotObj->SetActive(false);
    // The list is replaced by this one entry, not added to, so the track works with a single box.
    track->chapterRewardButtonObjs = {box};
    engine::GameObject* info = child("RewardInfo");
    // The preview is put at y = 90 in the box's local space, whether the template had the object
    // or it was just made.
    info->transform().SetLocalPosition({0, 90, 0});
    track->rewardInfoObj = info;
    engine::GameObject* bg = engine::FindChild(info, "Bg");
    // A background made here gets its sprite at once. One from the template is expected to carry a
    // sprite already, as rewardInfoBg takes whatever GetComponent finds.
    if (bg == nullptr) {
        bg = engine::GameObject::Create("Bg", info);
        bg->AddComponent<engine::UISprite>()->SetDimensions(118, 130);
    }
    track->rewardInfoBg = bg->GetComponent<engine::UISprite>();
    // A press anywhere closes the preview.
    if (info->GetComponent<PressCloseObj>() == nullptr) info->AddComponent<PressCloseObj>();
    // Switched off last, once its parts are in place, so the lobby opens with the preview hidden.
    info->SetActive(false);
}

// The package buttons by index, each opening the screen of its package number: 0 the first buy,
// 1 the passes, 2 the monthly package, 3 the piggy bank. The others have their own taps (5 remove
// ads, 6 the start bonus, 7 the discount offer) or no screen yet (4).
void LinkPackageButtons(engine::GameObject* buttons, LobbyUI& lobby) {
    // The order is the mapping: a position in this array is a button's index, so FIRSTBUY belongs
    // to the first child and PIGGYBANK to the fourth.
    static constexpr int kPackages[] = {LobbyPackageTab::FIRSTBUY, LobbyPackageTab::PASS, LobbyPackageTab::MONTHLY,
                                        LobbyPackageTab::PIGGYBANK};
    auto* tab = buttons->AddComponent<LobbyPackageTab>();
    tab->lobbyUI = &lobby;
    lobby.lobbyPackageTab = tab;
    // Buttons are numbered here by their order among the children, while LinkButtons reaches the
    // same buttons by name, such as Package0 or Package5. The child order and the numbers in the
    // names have to agree, or a button gets the tap of one package and the red dot of another.
    for (engine::Transform* child : buttons->transform().Children()) {
        auto* button = child->gameObject()->AddComponent<LobbyPackageButton>();
        button->lobbyPackageTab = tab;
        button->iconSprite = Widget<engine::UISprite>(child->gameObject(), "Icon");
        // Taken before the push_back below, so with a list that starts empty the first child gets
        // 0. Index 3 still gets a package number and a tap here; index 4 gets neither.
        const std::size_t index = lobby.packageButtonObjs.size();
        if (index < std::size(kPackages)) {
            button->packageUid = kPackages[index];
            if (auto* tap = child->gameObject()->GetComponent<engine::UIButton>()) {
                tap->onClick.Add(engine::Action::Of(button, &LobbyPackageButton::ButtonClick));
            }
        }
        // Buttons without a package number are added too; leaving them out would shift the index
        // of those that follow.
        lobby.packageButtonObjs.push_back(child->gameObject());
    }
}

void LinkScene(engine::GameObject* root) {
    // LobbySceneManager::Start asks PrefabManager for the name of the lobby template, so this list
    // has to be available by then.
    if (auto* prefabs = Part(root, "PrefabManager")) PrefabManager::AddFromContent(prefabs, "Lobby/PrefabManager");
    // The tournament screen's boss preview shows the pictures the run's first-meeting cards show.
    if (auto* sprites = Part(root, "SpriteManager")) PrefabManager::AddSceneComponent(sprites, "Game/SpriteManager");
    if (auto* popups = Part(root, "PopupManager")) {
        // The cast gives null both when nothing was added and when the added component is of
        // another type. A plain PopupManager then takes its place, since LobbyUI needs one to make
        // its quit popup.
        if (dynamic_cast<PopupManager*>(PrefabManager::AddSceneComponent(popups, "Lobby/PopupManager")) == nullptr) {
            popups->AddComponent<PopupManager>();
        }
    }
    engine::GameObject* start = Part(root, "LobbySceneManager");
    // This component is what places the lobby, so it goes on the scene root when its own object is
    // absent.
    auto* manager = (start != nullptr ? start : root)->AddComponent<LobbySceneManager>();
    manager->uiRoot = Part(root, "UIRoot");
}

// The content and menu buttons with their dots; a button the template lacks is left out.
void LinkButtons(engine::GameObject* root, LobbyUI& lobby) {
    using Dot = engine::GameObject* LobbyUI::*;
    // One row of the button table. The members point into the LobbyUI class and not into one
    // controller, so the table can be static while the controller comes in as an argument. A null
    // member means there is nothing of that kind to link.
    struct Entry {
        const char* path;
        engine::UIButton* LobbyUI::*button;
        Dot redDot;
        Dot greenDot;
        void (LobbyUI::*click)();
    };
    // Package0, Package1 and Package3 have no click here because LinkPackageButtons binds their
    // taps; a handler in this table would make one tap do two things. Package5 to Package7 are the
    // reverse: they get no package number there, so their handlers are here. LevelRewardButton
    // only has its button stored.
    static const Entry kButtons[] = {
        {"BottomButtons/ShopButton", &LobbyUI::shopButton, &LobbyUI::shopRedDotObj, nullptr, &LobbyUI::ShopButtonClick},
        {"BottomButtons/ItemButton", &LobbyUI::itemButton, &LobbyUI::itemRedDotObj, &LobbyUI::itemGreenDotObj,
         &LobbyUI::InventoryButtonClick},
        {"BottomButtons/CharacterButton", nullptr, nullptr, nullptr, &LobbyUI::CharacterButtonClick},
        {"BottomButtons/AbilityButton", &LobbyUI::abilityButton, &LobbyUI::abilityRedDotObj, &LobbyUI::abilityGreenDotObj,
         &LobbyUI::AbilityButtonClick},
        {"AchievementButton", &LobbyUI::achievementButton, &LobbyUI::achievementRedDotObj, nullptr,
         &LobbyUI::AchievementButtonClick},
        {"SeasonPassButton", &LobbyUI::seasonPassButton, &LobbyUI::seasonPassRedDotObj, nullptr,
         &LobbyUI::SeasonPassButtonClick},
        {"PatrolButton", &LobbyUI::patrolButton, &LobbyUI::patrolRedDotObj, nullptr, &LobbyUI::PatrolButtonClick},
        {"HardModeButton", &LobbyUI::hardModeButton, &LobbyUI::hardModeRedDotObj, nullptr, &LobbyUI::HardModeButtonClick},
        {"SpecialDungeonButton", &LobbyUI::specialDungeonButton, &LobbyUI::specialDungeonRedDotObj, nullptr,
         &LobbyUI::SpecialDungeonButtonClick},
        {"InfiniteDungeonButton", &LobbyUI::infiniteDungeonButton, &LobbyUI::infiniteModeRedDotObj, nullptr,
         &LobbyUI::InfiniteModeButtonClick},
        {"PostButton", nullptr, &LobbyUI::postRedDotObj, nullptr, &LobbyUI::PostButtonClick},
        {"LevelRewardButton", &LobbyUI::levelRewardButton, nullptr, nullptr, nullptr},
        {"OptionButton", nullptr, &LobbyUI::optionRedDotObj, nullptr, &LobbyUI::OptionButtonClick},
        {"AttendanceButton", nullptr, &LobbyUI::attendanceRedDotObj, nullptr, &LobbyUI::AttendanceButtonClick},
        {"AccruePackageButton", nullptr, &LobbyUI::accruePackageRedDotObj, nullptr, &LobbyUI::AccruePackageButtonClick},
        {"EventTab/Button0", nullptr, nullptr, nullptr, &LobbyUI::EventAchievementButtonClick},
        {"EventTab/Button1", nullptr, nullptr, nullptr, &LobbyUI::EventDungeonButtonClick},
        {"EventTab/Button2", nullptr, nullptr, nullptr, &LobbyUI::EventAchievementWeekButtonClick},
        {"PackageTab/Package0", nullptr, &LobbyUI::firstBuyPackageRedDotObj, nullptr, nullptr},
        {"PackageTab/Package1", nullptr, &LobbyUI::growthFundRedDotObj, nullptr, nullptr},
        {"PackageTab/Package3", nullptr, &LobbyUI::piggyBankRedDotObj, nullptr, nullptr},
        {"PackageTab/Package5", nullptr, nullptr, nullptr, &LobbyUI::RemoveAdsButtonClick},
        {"PackageTab/Package6", nullptr, nullptr, nullptr, &LobbyUI::StartBonusButtonClick},
        {"PackageTab/Package7", nullptr, nullptr, nullptr, &LobbyUI::DiscountFreeButtonClick},
    };
    // The ShopButton row, for example, sets lobby.shopButton to the object's UIButton and
    // lobby.shopRedDotObj to its "RedDot" child, skips the green dot, and adds ShopButtonClick to
    // the button.
    for (const Entry& entry : kButtons) {
        engine::GameObject* object = Part(root, entry.path);
        if (object == nullptr) continue;
        auto* button = object->GetComponent<engine::UIButton>();
        // Stored even when the object has no UIButton, so the field can be null although the
        // object exists.
        if (entry.button != nullptr) lobby.*entry.button = button;
        // Dots are looked up without logging: a button that lacks one leaves the field null, and
        // code that shows dots has to allow for that.
        if (entry.redDot != nullptr) lobby.*entry.redDot = engine::FindChild(object, "RedDot");
        if (entry.greenDot != nullptr) lobby.*entry.greenDot = engine::FindChild(object, "GreenDot");
        if (entry.click != nullptr && button != nullptr) button->onClick.Add(engine::Action::Of(&lobby, entry.click));
    }
    lobby.bottomButtonRoot = Part(root, "BottomButtons");
    // A second dot on the infinite dungeon button, apart from the one the table stores in
    // infiniteModeRedDotObj.
    lobby.arenaRedDotObj = Part(root, "InfiniteDungeonButton/ArenaRedDot");
    lobby.chapterRewardObj = Part(root, "ChapterRewardButton");
    LinkChapterReward(root, lobby);
    LinkReviewPopup(root, lobby);
    lobby.packageTabObj = Part(root, "PackageTab");
    lobby.eventRedDotObjs[0] = Part(root, "EventTab/Button0/RedDot");
    // Slot 1 holds the dot of Button2, the seven-day event. No slot is filled for Button1, so slot
    // numbers are not button numbers.
    lobby.eventRedDotObjs[1] = Part(root, "EventTab/Button2/RedDot");
    LinkEventButtons(root, lobby);
    if (engine::GameObject* timer = Part(root, "PackageTab/Package6/Timer")) {
        lobby.startBonusTimer = timer->AddComponent<Timer>();
    }
    // The three screens here are components added to objects the template already holds. Each gets
    // its lobby pointer straight after it is added, and an absent object leaves the lobby's field
    // null.
    if (engine::GameObject* mode = Part(root, "ModeUI")) {
        lobby.modeUI = mode->AddComponent<ModeUI>();
        lobby.modeUI->lobbyUI = &lobby;
    }
    if (engine::GameObject* dungeons = Part(root, "SpecialDungeonUI")) {
        lobby.specialDungeonUI = dungeons->AddComponent<SpecialDungeonUI>();
        lobby.specialDungeonUI->lobbyUI = &lobby;
    }
    if (engine::GameObject* patrol = Part(root, "PatrolUI")) {
        lobby.patrolUI = patrol->AddComponent<PatrolUI>();
        lobby.patrolUI->lobbyUI = &lobby;
    }
    lobby.rewardEffectRoot = Part(root, "RewardEffectRoot");
}

}  // namespace

void LinkLobbyTemplate(engine::GameObject* root) {
    // The controller goes on first because the steps below fill its fields and bind handlers to
    // it.
    auto* lobby = root->AddComponent<LobbyUI>();
    lobby->UIListRoot = Part(root, "UIListRoot");
    lobby->textPopupRoot = Part(root, "TextPopupRoot");
    lobby->resetPopup = Part(root, "ResetPopup");
    lobby->clearBlockObj = Part(root, "ClearBlock");
    if (auto* timer = Part(root, "ResetTimer")) lobby->resetTimer = timer->AddComponent<Timer>();
    lobby->stageButtonLabel = Widget<engine::UILabel>(root, "StageButton/Label");
    // Null is accepted so that a lookup can be passed straight in; Widget has already logged the
    // miss.
    const auto bind = [lobby](engine::UIButton* button, void (LobbyUI::*click)()) {
        if (button != nullptr) button->onClick.Add(engine::Action::Of(lobby, click));
    };
    bind(Widget<engine::UIButton>(root, "StageButton"), &LobbyUI::StageSelectButtonClick);
    bind(Widget<engine::UIButton>(root, "StageLeftButton"), &LobbyUI::StageLeftButton);
    bind(Widget<engine::UIButton>(root, "StageRightButton"), &LobbyUI::StageRightButton);
    // Kept as an object besides the button binding, because LobbyUI::Start takes the sprite from
    // it to choose the picture for Korean or other pages.
    lobby->communityButtonObj = Part(root, "CommunityButton");
    bind(Widget<engine::UIButton>(root, "CommunityButton"), &LobbyUI::OnClickCommunityButton);
    lobby->betaInfoPopup = Part(root, "BetaInfoPopup");
    lobby->testBuffButtonLabel = Widget<engine::UILabel>(root, "DeveloperButtons/TestBuffLabel");
#ifdef RUNSLASH_DEBUG_TOOLS
    // The handlers named in this block are defined in LobbyUI only under the same switch, so
    // binding them outside it would break the build.
    bind(Widget<engine::UIButton>(root, "DeveloperButtons/BetaButton"), &LobbyUI::BetaButtonClick);
    bind(Widget<engine::UIButton>(root, "BetaInfoPopup/CloseButton"), &LobbyUI::BetaInfoCloseButtonClick);
    for (int character = 1; character <= 3; ++character) {
        // The number is captured by value, so each button keeps its own after the loop has ended:
        // TestButton2 calls TestCharacterButtonClick(2).
        if (auto* test = Widget<engine::UIButton>(root, ("DeveloperButtons/TestButton" + std::to_string(character)).c_str())) {
            test->onClick.Add(engine::Action([lobby, character] { lobby->TestCharacterButtonClick(character); }));
        }
    }
#else
    // The developer controls go with the debug tools.
    if (engine::GameObject* developer = Part(root, "DeveloperButtons")) developer->SetActive(false);
#endif
    lobby->tutorialCheckObj = Part(root, "TutorialCheck");
    lobby->tutorialCheckButton = Widget<engine::UIButton>(root, "TutorialCheck/Button");
    lobby->tutorialCheckButtonLabel = Widget<engine::UILabel>(root, "TutorialCheck/Button/Label");
    bind(lobby->tutorialCheckButton, &LobbyUI::TutorialCheckButtonClick);
    lobby->stageClearMapLabel = Widget<engine::UILabel>(root, "StageClearMapLabel");
    lobby->playButtonObj = Part(root, "PlayButton");
    if (auto* button = Widget<engine::UIButton>(root, "PlayButton")) {
        // Holds a handle, not a bare pointer: if the controller is gone when the tap arrives, Get
        // gives null and nothing is started.
        button->onClick.Add(engine::Action([lobby = engine::Handle<LobbyUI>(lobby)] {
            if (LobbyUI* shown = lobby.Get()) shown->PlayButtonClick();
        }));
    }
    lobby->seasonLevelLabel = Widget<engine::UILabel>(root, "SeasonPassButton/Level");
    lobby->seasonExpLabel = Widget<engine::UILabel>(root, "SeasonPassButton/Exp");
    lobby->seasonExpProgressBar = Widget<engine::UIProgressBar>(root, "SeasonPassButton/ExpBar");
    if (auto* quest = Part(root, "MainQuest")) LinkMainQuest(quest, *lobby);
    if (auto* popup = Part(root, "GetItemPopup")) lobby->getItemPopup = popup->AddComponent<GetItemPopup>();
    if (auto* popup = Part(root, "MonthlyPackagePopup")) {
        lobby->monthlyPackagePopup = popup->AddComponent<MonthlyAmountPackageUI>();
        lobby->monthlyPackagePopup->lobbyUI = lobby;
    }
    if (auto* panel = Part(root, "RemoveAdsUI")) {
        lobby->removeAdsUI = panel->AddComponent<RemoveAdsUI>();
        lobby->removeAdsUI->lobbyUI = lobby;
    }
    if (auto* popup = Part(root, "PiggyBankPackagePopup")) {
        lobby->piggyBankPackagePopup = popup->AddComponent<PiggyBankPackageUI>();
        lobby->piggyBankPackagePopup->lobbyUI = lobby;
    }
    if (auto* popup = Part(root, "FirstBuyPackagePopup")) {
        lobby->firstBuyPackagePopup = popup->AddComponent<FirstBuyPackageUI>();
        lobby->firstBuyPackagePopup->lobbyUI = lobby;
    }
    // The package tab holds the eight buttons: it shows with the season pass unlock.
    if (engine::GameObject* tab = Part(root, "PackageTab")) LinkPackageButtons(tab, *lobby);
    if (auto* popup = Part(root, "LevelUpPopup")) lobby->levelUpRewardPopup = popup->AddComponent<LevelUpPopup>();
    if (auto* popup = Part(root, "PlayerInfoPopup")) {
        lobby->playerInfoPopup = popup->AddComponent<PlayerInfoPopup>();
        lobby->playerInfoPopup->lobbyUI = lobby;
    }
    if (auto* panel = Part(root, "ChangeNicknameUI")) {
        lobby->changeNicknameUI = panel->AddComponent<ChangeNicknameUI>();
        lobby->changeNicknameUI->lobbyUI = lobby;
    }
    // The field takes the lookup result before the test, and EquipmentPopup is added only when
    // there is an object to carry it.
    if ((lobby->equipmentInfoObj = Part(root, "EquipmentInfo")) != nullptr) lobby->equipmentInfoObj->AddComponent<EquipmentPopup>();
    LinkTopBar(root, *lobby);
    LinkButtons(root, *lobby);
}

bool BuildLobbyScene() {
    // Current() is used without a test, so an application has to exist before this is called.
    auto& templates = engine::Application::Current()->templates();
    // Runs ahead of the template check, so it has been done even when the answer below is false.
    RegisterTutorials(templates);
    if (!templates.Contains(kLobbySceneTemplate)) {
        engine::Log::Error("The Lobby scene template {} is missing", kLobbySceneTemplate);
        return false;
    }
    // The scene is created without a parent. A null result also answers false, this time with no
    // log line from this function.
    return templates.InstantiateData(kLobbySceneTemplate, nullptr, LinkScene) != nullptr;
}
