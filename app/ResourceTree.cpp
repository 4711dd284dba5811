#include "app/ResourceTree.h"

#include "backend/EmbeddedBackend.h"
#include "data/DBManager.h"
#include "data/TableRow.h"
#include "engine/Base64.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/audio/AudioClipLibrary.h"
#include "run/MapManager.h"
#include "run/StageData.h"

#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// The maps the stage table's rows name: start, end and boss maps, a named map list and the mid-boss maps
// with their loops. A table that does not read names none; the play reports it as it loads.
std::vector<std::string> StageMaps() {
    std::vector<std::string> names;
    const auto text = engine::Resources::LoadText("Json/05");
    const auto bytes = text ? engine::Base64::Decode(*text) : std::nullopt;
    if (!bytes) return names;
    std::string failure;
    for (const TableRow& row : TableRow::ParseTable(*bytes, failure)) {
        StageData stage;
        stage.mapListString = row.Text("MAPLIST");
        stage.midBossMapString = row.Text("MIDBOSSMAP");
        stage.midBossUidString = row.Text("MIDBOSSUID");
        try {
            stage.SetMapList();
            stage.SetMidBossList();
        } catch (const std::exception&) {
            continue;
        }
        for (const char* column : {"STARTMAP", "ENDMAP", "BOSSMAP"}) names.push_back(row.Text(column));
        // A drawn list holds category weights, not names.
        if (!stage.randomMap) names.insert(names.end(), stage.mapList.begin(), stage.mapList.end());
        names.insert(names.end(), stage.midBossMapName.begin(), stage.midBossMapName.end());
        names.insert(names.end(), stage.midBossLoopMapName.begin(), stage.midBossLoopMapName.end());
    }
    return names;
}

}  // namespace

std::optional<std::string> MissingResource() {
    for (int step = 0; step < DBManager::kTableSteps; ++step) {
        if (!engine::Resources::Exists(DBManager::TableFile(step))) return DBManager::TableFile(step);
    }
    for (const std::string_view asset : {std::string_view(backend::EmbeddedBackend::kSeedAsset),
                                         engine::AudioClipLibrary::kResourcePath, engine::AnimationLibrary::kResourcePath}) {
        if (!engine::Resources::Exists(asset)) return std::string(asset);
    }
    for (const char* folder : {"Content", MapManager::kMapFolder}) {
        if (engine::Resources::List(folder).empty()) return std::string(folder) + "/";
    }
    for (const std::string& name : StageMaps()) {
        if (name.empty() || name == "-" || name == "0") continue;
        const std::string map = std::string(MapManager::kMapFolder) + "/" + name;
        if (!engine::Resources::Exists(map)) return map;
    }
    return std::nullopt;
}

namespace {

// Whether a table of the resource tree holds a row that matches.
template <typename Match>
bool AnyRow(const char* table, Match match) {
    const auto text = engine::Resources::LoadText(table);
    const auto bytes = text ? engine::Base64::Decode(*text) : std::nullopt;
    if (!bytes) return false;
    std::string failure;
    for (const TableRow& row : TableRow::ParseTable(*bytes, failure)) {
        if (match(row)) return true;
    }
    return false;
}

}  // namespace

bool PackHasWeapon(const std::string& uid) {
    return AnyRow("Json/09", [&uid](const TableRow& row) { return row.Text("UID") == uid && row.Text("EQUIPMENTTYPE") == "WEAPON"; });
}

// A row whose uid is "-" is one the table store skips.
bool PackHasSkillBook(const std::string& uid) {
    return uid != "-" && AnyRow("Json/20", [&uid](const TableRow& row) { return row.Text("UID") == uid; });
}
