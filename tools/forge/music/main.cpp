// vermina2-forge-music DAT_DIR [PREFIX...]: writes every music track the game loads.
#include "music/music_forge.h"

int main(int argc, char** argv) {
    // The scores are read from the default score folder.
    return forge::RunForgeProgram(
        argc, argv, "forge-music", "tracks",
        [](const std::string& datDir, const std::vector<std::string>& only) {
            return forge::ForgeMusic(datDir, only);
        });
}
