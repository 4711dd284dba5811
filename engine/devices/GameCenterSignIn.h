#pragma once
#include <functional>
#include <string>

namespace engine {

// The other phone platform's games service: only its local player's id is sent to the back end.
class GameCenterSignIn {
public:
    virtual ~GameCenterSignIn() = default;
    virtual void Authenticate(std::function<void(bool success)> answer) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Empty while not authenticated.
    virtual std::string LocalPlayerId() const = 0;
};

}  // namespace engine
