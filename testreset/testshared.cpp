/*
 * Small helpers that the tests call independently of each other: file access, regular expressions,
 * placing files and waiting. The one state kept between calls is the table of finished
 * replacements. File operations called without an error code throw on failure, while the waits
 * report a timeout as false.
 */
#include "testreset/testshared.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <tuple>

namespace pelnatest {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    // An empty file and an unreadable one both give an empty string, so a caller cannot tell them
    // apart.
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // Replaces earlier content. The temporary stream closes at the end of the statement, so the
    // bytes are handed over before the function returns.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Complete only in this file, which is why the destructor is defined below it and not in the
// header.
struct Pattern::Compiled {
    std::regex regex;
};

namespace {

// Copies the text of each group, so the result outlives the match and the searched string. The
// pattern (a)|(b) on "b" gives "b", "", "b".
Pattern::Groups groupsOf(const std::smatch& found)
{
    Pattern::Groups groups;
    groups.reserve(found.size());
    for (const auto& group : found)
        groups.push_back(group.str());
    return groups;
}

}  // namespace

Pattern::Pattern(const std::string& pattern)
    : m_compiled(std::make_unique<const Compiled>(Compiled{std::regex(pattern)}))
{
}

Pattern::~Pattern() = default;

bool Pattern::matches(const std::string& text) const
{
    return std::regex_match(text, m_compiled->regex);
}

std::optional<Pattern::Groups> Pattern::match(const std::string& text) const
{
    std::smatch found;
    if (!std::regex_match(text, found, m_compiled->regex))
        return std::nullopt;
    return groupsOf(found);
}

bool Pattern::occursIn(const std::string& text) const
{
    // The pattern b occurs in "abc", though matches() is false for it.
    return std::regex_search(text, m_compiled->regex);
}

std::optional<Pattern::Groups> Pattern::search(const std::string& text) const
{
    std::smatch found;
    if (!std::regex_search(text, found, m_compiled->regex))
        return std::nullopt;
    return groupsOf(found);
}

std::vector<Pattern::Groups> Pattern::all(const std::string& text) const
{
    std::vector<Groups> matches;
    // A default-constructed iterator marks the end. The pattern [0-9] on "a1b2" gives two entries,
    // "1" and "2".
    const std::sregex_iterator end;
    for (auto at = std::sregex_iterator(text.begin(), text.end(), m_compiled->regex); at != end; ++at)
        matches.push_back(groupsOf(*at));
    return matches;
}

std::string Pattern::replace(const std::string& text, const std::string& with,
                             std::regex_constants::match_flag_type flags) const
{
    return std::regex_replace(text, m_compiled->regex, with, flags);
}

std::string replaced(const std::string& text, const std::string& pattern, const std::string& with,
                     std::regex_constants::match_flag_type flags)
{
    return Pattern(pattern).replace(text, with, flags);
}

const std::string& replacedOnce(const std::string& text, const std::string& pattern, const std::string& with,
                                std::regex_constants::match_flag_type flags)
{
    // All four arguments form the key, so the same edit with other flags is made separately.
    // Elements of a std::map do not move and none is erased here, so a returned reference stays
    // valid through later calls.
    static std::map<std::tuple<std::string, std::string, std::string, std::regex_constants::match_flag_type>,
                    std::string>
        made;
    auto key = std::make_tuple(text, pattern, with, flags);
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(std::move(key), replaced(text, pattern, with, flags)).first;
    return found->second;
}

void placeFile(const std::filesystem::path& source, const std::filesystem::path& target)
{
    namespace fs = std::filesystem;
    std::error_code missing;
    const fs::file_time_type placed = fs::last_write_time(target, missing);
    // Equal times count as up to date. A target of 10:05 stays for a source of 10:00 and is
    // replaced for one of 10:07. A missing target sets the error code and goes on to the copy.
    if (!missing && placed >= fs::last_write_time(source))
        return;
    fs::create_directories(target.parent_path());
    // Copied in a folder of its own beside the target: a program that loads every file of the
    // target's folder, whatever its name, passes folders over and never maps a half-copied file.
    const fs::path folder = target.parent_path() / ("." + std::to_string(::getpid()) + ".placing");
    fs::create_directories(folder);
    const fs::path staged = folder / target.filename();
    fs::copy_file(source, staged, fs::copy_options::overwrite_existing);
    // The staging folder lies beside the target, so this is a rename within one directory tree and
    // replaces an older target in one step.
    fs::rename(staged, target);
    // Removes an empty folder only, which the rename has just made it.
    fs::remove(folder);
}

void linkInPlace(const std::filesystem::path& target, const std::filesystem::path& link)
{
    namespace fs = std::filesystem;
    // Removes a link itself and not what it points to, but a real folder goes with its contents.
    fs::remove_all(link);
    if (fs::is_directory(target))
        fs::create_directory_symlink(target, link);
    else
        fs::create_symlink(target, link);
}

bool awaitUntil(const std::function<bool()>& done, const std::function<void()>& between)
{
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (;;) {
        if (between)
            between();
        // Asked before the limit is checked, so a condition that comes true in the last round
        // still counts.
        if (done())
            return true;
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool awaitOnQueue(const std::function<bool()>& done, const std::function<bool()>& waitOnce,
                  const std::function<void()>& wake, std::chrono::milliseconds limit)
{
    std::mutex guard;
    std::condition_variable finished;
    bool over = false;
    std::atomic<bool> late{false};
    std::thread clock([&] {
        std::unique_lock lock(guard);
        // The predicate covers a wait that ended before this thread began to wait: it sees over at
        // once and needs no notification.
        if (!finished.wait_for(lock, limit, [&] { return over; })) {
            // Set before the wake, so the loop below finds it once the wake ends its wait. The
            // lock is released first, so wake runs without holding it.
            late = true;
            lock.unlock();
            wake();
        }
    });
    // Asked once before waiting, as a condition that already holds may bring no further event.
    bool held = done();
    // After a late wake, done is asked once more before the loop ends, so work finished just then
    // is still seen.
    while (!held && !late && waitOnce())
        held = done();
    {
        std::lock_guard lock(guard);
        over = true;
    }
    finished.notify_one();
    // The clock thread uses locals of this function by reference, so it must end before they do.
    clock.join();
    return held;
}

}  // namespace pelnatest
