/*
 * Routes a check command by its id and drives one full data check from start to end. The ids to
 * check come either from the command's bag or from a modal dialog, and are copied into the worker
 * thread. The worker then runs under a modal progress dialog, so action does not return before the
 * run is finished or stopped. A completed run ends in the base class action, as do the result
 * commands.
 */
#include "framework/commands/datacheckreciver.h"

#include <list>
#include <new>

#include "core/runtime/managerfetch.h"
#include "framework/commands/datacheckthread.h"
#include "framework/dialogs/datacheckdlg.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/threadmanager.h"
#include "framework/panes/progressdlg.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::DATA_CHECK;
constexpr unsigned RESULT_SAVE = 32849;
constexpr unsigned RESULT_CLEAR_LAST = 32853;

// The first value of a key, or `absent` when the bag has none.
template <typename T>
T firstValue(CommandParameter* bag, const char* key, T absent)
{
    // The bag keeps untyped pointers, so T must be the type stored under the key.
    std::list<void*>* values = bag->getParameter(key);
    if (!values || values->empty() || !values->front())
        return absent;
    return *static_cast<T*>(values->front());
}

}  // namespace

DataCheckReciver::DataCheckReciver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

bool DataCheckReciver::action()
{
    CommandParameter* bag = getParameter();
    if (!bag)
        return false;
    const unsigned id = bag->getType().commandId;
    if (id == DATA_CHECK)
        return onDataCheck();
    // For example 32851 goes to onDefault, while 32854 is answered with true without the base
    // action.
    if (id >= RESULT_SAVE && id <= RESULT_CLEAR_LAST)
        return onDefault();
    return true;
}

bool DataCheckReciver::onDefault()
{
    return Reciver::action();
}

bool DataCheckReciver::onDataCheck()
{
    CommandParameter* bag = getParameter();
    const unsigned target = firstValue<unsigned>(bag, "Target", 0);
    if (target == 0)
        return Reciver::action();

    std::list<unsigned> ids;
    // With the flag set, the ids are taken as sent and no dialog opens; null entries are dropped,
    // and a missing list leaves the run with nothing to check.
    if (firstValue<bool>(bag, "GeneralBool", false)) {
        if (std::list<void*>* values = bag->getParameter("ObjectID")) {
            for (void* value : *values) {
                if (value)
                    ids.push_back(*static_cast<unsigned*>(value));
            }
        }
    } else {
        pelna::ResourceModuleScope resources(frameworkModule());
        DataCheckDlg dialog(mainwindow::get());
        dialog.setPreselection(target);
        if (dialog.DoModal() != IDOK)
            return false;
        ids = dialog.getTargets();
    }

    auto* threads = brisco::fetchManager<ThreadManager>(getProductID(), ThreadManager::MANAGER_ID);
    auto* worker = dynamic_cast<DataCheckThread*>(threads->getThread(DataCheckThread::THREAD_TYPE));
    if (!worker)
        return false;
    // Has to precede the progress dialog, since the run walks this list and takes its size as the
    // progress range.
    worker->set(ids);
    {
        pelna::ResourceModuleScope resources(frameworkModule());
        ProgressDlg progress(mainwindow::get());
        progress.setTitle("データチェック中...");
        progress.setThread(worker);
        progress.DoModal();
        // A worker that the dialog did not see to its end is stopped before it is reused.
        if (!progress.isDone())
            worker->stopAndWait();
    }
    // Comes after the block, because a running worker still uses the progress window to report its
    // end.
    worker->clearThread();
    worker->clearProgressWnd();
    return Reciver::action();
}

DataCheckCommand::DataCheckCommand(COMMAND_TYPE type) : ICommand(type) {}

Reciver* DataCheckCommand::createReceiver()
{
    return new (std::nothrow) DataCheckReciver(getMement(), getParameter());
}

}  // namespace veltro
