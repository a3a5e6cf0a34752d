#include "sdk/ads/BannerHeight.h"

#include <cmath>

namespace VelmoraSDKSlim {

int BannerHeightPixels(float dpi, int screenHeightPixels) {
    const double density = dpi > 0.0f ? dpi / 160.0 : 1.0;
    const double height = screenHeightPixels;
    const double bannerDp = height > 720.0 * density ? 90.0 : height > 400.0 * density ? 50.0 : 32.0;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(density * bannerDp));
}

}  // namespace VelmoraSDKSlim
