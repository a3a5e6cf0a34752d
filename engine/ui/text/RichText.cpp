/*
 * Turns UTF-8 text into characters that each carry a bold flag. The text is decoded into code
 * points first; with markup on, one pass pairs the bold tags and a second drops the paired ones
 * while tracking nesting depth. Both passes index the same decoded buffer, so pairing must follow
 * decoding.
 */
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
}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view utf8, bool markup, bool boldByDefault) {
    RichTextParser parser;
    // The result refers to the local parser's buffer, so returning by value copies it before the
    // parser dies.
    return parser.Parse(utf8, markup, boldByDefault);
}

// Marks which `<b>` and `</b>` tags pair up, so that unpaired ones can be shown as text.
void RichTextParser::FindPairedTags() {
    m_Paired.assign(m_Codes.size(), false);
    m_Open.clear();
    for (std::size_t at = 0; at < m_Codes.size(); ++at) {
        if (StartsWith(m_Codes, at, kOpenBold)) {
            m_Open.push_back(at);
        } else if (StartsWith(m_Codes, at, kCloseBold) && !m_Open.empty()) {
            // A close takes the innermost open tag: with opens at 0 and 4 and one close at 8, 4
            // pairs and 0 stays text.
            m_Paired[m_Open.back()] = true;
            m_Paired[at] = true;
            m_Open.pop_back();
        }
    }
}

const std::vector<StyledCharacter>& RichTextParser::Parse(std::string_view utf8, bool markup,
                                                          bool boldByDefault) {
    DecodeUtf8(utf8, m_Codes);
    m_Styled.clear();
    m_Styled.reserve(m_Codes.size());
    if (!markup) {
        for (char32_t code : m_Codes)
            m_Styled.push_back({code, boldByDefault});
        return m_Styled;
    }
    FindPairedTags();
    int boldDepth = 0;
    for (std::size_t at = 0; at < m_Codes.size(); ++at) {
        if (m_Paired[at] && StartsWith(m_Codes, at, kOpenBold)) {
            ++boldDepth;
            // The loop's own increment supplies the last step.
            at += kOpenBold.size() - 1;
            continue;
        }
        if (m_Paired[at] && StartsWith(m_Codes, at, kCloseBold)) {
            // Never drops below zero, since a paired close follows its opening.
            --boldDepth;
            at += kCloseBold.size() - 1;
            continue;
        }
        m_Styled.push_back({m_Codes[at], boldByDefault || boldDepth > 0});
    }
    return m_Styled;
}

}  // namespace engine::ui
