/*
 * Running the option screen only switches the scene back to the title.
 */
#include "input/option_screen.h"

#include "shell/scene.h"

void LoadOptionImages() {}

void RunOptionScreen() {
    SceneState = Scene::Title;
}
