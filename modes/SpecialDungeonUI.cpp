#include "modes/SpecialDungeonUI.h"

#include "engine/FindChild.h"
#include "engine/ui/UIButton.h"
#include "lobby/LobbyUI.h"

#ifdef RUNSLASH_DEBUG_TOOLS
#include "data/DBManager.h"
#include "lobby/OptionUI.h"
#include "modes/DailyDungeonEffectData.h"
#include "online/LoginManager.h"
#endif

namespace {

using Start = bool (*)(LobbyUI&);

void Bind(engine::GameObject* root, const char* path, SpecialDungeonUI* panel, Start start) {
    auto* button = engine::FindChildComponent<engine::UIButton>(root, path);
    if (button == nullptr) return;
    button->onClick.Add(engine::Action([panel, start] {
        if (LobbyUI* lobby = panel->lobbyUI) start(*lobby);
    }));
}

#ifdef RUNSLASH_DEBUG_TOOLS
// The effect row of a kind at the position the developer panel's list entry gives; 0 for none.
int TestEffect(DailyDungeonEffectData::EffectType type, int chosen, const std::vector<int>& positions) {
    if (chosen <= 0 || chosen > static_cast<int>(positions.size()) || DBManager::instance == nullptr) return 0;
    const auto rows = DBManager::instance->GetDailyDungeonEffectTypeList(static_cast<int>(type));
    const int at = positions[static_cast<std::size_t>(chosen - 1)];
    if (rows == nullptr || at < 0 || at >= static_cast<int>(rows->size())) return 0;
    return (*rows)[static_cast<std::size_t>(at)]->uid;
}
#endif

}  // namespace

void SpecialDungeonUI::Awake() {
    LobbyPanel::Awake();
    engine::GameObject* root = Root();
    Bind(root, "DailyButton", this, [](LobbyUI& lobby) { return lobby.DailyDungeonButtonClick(); });
    Bind(root, "GoldButton", this, [](LobbyUI& lobby) { return lobby.GoldDungeonButtonClick(); });
    Bind(root, "ScrollButton", this, [](LobbyUI& lobby) { return lobby.ScrollDungeonButtonClick(); });
    Bind(root, "AdsGoldButton", this, [](LobbyUI& lobby) { return lobby.AdsGoldDungeonButtonClick(); });
    Bind(root, "AdsScrollButton", this, [](LobbyUI& lobby) { return lobby.AdsScrollDungeonButtonClick(); });
}

void SpecialDungeonUI::UIOn() {
#ifdef RUNSLASH_DEBUG_TOOLS
    if (const OptionUI* options = lobbyUI != nullptr ? lobbyUI->optionUI : nullptr) {
        using Type = DailyDungeonEffectData::EffectType;
        if (const int buff = TestEffect(Type::BUFF, options->dailyBuff, options->buffList)) {
            LoginManager::dailyDungenBuff[0] = buff;
        }
        if (const int debuff = TestEffect(Type::DEBUFF, options->dailyDebuff, options->debuffList)) {
            LoginManager::dailyDungenBuff[1] = debuff;
        }
    }
#endif
    LobbyPanel::UIOn();
}
