/*
 * Ties component type names to readers that fill a component's public fields from a JSON object.
 * Each reader passes the field's present value as the fallback, so content needs to name only what
 * it changes and the defaults stay in the component classes. Lists go through ListOf, which checks
 * every entry and throws on the first one refused. The key list after each reader repeats the keys
 * that reader asks for, so a field added to one belongs in the other too.
 */
#include "client/ClientComponentTypes.h"

#include "client/AtlasManager.h"
#include "client/CameraResolution.h"
#include "client/CameraShake.h"
#include "client/DetectRectChange.h"
#include "client/FontManager.h"
#include "client/InputObj.h"
#include "client/LabelSetting.h"
#include "client/MultiStringLabel.h"
#include "client/NormalPopup.h"
#include "client/PopupManager.h"
#include "client/PrefabManager.h"
#include "client/PressCloseObj.h"
#include "client/SpriteAnimation.h"
#include "client/SpriteAnimation_UI.h"
#include "client/SpriteManager.h"
#include "client/TextPopup.h"
#include "engine/anim/ContentFields.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentValues.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <utility>

namespace f = engine::contentfields;
using nlohmann::json;

namespace {

// A list whose entries read gives or refuses (nullopt); the fallback when the field is missing.
template <typename T, typename Read>
std::vector<T> ListOf(const json& data, std::string_view key, std::vector<T> fallback, const char* what, Read read) {
    // A list that is present replaces the fallback whole and is never merged with it, so an empty
    // list in the content empties the field.
    const json* v = f::Get(data, key);
    if (!v) return fallback;
    // Built only when something is refused; for uiPrefabs holding a number the text reads:
    // "uiPrefabs" must be a list of texts.
    const auto wrong = [&] { return std::invalid_argument("\"" + std::string(key) + "\" must be a list of " + what); };
    if (!v->is_array()) throw wrong();
    std::vector<T> out;
    for (const json& e : *v) {
        // One refused entry rejects the whole list, so no shortened list with shifted positions
        // can come out. Accepted entries keep their order and duplicates.
        std::optional<T> entry = read(e);
        if (!entry) throw wrong();
        out.push_back(std::move(*entry));
    }
    return out;
}

// The fallback is taken by value, so the caller's field is copied in and changes only when the
// result is assigned. If reading throws, that field still holds its old list.
std::vector<std::string> TextList(const json& data, std::string_view key, std::vector<std::string> fallback) {
    return ListOf(data, key, std::move(fallback), "texts", [](const json& e) {
        return e.is_string() ? std::optional(e.get<std::string>()) : std::nullopt;
    });
}

// [[atlas, sprite name], ...]
SpriteManager::Sprites SpriteList(const json& data, std::string_view key, SpriteManager::Sprites fallback) {
    // The lambda spells out its return type because its two returns, nullopt and a Sprite, would
    // not deduce to one type.
    return ListOf(data, key, std::move(fallback), "[atlas, sprite]", [](const json& e) -> std::optional<SpriteManager::Sprite> {
        // Exactly two texts are needed: ["ui", "coin"] passes, while ["ui"] and ["ui", 3] are
        // refused. The size is tested before e[0] and e[1] are touched.
        if (!e.is_array() || e.size() != 2 || !e[0].is_string() || !e[1].is_string()) return std::nullopt;
        return SpriteManager::Sprite{e[0].get<std::string>(), e[1].get<std::string>()};
    });
}

std::vector<int> IntegerList(const json& data, std::string_view key, std::vector<int> fallback) {
    // IntValue's result is handed on unchanged, so that function decides which numbers count as
    // whole.
    return ListOf(data, key, std::move(fallback), "whole numbers", [](const json& e) { return engine::IntValue(e); });
}

std::vector<engine::Vector3> VectorList(const json& data, std::string_view key, std::vector<engine::Vector3> fallback) {
    // The result is always wrapped in a filled optional, so ListOf never refuses a point itself;
    // how a malformed one is treated is up to ReadVector3.
    return ListOf(data, key, std::move(fallback), "points",
                  [](const json& e) { return std::optional(engine::ReadVector3(e)); });
}

}  // namespace

void RegisterClientComponentTypes(engine::ComponentTypes& types) {
    // These four are registered by name alone, with no reader and no keys.
    types.Register<NormalPopup>("NormalPopup");
    types.Register<TextPopup>("TextPopup");
    types.Register<PressCloseObj>("PressCloseObj");
    types.Register<DetectRectChange>("DetectRectChange");
    types.Register<PopupManager>("PopupManager", [](PopupManager& m, const json& d) {
        // Content that gives only textPopupPrefab leaves normalPopupPrefab and the lobby list at
        // the values the component already had.
        m.normalPopupPrefab = f::Text(d, "normalPopupPrefab", m.normalPopupPrefab);
        m.textPopupPrefab = f::Text(d, "textPopupPrefab", m.textPopupPrefab);
        m.lobbyPopupPrefabs = TextList(d, "lobbyPopupPrefabs", m.lobbyPopupPrefabs);
    }, {"normalPopupPrefab", "textPopupPrefab", "lobbyPopupPrefabs"});
    types.Register<PrefabManager>("PrefabManager", [](PrefabManager& m, const json& d) {
        // Prefabs are taken as plain texts in content order. Nothing is looked up here, so a
        // misspelt name passes this step without an error.
        m.uiPrefabs = TextList(d, "uiPrefabs", m.uiPrefabs);
        m.stageItemPrefabs = TextList(d, "stageItemPrefabs", m.stageItemPrefabs);
        m.enemyItemPrefabs = TextList(d, "enemyItemPrefabs", m.enemyItemPrefabs);
        m.playerCharacterPrefabs = TextList(d, "playerCharacterPrefabs", m.playerCharacterPrefabs);
        m.enemyCharacterPrefabs = TextList(d, "enemyCharacterPrefabs", m.enemyCharacterPrefabs);
        m.bossCharacterPrefabs = TextList(d, "bossCharacterPrefabs", m.bossCharacterPrefabs);
        m.stageBuffPrefabs = TextList(d, "stageBuffPrefabs", m.stageBuffPrefabs);
        m.equipmentBuffPrefabs = TextList(d, "equipmentBuffPrefabs", m.equipmentBuffPrefabs);
        m.dailyEffectPrefabs = TextList(d, "dailyEffectPrefabs", m.dailyEffectPrefabs);
        m.skillPrefabs = TextList(d, "skillPrefabs", m.skillPrefabs);
        m.subSkillPrefabs = TextList(d, "subSkillPrefabs", m.subSkillPrefabs);
        m.weaponPrefabs = TextList(d, "weaponPrefabs", m.weaponPrefabs);
        m.stageBGPrefabs = TextList(d, "stageBGPrefabs", m.stageBGPrefabs);
        m.mapObjectPrefabs = TextList(d, "mapObjectPrefabs", m.mapObjectPrefabs);
        m.bossAuraPrefab = f::Text(d, "bossAuraPrefab", m.bossAuraPrefab);
    }, {"uiPrefabs", "stageItemPrefabs", "enemyItemPrefabs", "playerCharacterPrefabs", "enemyCharacterPrefabs",
        "bossCharacterPrefabs", "stageBuffPrefabs", "equipmentBuffPrefabs", "dailyEffectPrefabs", "skillPrefabs",
        "subSkillPrefabs", "weaponPrefabs", "stageBGPrefabs", "mapObjectPrefabs", "bossAuraPrefab"});
    types.Register<AtlasManager>("AtlasManager", [](AtlasManager& m, const json& d) {
        // Each atlas name falls back to its own field alone; setting uiAtlas does not change
        // uiAtlas_new.
        m.uiAtlas = f::Text(d, "uiAtlas", m.uiAtlas);
        m.uiAtlas_new = f::Text(d, "uiAtlas_new", m.uiAtlas_new);
        m.iconAtlas = f::Text(d, "iconAtlas", m.iconAtlas);
        m.shopAtlas = f::Text(d, "shopAtlas", m.shopAtlas);
        m.playerInfoAtlas = f::Text(d, "playerInfoAtlas", m.playerInfoAtlas);
    }, {"uiAtlas", "uiAtlas_new", "iconAtlas", "shopAtlas", "playerInfoAtlas"});
    // The first-appearance cards' preview pictures; the tile and background sets stay empty.
    types.Register<SpriteManager>("SpriteManager", [](SpriteManager& m, const json& d) {
        // Every list is read on its own, and the lengths of the sprite, width and position lists
        // are not compared here.
        m.itemSprite = SpriteList(d, "itemSprite", m.itemSprite);
        m.enemySprite = SpriteList(d, "enemySprite", m.enemySprite);
        m.enemyWidth = IntegerList(d, "enemyWidth", m.enemyWidth);
        m.enemyPosition = VectorList(d, "enemyPosition", m.enemyPosition);
        m.bossSprite = SpriteList(d, "bossSprite", m.bossSprite);
        m.bossSubSprite = SpriteList(d, "bossSubSprite", m.bossSubSprite);
        m.bossWidth = IntegerList(d, "bossWidth", m.bossWidth);
        m.bossSubWidth = IntegerList(d, "bossSubWidth", m.bossSubWidth);
        m.bossPosition = VectorList(d, "bossPosition", m.bossPosition);
        m.bossSubPosition = VectorList(d, "bossSubPosition", m.bossSubPosition);
        m.mapGimmickSprite = SpriteList(d, "mapGimmickSprite", m.mapGimmickSprite);
        m.mapGimmickSubSprite = SpriteList(d, "mapGimmickSubSprite", m.mapGimmickSubSprite);
        m.mapGimmickWidth = IntegerList(d, "mapGimmickWidth", m.mapGimmickWidth);
        m.mapGimmickSubWidth = IntegerList(d, "mapGimmickSubWidth", m.mapGimmickSubWidth);
        m.mapGimmickPosition = VectorList(d, "mapGimmickPosition", m.mapGimmickPosition);
        m.mapGimmickSubPosition = VectorList(d, "mapGimmickSubPosition", m.mapGimmickSubPosition);
    }, {"itemSprite", "enemySprite", "enemyWidth", "enemyPosition", "bossSprite", "bossSubSprite", "bossWidth",
        "bossSubWidth", "bossPosition", "bossSubPosition", "mapGimmickSprite", "mapGimmickSubSprite",
        "mapGimmickWidth", "mapGimmickSubWidth", "mapGimmickPosition", "mapGimmickSubPosition"});
    types.Register<FontManager>("FontManager", [](FontManager& m, const json& d) {
        // The content's list replaces both default fonts. With a single entry, GetFont(1) falls
        // back to that first font.
        m.font = TextList(d, "font", m.font);
    }, {"font"});
    types.Register<MultiStringLabel>("MultiStringLabel", [](MultiStringLabel& m, const json& d) {
        // With a code set here, SetLabel translates the code and ignores the text already on the
        // label.
        m.inputCode = f::Text(d, "inputCode", m.inputCode);
    }, {"inputCode"});
    types.Register<LabelSetting>("LabelSetting", [](LabelSetting& s, const json& d) {
        // Once a LabelSetting is present, its bold flag overrides the login manager's default, so
        // content giving only fontNum also makes the label not bold.
        s.bold = f::Flag(d, "bold", s.bold);
        s.fontNum = f::Integer(d, "fontNum", s.fontNum);
    }, {"bold", "fontNum"});
    types.Register<InputObj>("InputObj", [](InputObj& o, const json& d) {
        // When both are given, InputObj uses basicKey and never looks at basicText. The input
        // itself is not content; Awake finds it.
        o.basicKey = f::Text(d, "basicKey", o.basicKey);
        o.basicText = f::Text(d, "basicText", o.basicText);
    }, {"basicKey", "basicText"});
    types.Register<CameraShake>("CameraShake", [](CameraShake& s, const json& d) {
        // The curve has no key here and keeps its default fall from 1 to 0. The running state,
        // such as isShaking and delaysTimer, is not read from content either.
        s.delay = f::Number(d, "delay", s.delay);
        s.duration = f::Number(d, "duration", s.duration);
        s.shakeSpace = f::Integer(d, "shakeSpace", s.shakeSpace);
        s.shakeStrength = engine::Vector3Field(d, "shakeStrength", s.shakeStrength);
        s.shakesDelay = f::Number(d, "shakesDelay", s.shakesDelay);
    }, {"delay", "duration", "shakeSpace", "shakeStrength", "shakesDelay"});
    types.Register<CameraResolution>("CameraResolution", [](CameraResolution& c, const json& d) {
        // ChangeClick passes these two numbers to SetCameraRect as they are; no range is checked
        // here.
        c.inputx = f::Integer(d, "inputx", c.inputx);
        c.inputy = f::Integer(d, "inputy", c.inputy);
    }, {"inputx", "inputy"});
    types.Register<SpriteAnimation>("SpriteAnimation", [](SpriteAnimation& a, const json& d) {
        // The sprites are taken as single texts, unlike SpriteManager's pairs of atlas and sprite.
        a.sprites = TextList(d, "sprites", a.sprites);
        a.delay = f::Number(d, "delay", a.delay);
        a.cooltime = f::Number(d, "cooltime", a.cooltime);
    }, {"sprites", "delay", "cooltime"});
    types.Register<SpriteAnimation_UI>("SpriteAnimation_UI", [](SpriteAnimation_UI& a, const json& d) {
        // The key here is spriteNames rather than sprites, and there is no cooltime setting.
        a.spriteNames = TextList(d, "spriteNames", a.spriteNames);
        a.delay = f::Number(d, "delay", a.delay);
    }, {"spriteNames", "delay"});
}
