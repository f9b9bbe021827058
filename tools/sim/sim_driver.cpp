/*
 * Drives the game frame by frame for the sim command and its tests. ParseSimOptions fills
 * SimOptions, with OptionWalk taking the run-start options on the way. RunSim reads the input
 * script, calls SimSetUp to enter the runtime tree and choose the first scene, then calls SimFrame
 * once per frame. Each frame the keys of every script line covering it, or the monkey's keys in a
 * soak, are injected before StepFrame; then the input is recorded, the chosen trace fields are
 * printed as one JSON object and any due screenshots are saved.
 */
#include "sim_driver.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "bosses/boss.h"
#include "bosses/stage_pictures.h"
#include "effects/particles.h"
#include "enemies/enemies.h"
#include "game/play_state.h"
#include "game/stage_record.h"
#include "input/input_record.h"
#include "input/key_binding.h"
#include "input/pad.h"
#include "monkey.h"
#include "platform/kit.h"
#include "player/anchor.h"
#include "player/player.h"
#include "shell/scene.h"
#include "story/music.h"
#include "tool_options.h"

#ifndef VERMINA2_DEFAULT_ROOT
// Used when --root is not given; ParseSimOptions sets it before walking the options, so --root
// overrides it.
#define VERMINA2_DEFAULT_ROOT "run"
#endif

// Both the set --trace accepts and, in this order, what "all" expands to in SimTrace.
const char* const kSimTraceFields[] = {
    "frame",     "scene",        "sceneFrame",  "stage",       "bossMode",    "x",
    "y",         "vx",           "vy",          "hp",          "actionState", "onGround",
    "jumpCount", "movementMode", "anchorPhase", "anchorState", "chainCount",  "headX",
    "headY",     "timeLeft",     "timeLimit",   "cameraX",     "cameraY",     "bossState",
    "bossHp",    "bossX",        "bossY",       "score",       "musicState",  "enemies",
    "particles", "shots",
};
const int kSimTraceFieldCount = sizeof kSimTraceFields / sizeof kSimTraceFields[0];

// Takes one key name: a button name sets its PadButton bit in buttons, and padN sets bit N of
// padBits; false for anything else.
static bool ParseKey(const std::string& name, SimInputLine* line) {
    for (int b = 0; b < PadButtonCount; ++b) {
        if (name == kButtonNames[b]) {
            line->buttons |= 1u << b;
            return true;
        }
    }
    if (name.size() > 3 && name.compare(0, 3, "pad") == 0) {
        char* end = nullptr;
        const long bit = std::strtol(name.c_str() + 3, &end, 10);
        // The whole rest must be the number: "pad3" sets bit 3, while "pad3x", "pad-1" and "pad16"
        // are refused; a bare "pad" never gets here because of the size test.
        if (*end == '\0' && bit >= 0 && bit <= 15) {
            line->padBits |= 1 << bit;
            return true;
        }
    }
    return false;
}

// Reads one entry per line, FROM TO KEY[+KEY...], with '#' starting a comment; lines are numbered
// from 1 for the error message, and lines already appended stay in the script when a later one
// fails.
bool ParseSimScript(const std::string& text, SimScript* script, std::string* error) {
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const size_t hash = raw.find('#');
        if (hash != std::string::npos) raw.erase(hash);
        std::istringstream fields(raw);
        std::string from, to, keys, extra;
        // A blank or comment-only line is skipped but still counted.
        if (!(fields >> from)) continue;
        SimInputLine line{};
        char* end = nullptr;
        // end must reach the end of the text, so "12a" fails.
        line.from = static_cast<int>(std::strtol(from.c_str(), &end, 10));
        bool ok = *end == '\0' && (fields >> to);
        if (ok) {
            line.to = static_cast<int>(std::strtol(to.c_str(), &end, 10));
            // Exactly three fields with 0 <= FROM <= TO: "5 5 Jump" covers one frame, while "5 4
            // Jump" and "5 9 Jump x" are refused.
            ok = *end == '\0' && (fields >> keys) && !(fields >> extra) && line.from >= 0 &&
                 line.to >= line.from;
        }
        if (ok) {
            std::istringstream parts(keys);
            std::string key;
            while (ok && std::getline(parts, key, '+')) ok = ParseKey(key, &line);
        }
        if (!ok) {
            *error = "input line " + std::to_string(number) + ": expected FROM TO KEY[+KEY...]";
            return false;
        }
        script->lines.push_back(line);
    }
    return true;
}

bool ParseSimOptions(int argc, char** argv, SimOptions* o, std::string* error) {
    o->root = VERMINA2_DEFAULT_ROOT;
    // The walk writes --root, --stage, --boss and --seed straight into o; the loop below sees only
    // the other options.
    OptionWalk walk(argc, argv, {&o->root, &o->stage, &o->boss, &o->seed});
    std::string v;
    while (walk.Next(error)) {
        if (walk.Value("--frames", &v)) {
            o->frames = std::atoi(v.c_str());
        } else if (walk.Value("--input", &v)) {
            o->inputPath = v;
        } else if (walk.Value("--trace", &v)) {
            std::istringstream parts(v);
            std::string field;
            while (std::getline(parts, field, ',')) {
                bool known = field == "all";
                for (int f = 0; f < kSimTraceFieldCount; ++f) known |= field == kSimTraceFields[f];
                if (!known) {
                    *error = "unknown trace field: " + field;
                    return false;
                }
                o->trace.push_back(field);
            }
        } else if (walk.Value("--screenshot", &v)) {
            const size_t colon = v.find(':');
            // The first colon splits: "120:shot.png" is frame 120 and path shot.png, while
            // ":a.png" and "120:" are refused.
            if (colon == std::string::npos || colon == 0 || colon + 1 == v.size()) {
                *error = "--screenshot takes FRAME:FILE.png";
                return false;
            }
            o->screenshots.push_back({std::atoi(v.substr(0, colon).c_str()), v.substr(colon + 1)});
        } else if (walk.Value("--monkey", &v)) {
            o->monkey = true;
            o->monkeySeed = static_cast<uint32_t>(std::strtoul(v.c_str(), nullptr, 10));
        } else if (walk.Flag("--window")) {
            o->window = true;
        } else if (walk.Value("--record", &v)) {
            o->recordPath = v;
        } else {
            *error = walk.Unknown();
            return false;
        }
    }
    // Next also returns false when it refuses an option; a filled error tells that apart from the
    // end of the arguments.
    if (!error->empty()) return false;
    // --boss only changes how a stage run starts in SimSetUp, so it needs a stage.
    if (o->boss && o->stage < 0) {
        *error = "--boss needs --stage K";
        return false;
    }
    return true;
}

// Set by SimSetUp and read by SimFrame: false only for a windowed run without --input, in which
// SimFrame injects nothing.
static bool UseScriptInput;

int SimSetUp(const SimOptions& options) {
    // Every relative path the game opens afterwards resolves inside the runtime tree, which is why
    // RunSim notes the starting directory first.
    if (chdir(options.root.c_str()) != 0) {
        std::fprintf(stderr, "vermina2-sim: cannot enter %s\n", options.root.c_str());
        return -1;
    }
    if (StartShell(options.window ? KitMode::Window : KitMode::Offscreen) != 0) return -1;
    KitSeedRandom(options.seed);
    UseScriptInput = !options.window || !options.inputPath.empty();
    SceneState = Scene::Startup;
    if (options.stage < 0) return 0;

    // A stage run starts from a loaded game, as the start-up and the title's
    // new game leave it: the work of those two scenes, without their frames.
    RunSceneWork();
    RunSceneWork();
    StageIndex = options.stage;
    if (options.boss) {
        // A boss run never passes through StageLoad, so the stage's load is called here directly
        // before going to BossStart.
        CurrentStage().load(CurrentStage());
        MusicState = 8;
        SceneState = Scene::BossStart;
    } else {
        MusicState = 4;
        SceneState = Scene::StageLoad;
    }
    return 0;
}

// Builds fresh input every frame, so a key is held only on the frames its lines cover: with lines
// "0 10 Jump" and "5 5 pad2", frame 5 gets Jump's bound key and pad bits 4, frame 11 nothing.
int SimFrame(const SimScript& script, int frame, bool rasterise) {
    if (UseScriptInput) {
        uint8_t keys[256] = {};
        int pad = 0;
        for (const SimInputLine& line : script.lines) {
            if (frame < line.from || frame > line.to) continue;
            for (int b = 0; b < PadButtonCount; ++b) {
                // Buttons reach the game through BoundKeys, the key each PadButton is bound to.
                if (line.buttons & (1u << b)) keys[BoundKeys[b]] = 1;
            }
            pad |= line.padBits;
        }
        KitInjectInput(keys, pad, pad != 0 ? 1 : 0);
    }
    KitSetRasterise(rasterise);
    return StepFrame();
}

static int CountLive() {
    int n = 0;
    // A dying enemy is still on the field (flung away); a defeated one is gone.
    for (const FieldEnemy& e : FieldEnemies) n += e.state >= EnemyState::Dying ? 1 : 0;
    return n;
}

std::string SimTrace(const std::vector<std::string>& fields, int frame) {
    std::vector<std::string> names;
    for (const std::string& f : fields) {
        // "all" anywhere replaces the whole list with every field in table order; names before it
        // are dropped and names after it ignored, so "x,all,y" prints each field once.
        if (f == "all") {
            names.assign(kSimTraceFields, kSimTraceFields + kSimTraceFieldCount);
            break;
        }
        names.push_back(f);
    }
    std::ostringstream out;
    out << '{';
    bool first = true;
    char number[40];
    for (const std::string& f : names) {
        // A name matched by none of the branches prints as 0.
        double v = 0;
        bool isInt = true;
        if (f == "frame")
            v = frame;
        else if (f == "scene")
            v = SceneState;
        else if (f == "sceneFrame")
            v = SceneFrame;
        else if (f == "stage")
            v = StageIndex;
        else if (f == "bossMode")
            v = BossMode;
        else if (f == "x")
            v = ThePlayer.x, isInt = false;
        else if (f == "y")
            v = ThePlayer.y, isInt = false;
        else if (f == "vx")
            v = ThePlayer.vx, isInt = false;
        else if (f == "vy")
            v = ThePlayer.vy, isInt = false;
        else if (f == "hp")
            v = ThePlayer.hp;
        else if (f == "actionState")
            v = ThePlayer.actionState;
        else if (f == "onGround")
            v = ThePlayer.onGround;
        else if (f == "jumpCount")
            v = ThePlayer.jumpCount;
        else if (f == "movementMode")
            v = ThePlayer.movementMode;
        else if (f == "anchorPhase")
            v = TheAnchor.phase;
        else if (f == "anchorState")
            v = TheAnchor.state;
        else if (f == "chainCount")
            v = TheAnchor.chainCount;
        else if (f == "headX")
            v = TheAnchor.headX, isInt = false;
        else if (f == "headY")
            v = TheAnchor.headY, isInt = false;
        else if (f == "timeLeft")
            v = TimeLeft;
        else if (f == "timeLimit")
            v = TimeLimit;
        else if (f == "cameraX")
            v = CameraX, isInt = false;
        else if (f == "cameraY")
            v = CameraY, isInt = false;
        else if (f == "bossState")
            v = TheBoss.state;
        else if (f == "bossHp")
            v = TheBoss.hp;
        else if (f == "bossX")
            v = TheBoss.x, isInt = false;
        else if (f == "bossY")
            v = TheBoss.y, isInt = false;
        else if (f == "score")
            v = ThePlayer.stageScore;
        else if (f == "musicState")
            v = MusicState;
        else if (f == "enemies")
            v = CountLive();
        else if (f == "particles") {
            int n = 0;
            for (const Particle& p : Particles) n += p.active == 1 ? 1 : 0;
            v = n;
        } else if (f == "shots") {
            int n = 0;
            for (const BossShot& s : BossShots) n += s.state > 0 ? 1 : 0;
            v = n;
        }
        // Integer fields are cast and printed with %d; positions, speeds and camera values keep up
        // to 10 significant digits with %.10g.
        if (isInt) {
            std::snprintf(number, sizeof number, "%d", static_cast<int>(v));
        } else {
            std::snprintf(number, sizeof number, "%.10g", v);
        }
        out << (first ? "" : ",") << '"' << f << "\":" << number;
        first = false;
    }
    out << '}';
    return out.str();
}

static bool ReadAll(const std::string& path, std::string* text) {
    if (path == "-") {
        std::ostringstream s;
        s << std::cin.rdbuf();
        *text = s.str();
        return true;
    }
    std::ifstream in(path);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *text = s.str();
    return true;
}

// Returns 2 for an unreadable or malformed script, -1 when set-up or a restart fails or the
// recording cannot be finished, and 0 otherwise.
int RunSim(const SimOptions& options, FILE* out) {
    SimScript script;
    if (!options.inputPath.empty()) {
        std::string text, error;
        if (!ReadAll(options.inputPath, &text)) {
            std::fprintf(stderr, "vermina2-sim: cannot read %s\n", options.inputPath.c_str());
            return 2;
        }
        if (!ParseSimScript(text, &script, &error)) {
            std::fprintf(stderr, "vermina2-sim: %s\n", error.c_str());
            return 2;
        }
    }
    // Screenshot paths are taken relative to where the command was started.
    char cwd[4096];
    // Taken before SimSetUp changes directory; if getcwd fails the prefix is empty and relative
    // paths land in the runtime tree.
    const std::string origin = getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/" : "";
    if (SimSetUp(options) != 0) return -1;
    if (!options.recordPath.empty()) {
        const std::string path =
            options.recordPath[0] == '/' ? options.recordPath : origin + options.recordPath;
        // The recording gets the command that replays its start: the seed, and the stage and boss
        // flag when set.
        std::string replay = "vermina2-sim --seed " + std::to_string(options.seed);
        if (options.stage >= 0) replay += " --stage " + std::to_string(options.stage);
        if (options.boss) replay += " --boss";
        StartInputRecording(path, replay);
    }
    Monkey monkey;
    SoakRecord soak;
    StartMonkey(&monkey, options.monkeySeed);
    for (int frame = 0; frame < options.frames; ++frame) {
        // When several screenshots share a frame the last is kept here, but only to decide on
        // rasterising; all of them are saved below.
        const SimScreenshot* shot = nullptr;
        for (const SimScreenshot& s : options.screenshots) {
            if (s.frame == frame) shot = &s;
        }
        if (options.monkey) {
            // A soak replaces the script each frame with the monkey's single line, narrowed to
            // cover only this frame.
            script.lines.assign(1, MonkeyKeys(&monkey, frame));
            script.lines[0].from = script.lines[0].to = frame;
            // Noted before the frame runs, so the scene recorded is the one this frame starts in.
            NoteSoakFrame(&soak, frame, options.frames);
        }
        int ended = SimFrame(script, frame, options.window || shot != nullptr);
        RecordInputFrame();
        if (!options.trace.empty()) {
            std::fprintf(out, "%s\n", SimTrace(options.trace, frame).c_str());
        }
        for (const SimScreenshot& s : options.screenshots) {
            if (s.frame != frame) continue;
            const std::string path = s.path[0] == '/' ? s.path : origin + s.path;
            if (KitSaveScreenPng(path.c_str()) != 0) {
                std::fprintf(stderr, "vermina2-sim: cannot write %s\n", path.c_str());
            }
        }
        // A soak never stops at the game's end: the kit is shut down and the shell started again
        // at Startup, counting a restart.
        if (ended && options.monkey) {
            // A soak plays on: the game is started again as from the shell.
            KitShutdown();
            if (StartShell(options.window ? KitMode::Window : KitMode::Offscreen) != 0) return -1;
            SceneState = Scene::Startup;
            soak.restarts += 1;
            ended = 0;
        }
        if (ended) break;
    }
    if (options.monkey) std::fputs(SoakSummary(soak, options.frames).c_str(), stderr);
    std::fflush(out);
    KitShutdown();
    return FinishInputRecording() ? 0 : -1;
}
