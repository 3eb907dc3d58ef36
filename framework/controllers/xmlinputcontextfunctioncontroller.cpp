#include "framework/controllers/xmlinputcontextfunctioncontroller.h"

#include <memory>
#include <optional>

#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/linkreferencecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/xmlinput/xmlinputobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::IPelna;

namespace {

using frameworkids::PREVIEW;
using frameworkids::APP_OPEN;
using frameworkids::PROPERTY;
using frameworkids::LINK_REFERENCE;
using frameworkids::ALL_FILES;

bool runInProcess(unsigned id, std::unique_ptr<CommandParameter> bag)
{
    std::unique_ptr<ICommand> command(createCommandWithParameter(id, bag.get()));
    if (!command)
        return false;
    bag.release();
    return runInProcessCommand(command.get());
}

}  // namespace

int XMLInputContextFunctionController::OnCommand(unsigned id, void*)
{
    if (!isActive())
        return 0;
    switch (id) {
    case PREVIEW: return onPreview() ? 1 : 0;
    case APP_OPEN: return onAppOpen() ? 1 : 0;
    case PROPERTY: return onProperty() ? 1 : 0;
    case LINK_REFERENCE: return onLinkRef() ? 1 : 0;
    default: return 0;
    }
}

int XMLInputContextFunctionController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (!isActive())
        return 0;
    switch (cmdUI->m_nID) {
    case PREVIEW: return onUpdatePreview(cmdUI) ? 1 : 0;
    case APP_OPEN: return onUpdateAppOpen(cmdUI) ? 1 : 0;
    case PROPERTY: return onUpdateProperty(cmdUI) ? 1 : 0;
    case LINK_REFERENCE: return onUpdateLinkRef(cmdUI) ? 1 : 0;
    default: return 0;
    }
}

unsigned XMLInputContextFunctionController::getSelectObjctID()
{
    try {
        auto* view = dynamic_cast<XMLInputObserver*>(getTargetObserver());
        return view ? view->getSelPelnaObjectID() : 0;
    } catch (...) {
        return 0;
    }
}

IPelna* XMLInputContextFunctionController::focusedObject()
{
    return getManagerAs<brisco::ObjectManager>()->getIPelna(getSelectObjctID());
}

bool XMLInputContextFunctionController::runWithPath(unsigned id, bool handledWithoutFile)
{
    IPelna* object = focusedObject();
    if (!object)
        return true;
    if (!object->hasRole(brisco::ROLE_REALFILE))
        return handledWithoutFile;
    auto bag = std::make_unique<CommandParameter>(COMMAND_TYPE{getProductID(), id, 0});
    bag->setParameter("Path", new std::string(getFilePath(object)), nullptr);
    runInProcess(id, std::move(bag));
    return true;
}

bool XMLInputContextFunctionController::onAppOpen()
{
    // Another controller may open what is no real file.
    return runWithPath(APP_OPEN, false);
}

bool XMLInputContextFunctionController::onProperty()
{
    return runWithPath(PROPERTY, true);
}

bool XMLInputContextFunctionController::onUpdateAppOpen(CCmdUI* cmdUI)
{
    const unsigned id = getSelectObjctID();
    IPelna* object = id ? nullptr : getManagerAs<brisco::ObjectManager>()->getIPelna(0);
    cmdUI->Enable(id != 0 || (object && object->hasRole(brisco::ROLE_CONTROLFILE)) ? TRUE : FALSE);
    return true;
}

bool XMLInputContextFunctionController::onUpdateProperty(CCmdUI* cmdUI)
{
    return onUpdateAppOpen(cmdUI);
}

bool XMLInputContextFunctionController::onPreview()
{
    IPelna* object = focusedObject();
    if (!object)
        return true;
    auto bag = std::make_unique<CommandParameter>(COMMAND_TYPE{getProductID(), PREVIEW, 0});
    bag->setTarget(new unsigned(object->getID()));
    runInProcess(PREVIEW, std::move(bag));
    return true;
}

bool XMLInputContextFunctionController::onUpdatePreview(CCmdUI* cmdUI)
{
    bool enable = false;
    try {
        const unsigned id = getSelectObjctID();
        IPelna* object = id ? getManagerAs<brisco::ObjectManager>()->getIPelna(id) : nullptr;
        enable = object && (object->hasRole(brisco::ROLE_CONTROLFILE) ||
                            (object->hasRole(brisco::ROLE_REALFILE) && object->hasRole(brisco::ROLE_XMLDATA)));
    } catch (...) {
        enable = false;
    }
    cmdUI->Enable(enable ? TRUE : FALSE);
    return true;
}

bool XMLInputContextFunctionController::onLinkRef()
{
    IPelna* object = focusedObject();
    if (!object || !object->hasRole(brisco::ROLE_REALFILE))
        return true;
    chooseLinkTarget(getProductID(), object, getFilePath(object), getFilterString(object),
                     [this](const std::string& path) { return checkRegistFilePath(path); });
    return true;
}

bool XMLInputContextFunctionController::onUpdateLinkRef(CCmdUI* cmdUI)
{
    IPelna* object = focusedObject();
    if (!object)
        return true;
    cmdUI->Enable(object->hasRole(brisco::ROLE_REALFILE) && !object->hasRole(brisco::ROLE_SCHEMA) ? TRUE : FALSE);
    return true;
}

std::string XMLInputContextFunctionController::getFilterString(IPelna* object)
{
    const std::optional<std::string> filter = linkFilter(getProductID(), object);
    if (!filter)
        return {};
    return filter->empty() ? loadFrameworkString(ALL_FILES) + "(*.*)|*.*||" : *filter;
}

std::string XMLInputContextFunctionController::getFileName(IPelna* object)
{
    return object->getName();
}

std::string XMLInputContextFunctionController::getFilePath(IPelna* object)
{
    return dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
}

IPelna* XMLInputContextFunctionController::getParentIPelna()
{
    IPelna* object = focusedObject();
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

bool XMLInputContextFunctionController::checkRegistFilePath(std::string path)
{
    return isFreeInFolder(getParentIPelna(), path);
}

}  // namespace veltro
