#include "core/rules/imagefiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "core/runtime/fileinfogetter.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/win/error.h"
#include "platform/win/messagebox.h"

namespace brisco::imagefiles {

const char* const CAPTION = "Pelnaアシスト";
const char* const MISSING_FILE =
    "〔%s〕\nファイルが検索できません。\n登録されているファイルの存在を確認してください。\n\n「中止」：[データチェック]を"
    "実行してエラーを修正してください。\n「無視」：ファイルが存在しないイメージが作成されます。";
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
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
}

namespace {

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return m_fd; }
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

bool copyBytes(int from, int to)
{
    // The kernel copies without a trip through user space where it can.
    for (;;) {
        const ssize_t got = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (got == 0)
            return true;
        if (got > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return false;
        break;
    }
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got == 0)
            return true;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, buffer.data() + done, static_cast<size_t>(got - done));
            if (put < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            done += put;
        }
    }
}

}  // namespace

bool fileCopy(const std::string& source, const std::string& target)
{
    Fd from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (from.get() < 0) {
        pelna::setLastErrorFromErrno(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(from.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        pelna::setLastErrorFromErrno(errno != 0 ? errno : EISDIR);
        return false;
    }
    Fd to(::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (to.get() < 0) {
        pelna::setLastErrorFromErrno(errno);
        return false;
    }
    const bool copied = copyBytes(from.get(), to.get());
    const int saved = errno;
    const bool closed = ::close(to.release()) == 0;
    if (!copied || !closed) {
        // No cut file stays behind under the delivery name.
        pelna::setLastErrorFromErrno(copied ? errno : saved);
        ::unlink(target.c_str());
        return false;
    }
    return true;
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

}  // namespace brisco::imagefiles
