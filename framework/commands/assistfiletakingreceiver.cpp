/*
 * Merges in two stages: action() reads the parameters, turns away a missing file and turns
 * exceptions into message boxes, while take() opens the file, clears the undo history, merges and
 * refreshes the main window. A false from either importer call ends the command without a message
 * from here.
 */
#include "framework/commands/assistfiletakingreceiver.h"

#include <unistd.h>

#include <memory>

#include "core/rules/assistfileoperator.h"
#include "core/rules/illegalassistfileversion.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/waitdlgfactory.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::REFRESH;
using frameworkids::MISSING_FILE;
constexpr unsigned IMPORT_FAILED = 61295;
using frameworkids::OTHER_VERSION;

void showTakingError(const std::string& text)
{
    frameworkMessageBox(text, MB_OK | MB_ICONERROR);
}

}  // namespace

bool AssistFileTakingReceiver::action()
{
    try {
        const std::string* path = getFirstParameter<std::string>(getParameter(), "Path");
        const int* mode = getFirstParameter<int>(getParameter(), "GeneralInt");
        if (!path)
            return false;
        if (::access(path->c_str(), F_OK) != 0) {
            showTakingError(formatString(loadFrameworkString(MISSING_FILE).c_str(), path->c_str()));
            return false;
        }
        // The mode is optional: without a GeneralInt the merge runs in mode 0.
        return take(*path, mode ? *mode : 0);
    } catch (const brisco::PelnaCoreException& failure) {
        showTakingError(failure.what());
    } catch (...) {
        showTakingError(loadFrameworkString(IMPORT_FAILED));
    }
    return false;
}

bool AssistFileTakingReceiver::take(const std::string& path, int mode)
{
    const unsigned productId = getProductID();
    brisco::AssistFileOperator importer(productId);
    try {
        if (!importer.initTaking(path))
            return false;
    } catch (const brisco::IllegalAssistFileVersion&) {
        // Caught here so that another version gets its own message, not the one action() would
        // show.
        showTakingError(loadFrameworkString(OTHER_VERSION));
        return false;
    }
    std::unique_ptr<cWaitDialog> wait(WaitDlgFactory::getInstance()->createWaitDlg());
    if (wait)
        wait->Show();
    // Comes after initTaking, so a refused file leaves the undo history intact; once past this
    // point it is gone even if the merge returns false.
    brisco::fetchManager<CommandManager>(productId, CommandManager::MANAGER_ID)->clear();
    if (!importer.takingAssistFile(mode))
        return false;
    brisco::fetchManager<CommandUtils>(productId, CommandUtils::MANAGER_ID)->modified(true);
    if (HWND main = mainwindow::handle())
        ::SendMessage(main, WM_USER, REFRESH, 0);
    // Closes the wait dialog before the base action runs; on an early return or exception the
    // unique_ptr does it.
    wait.reset();
    return Reciver::action();
}

}  // namespace veltro
