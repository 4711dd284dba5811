/*
 * Collects what a mail carries and reads the text fields of its custom data. SetEquipInfo turns
 * the "Equipment" field into raw entries, and TakeEquipEntry later parses and removes them one by
 * one from the list it is given.
 */
#include "events/InvenPostData.h"

#include "data/Cell.h"
#include "engine/Log.h"
#include "online/TimeServer.h"
#include "profile/Player.h"

void InvenPostData::AddItemId(const std::string& id, int count) {
    // Repeated ids add up: 3 and then 2 of one id are held as a single entry of 5.
    if (int* held = itemIdDic.Find(id)) {
        *held += count;
        return;
    }
    itemIdDic.Set(id, count);
}

void InvenPostData::SetEquipInfo() {
    const auto it = customData.find("Equipment");
    if (it == customData.end()) return;
    for (std::string& piece : Cell::Split(it->second)) equipStrings.push_back(std::move(piece));
}

bool InvenPostData::CheckRemain() const {
    const auto it = customData.find("EndDate");
    if (it == customData.end()) return true;
    const auto end = TimeServer::GetDateTimeByString(it->second);
    // An end date that cannot be read counts as expired, unlike a missing one, which never
    // expires.
    if (!end) {
        engine::Log::Warning("mail {}: end date '{}' does not read", instanceId, it->second);
        return false;
    }
    return *end > Player::ServerTime();
}

std::optional<InvenPostData::EquipEntry> InvenPostData::ReadEquipEntry(const std::string& text) {
    const std::vector<std::string> fields = Cell::Split(text, '_');
    if (fields.size() < 4) return std::nullopt;
    try {
        return EquipEntry{fields[0], Cell::ParseInt(fields[1]), Cell::ParseInt(fields[2]), Cell::ParseInt(fields[3])};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<InvenPostData::EquipEntry> InvenPostData::TakeEquipEntry(std::vector<std::string>& entries,
                                                                       const std::string& uid) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        auto read = ReadEquipEntry(*it);
        if (!read || read->uid != uid) continue;
        // The parsed entry owns its strings, so it outlives the erased text. With "a_1_3_10" and
        // "a_2_4_5" the first call for "a" returns level 10 and the next level 5.
        entries.erase(it);
        return read;
    }
    return std::nullopt;
}
