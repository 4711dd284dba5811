/*
 * Keeps an account's unfinished grant in a local file and reads it back. Write encodes the
 * record's JSON, or a dash for no record, as Base64, and Read undoes this and sorts the outcome
 * into a State. Both take the file name from LoginManager::RetryFileName and touch no file when it
 * gives none. FromJson throws on text it cannot use, and Read turns that into UNREADABLE, so its
 * callers go by the state.
 */
#include "online/RetryRecordFile.h"

#include "engine/Base64.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "online/LoginManager.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <stdexcept>
#include <type_traits>

namespace {

// A lone dash is not valid JSON, so it cannot be confused with a record, but it has to be compared
// before the text is parsed.
constexpr const char* kNothingPending = "-";

// A number member read as an int; one that an int cannot hold is a member of the wrong kind.
int IntMember(const nlohmann::json& value, const char* key) {
    // Each kind of number is checked in its own type before it is narrowed, so 3000000000 throws
    // instead of turning into some other int. Fractions are cut by the conversion, which is why
    // floats may reach just below INT_MAX + 1: 2147483647.5 still reads as 2147483647. A string
    // passes this test and makes get throw below.
    const bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT_MAX
                      : value.is_number_integer() ? value.get<std::int64_t>() >= INT_MIN && value.get<std::int64_t>() <= INT_MAX
                      : value.is_number_float()   ? value.get<double>() > INT_MIN - 1.0 && value.get<double>() < INT_MAX + 1.0
                                                  : true;
    if (!fits) throw std::invalid_argument(std::string(key) + " lies outside the int range");
    return value.get<int>();
}

}  // namespace

std::string RetryRecordFile::ToJson(const RetryRandomBoxData& record) {
    // The ordered kind keeps members in the order written here, where plain json would sort them
    // by name.
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const ConfirmPurchaseData& line : record.itemsList) {
        items.push_back({{"uid", line.uid}, {"num", line.num}, {"rarity", line.rarity}});
    }
    const nlohmann::ordered_json json{{"playerId", record.playerId},
                                      {"itemsList", std::move(items)},
                                      {"orderId", record.orderId},
                                      {"ProviderName", record.ProviderName},
                                      {"payment", record.payment},
                                      {"price", record.price},
                                      {"startPurchaseCheck", record.startPurchaseCheck},
                                      {"payForPurchaseCheck", record.payForPurchaseCheck},
                                      {"confirmPurchaseCheck", record.confirmPurchaseCheck}};
    return json.dump();
}

std::shared_ptr<RetryRandomBoxData> RetryRecordFile::FromJson(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text);
    // Text such as 5 or [] parses well but holds no members; Read reports it as NOT_RECORD.
    if (!json.is_object()) return nullptr;
    auto record = std::make_shared<RetryRandomBoxData>();
    // Members a writer left out keep their first values; a member of the wrong kind throws.
    auto read = [&](const char* key, auto& field) {
        const auto it = json.find(key);
        // A null counts as left out, since converting it to a string, number or flag would throw.
        if (it == json.end() || it->is_null()) return;
        // Int fields take the range check. The type of field is a reference here, so without decay
        // the comparison with int would never hold.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) field = IntMember(*it, key);
        else it->get_to(field);
    };
    read("playerId", record->playerId);
    if (const auto it = json.find("itemsList"); it != json.end() && !it->is_null()) {
        // Needed because the loop below would also walk an object, member by member.
        if (!it->is_array()) throw std::invalid_argument("itemsList is not an array");
        for (const auto& entry : *it) {
            if (!entry.is_object()) throw std::invalid_argument("an item line is not an object");
            ConfirmPurchaseData line;
            // A line without uid, num or rarity gets an empty text or 0. Unlike the record's own
            // members, one that is present but null throws here.
            line.uid = entry.value("uid", std::string());
            line.num = entry.contains("num") ? IntMember(entry["num"], "num") : 0;
            line.rarity = entry.contains("rarity") ? IntMember(entry["rarity"], "rarity") : 0;
            record->itemsList.push_back(std::move(line));
        }
    }
    read("orderId", record->orderId);
    read("ProviderName", record->ProviderName);
    read("payment", record->payment);
    read("price", record->price);
    read("startPurchaseCheck", record->startPurchaseCheck);
    read("payForPurchaseCheck", record->payForPurchaseCheck);
    read("confirmPurchaseCheck", record->confirmPurchaseCheck);
    read("csType", record->csType);
    return record;
}

RetryRecordFile::Content RetryRecordFile::Read(const std::string& accountId) {
    const auto name = LoginManager::RetryFileName(accountId);
    if (!name) {
        engine::Log::Warning("no grant record file: the player id '{}' cannot name a file", accountId);
        return {};
    }
    // The default Content has the state MISSING, the same as for an id that names no file.
    if (!engine::Files::Exists(*name)) return {};
    const auto raw = engine::Files::ReadText(*name);
    // The file is there but cannot be read, which is kept apart from MISSING so that a caller does
    // not take it for no file.
    if (!raw) return {State::UNREADABLE, nullptr};
    const auto text = engine::Base64::Decode(*raw);
    if (!text) {
        engine::Log::Error("grant record file {} is not Base64 text", *name);
        return {State::UNREADABLE, nullptr};
    }
    if (*text == kNothingPending) return {State::NOTHING, nullptr};
    try {
        auto record = FromJson(*text);
        // Braces evaluate from left to right, so record is tested before it is moved away.
        return {record ? State::RECORD : State::NOT_RECORD, std::move(record)};
    } catch (const std::exception& e) {
        engine::Log::Error("grant record file {} does not read: {}", *name, e.what());
        return {State::UNREADABLE, nullptr};
    }
}

bool RetryRecordFile::Write(const std::string& accountId, const RetryRandomBoxData* record) {
    const auto name = LoginManager::RetryFileName(accountId);
    if (!name) {
        engine::Log::Warning("grant record file not written: the player id '{}' cannot name a file", accountId);
        return false;
    }
    // Nothing pending is written as a dash and the file is not deleted, so a later Read gives
    // NOTHING and not MISSING.
    return engine::Files::WriteText(*name, engine::Base64::Encode(record ? ToJson(*record) : kNothingPending));
}
