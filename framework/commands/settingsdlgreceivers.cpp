/*
 * Two commands that each run a modal dialog through runModal and, after OK, write masters back
 * through saveMaster. One wraps its dialog in a subject that sits on the change manager while the
 * dialog is open; the other needs none and ends in the base action.
 */
#include "framework/commands/settingsdlgreceivers.h"

#include "core/masters/commonmastermanager.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "framework/commands/appmasterdlgsubject.h"
#include "framework/dialogs/appmasterdlg.h"
#include "framework/dialogs/environmentdlg.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "platform/win/resource.h"

namespace veltro {

namespace {

bool saveMaster(brisco::CommonMasterManager* masters, unsigned productId, unsigned masterType)
{
    // A master that cannot be found counts as a failed save.
    brisco::IMaster* master = masters->getMaster({productId, masterType});
    return master && master->save();
}

INT_PTR runModal(CDialog& dialog)
{
    pelna::ResourceModuleScope resources(frameworkModule());
    return dialog.DoModal();
}

}  // namespace

bool AppMasterReceiver::action()
{
    auto* changes = getManagerAs<ChangeManager>();
    AppMasterDlg dialog(nullptr);
    auto* subject = new AppMasterDlgSubject(getProductID());
    auto* observer = new AppMasterDlgObserver;
    subject->attachObserver(observer);
    // The observer needs its window before initUpdate runs.
    observer->setTargetWindow(&dialog);
    changes->appendSubject(subject);
    bool answer = true;
    try {
        subject->initUpdate();
        if (runModal(dialog) == IDOK) {
            auto* masters = getManagerAs<brisco::CommonMasterManager>();
            const unsigned product = brisco::CoreMain::getActiveProductID();
            // The extension master comes first, and a failed save there leaves the application
            // master unwritten. The two can belong to different products: the receiver's own and
            // the active one. After Cancel the answer stays true.
            answer = saveMaster(masters, getProductID(), brisco::MT_EXTENSION) &&
                     saveMaster(masters, product, brisco::MT_APPLICATION);
        }
    } catch (...) {
        // An exception must not leave the subject behind, so it is removed here before the
        // exception travels on.
        changes->removeSubject(subject);
        throw;
    }
    // The subject gives the previous stack back and takes its observer with it.
    changes->removeSubject(subject);
    return answer;
}

bool EnvironmentDlgReceiver::action()
{
    EnvironmentDlg dialog(nullptr);
    if (runModal(dialog) == IDOK) {
        auto* masters = getManagerAs<brisco::CommonMasterManager>();
        // A failed save returns before the base action, so no change is announced.
        if (!saveMaster(masters, brisco::CoreMain::getActiveProductID(), brisco::MT_CODE))
            return false;
    }
    return Reciver::action();
}

}  // namespace veltro
