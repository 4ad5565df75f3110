/*
 * Writes and reads the record byte by byte, lowest byte first, so its layout depends neither on
 * the processor's byte order nor on struct padding. Width 1600 (0x640) is stored as 40 06 00 00.
 */
#include "core/window/displayModeRecord.h"

namespace leverlab {

namespace {

void putLittleEndian(DisplayModeRecord& r, std::size_t offset, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        r[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t getLittleEndian(const DisplayModeRecord& r, std::size_t offset, int bytes)
{
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint32_t{r[offset + static_cast<std::size_t>(i)]} << (8 * i);
    return value;
}

} // namespace

DisplayModeRecord makeDisplayModeRecord(std::uint16_t width, std::uint16_t height)
{
    // The braces zero all bytes; the fields not written below rely on it.
    DisplayModeRecord r{};
    putLittleEndian(r, kOffsetSize, kDisplayModeRecordSize, 2);
    putLittleEndian(r, kOffsetFields, kFieldsWidthHeight, 4);
    putLittleEndian(r, kOffsetPelsWidth, width, 4);
    putLittleEndian(r, kOffsetPelsHeight, height, 4);
    return r;
}

std::uint16_t recordWidth(const DisplayModeRecord& r)
{
    // Keeps the low 16 bits, which loses nothing for a record built above.
    return static_cast<std::uint16_t>(getLittleEndian(r, kOffsetPelsWidth, 4));
}

std::uint16_t recordHeight(const DisplayModeRecord& r)
{
    return static_cast<std::uint16_t>(getLittleEndian(r, kOffsetPelsHeight, 4));
}

} // namespace leverlab
