/*
 * Sets up the start scene in two stages: the managers that outlive it, then the components and
 * links on an instance of its template. BuildStartScene makes the managers first, runs Link on the
 * template's root, and adds the two notice popups once the scene is in place. Missing template
 * parts are logged and left as null links, so the scene can still come up without them. Popup
 * placement goes through StartSceneManager::instance and its popupRoot, so it works only after the
 * controller is awake and linked.
 */
#include "online/StartScene.h"

#include "client/AtlasManager.h"
#include "client/FontManager.h"
#include "client/PopupManager.h"
#include "client/PopupObj.h"
#include "client/ScreenPopupObj.h"
#include "client/SoundManager.h"
#include "data/DBManager.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "online/AdsManager.h"
#include "online/AgreementUI.h"
#include "online/AnalyticsManager.h"
#include "online/ExceptionLogCheck.h"
#include "online/FallbackRewardedAds.h"
#include "online/FirstCheckFps.h"
#include "online/LoginManager.h"
#include "online/LoginUI.h"
#include "online/PrimaryRewardedAds.h"
#include "online/ServerScriptManager.h"
#include "online/StartSceneManager.h"
#include "online/TimeServer.h"
#include "online/TimeServerReconnect.h"
#include "run/MapManager.h"

namespace {

template <typename T>
T* MakeOnce(const char* name) {
    // Null here means the manager already exists, not that making it failed. Callers use the
    // answer to run first-time setup only on a new one.
    if (T::instance != nullptr) return nullptr;
    return engine::GameObject::Create(name)->AddComponent<T>();
}

void MakeKeptManagers(backend::Client& client) {
    MakeOnce<DBManager>("DBManager");
    MakeOnce<MapManager>("MapManager");
    MakeOnce<SoundManager>("SoundManager");
    MakeOnce<AtlasManager>("AtlasManager");
    MakeOnce<FontManager>("FontManager");
    if (TimeServer* clock = MakeOnce<TimeServer>("TimeServer")) {
        // Switched on by the clock itself when the device goes offline.
        clock->timeServerReconnect = clock->gameObject()->AddComponent<TimeServerReconnect>();
        clock->timeServerReconnect->SetEnabled(false);
    }
    // Outside the block above, so a clock kept from an earlier build is also given the client of
    // this one.
    if (TimeServer::instance != nullptr) TimeServer::instance->SetClient(&client);
    // Set before the login manager is made, so the client is already there when that component
    // wakes.
    LoginManager::client = &client;
    MakeOnce<LoginManager>("LoginManager");
    if (ServerScriptManager* gateway = MakeOnce<ServerScriptManager>("ServerScriptManager")) gateway->SetClient(&client);
    // Both ad networks sit on the manager's own object and are linked only when it is new, so a
    // rebuilt scene does not add them twice.
    if (AdsManager* ads = MakeOnce<AdsManager>("AdsManager")) {
        ads->primaryAds = ads->gameObject()->AddComponent<PrimaryRewardedAds>();
        ads->fallbackAds = ads->gameObject()->AddComponent<FallbackRewardedAds>();
    }
    if (ExceptionLogCheck* collector = MakeOnce<ExceptionLogCheck>("ExceptionLogCheck")) {
        engine::GameObject::DontDestroyOnLoad(collector->gameObject());
    }
    MakeOnce<AnalyticsManager>("AnalyticsManager");
}

engine::GameObject* Part(engine::GameObject* root, const char* path) {
    // Paths run from the template's root with slashes between levels, as in
    // "UIRoot/Titles/title_korean".
    engine::GameObject* found = engine::FindChild(root, path);
    if (found == nullptr) engine::Log::Error("The Start scene template has no {}", path);
    return found;
}

template <typename T>
T* Widget(engine::GameObject* root, const char* path) {
    engine::GameObject* object = Part(root, path);
    T* widget = object != nullptr ? object->GetComponent<T>() : nullptr;
    // A missing object has already been logged by Part, so this reports only an object that lacks
    // the component, and each problem gives one message.
    if (object != nullptr && widget == nullptr) engine::Log::Error("The Start scene's {} has no widget", path);
    return widget;
}

StartSceneManager* Link(engine::GameObject* root) {
    engine::GameObject* controller = Part(root, "StartSceneManager");
    // Without its own object the controller goes on the root, so Link always has a controller to
    // fill and return.
    auto* start = (controller != nullptr ? controller : root)->AddComponent<StartSceneManager>();
    start->firstCheckFps = start->gameObject()->AddComponent<FirstCheckFps>();
    if (auto* popups = Part(root, "PopupManager")) popups->AddComponent<PopupManager>();
    start->title_korean = Part(root, "UIRoot/Titles/title_korean");
    start->title_english = Part(root, "UIRoot/Titles/title_english");
    start->title_japaness = Part(root, "UIRoot/Titles/title_japaness");
    start->title_cn = Part(root, "UIRoot/Titles/title_cn");
    start->title_fr = Part(root, "UIRoot/Titles/title_fr");
    start->title_de = Part(root, "UIRoot/Titles/title_de");
    start->title_es = Part(root, "UIRoot/Titles/title_es");
    start->progressBar = Widget<engine::UIProgressBar>(root, "UIRoot/ProgressBar");
    start->progressLabel = Widget<engine::UILabel>(root, "UIRoot/ProgressLabel");
    if (auto* overlay = Part(root, "UIRoot/ScreenPopup")) start->screenPopupObj = overlay->AddComponent<ScreenPopupObj>();
    if (auto* overlay = Part(root, "UIRoot/ScreenTextPopup")) {
        start->screenTextPopupObj = overlay->AddComponent<ScreenPopupObj>();
    }
    if (auto* panel = Part(root, "UIRoot/LoginUI")) start->loginUI = panel->AddComponent<LoginUI>();
    if (auto* panel = Part(root, "UIRoot/AgreementUI")) start->agreementUI = panel->AddComponent<AgreementUI>();
    start->popupRoot = Part(root, "UIRoot/PopupRoot");
    return start;
}

// A hidden popup of the scene's popup maker under the popup root.
PopupObj* ScenePopup() {
    // The popup maker is a component that Link adds, so this gives a popup only after the template
    // has been built.
    PopupObj* popup = PopupManager::instance != nullptr ? PopupManager::instance->CreateNormalPopup(1) : nullptr;
    if (popup == nullptr) {
        engine::Log::Error("The Start scene cannot make its popups");
        return nullptr;
    }
    PlaceOnStartScene(*popup);
    // Only the ui part is switched off. NetworkCheckPopupIsOpen reads that same flag, so a new
    // popup counts as closed until it is opened.
    if (popup->ui != nullptr) popup->ui->SetActive(false);
    return popup;
}

}  // namespace

bool PlaceOnStartScene(PopupObj& popup) {
    StartSceneManager* start = StartSceneManager::instance;
    // Checked before anything is changed, so a popup that cannot be placed keeps its parent,
    // position and scale.
    if (start == nullptr || start->popupRoot == nullptr) return false;
    engine::Transform& placed = popup.gameObject()->transform();
    placed.SetParent(&start->popupRoot->transform(), false);
    // Local position and scale are relative to the parent, so they are set after the popup has
    // been moved under the root.
    placed.SetLocalPosition({});
    placed.SetLocalScale(engine::Vector3::One());
    return true;
}

StartSceneManager* BuildStartScene(backend::Client& client) {
    // The managers are made before the template is checked, so they remain even when this method
    // answers nullptr.
    MakeKeptManagers(client);
    auto& templates = engine::Application::Current()->templates();
    if (!templates.Contains(kStartSceneTemplate)) {
        engine::Log::Error("The Start scene template {} is missing", kStartSceneTemplate);
        return nullptr;
    }
    StartSceneManager* start = nullptr;
    templates.InstantiateData(kStartSceneTemplate, nullptr, [&start](engine::GameObject* root) { start = Link(root); });
    // A null start means the link step never ran. A different instance means the new controller
    // woke beside an existing one and destroyed itself, so the pointer is compared but not used.
    if (start == nullptr || StartSceneManager::instance != start) return nullptr;
    // Popups come from the scene's popup maker, which is awake only now.
    start->networdCheckPopup = ScenePopup();
    // The login panel gets a popup of its own, so its notice and the controller's do not share
    // texts or button actions.
    if (start->loginUI != nullptr) start->loginUI->networdCheckPopup = ScenePopup();
    return start;
}
