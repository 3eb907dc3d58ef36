/*
 * Shows the replace dialog modally for the object id in "Target"; the base action runs once it has
 * closed.
 */
#include "framework/commands/replacereciver.h"

#include "framework/dialogs/replacedlg.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/win/resource.h"

namespace veltro {

bool ReplaceReciver::action()
{
    {
        pelna::ResourceModuleScope resources(frameworkModule());
        ReplaceDlg dialog;
        const unsigned* target = getFirstParameter<unsigned>(getParameter(), "Target");
        // A bag without "Target" opens the dialog with object id 0.
        dialog.setCurrentObject(target ? *target : 0);
        dialog.DoModal();
    }
    return Reciver::action();
}

}  // namespace veltro
