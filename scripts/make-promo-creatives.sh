#!/usr/bin/env bash
# Paints and encodes the sample cross-promotion creatives (icons and videos of the sample studio games) into
# assets/crosspromo/KIV/, and the sound-only MP4 the video tests refuse. Builds the tool first. The files
# are committed; run this again only after changing the tool.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/build.sh --target lockup_promo_creatives >/dev/null
tool=build/tools/promo-creatives/lockup_promo_creatives
root=assets/crosspromo/KIV
rm -rf "$root/IconS" "$root/IconM" "$root/VideoNative" "$root/VideoMoreGames" "$root/VideoInterstitial"
"$tool" "$root"
"$tool" --sound-only tests/engine/video/fixtures/sound-only.mp4
du -sh "$root"
