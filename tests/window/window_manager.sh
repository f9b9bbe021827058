#!/usr/bin/env bash
# The game's window under a stacking window manager on a 1920 x 1080 screen:
# the picture is placed as the scaling mode says in a resized window and in
# fullscreen (F11, Alt+Enter and --fullscreen), and the window comes back as
# it was left (place, size, fullscreen) when the game starts again.
#   window_manager.sh GAME SIM RUNTIME_TREE
set -euo pipefail
game=$1 sim=$2 run=$3
# shellcheck source=tests/window/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
xs_game_session window_manager 1920 1080 "$sim" "$run"
shots=$XS_HERE
refs=$XS_REFS
run_count=0

start_game() {
    run_count=$((run_count + 1))
    xs_launch "$shots/game-$run_count.log" "$game" --data "$XS_TREE" "$@"
    win=$(xs_window_of "$XS_GAME_PID")
}

close_game() {
    xs_close "$win"
    xs_wait_exit "$XS_GAME_PID" 30
    [ "$XS_EXIT_CODE" -eq 0 ] || xs_fail "run $run_count ended with code $XS_EXIT_CODE"
}

geometry_is() {
    [ "$(xs_geometry "$win")" = "$1" ]
}

size_is() {
    read -r _ _ ww wh < <(xs_geometry "$win")
    [ "$ww x $wh" = "$1" ]
}

moved_from() {
    [ "$(xs_geometry "$win")" != "$1" ]
}

# The window's inside on the screen becomes "X Y W H".
wait_geometry() {
    xs_until 30 geometry_is "$1" || xs_fail "$2: the window is at $(xs_geometry "$win"), not $1"
}

# Everything of a W x H window outside the picture's region X,Y PW x PH is
# black.
black_bands() {
    local w=$1 h=$2 x=$3 y=$4 pw=$5 ph=$6 file=$7 band bands=()
    for band in "${x}x$h+0+0" "$((w - x - pw))x$h+$((x + pw))+0" \
        "${w}x$y+0+0" "${w}x$((h - y - ph))+0+$((y + ph))"; do
        [[ $band == 0x* || $band == *x0+* ]] || bands+=("$band")
    done
    [ ${#bands[@]} -eq 0 ] && return 0
    xs_region_mean "$file" "${bands[@]}" | awk -v dark=1 '$1 >= 0.01 { dark = 0 } END { exit !dark }'
}

# One case: the window, W x H inside, shows the title as PW x PH at X,Y with
# black bands around it, no further from the sim's frame than MAXDIFF.
picture_case() {
    local name=$1 w=$2 h=$3 pw=$4 ph=$5 x=$6 y=$7 maxdiff=$8
    local shot=$shots/$name.png
    xs_until 30 size_is "$w x $h" ||
        xs_fail "$name: the window is $(xs_geometry "$win"), not $w x $h"
    xs_until 20 picture_shown "$shot" "$maxdiff" "$w" "$h" "$x" "$y" "$pw" "$ph" ||
        xs_fail "$name: no title at ${pw}x$ph+$x+$y with black around it (see $shot)"
}

picture_shown() {
    local shot=$1 maxdiff=$2 w=$3 h=$4 x=$5 y=$6 pw=$7 ph=$8
    xs_shot "$win" "$shot"
    xs_shows "$shot" "${pw}x$ph+$x+$y" "$refs/title.png" "$maxdiff" &&
        black_bands "$w" "$h" "$x" "$y" "$pw" "$ph" "$shot"
}

# Run 1, a fresh tree: the window opens 1000 x 750 and fits the picture,
# smoothed, to whatever it becomes.
start_game
xs_until 30 size_is "1000 x 750" || xs_fail "the first window is $(xs_geometry "$win")"
xs_logo_to_title "$win" 1000x750+0+0 "$refs" "$shots"
xdotool windowsize "$win" 1300 800
picture_case fit-window 1300 800 1067 800 116 0 0.03
xdotool key F11
picture_case fit-fullscreen 1920 1080 1440 1080 240 0 0.03
xdotool key F11
xs_until 30 size_is "1300 x 800" || xs_fail "F11 left fullscreen for $(xs_geometry "$win")"
before=$(xs_geometry "$win")
xdotool windowmove "$win" 200 120
xs_until 30 moved_from "$before" || xs_fail "the window stayed at $before"
left=$(xs_geometry "$win")
close_game
[ -s "$XS_TREE/dat/config/window.cfg" ] || xs_fail "run 1 left no window.cfg in its runtime tree"

# Run 2: the window comes back where it was; whole-number scaling is sharp
# (at scale 1, the sim's own pixels), and a window too small for scale 1
# still fits the picture.
start_game --scale integer
wait_geometry "$left" "run 2 restores the window"
xs_logo_to_title "$win" 1000x750+150+25 "$refs" "$shots"
picture_case integer-window 1300 800 1000 750 150 25 0.01
xdotool windowsize "$win" 700 600
picture_case integer-small-window 700 600 700 525 0 37 0.03
left=$(xs_geometry "$win")
xdotool key F11
picture_case integer-fullscreen 1920 1080 1000 750 460 165 0.01
close_game

# Run 3: fullscreen is remembered, and Alt+Enter (the other toggle) returns
# to the window it left.
start_game
wait_geometry "0 0 1920 1080" "run 3 restores fullscreen"
xdotool windowactivate --sync "$win" key alt+Return
wait_geometry "$left" "run 3 leaves fullscreen with Alt+Enter"
close_game

# Run 4: --fullscreen outranks the remembered window, and the picture fills
# the screen's height from the first screen on.
start_game --fullscreen
wait_geometry "0 0 1920 1080" "--fullscreen"
xs_until 60 xs_shot_then xs_shows_faded "$win" "$shots/fullscreen-start.png" 1440x1080+240+0 \
    "$refs/logo.png" || xs_fail "--fullscreen: no logo at 1440x1080+240+0 (see $shots/fullscreen-start.png)"
close_game
echo "scaling, fullscreen and the remembered window: ok"
