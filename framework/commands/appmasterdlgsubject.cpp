/*
 * Opens a private command stack when the dialog initialises and cancels it when DIALOG_CANCELLED
 * arrives; other notifications, and a null bag, go to the base Subject.
 */
#include "framework/commands/appmasterdlgsubject.h"

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {
using frameworkids::DIALOG_CANCELLED;
}  // namespace

bool AppMasterDlgSubject::initUpdate()
{
    // Must precede the base call, which fills the observers.
    m_stack.open();
    return Subject::initUpdate();
}

bool AppMasterDlgSubject::update(CommandParameter* bag)
{
    if (bag && bag->getType().commandId == DIALOG_CANCELLED)
        return stackCancel();
    return Subject::update(bag);
}

SubjectFilter* AppMasterDlgSubject::createFilter()
{
    return new AppMasterDlgSubjectFilter(this);
}

bool AppMasterDlgSubject::stackCancel()
{
    return m_stack.cancel();
}

}  // namespace veltro
