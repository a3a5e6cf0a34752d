/*
 * Maps SDL key codes to engine keys: runs of consecutive codes are shifted onto runs of Key by
 * Offset, and the rest are matched one by one. The arithmetic ties this code to the order of the
 * Key enumerators.
 */
#include "engine/input/SdlKeyMap.h"

namespace engine {

namespace {
// Letters, digits, keypad digits and function keys must each stay unbroken and ascending in Key;
// an enumerator put between them would shift the keys after it. SDLK_c is two steps past SDLK_a,
// so it gives Key::C.
Key Offset(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}
}  // namespace

Key KeyFromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Alpha0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
    // SDL numbers the keypad 1..9 then 0.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return Offset(Key::Keypad1, code - SDLK_KP_1);
    switch (code) {
        // SDLK_KP_0 follows SDLK_KP_9 while Keypad0 comes before Keypad1, so it does not fit the
        // shift above.
        case SDLK_KP_0:
            return Key::Keypad0;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        // Android's back button arrives as the application-control "back" key.
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_UP:
            return Key::UpArrow;
        case SDLK_DOWN:
            return Key::DownArrow;
        case SDLK_LEFT:
            return Key::LeftArrow;
        case SDLK_RIGHT:
            return Key::RightArrow;
        case SDLK_LSHIFT:
            return Key::LeftShift;
        case SDLK_RSHIFT:
            return Key::RightShift;
        case SDLK_LCTRL:
            return Key::LeftControl;
        case SDLK_RCTRL:
            return Key::RightControl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        default:
            // Count stands for "no key" and is not a key itself; Handle in the SDL backend still
            // passes it to Input.
            return Key::Count;
    }
}

}  // namespace engine
