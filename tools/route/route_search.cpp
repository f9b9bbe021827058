/*
 * Finds a route with a best-first search. Run makes a root node from the game as it stands and
 * expands it: every move for the situation is played from the node's restored save state, and each
 * surviving move whose state key is unseen becomes a scored candidate. The highest-scoring
 * candidate is then popped, its move is played again to capture the resulting state as a new node,
 * and that node is expanded in turn. A node keeps its save state only while it has pending
 * candidates. Reaching the goal during any move ends the search, and ScriptTo rebuilds the input
 * script by following parent links.
 */
#include "route_search.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unordered_set>
#include <vector>

#include "bosses/boss.h"
#include "distance_field.h"
#include "game/play_state.h"
#include "game/scene_state.h"
#include "level_facts.h"
#include "player/anchor.h"
#include "player/player.h"
#include "route_moves.h"
#include "state_store.h"

namespace {

using Clock = std::chrono::steady_clock;

// Frames the set-up may take before the heroine is free to move.
constexpr int kSetUpFrames = 2000;
// The field's intro pan holds her at the start until this scene frame.
constexpr int kFieldControlFrame = 300;
// The frontier keeps the best of its candidates when it grows past this.
constexpr size_t kFrontierLimit = 6000;
// What a hook of the chain and a hit taken are worth, in pixels of progress.
constexpr double kChainWorth = 25;
// Score example: highestChain 4, 1 hit and a path distance of 300 give 100 - 400 - 300 = -600.
constexpr double kHitCost = 400;
// In a boss fight: a hit point taken off the boss, and closeness to it.
constexpr double kBossHitWorth = 600;
constexpr double kBossCloseness = 0.5;
// The grain of the states the search tells apart.
constexpr double kPlaceGrain = 40;
// The boss key includes time in 30-frame buckets, so the same place can be tried again later in
// the fight.
constexpr int kBossTimeGrain = 30;

struct Node {
    StateStore::Id state;
    int parent;        // -1 for the start
    const Move* move;  // what led here from the parent
    int frame;         // the sim frame the node's next move starts on
    RouteTally tally;
    // Includes one count held by the node itself while it is being expanded, so its state is not
    // released in the middle of its own expansion.
    int pending;  // candidates in the frontier that start from here
};

struct Candidate {
    double score;
    int parent;
    const Move* move;
    // Already checked against visited_ when pushed, and checked again when popped, because another
    // candidate with the same key may have been taken first.
    uint64_t key;
};

class Search {
public:
    Search(const SearchOptions& options, Clock::time_point started, const DistanceField* field)
        : o_(options), started_(started), field_(field), store_() {}

    SearchResult Run(int startFrame);

private:
    bool Reached() const;
    double Distance() const;
    double Score(const RouteTally& tally) const;
    uint64_t Key(int frame) const;
    // Plays `move` from `node`'s state; false when she died on the way.
    bool Play(const Node& node, const Move& move, RouteTally* tally, int* frames, bool* reached);
    void Expand(int index);
    void TrimFrontier();
    void Unpend(int parent);
    std::string ScriptTo(int index, const Move* last) const;
    double Elapsed() const {
        return std::chrono::duration<double>(Clock::now() - started_).count();
    }

    const SearchOptions& o_;
    Clock::time_point started_;
    const DistanceField* field_;  // null: straight to the boss
    StateStore store_;
    std::vector<Node> nodes_;
    // A max-heap: the comparator puts the highest score at the top.
    std::vector<Candidate> frontier_;  // a heap on score
    std::unordered_set<uint64_t> visited_;
    SearchResult result_;
    double best_ = 1e300;
    double lastReport_ = 0;
};

bool Search::Reached() const {
    if (o_.toPoint) {
        // A designer's point counts only while the route is in play.
        return RouteInPlay() && std::hypot(o_.toX - ThePlayer.x, o_.toY - ThePlayer.y) < o_.radius;
    }
    return SceneState == RouteGoalScene(o_.start.boss);
}

double Search::Distance() const {
    if (field_ != nullptr) return field_->At(ThePlayer.x, ThePlayer.y);
    return std::hypot(TheBoss.x - ThePlayer.x, TheBoss.y - ThePlayer.y);
}

double Search::Score(const RouteTally& tally) const {
    const double d = Distance();
    double score = kChainWorth * tally.highestChain - kHitCost * tally.hits;
    // In a fight, for example, 2 boss hit points taken at 200 px gives 1200 - 100 plus the tally
    // part; field and point goals subtract the full path distance.
    if (o_.start.boss && !o_.toPoint) {
        return score + kBossHitWorth * (TheBoss.maxHp - TheBoss.hp) - kBossCloseness * d;
    }
    return score - d;
}

// The kind of state: where she is, how the anchor holds, how she moves; in a
// fight also the boss's hit points and the time.
uint64_t Search::Key(int frame) const {
    const auto bucket = [](double v, double grain) {
        // Floors by the grain and keeps the low 12 bits: x = 95 falls in bucket 2, and y = -10
        // becomes -1 & 0xfff = 4095.
        return static_cast<uint64_t>(static_cast<int64_t>(std::floor(v / grain)) & 0xfff);
    };
    // Three bands of vertical speed: rising faster than 2, about level, or falling faster than 2.
    const int vy = ThePlayer.vy < -2 ? 0 : ThePlayer.vy > 2 ? 2 : 1;
    // 0 unless the anchor is in phase 2; otherwise the hooked cell's row and column folded into
    // one number, plus one.
    const int hook = TheAnchor.phase == 2 ? TheAnchor.hookRow * 400 + TheAnchor.hookColumn + 1 : 0;
    uint64_t key = bucket(ThePlayer.x, kPlaceGrain);
    key = key * 4096 + bucket(ThePlayer.y, kPlaceGrain);
    key = key * 4 + static_cast<uint64_t>(TheAnchor.phase & 3);
    key = key * 16 + static_cast<uint64_t>(TheAnchor.state & 15);
    key = key * 2 + (ThePlayer.onGround ? 1 : 0);
    key = key * 3 + static_cast<uint64_t>(vy);
    key = key * 2 + (ThePlayer.vx > 0 ? 1 : 0);
    key = key * 1000003 + static_cast<uint64_t>(hook);
    if (o_.start.boss) {
        key = key * 64 + static_cast<uint64_t>(TheBoss.hp & 63);
        key = key * 1000003 + static_cast<uint64_t>(frame / kBossTimeGrain);
    }
    return key;
}

bool Search::Play(const Node& node, const Move& move, RouteTally* tally, int* frames,
                  bool* reached) {
    store_.Restore(node.state);
    *tally = node.tally;
    SimScript script;
    int at = node.frame;
    for (const MoveStep& step : move.steps) {
        // Lines use absolute sim frames from node.frame onward; for example, a jump from frame 500
        // gives [500,517] and [518,518], ending with at = 519.
        script.lines.push_back(SimInputLine{at, at + step.frames - 1, step.buttons, 0});
        at += step.frames;
    }
    *reached = false;
    // On reaching the goal, frames also counts the reaching frame, so node.frame + frames is the
    // frame after it.
    for (*frames = 0; node.frame + *frames < at; ++*frames) {
        SimFrame(script, node.frame + *frames, false);
        TallyFrame(tally);
        if (Reached()) {
            *reached = true;
            ++*frames;
            return true;
        }
        // Checked after Reached, so a goal reached on the frame play ends still counts.
        if (!RouteInPlay() || ThePlayer.actionState == ActionState::Dying) return false;
    }
    return true;
}

void Search::Expand(int index) {
    const Situation situation = CurrentSituation();
    ++result_.statesExpanded;
    // Every move restores the node's state first, so the moves do not affect each other.
    for (const Move& move : MovesFor(situation, o_.start.boss)) {
        RouteTally tally;
        int frames = 0;
        bool reached = false;
        if (!Play(nodes_[index], move, &tally, &frames, &reached)) continue;
        // best_ takes the distance at the end of each move that survives.
        best_ = std::min(best_, Distance());
        // The first move that reaches the goal ends the expansion; later moves are not tried.
        if (reached) {
            result_.found = true;
            result_.script = ScriptTo(index, &move);
            result_.frames = nodes_[index].frame + frames;
            return;
        }
        const uint64_t key = Key(nodes_[index].frame + frames);
        // visited_ is filled only when a candidate is popped; this check just avoids queuing keys
        // that are already known.
        if (visited_.count(key) != 0) continue;
        frontier_.push_back({Score(tally), index, &move, key});
        std::push_heap(frontier_.begin(), frontier_.end(),
                       [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
        ++nodes_[index].pending;
    }
}

void Search::Unpend(int parent) {
    Node& node = nodes_[parent];
    if (--node.pending == 0) store_.Release(node.state);
}

void Search::TrimFrontier() {
    // Trims only past twice the limit; at 12001 candidates the 6001 lowest are dropped, each
    // releasing its hold on its parent, which may free that parent's state.
    if (frontier_.size() <= 2 * kFrontierLimit) return;
    std::sort(frontier_.begin(), frontier_.end(),
              [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    for (size_t i = kFrontierLimit; i < frontier_.size(); ++i) Unpend(frontier_[i].parent);
    frontier_.resize(kFrontierLimit);
    std::make_heap(frontier_.begin(), frontier_.end(),
                   [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
}

std::string Search::ScriptTo(int index, const Move* last) const {
    std::vector<std::pair<int, const Move*>> moves;  // start frame, move
    // The final move is not a node yet and starts at the frame of the node at index; each node's
    // own move started at its parent's frame.
    if (last != nullptr) moves.push_back({nodes_[index].frame, last});
    for (int i = index; nodes_[i].parent >= 0; i = nodes_[i].parent) {
        moves.push_back({nodes_[nodes_[i].parent].frame, nodes_[i].move});
    }
    // Collected from the goal back to the start, so the list is reversed into play order.
    std::reverse(moves.begin(), moves.end());
    std::string text;
    char line[160];
    for (const auto& [start, move] : moves) {
        int at = start;
        std::snprintf(line, sizeof line, "# %s\n", move->name);
        text += line;
        for (const MoveStep& step : move->steps) {
            std::string keys;
            for (int b = 0; b < PadButtonCount; ++b) {
                if ((step.buttons & (1u << b)) == 0) continue;
                keys += (keys.empty() ? "" : "+") + std::string(kButtonNames[b]);
            }
            // A step with no button held writes no line but still advances at.
            if (!keys.empty()) {
                std::snprintf(line, sizeof line, "%d %d %s\n", at, at + step.frames - 1,
                              keys.c_str());
                text += line;
            }
            at += step.frames;
        }
    }
    return text;
}

SearchResult Search::Run(int startFrame) {
    RouteTally start;
    start.anchorPhase = TheAnchor.phase;
    start.actionState = ThePlayer.actionState;
    // The root starts with pending 1; the Unpend after Expand frees its state if no candidate came
    // from it.
    nodes_.push_back({store_.Capture(), -1, nullptr, startFrame, start, 1});
    // The start's key is marked visited, so no move that returns to the same kind of state is
    // queued.
    visited_.insert(Key(startFrame));
    Expand(0);
    Unpend(0);
    const auto byScore = [](const Candidate& a, const Candidate& b) { return a.score < b.score; };
    while (!result_.found && !frontier_.empty()) {
        if (Elapsed() > o_.budgetSeconds) {
            result_.why = "the time budget ran out";
            break;
        }
        if (o_.verbose && Elapsed() - lastReport_ >= 5) {
            lastReport_ = Elapsed();
            std::fprintf(stderr, "%.0f s: %d states, %zu waiting, closest %.0f px, %zu MB kept\n",
                         lastReport_, result_.statesExpanded, frontier_.size(), best_,
                         store_.BytesKept() >> 20);
        }
        // pop_heap moves the highest score to the back.
        std::pop_heap(frontier_.begin(), frontier_.end(), byScore);
        const Candidate c = frontier_.back();
        frontier_.pop_back();
        // A key already taken here only gives up its hold on the parent.
        if (!visited_.insert(c.key).second) {
            Unpend(c.parent);
            continue;
        }
        // Play the move again to keep the state it leads to.
        RouteTally tally;
        int frames = 0;
        bool reached = false;
        // The parent's state still exists, because this candidate holds a pending count on it.
        Play(nodes_[c.parent], *c.move, &tally, &frames, &reached);
        const int index = static_cast<int>(nodes_.size());
        nodes_.push_back(
            {store_.Capture(), c.parent, c.move, nodes_[c.parent].frame + frames, tally, 1});
        // Comes after the capture because this Unpend may release the parent's state, which Play
        // just needed.
        Unpend(c.parent);
        Expand(index);
        Unpend(index);
        // Trimmed after each expansion, the only place the frontier grows.
        TrimFrontier();
    }
    if (!result_.found && result_.why.empty()) {
        // The frontier ran empty without a goal and without a timeout.
        result_.why = "every state within reach was tried";
    }
    result_.bestDistance = best_;
    return result_;
}

}  // namespace

SearchResult FindRoute(const std::string& root, const SearchOptions& options) {
    const Clock::time_point started = Clock::now();
    SearchResult result;
    SimOptions sim;
    sim.root = root;
    sim.seed = options.start.seed;
    sim.stage = options.start.stage;
    sim.boss = options.start.boss;
    if (SimSetUp(sim) != 0) {
        result.why = "the game cannot start in " + root;
        return result;
    }
    // Idle through the set-up and, in the field, the intro pan.
    const SimScript idle;
    // The field is under control only from scene frame kFieldControlFrame of FieldPlay; a boss
    // fight is under control from its first frame.
    const int32_t play = options.start.boss ? Scene::BossFight : Scene::FieldPlay;
    const int control = options.start.boss ? 0 : kFieldControlFrame;
    int frame = 0;
    // Ends with frame on the first frame under control, which becomes the root node's frame.
    for (; !(SceneState == play && SceneFrame >= control); ++frame) {
        if (frame == kSetUpFrames) {
            result.why = "the stage never reached play";
            KitShutdown();
            return result;
        }
        SimFrame(idle, frame, false);
    }
    // Field goals and points are found through open space; a boss is chased.
    std::unique_ptr<DistanceField> field;
    // A boss fight without --to gets no field, so Distance chases the boss in a straight line.
    if (options.toPoint) {
        field = std::make_unique<DistanceField>(options.toX, options.toY, options.radius);
    } else if (!options.start.boss) {
        field = std::make_unique<DistanceField>(GoalPoint.x, GoalPoint.y, GoalRadius());
    }
    // Built after the idling because StateStore captures its base in its constructor, so the base
    // is the game at the start of play.
    Search search(options, started, field.get());
    result = search.Run(frame);
    result.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    KitShutdown();
    return result;
}
