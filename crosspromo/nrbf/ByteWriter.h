/*
 * Builds a byte stream in memory, in one buffer that grows in the order of the write calls.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kiv::nrbf {

// Appends the format's little-endian integers and length-prefixed strings.
class ByteWriter {
public:
    void WriteByte(std::uint8_t value) { m_Bytes.push_back(value); }
    void WriteInt32(std::int32_t value);
    void WriteString(std::string_view text);

    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }
    // Moves the buffer out, so this belongs after the last write.
    std::vector<std::uint8_t> TakeBytes() { return std::move(m_Bytes); }

private:
    std::vector<std::uint8_t> m_Bytes;
};

}  // namespace kiv::nrbf
