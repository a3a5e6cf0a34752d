#pragma once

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

}  // namespace engine::ui
