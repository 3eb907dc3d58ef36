/*
 * Carries one search from the dialog to its last hit. The dialog fills the start bag, the result
 * bar is brought up if hidden, and a subject for the chosen kind is registered with the change
 * manager. The start request then gives that subject its targets and text, and a loop sends one
 * request per hit. The subject lives for this one run.
 */
#include "framework/commands/findreciver.h"

#include <memory>
#include <string>

#include "core/runtime/coremain.h"
#include "framework/commands/findsubjects.h"
#include "framework/dialogs/finddlg.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/findresultobservers.h"
#include "framework/panes/resultobserver.h"
#include "platform/mfc/cwnd.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr unsigned SHOW_RESULT_BAR = 24783;
using frameworkids::FILE_HIT;
using frameworkids::DATA_HIT;
using frameworkids::SEARCH_START;
using frameworkids::CLEAR;

// The object id goes in as a heap copy under the bag's target, where the hit's receiver looks for
// it.
CommandParameter* hitBag(unsigned productId, unsigned id, unsigned objectId)
{
    auto* bag = new CommandParameter({productId, id, 0});
    bag->setTarget(new unsigned(objectId));
    return bag;
}

// Keeps a search subject registered for one run; the change manager deletes it.
class RegisteredSubject {
public:
    RegisteredSubject(ChangeManager* changes, Subject* subject) : m_changes(changes), m_subject(subject)
    {
        subject->attachObserver(new FindObserver);
        m_changes->appendSubject(subject);
        // The subject has to be known to the change manager before the start request goes out,
        // because its filter gets the candidates and the find string from that request.
        subject->initUpdate();
    }
    ~RegisteredSubject() { m_changes->removeSubject(m_subject); }
    RegisteredSubject(const RegisteredSubject&) = delete;
    RegisteredSubject& operator=(const RegisteredSubject&) = delete;

private:
    ChangeManager* m_changes;
    Subject* m_subject;
};

}  // namespace

bool FindReciver::action()
{
    auto search = std::make_unique<CommandParameter>(COMMAND_TYPE{getProductID(), SEARCH_START, 0});
    auto* changes = getManagerAs<ChangeManager>();
    int kind = FindDlg::FILE_SEARCH;
    {
        pelna::ResourceModuleScope resources(frameworkModule());
        FindDlg dialog;
        const unsigned* selected = getFirstParameter<unsigned>(getParameter(), "Target");
        dialog.setCurrentObject(selected ? *selected : 0);
        dialog.setParameter(search.get());
        // Cancelling is no failure: the command answers true, but skips the base class action. The
        // unique_ptr still owns the start bag here and frees it.
        if (dialog.DoModal() != IDOK)
            return true;
        kind = dialog.getKind();
    }
    auto* bar = dynamic_cast<ResultObserver*>(getManagerAs<WindowManager>()->getResultBarObserver());
    CWnd* barWindow = bar ? bar->getTargetWindow() : nullptr;
    if (!barWindow)
        return false;
    if ((barWindow->GetStyle() & WS_VISIBLE) == 0)
        mainwindow::sendRequest(SHOW_RESULT_BAR, nullptr);

    Subject* subject = nullptr;
    if (kind == FindDlg::DATA_SEARCH)
        subject = new FindDataSubject(getProductID());
    else
        subject = new FindFileSubject(getProductID());
    {
        // The scope ends before the base action runs, and with it the registration; the subject
        // must not be used after that.
        RegisteredSubject registered(changes, subject);
        // Start comes before the clear request and both before the first hit, so that hits land in
        // an emptied result. The bag is given away here.
        mainwindow::sendRequest(SEARCH_START, search.release());
        mainwindow::sendRequest(CLEAR, new CommandParameter({getProductID(), CLEAR, 0}));
        if (kind == FindDlg::DATA_SEARCH)
            runDataSearch(subject);
        else
            runFileSearch(subject);
    }
    return Reciver::action();
}

bool FindReciver::runFileSearch(Subject* subject)
{
    auto* files = static_cast<FindFileSubject*>(subject);
    bool more = files->findFile();
    // The body runs before the test, so a search without a hit still sends one request, with
    // object id 0. With two hits it sends two, and the failing third look-up ends the loop.
    do {
        mainwindow::sendRequest(FILE_HIT, hitBag(getProductID(), FILE_HIT, files->getFindObject()));
    } while (more && (more = files->findNextFile()));
    return true;
}

bool FindReciver::runDataSearch(Subject* subject)
{
    auto* data = static_cast<FindDataSubject*>(subject);
    // With false the subject sends the result row itself while it looks for the hit, so the row
    // goes out ahead of the DATA_HIT request below.
    bool more = data->findData(false);
    do {
        CommandParameter* bag = hitBag(getProductID(), DATA_HIT, data->getFindObject());
        bag->setParameter("ElementName", new std::string(data->getFindElement()), nullptr);
        mainwindow::sendRequest(DATA_HIT, bag);
    } while (more && (more = data->findNextData(false)));
    return true;
}

}  // namespace veltro
