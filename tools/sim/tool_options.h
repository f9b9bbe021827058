// The command line as the tools read it: one option after another with the
// value that follows it. The options that choose where a run starts (the
// runtime tree, the stage and its boss fight, the random seed), which the
// sim, the route finder and the map pictures read alike, are taken on the way.
#pragma once

#include <cstdint>
#include <string>

// Where a run starts, as the tool keeps it.
struct RunStartFields {
    std::string* root;
    int* stage;
    bool* boss;
    uint32_t* seed;
};

class OptionWalk {
public:
    OptionWalk(int argc, char** argv, const RunStartFields& start)
        : argc_(argc), argv_(argv), start_(start) {}
    // Moves to the next option that is the tool's own, taking --root DIR,
    // --stage K (0 to 7), --boss and --seed N on the way. False past the last
    // option, or at a refused one with the reason in ERROR.
    bool Next(std::string* error);
    // Whether the option is the flag NAME.
    bool Flag(const char* name) const { return name_ == name; }
    // Whether the option is NAME with a value after it; the value is taken.
    // NAME without its value is no option the tool knows.
    bool Value(const char* name, std::string* value);
    // The message for an option the tool does not know.
    std::string Unknown() const { return "unknown or incomplete option: " + name_; }

private:
    // Takes the option when it is one of the run's start; false when not.
    bool TakeRunStart(std::string* error);

    int argc_;
    char** argv_;
    RunStartFields start_;
    int at_ = 0;
    std::string name_;
};
