# shellcheck shell=bash
# shellcheck disable=SC2034  # the XS_ variables are for the tests that source this
# Shared helpers for the tests that run the game in a real X window (source
# this file from bash; it needs Xvfb, openbox, wmctrl, xdotool, xprop,
# xwininfo and ImageMagick's import, compare and identify).
#
# Every helper dies with a message on standard error when it cannot do its
# job; xs_fail does the same for a test's own checks. Everything started here
# (the X server, the window manager, the game) is stopped by xs_cleanup, the
# EXIT trap set when this file is sourced, and the scratch folder is removed.
#
#   xs_start_display W H      an Xvfb screen of W x H on a display no one else
#                             holds (the first free from :100); exports DISPLAY
#   xs_start_wm               openbox on that display, once it manages windows
#   xs_runtime_tree SRC       a throwaway copy of the runtime tree SRC (the
#                             folder holding dat/) in the scratch folder, with
#                             the player's files (settings, keys, window,
#                             endings record) as a fresh build seeds them, not
#                             as someone left them; prints its path
#   xs_reference_frames SIM TREE DIR
#                             the logo and the title as the headless sim draws
#                             them, DIR/logo.png and DIR/title.png (1000 x 750)
#   xs_game_session NAME W H SIM TREE
#                             the set-up of a game test: XS_HERE, the folder
#                             $XS_SHOTS/NAME for its shots; a W x H display
#                             with the window manager; XS_TREE, a copy of
#                             the runtime tree TREE; XS_REFS, the folder of
#                             the reference frames drawn there by SIM
#   xs_launch LOG CMD...      starts CMD in the background on X with the dummy
#                             sound driver, output to LOG; sets XS_GAME_PID
#   xs_window_of PID          prints the id of the process's visible window,
#                             waiting up to a minute for it to show
#   xs_visible_window PID     the same at once; fails when there is none
#   xs_geometry WIN           prints "X Y W H" of a window's inside, on the screen
#   xs_title_of WIN           prints the window's title
#   xs_shot WIN FILE          a screenshot of the window (WIN "root": the screen)
#   xs_rmse PICTURE PICTURE   their RMS difference (0..1); a picture may name
#                             a region, FILE[WxH+X+Y]
#   xs_region_diff FILE GEOM REF
#                             the RMS difference (0..1) between FILE's region
#                             GEOM (WxH+X+Y) and REF scaled to W x H
#   xs_region_mean FILE GEOM...
#                             the mean brightness (0..1) of each region GEOM
#                             of FILE, one a line
#   xs_until SECS CMD...      runs CMD every fifth of a second until it
#                             succeeds; fails after SECS seconds
#   xs_close WIN              closes the window through the window manager
#                             (WM_DELETE_WINDOW, as its close button does)
#   xs_gone PID               the process has ended
#   xs_wait_exit PID SECS     waits for the process to end; sets XS_EXIT_CODE
#   xs_compare METRIC PICTURE PICTURE
#                             ImageMagick's measure of their difference
#   xs_shows FILE GEOM REF [MAX]
#                             the region GEOM of FILE shows the picture REF
#   xs_shows_faded FILE GEOM REF
#                             the same at any brightness but black
#   xs_shot_then CHECK WIN FILE GEOM REF
#                             a screenshot of WIN into FILE, then CHECK on it
#   xs_logo_to_title WIN GEOM REFS DIR
#                             from the logo to the title with a held key, the
#                             picture in the window region GEOM; shots into DIR
#
# The helpers that print are meant for plain assignments (w=$(xs_window_of
# $pid)), which pass a failure on under set -e; "local w=$(...)" would not.
# XS_TMP is the scratch folder, removed at the exit.
# XS_SHOTS names the folder the tests keep their screenshots in
# (./window-shots unless set).

XS_TMP=$(mktemp -d "${TMPDIR:-/tmp}/x_session.XXXXXX")
XS_PIDS=()
XS_GAME_PID=
trap xs_cleanup EXIT

xs_fail() {
    echo "FAIL: $*" >&2
    exit 1
}

xs_cleanup() {
    local i
    # Newest first: the game before the window manager before the server.
    for ((i = ${#XS_PIDS[@]} - 1; i >= 0; i--)); do
        kill "${XS_PIDS[i]}" 2>/dev/null || true
    done
    for ((i = ${#XS_PIDS[@]} - 1; i >= 0; i--)); do
        wait "${XS_PIDS[i]}" 2>/dev/null || true
    done
    rm -rf "$XS_TMP"
}

xs_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.2
    done
}

# The server wrote its display number (it listens), or it ended.
xs_server_settled() {
    grep -q '[0-9]' "$1" || xs_gone "$2"
}

xs_start_display() {
    local n pid numberFile="$XS_TMP/display"
    # Display numbers from 100 up, clear of the ones people pick by hand. The
    # server's lock file makes the choice safe between tests started at once:
    # on a taken number the server ends at once, and the next one is tried.
    for ((n = 100; n < 200; n++)); do
        : >"$numberFile"
        Xvfb ":$n" -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset \
            3>"$numberFile" 2>"$XS_TMP/xvfb.log" &
        pid=$!
        xs_until 30 xs_server_settled "$numberFile" "$pid" ||
            xs_fail "Xvfb :$n neither started nor stopped: $(cat "$XS_TMP/xvfb.log")"
        if grep -q '[0-9]' "$numberFile"; then
            XS_PIDS+=("$pid")
            export DISPLAY=":$n"
            return 0
        fi
        wait "$pid" 2>/dev/null || true
    done
    xs_fail "no free display from :100 to :199: $(cat "$XS_TMP/xvfb.log")"
}

xs_start_wm() {
    openbox --sm-disable >"$XS_TMP/openbox.log" 2>&1 &
    XS_PIDS+=($!)
    xs_until 30 wmctrl -m >/dev/null 2>&1 ||
        xs_fail "openbox did not start: $(cat "$XS_TMP/openbox.log")"
}

xs_runtime_tree() {
    local tree="$XS_TMP/tree.$RANDOM" source_dir
    source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
    mkdir -p "$tree/dat"
    local folder
    for folder in "$1"/dat/*; do
        case ${folder##*/} in config | el) continue ;; esac
        cp -a "$folder" "$tree/dat/" || xs_fail "cannot copy the runtime tree $1"
    done
    cmake -DSRC="$source_dir/data" -DDST="$tree/dat" -P "$source_dir/cmake/seed_defaults.cmake" >&2 ||
        xs_fail "cannot seed the shipped settings into $tree"
    echo "$tree"
}

xs_reference_frames() {
    local sim=$1 tree=$2 dir=$3
    # Frame 200 is in the middle of the logo's full brightness; the attack
    # press at 210 leaves it for the title, settled by 240.
    echo "210 215 attack" >"$XS_TMP/to-title.txt"
    mkdir -p "$dir"
    SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$sim" --root "$tree" --frames 241 \
        --input "$XS_TMP/to-title.txt" --screenshot "200:$dir/logo.png" \
        --screenshot "240:$dir/title.png" >"$XS_TMP/sim.log" 2>&1 ||
        xs_fail "the sim did not draw the reference frames: $(tail -5 "$XS_TMP/sim.log")"
    # Each is a picture, and they tell apart: a shot near one is far from the
    # other.
    { xs_region_mean "$dir/logo.png" 1000x750+0+0; xs_region_mean "$dir/title.png" 1000x750+0+0; } |
        awk -v lit=1 '$1 < 0.05 { lit = 0 } END { exit !lit }' || xs_fail "the sim drew a black logo or title"
    awk -v d="$(xs_rmse "$dir/logo.png" "$dir/title.png")" 'BEGIN { exit !(d > 0.2) }' ||
        xs_fail "the sim's logo and title look alike"
}

xs_game_session() {
    XS_HERE=$XS_SHOTS/$1
    mkdir -p "$XS_HERE"
    xs_start_display "$2" "$3"
    xs_start_wm
    XS_TREE=$(xs_runtime_tree "$5")
    XS_REFS=$XS_HERE/expected
    xs_reference_frames "$4" "$XS_TREE" "$XS_REFS"
}

xs_launch() {
    local log=$1
    shift
    # On X whatever the caller's environment prefers (a dummy driver, Wayland).
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@" >"$log" 2>&1 &
    XS_GAME_PID=$!
    XS_PIDS+=("$XS_GAME_PID")
}

xs_visible_window() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 | grep .
}

xs_window_of() {
    xs_until 60 xs_visible_window "$1" >/dev/null ||
        xs_fail "process $1 showed no window within a minute"
    xs_visible_window "$1"
}

xs_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

xs_title_of() {
    xprop -id "$1" _NET_WM_NAME | sed -n 's/^[^"]*"\(.*\)"$/\1/p'
}

xs_shot() {
    import -window "$1" "$2" 2>"$XS_TMP/import.log" ||
        xs_fail "no screenshot of $1: $(cat "$XS_TMP/import.log")"
}

# compare's measure of two pictures: RMSE prints "absolute (normalised)",
# NCC the correlation alone. It exits 1 when the pictures differ at all; 2 is
# an error.
xs_compare() {
    local out
    out=$(compare -metric "$1" "$2" "$3" null: 2>&1) || [ $? -eq 1 ] ||
        xs_fail "cannot compare $2 with $3: $out"
    out=${out##*(}
    echo "${out%)}"
}

xs_rmse() {
    xs_compare RMSE "$1" "$2"
}

xs_region_diff() {
    xs_rmse "${1}[$2]" "${3}[${2%%+*}!]"
}

xs_region_mean() {
    local file=$1 geom regions=()
    shift
    for geom in "$@"; do regions+=("${file}[$geom]"); done
    identify -format '%[fx:mean]\n' "${regions[@]}"
}

xs_close() {
    wmctrl -i -c "$1" || xs_fail "the window manager did not take the close of $1"
}

# Ended: no such process, or a child that ended and waits to be reaped.
xs_gone() {
    local state
    state=$(ps -o stat= -p "$1") || return 0
    [[ $state == Z* ]]
}

xs_wait_exit() {
    xs_until "$2" xs_gone "$1" || xs_fail "process $1 still runs after $2 s"
    XS_EXIT_CODE=0
    wait "$1" || XS_EXIT_CODE=$?
}

XS_SHOTS=${XS_SHOTS:-$PWD/window-shots}

# The shot's region GEOM is the picture REF, no further from it than MAX
# (0.08 by default: the same picture, drawn by another renderer or scaled).
xs_shows() {
    local diff
    # Under xs_until, set -e is off: a failed comparison fails the check.
    diff=$(xs_region_diff "$1" "$2" "$3") || return 1
    awk -v diff="$diff" -v max="${4:-0.08}" 'BEGIN { exit !(diff <= max) }'
}

# The same at any brightness but black (the correlation ignores a fade).
xs_shows_faded() {
    local ncc
    ncc=$(xs_compare NCC "${1}[$2]" "${3}[${2%%+*}!]") || return 1
    awk -v ncc="$ncc" 'BEGIN { exit !(ncc >= 0.95) }'
}

xs_shot_then() {
    xs_shot "$2" "$3"
    "$1" "$3" "$4" "$5"
}

# The game's first screens, with the picture in the window's region GEOM:
# waits for the logo, faded in or out, holds the attack key (Z) until the
# title shows, and keeps both shots in DIR (logo.png, title.png). REFS holds
# the reference frames of xs_reference_frames.
xs_logo_to_title() {
    local win=$1 geom=$2 refs=$3 dir=$4
    xs_until 60 xs_shot_then xs_shows_faded "$win" "$dir/logo.png" "$geom" "$refs/logo.png" ||
        xs_fail "no logo in $geom of the window (last shot: $dir/logo.png)"
    xdotool windowactivate --sync "$win" keydown z
    xs_until 30 xs_shot_then xs_shows "$win" "$dir/title.png" "$geom" "$refs/title.png" ||
        xs_fail "the held key did not bring the title (last shot: $dir/title.png)"
    xdotool keyup z
    awk -v d="$(xs_rmse "$dir/logo.png[$geom]" "$dir/title.png[$geom]")" 'BEGIN { exit !(d > 0.2) }' ||
        xs_fail "the logo and the title look alike ($dir/logo.png, $dir/title.png)"
}
