#pragma once
#include "engine/devices/AuthCodeBook.h"
#include "engine/devices/CallbackDelivery.h"
#include "engine/devices/GameCenterSignIn.h"
#include "engine/devices/GamesAuthVerifier.h"

namespace engine {

// A local player that signs in or not, as a test says. Each successful authentication issues a
// fresh server auth code for `playerId` and retires the player's earlier ones. Answers through
// `delivery`.
class LocalGameCenterSignIn : public GameCenterSignIn, public GamesAuthVerifier {
public:
    explicit LocalGameCenterSignIn(uint64_t codeSeed = 1) : codes("gc/", codeSeed) {}

    void Authenticate(std::function<void(bool success)> answer) override {
        ++authenticateCalls;
        const bool ok = authenticateSucceeds;
        if (ok) {
            authenticated = true;
            codes.Revoke(playerId);
            currentCode = codes.Issue(playerId);
        }
        delivery.Deliver([answer = std::move(answer), ok] {
            if (answer) answer(ok);
        });
    }
    bool IsAuthenticated() const override { return authenticated; }
    std::string LocalPlayerId() const override { return authenticated ? playerId : std::string(); }
    std::string ServerAuthCode() const override { return authenticated ? currentCode : std::string(); }

    bool Verify(std::string_view userId, std::string_view code) const override { return codes.Verify(userId, code); }
    std::optional<Identity> IdentityOf(std::string_view code) const override { return codes.IdentityOf(code); }

    // A code for any player, as the platform would issue after that player signed in; for
    // tests of the back end.
    std::string IssueCode(std::string_view userId) { return codes.Issue(userId); }

    std::string playerId = "G:0001";
    bool authenticateSucceeds = true;
    int authenticateCalls = 0;
    CallbackDelivery delivery;

private:
    bool authenticated = false;
    std::string currentCode;
    AuthCodeBook codes;
};

}  // namespace engine
