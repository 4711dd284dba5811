#include "engine/Base64.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace engine::Base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr auto kReverse = MakeReverse();

// The two symbols of every 12 bits, so that three bytes take two look-ups.
constexpr std::array<std::array<char, 2>, 4096> MakePairs() {
    std::array<std::array<char, 2>, 4096> table{};
    for (int n = 0; n < 4096; ++n) table[static_cast<size_t>(n)] = {kAlphabet[n >> 6], kAlphabet[n & 63]};
    return table;
}
constexpr auto kPairs = MakePairs();

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

}  // namespace

std::string Encode(std::string_view bytes) {
    // Written by index into a buffer of the final size: every save of the profile is encoded whole.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        std::memcpy(o, kPairs[n >> 12].data(), 2);
        std::memcpy(o + 2, kPairs[n & 0xFFF].data(), 2);
        o += 4;
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        const uint32_t n = (uint8_t(bytes[i]) << 16) | (rest == 2 ? uint8_t(bytes[i + 1]) << 8 : 0);
        o[0] = kAlphabet[(n >> 18) & 63];
        o[1] = kAlphabet[(n >> 12) & 63];
        if (rest == 2) o[2] = kAlphabet[(n >> 6) & 63];
    }
    return out;
}

std::optional<std::string> Decode(std::string_view text) {
    // Written by index into a buffer sized for the text: table files are decoded whole at start-up.
    std::string out(text.size() / 4 * 3 + 3, '\0');
    size_t written = 0;
    uint32_t acc = 0;
    int bits = 0;
    int symbols = 0;
    int padding = 0;
    for (const char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after padding
        const int8_t v = kReverse[static_cast<unsigned char>(c)];
        if (v < 0) return std::nullopt;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        ++symbols;
        if (bits >= 8) {
            bits -= 8;
            out[written++] = static_cast<char>((acc >> bits) & 0xFF);
        }
    }
    if (symbols % 4 != 0 || padding > 2) return std::nullopt;
    out.resize(written);
    return out;
}

}  // namespace engine::Base64
