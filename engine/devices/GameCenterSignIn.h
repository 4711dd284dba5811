#pragma once
#include <functional>
#include <string>

namespace engine {

// The other phone platform's games service. The back end learns who the local player is only from
// the server auth code, which it checks with the service (GamesAuthVerifier).
class GameCenterSignIn {
public:
    virtual ~GameCenterSignIn() = default;
    virtual void Authenticate(std::function<void(bool success)> answer) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Empty while not authenticated.
    virtual std::string LocalPlayerId() const = 0;
    // A code issued for the local player at its last authentication; empty while not authenticated.
    virtual std::string ServerAuthCode() const = 0;
};

}  // namespace engine
