/*
 * Teaches the engine to build the map editor's objects from content, then builds its scene.
 * Component types are registered with readers that copy JSON fields over the code's defaults, and
 * each object template pairs a data template with its component. BuildMapEditorScene runs that
 * registration first, instantiates the scene template and attaches the sprite lists and the
 * controller to it. A field of the wrong kind throws in the enum and name list readers, while a
 * missing one keeps its default.
 */
#include "tools/mapeditor/MapEditorScene.h"

#include "client/PrefabManager.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/ContentFields.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/Templates.h"
#include "tools/mapeditor/MapEditor.h"
#include "tools/mapeditor/MapEditorBlockObj.h"
#include "tools/mapeditor/MapEditorEnemyObj.h"
#include "tools/mapeditor/MapEditorItemObj.h"
#include "tools/mapeditor/MapEditorMapObj.h"
#include "tools/mapeditor/MapEditorMapRootObj.h"
#include "tools/mapeditor/MapEditorPointObj.h"
#include "tools/mapeditor/MapEditorSpriteManager.h"
#include "tools/mapeditor/MapEditorTutorialPointObj.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace f = engine::contentfields;
using nlohmann::json;

namespace {

// Enum fields are given by name: a missing key keeps the fallback, but a number or an unknown name
// throws, so "mapType": 3 is refused where "BOSS" is accepted.
template <typename E>
E MemberField(const json& data, std::string_view key, E fallback) {
    const json* v = f::Get(data, key);
    if (v == nullptr) return fallback;
    const int found = v->is_string() ? MapEditor::GetEnumValue<E>(v->get<std::string>()) : -1;
    if (found < 0) throw std::invalid_argument("\"" + std::string(key) + "\" must name a member");
    return static_cast<E>(found);
}

// Takes a list whole or not at all. For ["a", 1, "b"] the loop stops with one name out of three,
// the sizes differ and it throws. An empty array passes and replaces the fallback with an empty
// list.
std::vector<std::string> Names(const json& data, std::string_view key, std::vector<std::string> fallback) {
    const json* v = f::Get(data, key);
    if (v == nullptr) return fallback;
    std::vector<std::string> out;
    if (v->is_array()) {
        for (const json& e : *v) {
            if (!e.is_string()) break;
            out.push_back(e.get<std::string>());
        }
        if (out.size() == v->size()) return out;
    }
    throw std::invalid_argument("\"" + std::string(key) + "\" must be a list of sprite names");
}

// Each reader passes the field's current value as the fallback, so a key left out of the content
// keeps the default from the class. The list after a reader repeats the keys it reads; a new field
// has to be added in both places.
void RegisterComponentTypes(engine::ComponentTypes& types) {
    // The first type registered stands for the whole group, which makes a second call do nothing.
    if (types.Contains("MapEditor")) return;
    types.Register<MapEditor>("MapEditor", [](MapEditor& e, const json& d) {
        e.mapRootPrefab = f::Text(d, "mapRootPrefab", e.mapRootPrefab);
        e.blockPrefab = f::Text(d, "blockPrefab", e.blockPrefab);
        e.enemyPrefab = f::Text(d, "enemyPrefab", e.enemyPrefab);
        e.itemPrefab = f::Text(d, "itemPrefab", e.itemPrefab);
        e.tutorialPointPrefab = f::Text(d, "tutorialPointPrefab", e.tutorialPointPrefab);
        e.mapObjPrefab = f::Text(d, "mapObjPrefab", e.mapObjPrefab);
    }, {"mapRootPrefab", "blockPrefab", "enemyPrefab", "itemPrefab", "tutorialPointPrefab", "mapObjPrefab"});
    types.Register<MapEditorMapRootObj>("MapEditorMapRootObj", [](MapEditorMapRootObj& r, const json& d) {
        r.pointPrefab = f::Text(d, "pointPrefab", r.pointPrefab);
        r.width = f::Number(d, "width", r.width);
        r.height = f::Number(d, "height", r.height);
        r.bgSpriteIndex = f::Integer(d, "bgSpriteIndex", r.bgSpriteIndex);
        r.mapType = MemberField(d, "mapType", r.mapType);
        r.beforeSpriteIndex = f::Integer(d, "beforeSpriteIndex", r.beforeSpriteIndex);
        r.beforeSaveX = f::Number(d, "beforeSaveX", r.beforeSaveX);
        r.beforeSaveY = f::Number(d, "beforeSaveY", r.beforeSaveY);
    }, {"pointPrefab", "width", "height", "bgSpriteIndex", "mapType", "beforeSpriteIndex", "beforeSaveX", "beforeSaveY"});
    types.Register<MapEditorBlockObj>("MapEditorBlockObj", [](MapEditorBlockObj& b, const json& d) {
        b.blockType = MemberField(d, "blockType", b.blockType);
        b.leftOn = f::Flag(d, "leftOn", b.leftOn);
        b.rightOn = f::Flag(d, "rightOn", b.rightOn);
        b.width = f::Number(d, "width", b.width);
        b.height = f::Number(d, "height", b.height);
        b.value = f::Integer(d, "value", b.value);
        b.spriteIndex = f::Integer(d, "spriteIndex", b.spriteIndex);
    }, {"blockType", "leftOn", "rightOn", "width", "height", "value", "spriteIndex"});
    // Floor and cell are not read here: they belong to a placed object and come from the loader or
    // a command, not from the template's defaults.
    types.Register<MapEditorEnemyObj>("MapEditorEnemyObj", [](MapEditorEnemyObj& e, const json& d) {
        e.enemyUID = f::Text(d, "enemyUID", e.enemyUID);
        e.enemyScaleX = f::Number(d, "enemyScaleX", e.enemyScaleX);
        e.enemyScaleY = f::Number(d, "enemyScaleY", e.enemyScaleY);
    }, {"enemyUID", "enemyScaleX", "enemyScaleY"});
    types.Register<MapEditorItemObj>("MapEditorItemObj", [](MapEditorItemObj& i, const json& d) {
        i.itemIndex = f::Integer(d, "itemIndex", i.itemIndex);
        i.itemType = MemberField(d, "itemType", i.itemType);
        i.value = f::Integer(d, "value", i.value);
    }, {"itemIndex", "itemType", "value"});
    types.Register<MapEditorMapObj>("MapEditorMapObj", [](MapEditorMapObj& m, const json& d) {
        m.index = f::Integer(d, "index", m.index);
    }, {"index"});
    types.Register<MapEditorTutorialPointObj>("MapEditorTutorialPointObj", [](MapEditorTutorialPointObj& t, const json& d) {
        t.index = f::Integer(d, "index", t.index);
        t.tutorialIndex = f::Integer(d, "tutorialIndex", t.tutorialIndex);
    }, {"index", "tutorialIndex"});
    // A point has no content fields, so it needs neither a reader nor keys.
    types.Register<MapEditorPointObj>("MapEditorPointObj", {}, {});
    types.Register<MapEditorSpriteManager>("MapEditorSpriteManager", [](MapEditorSpriteManager& s, const json& d) {
        s.bgSprites = Names(d, "bgSprites", s.bgSprites);
        s.blockSprites = Names(d, "blockSprites", s.blockSprites);
        s.blockLeftSprites = Names(d, "blockLeftSprites", s.blockLeftSprites);
        s.blockRightSprites = Names(d, "blockRightSprites", s.blockRightSprites);
    }, {"bgSprites", "blockSprites", "blockLeftSprites", "blockRightSprites"});
}

// The component from the content's entry of that name, else with the code's defaults.
template <typename T>
T* AddFromContent(engine::GameObject* object, const char* entryName) {
    // The cast gives null when no component came back or it is of another type; the plain
    // component is then added, so callers get a T either way.
    if (auto* added = dynamic_cast<T*>(PrefabManager::AddSceneComponent(object, entryName))) return added;
    return object->AddComponent<T>();
}

// For "MapEditor/Block" the factory builds the data template "MapEditor/BlockData" and adds the
// component from the entry "MapEditor/Block".
template <typename T>
void RegisterTemplate(engine::Templates& templates, const char* name) {
    if (templates.Contains(name)) return;
    // The factory keeps the name as a bare pointer and the registry by reference, so both must
    // outlive it. The callers pass string literals; a temporary string's text would dangle.
    templates.Register(name, [&templates, name](engine::GameObject* parent) -> engine::GameObject* {
        return templates.InstantiateData(std::string(name) + "Data", parent,
                                         [name](engine::GameObject* root) { AddFromContent<T>(root, name); });
    });
}

}  // namespace

// Component types go in before the templates whose data may name them. The names here must match
// the prefab names used to instantiate, such as pointPrefab's default "MapEditor/Point" in the map
// root.
void RegisterMapEditorTemplates(engine::Templates& templates) {
    RegisterComponentTypes(templates.componentTypes());
    RegisterTemplate<MapEditorMapRootObj>(templates, "MapEditor/MapRoot");
    RegisterTemplate<MapEditorBlockObj>(templates, "MapEditor/Block");
    RegisterTemplate<MapEditorEnemyObj>(templates, "MapEditor/Enemy");
    RegisterTemplate<MapEditorItemObj>(templates, "MapEditor/Item");
    RegisterTemplate<MapEditorTutorialPointObj>(templates, "MapEditor/TutorialPoint");
    RegisterTemplate<MapEditorMapObj>(templates, "MapEditor/MapObj");
    RegisterTemplate<MapEditorPointObj>(templates, "MapEditor/Point");
}

MapEditor* BuildMapEditorScene() {
    engine::Templates& templates = engine::Application::Current()->templates();
    // Registered before anything is instantiated, so the scene and the objects created later can
    // be built from these names. Repeated calls are harmless because each registration checks for
    // its name.
    RegisterMapEditorTemplates(templates);
    engine::GameObject* root = templates.Instantiate(kMapEditorSceneTemplate);
    if (root == nullptr) {
        engine::Log::Error("The map editor's scene template {} is missing", kMapEditorSceneTemplate);
        return nullptr;
    }
    engine::GameObject* controller = engine::FindChild(root, "MapEditor");
    // A scene template without a "MapEditor" child carries the controller on its root instead.
    if (controller == nullptr) controller = root;
    // The sprite lists are optional: without a "SpriteManager" child the scene is still built.
    // When present, they are attached before the controller is added.
    if (engine::GameObject* sprites = engine::FindChild(root, "SpriteManager")) {
        AddFromContent<MapEditorSpriteManager>(sprites, "MapEditor/SpriteManager");
    }
    return AddFromContent<MapEditor>(controller, "MapEditor/MapEditor");
}
