#include "core/runtime/mastercopy.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/runtime/coremain.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/win/error.h"
#include "platform/win/messagebox.h"

namespace fs = std::filesystem;

namespace brisco {

namespace {

constexpr unsigned MSG_NEWER_MASTER = 61230;
constexpr unsigned MSG_NO_APP_FOLDER = 61238;
constexpr unsigned MSG_NO_MASTER_FOLDER = 61239;

[[noreturn]] void raiseMessage(unsigned id)
{
    std::string text;
    MsgLoader::LoadMsg(id, text);
    throw PelnaCoreException(text.c_str());
}

[[noreturn]] void raiseSystemError(const std::error_code& error)
{
    pelna::setLastErrorFromErrno(error.value());
    throw PelnaCoreException(MsgLoader::getMessageStringFromWinAPI(GetLastError()).c_str());
}

bool exists(const std::string& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

MasterCopy::MasterCopy(unsigned productId) : m_productId(productId) {}

MasterCopy::~MasterCopy() = default;

std::string MasterCopy::getProductIDString()
{
    return std::to_string(m_productId);
}

std::string MasterCopy::getAppMasterPath()
{
    return CoreMain::getApplicationPath() + "/MASTER/" + getProductIDString();
}

std::string MasterCopy::getUserMasterPath()
{
    return CoreMain::getMasterPath(m_productId);
}

unsigned MasterCopy::readVersion(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
        return 0;
    char line[32] = {};
    const bool read = std::fgets(line, sizeof line, file) != nullptr;
    std::fclose(file);
    return read ? static_cast<unsigned>(std::atoi(line)) : 0;
}

unsigned MasterCopy::compareVersion()
{
    const std::string userSet = getUserMasterPath();
    if (userSet.empty())
        return 0;
    const std::string userFile = userSet + "/" + VERSION_FILE;
    if (!exists(userFile))
        return 1;
    const std::string appSet = getAppMasterPath();
    if (appSet.empty())
        return 0;
    const std::string appFile = appSet + "/" + VERSION_FILE;
    if (!exists(appFile))
        return 0;
    return readVersion(userFile) < readVersion(appFile) ? 2 : 3;
}

// The version file goes first out and last in, so a copy broken off midway
// leaves a set without version file, which the next start copies again.
void MasterCopy::copyInstallationSet(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::remove(fs::path(to) / VERSION_FILE, error);
    if (error)
        raiseSystemError(error);
    fs::create_directories(to, error);
    if (error)
        raiseSystemError(error);
    for (auto it = fs::recursive_directory_iterator(from, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        const fs::path relative = fs::relative(it->path(), from, error);
        if (error)
            break;
        const fs::path target = fs::path(to) / relative;
        if (it->is_directory(error)) {
            fs::create_directories(target, error);
        } else if (relative != VERSION_FILE) {
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, error);
        }
        if (error)
            break;
    }
    if (error)
        raiseSystemError(error);
    if (!exists((fs::path(from) / VERSION_FILE).string()))
        return;
    fs::copy_file(fs::path(from) / VERSION_FILE, fs::path(to) / VERSION_FILE, fs::copy_options::overwrite_existing,
                  error);
    if (error)
        raiseSystemError(error);
}

bool MasterCopy::execute()
{
    try {
        const std::string userSet = getUserMasterPath();
        if (userSet.empty())
            raiseMessage(MSG_NO_APP_FOLDER);

        const std::string root = CoreMain::getMasterPath();
        if (!exists(root)) {
            // The user's data folder itself may not exist yet on a new account.
            std::error_code error;
            if (!fs::create_directories(root, error))
                raiseSystemError(error ? error : std::make_error_code(std::errc::io_error));
        }

        const unsigned code = compareVersion();
        if (code == 0)
            return false;
        if (code == 3)
            return true;
        if (code == 2) {
            std::string text;
            std::string caption;
            MsgLoader::LoadMsg(MSG_NEWER_MASTER, text);
            MsgLoader::LoadMsg(MSG_CAPTION, caption);
            if (MessageBox(nullptr, text.c_str(), caption.c_str(), MB_ICONQUESTION | MB_YESNO) != IDYES)
                return true;
            std::error_code error;
            fs::remove_all(userSet, error);
            if (error)
                raiseSystemError(error);
        }

        const std::string appSet = getAppMasterPath();
        if (appSet.empty())
            raiseMessage(MSG_NO_MASTER_FOLDER);
        copyInstallationSet(appSet, userSet);
        return true;
    } catch (const PelnaCoreException& e) {
        throw PelnaCoreException(e.what());
    } catch (...) {
        throw PelnaCoreException();
    }
}

}  // namespace brisco
