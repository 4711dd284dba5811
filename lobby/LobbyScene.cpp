#include "lobby/LobbyScene.h"

#include "client/PopupManager.h"
#include "client/PrefabManager.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "events/MainQuestUI.h"
#include "lobby/GetItemPopup.h"
#include "lobby/LevelUpPopup.h"
#include "lobby/LobbySceneManager.h"
#include "lobby/LobbyUI.h"
#include "lobby/PlayerInfoUI.h"
#include "lobby/StaminaRecoverTimer.h"
#include "shop/LobbyPackageButton.h"
#include "shop/MonthlyAmountPackageUI.h"
#include "shop/PiggyBankPackageUI.h"
#include "online/Timer.h"

namespace {

engine::GameObject* Part(engine::GameObject* root, const char* path) {
    engine::GameObject* found = engine::FindChild(root, path);
    if (found == nullptr) engine::Log::Error("The lobby template has no {}", path);
    return found;
}

template <typename T>
T* Widget(engine::GameObject* root, const char* path) {
    engine::GameObject* object = Part(root, path);
    T* widget = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (object != nullptr && widget == nullptr) engine::Log::Error("The lobby template's {} has no widget", path);
    return widget;
}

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
    info->staminaObj = Part(bar, "Money/Stamina");
    info->staminaLabel = Widget<engine::UILabel>(bar, "Money/Stamina/Label");
    info->abilityCoinObj = Part(bar, "Money/AbilityCoin");
    info->abilityCoinLabel = Widget<engine::UILabel>(bar, "Money/AbilityCoin/Label");
    if (auto* button = Widget<engine::UIButton>(bar, "Money/Stamina")) {
        button->onClick.Add(engine::Action::Of(info, &PlayerInfoUI::StaminaClick));
    }
    if (engine::GameObject* timer = Part(bar, "Money/Stamina/Timer")) {
        info->staminaTimer = timer->AddComponent<StaminaRecoverTimer>();
        info->staminaTimer->timerLabel = timer->GetComponent<engine::UILabel>();
    }
}

void LinkScene(engine::GameObject* root) {
    if (auto* prefabs = Part(root, "PrefabManager")) PrefabManager::AddFromContent(prefabs, "Lobby/PrefabManager");
    if (auto* popups = Part(root, "PopupManager")) {
        if (dynamic_cast<PopupManager*>(PrefabManager::AddSceneComponent(popups, "Lobby/PopupManager")) == nullptr) {
            popups->AddComponent<PopupManager>();
        }
    }
    engine::GameObject* start = Part(root, "LobbySceneManager");
    auto* manager = (start != nullptr ? start : root)->AddComponent<LobbySceneManager>();
    manager->uiRoot = Part(root, "UIRoot");
}

}  // namespace

void LinkLobbyTemplate(engine::GameObject* root) {
    auto* lobby = root->AddComponent<LobbyUI>();
    lobby->UIListRoot = Part(root, "UIListRoot");
    lobby->textPopupRoot = Part(root, "TextPopupRoot");
    lobby->resetPopup = Part(root, "ResetPopup");
    lobby->clearBlockObj = Part(root, "ClearBlock");
    if (auto* timer = Part(root, "ResetTimer")) lobby->resetTimer = timer->AddComponent<Timer>();
    lobby->stageButtonLabel = Widget<engine::UILabel>(root, "StageButton/Label");
    lobby->stageClearMapLabel = Widget<engine::UILabel>(root, "StageClearMapLabel");
    lobby->playButtonObj = Part(root, "PlayButton");
    if (auto* button = Widget<engine::UIButton>(root, "PlayButton")) {
        button->onClick.Add(engine::Action([lobby = engine::Handle<LobbyUI>(lobby)] {
            if (LobbyUI* shown = lobby.Get()) shown->PlayButtonClick();
        }));
    }
    lobby->seasonLevelLabel = Widget<engine::UILabel>(root, "SeasonPassButton/Level");
    lobby->seasonExpLabel = Widget<engine::UILabel>(root, "SeasonPassButton/Exp");
    lobby->seasonExpProgressBar = Widget<engine::UIProgressBar>(root, "SeasonPassButton/ExpBar");
    if (auto* quest = Part(root, "MainQuest")) lobby->mainQuestUI = quest->AddComponent<MainQuestUI>();
    if (auto* popup = Part(root, "GetItemPopup")) lobby->getItemPopup = popup->AddComponent<GetItemPopup>();
    if (auto* popup = Part(root, "MonthlyPackagePopup")) lobby->monthlyPackagePopup = popup->AddComponent<MonthlyAmountPackageUI>();
    if (auto* popup = Part(root, "PiggyBankPackagePopup")) {
        lobby->piggyBankPackagePopup = popup->AddComponent<PiggyBankPackageUI>();
    }
    if (engine::GameObject* buttons = Part(root, "PackageButtons")) {
        for (engine::Transform* child : buttons->transform().Children()) {
            auto* button = child->gameObject()->AddComponent<LobbyPackageButton>();
            button->iconSprite = Widget<engine::UISprite>(child->gameObject(), "Icon");
            lobby->packageButtonObjs.push_back(child->gameObject());
        }
    }
    if (auto* popup = Part(root, "LevelUpPopup")) lobby->levelUpRewardPopup = popup->AddComponent<LevelUpPopup>();
    LinkTopBar(root, *lobby);
}

bool BuildLobbyScene() {
    auto& templates = engine::Application::Current()->templates();
    if (!templates.Contains(kLobbySceneTemplate)) {
        engine::Log::Error("The Lobby scene template {} is missing", kLobbySceneTemplate);
        return false;
    }
    return templates.InstantiateData(kLobbySceneTemplate, nullptr, LinkScene) != nullptr;
}
