#pragma once
// What the test fixtures share: the product they register under, the root and
// folder types of their object-type masters, whole-file reads and writes. One
// definition for all: a unity build compiles the files of several fixtures
// together, where two constants or helpers of one name would be ambiguous.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace pelnatest {

inline constexpr unsigned PRODUCT = 1009;
inline constexpr unsigned T_ROOT = 100;
inline constexpr unsigned T_FOLDER = 200;

// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
// Creates the missing folders above the file.
void writeFile(const std::filesystem::path& path, const std::string& bytes);
// What std::regex_replace makes of `text` with `pattern` and `with`. The fixtures edit the
// shipped masters, which are put back before each case, so the same edit of the same text comes
// again case after case: each is made once a process, as the patterns are slow over whole files.
const std::string& replacedOnce(const std::string& text, const std::string& pattern, const std::string& with,
                                std::regex_constants::match_flag_type flags = std::regex_constants::format_default);
// A regular expression of std::regex's default grammar, compiled and run here: its compiler
// and matchers are templates that every unit using them would instantiate and compile again.
class Pattern {
public:
    // A match's groups, the whole match first; a group that took no part is empty.
    using Groups = std::vector<std::string>;

    explicit Pattern(const std::string& pattern);
    ~Pattern();
    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;

    // Whether the whole of `text` matches (std::regex_match).
    bool matches(const std::string& text) const;
    // The groups of a match of the whole of `text`.
    std::optional<Groups> match(const std::string& text) const;
    // Whether a part of `text` matches (std::regex_search).
    bool occursIn(const std::string& text) const;
    // The groups of the first match in `text`.
    std::optional<Groups> search(const std::string& text) const;
    // The groups of each match in `text` in turn (std::sregex_iterator).
    std::vector<Groups> all(const std::string& text) const;
    // What std::regex_replace makes of `text` with this pattern and `with`.
    std::string replace(const std::string& text, const std::string& with,
                        std::regex_constants::match_flag_type flags = std::regex_constants::format_default) const;

private:
    struct Compiled;
    std::unique_ptr<const Compiled> m_compiled;
};

// What std::regex_replace makes of `text` with `pattern` and `with`, the pattern compiled here.
std::string replaced(const std::string& text, const std::string& pattern, const std::string& with,
                     std::regex_constants::match_flag_type flags = std::regex_constants::format_default);
// Puts a copy of source at target when target is missing or older: copied
// beside it and renamed into place, so a process loading from the target's
// folder meanwhile (the tests run side by side) never maps half a library.
void placeFile(const std::filesystem::path& source, const std::filesystem::path& target);

// Puts a symbolic link to `target` (a file or a folder) at `link`, whatever stood there before.
void linkInPlace(const std::filesystem::path& target, const std::filesystem::path& link);
// Runs `between` (a pump of the queue, say) and polls `done` until it holds; false when it never
// did. A test is ordered by what it waits for, never by a time: the limit, two minutes, only ends
// a hang and lies far beyond what the busiest machine takes.
bool awaitUntil(const std::function<bool()>& done, const std::function<void()>& between = {});
// Runs `waitOnce`, one wait on the calling thread's queue (GetMessage, or Qt's loop waiting for
// more events; false ends the waiting, as WM_QUIT does), until `done` holds; false when it did not
// within `limit`. A clock thread calls `wake` (a message posted to that queue) at the limit, so a
// worker that ends without saying so fails its case then, instead of holding it until CTest's
// timeout. The wait is ordered by the queue: the limit only ends a hang.
bool awaitOnQueue(const std::function<bool()>& done, const std::function<bool()>& waitOnce,
                  const std::function<void()>& wake,
                  std::chrono::milliseconds limit = std::chrono::minutes(2));

}  // namespace pelnatest
