// Writes the seeded inputs of the console comparison into a folder, one file per
// input (input_000.txt, …), so that the console programs of several builds can be
// run on the very same bytes.
// Usage: fentra_seeded_inputs FOLDER [COUNT [SEED]]
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "input_generator.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [COUNT [SEED]]\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const int count = argc > 2 ? std::atoi(argv[2]) : kComparisonInputs;
    const auto seed = argc > 3 ? static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10)) : kComparisonSeed;
    TInputGenerator inputs(seed);
    for (int k = 0; k < count; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "/input_%03d.txt", k);
        std::ofstream file(folder + name, std::ios::binary);
        file << inputs.Next();
        if (!file) {
            std::fprintf(stderr, "cannot write %s%s\n", folder.c_str(), name);
            return 1;
        }
    }
    return 0;
}
