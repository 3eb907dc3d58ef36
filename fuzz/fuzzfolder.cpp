/*
 * Makes a uniquely named folder for the process and removes it in the destructor. Member calls
 * turn a name into a path below that folder and pass it to the static helpers, which create
 * missing parent folders. Failed writes and copies throw, while a failed read gives an empty
 * string.
 */
#include "fuzz/fuzzfolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

FuzzFolder::FuzzFolder() : FuzzFolder(std::filesystem::temp_directory_path().string()) {}

FuzzFolder::FuzzFolder(const std::string& parent)
{
    std::string pattern = (std::filesystem::path(parent) / "pelna-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable, null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    m_path = name.data();
}

FuzzFolder::~FuzzFolder()
{
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

// The name must be relative: joining an absolute path would replace m_path.
std::string FuzzFolder::file(const std::string& name) const
{
    return (std::filesystem::path(m_path) / name).string();
}

std::string FuzzFolder::write(const std::string& name, const uint8_t* data, size_t size) const
{
    std::string path = file(name);
    writeFile(path, data, size);
    return path;
}

void FuzzFolder::writeFile(const std::string& path, const uint8_t* data, size_t size)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // A failed open or write leaves the stream in a failed state, so this one check covers both as
    // well as the flush.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path);
}

std::string FuzzFolder::readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void FuzzFolder::copyIn(const std::string& source, const std::string& name) const
{
    copy(source, file(name));
}

void FuzzFolder::copy(const std::string& source, const std::string& target)
{
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    // libFuzzer's timer signal interrupts a copy now and then; it is made again.
    for (int attempt = 1;; ++attempt) {
        std::error_code error;
        // Each attempt clears the target first, so a half-made copy does not get in the way of the
        // next. Interruptions on attempts 1 to 9 are retried, the tenth throws, and another error
        // throws at once.
        std::filesystem::remove_all(target, error);
        if (!error)
            std::filesystem::copy(source, target, std::filesystem::copy_options::recursive, error);
        if (!error)
            return;
        if (error != std::errc::interrupted || attempt == 10)
            throw std::filesystem::filesystem_error("cannot copy", source, target, error);
    }
}

void FuzzFolder::clear() const
{
    for (const auto& entry : std::filesystem::directory_iterator(m_path))
        std::filesystem::remove_all(entry.path());
}
