/*
 * Defines the scene values, the fade state, the field dimming and the pause snapshot, and
 * registers them all with the save state so a capture and a restore cover them. Also holds the
 * shared fade-out step and the snapshot copy.
 */
#include "game/scene_state.h"
#include "game/save_state.h"

int32_t SceneState;
int32_t SceneFrame;
int32_t FadeCounter;
int32_t FadeBrightness;
GraphicHandle PauseSnapshot;
int32_t BossMode;
int32_t FieldDim = 255;
static const SavedState Saved(SceneState, SceneFrame, FadeCounter, FadeBrightness, PauseSnapshot,
                              BossMode, FieldDim);

int FadeOutStep() {
    int completed = 0;
    if (FadeCounter == 0) {
        FadeBrightness = 255;
    } else if (FadeCounter <= 179) {
        // Truncation makes each step drop two, e.g. 255 - 1.4167 = 253.58 becomes 253, so the
        // value goes negative well before the 180th call.
        FadeBrightness = static_cast<int32_t>(FadeBrightness - 255.0 / 180.0);
    }
    FadeCounter += 1;
    if (FadeCounter == 180) {
        FadeCounter = 0;
        FadeBrightness = 0;
        completed = 1;
    }
    KitSetDrawBright(FadeBrightness, FadeBrightness, FadeBrightness);
    // The step's brightness also darkens the play field of the next frames.
    FieldDim = FadeBrightness < 0 ? 0 : FadeBrightness;
    return completed;
}

void TakePauseSnapshot() {
    // The image is made once, while the handle is still unset, then reused.
    if (PauseSnapshot <= 0) PauseSnapshot = KitMakeScreenImage();
    KitCopyScreenTo(PauseSnapshot);
}
