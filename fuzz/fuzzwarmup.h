#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>

// Feeds every file of a target's seed corpus (PELNA_FUZZ_CORPUS of its build) to it once, in name
// order, from LLVMFuzzerInitialize: what the readers keep for the whole run (a started
// application, caches that live as long as the process, tables built on first use) is then there
// before libFuzzer counts the first input's allocations, so that no input is run again for a
// leak it does not have.
void fuzzWarmUp(const std::filesystem::path& corpus, int (*input)(const uint8_t*, size_t));
