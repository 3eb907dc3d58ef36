#pragma once
#include <cstddef>

// Counts the inputs that reached the target's reader past everything the target prepares (a
// started core, a loaded rule module, an opened project): the replay of a target fails when no
// input of its corpus got there, so that a target that reads nothing is seen.
void fuzzReaderRan();
std::size_t fuzzReaderRuns();
