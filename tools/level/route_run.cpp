/*
 * Plays an input script through the sim from a stage's start and records what the heroine did
 * along the way. PlayRoute sets the sim up and runs SimFrame one frame at a time. After each frame
 * it calls TallyFrame, which compares the anchor phase and action state with the values a
 * RouteTally kept from the previous frame, to count new hooks, hits and deaths. The path gets a
 * point for each frame spent in play, and the events get a mark for each change. The kit stays up
 * after PlayRoute until ShutDownRoute ends it.
 */
#include "route_run.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "game/play_state.h"
#include "game/scene_state.h"
#include "platform/kit.h"
#include "player/anchor.h"
#include "player/player.h"

int32_t RouteGoalScene(bool boss) { return boss ? Scene::BossDefeated : Scene::StageClear; }

bool RouteInPlay() { return SceneState == Scene::FieldPlay || SceneState == Scene::BossFight; }

// A change counts only on the frame a value first enters its state, so an anchor phase of 2 held
// for ten frames is one hook. The previous values are stored on every frame, in play or not, so a
// state entered outside play is not counted when play resumes.
RouteChanges TallyFrame(RouteTally* tally) {
    RouteChanges changes{};
    if (RouteInPlay()) {
        changes.hooked = TheAnchor.phase == 2 && tally->anchorPhase != 2;
        changes.hit = ThePlayer.actionState == ActionState::HitReaction &&
                      tally->actionState != ActionState::HitReaction;
        changes.died =
            ThePlayer.actionState == ActionState::Dying && tally->actionState != ActionState::Dying;
        tally->hooks += changes.hooked ? 1 : 0;
        tally->hits += changes.hit ? 1 : 0;
        tally->deaths += changes.died ? 1 : 0;
        tally->highestChain = std::max<int>(tally->highestChain, TheAnchor.chainCount);
    }
    tally->anchorPhase = TheAnchor.phase;
    tally->actionState = ThePlayer.actionState;
    return changes;
}

bool ReadScriptFile(const std::string& path, SimScript* script, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        *error = path + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!ParseSimScript(text.str(), script, error)) {
        *error = path + ": " + *error;
        return false;
    }
    return true;
}

// Takes the largest `to` over all lines, so the lines need not be in order.
int LastScriptFrame(const SimScript& script) {
    int last = -1;
    for (const SimInputLine& line : script.lines) last = std::max(last, line.to);
    return last;
}

RouteOutcome PlayRoute(const std::string& root, const RouteStart& start, const SimScript& script,
                       int frameLimit) {
    RouteOutcome outcome;
    SimOptions options;
    options.root = root;
    options.seed = start.seed;
    options.stage = start.stage;
    options.boss = start.boss;
    // A failed set-up returns the empty outcome: not reached, zero frames, no path.
    if (SimSetUp(options) != 0) return outcome;
    const int32_t goal = RouteGoalScene(start.boss);
    // The loop stops after the frame that enters the goal scene or the frame SimFrame reports as
    // the end. `frames` counts that frame too, so a goal reached on frame 0 gives frames = 1.
    for (int frame = 0; frame < frameLimit && !outcome.reached; ++frame) {
        const int ended = SimFrame(script, frame, false);
        outcome.frames = frame + 1;
        const RouteChanges changes = TallyFrame(&outcome.tally);
        if (RouteInPlay()) outcome.path.push_back({frame, ThePlayer.x, ThePlayer.y});
        if (changes.hooked) {
            outcome.events.push_back({RouteMark::Hook, frame, TheAnchor.headX, TheAnchor.headY});
        }
        if (changes.hit) {
            outcome.events.push_back({RouteMark::Hit, frame, ThePlayer.x, ThePlayer.y});
        }
        if (changes.died) {
            outcome.events.push_back({RouteMark::Death, frame, ThePlayer.x, ThePlayer.y});
        }
        outcome.reached = SceneState == goal;
        if (ended) break;
    }
    outcome.timeLeft = TimeLeft;
    outcome.triesLeft = ThePlayer.bossTries;
    return outcome;
}

void ShutDownRoute() { KitShutdown(); }

std::string RouteSummaryLine(const RouteStart& start, const RouteOutcome& outcome) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "stage %d %s: %s in %d frames, time left %d s, highest chain %d, hooks %d, "
                  "hits %d, tries left %d",
                  start.stage, start.boss ? "boss" : "field",
                  outcome.reached ? (start.boss ? "boss defeated" : "stage clear") : "NOT REACHED",
                  outcome.frames, outcome.timeLeft, outcome.tally.highestChain, outcome.tally.hooks,
                  outcome.tally.hits, outcome.triesLeft);
    return line;
}
