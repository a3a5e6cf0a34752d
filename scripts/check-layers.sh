#!/usr/bin/env bash
# Refuses an #include that crosses a layer the wrong way, naming the file and the line.
#
# Layers, from the bottom up; a file may include its own layer and the layers below it:
#   engine < platform < sdk < crosspromo < boot < game < content < app, bench
# Inside game/ the folders depend one way too; a folder may include the folders before it:
#   common, effects (the floor; neither uses the other) < storage < shop < auction < player < guide
# Tests sit at the layer they test (tests/support at the engine's) and may also include tests/. Inside game/
# the one-way rule holds for the game's own files; its tests build fixtures from several folders.
#
# The includes that still cross the order are listed, with why, in scripts/layer-exceptions.txt; one that no
# longer crosses fails the check too, so that the list only shrinks.
#
# Usage: scripts/check-layers.sh [ROOT]   (default: the repository this script belongs to)
set -euo pipefail
cd "${1:-"$(dirname "$0")/.."}"

exceptions=scripts/layer-exceptions.txt
[[ -f "$exceptions" ]] || exceptions=/dev/null

# The project's sources: git's list where there is one, else every source outside the build folders.
sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard -z -- '*.h' '*.hpp' '*.cpp' '*.cc' '*.c'
    else
        find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \
            -o -name '*.c' \) -printf '%P\0'
    fi
}

sources | xargs -0 awk -v exceptions="$exceptions" '
BEGIN {
    while ((getline entry < exceptions) > 0) {
        if (entry ~ /^[ \t]*(#|$)/) continue
        split(entry, fields, " ")
        excepted[fields[1] " " fields[2]] = 1
    }
    split("engine platform sdk crosspromo boot game content app", order, " ")
    for (i in order) layer_rank[order[i]] = i
    layer_rank["bench"] = layer_rank["app"]
    game_rank["common"] = 1; game_rank["effects"] = 1
    game_rank["storage"] = 2; game_rank["shop"] = 3; game_rank["auction"] = 4
    game_rank["player"] = 5; game_rank["guide"] = 6
    failures = 0
}

# The layer a path belongs to, or "" for paths outside the layers (third-party and system headers).
function layer_of(path,    top) {
    if (path ~ /^tests\/support\//) return "engine"
    sub(/^tests\//, "", path)
    top = path
    sub(/\/.*/, "", top)
    return (top in layer_rank) ? top : ""
}

# The folder below game/ that a path of the game (not of its tests) belongs to, or "".
function game_folder_of(path,    rest) {
    if (path !~ /^game\/[^\/]+\//) return ""
    rest = substr(path, 6)
    sub(/\/.*/, "", rest)
    return rest
}

function refuse(reason) {
    if ((FILENAME " " included) in excepted) {
        still_crossing[FILENAME " " included] = 1
        return
    }
    printf "%s:%d: includes %s: %s\n", FILENAME, FNR, included, reason > "/dev/stderr"
    failures++
}

FNR == 1 {
    from_layer = layer_of(FILENAME)
    from_game = game_folder_of(FILENAME)
}

from_layer != "" && /^[ \t]*#[ \t]*include[ \t]*"/ {
    included = $0
    sub(/^[^"]*"/, "", included)
    sub(/".*/, "", included)
    if (included ~ /^tests\//) {
        if (FILENAME !~ /^tests\//) refuse("only tests use tests/")
        next
    }
    to_layer = layer_of(included)
    if (to_layer == "") next
    if (layer_rank[to_layer] > layer_rank[from_layer]) {
        refuse(from_layer "/ may not use " to_layer "/, a layer above it")
        next
    }
    to_game = game_folder_of(included)
    if (from_game == "" || to_game == "" || to_game == from_game) next
    if (!(from_game in game_rank) || !(to_game in game_rank))
        refuse("game/" from_game "/ and game/" to_game "/ have no place in the order of game/")
    else if (game_rank[to_game] >= game_rank[from_game])
        refuse("game/" from_game "/ may not use game/" to_game "/")
}

END {
    for (listed in excepted) {
        if (listed in still_crossing) continue
        split(listed, parts, " ")
        printf "%s: no longer includes %s across the order: take it off %s\n", parts[1], parts[2],
               exceptions > "/dev/stderr"
        failures++
    }
    if (failures > 0) {
        printf "check-layers: %d include(s) cross a layer the wrong way\n", failures > "/dev/stderr"
        exit 1
    }
    listed_count = 0
    for (listed in excepted) listed_count++
    printf "check-layers: every include points down, but for the %d listed in %s\n", listed_count, exceptions
}' || exit 1
