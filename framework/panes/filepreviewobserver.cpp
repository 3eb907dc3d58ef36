#include "framework/panes/filepreviewobserver.h"

#include <string>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "framework/commands/filepreviewsubject.h"
#include "framework/commands/managementxmlfile.h"
#include "framework/controllers/xmlpreviewcontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/subject.h"
#include "framework/panes/preview.h"
#include "framework/xmlinput/xmlpreview.h"
#include "platform/mfc/cframewnd.h"

namespace veltro {

namespace {

constexpr unsigned PREVIEW = 24777;
constexpr unsigned REFRESH = 24782;
constexpr unsigned XML_RELOAD = 32859;
constexpr unsigned XML_PLAIN = 32862;
constexpr unsigned XML_STYLE_SHEET = 32863;

void titleFrame(CWnd* view, const std::string& title)
{
    if (CFrameWnd* frame = view->GetParentFrame())
        frame->SetWindowText(title.c_str());
}

}  // namespace

FilePreViewSubject* FilePreViewObserver::previewSubject()
{
    return dynamic_cast<FilePreViewSubject*>(getSubject());
}

bool FilePreViewObserver::initUpdate()
{
    CWnd* view = getTargetWindow();
    if (!view)
        return false;
    if (CFrameWnd* frame = view->GetParentFrame()) {
        frame->Invalidate();
        frame->DrawMenuBar();
    }
    const unsigned productId = getSubject() ? getSubject()->getProductID() : brisco::CoreMain::getActiveProductID();
    appendController(new XmlPreViewController(productId));
    return true;
}

bool FilePreViewObserver::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case PREVIEW:
        return showPreview(bag);
    case REFRESH:
        return refresh();
    case XML_RELOAD:
        return reloadXml();
    case XML_PLAIN:
        return showXmlPlain();
    case XML_STYLE_SHEET:
        return showXmlWithStyleSheet();
    default:
        return false;
    }
}

bool FilePreViewObserver::showPreview(CommandParameter* bag)
{
    auto* objects = getManagerAs<brisco::ObjectManager>();
    FilePreViewSubject* subject = previewSubject();
    if (!subject)
        return false;
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    brisco::IPelna* object = target ? objects->getIPelna(*target) : nullptr;
    if (!object)
        return false;
    if (!subject->getXSLPath().empty()) {
        auto* view = dynamic_cast<CXmlPreview*>(getTargetWindow());
        if (!view)
            return false;
        view->setFilePath(subject->getFilePath());
        view->setDTDPath(subject->getDTDPath());
        view->setXSLPath(subject->getXSLPath());
        view->setIPelna(object);
        view->setStyleSheet(true);
        m_styleSheet = true;
        titleFrame(view, object->getImageName());
        return view->showView();
    }
    auto* view = dynamic_cast<CPreview*>(getTargetWindow());
    if (!view)
        return false;
    view->setFilePath(subject->getFilePath());
    view->setIPelna(object);
    titleFrame(view, object->getName());
    return view->showView();
}

bool FilePreViewObserver::refresh()
{
    FilePreViewSubject* subject = previewSubject();
    if (!subject)
        return false;
    brisco::IPelna* object = subject->getIPelna();
    if (object && object->hasRole(brisco::ROLE_CONTROLFILE))
        return reloadXml();
    auto* view = dynamic_cast<CPreview*>(getTargetWindow());
    return view && view->updateAll();
}

bool FilePreViewObserver::reloadXml()
{
    FilePreViewSubject* subject = previewSubject();
    auto* view = dynamic_cast<CXmlPreview*>(getTargetWindow());
    if (!subject || !view)
        return false;
    if (!writeManagementXml(subject->getIPelna(), subject->getFilePath(), true, m_styleSheet, true))
        return false;
    view->Refresh();
    return true;
}


bool FilePreViewObserver::showXml(bool styleSheet)
{
    FilePreViewSubject* subject = previewSubject();
    auto* view = dynamic_cast<CXmlPreview*>(getTargetWindow());
    if (!subject || !view)
        return false;
    if (!writeManagementXml(subject->getIPelna(), subject->getFilePath(), true, styleSheet, true))
        return false;
    m_styleSheet = styleSheet;
    view->setStyleSheet(styleSheet);
    view->Refresh();
    return true;
}

bool FilePreViewObserver::showXmlWithStyleSheet()
{
    return showXml(true);
}

bool FilePreViewObserver::showXmlPlain()
{
    return showXml(false);
}

}  // namespace veltro
