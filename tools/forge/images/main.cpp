// vermina2-forge-images DAT_DIR [PREFIX...]: writes every picture the game loads.
#include "images/image_forge.h"

int main(int argc, char** argv) {
    return forge::RunForgeProgram(argc, argv, "forge-images", "pictures", forge::ForgeImages);
}
