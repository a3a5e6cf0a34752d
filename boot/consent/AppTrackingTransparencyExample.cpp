#include "boot/consent/AppTrackingTransparencyExample.h"

#include "engine/loop/Engine.h"
#include "platform/tracking/TrackingAuthorization.h"

bool AppTrackingTransparencyExample::IsInit() const {
    const auto* tracking = engine::Engine::Get().services().Get<platform::tracking::TrackingAuthorization>();
    // Without a stand-in registered there is no such authorization on this platform.
    if (tracking == nullptr) return true;
    return tracking->GetStatus() != platform::tracking::AuthorizationStatus::NotDetermined;
}
