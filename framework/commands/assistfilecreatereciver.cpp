/*
 * Writes the project file first and touches the recent files, modified flag and title only after
 * that succeeds, so a failed write leaves the project marked as it was.
 */
#include "framework/commands/assistfilecreatereciver.h"

#include <string>

#include "core/rules/assistfileoperator.h"
#include "core/runtime/managerfetch.h"
#include "framework/commands/projectfilerequests.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/win/messagebox.h"

namespace veltro {

namespace {
constexpr unsigned ASSIST_SAVE_FAILED = 61273;
}

bool AssistFileCreateReciver::action()
{
    try {
        const std::string* path = getFirstParameter<std::string>(getParameter(), "Path");
        if (!path)
            return false;
        const unsigned productId = getProductID();
        if (!brisco::AssistFileOperator(productId).createAssistFile(*path)) {
            frameworkMessageBox(loadFrameworkString(ASSIST_SAVE_FAILED), MB_OK);
            return false;
        }
        registerRecentProjectFile(getParameter());
        brisco::fetchManager<CommandUtils>(productId, CommandUtils::MANAGER_ID)->modified(false);
        showProjectFileTitle(*path);
        return true;
    } catch (...) {
        // An exception from any step becomes a plain false, as a missing Path does; the message
        // box belongs to a createAssistFile that returns false.
        return false;
    }
}

}  // namespace veltro
