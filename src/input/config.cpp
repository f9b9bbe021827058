#include "input/config.h"

#include <cstdio>
#include <cstdlib>

#include "platform/kit.h"

Config TheConfig;
EditCopies TheEditCopies;

const char kConfigPath[] = "dat/config/config.cfg";

int VolumeOfLevel(int level) {
    return static_cast<int>((level + 1) * (level + 1) * 255 * 0.04);
}

// A field is at most three characters; a comma or line feed among them ends
// it early. A three-character field leaves its separator for the next field.
static int ReadShortField(FileHandle file) {
    char buffer[4] = {0, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const int c = KitFileGetChar(file);
        if (c < 0 || c == ',' || c == '\n') break;
        buffer[i] = static_cast<char>(c);
    }
    return std::atoi(buffer);
}

void LoadConfig() {
    const FileHandle file = KitFileOpen(kConfigPath);
    if (file == 0) {
        std::printf("readError");
        std::fflush(stdout);
        return;
    }
    for (int c = KitFileGetChar(file); c >= 0 && c != '\n'; c = KitFileGetChar(file)) {
    }
    int values[11];
    for (int& v : values) v = ReadShortField(file);
    KitFileClose(file);

    TheConfig.pad[PadDown] = values[0];
    TheConfig.pad[PadLeft] = values[1];
    TheConfig.pad[PadRight] = values[2];
    TheConfig.pad[PadUp] = values[3];
    TheConfig.pad[PadAttack] = TheEditCopies.attack = values[4];
    TheConfig.pad[PadJump] = TheEditCopies.jump = values[5];
    TheConfig.pad[PadAnchor] = TheEditCopies.anchor = values[6];
    TheConfig.pad[PadStart] = TheEditCopies.start = values[7];
    TheConfig.pad[PadBomb] = TheEditCopies.bomb = values[8];
    TheConfig.bgmLevel = values[9];
    TheConfig.seLevel = values[10];
}

void SaveConfig() {
    // Written by the option screen.
}

void CommitEditCopies() {
    TheConfig.pad[PadAttack] = TheEditCopies.attack;
    TheConfig.pad[PadJump] = TheEditCopies.jump;
    TheConfig.pad[PadAnchor] = TheEditCopies.anchor;
    TheConfig.pad[PadStart] = TheEditCopies.start;
    TheConfig.pad[PadBomb] = TheEditCopies.bomb;
}
