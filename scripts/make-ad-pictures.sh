#!/usr/bin/env bash
# Plays the game in a window on a virtual X display and keeps three pictures of its ads in docs/:
#   ad-preview.png   the countdown preview before the interstitial that follows the bot's won auction;
#   ad-break.png     the ad-break notice, reached by the auction manager's own timer, which the remote value
#                    "AdBreakInterval" (set in the run's remote-config template, as a tester would) shortens;
#   ad-app-open.png  the app-open ad shown when the game window loses the focus to another window and gets it
#                    back (xdotool moves the X input focus; no window manager runs on the virtual display).
# The autoplay bot plays from a fresh data folder and keeps a picture of every ad it meets (--pictures);
# the script picks the three. Usage: scripts/make-ad-pictures.sh [OUT_DIR] (default docs/).
set -euo pipefail
cd "$(dirname "$0")/.."

out_dir=${1:-docs}
lockup=build/app/lockup
# Long enough that the win comes before the first break, short enough that a break follows soon after.
ad_break_seconds=60
seed=7

for tool in Xvfb xdotool xwininfo; do
    command -v "$tool" >/dev/null || { echo "make-ad-pictures: $tool is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$lockup" ] || scripts/build.sh --target lockup

work=$(mktemp -d)
game_pid=
xvfb_pid=
# The stopped game and display answer with their signal's status; that is no failure of the script.
cleanup() {
    if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# A display number nobody holds.
display=99
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

data="$work/data"
pictures="$work/pictures"
mkdir -p "$data"
cat >"$data/remote_config.json" <<EOF
{"parameters": {"AdBreakInterval": {"defaultValue": {"value": "$ad_break_seconds"}}}}
EOF

"$lockup" --autoplay --seed "$seed" --data-dir "$data" --pictures "$pictures" >"$work/bot.log" 2>"$work/game.log" &
game_pid=$!

# Waits up to $2 seconds for a line of the bot's log matching $1 and prints it.
logged() {
    local pattern=$1 seconds=$2 line
    for _ in $(seq $((seconds * 10))); do
        line=$(grep -m1 -E "$pattern" "$work/bot.log" || true)
        [ -n "$line" ] && { echo "$line"; return 0; }
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    return 1
}

# Waits for the bot's log line of a picture matching $1 and prints the picture's file once it is written.
picture() {
    local line file
    line=$(logged "picture of $1: " "$2") || { echo "make-ad-pictures: no picture of $1; the bot's log:" >&2
                                             cat "$work/bot.log" >&2; return 1; }
    file=${line##*: }
    # The renderer writes it with the frame after the bot asked.
    for _ in $(seq 50); do [ -s "$file" ] && { echo "$file"; return 0; }; sleep 0.1; done
    echo "make-ad-pictures: $file was not written" >&2
    return 1
}

window=$(xdotool search --sync --name '^Lockup$' | head -1)
# Nothing else gives the window the focus here, so it is given once at the start.
xdotool windowfocus --sync "$window"

# The win's interstitial is asked for as the bidding ends, while the bot is still in its bid step.
preview_line=$(logged '^\[ *[0-9.]+ s\] bid: picture of ad-preview: ' 600) || {
    echo "make-ad-pictures: no preview while the bot was bidding; its log:" >&2; cat "$work/bot.log" >&2; exit 1; }
preview=${preview_line##*: }
logged 'bid: won at a price' 60 >/dev/null || { echo "make-ad-pictures: the bot did not win" >&2; exit 1; }
ad_break=$(picture ad-break 300)
# The break's own interstitial follows; the bot closes it once its close button shows.
logged 'picture of ad-interstitial: .*-2\.png' 30 >/dev/null || true
sleep 8

# Away to the root window and back, until the game shows an app-open ad (none shows while another
# full-screen ad is on screen, and one has to be loaded first).
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
app_open=
for _ in $(seq 10); do
    xdotool windowfocus --sync "$root"
    sleep 1
    xdotool windowfocus --sync "$window"
    if app_open=$(picture ad-app-open 8 2>/dev/null); then break; fi
done
[ -n "$app_open" ] || { echo "make-ad-pictures: no app-open ad after the focus came back" >&2; cat "$work/bot.log" >&2; exit 1; }
logged 'the window lost the focus' 1 >/dev/null && logged 'the window has the focus again' 1 >/dev/null || {
    echo "make-ad-pictures: the game was not told of the focus moves" >&2; exit 1; }
[ -s "$preview" ] || { echo "make-ad-pictures: $preview was not written" >&2; exit 1; }

mkdir -p "$out_dir"
cp "$preview" "$out_dir/ad-preview.png"
cp "$ad_break" "$out_dir/ad-break.png"
cp "$app_open" "$out_dir/ad-app-open.png"
echo "$out_dir/ad-preview.png $out_dir/ad-break.png $out_dir/ad-app-open.png"
