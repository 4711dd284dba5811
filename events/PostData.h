#pragma once
#include "engine/DateTime.h"

#include <string>

// A mail entry. Entries made from title news carry their details as a JSON body.
class PostData {
public:
    std::string uid;
    std::string title;
    engine::DateTime startDate;
    engine::DateTime endDate;
    std::string body_string;
    int type = 1;
    std::string body;
    std::string reward;

    // Reads body_string: "type" (1 when missing), "body", "startDate" and "endDate" (date texts;
    // "startDate" replaces the news time), "reward". An empty body_string changes nothing; one that
    // does not read leaves the entry as it was and answers false.
    bool SetData();
};
