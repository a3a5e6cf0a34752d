#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace kiv::nrbf {

// Why a file could not be read; caught at the reader's edge and reported as the file's reason.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A cursor over the file's bytes that never reads past the end: running out throws NrbfError naming
// the offset.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_Bytes(bytes) {}

    std::uint8_t ReadByte();
    std::uint8_t PeekByte() const;
    std::int32_t ReadInt32();
    // A length-prefixed UTF-8 string (the length as a 7-bit varint of at most five bytes).
    std::string ReadString(std::size_t maxBytes);

    std::size_t Offset() const { return m_Offset; }
    bool AtEnd() const { return m_Offset == m_Bytes.size(); }

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    void Require(std::size_t count) const;

    std::span<const std::uint8_t> m_Bytes;
    std::size_t m_Offset = 0;
};

}  // namespace kiv::nrbf
