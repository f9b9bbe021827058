#include "shell/scene.h"

int main() {
    if (StartShell(KitMode::Window) != 0) return -1;
    return RunMainLoop();
}
