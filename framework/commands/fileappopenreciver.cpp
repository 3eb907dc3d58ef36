/*
 * Hands a registered file's path to the shell's open action and turns a refusal into a message for
 * the user. The result is true only when the shell accepted the file; a reported failure or an
 * exception leads to a message and false.
 */
#include "framework/commands/fileappopenreciver.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/panes/previewreasons.h"
#include "platform/win/messagebox.h"
#include "platform/win/shell.h"

namespace veltro {

namespace {

constexpr unsigned NOT_FOUND = 61303;
constexpr unsigned CANNOT_START = 61304;
constexpr unsigned START_FAILED = 61305;
constexpr std::intptr_t LAST_FAILURE = 32;

}  // namespace

bool FileAppOpenReciver::action()
{
    try {
        const std::string* given = getFirstParameter<std::string>(getParameter(), "Path");
        const std::string path = given ? *given : std::string();
        // The file's own folder is the working folder: the shell here refuses a
        // working folder that is not a folder, which the file itself is not.
        const std::string folder = std::filesystem::path(path).parent_path().string();
        // A bare name such as report.txt has no parent path, so a null working folder is passed
        // for it.
        const auto result = reinterpret_cast<std::intptr_t>(::ShellExecute(
            mainwindow::handle(), "open", path.c_str(), nullptr, folder.empty() ? nullptr : folder.c_str(),
            SW_SHOWNORMAL));
        // ShellExecute reports success as a value above 32; values up to 32 are error codes, of
        // which the missing file, the missing folder and the missing association are told apart
        // below.
        if (result > LAST_FAILURE)
            return true;
        if (result == SE_ERR_FNF || result == SE_ERR_PNF)
            frameworkMessageBox(formatString(loadFrameworkString(NOT_FOUND).c_str(), path.c_str()), MB_OK);
        else if (result == SE_ERR_NOASSOC)
            frameworkMessageBox(noApplicationText(loadFrameworkString(CANNOT_START), path), MB_OK);
        else
            frameworkMessageBox(loadFrameworkString(CANNOT_START), MB_OK);
        return false;
    } catch (...) {
        frameworkMessageBox(loadFrameworkString(START_FAILED), MB_OK);
        return false;
    }
}

}  // namespace veltro
