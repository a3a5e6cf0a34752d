#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine::ui {

// One character of a text with the style the markup gives it.
struct StyledCharacter {
    char32_t code = 0;
    bool bold = false;
};

// Splits text into styled characters. With markup on, `<b>` … `</b>` makes the characters between them
// bold (pairs may nest); a tag without its partner, and every other tag, stays in the text as written.
std::vector<StyledCharacter> ParseRichText(std::string_view utf8, bool markup, bool boldByDefault);

// The same parse with its buffers kept from text to text, so a text that changes often reparses without
// allocating once the buffers have grown to its length.
class RichTextParser {
public:
    // The styled characters, valid until the next call.
    const std::vector<StyledCharacter>& Parse(std::string_view utf8, bool markup, bool boldByDefault);

private:
    void FindPairedTags();

    std::vector<char32_t> m_Codes;
    std::vector<bool> m_Paired;  // per code: the start of a `<b>` or `</b>` that has its partner
    std::vector<std::size_t> m_Open;
    std::vector<StyledCharacter> m_Styled;
};

}  // namespace engine::ui
