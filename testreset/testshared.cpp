#include "testreset/testshared.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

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

void placeFile(const std::filesystem::path& source, const std::filesystem::path& target)
{
    namespace fs = std::filesystem;
    std::error_code missing;
    const fs::file_time_type placed = fs::last_write_time(target, missing);
    if (!missing && placed >= fs::last_write_time(source))
        return;
    fs::create_directories(target.parent_path());
    // Not named *.so: nothing that scans the folder for libraries takes it.
    const fs::path staged = target.string() + "." + std::to_string(::getpid()) + ".part";
    fs::copy_file(source, staged, fs::copy_options::overwrite_existing);
    fs::rename(staged, target);
}

}  // namespace pelnatest
