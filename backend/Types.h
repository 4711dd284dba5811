/*
 * Carries data between callers and the back end as aggregates without methods, so each type is
 * copied by value and filled by braces or by member. Larger messages nest smaller ones: a sign-in
 * holds a PlayerInfoRequest, and its result holds the PlayerInfoPayload with the parts asked for.
 * A purchase by order runs through several types tied together by orderId, from start to payment
 * to confirmation. Optional members keep "not given" apart from an empty or zero value. Times are
 * UtcMillis throughout, so a time of 0 reads as the start of 1970, not as "no time".
 */
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The requests and answers of the back end's operations: plain data, the same for every
// implementation of backend::Client.
namespace backend {

// Universal time in milliseconds since 1970-01-01 00:00:00.
using UtcMillis = std::int64_t;

struct Empty {};

// The sign-in identities an account can carry, one of each kind at most. Stored by number: a new
// kind goes at the end.
enum class IdentityKind { ANDROID_DEVICE, CUSTOM, GOOGLE, IOS_DEVICE, GAME_CENTER };
const char* IdentityKindName(IdentityKind kind);  // "AndroidDevice", "Custom", "GooglePlay", ...

struct StatisticValue {
    std::string statisticName;
    // Signed 32 bits, so the highest score that fits is 2,147,483,647; a wider total has to be
    // brought into range before it is stored here.
    std::int32_t value = 0;
    std::uint32_t version = 0;
};

struct LinkedAccount {
    IdentityKind platform = IdentityKind::CUSTOM;
    // Device ids are never sent back; the other kinds name their user.
    std::string platformUserId;
    std::string email;
};

// A default value shows the display name alone. The flags stand in a different order from the
// PlayerProfile members they match, so pair them by name, not by position.
struct ProfileConstraints {
    bool showDisplayName = true;
    bool showAvatarUrl = false;
    bool showBannedUntil = false;
    bool showStatistics = false;
    bool showLinkedAccounts = false;
    bool showLocations = false;
    bool showCreated = false;
    bool showLastLogin = false;
};

// Test each optional before reading it: unset statistics mean the list was not supplied, while a
// set but empty vector means there are none. Only playerId is always there, and it has no flag in
// ProfileConstraints.
struct PlayerProfile {
    std::string playerId;
    std::optional<std::string> displayName;
    std::optional<std::string> avatarUrl;
    std::optional<UtcMillis> bannedUntil;
    std::optional<UtcMillis> created;
    std::optional<UtcMillis> lastLogin;
    std::optional<std::vector<StatisticValue>> statistics;
    std::optional<std::vector<LinkedAccount>> linkedAccounts;
    std::optional<std::vector<std::string>> locations;
};

// Devices appear only as booleans because their ids are not sent back, whereas custom, Google and
// Game Center identities carry their text. One member per kind is enough, as an account holds at
// most one of each.
struct AccountInfo {
    std::string playerId;
    UtcMillis created = 0;
    std::optional<std::string> titleDisplayName;
    std::optional<std::string> customId;
    std::optional<std::string> googleId;
    std::optional<std::string> googleEmail;
    std::optional<std::string> gameCenterId;
    bool androidDeviceLinked = false;
    bool iosDeviceLinked = false;
};

struct UserDataRecord {
    std::string value;
    UtcMillis lastUpdated = 0;
};
using UserDataMap = std::map<std::string, UserDataRecord>;

struct ItemInstance {
    std::string itemId;
    std::string itemInstanceId;
    std::string itemClass;
    std::string catalogVersion;
    UtcMillis purchaseDate = 0;
    std::map<std::string, std::string> customData;
};

using CurrencyMap = std::map<std::string, std::int32_t>;

// Each flag has its counterpart among the optionals of PlayerInfoPayload, so a new part needs a
// member in both. An empty userDataKeys cannot stand for "no user data"; leaving getUserData false
// says that.
struct PlayerInfoRequest {
    bool getPlayerProfile = false;
    ProfileConstraints profileConstraints;
    bool getUserAccountInfo = false;
    bool getPlayerStatistics = false;
    bool getUserData = false;
    std::vector<std::string> userDataKeys;  // empty: every key
    bool getUserInventory = false;
    bool getUserVirtualCurrency = false;
};

struct PlayerInfoPayload {
    std::optional<PlayerProfile> playerProfile;
    std::optional<AccountInfo> accountInfo;
    std::optional<std::vector<StatisticValue>> playerStatistics;
    std::optional<UserDataMap> userData;
    std::optional<std::vector<ItemInstance>> userInventory;
    std::optional<CurrencyMap> userVirtualCurrency;
};

// Callers fill this by position, as in {titleId, "bench-device", true, {}}, so a member added in
// the middle would shift the later values. The request doesn't say which kind its identity is;
// that follows from the sign-in operation it is passed to.
struct LoginRequest {
    std::string titleId;
    // The device id, custom id, or the server auth code of the games account or the game center.
    std::string identity;
    bool createAccount = false;
    PlayerInfoRequest infoRequest;
};

struct LoginResult {
    std::string playerId;
    std::string sessionTicket;
    bool newlyCreated = false;
    std::optional<UtcMillis> lastLoginTime;  // the sign-in before this one
    PlayerInfoPayload infoResultPayload;
};

struct LinkGoogleAccountRequest {
    std::string serverAuthCode;
    bool forceLink = false;
};

struct UpdateUserDataRequest {
    std::map<std::string, std::string> data;
    std::vector<std::string> keysToRemove;
};

struct UserDataResult {
    UserDataMap data;
    std::uint32_t dataVersion = 0;
};

struct InventoryResult {
    std::vector<ItemInstance> inventory;
    CurrencyMap virtualCurrency;
};

struct DisplayNameResult {
    std::string displayName;
};

// Repeats in items carry the count: {"gem", "gem", "key"} stands for two gems and one key, so
// turning the list into a set would lose one.
struct BundleContents {
    std::vector<std::string> items;  // an item id listed n times stands for n of it
    std::map<std::string, std::uint32_t> virtualCurrencies;
};

struct CatalogItem {
    std::string itemId;
    std::string itemClass;
    std::string catalogVersion;
    std::string displayName;
    std::string customData;
    // Prices are unsigned while CurrencyMap balances are signed. Compared directly, a balance of
    // -1 converts to 4,294,967,295 and passes for enough to pay 5, so widen both to 64 bits first.
    std::map<std::string, std::uint32_t> virtualCurrencyPrices;
    std::optional<BundleContents> bundle;
    std::optional<BundleContents> container;
};

struct ItemPurchaseRequest {
    std::string itemId;
    std::int32_t quantity = 1;
};

struct StartPurchaseRequest {
    std::string catalogVersion;
    std::vector<ItemPurchaseRequest> items;
};

struct PaymentOption {
    std::string currency;
    std::string providerName;
    std::uint32_t price = 0;
};

struct CartItem {
    std::string itemId;
    std::string itemClass;
    std::int32_t quantity = 0;
    std::map<std::string, std::uint32_t> virtualCurrencyPrices;
};

struct StartPurchaseResult {
    std::string orderId;
    std::vector<CartItem> contents;
    std::vector<PaymentOption> paymentOptions;
};

// Repeats the orderId of StartPurchaseResult and the currency and provider of one of its payment
// options; the price is not among the fields, and comes back in PayForPurchaseResult.
struct PayForPurchaseRequest {
    std::string orderId;
    std::string currency;
    std::string providerName;
};

struct PayForPurchaseResult {
    std::string orderId;
    std::string purchaseCurrency;
    std::uint32_t purchasePrice = 0;
};

// A repeated confirmation answers with no items, so an empty list must not be read as a failed
// purchase, nor the items counted on to arrive twice.
struct ConfirmPurchaseResult {
    std::string orderId;
    UtcMillis purchaseDate = 0;
    std::vector<ItemInstance> items;  // empty when the order was confirmed before
};

// Buys one item in a single request, currency and price included, without the orderId that links
// the steps of the other purchase path.
struct PurchaseItemRequest {
    std::string catalogVersion;
    std::string itemId;
    std::string virtualCurrency;
    std::uint32_t price = 0;
};

struct PurchaseItemResult {
    std::vector<ItemInstance> items;
};

struct ExecuteScriptRequest {
    std::string functionName;
    // Empty text is not valid JSON; a call without arguments can pass "{}".
    std::string functionParameter;  // the argument object as JSON text
    bool generatePlayStreamEvent = false;
};

struct ExecuteScriptResult {
    std::string functionName;
    // A check for an empty string misses the "null" answer, which is four characters long.
    std::string functionResult;  // JSON text; "null" when the function answers nothing
};

struct StatisticUpdate {
    std::string statisticName;
    std::int32_t value = 0;
};

struct UpdateStatisticsRequest {
    std::vector<StatisticUpdate> statistics;
};

struct StatisticVersion {
    std::string statisticName;
    std::uint32_t version = 0;
    UtcMillis activated = 0;
};

// Positions count from 0, so a start of 20 with 10 results covers positions 20 to 29, shown to
// players as ranks 21 to 30.
struct LeaderboardRequest {
    std::string statisticName;
    std::int32_t startPosition = 0;
    std::int32_t maxResultsCount = 10;
    ProfileConstraints profileConstraints;
};

struct LeaderboardAroundPlayerRequest {
    std::string statisticName;
    std::int32_t maxResultsCount = 1;
    ProfileConstraints profileConstraints;
};

// Add 1 to position for a rank to display. The name can be given here and also inside profile,
// each optional on its own, so check the one you read.
struct LeaderboardEntry {
    std::string playerId;
    std::optional<std::string> displayName;
    std::int32_t position = 0;  // 0-based
    std::int32_t statValue = 0;
    std::optional<PlayerProfile> profile;
};

struct LeaderboardResult {
    std::vector<LeaderboardEntry> leaderboard;
    std::uint32_t version = 0;
};

struct TitleNewsItem {
    std::string newsId;
    std::string title;
    std::string body;
    UtcMillis timestamp = 0;
};

struct ServerTimeResult {
    UtcMillis time = 0;
};

struct RedeemCouponRequest {
    std::string catalogVersion;
    std::string couponCode;
};

struct RedeemCouponResult {
    std::vector<ItemInstance> grantedItems;
};

// A real-money store's receipt of one product, for the back end to check with the store.
struct ValidateReceiptRequest {
    std::string productId;
    std::string receipt;
};

// What the checked receipt proves.
struct ValidateReceiptResult {
    std::string productId;
    std::string transactionId;
};

struct PushRegistrationRequest {
    std::string deviceToken;
    bool sendPushNotificationConfirmation = false;
    std::string confirmationMessage;
};

struct SegmentPlayer {
    std::string playerId;
    // May be unset, so code that lists players needs a fallback such as the playerId.
    std::optional<std::string> displayName;
};

struct SegmentResult {
    std::vector<SegmentPlayer> players;
};

}  // namespace backend
