// The main of a fuzz target in the test build: feeds every file of the corpus
// folders (or the files) named on the command line to the target once, in
// name order, so that every input that ever crashed is tried again. A target's
// LLVMFuzzerInitialize runs first, as under libFuzzer. A dictionary named with
// --dict=FILE is read as libFuzzer reads it: it refuses a whole dictionary for
// one line it cannot parse, and the target then does not start at all.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// Defined by a target that prepares itself before its first input, as libFuzzer calls it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& path, std::error_code& error)
{
    std::vector<std::filesystem::path> inputs;
    if (!std::filesystem::is_directory(path, error)) {
        if (!error)
            inputs.push_back(path);
        return inputs;
    }
    for (const auto& entry : std::filesystem::directory_iterator(path, error))
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// Whether a dictionary line reads as libFuzzer takes it: an optional name, then
// one quoted string of printable ASCII whose only escapes are \\, \" and \xHH.
bool readsAsEntry(const std::string& line)
{
    const auto space = [&](long at) { return std::isspace(static_cast<unsigned char>(line[at])) != 0; };
    // The quoted text is line[left..right], both ends included.
    long left = 0;
    long right = static_cast<long>(line.size()) - 1;
    while (left < right && space(left))
        ++left;
    while (right > left && space(right))
        --right;
    if (right - left < 2 || line[right] != '"')
        return false;
    --right;
    while (left < right && line[left] != '"')
        ++left;
    if (left >= right)
        return false;
    ++left;
    for (long at = left; at <= right; ++at) {
        const unsigned char c = static_cast<unsigned char>(line[at]);
        if (c >= 0x80 || (!std::isprint(c) && !std::isspace(c)))
            return false;
        if (c != '\\')
            continue;
        if (at + 1 <= right && (line[at + 1] == '\\' || line[at + 1] == '"')) {
            ++at;
            continue;
        }
        if (at + 3 <= right && line[at + 1] == 'x' && std::isxdigit(static_cast<unsigned char>(line[at + 2])) &&
            std::isxdigit(static_cast<unsigned char>(line[at + 3]))) {
            at += 3;
            continue;
        }
        return false;
    }
    return true;
}

// The number of the first line libFuzzer would refuse, 0 when it takes them all.
int refusedDictionaryLine(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const size_t first = line.find_first_not_of(" \t\r\f\v");
        if (first == std::string::npos || line[first] == '#')
            continue;
        if (!readsAsEntry(line))
            return number;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER-OR-FILE...\n", argv[0]);
        return 2;
    }
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--dict=", 0) == 0) {
            const std::string dictionary = argument.substr(7);
            if (const int line = refusedDictionaryLine(dictionary)) {
                std::fprintf(stderr, "%s:%d: libFuzzer refuses this line, and with it the dictionary\n",
                             dictionary.c_str(), line);
                return 2;
            }
            continue;
        }
        std::error_code error;
        std::vector<std::filesystem::path> inputs = inputsOf(argv[i], error);
        if (error) {
            std::fprintf(stderr, "%s: %s\n", argv[i], error.message().c_str());
            return 2;
        }
        for (const auto& input : inputs) {
            std::ifstream in(input, std::ios::binary);
            std::vector<char> bytes(std::filesystem::file_size(input, error));
            if (error || !in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
                std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
                return 2;
            }
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    if (replayed == 0) {
        std::fprintf(stderr, "no input to replay\n");
        return 1;
    }
    if (fuzzReaderRuns() == 0) {
        std::fprintf(stderr, "replayed %zu inputs, none of which reached the reader\n", replayed);
        return 1;
    }
    std::printf("replayed %zu inputs, %zu of them read\n", replayed, fuzzReaderRuns());
    return 0;
}
