/*
 * Decides whether an undo may register a file again that has gone from its path. Both checks end
 * in keepsRestoredPath, which asks the user only when the bag restores, holds no earlier yes and
 * the path has no regular file.
 */
#include "framework/commands/restoredfile.h"

#include <filesystem>
#include <system_error>

#include "core/runtime/formatstring.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/win/messagebox.h"

namespace veltro {

namespace {

constexpr const char* MISSING_FILE_QUESTION = "%sが見つかりません。\nこのファイルを登録しますか。";
// The user's yes to registering the gone file, so that the registration asks it once.
constexpr const char* KEPT_ANYWAY = "RestoreKeptAnyway";

}  // namespace

bool isRestoring(CommandParameter* bag)
{
    // No bag, no "Restore" and a false one all mean an ordinary command.
    const bool* restore = bag ? getFirstParameter<bool>(bag, "Restore") : nullptr;
    return restore && *restore;
}

std::string missingFileQuestion(const std::string& path)
{
    std::string question;
    brisco::formatString(question, MISSING_FILE_QUESTION, path.c_str());
    return question;
}

bool keepsRestoredFile(brisco::IPelna* file, CommandParameter* bag, const std::string& caption)
{
    if (!file || !file->hasRole(brisco::ROLE_REALFILE))
        return true;
    // The cast is to a reference, so a real-file role of another class would throw.
    return keepsRestoredPath(dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath(), bag,
                             caption);
}

bool keepsRestoredPath(const std::string& path, CommandParameter* bag, const std::string& caption)
{
    if (!isRestoring(bag))
        return true;
    const bool* kept = getFirstParameter<bool>(bag, KEPT_ANYWAY);
    if (kept && *kept)
        return true;
    std::error_code error;
    // With the error code a failing look-up gives false instead of throwing, so an unreadable
    // path, like a directory, is asked about.
    if (std::filesystem::is_regular_file(path, error))
        return true;
    const std::string question = missingFileQuestion(path);
    const UINT type = MB_YESNO | MB_ICONINFORMATION;
    const int answer = caption.empty() ? frameworkMessageBox(question, type)
                                       : MessageBox(mainwindow::handle(), question.c_str(), caption.c_str(), type);
    if (answer != IDYES)
        return false;
    // The bag is not null here, since isRestoring was true. A no is not noted.
    bag->setParameter(KEPT_ANYWAY, new bool(true), nullptr);
    return true;
}

}  // namespace veltro
