/*
 * Exercises the step from SDL events to the engine's input, screen size and application flags. The
 * helpers fill in an SDL_Event and pass it straight to the backend's Handle, and the tests then
 * read the input, the screen or the backend. Whatever reaches the input becomes visible only after
 * BeginFrame, while the screen size and the focus, background and quit flags change at once. The
 * key table is checked on its own, without a backend.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/input/SdlKeyMap.h"
#include "engine/window/Screen.h"

using engine::Key;

namespace {

// SDL's events made by hand and handed to the backend, on a 1280 x 720 screen; no video is needed.
class SdlInputBackendTest : public testing::Test {
protected:
    // The size has to be known before events arrive, because positions are turned into pixels and
    // flipped with it.
    SdlInputBackendTest() { screen.SetSize(1280, 720); }

    // SDL_Event is a union whose type tells which member is valid, so each helper fills only the
    // member that belongs to its type.
    void SendKey(SDL_Keycode code, bool pressed, bool repeat = false) {
        SDL_Event event{};
        event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = code;
        event.key.repeat = repeat ? 1 : 0;
        backend.Handle(event);
    }

    // SDL gives finger positions as fractions of the window, 0 to 1 counted from the top left;
    // they are passed on unscaled so that the backend does the conversion.
    void SendFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        backend.Handle(event);
    }

    void SendWindowEvent(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        backend.Handle(event);
    }

    // The input and the screen come before the backend, which is constructed from both.
    engine::Input input;
    engine::Screen screen;
    engine::SdlInputBackend backend{input, screen};
};

TEST(SdlKeyMapTest, LegendsMapToTheEngineKeys) {
    // Several SDL keys may share one engine key, as both Enter keys do, and Android's back button
    // arrives as Escape. Key::Count stands for a key the engine does not know, here Caps Lock.
    // Keypad 0 and 1 are both listed because SDL orders the keypad 1 to 9 and then 0, so a single
    // range counted from 0 would be wrong.
    const std::pair<SDL_Keycode, Key> cases[] = {{SDLK_a, Key::A},
                                                 {SDLK_z, Key::Z},
                                                 {SDLK_0, Key::Alpha0},
                                                 {SDLK_9, Key::Alpha9},
                                                 {SDLK_KP_0, Key::Keypad0},
                                                 {SDLK_KP_1, Key::Keypad1},
                                                 {SDLK_KP_9, Key::Keypad9},
                                                 {SDLK_F1, Key::F1},
                                                 {SDLK_F12, Key::F12},
                                                 {SDLK_RETURN, Key::Return},
                                                 {SDLK_KP_ENTER, Key::Return},
                                                 {SDLK_AC_BACK, Key::Escape},
                                                 {SDLK_RCTRL, Key::RightControl},
                                                 {SDLK_LEFT, Key::LeftArrow},
                                                 {SDLK_CAPSLOCK, Key::Count}};
    for (const auto& [code, key] : cases)
        EXPECT_EQ(engine::KeyFromSdl(code), key) << SDL_GetKeyName(code);
}

TEST_F(SdlInputBackendTest, KeyRepeatsDoNotPressAgain) {
    SendKey(SDLK_w, true);
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyDown(Key::W));
    SendKey(SDLK_w, false);
    SendKey(SDLK_w, true, true);  // a repeat that SDL had queued before the release
    input.BeginFrame();
    // Had the repeat counted as a press, W would have gone down again with no release to follow.
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_FALSE(input.GetKey(Key::W));
}

TEST_F(SdlInputBackendTest, MouseIsCountedFromTheBottomAtPixelCentres) {
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 10;
    motion.motion.y = 0;  // the top row
    backend.Handle(motion);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 20;
    press.button.y = 719;  // the bottom row
    backend.Handle(press);
    input.BeginFrame();
    // The press carries its own position, which replaces that of the motion. Half a pixel leads to
    // the centre: x is 20 + 0.5, and y counted from the bottom is 720 - 719 - 0.5 = 0.5.
    EXPECT_EQ(input.mousePosition(), glm::vec2(20.5f, 0.5f));
    EXPECT_TRUE(input.GetMouseButtonDown(1));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    // SDL marks a wheel whose direction is reversed this way, and the backend turns the sign back,
    // so 1.5 becomes -1.5.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    backend.Handle(wheel);
    input.BeginFrame();
    EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0, -1.5f));
}

TEST_F(SdlInputBackendTest, FingersAreNumberedAsTheyLandAndPlacedInPixels) {
    SendFinger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    SendFinger(SDL_FINGERDOWN, 42, 0.5f, 1.0f);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    // 0.25 * 1280 = 320 across and (1 - 0.25) * 720 = 540 up. Unlike the mouse, fingers get no
    // half-pixel shift, so y = 1.0 lands exactly on 0 below.
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(320, 540));
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).position, glm::vec2(640, 0));

    SendFinger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
    SendFinger(SDL_FINGERMOTION, 7, 0.1f, 0.1f);  // never landed: ignored
    // Two frames are needed: the first shows the lifted finger as ended and the second drops it
    // from the list.
    input.BeginFrame();
    input.BeginFrame();
    SendFinger(SDL_FINGERDOWN, 77, 0.0f, 0.0f);  // takes the number the first finger left free
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 2);
    // The index is the place in the list and not the finger's number: the new finger comes second,
    // behind the one still down, yet carries the freed number 0.
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).position, glm::vec2(0, 720));
}

TEST_F(SdlInputBackendTest, LosingFocusReleasesEverythingHeld) {
    SendKey(SDLK_LSHIFT, true);
    SendFinger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    input.BeginFrame();
    // No key-up or finger-up event follows, so the releases seen below come from the loss of focus
    // alone.
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(backend.hasFocus());
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Key::LeftShift));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
    SendWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_TRUE(backend.hasFocus());
}

TEST_F(SdlInputBackendTest, ResizeSetsTheScreenAndCloseAsksToQuit) {
    // For a size change the two data fields carry the new width and height.
    SendWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600);
    EXPECT_EQ(screen.width(), 800);
    EXPECT_EQ(screen.height(), 600);
    EXPECT_FALSE(backend.quitRequested());
    SendWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_TRUE(backend.quitRequested());
}

TEST_F(SdlInputBackendTest, GoingToTheBackgroundIsTold) {
    SDL_Event event{};
    event.type = SDL_APP_WILLENTERBACKGROUND;
    backend.Handle(event);
    EXPECT_TRUE(backend.inBackground());
    event.type = SDL_APP_DIDENTERFOREGROUND;
    backend.Handle(event);
    EXPECT_FALSE(backend.inBackground());
    // Quitting the application sets the same flag as closing the window.
    event.type = SDL_QUIT;
    backend.Handle(event);
    EXPECT_TRUE(backend.quitRequested());
}

}  // namespace
