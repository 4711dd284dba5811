#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The back end's side of the games sign-in: whether a server auth code was issued for an
// identity. Called from whichever thread the back end works on.
class GamesAuthVerifier {
public:
    virtual ~GamesAuthVerifier() = default;
    virtual bool Verify(std::string_view identity, std::string_view code) const = 0;
    // The identity a live code was issued for.
    virtual std::optional<std::string> IdentityOf(std::string_view code) const = 0;
};

}  // namespace engine
