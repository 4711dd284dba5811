#pragma once
#include "engine/Random.h"
#include "engine/devices/GamesAuthVerifier.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

// The codes a local sign-in provider has issued, each naming the identity it was issued for. The
// back end checks them from whichever thread it works on, so every call locks.
class AuthCodeBook : public GamesAuthVerifier {
public:
    // Codes start with `prefix`, the rest is random hex from `seed`.
    AuthCodeBook(std::string prefix, uint64_t seed);

    std::string Issue(std::string_view userId, std::string_view email = {});
    // Codes of the identity stop verifying.
    void Revoke(std::string_view userId);

    bool Verify(std::string_view userId, std::string_view code) const override;
    std::optional<Identity> IdentityOf(std::string_view code) const override;

private:
    std::string prefix;
    mutable std::mutex mutex;
    std::map<std::string, Identity, std::less<>> codes;
    Random random;
};

}  // namespace engine
