/*
 * Loads the game's tables one numbered step at a time and reports progress to a LoadingDisplay.
 * RunLoadingStep holds the whole sequence: DBInit drives it as a coroutine with waits between the
 * steps, LoadAllTables in one go. Each table step invokes a setter from kSteps. ReadFromSource
 * chooses between a file reader and a sheet reader, and ReadTableFile decodes a file and hands on
 * its rows. The progress fields carry over from step to step, so the steps must run in order from
 * 0.
 */
#include "data/DBManager.h"

#include "data/MultiString.h"
#include "data/TableRow.h"
#include "engine/Base64.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/SingleInstance.h"

#include <cmath>
#include <functional>
#include <fmt/format.h>

DBManager* DBManager::instance = nullptr;

namespace {

// One table of the load. Its position in kSteps is the step number that RunLoadingStep, TableFile
// and TableRowCount go by, so moving an entry means moving its case in TableRowCount too.
// RunLoadingStep invokes only the setter and passes it no path; the file name is what TableFile
// answers.
struct TableStep {
    const char* file;
    void (DBManager::*set)();
};

// The load order is fixed: the item table before packages, the rarity rows before equipment.
const TableStep kSteps[DBManager::kTableSteps] = {
    {"Json/01", &DBManager::SetGameSettingDic},
    {"Json/02", &DBManager::SetCharacterDic},
    {"Json/03", &DBManager::SetCharacterSkillDic},
    {"Json/04", &DBManager::SetStageBuffDic},
    {"Json/05", &DBManager::SetStageDic},
    {"Json/06", &DBManager::SetEnemyDic},
    {"Json/07", &DBManager::SetMultiStringDic},
    {"Json/08", &DBManager::SetItemDic},
    {"Json/11", &DBManager::SetEquipmentRarityDic},
    {"Json/09", &DBManager::SetEquipmentDic},
    {"Json/10", &DBManager::SetEquipmentLevelDic},
    {"Json/12", &DBManager::SetShopDic},
    {"Json/14", &DBManager::SetPackageDic},
    {"Json/15", &DBManager::SetRandomBoxDic},
    {"Json/16", &DBManager::SetRandomBoxCatalogDic},
    {"Json/17", &DBManager::SetEquipmentBuffDic},
    {"Json/18", &DBManager::SetChapterRewardDic},
    {"Json/19", &DBManager::SetAbilityDic},
    {"Json/20", &DBManager::SetSkillItemDic},
    {"Json/21", &DBManager::SetSkillAdditionalOptionDic},
    {"Json/22", &DBManager::SetCharacterSubSkillDic},
    {"Json/23", &DBManager::SetTournamentRewardDic},
    {"Json/24", &DBManager::SetPlayerLevelDic},
    {"Json/25", &DBManager::SetEventAchievementDic},
    {"Json/26", &DBManager::SetEventAchievementRewardDic},
    {"Json/27", &DBManager::SetAchievementDic},
    {"Json/28", &DBManager::SetAttendanceDic},
    {"Json/29", &DBManager::SetStageDropTableDic},
    {"Json/30", &DBManager::SetDailyDungeonEffectDic},
    {"Json/31", &DBManager::SetGrowthPackageDic},
    {"Json/32", &DBManager::SetDailyShopProductDic},
    {"Json/33", &DBManager::SetEventAchievementWeekDic},
    {"Json/34", &DBManager::SetAccruePackageRewardDic},
    {"Json/35", &DBManager::SetInfiniteModeDic},
    {"Json/36", &DBManager::SetInfiniteModeRewardDic},
    {"Json/37", &DBManager::SetStagePassDic},
    {"Json/38", &DBManager::SetHardModeDic},
    {"Json/39", &DBManager::SetPlayerInfoIconDic},
    {"Json/40", &DBManager::SetEventBingoRewardDic},
    {"Json/41", &DBManager::SetHuntingPassDic},
    {"Json/42", &DBManager::SetStagePackageDic},
};

template <typename C>
std::size_t SizeOf(const std::shared_ptr<C>& container) {
    // A table whose container is not made yet counts as empty.
    return container == nullptr ? 0 : container->Count();
}

}  // namespace

void DBManager::Awake() {
    // When the claim fails, this object's loading state is left alone.
    if (!engine::ClaimInstance(instance, this)) return;
    dbLoaded = false;
    loading = 0;
    maxLoading = 0.89f;
}

void DBManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

// The display is taken by value so that its callbacks stay alive in the coroutine across the
// waits.
engine::Routine DBManager::DBInit(LoadingDisplay display) {
    int step = 0;
    float wait = RunLoadingStep(step, display);
    while (wait >= 0) {
        // With 41 tables the waits add up to at least 0.1 + 41 x 0.01 = 0.51 seconds.
        co_await engine::WaitForSeconds(wait);
        wait = RunLoadingStep(++step, display);
    }
}

const char* DBManager::TableFile(int step) { return step >= 0 && step < kTableSteps ? kSteps[step].file : ""; }

std::string DBManager::LoadingLabel(int n) const {
    const float max = static_cast<float>(kTableSteps);
    // Tops out at maxLoading instead of 100: at 0.89, 41 of 41 steps read "89 %", and 10 of 41
    // give 24.39 x 0.89 = 21.7, shown as "22 %".
    const float percent = maxLoading * (static_cast<float>(n) / max * 100.0f);
    return fmt::format("{} %", static_cast<long>(std::lround(percent)));
}

float DBManager::RunLoadingStep(int step, const LoadingDisplay& display) {
    const float max = static_cast<float>(kTableSteps);
    auto show = [&] {
        if (display.setValue) display.setValue(loading);
        if (display.setLabel) display.setLabel(LoadingLabel(loadingStepsDone));
    };
    if (step == 0) {
        // Emptied before the display opens, so that it does not open on an earlier run's value.
        if (display.setValue) display.setValue(0);
        if (display.show) display.show();
        loadingStepsDone = 0;
        loading = maxLoading * 0;
        // Loads table 0 but leaves the count at 0, so the progress shown trails the tables loaded
        // by one until the extra step below.
        std::invoke(kSteps[0].set, this);
        show();
        return 0.1f;
    }
    if (step <= kTableSteps) {
        // Counts calls and does not look at the step number, so a skipped or repeated step would
        // shift the bar.
        ++loadingStepsDone;
        loading = static_cast<float>(loadingStepsDone) / max * maxLoading;
        // At step kTableSteps no table is left; that step only brings the count to the total and
        // the bar to maxLoading.
        if (step < kTableSteps) std::invoke(kSteps[step].set, this);
        show();
        return 0.01f;
    }
    loading = maxLoading * (static_cast<float>(loadingStepsDone) / max);
    // Reached at step kTableSteps + 1. The flag tells that the steps have run, not that each table
    // could be read; ReadTableFile reports a failed one.
    dbLoaded = true;
    return -1.0f;
}

void DBManager::LoadAllTables(const LoadingDisplay& display) {
    // The condition does all the work, and the negative answer of the closing step ends the loop.
    for (int step = 0; RunLoadingStep(step, display) >= 0; ++step) {
    }
}

std::size_t DBManager::TableRowCount(int step) const {
    // The cases follow the positions in kSteps, not the file numbers: 8 is Json/11, 9 is Json/09
    // and 12 is Json/14.
    switch (step) {
        case 0: return SizeOf(gameSettingDic);
        case 1: return SizeOf(characterDic);
        case 2: return SizeOf(characterSkillDic);
        case 3: return SizeOf(stageBuffDic);
        case 4: return SizeOf(stageDic);
        case 5: return SizeOf(enemyDic);
        case 6: return SizeOf(multiStringDic);
        case 7: return SizeOf(invenItemDic);
        case 8: return SizeOf(equipmentRarityDic);
        case 9: return SizeOf(equipmentDic);
        case 10: return SizeOf(equipmentLevelDic);
        case 11: return SizeOf(shopDic);
        case 12: return SizeOf(packageDic);
        case 13: return SizeOf(randomBoxDic);
        case 14: return SizeOf(randomBoxCatalogDic);
        case 15: return SizeOf(equipmentBuffDic);
        case 16: return SizeOf(chapterRewardDic);
        case 17: return SizeOf(abilityDic);
        case 18: return SizeOf(skillItemDic);
        case 19: return SizeOf(skillAdditionalOptionDic);
        case 20: return SizeOf(characterSubSkillDic);
        case 21: return SizeOf(tournamentRewardDic);
        case 22: return SizeOf(playerLevelDic);
        case 23: return SizeOf(eventAchievementDic);
        case 24: return SizeOf(eventAchievementRewardDic);
        case 25: return SizeOf(achievementDic);
        case 26: return SizeOf(attendanceDic);
        case 27: return SizeOf(stageDropTableDic);
        case 28: return SizeOf(dailyDungeonEffectDic);
        case 29: return SizeOf(growthPackageDic);
        case 30: return SizeOf(dailyShopProductDic);
        case 31: return SizeOf(eventAchievementWeekDic);
        case 32: return SizeOf(accruePackageRewardDic);
        case 33: return SizeOf(infiniteModeDic);
        case 34: return SizeOf(infiniteModeRewardDic);
        case 35: return SizeOf(stagePassDic);
        case 36: return SizeOf(hardModeDic);
        case 37: return SizeOf(playerInfoIconDic);
        case 38: return SizeOf(eventBingoRewardDic);
        case 39: return SizeOf(huntingPassDic);
        case 40: return SizeOf(stagePackageDic);
        default: return 0;
    }
}

// Runs at most one of the two readers. On a phone the root is ignored; elsewhere a root that is
// neither JSON nor SPREAD runs neither, and nothing is reported.
void DBManager::ReadFromSource(DBRoot root, void (DBManager::*fileReader)(), void (DBManager::*sheetReader)()) {
    // Phone builds always read the files; the spreadsheet source is an authoring path.
    if (engine::Platform::IsPhone() || root == DBRoot::JSON) {
        std::invoke(fileReader, this);
    } else if (root == DBRoot::SPREAD) {
        std::invoke(sheetReader, this);
    }
}

bool DBManager::ReadTableFile(std::string_view path, const std::function<void(const TableRow&)>& addRow) {
    // addRow runs inside the try as well, so a conversion error thrown for one row, such as
    // Cell's, ends the table there: earlier rows stay added and later ones are not handed on.
    try {
        const auto text = engine::Resources::LoadText(path);
        if (!text) throw std::runtime_error("missing resource");
        const auto bytes = engine::Base64::Decode(*text);
        if (!bytes) throw std::runtime_error("not Base64 text");
        std::string failure;
        for (const auto& row : TableRow::ParseTable(*bytes, failure)) addRow(row);
        // Checked after the loop, so the rows that ParseTable did return are already added when
        // this answers false.
        if (!failure.empty()) throw std::invalid_argument(failure);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error("DBManager: {}: {}", path, e.what());
        if (onTableUnread) onTableUnread(path, e.what());
        return false;
    }
}

// Assigns the dictionary held at this moment, so it belongs after the Json/07 step, whose setter
// is SetMultiStringDic.
void DBManager::SetMultiString(MultiString& multiString) { multiString.multiString = multiStringDic; }
