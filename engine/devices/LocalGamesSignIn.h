#pragma once
#include "engine/devices/AuthCodeBook.h"
#include "engine/devices/CallbackDelivery.h"
#include "engine/devices/GamesAuthVerifier.h"
#include "engine/devices/GamesSignIn.h"

namespace engine {

// A games account that a test configures: who signs in, with which e-mail, and whether the
// sign-in succeeds. Each successful authentication issues a fresh server auth code, which stays
// good until the identity signs out. Answers arrive through `delivery`.
class LocalGamesSignIn : public GamesSignIn, public GamesAuthVerifier {
public:
    explicit LocalGamesSignIn(uint64_t codeSeed = 1) : codes("4/", codeSeed) {}

    void Configure(const Config& config) override { configured = config; }
    void SetDebugLog(bool on) override { debugLog = on; }
    void Activate() override { activated = true; }
    void Authenticate(std::function<void(bool success)> answer) override;
    void SignOut() override;
    bool IsAuthenticated() const override { return authenticated; }
    std::string ServerAuthCode() const override { return authenticated ? currentCode : std::string(); }
    std::string Email() const override { return authenticated ? email : std::string(); }
    std::string UserId() const override { return authenticated ? identity : std::string(); }

    bool Verify(std::string_view userId, std::string_view code) const override { return codes.Verify(userId, code); }
    std::optional<Identity> IdentityOf(std::string_view code) const override { return codes.IdentityOf(code); }

    // A code for any player, as the platform would issue after that player signed in; for
    // tests of the back end.
    std::string IssueCode(std::string_view userId, std::string_view userEmail = {}) {
        return codes.Issue(userId, userEmail);
    }
    // Codes of the player stop verifying.
    void Revoke(std::string_view userId) { codes.Revoke(userId); }

    std::string identity = "games-player-0001";
    std::string email = "player0001@example.com";
    bool authenticateSucceeds = true;
    CallbackDelivery delivery;

    Config configured;
    bool debugLog = false;
    bool activated = false;
    int authenticateCalls = 0;
    int signOutCalls = 0;

private:
    bool authenticated = false;
    std::string currentCode;
    AuthCodeBook codes;
};

}  // namespace engine
