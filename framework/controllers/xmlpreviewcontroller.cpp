/*
 * Turns the preview's tool buttons into in-process notifications and keeps their enabled and
 * checked states. The four handled commands all run through processDefaultCommond(), which takes
 * the shown object from the target observer's subject and sends it along under the button's id.
 * The check marks are not stored here: they are read from the observer at each update, so they
 * follow what the preview really shows.
 */
#include "framework/controllers/xmlpreviewcontroller.h"

#include <memory>

#include "core/runtime/ipelna.h"
#include "framework/commands/filepreviewsubject.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/panes/filepreviewobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::XML_SAVE;
using frameworkids::XML_RELOAD;
constexpr unsigned GO_BACK = 32860;
constexpr unsigned GO_FORWARD = 32861;
using frameworkids::XML_PLAIN;
using frameworkids::XML_STYLE_SHEET;

}  // namespace

int XmlPreViewController::OnCommand(unsigned id, void*)
{
    switch (id) {
    // The handlers return bool, which becomes 1 for handled or 0 for not handled.
    case XML_SAVE: return onSaveXML();
    case XML_RELOAD: return onReload();
    case XML_PLAIN: return onPreviewByXML();
    case XML_STYLE_SHEET: return onPreviewByXSL();
    default: return 0;
    }
}

int XmlPreViewController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    switch (cmdUI->m_nID) {
    case XML_SAVE:
    case XML_RELOAD:
    case GO_BACK:
    case GO_FORWARD:
        cmdUI->Enable(TRUE);
        return 1;
    case XML_PLAIN: return onUpdateXML(cmdUI);
    case XML_STYLE_SHEET: return onUpdateXSL(cmdUI);
    default: return 0;
    }
}

bool XmlPreViewController::processDefaultCommond(unsigned id)
{
    // The observer is tested first because getSubject() is called through it. A missing observer
    // or a subject of another kind ends the command as handled, with nothing sent.
    auto* subject = getTargetObserver() ? dynamic_cast<FilePreViewSubject*>(getTargetObserver()->getSubject()) : nullptr;
    if (!subject)
        return true;
    auto* bag = new CommandParameter({getProductID(), id, 0});
    // A subject without an object still sends the notification, only with no target set, so
    // receivers must be ready for that.
    if (brisco::IPelna* object = subject->getIPelna())
        bag->setTarget(object);
    std::unique_ptr<ICommand> change(createChangeCommand(getProductID(), id, 0, bag));
    if (!change) {
        // With no command to take the bag over, it is still owned here. The failure is silent and
        // the button counts as handled.
        delete bag;
        return true;
    }
    runInProcessCommand(change.get());
    return true;
}

bool XmlPreViewController::onPreviewByXSL()
{
    return processDefaultCommond(XML_STYLE_SHEET);
}

bool XmlPreViewController::onPreviewByXML()
{
    return processDefaultCommond(XML_PLAIN);
}

bool XmlPreViewController::onSaveXML()
{
    return processDefaultCommond(XML_SAVE);
}

bool XmlPreViewController::onReload()
{
    return processDefaultCommond(XML_RELOAD);
}

bool XmlPreViewController::styleSheetShown()
{
    auto* observer = dynamic_cast<FilePreViewObserver*>(getTargetObserver());
    // False also covers a missing observer or one of another type, so callers that need to tell
    // these cases apart must test the observer themselves.
    return observer && observer->isStyleSheetShown();
}

bool XmlPreViewController::onUpdateXML(CCmdUI* cmdUI)
{
    // Only an existing but inactive preview declines the update. With no observer at all the
    // button is still enabled, but unchecked.
    if (getTargetObserver() && !isActive())
        return false;
    cmdUI->Enable(TRUE);
    // The observer is tested again because styleSheetShown() is false without one, which would
    // otherwise put a check mark on plain XML.
    cmdUI->SetCheck(getTargetObserver() && !styleSheetShown() ? 1 : 0);
    return true;
}

bool XmlPreViewController::onUpdateXSL(CCmdUI* cmdUI)
{
    if (getTargetObserver() && !isActive())
        return false;
    cmdUI->Enable(TRUE);
    cmdUI->SetCheck(styleSheetShown() ? 1 : 0);
    return true;
}

}  // namespace veltro
