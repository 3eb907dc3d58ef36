#include "core/rules/imagefiles.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <string>

#include "core/runtime/fileinfogetter.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/win/error.h"
#include "platform/win/files.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"

namespace brisco::imagefiles {

namespace {

// A file an earlier image left read-only is replaced all the same.
void makeUserWritable(const std::string& path)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0)
        ::chmod(path.c_str(), (status.st_mode & 07777) | S_IWUSR);
}

// The process's umask, read without changing it (umask(2) can only be read by setting it, which
// would race with other threads making files); 022 where it cannot be read.
mode_t currentUmask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8) & 0777);
    }
    return 022;
}

}  // namespace

const char* const CAPTION = "Pelnaアシスト";
const char* const MISSING_FILE =
    "〔%s〕\nファイルが検索できません。\n登録されているファイルの存在を確認してください。\n\n「中止」：[データチェック]を"
    "実行してエラーを修正してください。\n「無視」：ファイルが存在しないイメージが作成されます。";
const char* const MISSING_STOPPED = "〔%s〕が見つからないため、イメージ作成を中止しました。";
const char* const NO_IMAGE_NAME =
    "〔%s〕ファイル名が作成できません。\nファイル名を作成するための必要な項目を入力してください。\n\n「中止」：[デー"
    "タチェック]を実行してエラーを修正してください。\n「無視」：要領(案)に適合しない管理ファイルが作成されます。";
const char* const FILE_TOO_LARGE =
    "%s\nファイルサイズがメディアサイズを超えています。\nメディアサイズを変更する等を行ってください。\n\n処理を中止しま"
    "す。";

bool createDirectoryForce(const std::string& path, bool withParents)
{
    if (::mkdir(path.c_str(), 0777) == 0)
        return true;
    if (!withParents || errno == EEXIST)
        return false;
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0)
        return false;
    if (!createDirectoryForce(path.substr(0, slash), true) && errno != EEXIST)
        return false;
    return ::mkdir(path.c_str(), 0777) == 0;
}

std::int64_t getFileSize(const std::string& path)
{
    try {
        return FileInfoGetter::getFileSize(path);
    } catch (const PelnaCoreException&) {
        throw;
    } catch (...) {
        return 0;
    }
}

bool findFile(const std::string& path)
{
    std::int64_t size = 0;
    return findFile(path, size);
}

bool findFile(const std::string& path, std::int64_t& size)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return false;
    size = static_cast<std::int64_t>(status.st_size);
    return true;
}

bool fileCopy(const std::string& source, const std::string& target)
{
    // A new image folder holds no target yet: the copy's exclusive create finds that out, and
    // only a target that stops the copy is looked at.
    if (pelna::copyFileOwnerWritable(source.c_str(), target.c_str()))
        return true;
    const DWORD refused = GetLastError();
    struct stat entry {};
    if ((refused != ERROR_ACCESS_DENIED && refused != ERROR_SHARING_VIOLATION) || ::lstat(target.c_str(), &entry) != 0)
        return false;
    // Written again into the folder it was read from, an image meets files
    // that already are their own targets: they stay as they are.
    struct stat to {};
    struct stat from {};
    if (::stat(target.c_str(), &to) == 0 && ::stat(source.c_str(), &from) == 0 && from.st_dev == to.st_dev &&
        from.st_ino == to.st_ino)
        return true;
    // The copies overwrite files of the same name, also those an earlier image left read-only.
    makeUserWritable(target);
    return pelna::copyFileOwnerWritable(source.c_str(), target.c_str()) != FALSE;
}

bool giveOrdinaryMode(const std::string& path)
{
    return ::chmod(path.c_str(), static_cast<mode_t>(0666 & ~currentUmask())) == 0;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

int ask(const char* templ, const std::string& argument, unsigned extraFlags)
{
    std::string text;
    formatString(text, templ, argument.c_str());
    return MessageBox(nullptr, text.c_str(), CAPTION, MB_ABORTRETRYIGNORE | MB_ICONWARNING | extraFlags);
}

void removeTemporaryFiles(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.rfind("XQN", 0) != 0)
            continue;
        const std::string file = pelna::path::join(folder, name);
        struct stat status {};
        if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlink(file.c_str());
    }
    ::closedir(dir);
}

}  // namespace brisco::imagefiles
