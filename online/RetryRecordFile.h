#pragma once
#include "profile/RetryRandomBoxData.h"

#include <memory>
#include <string>

// The account's local record of an interrupted grant: the Base64 text of "-" when nothing is
// pending, else of the record as JSON. Its name comes from LoginManager::RetryFileName alone, so
// a player id that could leave the data folder names no file.
class RetryRecordFile {
public:
    enum class State {
        MISSING,     // no file, or the id names none
        NOTHING,     // "-"
        RECORD,      // a record; it may belong to another account
        NOT_RECORD,  // JSON, but no record
        UNREADABLE,  // not Base64, not JSON, or a record member of the wrong kind
    };
    struct Content {
        State state = State::MISSING;
        std::shared_ptr<RetryRandomBoxData> record;
    };

    static Content Read(const std::string& accountId);
    // Replaces the file whole; a null record writes "-". Answers whether the file was written.
    static bool Write(const std::string& accountId, const RetryRandomBoxData* record);

    // The record's JSON: the saved fields by name, numbers as numbers, flags as booleans.
    static std::string ToJson(const RetryRandomBoxData& record);
    // Nothing when the text is JSON but no record; throws when it is not JSON or a member has
    // the wrong kind.
    static std::shared_ptr<RetryRandomBoxData> FromJson(const std::string& text);
};
