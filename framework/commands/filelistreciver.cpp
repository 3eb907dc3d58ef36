/*
 * Builds the subject and observer of a file list, opens their window and registers the subject
 * with the ChangeManager. The subject belongs to this function until registration succeeds; a
 * failure after the window opened takes the window down again.
 */
#include "framework/commands/filelistreciver.h"

#include <memory>

#include "framework/commands/filelistsubject.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/filelistobserver.h"
#include "platform/mfc/cwnd.h"

namespace veltro {

namespace {
constexpr unsigned FILE_LIST_VIEW = 4;
}

bool FileListReciver::action()
{
    auto subject = std::make_unique<FileListSubject>(getProductID());
    auto* observer = new FileListObserver;
    subject->attachObserver(observer);
    auto* windows = getManagerAs<WindowManager>();
    const unsigned* folder = getFirstParameter<unsigned>(getParameter(), "Target");
    CWnd* window = windows->showWnd(FILE_LIST_VIEW, observer, folder ? *folder : 0);
    // The folder's list is open already: it was brought forward.
    if (!window)
        return true;
    auto* changes = getManagerAs<ChangeManager>();
    // The order matters: the subject is registered only once its first update has worked.
    if (!subject->initUpdate() || !changes->appendSubject(subject.get())) {
        windows->destroyWnd(window);
        window->DestroyWindow();
        return false;
    }
    // Given up only now, since the ChangeManager holds the subject from here on.
    subject.release();
    return Reciver::action();
}

}  // namespace veltro
