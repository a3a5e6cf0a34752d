#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace kiv::test {

// The settings file that .NET wrote, and the listing of what it holds.
inline std::filesystem::path TestData(const char* name) {
    return std::filesystem::path(LOCKUP_KIV_TEST_DATA) / name;
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kiv::test
