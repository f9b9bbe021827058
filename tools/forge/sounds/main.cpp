// vermina2-forge-sounds DAT_DIR [PREFIX...]: writes every sound effect file the game loads.
#include "sounds/sound_forge.h"

int main(int argc, char** argv) {
    return forge::RunForgeProgram(argc, argv, "forge-sounds", "sounds", forge::ForgeSounds);
}
