#include "core/runtime/fileinfogetter.h"

#include <sys/stat.h>

#include <cerrno>

#include "core/runtime/formatstring.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/win/error.h"
#include "platform/win/path.h"

namespace brisco {

namespace {

constexpr unsigned MSG_UPDATE_TIME = 61231;
constexpr unsigned MSG_FILE_SIZE = 61232;

struct SplitPath {
    std::string folder;  // with its trailing separator
    std::string name;
    std::string ext;     // with its full stop
};

// As the C run time splits: the extension starts at the last full stop of the last component.
SplitPath split(const std::string& path)
{
    SplitPath parts;
    const auto slash = path.find_last_of('/');
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    if (slash != std::string::npos)
        parts.folder = path.substr(0, slash + 1);
    const auto dot = last.find_last_of('.');
    if (dot == std::string::npos) {
        parts.name = last;
    } else {
        parts.name = last.substr(0, dot);
        parts.ext = last.substr(dot);
    }
    return parts;
}

// Message 61231 (kind 0) or 61232 (kind 1) with the last error and the file name.
[[noreturn]] void raise(const std::string& templ, const std::string& path)
{
    const DWORD error = GetLastError();
    std::string text;
    formatString(text, templ.c_str(), static_cast<int>(error), FileInfoGetter::getName(path).c_str());
    throw PelnaCoreException(text.c_str());
}

}  // namespace

// The name and the extension of split() together: the whole last component.
std::string FileInfoGetter::getName(const std::string& path)
{
    return pelna::path::fileName(path);
}

std::string FileInfoGetter::getFileName(const std::string& path)
{
    return split(path).name;
}

std::string FileInfoGetter::getExt(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string FileInfoGetter::getParentPath(const std::string& path)
{
    std::string folder = split(path).folder;
    if (!folder.empty())
        folder.pop_back();
    return folder;
}

std::string FileInfoGetter::createErrorMessage(unsigned kind)
{
    std::string text;
    if (kind == 0)
        MsgLoader::LoadMsg(MSG_UPDATE_TIME, text);
    else if (kind == 1)
        MsgLoader::LoadMsg(MSG_FILE_SIZE, text);
    return text;
}

long FileInfoGetter::getUpdateTime(const std::string& path)
{
    try {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                return -1;
            pelna::setLastErrorFromErrno(errno);
            raise(createErrorMessage(0), path);
        }
        return static_cast<long>(status.st_mtime);
    } catch (const PelnaCoreException&) {
        throw;
    } catch (...) {
        return -1;
    }
}

std::int64_t FileInfoGetter::getFileSize(const std::string& path)
{
    try {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0) {
            pelna::setLastErrorFromErrno(errno);
            raise(createErrorMessage(1), path);
        }
        return static_cast<std::int64_t>(status.st_size);
    } catch (const PelnaCoreException&) {
        throw;
    } catch (...) {
        return -1;
    }
}

}  // namespace brisco
