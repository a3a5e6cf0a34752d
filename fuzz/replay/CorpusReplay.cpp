// Feeds every file of the given corpus folders through one fuzz target once, so a saved corpus (and every
// input that once found a fault) stays a regression test in the normal build. A broken property aborts.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
    std::size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        std::filesystem::directory_iterator folder(argv[i], error);
        if (error) {
            std::cerr << "cannot read the corpus " << argv[i] << ": " << error.message() << "\n";
            return 1;
        }
        for (const auto& entry : folder) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                                  std::istreambuf_iterator<char>()};
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::cout << "replayed " << replayed << " inputs\n";
    // An empty corpus would make this test pass on nothing.
    return replayed > 0 ? 0 : 1;
}
