// EmbeddedBackend: sign-in, identities, account deletion and the public profile.
#include "backend/EmbeddedBackend.h"

#include "backend/EmbeddedBackendInternal.h"
#include "backend/InputLimits.h"

#include "engine/Utf8.h"

#include <fmt/format.h>

#include <random>

namespace backend {
namespace {

// Login and CreateBotAccount both pass this salt with numbers from the one "account" counter, so
// player and bot ids come from a single sequence.
constexpr std::uint64_t kPlayerIdSalt = 0x504C4159ull;

// Other players see the name on leaderboards, so it is text as typed: valid UTF-8 without control
// characters (a NUL would hide a tail behind a name that is taken).
std::optional<ErrorReport> CheckDisplayName(const std::string& name) {
    // Four bytes per code point at most: a longer text need not be decoded to be refused.
    const std::size_t longest = limits::kDisplayNameCodePoints.max * 4;
    // The result is nullopt for two reasons, text too long to try and text that is not UTF-8; the
    // next line tells them apart by testing the length again.
    const auto decoded = name.size() <= longest ? engine::Utf8::Decode(name) : std::nullopt;
    if (name.size() <= longest && !decoded) return InvalidParams("a display name is UTF-8 text");
    // An undecoded name is over four times the maximum in bytes, so its byte count is sure to fail
    // this check. Past this line decoded therefore holds a value, which the dereferences below
    // rely on.
    if (auto past = limits::kDisplayNameCodePoints.Check(decoded ? decoded->size() : name.size())) return past;
    if (decoded->empty()) return InvalidParams("a display name has at least one character");
    for (const char32_t c : *decoded) {
        // Besides the range below 0x20, this refuses DEL (0x7F) and the block 0x80 to 0x9F; 0xA0
        // is the first code point accepted again.
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return InvalidParams("a display name holds no control character");
    }
    return std::nullopt;
}

// Each of the four rounds joins two 32-bit draws into one 64-bit part. Padding to 16 hex digits
// keeps leading zeros, so a ticket is always 64 characters long.
std::string NewTicket() {
    std::random_device device;
    std::string ticket;
    for (int i = 0; i < 4; ++i) {
        const std::uint64_t part = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        ticket += fmt::format("{:016X}", part);
    }
    return ticket;
}

}  // namespace

// Login finds accounts through their identities rows, and none is written here, so nobody can sign
// in to the account. It also gets none of the items in newAccountItems.
std::int64_t EmbeddedBackend::CreateBotAccount(const std::string& displayName, const std::string& avatarUrl) {
    const std::int64_t id = NextCounter("account");
    db.Run("INSERT INTO accounts(id, player_id, display_name, avatar_url, created_ms) VALUES(?, ?, ?, ?, ?)", id,
           MakeId(id, kPlayerIdSalt), displayName, avatarUrl, clock.Now());
    return id;
}

// Settles which identity the request proves, finds or creates its account in one transaction, and
// opens a session once that is committed.
Result<LoginResult> EmbeddedBackend::Login(IdentityKind kind, const LoginRequest& request) {
    return Guarded<LoginResult>([&]() -> Result<LoginResult> {
        if (request.titleId != settings.titleId)
            return ErrorReport::Make(ErrorCode::InvalidTitleId, "unknown title id");
        if (request.identity.empty()) return InvalidParams("the identity is empty");
        CatchUpTournament();
        // Bounds the text before a verifier or a query has to handle it.
        if (auto past = limits::kIdentityBytes.Check(request.identity.size())) return *past;
        // Other kinds are looked up by the text as sent. For GOOGLE and GAME_CENTER that text is
        // only a code, so the verified user id replaces it as the key stored in identities.
        std::string identity = request.identity;
        std::string email;
        if (kind == IdentityKind::GOOGLE) {
            const auto verified = verifier ? verifier->IdentityOf(request.identity) : std::nullopt;
            if (!verified) return ErrorReport::Make(ErrorCode::InvalidGoogleToken, "the server auth code was not accepted");
            identity = verified->userId;
            email = verified->email;
        } else if (kind == IdentityKind::GAME_CENTER) {
            const auto verified = gameCenterVerifier ? gameCenterVerifier->IdentityOf(request.identity) : std::nullopt;
            if (!verified) {
                return ErrorReport::Make(ErrorCode::InvalidGameCenterAuthentication,
                                         "the game center's auth code was not accepted");
            }
            identity = verified->userId;
        }

        // A refusal below returns without Commit, so nothing written up to then is kept.
        Database::Transaction tx(db);
        const UtcMillis now = clock.Now();
        Account account;
        bool created = false;
        std::optional<UtcMillis> lastLogin;
        {
            auto s = db.Query(
                "SELECT a.id, a.player_id, a.last_login_ms FROM identities i JOIN accounts a ON a.id = i.account_id "
                "WHERE i.kind = ? AND i.identity = ?",
                static_cast<int>(kind), identity);
            if (s.Step()) {
                account = Account{s.Int(0), s.Text(1)};
                if (!s.IsNull(2)) lastLogin = s.Int(2);
            }
        }
        // Id 0 means that the query found no row, so no stored account may ever have the id 0.
        if (account.id == 0) {
            if (!request.createAccount)
                return ErrorReport::Make(ErrorCode::AccountNotFound, "no account has this identity");
            account.id = NextCounter("account");
            account.playerId = MakeId(account.id, kPlayerIdSalt);
            db.Run("INSERT INTO accounts(id, player_id, created_ms) VALUES(?, ?, ?)", account.id, account.playerId, now);
            db.Run("INSERT INTO identities(kind, identity, account_id, email) VALUES(?, ?, ?, ?)", static_cast<int>(kind),
                   identity, account.id, email);
            created = true;
            // The items are granted in the transaction that creates the account, so a failure here
            // leaves no account behind with part of its items.
            for (const NewAccountItem& given : newAccountItems) {
                const ItemInstance item = GrantItem(account.id, given.catalogVersion, given.itemId, given.itemClass);
                for (const auto& [key, value] : given.customData) {
                    db.Run("INSERT INTO item_data(instance_id, key, value) VALUES(?, ?, ?)", item.itemInstanceId, key,
                           value);
                }
            }
        } else if (kind == IdentityKind::GOOGLE) {
            // The user id is the key and the email only an attribute, so each later sign-in
            // refreshes the email with what the verifier now reports.
            db.Run("UPDATE identities SET email = ? WHERE kind = ? AND identity = ?", email, static_cast<int>(kind),
                   identity);
        }
        // The previous value was read into lastLogin above, so the answer shows the sign-in before
        // this one, and none for a new account.
        db.Run("UPDATE accounts SET last_login_ms = ? WHERE id = ?", now, account.id);
        LoginResult result;
        result.playerId = account.playerId;
        result.newlyCreated = created;
        result.lastLoginTime = lastLogin;
        // Read after the grants and before the commit, so a new account's answer can already
        // include its items, and a failed read undoes the whole sign-in.
        result.infoResultPayload = ReadPayload(account, request.infoRequest);
        tx.Commit();

        // The session maps are not covered by the transaction. Filling them only after Commit
        // means that a failed commit leaves no ticket for an account that was not stored.
        result.sessionTicket = NewTicket();
        sessions[result.sessionTicket] = account;
        auto& open = sessionsByAccount[account.id];
        open.push_back(result.sessionTicket);
        // A sign-in adds one ticket, so removing one is enough: with eight open, the ninth closes
        // the first. The ticket must leave both maps, or it would go on working.
        if (open.size() > kSessionsPerAccount) {
            sessions.erase(open.front());
            open.pop_front();
        }
        return result;
    });
}

// Keeps two rules: an account has at most one GOOGLE identity, and a GOOGLE identity belongs to at
// most one account.
Result<Empty> EmbeddedBackend::LinkGoogleAccount(const std::string& ticket, const LinkGoogleAccountRequest& request) {
    return Guarded<Empty>([&]() -> Result<Empty> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        const Account& me = auth.Value();
        const auto verified = verifier ? verifier->IdentityOf(request.serverAuthCode) : std::nullopt;
        if (!verified) return ErrorReport::Make(ErrorCode::InvalidGoogleToken, "the server auth code was not accepted");

        Database::Transaction tx(db);
        const int kind = static_cast<int>(IdentityKind::GOOGLE);
        {
            auto s = db.Query("SELECT identity FROM identities WHERE account_id = ? AND kind = ?", me.id, kind);
            // A row with the same user id passes; the owner check below then answers it as already
            // done.
            if (s.Step() && s.Text(0) != verified->userId)
                return ErrorReport::Make(ErrorCode::AccountAlreadyLinked, "this account has another games account linked");
        }
        std::int64_t owner = 0;
        {
            auto s = db.Query("SELECT account_id FROM identities WHERE kind = ? AND identity = ?", kind, verified->userId);
            if (s.Step()) owner = s.Int(0);
        }
        // Linking the same games account again succeeds and writes nothing, so a client may repeat
        // the call.
        if (owner == me.id) return Empty{};
        if (owner != 0) {
            if (!request.forceLink)
                return ErrorReport::Make(ErrorCode::LinkedAccountAlreadyClaimed,
                                         "this games account is linked to another account");
            // With forceLink the identity moves to the caller. The old row goes first, since Login
            // takes the first account it finds for a kind and identity.
            db.Run("DELETE FROM identities WHERE kind = ? AND identity = ?", kind, verified->userId);
        }
        db.Run("INSERT INTO identities(kind, identity, account_id, email) VALUES(?, ?, ?, ?)", kind, verified->userId,
               me.id, verified->email);
        tx.Commit();
        return Empty{};
    });
}

// Deletes first and then looks at what is left. If the only identity was the one removed, the
// query finds no row and the return without Commit brings it back.
Result<Empty> EmbeddedBackend::Unlink(const std::string& ticket, IdentityKind kind) {
    return Guarded<Empty>([&]() -> Result<Empty> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        const std::int64_t id = auth.Value().id;
        Database::Transaction tx(db);
        db.Run("DELETE FROM identities WHERE account_id = ? AND kind = ?", id, static_cast<int>(kind));
        // Changes() speaks of the latest statement, so it has to be read before another write
        // runs.
        if (db.Changes() == 0)
            return ErrorReport::Make(ErrorCode::LinkedIdentifierNotFound,
                                     fmt::format("no {} identity is linked", IdentityKindName(kind)));
        {
            auto s = db.Query("SELECT 1 FROM identities WHERE account_id = ?", id);
            if (!s.Step())
                return ErrorReport::Make(ErrorCode::LastIdentityNotUnlinkable,
                                         "the account's last identity stays, or nobody could sign in to it");
        }
        tx.Commit();
        return Empty{};
    });
}

Result<Empty> EmbeddedBackend::DeleteAccount(const std::string& ticket) {
    return Guarded<Empty>([&]() -> Result<Empty> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        const std::int64_t id = auth.Value().id;
        Database::Transaction tx(db);
        // Everything the account owns goes with it through the cascading keys.
        db.Run("DELETE FROM accounts WHERE id = ?", id);
        tx.Commit();
        // Sessions close only after the commit, so a failed deletion leaves the player signed in.
        // Every ticket of the account goes, not just the one used for this call.
        for (const auto& t : sessionsByAccount[id]) sessions.erase(t);
        sessionsByAccount.erase(id);
        return Empty{};
    });
}

// The account comes from the ticket alone, so a caller can read only their own profile here.
Result<PlayerProfile> EmbeddedBackend::GetPlayerProfile(const std::string& ticket, const ProfileConstraints& constraints) {
    return Guarded<PlayerProfile>([&]() -> Result<PlayerProfile> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        return ReadProfile(auth.Value().id, constraints);
    });
}

Result<DisplayNameResult> EmbeddedBackend::UpdateUserTitleDisplayName(const std::string& ticket,
                                                                        const std::string& displayName) {
    return Guarded<DisplayNameResult>([&]() -> Result<DisplayNameResult> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        if (auto refused = CheckDisplayName(displayName)) return *refused;
        Database::Transaction tx(db);
        {
            auto s = db.Query("SELECT id FROM accounts WHERE display_name = ?", displayName);
            // Finding the caller's own row is no conflict, so sending the present name again
            // succeeds. Bot accounts share this table, so their names count as taken too.
            if (s.Step() && s.Int(0) != auth.Value().id)
                return ErrorReport::Make(ErrorCode::NameNotAvailable, "the display name is taken");
        }
        db.Run("UPDATE accounts SET display_name = ? WHERE id = ?", displayName, auth.Value().id);
        tx.Commit();
        return DisplayNameResult{displayName};
    });
}

Result<Empty> EmbeddedBackend::UpdateAvatarUrl(const std::string& ticket, const std::string& avatarUrl) {
    return Guarded<Empty>([&]() -> Result<Empty> {
        const auto auth = Authenticate(ticket);
        if (!auth.Ok()) return auth.Error();
        if (auto past = limits::kAvatarUrlBytes.Check(avatarUrl.size())) return *past;
        // A single statement is atomic in SQLite by itself, so no explicit transaction is opened.
        db.Run("UPDATE accounts SET avatar_url = ? WHERE id = ?", avatarUrl, auth.Value().id);
        return Empty{};
    });
}

}  // namespace backend
