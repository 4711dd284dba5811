#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace backend {

// Checks a games-account server auth code with the sign-in provider that issued it, so that no
// client can claim another player's games identity.
class AuthCodeVerifier {
public:
    struct Identity {
        std::string userId;
        std::string email;
    };

    virtual ~AuthCodeVerifier() = default;
    // The identity the code was issued for; none for a code the provider did not issue.
    virtual std::optional<Identity> Verify(std::string_view serverAuthCode) = 0;
};

}  // namespace backend
