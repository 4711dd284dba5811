#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The back end's side of the games sign-in: whether a server auth code was issued for an
// identity. Called from whichever thread the back end works on.
class GamesAuthVerifier {
public:
    struct Identity {
        std::string userId;
        std::string email;
    };

    virtual ~GamesAuthVerifier() = default;
    virtual bool Verify(std::string_view userId, std::string_view code) const = 0;
    // Whom a live code was issued for.
    virtual std::optional<Identity> IdentityOf(std::string_view code) const = 0;
};

}  // namespace engine
