/*
 * Turns the JSON text of a mail into typed fields and splits its reward text into triples. SetData
 * parses body_string once and hands the object to small readers that each fall back to a default,
 * so one bad field costs a warning and not the mail. It has to run before CheckRemain or Rewards,
 * because both work from the fields it fills.
 */
#include "events/PostData.h"

#include "data/Cell.h"
#include "engine/Log.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

#include <nlohmann/json.hpp>

namespace {

// The value of a key, or none when the key is missing or null.
const nlohmann::json* Field(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string TextOr(const nlohmann::json& object, const char* key, const std::string& uid) {
    const nlohmann::json* value = Field(object, key);
    if (value == nullptr) return {};
    if (value->is_string()) return value->get<std::string>();
    engine::Log::Warning("mail {}: \"{}\" is not a text", uid, key);
    return {};
}

engine::DateTime DateOr(const nlohmann::json& object, const char* key, const std::string& uid) {
    const std::string text = TextOr(object, key, uid);
    if (text.empty()) return engine::DateTime::MinValue();
    const auto date = TimeServer::GetDateTimeByString(text);
    if (!date) engine::Log::Warning("mail {}: \"{}\" '{}' is not a date", uid, key, text);
    return date.value_or(engine::DateTime::MinValue());
}

// Takes 2 or "2" alike. A fraction, a number outside the int range or a text ParseInt throws on
// ends at the warning and counts as 1, the same as a missing type.
int TypeOr(const nlohmann::json& object, const std::string& uid) {
    const nlohmann::json* value = Field(object, "type");
    if (value == nullptr) return 1;
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
    } else if (value->is_string()) {
        try {
            return Cell::ParseInt(value->get<std::string>());
        } catch (const std::exception&) {
        }
    }
    engine::Log::Warning("mail {}: \"type\" is not a whole number", uid);
    return 1;
}

}  // namespace

bool PostData::SetData() {
    if (body_string.empty()) return true;
    // With exceptions turned off, malformed text gives a discarded value, which fails the object
    // test below instead of throwing.
    const nlohmann::json object = nlohmann::json::parse(body_string, nullptr, false);
    if (!object.is_object()) {
        engine::Log::Error("mail {}: the body is not a JSON object", uid);
        return false;
    }
    type = TypeOr(object, uid);
    body = TextOr(object, "body", uid);
    startDate = DateOr(object, "startDate", uid);
    endDate = DateOr(object, "endDate", uid);
    rewardString = TextOr(object, "reward", uid);
    return true;
}

// The comparison is strict, so a mail has run out at the exact moment of its end date. A mail
// without a readable end date holds the minimum date and never remains.
bool PostData::CheckRemain() const { return endDate > Player::ServerTime(); }

std::vector<PostData::Reward> PostData::ReadRewards(const std::string& text) {
    std::vector<Reward> rewards;
    if (text == "-") return rewards;
    const std::vector<std::string> fields = Cell::Split(text);
    // Steps by whole triples: "a/1/2/b/3" has five fields, so i = 0 is read and i = 3 stops the
    // loop, since 3 + 2 is not below 5. A triple with a bad number is skipped and the later ones
    // are still read.
    for (std::size_t i = 0; i + 2 < fields.size(); i += 3) {
        Reward reward{fields[i], 0, 0};
        try {
            reward.rarity = Cell::ParseInt(fields[i + 1]);
            reward.count = Cell::ParseInt(fields[i + 2]);
        } catch (const std::exception&) {
            engine::Log::Warning("mail reward '{}': a rarity or count is not a whole number", text);
            continue;
        }
        rewards.push_back(std::move(reward));
    }
    return rewards;
}
