#!/usr/bin/env bash
# The game in a real window, as a player first meets it: it opens its
# 1000 x 750 window titled ヴェルミナ２ and shows the logo, a held attack key
# brings the title, and closing the window through the window manager ends
# the game with code 0 and nothing left running.
#   smoke.sh GAME SIM RUNTIME_TREE
set -euo pipefail
game=$1 sim=$2 run=$3
# shellcheck source=tests/window/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
xs_game_session smoke 1280 1024 "$sim" "$run"
shots=$XS_HERE

held=$XS_TMP/held.txt
xs_launch "$shots/game.log" "$game" --data "$XS_TREE" --record "$held"
win=$(xs_window_of "$XS_GAME_PID")
title=$(xs_title_of "$win")
[ "$title" = "ヴェルミナ２" ] || xs_fail "the window is titled '$title'"
read -r _ _ w h < <(xs_geometry "$win")
[ "$w x $h" = "1000 x 750" ] || xs_fail "the window opened at $w x $h"

xs_logo_to_title "$win" 1000x750+0+0 "$XS_REFS" "$shots"

xs_close "$win"
xs_wait_exit "$XS_GAME_PID" 30
[ "$XS_EXIT_CODE" -eq 0 ] || xs_fail "the game ended with code $XS_EXIT_CODE: $(tail -5 "$shots/game.log")"
! xs_visible_window "$XS_GAME_PID" >/dev/null || xs_fail "the window outlived the game"

# The title came from the press, not from the logo running out (frame 500):
# the game's own record of what was held says when the attack key went down.
pressed=$(awk '$3 ~ /(^|\+)attack(\+|$)/ { print $1; exit }' "$held")
[ -n "$pressed" ] || xs_fail "the game never saw the attack key: $(cat "$held")"
((pressed < 480)) || xs_fail "the attack key reached the game only at frame $pressed"
echo "logo, title at the press of frame $pressed, clean close: ok"
