#!/usr/bin/env bash
# The layer check on small trees: an include that points down passes, one that points up fails naming the
# file and the line, and a listed exception that no longer crosses fails too.
set -euo pipefail
check=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
fail() {
    echo "FAIL: $1" >&2
    failed=1
}

# A fresh tree: "path|include" per argument, each file holding a comment line and then its include.
make_tree() {
    rm -rf "$work/tree"
    mkdir -p "$work/tree/scripts"
    local spec path included
    for spec in "$@"; do
        path=${spec%%|*}
        included=${spec#*|}
        mkdir -p "$work/tree/$(dirname "$path")"
        printf '// one concept\n#include "%s"\n' "$included" >"$work/tree/$path"
    done
}

expect_pass() {
    local name=$1
    if ! "$check" "$work/tree" >"$work/out" 2>&1; then
        fail "$name: refused"
        cat "$work/out" >&2
    fi
}

# The check must fail and its output must hold the given text.
expect_refusal() {
    local name=$1 text=$2
    if "$check" "$work/tree" >"$work/out" 2>&1; then
        fail "$name: passed"
    elif ! grep -qF -- "$text" "$work/out"; then
        fail "$name: the output does not say '$text'"
        cat "$work/out" >&2
    fi
}

make_tree "game/shop/Shop.cpp|game/storage/Item.h" "game/storage/Item.h|sdk/core/Singleton.h" \
    "content/Scene.cpp|boot/Loader.h" "boot/Loader.h|engine/core/Component.h" \
    "tests/game/ShopTest.cpp|tests/support/World.h" "tests/support/World.h|engine/core/World.h" \
    "tests/game/FixtureTest.cpp|game/player/Player.h"
expect_pass "includes that point down"

make_tree "engine/core/World.cpp|sdk/core/Singleton.h"
expect_refusal "the engine using the SDK" "engine/core/World.cpp:2: includes sdk/core/Singleton.h"

make_tree "boot/Loader.cpp|content/GameContent.h"
expect_refusal "boot using the content" "boot/Loader.cpp:2: includes content/GameContent.h"

make_tree "game/storage/Item.cpp|game/auction/Auction.h"
expect_refusal "a game folder using one above it" "game/storage/Item.cpp:2: includes game/auction/Auction.h"

make_tree "game/common/Hub.cpp|game/effects/Spin.h"
expect_refusal "the two floor folders using each other" "game/common/Hub.cpp:2"

make_tree "game/newfeature/Thing.cpp|game/common/Hub.h"
expect_refusal "a game folder outside the order" "have no place in the order"

make_tree "tests/support/World.cpp|sdk/core/Singleton.h"
expect_refusal "the test support above the engine" "tests/support/World.cpp:2"

make_tree "game/shop/Shop.cpp|tests/support/World.h"
expect_refusal "the game using tests" "only tests use tests/"

make_tree "game/storage/Item.cpp|game/auction/Auction.h"
printf '# why\ngame/storage/Item.cpp game/auction/Auction.h\n' >"$work/tree/scripts/layer-exceptions.txt"
expect_pass "a listed exception"

make_tree "game/storage/Item.cpp|game/storage/Other.h"
printf 'game/storage/Item.cpp game/auction/Auction.h\n' >"$work/tree/scripts/layer-exceptions.txt"
expect_refusal "a listed exception that is gone" "no longer includes game/auction/Auction.h"

exit $failed
