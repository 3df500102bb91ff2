#pragma once
// Eight pixels of a label raster at a time: a row's bytes read as one 64-bit
// word, and the per-byte tests the drawing steps need.

#include <bit>
#include <cstdint>
#include <cstring>

namespace keymap::bytes {

inline constexpr std::uint64_t kOnes = 0x0101010101010101u;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080u;
inline constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Fu;

// The eight bytes from `p`, the first in the lowest byte of the word.
inline std::uint64_t load(const std::uint8_t* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

inline void store(std::uint8_t* p, std::uint64_t w) {
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    std::memcpy(p, &w, sizeof w);
}

// The position (0..7) of the first byte of `w` that is not zero; `w` must not be 0.
inline int firstNonZero(std::uint64_t w) {
    return std::countr_zero(w) / 8;
}

// The high bit of each byte of `w` (whose bytes are all below 0x80) that is not zero.
inline std::uint64_t nonZero(std::uint64_t w) {
    return (w + kLowBits) & kHighBits;
}

} // namespace keymap::bytes
