#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The phone platform's games sign-in service. After an authentication it holds a server auth
// code, which the game hands to the back end; the back end checks it with the service
// (GamesAuthVerifier) to learn whose account it is.
class GamesSignIn {
public:
    struct Config {
        bool requestServerAuthCode = false;
        bool forceRefresh = false;
        bool requestEmail = false;
        std::vector<std::string> scopes;
    };

    virtual ~GamesSignIn() = default;
    virtual void Configure(const Config& config) = 0;
    virtual void SetDebugLog(bool on) = 0;
    // Makes the service the app's active social platform.
    virtual void Activate() = 0;
    // May show the platform's sign-in dialog; answers later.
    virtual void Authenticate(std::function<void(bool success)> answer) = 0;
    virtual void SignOut() = 0;
    virtual bool IsAuthenticated() const = 0;
    // Empty while not authenticated.
    virtual std::string ServerAuthCode() const = 0;
    virtual std::string Email() const = 0;
    virtual std::string UserId() const = 0;
};

}  // namespace engine
