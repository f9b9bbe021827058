// Where a run's files are. The game runs with its runtime tree (the folder
// that holds dat/) as working directory. A runtime tree of its own (the
// build's run/, or --data DIR) also keeps the player's files: the settings,
// the window file, the endings record and the log. An installed game plays
// from the install's data, which stays read-only, and keeps the player's
// files in the player's data folder, seeded from the shipped defaults.
#pragma once

#include <string>

#include "shell/command_line.h"

// The file the install puts beside its data: the tree that holds it is an
// install.
extern const char kInstallMarker[];

// Enters the tree this run plays from: the command line's --data folder;
// else the install at PROGRAMFOLDER + DATAFROMPROGRAM when it holds the
// marker (its player files then go to the player's data folder); else the
// working directory as it is. A relative --record file is made absolute
// first: it names a place the player chose, not one in the tree. Returns 0,
// or the exit code after a message on standard error.
int EnterRuntimeTree(CommandLine* line, const std::string& programFolder,
                     const char* dataFromProgram);

// An installed game's player folder: makes its folders and copies each
// shipped default the player has no file of yet. Nothing for a runtime tree.
// Called once the kit has started, so its lines reach the log.
void SeedPlayerFiles();
