#pragma once
#include "backend/ErrorReport.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace backend {

// One bound on what a client may send in a call. A tampered client can send anything, so every
// input the back end copies, parses or stores has one, checked before any of that. Each is a few
// times the game's own largest with the sample content: the figures beside them are what plays of
// a new account sent, and what a full account (one of every sample item at every rarity, 162
// items, every counter and save string at its longest) would send.
struct InputLimit {
    const char* name;
    std::size_t max;

    // Nothing when n is within the limit; else the invalid-arguments report that names it.
    std::optional<ErrorReport> Check(std::size_t n) const;
};

namespace limits {

// Sign-in identities: device ids, custom ids and auth codes are 16 to 64 characters.
inline constexpr InputLimit kIdentityBytes{"identityBytes", 128};
// Display names, counted in code points: a new account's "User_" name has 21, the name popup
// takes 3 to 12.
inline constexpr InputLimit kDisplayNameCodePoints{"displayNameCodePoints", 25};
// The avatar text ("icon3/frame2"), under 20 bytes.
inline constexpr InputLimit kAvatarUrlBytes{"avatarUrlBytes", 1024};
// A per-player data key: the longest the game writes is "RetryRandomBoxData", 18 bytes.
inline constexpr InputLimit kUserDataKeyBytes{"userDataKeyBytes", 128};
// One per-player data value: the largest save string, SaveData2, is 4.6 KB in play and about
// 12 KB with every counter at ten digits; EquipmentSaveData over 162 items about 7 KB.
inline constexpr InputLimit kUserDataValueBytes{"userDataValueBytes", 64 * 1024};
// Keys written and removed in one data write, or read in one: a save writes at most 8.
inline constexpr InputLimit kUserDataKeysPerCall{"userDataKeysPerCall", 32};
// A server script's argument text: 190 bytes at most in play; a batch over 162 items (the item
// list update, about 95 bytes an item) about 16 KB.
inline constexpr InputLimit kScriptArgumentBytes{"scriptArgumentBytes", 64 * 1024};
// An item's custom data, keys and values: 33 bytes in play (rarity, level and upgrade); with a
// skill book's five options and the longest numbers under 100.
inline constexpr InputLimit kItemCustomDataBytes{"itemCustomDataBytes", 512};
// Lines of one order: grants in play have 1 to 3; a package's items and equipment a few more.
inline constexpr InputLimit kOrderLines{"orderLines", 32};
// One line's quantity: the sample's largest item stack granted at once is 3 (the gold package).
inline constexpr InputLimit kLineQuantity{"lineQuantity", 100};
// Items one order makes when confirmed, over all its lines: 3 in play, a few more for a package.
inline constexpr InputLimit kOrderItems{"orderItems", 200};
// Statistics in one update: the game sends one.
inline constexpr InputLimit kStatisticsPerUpdate{"statisticsPerUpdate", 16};
// A statistic name: the game's are words such as "Push" and "InfiniteScore" and its tier boards',
// under 30 bytes.
inline constexpr InputLimit kStatisticNameBytes{"statisticNameBytes", 64};
// Statistic versions listed at once, the latest of them: the game lists none.
inline constexpr InputLimit kStatisticVersionsListed{"statisticVersionsListed", 100};
// A leaderboard page: the infinite mode's ranking asks for 100, the game's largest.
inline constexpr InputLimit kLeaderboardPage{"leaderboardPage", 100};
// A coupon code: the sample's are under 20 bytes.
inline constexpr InputLimit kCouponBytes{"couponBytes", 64};
// A push device token: a phone's is under 200 bytes.
inline constexpr InputLimit kDeviceTokenBytes{"deviceTokenBytes", 4096};
// News items read at once: the game asks for 100, all there are.
inline constexpr InputLimit kNewsCount{"newsCount", 100};

}  // namespace limits

}  // namespace backend
