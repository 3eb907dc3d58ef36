/*
 * Runs a modal dialog and turns its result into the command's answer. Either way of closing it
 * leads through checkActive; only OK goes on to the base action and returns true.
 */
#include "framework/commands/schemamasterreciver.h"

#include "framework/dialogs/schemamasterdlg.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "platform/win/resource.h"

namespace veltro {

bool SchemaMasterReciver::action()
{
    INT_PTR result = IDCANCEL;
    {
        // Declared before the dialog, so the dialog is destroyed first.
        pelna::ResourceModuleScope resources(frameworkModule());
        SchemaMasterDlg dialog(nullptr);
        result = dialog.DoModal();
    }
    checkActive();
    if (result != IDOK)
        return false;
    Reciver::action();
    return true;
}

void SchemaMasterReciver::checkActive()
{
    if (!getManagerAs<WindowManager>()->getMainTreeObserver())
        getManagerAs<CommandUtils>()->modified(false);
}

}  // namespace veltro
