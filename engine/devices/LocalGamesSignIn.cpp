#include "engine/devices/LocalGamesSignIn.h"

#include <fmt/format.h>

namespace engine {

void LocalGamesSignIn::Authenticate(std::function<void(bool success)> answer) {
    ++authenticateCalls;
    const bool ok = authenticateSucceeds;
    if (ok) {
        authenticated = true;
        currentCode = IssueCode(identity, email);
    }
    delivery.Deliver([answer = std::move(answer), ok] {
        if (answer) answer(ok);
    });
}

void LocalGamesSignIn::SignOut() {
    ++signOutCalls;
    if (authenticated) Revoke(identity);
    authenticated = false;
    currentCode.clear();
}

std::string LocalGamesSignIn::IssueCode(std::string_view userId, std::string_view userEmail) {
    const std::lock_guard lock(mutex);
    std::string code;
    do {
        code = "4/";
        for (int i = 0; i < 4; ++i) code += fmt::format("{:08x}", codeRandom.NextU32());
    } while (codes.find(code) != codes.end());
    codes.emplace(code, Identity{std::string(userId), std::string(userEmail)});
    return code;
}

void LocalGamesSignIn::Revoke(std::string_view userId) {
    const std::lock_guard lock(mutex);
    std::erase_if(codes, [&](const auto& entry) { return entry.second.userId == userId; });
}

bool LocalGamesSignIn::Verify(std::string_view userId, std::string_view code) const {
    const std::lock_guard lock(mutex);
    const auto it = codes.find(code);
    return it != codes.end() && it->second.userId == userId;
}

std::optional<GamesAuthVerifier::Identity> LocalGamesSignIn::IdentityOf(std::string_view code) const {
    const std::lock_guard lock(mutex);
    const auto it = codes.find(code);
    if (it == codes.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
