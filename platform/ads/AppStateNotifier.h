#pragma once

#include "engine/events/Event.h"

namespace platform::ads {

enum class AppState { Foreground, Background };

// The mobile ad client's app-state notifier: it tells its subscribers when the app goes to the background
// and when it comes back to the foreground, on the main thread. The app counts as in the background while
// it is paused or its window has lost the input focus; each move between the two is told once.
class AppStateNotifier {
public:
    engine::Event<AppState> AppStateChanged;

    // Main thread; the ad screen passes on the application's notifications.
    void SetPaused(bool paused) { Update(paused, m_Unfocused); }
    void SetFocused(bool focused) { Update(m_Paused, !focused); }

    bool InBackground() const { return m_Paused || m_Unfocused; }

private:
    void Update(bool paused, bool unfocused) {
        const bool wasInBackground = InBackground();
        m_Paused = paused;
        m_Unfocused = unfocused;
        if (InBackground() != wasInBackground)
            AppStateChanged.Raise(InBackground() ? AppState::Background : AppState::Foreground);
    }

    bool m_Paused = false;
    bool m_Unfocused = false;
};

}  // namespace platform::ads
