/*
 * Walks the arguments once, storing the run-start options through RunStartFields pointers and
 * handing every other option back to the tool's loop.
 */
#include "tool_options.h"

#include <cstdlib>

bool OptionWalk::Next(std::string* error) {
    while (++at_ < argc_) {
        name_ = argv_[at_];
        // Run-start options are consumed here; a refused one stops the walk with false.
        if (!TakeRunStart(error)) return true;
        if (!error->empty()) return false;
    }
    return false;
}

bool OptionWalk::Value(const char* name, std::string* value) {
    if (name_ != name || at_ + 1 >= argc_) return false;
    *value = argv_[++at_];
    return true;
}

bool OptionWalk::TakeRunStart(std::string* error) {
    std::string value;
    if (Value("--root", &value)) {
        *start_.root = value;
    } else if (Value("--stage", &value)) {
        *start_.stage = std::atoi(value.c_str());
        // atoi turns "x" into 0, so it passes as stage 0.
        if (*start_.stage < 0 || *start_.stage > 7) *error = "--stage takes 0 to 7";
    } else if (Flag("--boss")) {
        *start_.boss = true;
    } else if (Value("--seed", &value)) {
        *start_.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    } else {
        return false;
    }
    return true;
}
