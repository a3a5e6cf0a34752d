/*
 * Encodes integers lowest byte first and puts a 7-bit varint length before strings, the layout
 * that ByteReader decodes.
 */
#include "crosspromo/nrbf/ByteWriter.h"

namespace kiv::nrbf {

void ByteWriter::WriteInt32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        m_Bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
}

void ByteWriter::WriteString(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    // An empty string still gets its length byte 0; a length of 300 becomes 0xAC 0x02.
    do {
        std::uint8_t part = length & 0x7f;
        length >>= 7;
        if (length != 0) part |= 0x80;
        m_Bytes.push_back(part);
    } while (length != 0);
    m_Bytes.insert(m_Bytes.end(), text.begin(), text.end());
}

}  // namespace kiv::nrbf
