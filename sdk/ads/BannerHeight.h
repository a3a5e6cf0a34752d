#pragma once

namespace VelmoraSDKSlim {

// The standard banner's height in screen pixels on a screen `screenHeightPixels` tall at `dpi`: 90
// density-independent pixels above 720 of them, 50 above 400, else 32, with halves rounded to even. A screen
// that does not know its dpi counts as 160 (one pixel per density-independent pixel).
int BannerHeightPixels(float dpi, int screenHeightPixels);

}  // namespace VelmoraSDKSlim
