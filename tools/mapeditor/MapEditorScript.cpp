/*
 * Runs the map editor from text, one command a line, and reports what is placed as JSON. Run
 * splits a line into a command, an optional kind and index, and key=value fields, then hands them
 * to the map, point or object handlers. Object edits go through Edit, which parses every field
 * into a list of assignments before applying them, so a refusal changes nothing. Every command but
 * map needs an open map root. Placed lists objects under the same kinds and indexes that the
 * commands accept.
 */
#include "tools/mapeditor/MapEditorScript.h"

#include "engine/GameObject.h"
#include "run/MapCell.h"
#include "tools/mapeditor/MapEditor.h"
#include "tools/mapeditor/MapEditorBlockObj.h"
#include "tools/mapeditor/MapEditorEnemyObj.h"
#include "tools/mapeditor/MapEditorItemObj.h"
#include "tools/mapeditor/MapEditorMapObj.h"
#include "tools/mapeditor/MapEditorMapRootObj.h"
#include "tools/mapeditor/MapEditorPointObj.h"
#include "tools/mapeditor/MapEditorTutorialPointObj.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>

namespace {

using Result = MapEditorScript::Result;
using Assign = std::function<void()>;
using Fields = std::vector<std::pair<std::string, std::string>>;

Result Refused(std::string why) { return {false, std::move(why)}; }

// The words are views into the line, so they are valid only as long as its text. Carriage returns
// count as blanks, which lets lines with Windows endings through, and runs of blanks yield no
// empty words.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t' || line[at] == '\r')) ++at;
        std::size_t end = at;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// Cells and sizes: a decimal number whose thousandths a map file can hold.
std::optional<float> Number(std::string_view text) {
    // The fixed format takes no exponent: "1e3" stops at the e, short of the end, and is refused
    // like any trailing text. "inf" and "nan" do parse, hence the finite check.
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    // The limit is 2 to the 31st, taken after scaling to thousandths: 2000000 gives 2000000000 and
    // passes, 3000000 gives 3000000000 and is refused.
    if (std::fabs(value * 1000.0f) >= 2147483648.0f) return std::nullopt;
    return value;
}

std::optional<int> Whole(std::string_view text) {
    int value = 0;
    if (!MapCell::ParseDecimal(text, value)) return std::nullopt;
    return value;
}

// ReadBool takes a JSON value, so the text is wrapped in a JSON string; its error becomes an empty
// result like those of the other parsers.
std::optional<bool> Flag(std::string_view text) {
    try {
        return MapCell::ReadBool(nlohmann::json(std::string(text)));
    } catch (const MapCell::Error&) {
        return std::nullopt;
    }
}

// A negative answer means no member has that name. It must be caught before the cast, or it would
// become an enum value outside the members.
template <typename E>
std::optional<E> Member(std::string_view text) {
    const int value = MapEditor::GetEnumValue<E>(text);
    if (value < 0) return std::nullopt;
    return static_cast<E>(value);
}

// Parses one field into an assignment, or says why it does not parse.
template <typename V>
bool Parse(std::optional<V> parsed, V& target, std::string_view key, std::string_view value, const char* what,
           std::vector<Assign>& out, std::string& why) {
    // The target is still untouched here; only the message is set.
    if (!parsed) {
        why = fmt::format("{}={} is not {}", key, value, what);
        return false;
    }
    // The value is copied into the assignment but the target is held by reference, so the object
    // must outlive the list. Edit runs the list before it returns.
    out.push_back([&target, v = *parsed] { target = v; });
    return true;
}

// These finish the sentence "key=value is not ...", so they read as noun phrases.
constexpr const char* kNumber = "a number whose thousandths fit a 32-bit integer";
constexpr const char* kWhole = "a whole number";
constexpr const char* kFlag = "True or False";
constexpr const char* kMember = "a member name";

// Each kind's own fields; false with why for a field it lacks or a value that does not parse.
bool OwnField(MapEditorBlockObj& b, std::string_view key, std::string_view value, std::vector<Assign>& out, std::string& why) {
    if (key == "blockType") {
        if (!Parse(Member<BlockData::BlockType>(value), b.blockType, key, value, kMember, out, why)) return false;
        // The kept file text belongs to a type the editor did not know, and a named member
        // replaces it. Clearing is queued too, so a later bad field in the same command leaves the
        // text in place.
        out.push_back([&b] { b.typeName.clear(); });
        return true;
    }
    if (key == "leftOn") return Parse(Flag(value), b.leftOn, key, value, kFlag, out, why);
    if (key == "rightOn") return Parse(Flag(value), b.rightOn, key, value, kFlag, out, why);
    if (key == "width") return Parse(Number(value), b.width, key, value, kNumber, out, why);
    if (key == "height") return Parse(Number(value), b.height, key, value, kNumber, out, why);
    if (key == "value") return Parse(Whole(value), b.value, key, value, kWhole, out, why);
    if (key == "spriteIndex") return Parse(Whole(value), b.spriteIndex, key, value, kWhole, out, why);
    why = fmt::format("a block has no field {}", key);
    return false;
}

bool OwnField(MapEditorEnemyObj& e, std::string_view key, std::string_view value, std::vector<Assign>& out, std::string& why) {
    if (key == "uid") {
        // The file is UTF-8: a uid that is not would be written as something else.
        try {
            // The dump is made only for its check: it throws on invalid UTF-8, and its result is
            // dropped.
            nlohmann::json(std::string(value)).dump();
        } catch (const nlohmann::json::exception&) {
            why = fmt::format("uid={} is not UTF-8 text", value);
            return false;
        }
        out.push_back([&e, v = std::string(value)] { e.enemyUID = v; });
        return true;
    }
    if (key == "scaleX") return Parse(Number(value), e.enemyScaleX, key, value, kNumber, out, why);
    if (key == "scaleY") return Parse(Number(value), e.enemyScaleY, key, value, kNumber, out, why);
    why = fmt::format("an enemy has no field {}", key);
    return false;
}

bool OwnField(MapEditorItemObj& i, std::string_view key, std::string_view value, std::vector<Assign>& out, std::string& why) {
    if (key == "index") return Parse(Whole(value), i.itemIndex, key, value, kWhole, out, why);
    if (key == "itemType") {
        if (!Parse(Member<MapEditorItemObj::ItemType>(value), i.itemType, key, value, kMember, out, why)) return false;
        // As for a block: the kept text goes only if the whole command is accepted.
        out.push_back([&i] { i.typeName.clear(); });
        return true;
    }
    if (key == "value") return Parse(Whole(value), i.value, key, value, kWhole, out, why);
    why = fmt::format("an item has no field {}", key);
    return false;
}

bool OwnField(MapEditorTutorialPointObj& t, std::string_view key, std::string_view value, std::vector<Assign>& out,
              std::string& why) {
    if (key == "index") return Parse(Whole(value), t.index, key, value, kWhole, out, why);
    if (key == "tutorialIndex") return Parse(Whole(value), t.tutorialIndex, key, value, kWhole, out, why);
    why = fmt::format("a tutorial point has no field {}", key);
    return false;
}

bool OwnField(MapEditorMapObj& m, std::string_view key, std::string_view value, std::vector<Assign>& out, std::string& why) {
    if (key == "index") return Parse(Whole(value), m.index, key, value, kWhole, out, why);
    why = fmt::format("a decoration has no field {}", key);
    return false;
}

// What a kind applies after its fields change.
void Refresh(MapEditorBlockObj& b) { b.SetBlock(); }
void Refresh(MapEditorEnemyObj& e) { e.SetSize(); }
// The other kinds have nothing to reapply. The block and enemy overloads win over this template
// because a plain function is preferred on an equal match; a new kind that needs refreshing gets
// its own overload.
template <typename T>
void Refresh(T&) {}

// One name for removals that are named differently by kind, so the templates below can call it.
// Items and decorations are destroyed within the call, so the reference must not be used
// afterwards.
void Remove(MapEditorBlockObj& b) { b.RemoveBlock(); }
void Remove(MapEditorEnemyObj& e) { e.RemoveEnemy(); }
void Remove(MapEditorItemObj& i) { i.RemoveEnemy(); }
void Remove(MapEditorTutorialPointObj& t) { t.DeletePoint(); }
void Remove(MapEditorMapObj& m) { m.RemoveObj(); }

// Which fields a command takes besides the kind's own.
struct Takes {
    // The order matters: callers fill these by position, so {false, true, false} means cell fields
    // only.
    bool own = false;
    bool cell = false;
    bool local = false;
};

// The fields of a command on one object, all parsed before any is set: a refused command leaves
// the object as it was.
template <typename T>
Result Edit(T& obj, const Fields& fields, Takes takes) {
    std::vector<Assign> assigns;
    bool moved = false;
    std::optional<float> localX, localY;
    std::string why;
    for (const auto& [key, value] : fields) {
        if (takes.cell && (key == "x" || key == "floor")) {
            // The cell is queued as fields; the position is worked out later, once both
            // coordinates are final.
            if (!Parse(Number(value), key == "x" ? obj.xPosition : obj.floor, key, value, kNumber, assigns, why)) {
                return Refused(why);
            }
            moved = true;
        } else if (takes.local && (key == "localX" || key == "localY")) {
            // Kept apart from the assignments because they do not belong to a field and must be
            // applied after the cell's position.
            const std::optional<float> v = Number(value);
            if (!v) return Refused(fmt::format("{}={} is not {}", key, value, kNumber));
            (key == "localX" ? localX : localY) = v;
        } else if (!takes.own || !OwnField(obj, key, value, assigns, why)) {
            // An empty reason means the kind's own fields were not allowed and OwnField was never
            // asked; otherwise OwnField has said what was wrong.
            return Refused(why.empty() ? fmt::format("the command takes no field {}", key) : why);
        }
    }
    // From here on nothing is refused. Assignments come first because SetPosition and Refresh read
    // the new fields.
    for (const Assign& assign : assigns) assign();
    // Also updates the remembered cell for a kind under a map root, so it is called only when a
    // cell field was given.
    if (moved) obj.SetPosition();
    if (takes.own) Refresh(obj);
    // Last, since SetPosition would overwrite it. An item given x=2 floor=3 localX=1.7 first goes
    // to (1.6, -3.4), then to (1.7, -3.4): the axis not given keeps its value.
    if (localX || localY) {
        engine::Vector3 at = obj.transform().localPosition();
        if (localX) at.x = *localX;
        if (localY) at.y = *localY;
        obj.transform().SetLocalPosition(at);
    }
    return {};
}

// Null covers text that is no number, an index out of range and an entry whose object is gone.
// Indexes are places in the list, so after item 0 is removed the former item 1 answers to 0.
template <typename T>
T* At(const std::vector<engine::Handle<T>>& list, std::string_view text) {
    const std::optional<int> index = Whole(text);
    if (!index || *index < 0 || *index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(*index)].Get();
}

// Runs f on the object of a kind named by text at index, or says why there is none.
template <typename F>
Result OnObject(MapEditorMapRootObj& root, std::string_view kind, std::string_view index, F&& f) {
    // A generic lambda, because each list holds another type; f is compiled once for each kind and
    // has to return a Result for all of them.
    const auto on = [&](auto* obj) { return obj != nullptr ? f(*obj) : Refused(fmt::format("there is no {} {}", kind, index)); };
    if (kind == "block") return on(At(root.blockList, index));
    if (kind == "enemy") return on(At(root.enemyList, index));
    if (kind == "item") return on(At(root.itemList, index));
    if (kind == "tutorial") return on(At(root.tutorialPointList, index));
    if (kind == "deco") return on(At(root.mapObjList, index));
    return Refused(fmt::format("no kind {} (block, enemy, item, tutorial, deco)", kind));
}

// A new object at the remembered cell with the fields given; a refused field takes it away again.
template <typename T>
Result Create(T* obj, const Fields& fields) {
    if (obj == nullptr) return Refused("the template did not build");
    Result result = Edit(*obj, fields, {true, true, true});
    // Edit has set nothing when it refuses, but the object already exists and is listed, so it has
    // to be removed.
    if (!result.ok) Remove(*obj);
    return result;
}

// Fields are parsed into optionals before CreateMap is called, so a bad field is refused while the
// editor's current map is still untouched.
Result MapCommand(MapEditor& editor, const Fields& fields) {
    std::optional<float> width, height;
    std::optional<MapEditorMapRootObj::MapType> type;
    std::optional<int> bg;
    for (const auto& [key, value] : fields) {
        if (key == "width" || key == "height") {
            const std::optional<float> v = Number(value);
            // Zero and below are refused because SetSize ignores such sizes and would leave the
            // background as it was.
            if (!v || *v <= 0) return Refused(fmt::format("{}={} is not a number above 0", key, value));
            (key == "width" ? width : height) = v;
        } else if (key == "type") {
            type = Member<MapEditorMapRootObj::MapType>(value);
            if (!type) return Refused(fmt::format("type={} is not a map type (NONE, START, END, BOSS, REWARD)", value));
        } else if (key == "bg") {
            bg = Whole(value);
            if (!bg) return Refused(fmt::format("bg={} is not {}", value, kWhole));
        } else {
            return Refused(fmt::format("a map has no field {}", key));
        }
    }
    editor.CreateMap();
    MapEditorMapRootObj* root = editor.MapRoot();
    if (root == nullptr) return Refused("the map root's template did not build");
    // Fields not given keep the values the new root came with.
    if (width) root->width = *width;
    if (height) root->height = *height;
    if (type) {
        root->mapType = *type;
        // The kept text would otherwise outlast the type it stood for.
        root->mapTypeName.clear();
    }
    if (bg) root->bgSpriteIndex = *bg;
    // After the fields, since these read width, height and map type; the type decides which
    // markers are created.
    root->SetSize();
    root->SetPoint();
    return {};
}

// Creates the marker if there is none, otherwise moves the one there. The x is parsed first, so a
// bad number creates nothing. It counts in cells: x=5 puts the marker at 4.0.
Result PointCommand(MapEditorMapRootObj& root, bool check, const Fields& fields) {
    if (fields.size() != 1 || fields[0].first != "x") return Refused("the marker takes one field, x");
    const std::optional<float> x = Number(fields[0].second);
    if (!x) return Refused(fmt::format("x={} is not {}", fields[0].second, kNumber));
    if (check) {
        root.CreateCheckPoint();
    } else {
        root.CreateEndPoint();
    }
    // Fetched through the handle, which is empty when the template failed to build.
    MapEditorPointObj* point = check ? root.checkPoint.Get() : root.endPoint.Get();
    if (point == nullptr) return Refused("the marker's template did not build");
    point->xPosition = *x;
    point->SetPosition();
    return {};
}

// Goes through the shortest text that names the float, so 0.8f is reported as 0.8; a direct
// widening would give 0.800000011920929.
double Shown(float value) { return std::stod(fmt::format("{}", value)); }

nlohmann::json Cell(float x, float floor) { return {{"x", Shown(x)}, {"floor", Shown(floor)}}; }
nlohmann::json Local(const engine::Component& c) {
    const engine::Vector3 at = c.transform().localPosition();
    return {{"x", Shown(at.x)}, {"y", Shown(at.y)}};
}

// A value below zero with a kept text, such as "SP", is reported by that text; everything else
// goes through its member name.
template <typename E>
std::string Named(E value, const std::string& kept) {
    return static_cast<int>(value) < 0 && !kept.empty() ? kept : EnumName(value);
}

// The keys are the ones OwnField accepts for the same kind, so a reported field can be given back
// in a set command. Keep the two in step.
nlohmann::json FieldsOf(const MapEditorBlockObj& b) {
    return {{"blockType", Named(b.blockType, b.typeName)}, {"leftOn", b.leftOn}, {"rightOn", b.rightOn},
            {"width", Shown(b.width)}, {"height", Shown(b.height)}, {"value", b.value}, {"spriteIndex", b.spriteIndex}};
}
nlohmann::json FieldsOf(const MapEditorEnemyObj& e) {
    return {{"uid", e.enemyUID}, {"scaleX", Shown(e.enemyScaleX)}, {"scaleY", Shown(e.enemyScaleY)}};
}
nlohmann::json FieldsOf(const MapEditorItemObj& i) {
    return {{"index", i.itemIndex}, {"itemType", Named(i.itemType, i.typeName)}, {"value", i.value}};
}
nlohmann::json FieldsOf(const MapEditorTutorialPointObj& t) { return {{"index", t.index}, {"tutorialIndex", t.tutorialIndex}}; }
nlohmann::json FieldsOf(const MapEditorMapObj& m) { return {{"index", m.index}}; }

template <typename T>
void PlacedList(const char* kind, const std::vector<engine::Handle<T>>& list, std::vector<nlohmann::json>& out) {
    // By place in the list, as the commands on one object count.
    for (std::size_t index = 0; index < list.size(); ++index) {
        const T* obj = list[index].Get();
        // Skipping leaves a gap in the indexes instead of closing it, so the objects after it keep
        // the numbers At looks them up by.
        if (obj == nullptr) continue;
        out.push_back({{"event", "placed"},
                       {"kind", kind},
                       {"index", index},
                       {"cell", Cell(obj->xPosition, obj->floor)},
                       {"local", Local(*obj)},
                       {"fields", FieldsOf(*obj)}});
    }
}

}  // namespace

// Uses the same test as the start of Run, so both agree on which lines do nothing. Words yields no
// empty word, which makes reading the first character valid.
bool MapEditorScript::IsCommand(std::string_view line) {
    const auto words = Words(line);
    return !words.empty() && words.front().front() != '#';
}

// Blank lines and lines whose first word starts with # succeed without effect. A # further on is
// an ordinary word and gets no such treatment.
MapEditorScript::Result MapEditorScript::Run(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty() || words.front().front() == '#') return {};
    const std::string_view command = words[0];
    // KIND and I come first for the commands on one object.
    const bool onObject = command == "move" || command == "place" || command == "set" || command == "remove";
    // In "move block 0 x=3" the fields start at word 3, in "block x=3" at word 1.
    const std::size_t firstField = onObject ? 3 : 1;
    if (onObject && words.size() < 3) return Refused(fmt::format("{} takes a kind and an index", command));
    Fields fields;
    for (std::size_t i = firstField; i < words.size(); ++i) {
        // Splits at the first equals sign, so a value may contain more of them or be empty, while
        // "=3" has no key and is refused. Values cannot hold blanks, as the line is already split
        // there.
        const std::size_t equals = words[i].find('=');
        if (equals == std::string_view::npos || equals == 0) return Refused(fmt::format("{} is not key=value", words[i]));
        std::string key(words[i].substr(0, equals));
        for (const auto& [seen, value] : fields) {
            // Refused rather than letting the later value win silently.
            if (seen == key) return Refused(fmt::format("{} is given twice", key));
        }
        fields.emplace_back(std::move(key), std::string(words[i].substr(equals + 1)));
    }

    // Handled before the root is looked up, because it is the command that creates one.
    if (command == "map") return MapCommand(editor, fields);
    MapEditorMapRootObj* root = editor.MapRoot();
    if (root == nullptr) {
        // Only picks the message: a known command lacks an open map, any other is unknown. A new
        // command has to be added here as well as below.
        const bool known = onObject || command == "block" || command == "enemy" || command == "item" ||
                           command == "tutorial" || command == "deco" || command == "checkpoint" ||
                           command == "endpoint" || command == "save" || command == "close";
        return Refused(known ? "no map is open" : fmt::format("no command {}", command));
    }
    // With no loader data to copy, the fields on the line are what set the new object apart from
    // its defaults.
    if (command == "block") return Create(editor.CreateBlock(nullptr), fields);
    if (command == "enemy") return Create(editor.CreateEnemy(nullptr), fields);
    if (command == "item") return Create(editor.CreateItem(nullptr), fields);
    if (command == "tutorial") return Create(editor.CreateTutorialPoint(nullptr), fields);
    if (command == "deco") return Create(editor.CreateMapObj(nullptr), fields);
    if (command == "checkpoint" || command == "endpoint") return PointCommand(*root, command == "checkpoint", fields);
    // These three differ only in the fields they let through: move takes the cell, place the local
    // position, set the kind's own fields. A field of another group is refused.
    if (command == "move") return OnObject(*root, words[1], words[2], [&](auto& obj) { return Edit(obj, fields, {false, true, false}); });
    if (command == "place") return OnObject(*root, words[1], words[2], [&](auto& obj) { return Edit(obj, fields, {false, false, true}); });
    if (command == "set") return OnObject(*root, words[1], words[2], [&](auto& obj) { return Edit(obj, fields, {true, false, false}); });
    if (command == "remove") {
        // Checked before the object is looked up, so a stray field never costs an object.
        if (!fields.empty()) return Refused("remove takes a kind and an index only");
        return OnObject(*root, words[1], words[2], [](auto& obj) {
            Remove(obj);
            return Result{};
        });
    }
    if (command == "save" || command == "close") {
        if (!fields.empty()) return Refused(fmt::format("{} takes no fields", command));
        // Handled ahead of the name check, so a map can be closed even when its name could not be
        // saved.
        if (command == "close") {
            editor.DeleteMap();
            return {};
        }
        // Checked here so that a bad name gets its own message instead of a general write failure.
        if (!MapEditor::IsMapName(editor.mapName)) return Refused(fmt::format("\"{}\" is not a map name", editor.mapName));
        return editor.SaveMap() ? Result{} : Refused("the file was not written");
    }
    return Refused(fmt::format("no command {}", command));
}

// Reports the map first, then its markers, then each list in placing order; the result is empty
// when no map is open.
std::vector<nlohmann::json> MapEditorScript::Placed() const {
    std::vector<nlohmann::json> out;
    const MapEditorMapRootObj* root = editor.MapRoot();
    if (root == nullptr) return out;
    out.push_back({{"event", "placed"},
                   {"kind", "map"},
                   {"name", editor.mapName},
                   {"fields",
                    {{"width", Shown(root->width)},
                     {"height", Shown(root->height)},
                     {"mapType", Named(root->mapType, root->mapTypeName)},
                     {"bgSpriteIndex", root->bgSpriteIndex}}}});
    // The markers are single handles and carry no index. Their cell has an x but no floor, because
    // they lie on the base line; a marker that is absent is left out.
    for (const auto& [kind, handle] : {std::pair{"checkPoint", root->checkPoint}, std::pair{"endPoint", root->endPoint}}) {
        if (const MapEditorPointObj* point = handle.Get()) {
            out.push_back({{"event", "placed"}, {"kind", kind}, {"cell", {{"x", Shown(point->xPosition)}}}, {"local", Local(*point)}});
        }
    }
    // The kind names match those OnObject takes, so kind and index from a report can be used in a
    // move, place, set or remove command until a removal shifts the list.
    PlacedList("block", root->blockList, out);
    PlacedList("enemy", root->enemyList, out);
    PlacedList("item", root->itemList, out);
    PlacedList("tutorial", root->tutorialPointList, out);
    PlacedList("deco", root->mapObjList, out);
    return out;
}
