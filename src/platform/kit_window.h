// The kit's window comforts: how the picture is scaled to the window,
// fullscreen, the window's place between runs, and noticing that the player
// went away. Part of the kit, in a header of its own so that only the shell
// that uses them depends on it.
#pragma once

// How the 1000 x 750 draw screen fills the window: Fit takes the largest
// scale that keeps its shape, fractions included, with smooth filtering;
// Integer takes the largest whole scale, sharp, and falls back to Fit in a
// window smaller than the draw screen. The rest of the window is black.
enum class KitScaling { Fit, Integer };
void KitSetScaling(KitScaling scaling);
KitScaling KitGetScaling();
struct KitRect {
    int x, y, w, h;
};
// Where the draw screen lands in an output of outW x outH pixels.
KitRect KitScaledRect(int outW, int outH, KitScaling scaling);
// Desktop fullscreen on or off (window mode only; offscreen remembers it).
void KitSetFullscreen(bool on);
bool KitIsFullscreen();
// The window's place and size on the desktop when it is not fullscreen, and
// whether it is fullscreen now: what the game remembers between runs.
struct KitWindowPlace {
    int x, y, w, h;
    bool fullscreen;
};
KitWindowPlace KitGetWindowPlace();
// Puts the window back there. A size smaller than 320 x 240 or a place that
// no display shows keeps the window's own, with a log line.
void KitSetWindowPlace(const KitWindowPlace& place);
// True once after the window lost the keyboard focus or a joypad was
// unplugged (seen by KitProcessMessages) since the last call, so that the
// game can pause itself while the player is away.
bool KitTakeAttentionLost();
// Holds every playing sound and the music where they are, or lets them go on.
void KitHoldAllSound(bool hold);
