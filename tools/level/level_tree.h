// A runtime tree in which one stage area's map or placement file is replaced
// by a file of the designer's: everything else is the real tree, linked. The
// level tools look at a map being drawn (or a test map) through it without
// touching the build's own tree.
#pragma once

#include <string>

class LevelTree {
public:
    // `mapFile` and `placementFile` ("" keeps the tree's own) take the place
    // of stage `stage`'s area `area` in a copy of the runtime tree `root`.
    LevelTree(const std::string& root, int stage, int area, const std::string& mapFile,
              const std::string& placementFile);
    ~LevelTree();
    LevelTree(const LevelTree&) = delete;
    LevelTree& operator=(const LevelTree&) = delete;

    // The tree to run in: `root` itself when nothing is replaced. Empty when
    // the copy could not be made (the reason is in error()).
    const std::string& root() const { return root_; }
    const std::string& error() const { return error_; }

private:
    std::string root_;
    std::string temporary_;  // removed again with the object
    std::string error_;
};

// A path a tool was given, made absolute from where it was started (the game
// runs inside the runtime tree); "" stays "".
std::string AbsolutePath(const std::string& path);

// The game's file names of a stage area's map and placements, under dat/.
std::string MapPathOf(int stage, int area);
std::string PlacementPathOf(int stage, int area);
