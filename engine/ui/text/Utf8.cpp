/*
 * Decodes UTF-8 in one forward pass. The overload that returns a vector passes a fresh one to the
 * overload that fills it, where each round takes a lead byte, folds in its continuation bytes and
 * then judges the result. A refused sequence yields one replacement character and moves on by a
 * single byte, so the loop ends on any input.
 */
#include "engine/ui/text/Utf8.h"

namespace engine::ui {

namespace {
bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0u) == 0x80u;
}
}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> codes;
    DecodeUtf8(text, codes);
    return codes;
}

void DecodeUtf8(std::string_view text, std::vector<char32_t>& codes) {
    codes.clear();
    // No code point takes less than one byte, so this bounds the output and the pushes below never
    // reallocate.
    codes.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        int length = 0;
        char32_t code = 0;
        char32_t smallest = 0;  // overlong encodings are malformed
        if (lead < 0x80u) {
            codes.push_back(lead);
            ++at;
            continue;
        } else if ((lead & 0xE0u) == 0xC0u) {
            length = 2;
            code = lead & 0x1Fu;
            smallest = 0x80;
        } else if ((lead & 0xF0u) == 0xE0u) {
            length = 3;
            code = lead & 0x0Fu;
            smallest = 0x800;
        } else if ((lead & 0xF8u) == 0xF0u) {
            length = 4;
            code = lead & 0x07u;
            smallest = 0x10000;
        }
        // A stray continuation byte or a lead of 0xF8 and up leaves length at 0 and fails here.
        // The end check also keeps the loop's reads inside the text.
        bool valid = length > 0 && at + static_cast<std::size_t>(length) <= text.size();
        for (int i = 1; valid && i < length; ++i) {
            const auto byte = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
            valid = IsContinuation(byte);
            // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            code = (code << 6) | (byte & 0x3Fu);
        }
        // Surrogates and values past the Unicode range are refused too; C0 80 gives 0, under its
        // minimum of 0x80.
        valid = valid && code >= smallest && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (!valid) {
            codes.push_back(kReplacementCharacter);
            ++at;  // resynchronise on the next byte
            continue;
        }
        codes.push_back(code);
        at += static_cast<std::size_t>(length);
    }
}

}  // namespace engine::ui
