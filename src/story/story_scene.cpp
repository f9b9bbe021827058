#include "story/story_scene.h"

#include "shell/scene.h"

void LoadStoryImages() {}
void ReadScene(int, int) {}

void PlayScene(int exitValue) {
    SceneState = exitValue;
}
