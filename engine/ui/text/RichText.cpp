#include "engine/ui/text/RichText.h"

#include <algorithm>

#include "engine/ui/text/Utf8.h"

namespace engine::ui {

namespace {
constexpr std::u32string_view kOpenBold = U"<b>";
constexpr std::u32string_view kCloseBold = U"</b>";

bool StartsWith(const std::vector<char32_t>& codes, std::size_t at, std::u32string_view tag) {
    return at + tag.size() <= codes.size() &&
           std::equal(tag.begin(), tag.end(), codes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Marks which `<b>` and `</b>` tags pair up, so that unpaired ones can be shown as text.
std::vector<bool> FindPairedTags(const std::vector<char32_t>& codes) {
    std::vector<bool> paired(codes.size(), false);
    std::vector<std::size_t> open;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (StartsWith(codes, at, kOpenBold)) {
            open.push_back(at);
        } else if (StartsWith(codes, at, kCloseBold) && !open.empty()) {
            paired[open.back()] = true;
            paired[at] = true;
            open.pop_back();
        }
    }
    return paired;
}
}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view utf8, bool markup, bool boldByDefault) {
    const std::vector<char32_t> codes = DecodeUtf8(utf8);
    std::vector<StyledCharacter> styled;
    styled.reserve(codes.size());
    if (!markup) {
        for (char32_t code : codes)
            styled.push_back({code, boldByDefault});
        return styled;
    }
    const std::vector<bool> paired = FindPairedTags(codes);
    int boldDepth = 0;
    for (std::size_t at = 0; at < codes.size(); ++at) {
        if (paired[at] && StartsWith(codes, at, kOpenBold)) {
            ++boldDepth;
            at += kOpenBold.size() - 1;
            continue;
        }
        if (paired[at] && StartsWith(codes, at, kCloseBold)) {
            --boldDepth;
            at += kCloseBold.size() - 1;
            continue;
        }
        styled.push_back({codes[at], boldByDefault || boldDepth > 0});
    }
    return styled;
}

}  // namespace engine::ui
