/*
 * Keeps one atomic count for the process, so concurrent calls lose nothing.
 */
#include "fuzz/fuzzreached.h"

#include <atomic>

namespace {

std::atomic<std::size_t> runs{0};

}  // namespace

void fuzzReaderRan()
{
    ++runs;
}

std::size_t fuzzReaderRuns()
{
    return runs;
}
