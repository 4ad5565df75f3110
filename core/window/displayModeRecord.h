#pragma once
// The 156-byte display-mode request (the 8-bit-character form of the system's
// display-mode record): size 156, fields mask 0x00180000 (pixel width and
// height), the width and height at their offsets, every other byte zero.

#include <array>
#include <cstddef>
#include <cstdint>

namespace leverlab {

inline constexpr std::size_t kDisplayModeRecordSize = 156;
inline constexpr std::size_t kOffsetSize = 36;        // 16-bit
inline constexpr std::size_t kOffsetFields = 40;      // 32-bit
inline constexpr std::size_t kOffsetPelsWidth = 108;  // 32-bit
inline constexpr std::size_t kOffsetPelsHeight = 112; // 32-bit
inline constexpr std::uint32_t kFieldsWidthHeight = 0x00180000;

using DisplayModeRecord = std::array<std::uint8_t, kDisplayModeRecordSize>;

DisplayModeRecord makeDisplayModeRecord(std::uint16_t width, std::uint16_t height);
std::uint16_t recordWidth(const DisplayModeRecord& r);
std::uint16_t recordHeight(const DisplayModeRecord& r);

} // namespace leverlab
