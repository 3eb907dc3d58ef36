/*
 * Runs a fuzz target's callback over the regular files of one folder, one call per file, with
 * paths gathered before the first call.
 */
#include "fuzz/fuzzwarmup.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

void fuzzWarmUp(const std::filesystem::path& corpus, int (*input)(const uint8_t*, size_t))
{
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        if (entry.is_regular_file())
            seeds.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps the sequence of calls
    // repeatable.
    std::sort(seeds.begin(), seeds.end());
    for (const auto& seed : seeds) {
        std::ifstream in(seed, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        input(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
}
