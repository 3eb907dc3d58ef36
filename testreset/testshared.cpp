#include "testreset/testshared.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace pelnatest {

std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string& replacedOnce(const std::string& text, const std::string& pattern, const std::string& with,
                                std::regex_constants::match_flag_type flags)
{
    static std::map<std::tuple<std::string, std::string, std::string, std::regex_constants::match_flag_type>,
                    std::string>
        made;
    auto key = std::make_tuple(text, pattern, with, flags);
    auto found = made.find(key);
    if (found == made.end())
        found = made.emplace(std::move(key), std::regex_replace(text, std::regex(pattern), with, flags)).first;
    return found->second;
}

void placeFile(const std::filesystem::path& source, const std::filesystem::path& target)
{
    namespace fs = std::filesystem;
    std::error_code missing;
    const fs::file_time_type placed = fs::last_write_time(target, missing);
    if (!missing && placed >= fs::last_write_time(source))
        return;
    fs::create_directories(target.parent_path());
    // Copied in a folder of its own beside the target: a program that loads every file of the
    // target's folder, whatever its name, passes folders over and never maps a half-copied file.
    const fs::path folder = target.parent_path() / ("." + std::to_string(::getpid()) + ".placing");
    fs::create_directories(folder);
    const fs::path staged = folder / target.filename();
    fs::copy_file(source, staged, fs::copy_options::overwrite_existing);
    fs::rename(staged, target);
    fs::remove(folder);
}

}  // namespace pelnatest
