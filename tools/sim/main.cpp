/*
 * Reads the command line into SimOptions and runs the simulation; a bad command line prints the
 * reason and usage to stderr and exits with 2.
 */
#include <cstdio>
#include <string>

#include "sim_driver.h"

int main(int argc, char** argv) {
    SimOptions options;
    std::string error;
    if (!ParseSimOptions(argc, argv, &options, &error)) {
        std::fprintf(
            stderr,
            "vermina2-sim: %s\n"
            "usage: vermina2-sim [--root DIR] [--seed N] [--frames N] [--input FILE|-]\n"
            "                    [--stage K [--boss]] [--trace FIELDS]\n"
            "                    [--screenshot FRAME:FILE.png ...] [--window] [--record FILE]\n"
            "                    [--monkey SEED]\n",
            error.c_str());
        return 2;
    }
    // Any nonzero RunSim code, its 2 included, becomes 1.
    return RunSim(options, stdout) == 0 ? 0 : 1;
}
