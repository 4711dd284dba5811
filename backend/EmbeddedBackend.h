#pragma once
#include "backend/Database.h"
#include "backend/Result.h"
#include "backend/ServerClock.h"
#include "backend/TournamentRunner.h"
#include "backend/Types.h"

#include "engine/devices/GamesAuthVerifier.h"
#include "engine/devices/ReceiptVerifier.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace backend {

class ScriptContext;

struct BackendSettings {
    // The title id every sign-in must carry.
    std::string titleId = "RS27";
    // Accounts that may call the developer and administrative operations.
    std::set<std::string> testerPlayerIds;
    // Seeds the generated player, instance and order ids, so that a play repeats them.
    std::uint64_t idSeed = 1;
};

// The embedded back end: every hosted operation over one SQLite file (":memory:" in tests),
// answered at once. backend::EmbeddedClient puts it behind backend::Client with latency and
// injected failures. Each operation runs in one transaction and changes nothing when refused.
// Main thread only.
class EmbeddedBackend {
public:
    // A server script: checks its arguments, changes the caller's inventory through the context and
    // answers its result; it refuses through ScriptContext::Refuse, which undoes every change.
    using Script = std::function<nlohmann::json(ScriptContext& context, const nlohmann::json& args)>;

    static constexpr int kSchemaVersion = 3;

    // Opens or creates the database and brings its schema up to date. Throws DatabaseError for a
    // file that cannot be opened, is no database, or has a newer schema than this build.
    EmbeddedBackend(const std::string& databasePath, BackendSettings settings = {});
    ~EmbeddedBackend();
    EmbeddedBackend(const EmbeddedBackend&) = delete;
    EmbeddedBackend& operator=(const EmbeddedBackend&) = delete;

    // Replaces the catalogs, currencies, title data, news and coupons with those of a seed text.
    Result<Empty> LoadSeed(std::string_view seedJson);
    // The same from a text asset of the resource tree.
    Result<Empty> LoadSeedResource(std::string_view assetPath = kSeedAsset);
    static constexpr const char* kSeedAsset = "Backend/seed";
    // Sign-ins kept open per account; the oldest session closes when another opens.
    static constexpr size_t kSessionsPerAccount = 8;

    // Runs on the engine's unscaled clock. A new database starts at the sample start; an existing
    // one where its kept time, or the latest time stamped on its data, left off.
    ServerClock& Clock() { return clock; }
    // Keeps the clock's time in the database, for the next open to continue from; never moves the
    // kept time back.
    Result<Empty> SaveClock();
    // Moves the clock on, as when the player waits between plays, and keeps the new time.
    Result<Empty> LetTimePass(UtcMillis span);
    const BackendSettings& Settings() const { return settings; }
    void SetTesterPlayerIds(std::set<std::string> playerIds) { settings.testerPlayerIds = std::move(playerIds); }
    // Games-account sign-ins and links are accepted only with a code this verifier knows; without
    // one they are refused.
    void SetAuthCodeVerifier(std::shared_ptr<const engine::GamesAuthVerifier> verifier);
    // The same for game-center sign-ins, whose codes the game center issues.
    void SetGameCenterVerifier(std::shared_ptr<const engine::GamesAuthVerifier> verifier);
    // Store receipts are accepted only when this verifier knows them; without one they are refused.
    void SetReceiptVerifier(std::shared_ptr<const engine::ReceiptVerifier> verifier);
    void SetTournamentRunner(std::shared_ptr<TournamentRunner> runner);
    TournamentRunner* Runner() const { return runner.get(); }
    void RegisterScript(const std::string& name, Script script, bool testerOnly = false);

    // Sign-in, one form per identity kind.
    Result<LoginResult> Login(IdentityKind kind, const LoginRequest& request);

    Result<Empty> LinkGoogleAccount(const std::string& ticket, const LinkGoogleAccountRequest& request);
    Result<Empty> Unlink(const std::string& ticket, IdentityKind kind);
    Result<Empty> DeleteAccount(const std::string& ticket);

    Result<PlayerProfile> GetPlayerProfile(const std::string& ticket, const ProfileConstraints& constraints);
    Result<DisplayNameResult> UpdateUserTitleDisplayName(const std::string& ticket, const std::string& displayName);
    Result<Empty> UpdateAvatarUrl(const std::string& ticket, const std::string& avatarUrl);

    Result<UserDataResult> GetUserData(const std::string& ticket, const std::vector<std::string>& keys);
    Result<UserDataResult> UpdateUserData(const std::string& ticket, const UpdateUserDataRequest& request);

    Result<InventoryResult> GetUserInventory(const std::string& ticket);
    Result<std::vector<CatalogItem>> GetCatalogItems(const std::string& ticket, const std::string& catalogVersion);
    Result<StartPurchaseResult> StartPurchase(const std::string& ticket, const StartPurchaseRequest& request);
    Result<PayForPurchaseResult> PayForPurchase(const std::string& ticket, const PayForPurchaseRequest& request);
    Result<ConfirmPurchaseResult> ConfirmPurchase(const std::string& ticket, const std::string& orderId);
    Result<PurchaseItemResult> PurchaseItem(const std::string& ticket, const PurchaseItemRequest& request);

    Result<ExecuteScriptResult> ExecuteCloudScript(const std::string& ticket, const ExecuteScriptRequest& request);

    Result<Empty> UpdatePlayerStatistics(const std::string& ticket, const UpdateStatisticsRequest& request);
    Result<std::vector<StatisticValue>> GetPlayerStatistics(const std::string& ticket, const std::vector<std::string>& names);
    Result<std::vector<StatisticVersion>> GetPlayerStatisticVersions(const std::string& ticket, const std::string& name);
    Result<LeaderboardResult> GetLeaderboard(const std::string& ticket, const LeaderboardRequest& request);
    Result<LeaderboardResult> GetLeaderboardAroundPlayer(const std::string& ticket, const LeaderboardAroundPlayerRequest& request);

    Result<std::map<std::string, std::string>> GetTitleData(const std::string& ticket, const std::vector<std::string>& keys);
    Result<std::vector<TitleNewsItem>> GetTitleNews(const std::string& ticket, int count);
    Result<RedeemCouponResult> RedeemCoupon(const std::string& ticket, const RedeemCouponRequest& request);
    Result<ValidateReceiptResult> ValidateReceipt(const std::string& ticket, const ValidateReceiptRequest& request);
    Result<Empty> RegisterForAndroidPush(const std::string& ticket, const PushRegistrationRequest& request);
    Result<ServerTimeResult> GetTime(const std::string& ticket);

    Result<SegmentResult> GetPlayersInSegment(const std::string& ticket, const std::string& segmentId);
    Result<StatisticVersion> IncrementPlayerStatisticVersion(const std::string& ticket, const std::string& name);

    // Back-end side, for the tournament runner and tests: no session, any account by player id.
    Result<Empty> AdminSetStatistic(const std::string& playerId, const std::string& name, std::int32_t value);
    Result<Empty> AdminSetUserData(const std::string& playerId, const std::string& key, const std::string& value);
    // Puts an item into an account's inventory, as the operator sends mail items of catalog "Post".
    Result<ItemInstance> AdminGrantItem(const std::string& playerId, const std::string& catalogVersion,
                                        const std::string& itemId, const std::map<std::string, std::string>& customData);
    // The recorded script calls of an account (function name and argument text), oldest first.
    std::vector<std::pair<std::string, std::string>> AdminScriptRecords(const std::string& playerId);
    // The one-step purchases of an account with the price its client sent, oldest first.
    struct PurchaseRecord {
        std::string catalogVersion;
        std::string itemId;
        std::string currency;
        std::uint32_t price = 0;
        bool operator==(const PurchaseRecord&) const = default;
    };
    std::vector<PurchaseRecord> AdminPurchaseRecords(const std::string& playerId);

private:
    friend class ScriptContext;
    friend class TournamentSeasonRunner;

    struct Account {
        std::int64_t id = 0;
        std::string playerId;
    };
    struct ScriptEntry {
        Script script;
        bool testerOnly = false;
    };
    // An item the seed gives every account it creates, as the operator's welcome letter.
    struct NewAccountItem {
        std::string catalogVersion;
        std::string itemId;
        std::string itemClass;
        std::map<std::string, std::string> customData;
    };

    void Migrate();
    void RestoreClock();
    void RegisterBuiltInScripts();

    // Runs an operation, turning a storage failure into an internal error report.
    template <typename T, typename F>
    Result<T> Guarded(F&& work);
    Result<Account> Authenticate(const std::string& ticket);
    bool IsTester(const Account& account) const;
    std::optional<Account> AccountByPlayerId(const std::string& playerId);
    // An account with a name and an avatar but no sign-in identity; the caller holds the transaction.
    std::int64_t CreateBotAccount(const std::string& displayName, const std::string& avatarUrl);
    // Lets the tournament runner catch up with the clock before an answer that shows its work.
    void CatchUpTournament();

    std::int64_t NextCounter(const char* name);
    std::string MakeId(std::int64_t counter, std::uint64_t salt) const;

    PlayerInfoPayload ReadPayload(const Account& account, const PlayerInfoRequest& request);
    PlayerProfile ReadProfile(std::int64_t accountId, const ProfileConstraints& constraints);
    AccountInfo ReadAccountInfo(std::int64_t accountId);
    std::vector<StatisticValue> ReadStatistics(std::int64_t accountId, const std::vector<std::string>& names);
    UserDataMap ReadUserData(std::int64_t accountId, const std::vector<std::string>& keys);
    std::vector<ItemInstance> ReadInventory(std::int64_t accountId);
    CurrencyMap ReadCurrencies(std::int64_t accountId);
    std::vector<CatalogItem> ReadCatalog(const std::string& catalogVersion);
    std::uint32_t CurrentStatisticVersion(const std::string& name);
    // Creates an item instance for the account; the caller holds the transaction.
    ItemInstance GrantItem(std::int64_t accountId, const std::string& catalogVersion, const std::string& itemId,
                           const std::string& itemClass);
    // Takes a price; "GD" is only recorded, since gold lives in the profile.
    std::optional<ErrorReport> Charge(std::int64_t accountId, const std::string& currency, std::uint32_t price);
    void SetStatistic(std::int64_t accountId, const std::string& name, std::int32_t value);
    LeaderboardEntry ReadEntry(std::int64_t accountId, const std::string& playerId, std::int32_t position,
                               std::int32_t value, const ProfileConstraints& constraints);

    BackendSettings settings;
    Database db;
    ServerClock clock;
    std::shared_ptr<const engine::GamesAuthVerifier> verifier;
    std::shared_ptr<const engine::GamesAuthVerifier> gameCenterVerifier;
    std::shared_ptr<const engine::ReceiptVerifier> receiptVerifier;
    std::shared_ptr<TournamentRunner> runner;
    std::map<std::string, ScriptEntry> scripts;
    // Read with the seed, which every start loads again.
    std::vector<NewAccountItem> newAccountItems;
    // Sessions live only in memory: a ticket is a secret and is never stored.
    std::unordered_map<std::string, Account> sessions;
    std::unordered_map<std::int64_t, std::deque<std::string>> sessionsByAccount;
};

}  // namespace backend
