#!/usr/bin/env bash
# The game installed as a desktop finds it: installed into a temporary prefix
# and started from its desktop entry's Exec line, with a data home of its own
# and from a folder that is not its tree. It opens its window, shows the logo,
# a held key brings the title, and closing the window ends it cleanly. Its
# settings and endings record are then in the data home, copied from the
# shipped defaults, with the window file and the log beside them; every
# picture and sound came from the install, and the install tree is as it was
# installed. Uninstalling removes every file it put down.
#   installed_game_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source_dir=$2
# shellcheck source=tests/window/x_session.sh
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"
shots=$XS_SHOTS/installed_game
mkdir -p "$shots"

prefix=$XS_TMP/prefix
cmake --install "$build" --prefix "$prefix" >"$XS_TMP/install.log" 2>&1 ||
    xs_fail "the install failed: $(tail -5 "$XS_TMP/install.log")"
data=$prefix/share/vermina2
entry=$prefix/share/applications/org.vermina2.Vermina2.desktop
[ -f "$entry" ] || xs_fail "no desktop entry at $entry"
for size in 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/org.vermina2.Vermina2.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || xs_fail "no $size px icon"
done
installed=$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)

xs_start_display 1280 1024
xs_start_wm
xs_reference_frames "$build/vermina2-sim" "$(xs_runtime_tree "$data")" "$shots/expected"

# What a desktop runs: the Exec line, its field codes (%f, %u ...) dropped,
# found on the PATH.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
exec_line=${exec_line//%[a-zA-Z]/}
export PATH="$prefix/bin:$PATH" XDG_DATA_HOME=$XS_TMP/data-home HOME=$XS_TMP/home
mkdir -p "$HOME" && cd "$HOME"
# shellcheck disable=SC2086 # the Exec line is words, as a desktop splits it
xs_launch "$shots/game.log" $exec_line
win=$(xs_window_of "$XS_GAME_PID")
title=$(xs_title_of "$win")
[ "$title" = "ヴェルミナ２" ] || xs_fail "the window is titled '$title'"
xs_logo_to_title "$win" 1000x750+0+0 "$shots/expected" "$shots"
xs_close "$win"
xs_wait_exit "$XS_GAME_PID" 30
[ "$XS_EXIT_CODE" -eq 0 ] ||
    xs_fail "the game ended with code $XS_EXIT_CODE: $(tail -5 "$shots/game.log")"

mine=$XDG_DATA_HOME/vermina2
for file in dat/config/config.cfg dat/el/l0.lst; do
    cmp -s "$mine/$file" "$data/$file" || xs_fail "$mine/$file is not the shipped default"
done
grep -q '^/x,y,width,height,fullscreen$' "$mine/dat/config/window.cfg" ||
    xs_fail "no window file in $mine"
grep -q "the first run's copy of the shipped dat/config/config.cfg" "$mine/Log.txt" ||
    xs_fail "the log in $mine does not tell of the first run"
! grep "load error" "$mine/Log.txt" || xs_fail "the installed game misses some of its data"
[ "$(cd "$prefix" && find . -type f -exec md5sum {} + | sort)" = "$installed" ] ||
    xs_fail "playing changed the install tree"

cmake -DMANIFEST="$data/install-manifest.txt" -P "$source_dir/cmake/uninstall.cmake" \
    >"$XS_TMP/uninstall.log" 2>&1 || xs_fail "uninstall: $(cat "$XS_TMP/uninstall.log")"
left=$(find "$prefix" -type f)
[ -z "$left" ] || xs_fail "uninstall left files: $left"
[ ! -e "$data" ] || xs_fail "uninstall left $data"
echo "installed: started from its desktop entry, its files in the data home, uninstalled: ok"
