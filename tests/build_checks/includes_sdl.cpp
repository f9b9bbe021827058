// Game code that reaches past the kit for SDL. The SdlDoor test builds this
// file and expects the build to fail: SDL's headers are the kit's alone.
#include <SDL.h>

#include "game/scene_state.h"

int SceneWidthFromSdl() { return SDL_GetTicks() > 0 ? SceneState : 0; }
