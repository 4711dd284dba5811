// The map file: the writer, the loader and the re-save of every map.
#include "tools/mapeditor/MapEditor.h"

#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "run/MapCell.h"
#include "run/MapManager.h"
#include "tools/mapeditor/MapEditorBlockData.h"
#include "tools/mapeditor/MapEditorBlockObj.h"
#include "tools/mapeditor/MapEditorEnemyData.h"
#include "tools/mapeditor/MapEditorEnemyObj.h"
#include "tools/mapeditor/MapEditorItemData.h"
#include "tools/mapeditor/MapEditorItemObj.h"
#include "tools/mapeditor/MapEditorMapObj.h"
#include "tools/mapeditor/MapEditorMapObjData.h"
#include "tools/mapeditor/MapEditorMapRootObj.h"
#include "tools/mapeditor/MapEditorPointObj.h"
#include "tools/mapeditor/MapEditorTutorialPointData.h"
#include "tools/mapeditor/MapEditorTutorialPointObj.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

using ordered_json = nlohmann::ordered_json;

// Th is for lengths, positions and scales and turns 2.5 into "2500"; Whole writes indexes and
// plain values unscaled, so 2 stays "2". The loader's Thousandths and Plain are their
// counterparts, and a field has to use the matching pair or it changes by a factor of 1000 on a
// round trip.
std::string Th(float value) { return std::to_string(MapEditor::ToThousandths(value)); }
std::string Whole(int value) { return std::to_string(value); }
std::string Bool(bool value) { return value ? "True" : "False"; }

// A member's name; a value the enumeration lacks writes the text the file held for it.
template <typename E>
std::string TypeText(E value, const std::string& kept) {
    // ReadType casts an unknown name to -1, which fails the range test here and sends the kept
    // text back to the file. Without a kept text the bare number is written. The test also keeps
    // EnumName from being asked for a member outside the names table.
    const int i = static_cast<int>(value);
    if (i >= 0 && i < static_cast<int>(EnumNames<E>::names.size())) return EnumName(value);
    return kept.empty() ? std::to_string(i) : kept;
}

// nlohmann turns a braced list of pairs, each led by a string, into an object, and ordered_json
// keeps the pairs in the order given. The default json type would sort the keys by name.
ordered_json ToJson(const MapEditor::BlockJsonData& r) {
    return {{"blockType", r.blockType}, {"leftOn", r.leftOn},     {"rightOn", r.rightOn},
            {"width", r.width},         {"height", r.height},     {"value", r.value},
            {"floor", r.floor},         {"xPosition", r.xPosition}, {"spriteIndex", r.spriteIndex},
            {"localX", r.localX},       {"localY", r.localY}};
}
ordered_json ToJson(const MapEditor::EnemyJsonData& r) {
    return {{"uid", r.uid},       {"floor", r.floor},   {"xPosition", r.xPosition}, {"scaleX", r.scaleX},
            {"scaleY", r.scaleY}, {"localX", r.localX}, {"localY", r.localY}};
}
ordered_json ToJson(const MapEditor::ItemJsonData& r) {
    return {{"index", r.index},         {"itemType", r.itemType}, {"value", r.value}, {"floor", r.floor},
            {"xPosition", r.xPosition}, {"localX", r.localX},     {"localY", r.localY}};
}
ordered_json ToJson(const MapEditor::TutorialPointJsonData& r) {
    return {{"index", r.index},         {"tutorialIndex", r.tutorialIndex}, {"floor", r.floor},
            {"xPosition", r.xPosition}, {"localX", r.localX},               {"localY", r.localY}};
}
ordered_json ToJson(const MapEditor::MapObjJsonData& r) {
    return {{"index", r.index}, {"floor", r.floor}, {"xPosition", r.xPosition}, {"localX", r.localX}, {"localY", r.localY}};
}
ordered_json ToJson(const MapEditor::MapJsonData& r) {
    return {{"mapWidth", r.mapWidth},
            {"mapHeight", r.mapHeight},
            {"mapType", r.mapType},
            {"bgSpriteIndex", r.bgSpriteIndex},
            {"blockListString", r.blockListString},
            {"enemyListString", r.enemyListString},
            {"itemListString", r.itemListString},
            {"tutorialPointListString", r.tutorialPointListString},
            {"mapObjListString", r.mapObjListString},
            {"checkPointX", r.checkPointX},
            {"endPointX", r.endPointX}};
}

// The list text of a map root's list: a destroyed object counts as none.
template <typename T, typename Row>
std::string ListText(const std::vector<engine::Handle<T>>& list, Row row) {
    ordered_json rows = ordered_json::array();
    for (const auto& handle : list) {
        if (const T* obj = handle.Get()) rows.push_back(ToJson(row(*obj)));
    }
    // The rows become one compact text, which SaveText stores as a string value of the map object,
    // so a list is JSON within JSON. The replace handler swaps invalid UTF-8 for a replacement
    // character instead of throwing.
    return rows.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

float LocalX(const engine::Component& c) { return c.transform().localPosition().x; }
float LocalY(const engine::Component& c) { return c.transform().localPosition().y; }

// Thousandths as the editor reads them: a decimal number, a fraction allowed, divided in single
// precision.
float ReadThousandths(const nlohmann::json& value) {
    float number = 0;
    if (value.is_number()) {
        number = value.get<float>();
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        const char* end = text.data() + text.size();
        // The fixed format takes no exponent, and from_chars takes neither leading blanks nor a
        // plus sign. It stops at the first character it can't use, so comparing stop with end
        // refuses "12a" and "1e3", while "1500" and "-250.5" pass.
        const auto [stop, error] = std::from_chars(text.data(), end, number, std::chars_format::fixed);
        if (error != std::errc() || stop != end) throw MapCell::Error("\"" + text + "\" is not a number");
    } else {
        throw MapCell::Error("expected a number text, found " + value.dump());
    }
    // from_chars accepts "inf" and "nan" as numbers, and neither may get into a position or size.
    if (!std::isfinite(number)) throw MapCell::Error("number " + value.dump() + " is out of range");
    return MapCell::DivideThousandths(number);
}

float Thousandths(const nlohmann::json& row, std::string_view key) { return ReadThousandths(MapCell::Field(row, key)); }

// A JSON null reads the default.
float ThousandthsOr(const nlohmann::json& row, std::string_view key, float fallback) {
    const nlohmann::json& value = MapCell::Field(row, key);
    return value.is_null() ? fallback : ReadThousandths(value);
}

int Plain(const nlohmann::json& row, std::string_view key) { return MapCell::ReadInt(MapCell::Field(row, key)); }

// A member by name; the text itself when it names none, to be written back.
template <typename E>
E ReadType(const nlohmann::json& value, std::string& kept) {
    const std::string text = MapCell::ReadText(value);
    // GetEnumValue answers -1 for a name the enumeration lacks, and the cast carries that -1 on as
    // the value. kept is cleared on a match, so an old text can't outlive a known kind; TypeText
    // relies on this pair when saving.
    const int found = MapEditor::GetEnumValue<E>(text);
    kept = found < 0 ? text : std::string();
    return static_cast<E>(found);
}

// Nothing for an absent list, which the loader then skips, so a map file without tutorial points,
// for example, still loads.
std::optional<nlohmann::json> Rows(const nlohmann::json& root, std::string_view key) {
    const auto it = root.find(key);
    if (it == root.end()) return std::nullopt;
    return MapCell::ReadRows(*it);
}

}  // namespace

bool MapEditor::IsMapName(std::string_view name) {
    // The length limit keeps the number within a 32-bit int: 999999999 passes, 1000000000 doesn't.
    // The empty test is needed because all_of is true for no characters. Leading zeros count, so
    // "007" and "7" are two names and two files.
    return !name.empty() && name.size() <= 9 && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int MapEditor::ToThousandths(float value) {
    // 1.2345 gives 1234 and -1.2345 gives -1234, as the cast drops the fraction. The clamps come
    // first because casting a float outside the int range is undefined. NaN is tested before them,
    // since it compares false with both limits and would reach the cast.
    const float product = value * 1000.0f;
    if (std::isnan(product)) return 0;
    // 2^31 is a float exactly; every float below it truncates into the range.
    if (product >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (product <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

std::filesystem::path MapEditor::MapFilePath() const {
    // The name goes into the path as it is, so SaveMap and LoadMap check IsMapName before coming
    // here.
    return engine::Files::DataFolder() / "Resources" / "Maps" / (mapName + ".json");
}

std::optional<std::string> MapEditor::SaveText() const {
    const MapEditorMapRootObj* root = mapRoot.Get();
    if (root == nullptr) return std::nullopt;
    MapJsonData map;
    map.mapWidth = Th(root->width);
    map.mapHeight = Th(root->height);
    map.mapType = TypeText(root->mapType, root->mapTypeName);
    map.bgSpriteIndex = Whole(root->bgSpriteIndex);
    // Rows are filled by position and their fields are all strings, so a swapped pair would
    // compile and write values under the wrong keys. The initializers have to follow the member
    // order of the row structs. Both the cell and the actual local position are written, because
    // an object may stand off its cell.
    map.blockListString = ListText(root->blockList, [](const MapEditorBlockObj& b) {
        return BlockJsonData{TypeText(b.blockType, b.typeName), Bool(b.leftOn), Bool(b.rightOn), Th(b.width),
                             Th(b.height), Whole(b.value), Th(b.floor), Th(b.xPosition), Whole(b.spriteIndex),
                             Th(LocalX(b)), Th(LocalY(b))};
    });
    map.enemyListString = ListText(root->enemyList, [](const MapEditorEnemyObj& e) {
        return EnemyJsonData{e.enemyUID, Th(e.floor), Th(e.xPosition), Th(e.enemyScaleX), Th(e.enemyScaleY),
                             Th(LocalX(e)), Th(LocalY(e))};
    });
    map.itemListString = ListText(root->itemList, [](const MapEditorItemObj& i) {
        return ItemJsonData{Whole(i.itemIndex), TypeText(i.itemType, i.typeName), Whole(i.value), Th(i.floor),
                            Th(i.xPosition), Th(LocalX(i)), Th(LocalY(i))};
    });
    map.tutorialPointListString = ListText(root->tutorialPointList, [](const MapEditorTutorialPointObj& t) {
        return TutorialPointJsonData{Whole(t.index), Whole(t.tutorialIndex), Th(t.floor), Th(t.xPosition),
                                     Th(LocalX(t)), Th(LocalY(t))};
    });
    map.mapObjListString = ListText(root->mapObjList, [](const MapEditorMapObj& m) {
        return MapObjJsonData{Whole(m.index), Th(m.floor), Th(m.xPosition), Th(LocalX(m)), Th(LocalY(m))};
    });
    const MapEditorPointObj* check = root->checkPoint.Get();
    // The points are saved from where their objects stand, not from the root's checkPointX and
    // endPointX. Without a check point object the text stands for 6; without an end point it is
    // six less than the width, so a width of 40 writes "34000".
    map.checkPointX = check != nullptr ? Th(LocalX(*check)) : "6000";
    const MapEditorPointObj* end = root->endPoint.Get();
    map.endPointX = end != nullptr ? Th(LocalX(*end)) : Th(root->width - 6);
    return ToJson(map).dump(2, ' ', false, ordered_json::error_handler_t::replace) + "\n";
}

bool MapEditor::SaveMap() {
    MapEditorMapRootObj* root = mapRoot.Get();
    if (root == nullptr || mapName.empty()) return false;
    if (!IsMapName(mapName)) {
        engine::Log::Error("SaveMap: \"{}\" is not a map name (one to nine digits)", mapName);
        return false;
    }
    root->gameObject()->name = "Map_" + mapName;
    const std::optional<std::string> text = SaveText();
    // WriteFileAtomically logs why when it fails.
    return text && engine::Files::WriteFileAtomically(MapFilePath(), *text);
}

MapEditor::LoadOutcome MapEditor::LoadMap() {
    // An open map is never loaded over; DeleteMap has to come first. That includes the root a
    // FAILED load leaves open.
    if (mapRoot || mapName.empty()) return LoadOutcome::NOTHING;
    if (!IsMapName(mapName)) {
        engine::Log::Error("LoadMap: \"{}\" is not a map name (one to nine digits)", mapName);
        return LoadOutcome::NOTHING;
    }
    const std::filesystem::path path = MapFilePath();
    std::error_code missing;
    // The overload with an error code doesn't throw, and a path that can't be examined counts as
    // no file. Testing before CreateMap means a missing map leaves the editor without a root.
    if (!std::filesystem::is_regular_file(path, missing)) return LoadOutcome::NOTHING;

    CreateMap();
    MapEditorMapRootObj* root = mapRoot.Get();
    if (root == nullptr) return LoadOutcome::FAILED;
    try {
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        if (!file) throw MapCell::Error("the file does not read");
        // With exceptions off, a syntax error comes back as a discarded value. An empty file also
        // ends up here, since an empty text doesn't parse.
        const auto json = nlohmann::json::parse(text.str(), nullptr, false);
        if (json.is_discarded() || !json.is_object()) throw MapCell::Error("the file is not a JSON object");
        root->gameObject()->name = "Map_" + mapName;
        root->Init();

        root->width = Thousandths(json, "mapWidth");
        root->height = Thousandths(json, "mapHeight");
        root->mapType = MapEditorMapRootObj::MapType::NONE;
        root->mapTypeName.clear();
        if (json.contains("mapType")) root->mapType = ReadType<MapEditorMapRootObj::MapType>(json.at("mapType"), root->mapTypeName);
        root->bgSpriteIndex = Plain(json, "bgSpriteIndex");
        root->checkPointX = json.contains("checkPointX") ? Thousandths(json, "checkPointX") : 0;
        root->endPointX = json.contains("endPointX") ? Thousandths(json, "endPointX") : 0;
        // Neither call takes arguments, so the root's size and point values have to be stored
        // before them.
        root->SetSize();
        root->SetPoint();

        if (const auto rows = Rows(json, "blockListString")) {
            for (const auto& row : *rows) {
                MapEditorBlockData data;
                data.blockType = ReadType<BlockData::BlockType>(MapCell::Field(row, "blockType"), data.typeName);
                data.leftOn = MapCell::ReadBool(MapCell::Field(row, "leftOn"));
                data.rightOn = MapCell::ReadBool(MapCell::Field(row, "rightOn"));
                // A block's size and cell must hold numbers: a null throws here, whereas the lists
                // below read a null floor or xPosition as 0. A width text of "3000" gives 3 cells.
                data.width = Thousandths(row, "width");
                data.height = Thousandths(row, "height");
                // A block without a value is what the stage world reads as 0, the basic trap damage.
                data.value = row.contains("value") ? Plain(row, "value") : 0;
                data.floor = Thousandths(row, "floor");
                data.xPosition = Thousandths(row, "xPosition");
                data.spriteIndex = Plain(row, "spriteIndex");
                data.localX = Thousandths(row, "localX");
                data.localY = Thousandths(row, "localY");
                // SetData places the block by localX and localY, so one moved off its cell comes
                // back where it stood.
                CreateBlock(&data);
            }
        }
        if (const auto rows = Rows(json, "enemyListString")) {
            for (const auto& row : *rows) {
                MapEditorEnemyData data;
                data.uid = MapCell::ReadText(MapCell::Field(row, "uid"));
                data.floor = ThousandthsOr(row, "floor", 0);
                data.xPosition = ThousandthsOr(row, "xPosition", 0);
                // A null scale reads as 1, the unscaled size, not 0 as for the cell. The local
                // position has no fallback, because it is what places the marker.
                data.scaleX = ThousandthsOr(row, "scaleX", 1);
                data.scaleY = ThousandthsOr(row, "scaleY", 1);
                data.localX = Thousandths(row, "localX");
                data.localY = Thousandths(row, "localY");
                CreateEnemy(&data);
            }
        }
        if (const auto rows = Rows(json, "itemListString")) {
            for (const auto& row : *rows) {
                MapEditorItemData data;
                data.index = Plain(row, "index");
                data.itemType = ReadType<MapEditorItemObj::ItemType>(MapCell::Field(row, "itemType"), data.typeName);
                data.value = Plain(row, "value");
                data.floor = ThousandthsOr(row, "floor", 0);
                data.xPosition = ThousandthsOr(row, "xPosition", 0);
                data.localX = Thousandths(row, "localX");
                data.localY = Thousandths(row, "localY");
                CreateItem(&data);
            }
        }
        if (const auto rows = Rows(json, "tutorialPointListString")) {
            engine::Log::Info("tutorialPointListJsonData Count : {}", rows->size());
            for (const auto& row : *rows) {
                MapEditorTutorialPointData data;
                data.index = Plain(row, "index");
                data.tutorialIndex = Plain(row, "tutorialIndex");
                data.floor = ThousandthsOr(row, "floor", 0);
                data.xPosition = ThousandthsOr(row, "xPosition", 0);
                data.localX = Thousandths(row, "localX");
                data.localY = Thousandths(row, "localY");
                engine::Log::Info("tutorialPointListJsonData index : {}", data.index);
                engine::Log::Info("tutorialPointListJsonData tutorialIndex : {}", data.tutorialIndex);
                engine::Log::Info("tutorialPointListJsonData floor : {}", data.floor);
                engine::Log::Info("tutorialPointListJsonData xPosition : {}", data.xPosition);
                engine::Log::Info("tutorialPointListJsonData localX : {}", data.localX);
                engine::Log::Info("tutorialPointListJsonData localY : {}", data.localY);
                CreateTutorialPoint(&data);
            }
        }
        if (const auto rows = Rows(json, "mapObjListString")) {
            engine::Log::Info("mapObjListJsonData Count : {}", rows->size());
            for (const auto& row : *rows) {
                MapEditorMapObjData data;
                data.index = Plain(row, "index");
                data.floor = ThousandthsOr(row, "floor", 0);
                data.xPosition = ThousandthsOr(row, "xPosition", 0);
                data.localX = Thousandths(row, "localX");
                data.localY = Thousandths(row, "localY");
                engine::Log::Info("mapObjListJsonData index : {}", data.index);
                engine::Log::Info("mapObjListJsonData floor : {}", data.floor);
                engine::Log::Info("mapObjListJsonData xPosition : {}", data.xPosition);
                engine::Log::Info("mapObjListJsonData localX : {}", data.localX);
                engine::Log::Info("mapObjListJsonData localY : {}", data.localY);
                CreateMapObj(&data);
            }
        }
    } catch (const std::exception& e) {
        // A throw while reading lands here, so a bad third block row leaves the root and the first
        // two blocks open. Such a map must not be saved over its file, which would lose the rows
        // that were never read.
        engine::Log::Error("LoadMap {}: {}", mapName, e.what());
        return LoadOutcome::FAILED;
    }
    return LoadOutcome::LOADED;
}

void MapEditor::ChangeMap() {
    if (changeMapRunning) {
        engine::Log::Error("ChangeMap: a re-save of every map is running already");
        return;
    }
    if (mapRoot) {
        // Its first save would write the open map under another map's name.
        engine::Log::Error("ChangeMap: map {} is open; close it before the re-save of every map", mapName);
        return;
    }
    changeMapErrors.clear();
    // Set before the coroutine starts, so a second call is refused from its first step on.
    // ChangeMapCoroutine clears it at its end, which both the finished loop and the break reach.
    changeMapRunning = true;
    StartCoroutine(ChangeMapCoroutine());
}

engine::Routine MapEditor::ChangeMapCoroutine() {
    // The list is taken once and lives in the coroutine's frame, so the files written between the
    // waits don't change which maps are visited. A visited map takes three one-second waits, so 20
    // maps need about a minute.
    const std::vector<std::string> names = engine::Resources::List(MapManager::kMapFolder);
    for (const std::string& name : names) {
        if (!IsMapName(name)) {
            changeMapErrors.push_back("Maps/" + name + ": not a map name (one to nine digits)");
            engine::Log::Error("ChangeMap: Maps/{} is not a map name (one to nine digits); left as it is", name);
            continue;
        }
        // LoadMap and SaveMap both work on mapName, so it has to keep this name until the save is
        // done.
        mapName = name;
        const LoadOutcome loaded = LoadMap();
        if (loaded == LoadOutcome::FAILED) {
            changeMapErrors.push_back("Maps/" + name + ": the load stopped at an error");
            // The loop can't go on: the half-loaded map is still open, so the next LoadMap would
            // answer NOTHING and the next SaveMap would write this map under the next name. Its
            // own file stays untouched, and the open root shows how far the load got.
            break;
        }
        engine::Log::Info("LoadMap : {}", name);
        co_await engine::WaitForSeconds(1);
        // A resource without a file of its name opened nothing, so nothing is saved for it.
        if (!SaveMap() && loaded == LoadOutcome::LOADED) changeMapErrors.push_back("Maps/" + name + ": the save failed");
        engine::Log::Info("SaveMap : {}", name);
        co_await engine::WaitForSeconds(1);
        // The map has to be closed before the next name, as LoadMap does nothing while one is
        // open. If no file was found there is no root, and DeleteMap has nothing to destroy.
        DeleteMap();
        engine::Log::Info("DeleteMap : {}", name);
        co_await engine::WaitForSeconds(1);
    }
    changeMapRunning = false;
}
