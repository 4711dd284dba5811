/*
 * Turns the title data fetched at sign-in into the version gate, the season pass, the events, the
 * box schedule and the tournament that apply now. LoadEventSchedule asks for the keys and queues
 * itself again after a refusal; ApplyTitleData settles the version first and reads the schedules
 * only when the gate admits. Each schedule is one text split at '/' into a flat field list, which
 * its check walks in fixed strides, comparing each row's dates with the server time. Results land
 * in static members of LoginManager. The sign-in moves on to the profile load only when both the
 * title data and the server time are flagged as loaded.
 */
#include "online/LoginManager.h"

#include "backend/Client.h"
#include "client/PopupManager.h"
#include "client/PopupObj.h"
#include "data/MultiString.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/devices/Devices.h"
#include "engine/MainThreadQueue.h"
#include "events/EventCycleData.h"
#include "events/EventData.h"
#include "events/PostData.h"
#include "modes/NowTournamentSeason.h"
#include "modes/TournamentData.h"
#include "engine/SettingsStore.h"
#include "online/ServerScriptManager.h"
#include "online/StartScene.h"
#include "online/StartSceneManager.h"
#include "online/TimeServer.h"
#include "shop/SBoxScheduleData.h"
#include "shop/SeasonPassData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>

using engine::DateTime;

namespace {

// Keeps empty parts, because the schedules are read by position: "a//b" gives "a", "", "b", and
// dropping the middle one would shift every later field. A text without the separator comes back
// whole as a single part, so even an empty text yields one empty part and the result is never an
// empty vector.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

// Accepts a text only when all of it is one decimal int: "-1" reads, while "12a", " 5", "+5" and a
// number too large for int give nullopt.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end pointer must be
    // compared too; without that, "12a" would pass as 12.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// The store page of the game: a setting of the build, this address without one.
constexpr const char* kStoreUrlKey = "storeUrl";
constexpr const char* kStoreUrl = "https://runslash.example/store";

// Without a TimeServer this is the earliest date, so a row with ordinary dates counts neither as
// current nor as ended.
DateTime Now() { return TimeServer::instance != nullptr ? TimeServer::instance->GetServerTime() : DateTime::MinValue(); }

// Both ends belong to the window. When one row ends at the very instant the next starts, both are
// current then, and a loop that stops at its first match takes the earlier row.
bool IsCurrent(DateTime start, DateTime end, DateTime now) { return start <= now && now <= end; }

// The fields of one schedule row, read in order; the first that does not read spoils the row.
class Row {
public:
    // Keeps a reference to the field list, so the list must outlive the Row and stay unchanged
    // while it is read.
    Row(const std::vector<std::string>& fields, size_t at, const char* schedule)
        : fields(fields), at(at), schedule(schedule) {}

    int Int(size_t i) {
        // A field that does not read gives 0 and spoils the row, so the caller can read all the
        // columns straight through and ask Ok() once at the end.
        const auto value = ParseInt(Field(i));
        if (!value) Spoil(i);
        return value.value_or(0);
    }
    DateTime Date(size_t i) {
        const auto value = TimeServer::GetDateTimeByString(Field(i));
        if (!value) Spoil(i);
        return value.value_or(DateTime::MinValue());
    }
    std::string Text(size_t i) {
        // An empty text is a valid value here, so a missing field has to be told from an empty one
        // by its position; Field returns an empty string for both.
        if (at + i >= fields.size()) Spoil(i);
        return Field(i);
    }
    // Logs once and answers false when a field did not read: such a row is never taken.
    bool Ok() const {
        // The logged position counts from the start of the whole list: a row at 7 whose field 5
        // failed is reported as field 12.
        if (!ok) engine::Log::Error("{}: the row at field {} does not read", schedule, at + bad);
        return ok;
    }

private:
    std::string Field(size_t i) const { return at + i < fields.size() ? fields[at + i] : std::string(); }
    void Spoil(size_t i) {
        // Only the first failure is remembered, so the log names where the trouble began rather
        // than the last field after it.
        if (ok) bad = i;
        ok = false;
    }
    const std::vector<std::string>& fields;
    size_t at;
    const char* schedule;
    bool ok = true;
    size_t bad = 0;
};

// Reads the seven columns that cycle events and plain events share. The object is returned even
// when a column failed, holding 0 or the earliest date there, so the caller must check row.Ok()
// before keeping it.
template <typename T>
std::shared_ptr<T> ReadEvent(Row& row) {
    auto data = std::make_shared<T>();
    data->eventUid = row.Int(0);
    data->eventName = row.Int(1);
    data->eventType = row.Int(2);
    data->eventIndex = row.Int(3);
    data->eventReward = row.Int(4);
    data->eventStartDate = row.Date(5);
    data->eventEndDate = row.Date(6);
    return data;
}

// Counts from the Unix epoch: 1500 gives one and a half seconds past midnight on 1 January 1970.
DateTime FromUtcMillis(int64_t millis) {
    return DateTime::Of(1970, 1, 1).Add(engine::TimeSpan(millis * engine::TimeSpan::kTicksPerMillisecond));
}

}  // namespace

// A key that ApplyTitleData reads has to be listed here to be requested at all. The list is built
// on the first call and lives until the program ends, so the reference stays valid.
const std::vector<std::string>& LoginManager::TitleDataKeys() {
    static const std::vector<std::string> keys{
        "Version",          "VersionAll",          "SeasonPassSchedule",      "TournamentTest",
        "TournamentSchedule", "NowTournamentSeason", "NowTournamentSeasonTest", "CycleEventSchedule",
        "CycleEventSchedule_test", "SBoxSchedule", "EventSchedule",           "EventSchedule_test"};
    return keys;
}

// Only the part before the first '_' counts, and without one the whole text does. With "3/4_5",
// version 4 is admitted and version 5 is old. A leading "-1" means maintenance and wins even when
// a later entry matches, as in "-1/4" for version 4. An absent list admits nobody.
LoginManager::VersionGate LoginManager::CheckVersion(const std::string& versionAll, int dataVersion) {
    const std::string_view list = std::string_view(versionAll).substr(0, versionAll.find('_'));
    const std::vector<std::string> entries = Split(list, '/');
    if (!entries.empty() && entries.front() == "-1") return VersionGate::MAINTENANCE;
    for (const std::string& entry : entries) {
        // An entry that is no number parses to nullopt, which never equals an int, so it is passed
        // over without spoiling the rest of the list.
        if (ParseInt(entry) == dataVersion) return VersionGate::ADMIT;
    }
    return VersionGate::OLD_VERSION;
}

// Without a client this returns before a step is started and queues no retry. Otherwise a refusal
// leads back here after the backoff's wait, and each attempt starts a step of its own.
void LoginManager::LoadEventSchedule() {
    engine::Log::Info("LoadEventSchedule start");
    if (client == nullptr) {
        engine::Log::Error("LoadEventSchedule: no back end");
        return;
    }
    SignInStepStarted();
    client->GetTitleData(
        TitleDataKeys(),
        InAttempt("the title data",
                  [](const std::map<std::string, std::string>& titleData) {
                      engine::Log::Info("LoadEventSchedule success");
                      titleDataBackoff.Reset();
                      ApplyTitleData(titleData);
                  }),
        InAttempt("the title data's refusal", [](const backend::ErrorReport& error) {
            engine::Log::Info("LoadEventSchedule fail");
            // The wait before the retry is covered by a step given the backoff's longest wait, so
            // that the pause itself is allowed for.
            SignInStepStarted(RetryBackoff::kMaxWait);
            engine::Log::Error(error.GenerateErrorReport());
            ShowDelayMessage();
            engine::MainThreadQueue::Main().PostAfterSeconds(titleDataBackoff.NextWait(),
                                                             InAttempt("the title data's retry", [] { LoadEventSchedule(); }));
        }));
}

// The version comes first: a closed gate returns before any schedule is touched and before
// loadTitleData is set, so this answer cannot carry the sign-in forward. Each array must be filled
// before its check runs, since the checks read the member arrays and not the map.
LoginManager::VersionGate LoginManager::ApplyTitleData(const std::map<std::string, std::string>& titleData) {
    const auto value = [&](const char* key) {
        const auto it = titleData.find(key);
        if (it == titleData.end()) engine::Log::Error("title data lacks \"{}\"", key);
        // A missing key is logged and read as an empty text, so one absent schedule does not keep
        // the others from being applied.
        return it != titleData.end() ? it->second : std::string();
    };
    versionGate = CheckVersion(value("VersionAll"), version);
    if (versionGate != VersionGate::ADMIT) {
        CloseVersionGate(versionGate);
        return versionGate;
    }
    seasonPasssScheduleArray = Split(value("SeasonPassSchedule"), '/');
    CheckSeasonPassSchedule();
    cycleEventScheduleArray = Split(value("CycleEventSchedule"), '/');
    CheckCycleEventSchedule();
    eventScheduleArray = Split(value("EventSchedule"), '/');
    CheckEventSchedule();
    sBoxScheduleArray = Split(value("SBoxSchedule"), '/');
    CheckSBoxSchedule();
    nowTournamentSeasonArray = Split(value("NowTournamentSeason"), '/');
    tournamentScheduleArray = Split(value("TournamentSchedule"), '/');
    CheckNowTournamentSeason();
    CheckTournamentSchedule();
    // The schedules must be in place by now, because this call may start the profile load at once.
    // The news is requested afterwards and is not counted as a sign-in step, so the sign-in does
    // not wait for it.
    FinishLoadTitleData();
    ReadTitleNews();
    return versionGate;
}

// Shows the one popup that ends the sign-in: its button quits the application in maintenance and
// opens the store page for an old version. With no popup to be had, the reason is only logged and
// the hook is not called.
void LoginManager::CloseVersionGate(VersionGate gate) {
    // The sign-in ends here for good: nothing is waited for any more.
    SignInStepDone();
    const bool maintenance = gate == VersionGate::MAINTENANCE;
    const char* bodyCode = maintenance ? "message_downtime" : "message_oldVersion";
    PopupObj* popup = PopupManager::instance != nullptr ? PopupManager::instance->CreateNormalPopup(1) : nullptr;
    if (popup == nullptr) {
        engine::Log::Error("{}: no popup to show it in", bodyCode);
        return;
    }
    if (!PlaceOnStartScene(*popup)) engine::Log::Warning("{}: shown outside the start scene", bodyCode);
    popup->SetTitle(MultiString::Text("word_notice"));
    popup->SetBody(MultiString::Text(bodyCode));
    popup->SetButton1Text(MultiString::Text("word_confirm"));
    if (maintenance) {
        popup->SetButton1Action([] {
            if (engine::Application* app = engine::Application::Current()) app->Quit();
        });
    } else {
        popup->SetButton1Action(GoNewVersion);
    }
    oldVersionPopup = engine::Handle<PopupObj>(popup);
    popup->UIOn();
    // Downtime keeps the waiting message up; an old version takes it down.
    if (!maintenance && StartSceneManager::instance != nullptr) StartSceneManager::instance->ScreenPopupOff();
    if (onVersionGateClosed) onVersionGateClosed(*popup, bodyCode);
}

// The setting is read on each call, so a changed value takes effect at the next press; an empty
// setting counts as none.
std::string LoginManager::StoreAddress() {
    const std::string address = engine::SettingsStore::Main().GetString(kStoreUrlKey);
    return address.empty() ? kStoreUrl : address;
}

void LoginManager::GoNewVersion() {
    if (const auto& urls = engine::Devices::Main().urls) urls->OpenUrl(StoreAddress());
}

void LoginManager::FinishLoadTitleData() {
    loadTitleData = true;
    CheckLoadServerData();
}

// Goes on only when both flags are set, so the two loads may finish in either order. Title data
// arriving first sets its flag and returns here; the call made once the server time is flagged
// then passes.
void LoginManager::CheckLoadServerData() {
    if (!loadServerTime || !loadTitleData) return;
    // Both flags are cleared before going on, so a repeated call does nothing until both loads
    // have finished again.
    loadServerTime = false;
    loadTitleData = false;
    engine::SettingsStore& settings = engine::SettingsStore::Main();
    if (ServerScriptManager* gateway = ServerScriptManager::instance) {
        // Only a stored 1 counts as consent; a setting that was never written defaults to 0 and is
        // sent as refused.
        gateway->UpdatePush(settings.GetInt("agree_push", 0) == 1, settings.GetInt("agree_push_night", 0) == 1);
    }
    if (StartSceneManager::instance != nullptr) StartSceneManager::instance->CheckNetworkStateStop();
    // The inventory and profile load is the next step the sign-in waits for.
    SignInStepStarted();
    // A hook, when set, replaces the default continuation and takes over carrying the sign-in on.
    if (onServerDataLoaded) {
        onServerDataLoaded();
    } else {
        SetPlayerAfterSetTimeServer();
    }
}

// Field 0 is the reset flag and rows of three follow from field 1: season, start, end. Seven
// fields thus hold rows at 1 and 4. The first current row ends the search; if it names season 0,
// or no row is current, nowSeasonPass keeps its earlier value.
void LoginManager::CheckSeasonPassSchedule() {
    const auto& fields = seasonPasssScheduleArray;
    if (fields.empty()) return;
    if (const auto reset = ParseInt(fields[0])) {
        resetSeason = *reset;
    } else {
        engine::Log::Error("SeasonPassSchedule: the reset flag does not read");
    }
    const DateTime now = Now();
    for (size_t at = 1; at < fields.size(); at += 3) {
        Row row(fields, at, "SeasonPassSchedule");
        const DateTime start = row.Date(1);
        const DateTime end = row.Date(2);
        const int season = row.Int(0);
        if (!row.Ok() || !IsCurrent(start, end, now)) continue;
        if (season != 0) {
            auto pass = std::make_shared<SeasonPassData>();
            pass->season = season;
            pass->startDate = start;
            pass->endDate = end;
            nowSeasonPass = pass;
        }
        return;
    }
}

// nowEventCycle is never null afterwards: with no current row, or a current one whose uid is 0, it
// is a blank entry with uid -1. The list holds the readable rows up to and including the current
// one, since the loop stops there.
void LoginManager::CheckCycleEventSchedule() {
    const auto& fields = cycleEventScheduleArray;
    eventCycleList.clear();
    std::shared_ptr<EventCycleData> current;
    const DateTime now = Now();
    if (fields.size() > 6) {
        // Only whole rows of seven are visited: with 13 fields the row at 0 is read, and the six
        // left over are ignored.
        for (size_t at = 0; at + 6 < fields.size(); at += 7) {
            Row row(fields, at, "CycleEventSchedule");
            auto data = ReadEvent<EventCycleData>(row);
            if (!row.Ok()) continue;
            eventCycleList.push_back(data);
            if (IsCurrent(data->eventStartDate, data->eventEndDate, now)) {
                current = data;
                break;
            }
        }
    }
    if (current && current->eventUid != 0) {
        // A copy, so that changes to the running event leave the entry in eventCycleList alone.
        nowEventCycle = std::make_shared<EventCycleData>(*current);
    } else {
        nowEventCycle = std::make_shared<EventCycleData>();
        nowEventCycle->eventUid = -1;
    }
}

// Sorts the rows by time without stopping at a match, since several events may run at once. A
// running event goes to eventDic and a past one to endEventDic; one that has not begun goes to
// neither. Both are emptied first, so nothing remains from an earlier load.
void LoginManager::CheckEventSchedule() {
    const auto& fields = eventScheduleArray;
    eventDic.Clear();
    endEventDic.Clear();
    if (fields.size() < 7) return;
    const DateTime now = Now();
    for (size_t at = 0; at + 6 < fields.size(); at += 7) {
        Row row(fields, at, "EventSchedule");
        auto data = ReadEvent<EventData>(row);
        if (!row.Ok()) continue;
        if (IsCurrent(data->eventStartDate, data->eventEndDate, now)) eventDic.TryAdd(data->eventUid, data);
        if (now > data->eventEndDate) endEventDic.TryAdd(data->eventUid, std::make_shared<EventData>(*data));
    }
}

// Takes the first current row of six fields. A "-" where a row would begin ends the table. Unlike
// the season pass, finding no row clears the earlier result to null, so readers must check for it.
void LoginManager::CheckSBoxSchedule() {
    const auto& fields = sBoxScheduleArray;
    const DateTime now = Now();
    for (size_t at = 0; at < fields.size() && fields[at] != "-" && at + 4 < fields.size(); at += 6) {
        Row row(fields, at, "SBoxSchedule");
        auto data = std::make_shared<SBoxScheduleData>();
        data->boxUid = row.Text(0);
        data->sBoxNum = row.Text(1);
        data->startDate = row.Date(2);
        data->endDate = row.Date(3);
        data->catalogArray = Split(row.Text(4), '_');
        data->key = row.Text(5);
        if (!row.Ok() || !IsCurrent(data->startDate, data->endDate, now)) continue;
        sBoxScheduleData = data;
        return;
    }
    sBoxScheduleData = nullptr;
}

// A single row, not a table: "3/2/True" gives season 3, week 2, ended. Any text but "true", in
// whatever case, means not ended. If a field does not read, the earlier season stays.
void LoginManager::CheckNowTournamentSeason() {
    Row row(nowTournamentSeasonArray, 0, "NowTournamentSeason");
    auto season = std::make_shared<NowTournamentSeason>();
    season->season = row.Int(0);
    season->week = row.Int(1);
    std::string end = row.Text(2);
    // The unsigned char parameter matters: tolower has undefined behaviour for a negative char.
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    season->end = end == "true";
    if (!row.Ok()) return;
    nowTournamentSeason = season;
}

// nowTournament is never null afterwards; without a current row it is a default-constructed
// TournamentData.
void LoginManager::CheckTournamentSchedule() {
    const auto& fields = tournamentScheduleArray;
    const DateTime now = Now();
    for (size_t at = 0; at + 1 < fields.size() && fields[at] != "-"; at += 7) {
        Row row(fields, at, "TournamentSchedule");
        auto data = std::make_shared<TournamentData>();
        data->season = row.Int(0);
        data->startDate = row.Date(1);
        data->endDate = row.Date(2);
        data->stage = row.Int(3);
        data->boss = row.Text(4);
        data->midBossString = row.Text(5);
        data->mapString = row.Text(6);
        if (!row.Ok() || !IsCurrent(data->startDate, data->endDate, now)) continue;
        // Runs after the raw strings are filled in, and only for the row that was chosen.
        data->SetDataByString();
        nowTournament = data;
        return;
    }
    nowTournament = std::make_shared<TournamentData>();
}

// The list is emptied on each call, including a retry, so the posts of an earlier answer are not
// kept beside the new ones. Its backoff is separate from the title data's, so failures of one do
// not lengthen the waits of the other.
void LoginManager::ReadTitleNews() {
    postList.clear();
    if (client == nullptr) return;
    client->GetTitleNews(
        100,
        InAttempt("the title news", [](const std::vector<backend::TitleNewsItem>& news) {
            titleNewsBackoff.Reset();
            for (const auto& item : news) {
                auto post = std::make_shared<PostData>();
                post->uid = item.newsId;
                post->title = item.title;
                post->startDate = FromUtcMillis(item.timestamp);
                post->body_string = item.body;
                // A body that is no JSON object is no mail; the others still are.
                if (post->SetData()) postList.push_back(post);
            }
        }),
        InAttempt("the title news' refusal", [](const backend::ErrorReport& error) {
            engine::Log::Error(error.GenerateErrorReport());
            engine::MainThreadQueue::Main().PostAfterSeconds(titleNewsBackoff.NextWait(),
                                                             InAttempt("the title news' retry", [] { ReadTitleNews(); }));
        }));
}
