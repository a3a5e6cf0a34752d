/*
 * Decodes the file's basic values from a byte span. A read checks with Require that its bytes are
 * there before it touches them, and the offset moves only afterwards, so a failure names the place
 * where the missing bytes would start.
 */
#include "crosspromo/nrbf/ByteReader.h"

namespace kiv::nrbf {

void ByteReader::Fail(const std::string& reason) const {
    throw NrbfError(reason + " at byte " + std::to_string(m_Offset));
}

void ByteReader::Require(std::size_t count) const {
    // The offset never passes the size, so this subtraction cannot wrap, while m_Offset + count
    // could.
    if (m_Bytes.size() - m_Offset < count) Fail("the file ends early");
}

std::uint8_t ByteReader::ReadByte() {
    Require(1);
    return m_Bytes[m_Offset++];
}

std::uint8_t ByteReader::PeekByte() const {
    Require(1);
    return m_Bytes[m_Offset];
}

std::int32_t ByteReader::ReadInt32() {
    Require(4);
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(m_Bytes[m_Offset + i]) << (8 * i);
    m_Offset += 4;
    return static_cast<std::int32_t>(value);
}

std::string ByteReader::ReadString(std::size_t maxBytes) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        if (shift > 28) Fail("a string length runs over five bytes");
        const std::uint8_t part = ReadByte();
        // The fifth byte starts at bit 28, so at most 0x07 keeps the length within 31 bits.
        if (shift == 28 && part > 0x07) Fail("a string length is out of range");
        length |= static_cast<std::uint32_t>(part & 0x7f) << shift;
        if ((part & 0x80) == 0) break;
    }
    if (length > maxBytes) Fail("a string of " + std::to_string(length) + " bytes is longer than allowed");
    Require(length);
    std::string text(reinterpret_cast<const char*>(m_Bytes.data() + m_Offset), length);
    m_Offset += length;
    return text;
}

}  // namespace kiv::nrbf
