/*
 * Maps an operation to a fixed text through one switch. The returned pointers are string literals,
 * so they stay valid for the whole run and the caller must not free them.
 */
#include "backend/Operation.h"

namespace backend {

// The texts are written out by hand because no single rule turns an enumerator into its text:
// IOS_DEVICE_ID becomes "IOSDeviceID" with its capitals kept, while AVATAR_URL becomes
// "AvatarUrl". A new operation needs its own case here, or it answers "Unknown".
const char* OperationName(Operation op) {
    switch (op) {
        case Operation::LOGIN_WITH_ANDROID_DEVICE_ID: return "LoginWithAndroidDeviceID";
        case Operation::LOGIN_WITH_CUSTOM_ID: return "LoginWithCustomID";
        case Operation::LOGIN_WITH_GOOGLE_ACCOUNT: return "LoginWithGoogleAccount";
        case Operation::LOGIN_WITH_IOS_DEVICE_ID: return "LoginWithIOSDeviceID";
        case Operation::LOGIN_WITH_GAME_CENTER: return "LoginWithGameCenter";
        case Operation::LINK_GOOGLE_ACCOUNT: return "LinkGoogleAccount";
        case Operation::UNLINK_GOOGLE_ACCOUNT: return "UnlinkGoogleAccount";
        case Operation::UNLINK_GAME_CENTER_ACCOUNT: return "UnlinkGameCenterAccount";
        case Operation::UNLINK_IOS_DEVICE_ID: return "UnlinkIOSDeviceID";
        case Operation::DELETE_ACCOUNT: return "DeleteAccount";
        case Operation::GET_PLAYER_PROFILE: return "GetPlayerProfile";
        case Operation::UPDATE_USER_TITLE_DISPLAY_NAME: return "UpdateUserTitleDisplayName";
        case Operation::UPDATE_AVATAR_URL: return "UpdateAvatarUrl";
        case Operation::GET_USER_DATA: return "GetUserData";
        case Operation::UPDATE_USER_DATA: return "UpdateUserData";
        case Operation::GET_USER_INVENTORY: return "GetUserInventory";
        case Operation::GET_CATALOG_ITEMS: return "GetCatalogItems";
        case Operation::START_PURCHASE: return "StartPurchase";
        case Operation::PAY_FOR_PURCHASE: return "PayForPurchase";
        case Operation::CONFIRM_PURCHASE: return "ConfirmPurchase";
        case Operation::PURCHASE_ITEM: return "PurchaseItem";
        case Operation::EXECUTE_CLOUD_SCRIPT: return "ExecuteCloudScript";
        case Operation::UPDATE_PLAYER_STATISTICS: return "UpdatePlayerStatistics";
        case Operation::GET_PLAYER_STATISTICS: return "GetPlayerStatistics";
        case Operation::GET_PLAYER_STATISTIC_VERSIONS: return "GetPlayerStatisticVersions";
        case Operation::GET_LEADERBOARD: return "GetLeaderboard";
        case Operation::GET_LEADERBOARD_AROUND_PLAYER: return "GetLeaderboardAroundPlayer";
        case Operation::GET_TITLE_DATA: return "GetTitleData";
        case Operation::GET_TITLE_NEWS: return "GetTitleNews";
        case Operation::REDEEM_COUPON: return "RedeemCoupon";
        case Operation::REGISTER_FOR_ANDROID_PUSH: return "RegisterForAndroidPush";
        case Operation::GET_TIME: return "GetTime";
        case Operation::GET_PLAYERS_IN_SEGMENT: return "GetPlayersInSegment";
        case Operation::INCREMENT_PLAYER_STATISTIC_VERSION: return "IncrementPlayerStatisticVersion";
        case Operation::VALIDATE_RECEIPT: return "ValidateReceipt";
        // COUNT has a case although it names no call. With it listed and no default label, a
        // compiler that warns about unhandled enumerators can point out an operation added without
        // a text.
        case Operation::COUNT: break;
    }
    // Reached for COUNT and for a number cast to Operation that matches no enumerator, so the
    // caller gets a printable text and not a null pointer.
    return "Unknown";
}

}  // namespace backend
