#pragma once
#include "engine/devices/CallbackDelivery.h"
#include "engine/devices/GameCenterSignIn.h"

namespace engine {

// A local player that signs in or not, as a test says; answers through `delivery`.
class LocalGameCenterSignIn : public GameCenterSignIn {
public:
    void Authenticate(std::function<void(bool success)> answer) override {
        ++authenticateCalls;
        const bool ok = authenticateSucceeds;
        if (ok) authenticated = true;
        delivery.Deliver([answer = std::move(answer), ok] {
            if (answer) answer(ok);
        });
    }
    bool IsAuthenticated() const override { return authenticated; }
    std::string LocalPlayerId() const override { return authenticated ? playerId : std::string(); }

    std::string playerId = "G:0001";
    bool authenticateSucceeds = true;
    int authenticateCalls = 0;
    CallbackDelivery delivery;

private:
    bool authenticated = false;
};

}  // namespace engine
