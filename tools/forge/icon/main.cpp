// vermina2-forge-icon OUT_DIR NAME: writes the desktop icon in every size as
// OUT_DIR/hicolor/<N>x<N>/apps/NAME.png.
#include <cstdio>

#include "images/app_icon.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vermina2-forge-icon OUT_DIR NAME\n");
        return 2;
    }
    const forge::ForgeResult result = forge::ForgeAppIcons(argv[1], argv[2]);
    std::printf("forge-icon: %d icons written to %s\n", result.written, argv[1]);
    return result.ok() ? 0 : 1;
}
