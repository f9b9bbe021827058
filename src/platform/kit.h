// The kit: the only door to SDL2. Window and frame pacing, images and drawing,
// fonts and text, sound, keyboard and joypad, file reading, the log, random
// numbers and the message box. Every other file of the game talks to the
// machine through these functions alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// ------------------------------------------------------------------ start-up

enum class KitMode {
    Window,     // a real, resizable window, paced at 60 Hz, real audio
    Offscreen,  // no window, software rasteriser, no pacing, silent audio
};

// Returns 0 on success, -1 on failure. The working directory is the runtime
// tree (dat/ below it); Log.txt is written among the player's files.
int KitInit(KitMode mode, const char* title);
void KitShutdown();

// Window messages: non-zero when the window is closing. Also handles the
// fullscreen toggle (F11, Alt+Enter).
int KitProcessMessages();
// Clear colour of every frame's clear.
void KitSetBackgroundColour(int r, int g, int b);
// Clears the draw screen with the background colour; non-zero on failure.
int KitClearScreen();
// Shows the draw screen. In window mode it paces the loop to 60 Hz with a
// high-resolution clock (vsync only helps); offscreen it returns at once.
void KitPresent();
// Frames presented since KitInit.
uint64_t KitFrameCount();
// Length of the last whole frame, pacing included (from the previous
// present to this one), in milliseconds; 0 before the second frame.
double KitLastFrameMilliseconds();

// Offscreen mode only: when off, draw calls do no pixel work (they still go to
// the draw log). On by default.
void KitSetRasterise(bool on);
bool KitRasterising();
// Writes the draw screen as a PNG file; 0 on success.
int KitSaveScreenPng(const char* path);
// Copies the rectangle (x, y, w, h) of the draw screen into `rgb` as rows of
// w * 3 bytes (red, green, blue); 0 on success, -1 outside the screen.
int KitReadScreenPixels(int x, int y, int w, int h, uint8_t* rgb);

// ------------------------------------------------------------------ images

// Handles are positive; -1 is the failure value. 0 is "no image" (a slot that
// was never filled). Drawing with 0 or -1 draws nothing.
using GraphicHandle = int;
constexpr GraphicHandle kNoImage = 0;
constexpr GraphicHandle kBadImage = -1;

// PNG or JPEG, the format taken from the content (".dat" files included).
GraphicHandle KitLoadImage(const char* path);
// Cuts the picture into `total` frames of w x h, `across` per row and `down`
// rows, row by row, into out[0..total-1]. Returns 0 on success, -1 on failure
// (then every out entry is kBadImage).
int KitLoadDivImage(const char* path, int total, int across, int down, int w, int h,
                    GraphicHandle* out);
// 0 on success.
int KitGetImageSize(GraphicHandle image, int* w, int* h);
// A 1000 x 750 image that can receive snapshots of the draw screen.
GraphicHandle KitMakeScreenImage();
// Copies the current draw screen into a screen image (through a render target).
void KitCopyScreenTo(GraphicHandle screenImage);

// ------------------------------------------------------------------ draw state

enum KitBlend { KitBlendNone = 0, KitBlendAlpha = 1, KitBlendAdd = 2 };
// Blend mode with its parameter 0..255 (clamped).
void KitSetBlendMode(int mode, int param);
// Draw brightness; each value is clamped to 0..255.
void KitSetDrawBright(int r, int g, int b);
enum KitFilter { KitFilterNearest = 0, KitFilterBilinear = 1 };
void KitSetDrawFilter(int mode);

// ------------------------------------------------------------------ drawing
// `trans` is the transparency flag: false draws the picture opaque (alpha
// ignored) unless a blend mode is set.

void KitDrawImage(int x, int y, GraphicHandle image, bool trans);
void KitDrawImageF(double x, double y, GraphicHandle image, bool trans);
// Rotated (radians) and scaled about its centre, which lands on (cx, cy).
void KitDrawRotaImage(double cx, double cy, double scale, double angle, GraphicHandle image,
                      bool trans, bool mirror);
// Stretched onto four corners: top-left, top-right, bottom-right, bottom-left
// of the picture.
void KitDrawModiImage(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, GraphicHandle image, bool trans);
// Stretched onto the rectangle (x1, y1) - (x2, y2).
void KitDrawExtendImage(double x1, double y1, double x2, double y2, GraphicHandle image,
                        bool trans);
// The part (srcX, srcY, w, h) of the picture at (x, y).
void KitDrawRectImage(int x, int y, int srcX, int srcY, int w, int h, GraphicHandle image,
                      bool trans);
// A box from (x1, y1) to (x2, y2), right and bottom excluded.
void KitDrawBox(int x1, int y1, int x2, int y2, unsigned colour, bool fill);

// ------------------------------------------------------------------ text
// Strings handed to the text functions are UTF-8. Shift-JIS text (story
// scripts, the configuration header) is converted with the two helpers below.

using FontHandle = int;
// The face "ＭＳ Ｐゴシック" (and any other) maps to a Japanese proportional
// gothic font found with fontconfig. Returns -1 on failure.
FontHandle KitCreateFont(const char* face, int size, int thickness, int type);
unsigned KitGetColour(int r, int g, int b);
// font -1 is the default font (16 px).
void KitDrawString(int x, int y, const char* utf8, unsigned colour, FontHandle font = -1);
int KitGetStringWidth(const char* utf8, FontHandle font = -1);
// Shift-JIS (code page 932) to UTF-8 and back. Invalid bytes become "?".
std::string KitSjisToUtf8(const char* sjis, size_t length);
std::string KitUtf8ToSjis(const char* utf8);

// ------------------------------------------------------------------ sound

using SoundHandle = int;
constexpr SoundHandle kBadSound = -1;
enum KitPlay { KitPlayBack = 0, KitPlayLoop = 1 };

// A short sound, decoded into memory, with `buffers` simultaneous playbacks.
SoundHandle KitLoadSound(const char* path, int buffers);
// A long track, streamed from its file while it plays.
SoundHandle KitLoadStreamedSound(const char* path);
// Plays from the start, once in the background or looping; 0 on success.
int KitPlaySound(SoundHandle sound, int playType);
void KitStopSound(SoundHandle sound);
int KitIsSoundPlaying(SoundHandle sound);
// Volume 0..255.
void KitSetSoundVolume(SoundHandle sound, int volume);
// Where a looping playback restarts, in milliseconds from the start.
void KitSetLoopStart(SoundHandle sound, int milliseconds);
void KitReleaseSound(SoundHandle sound);

// ------------------------------------------------------------------ input

// The state of all 256 keys in DirectInput key codes: 1 down, 0 up.
void KitGetKeyState(uint8_t keys[256]);
// Joypad 1 as a 16-bit word: bit 0 down, 1 left, 2 right, 3 up (d-pad and left
// stick), bits 4..15 buttons: A, B, X, Y, left shoulder, right shoulder, back,
// start, left trigger, right trigger, left stick press, right stick press.
int KitGetPadState();
int KitGetPadCount();
// Scripted input (the sim, the tests): once called, the reads above return
// the injected keys, pad word and pad count instead of the devices', in any
// mode, until KitInit runs again.
void KitInjectInput(const uint8_t keys[256], int padWord, int padCount);

// DirectInput key codes used by the game.
enum KitKey : int {
    KeyEscape = 1,
    KeyZ = 44,
    KeyX = 45,
    KeyLeftShift = 42,
    KeyLeftAlt = 56,
    KeySpace = 57,
    KeyF3 = 61,
    KeyF11 = 87,
    KeyRightAlt = 184,
    KeyUp = 200,
    KeyLeft = 203,
    KeyRight = 205,
    KeyDown = 208,
    KeyLeftWindows = 219,
    KeyRightWindows = 220,
};
// The key's name as printed on an English keyboard ("Space", "Left Shift",
// "Z"), or nullptr for a code the kit never reports as down.
const char* KitKeyName(int code);

// ------------------------------------------------------------------ files
// Paths are relative to the working directory (the runtime tree).

using FileHandle = int;
// 0 on failure, a positive handle otherwise.
FileHandle KitFileOpen(const char* path);
// The next byte 0..255, or -1 at the end of the file.
int KitFileGetChar(FileHandle file);
// Reads one line without its line end (a carriage return before the line feed
// is dropped); at most size - 1 bytes are stored. -1 at the end of the file.
int KitFileGetLine(FileHandle file, char* buffer, int size);
int KitFileEof(FileHandle file);
void KitFileClose(FileHandle file);

// The files the game writes (the settings, the window file, the endings
// record, the log) live below the runtime tree, or, for an installed game,
// below the player's own folder. Set before KitInit; "" (the start) is the
// runtime tree.
void KitSetPlayerFolder(const std::string& folder);
// Where the player's file PATH (a path relative to the runtime tree, as
// "dat/config/config.cfg") is read and written.
std::string KitPlayerFilePath(const char* path);
// The folder of the running program, ending in '/'; "" when unknown.
std::string KitProgramFolder();
// The player's data folder for the game ($XDG_DATA_HOME/vermina2/, else
// ~/.local/share/vermina2/), made when missing, ending in '/'; "" when there
// is none, with the reason in *why.
std::string KitPlayerDataFolder(std::string* why);

// ------------------------------------------------------------------ log

// Appends to Log.txt among the player's files and to stderr.
void KitLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Tests read what was logged: the lines since the last clear.
const std::vector<std::string>& KitLogLines();
void KitClearLogLines();

// ------------------------------------------------------------------ random

// Uniform integer 0..n inclusive: the high 32 bits of a 32-bit draw times n + 1.
int KitRandom(int n);
void KitSeedRandom(uint32_t seed);

// The kit's part of the game's save state: the random generator, the frame
// counter, the draw state, the injected input and the silent sound model.
// KitStateBytes() is fixed for a build; capture and restore allocate nothing.
std::size_t KitStateBytes();
void KitCaptureState(void* buffer);
void KitRestoreState(const void* buffer);

// ------------------------------------------------------------------ message box

// Window mode: the system's message box (caption, text, OK). Offscreen: logged.
void KitMessageBox(const char* caption, const char* text);

// ------------------------------------------------------------------ draw log
// Every draw call (and blend/bright/filter change) with its arguments, in
// order, so that tests can check what a frame drew. Cleared by KitClearScreen.

enum class DrawOp {
    Image,
    ImageF,
    Rota,
    Modi,
    Extend,
    Rect,
    Box,
    String,
    SetBlend,
    SetBright,
    SetFilter,
};

struct DrawRecord {
    DrawOp op;
    GraphicHandle image;  // the handle drawn (or the font for String)
    double x, y;          // position, centre or first corner
    double x2, y2;        // second corner (Extend, Box), or (scale, angle) for Rota
    double corners[8];    // Modi corners; Rect: srcX, srcY, w, h in the first four
    bool trans;
    bool mirror;
    int blendMode, blendParam;  // the draw state at the time of the call
    int brightR, brightG, brightB;
    int filter;
    std::string text;  // String
    unsigned colour;   // Box and String
    bool fill;         // Box
};

void KitEnableDrawLog(bool on);
const std::vector<DrawRecord>& KitDrawLog();
// Whether a draw call is seen at all: rasterised, or written to the draw log.
bool KitDrawsSeen();
// The file a handle was loaded from ("" when unknown), for tests and the log.
std::string KitImagePath(GraphicHandle image);
