#pragma once
#include "engine/DateTime.h"

#include <string>
#include <vector>

// A mail made from a title news item: its JSON body gives the kind, the message, the listing
// window and the reward.
class PostData {
public:
    // One reward of a mail: an equipment or item uid, the equipment's rarity and the count.
    struct Reward {
        std::string uid;
        int rarity = 0;
        int count = 0;
    };

    std::string uid;
    std::string title;
    engine::DateTime startDate;
    engine::DateTime endDate;
    std::string body_string;
    // 1 notice, 2 mail with a reward, other kinds listed only; 0 while the body is empty.
    int type = 0;
    std::string body;
    // uid/rarity/count triples joined by "/", or "-" for none.
    std::string rewardString;

    // Reads body_string: "type" (a number or its decimal text, 1 when missing or null), "body",
    // "startDate" and "endDate" (date texts, the minimum date when missing; "startDate" replaces
    // the news time), "reward". A field of another kind takes its default and is logged. An empty
    // body_string changes nothing; a body that is no JSON object changes nothing and answers false.
    bool SetData();
    // The end date is still ahead of the server clock.
    bool CheckRemain() const;
    // The complete triples of rewardString, in order; a trailing piece is ignored.
    std::vector<Reward> Rewards() const { return ReadRewards(rewardString); }
    static std::vector<Reward> ReadRewards(const std::string& text);
};
