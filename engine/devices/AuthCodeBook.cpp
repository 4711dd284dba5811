/*
 * Keeps a map from each issued code to the identity it was issued for. Issue adds an entry, Revoke
 * drops all entries of one user, and Verify and IdentityOf look a code up without using it up, so
 * a code passes repeatedly until it is revoked.
 */
#include "engine/devices/AuthCodeBook.h"

#include <fmt/format.h>

namespace engine {

AuthCodeBook::AuthCodeBook(std::string prefix_, uint64_t seed) : prefix(std::move(prefix_)), random(seed) {}

std::string AuthCodeBook::Issue(std::string_view userId, std::string_view email) {
    const std::lock_guard lock(mutex);
    std::string code;
    do {
        // Four draws of eight zero-padded hex digits follow the prefix, so "gc/" gives 3 + 32 = 35
        // characters. A code already in the map is drawn again, because emplace would keep the old
        // identity.
        code = prefix;
        for (int i = 0; i < 4; ++i) code += fmt::format("{:08x}", random.NextU32());
    } while (codes.find(code) != codes.end());
    codes.emplace(code, Identity{std::string(userId), std::string(email)});
    return code;
}

void AuthCodeBook::Revoke(std::string_view userId) {
    const std::lock_guard lock(mutex);
    std::erase_if(codes, [&](const auto& entry) { return entry.second.userId == userId; });
}

bool AuthCodeBook::Verify(std::string_view userId, std::string_view code) const {
    const std::lock_guard lock(mutex);
    const auto it = codes.find(code);
    return it != codes.end() && it->second.userId == userId;
}

std::optional<GamesAuthVerifier::Identity> AuthCodeBook::IdentityOf(std::string_view code) const {
    const std::lock_guard lock(mutex);
    const auto it = codes.find(code);
    if (it == codes.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
