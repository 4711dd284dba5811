// The lobby's panels: each made from its template kind under the panel root, in a fixed order.
#include "lobby/LobbyUI.h"

#include "client/MultiStringLabel.h"
#include "client/PrefabManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Templates.h"
#include "equipment/AbilityUI.h"
#include "equipment/CharacterUI.h"
#include "equipment/InventoryUI.h"
#include "equipment/ReforgePopup.h"
#include "events/AchievementUI.h"
#include "events/AttendanceUI.h"
#include "events/BingoEventUI.h"
#include "events/EventAchievementUI.h"
#include "events/EventAchievementWeekUI.h"
#include "events/EventAttendanceUI.h"
#include "events/EventDungeonUI.h"
#include "events/PostUI.h"
#include "events/StartBonusUI.h"
#include "lobby/LevelRewardUI.h"
#include "lobby/OptionUI.h"
#include "lobby/PlayerInfoUI.h"
#include "modes/HardModeUI.h"
#include "modes/InfiniteModeUI.h"
#include "modes/StageSelectUI.h"
#include "modes/TournamentUI.h"
#include "shop/ShopUI.h"
#include "shop/packages/AccruePackageUI.h"
#include "shop/packages/DiscountFreePackageUI.h"
#include "shop/packages/PiggyBankPackageUI.h"
#include "shop/passes/GrowthPackageUI.h"
#include "shop/passes/HuntingPassUI.h"
#include "shop/passes/PassRootUI.h"
#include "shop/passes/SeasonPassUI.h"
#include "shop/passes/StagePassUI.h"

namespace {

// Builds the template of a panel kind under parent at the origin with scale 1, with the panel's
// component added before it wakes; nullptr (logged) when the kind has no template.
template <typename T>
T* Make(PrefabManager::UI kind, engine::GameObject* parent, bool localised = true) {
    // A missing prefab manager yields an empty name and so ends in the same logged failure as an
    // unknown kind.
    const std::string prefab = PrefabManager::instance != nullptr ? PrefabManager::instance->GetUIPrefab(kind) : "";
    auto& templates = engine::Application::Current()->templates();
    if (prefab.empty() || !templates.Contains(prefab)) {
        engine::Log::Error("The lobby has no template for panel kind {}", static_cast<int>(kind));
        return nullptr;
    }
    T* panel = nullptr;
    // The callback writes panel by reference, so it has to run before InstantiateData returns,
    // while this local still exists.
    engine::GameObject* object = templates.InstantiateData(prefab, parent, [&panel](engine::GameObject* root) {
        // A template root that already carries the component keeps it; adding another would leave
        // two of the same panel on one object.
        panel = root->GetComponent<T>();
        if (panel == nullptr) panel = root->AddComponent<T>();
    });
    if (object == nullptr) return nullptr;
    object->transform().SetLocalPosition({});
    object->transform().SetLocalScale(engine::Vector3::One());
    if (localised) MultiStringLabel::AddToAllLabels(object);
    return panel;
}

// The usual steps of a made panel: its back reference, then closed.
template <typename T>
T* MakeClosed(T*& field, PrefabManager::UI kind, LobbyUI* lobby, bool localised = true) {
    // An existing panel returns nullptr just like a failed one. Callers therefore read a non-null
    // result as freshly made, and their Init or click hook does not run twice on the same panel.
    if (field != nullptr) return nullptr;
    field = Make<T>(kind, lobby->UIListRoot, localised);
    if (field == nullptr) return nullptr;
    field->lobbyUI = lobby;
    field->UIOff();
    return field;
}

}  // namespace

// Makes each panel whose field is still empty, so a repeated call fills gaps without replacing
// what exists. A panel without a template leaves its field null and the rest still go on. The Init
// calls on piggyBankPackagePopup and playerInfoUI are not guarded this way and run on every call.
void LobbyUI::CreateUI() {
    using UI = PrefabManager::UI;
    // The shop and the character panel pass false, which skips adding MultiStringLabel to their
    // labels.
    MakeClosed(shopUI, UI::SHOP, this, false);
    MakeClosed(characterUI, UI::CHARACTER, this, false);
    // Spelled out because the order differs from MakeClosed: the inventory is fully set up while
    // still open and closed last, whereas the other panels are closed before their Init.
    if (inventoryUI == nullptr && (inventoryUI = Make<InventoryUI>(UI::INVENTORY, UIListRoot)) != nullptr) {
        inventoryUI->lobbyUI = this;
        inventoryUI->SetRarityDic();
        inventoryUI->Init();
        inventoryUI->CreateReforgePopup();
        // The reforge popup is expected only after CreateReforgePopup has run, and may still be
        // absent.
        if (inventoryUI->reforgePopup != nullptr) inventoryUI->reforgePopup->Init();
        inventoryUI->UIOff();
    }
    if (MakeClosed(seasonPassUI, UI::SEASONPASS, this) != nullptr) seasonPassUI->Init();
    if (abilityUI == nullptr && (abilityUI = Make<AbilityUI>(UI::ABILITY, UIListRoot)) != nullptr) {
        // Runs before lobbyUI is set, so AbilityUI::Init cannot rely on the back reference.
        abilityUI->Init();
        abilityUI->lobbyUI = this;
        abilityUI->lastSelect = -1;
        abilityUI->UIOff();
    }
    if (MakeClosed(tournamentUI, UI::TOURNAMENT, this) != nullptr) tournamentUI->Init();
    if (MakeClosed(levelRewardUI, UI::LEVELREWARD, this) != nullptr && levelRewardButton != nullptr) {
        // Added only when the panel has just been made; hooking it on every call would make one
        // click open the panel several times.
        levelRewardButton->onClick.Add(engine::Action::Of(levelRewardUI, &LevelRewardUI::UIOn));
    }
    MakeClosed(eventAchievementUI, UI::EVENTACHIEVEMENT, this);
    MakeClosed(eventDungeonUI, UI::EVENTDUNGEON, this);
    MakeClosed(achievementUI, UI::ACHIEVEMENT, this);
    // Left as its template has it: the roll-over opens it.
    if (attendanceUI == nullptr && (attendanceUI = Make<AttendanceUI>(UI::ATTENDANCE, UIListRoot)) != nullptr) {
        attendanceUI->lobbyUI = this;
    }
    // Gets neither a back reference nor a UIOff here, so it stays as its template leaves it.
    if (optionUI == nullptr) optionUI = Make<OptionUI>(UI::OPTION, UIListRoot);
    MakeClosed(stageSelectUI, UI::STAGESELECT, this);
    MakeClosed(eventAchievementWeekUI, UI::EVENTACHIEVEMENTWEEK, this);
    MakeClosed(accruePackageUI, UI::ACCRUEPACKAGE, this);
    // Not made here: the popup is only initialised if the lobby already holds one.
    if (piggyBankPackagePopup != nullptr) piggyBankPackagePopup->Init();
    if (MakeClosed(postUI, UI::POST, this) != nullptr) postUI->Init();
    if (MakeClosed(infiniteModeUI, UI::INFINITEDUNGEON, this) != nullptr) infiniteModeUI->Init();
    // The three pass pages are made only together with a new root; when the root already exists
    // this whole block is skipped.
    if (MakeClosed(passRootUI, UI::PASSROOT, this) != nullptr) {
        // The pages hang under the root's own container, or under its ui object when it has none.
        engine::GameObject* tabs = passRootUI->passUIRoot != nullptr ? passRootUI->passUIRoot : passRootUI->ui;
        // Takes the pages' common base so that all three get the same steps. Both back references
        // are set before UIOff and Init, and a page whose template is missing is passed over.
        const auto page = [this](PassLadderUI* made) {
            if (made == nullptr) return;
            made->lobbyUI = this;
            made->passRootUI = passRootUI;
            made->UIOff();
            made->Init();
        };
        page(passRootUI->stagePassUI = Make<StagePassUI>(UI::STAGEPASS, tabs));
        page(passRootUI->huntingPassUI = Make<HuntingPassUI>(UI::HUNTINGPASS, tabs));
        // The growth page has no template of its own: it is part of the lobby's.
        page(passRootUI->growthPackageUI = engine::GameObject::Create("GrowthPackageUI", tabs)->AddComponent<GrowthPackageUI>());
    }
    MakeClosed(hardStageUI, UI::HARDMODE, this);
    MakeClosed(bingoEventUI, UI::BINGOEVENT, this);
    MakeClosed(eventAttendanceUI, UI::ATTENDANCEEVENT, this);
    MakeClosed(startBonusUI, UI::STARTBONUS, this);
    MakeClosed(discountFreePackageUI, UI::DFPACKAGE, this);
    // Comes last, when every panel above has been made or found to have no template.
    if (playerInfoUI != nullptr) playerInfoUI->Init();
}
