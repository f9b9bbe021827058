#include "monkey.h"

#include <cstdio>

#include "bosses/boss.h"
#include "game/play_state.h"
#include "platform/kit.h"
#include "player/player.h"
#include "shell/menus.h"
#include "shell/scene.h"
#include "shell/title.h"

namespace {

// The buttons it presses, in the order of PadButton.
enum Key : int { Left, Up, Right, Down, Jump, Attack, Anchor, Start };

// A shortcut comes on average once in this many frames of field play or of a
// boss fight in calm stretches, four times as often in wild ones.
constexpr unsigned kShortcutEvery = 700;

bool Calm(int frame) { return frame % 10000 >= 2500; }

bool InMenu() {
    switch (SceneState) {
        case Scene::Title:
        case Scene::Options:
        case Scene::Gallery:
        case Scene::FieldPaused:
        case Scene::BossPaused:
        case Scene::ContinueMenu: return true;
        default: return false;
    }
}

// The entry under the cursor that ends the program or the game.
bool OnLeavingEntry() {
    if (SceneState == Scene::Title) return TitleCursor == 3;
    if (SceneState == Scene::FieldPaused) return FieldPauseCursor >= 1;
    if (SceneState == Scene::BossPaused) return BossPauseCursor >= 1;
    return false;
}

unsigned Below(Monkey* m, unsigned n) { return static_cast<unsigned>(m->random() % n); }

void Hold(Monkey* m, std::initializer_list<Key> keys, int frames) {
    m->held = SimInputLine{};
    for (Key k : keys) m->held.buttons |= 1u << k;
    m->holdLeft = frames;
}

// Play: mostly running and jumping, throws and strikes, aiming up now and
// then; the start button only in wild stretches.
void ChoosePlay(Monkey* m, bool calm) {
    const Key side = Below(m, 3) == 0 ? Left : Right;
    const int frames = 1 + static_cast<int>(Below(m, 40));
    switch (Below(m, 10)) {
        case 0: Hold(m, {side, Jump}, frames); break;
        case 1: Hold(m, {Up, Anchor}, 1 + static_cast<int>(Below(m, 3))); break;
        case 2: Hold(m, {side, Anchor}, 1 + static_cast<int>(Below(m, 3))); break;
        case 3: Hold(m, {Attack}, 1 + static_cast<int>(Below(m, 4))); break;
        case 4: Hold(m, {Jump}, frames); break;
        case 5: Hold(m, {Below(m, 2) ? Up : Down}, frames); break;
        case 6: Hold(m, {}, frames); break;
        case 7:
            if (!calm && Below(m, 4) == 0) {
                Hold(m, {Start}, 1);
                break;
            }
            [[fallthrough]];
        default: Hold(m, {side}, frames); break;
    }
}

// Menus and story scenes: one key at a time, pressed and let go.
void ChoosePress(Monkey* m, bool calm) {
    static const Key kMenuKeys[] = {Up, Down, Down, Attack, Attack, Left, Right, Anchor, Jump};
    Key key = kMenuKeys[Below(m, sizeof kMenuKeys / sizeof kMenuKeys[0])];
    if (!InMenu()) key = Below(m, 3) == 0 ? Anchor : Attack;  // story scenes, the logo
    // The title starts a new game only one time in three, so the gallery,
    // the options and (in wild stretches) the quit entry get their turns.
    if (key == Attack && SceneState == Scene::Title && TitleCursor == 0 && Below(m, 3) != 0) {
        key = Down;
    }
    // Leaving a game for the title or the desktop ends the run's progress, so
    // even wild stretches take those entries only now and then.
    const bool leave = SceneState == Scene::Title ? !calm : !calm && Below(m, 8) == 0;
    if (key == Attack && OnLeavingEntry() && !leave) key = Down;
    if (!calm && SceneState != Scene::Title && Below(m, 50) == 0) key = Start;
    Hold(m, {key}, 1);
    m->holdLeft = 1 + static_cast<int>(Below(m, 6));  // the press, then a gap
}

// The run moves on without a player who can clear stages: the heroine is set
// down at the goal, or the boss's hit points run out. In wild stretches a
// boss fight more often ends with the clock run out, so that the tries run
// out too and the continue menu comes.
void MaybeShortcut(Monkey* m, bool calm) {
    if (Below(m, calm ? kShortcutEvery : kShortcutEvery / 4) != 0) return;
    if (SceneState == Scene::FieldPlay && ThePlayer.actionState != ActionState::Dying) {
        ThePlayer.x = GoalPoint.x;
        ThePlayer.y = GoalPoint.y;
        ThePlayer.vx = ThePlayer.vy = 0;
    } else if (SceneState == Scene::BossFight && TheBoss.hp > 0) {
        if (!calm && Below(m, 3) != 0) {
            TimeLeft = 0;
        } else {
            TheBoss.hp = 0;
        }
    }
}

}  // namespace

void StartMonkey(Monkey* monkey, uint32_t seed) {
    *monkey = Monkey{};
    monkey->random.seed(seed);
}

const SimInputLine& MonkeyKeys(Monkey* m, int frame) {
    const bool calm = Calm(frame);
    MaybeShortcut(m, calm);
    const bool play = SceneState == Scene::FieldPlay || SceneState == Scene::BossFight;
    if (m->holdLeft <= 0) {
        if (play) {
            ChoosePlay(m, calm);
        } else {
            ChoosePress(m, calm);
        }
    } else if (!play && m->held.buttons != 0) {
        // After its first frame a press becomes a gap.
        m->held = SimInputLine{};
    }
    m->holdLeft -= 1;
    return m->held;
}

// ------------------------------------------------------------------ the record

namespace {

// Every scene a game can be in.
const int32_t kEveryScene[] = {
    Scene::Startup,
    Scene::NewGame,
    Scene::Logo,
    Scene::Title,
    Scene::Options,
    Scene::OpeningLoad,
    Scene::Opening,
    Scene::PreBossSceneLoad,
    Scene::PreBossScene,
    Scene::PostBossSceneLoad,
    Scene::PostBossScene,
    Scene::StageLoad,
    Scene::StageStart,
    Scene::FieldPlay,
    Scene::StageClear,
    Scene::PreBossPicture,
    Scene::BossStart,
    Scene::BossFight,
    Scene::BossDefeated,
    Scene::NextStage,
    Scene::PreBossPicturePrepare,
    Scene::EndingLoad,
    Scene::Ending,
    Scene::EndingPicture,
    Scene::Quit,
    Scene::FieldPaused,
    Scene::BossPaused,
    Scene::Gallery,
    Scene::ContinueMenu,
};

// The most resident memory the process has held so far. The game keeps the
// pictures of the stages it has shown, so memory rises until every stage has
// been played and stays there; a leak keeps it rising.
long PeakResidentKb() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0;
    long kb = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    }
    std::fclose(status);
    return kb;
}

}  // namespace

void NoteSoakFrame(SoakRecord* record, int frame, int frames) {
    if (SceneState >= 0 && SceneState < 64) record->reached[SceneState] = true;
    if (frame + 1 == frames / 10) record->residentAtTenth = PeakResidentKb();
    if (frame + 1 == frames) record->residentAtEnd = PeakResidentKb();
}

std::string SoakSummary(const SoakRecord& record, int frames) {
    std::string missing;
    for (int32_t scene : kEveryScene) {
        if (!record.reached[scene]) missing += " " + std::to_string(scene);
    }
    // What a leak would show: growth from the tenth to the end.
    const double growth =
        record.residentAtTenth > 0
            ? 100.0 * (record.residentAtEnd - record.residentAtTenth) / record.residentAtTenth
            : 0;
    char line[320];
    std::snprintf(line, sizeof line,
                  "soak: %d frames, %d restarts, scenes not reached:%s, peak resident memory "
                  "%ld kB at a tenth, %ld kB at the end (%+.1f %%)\n",
                  frames, record.restarts, missing.empty() ? " none" : missing.c_str(),
                  record.residentAtTenth, record.residentAtEnd, growth);
    return line;
}
