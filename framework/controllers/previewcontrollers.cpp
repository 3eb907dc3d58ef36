#include "framework/controllers/previewcontrollers.h"

#include <list>
#include <memory>
#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/treecontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/filelistobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::IPelna;

IPelna* firstSelected(Controller& controller)
{
    auto* view = dynamic_cast<FileListObserver*>(controller.getTargetObserver());
    std::list<unsigned> rows;
    if (!view || !view->getSelectFiles(rows) || rows.empty())
        return nullptr;
    return getManagerAs<brisco::ObjectManager>()->getIPelna(rows.front());
}

namespace {

using frameworkids::PREVIEW;
using frameworkids::APP_OPEN;
using frameworkids::PROPERTY;

// Runs a command over a bag of its own in process; the command and the bag go with it.
bool runOwnBag(unsigned id, std::unique_ptr<CommandParameter> bag)
{
    std::unique_ptr<ICommand> command(createCommandWithParameter(id, bag.get()));
    if (!command)
        return false;
    bag.release();
    return runInProcessCommand(command.get());
}

// Runs `id` with "Path" of the first selected row when it is a real file;
// false while the list is not active or the row is not one.
bool runOnFirstRealFile(Controller& controller, unsigned productId, unsigned id)
{
    if (!controller.isActive())
        return false;
    IPelna* object = firstSelected(controller);
    if (!object)
        return true;
    if (!object->hasRole(brisco::ROLE_REALFILE))
        return false;
    auto bag = std::make_unique<CommandParameter>(COMMAND_TYPE{productId, id, 0});
    bag->setParameter("Path",
                      new std::string(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath()),
                      nullptr);
    runOwnBag(id, std::move(bag));
    return true;
}

}  // namespace

int FilePreViewController::OnCommand(unsigned id, void* extra)
{
    return id == PREVIEW && action(extra) ? 1 : 0;
}

int FilePreViewController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == PREVIEW && onUpdatePreview(cmdUI) ? 1 : 0;
}

bool FilePreViewController::action(void* extra)
{
    // A request's bag is the controller's once it takes it.
    std::unique_ptr<CommandParameter> request(static_cast<CommandParameter*>(extra));
    auto* objects = getManagerAs<brisco::ObjectManager>();
    const unsigned* target = request ? getFirstParameter<unsigned>(request.get(), "Target") : nullptr;
    IPelna* object = nullptr;
    if (target) {
        object = objects->getIPelna(*target);
    } else if (brisco::TreeNode* node = TreeController::getSelectNode()) {
        object = node->getReference();
    }
    // An id that names no object previews nothing.
    if (!object)
        return request != nullptr;
    auto bag = std::make_unique<CommandParameter>(COMMAND_TYPE{getProductID(), PREVIEW, 0});
    bag->setTarget(new unsigned(object->getID()));
    runOwnBag(PREVIEW, std::move(bag));
    return true;
}

bool FilePreViewController::onUpdatePreview(CCmdUI* cmdUI)
{
    bool enable = false;
    try {
        auto* windows = getManagerAs<WindowManager>();
        brisco::TreeNode* node = windows->getMainTreeObserver() ? TreeController::getSelectNode() : nullptr;
        IPelna* object = node ? node->getReference() : nullptr;
        enable = object && (object->hasRole(brisco::ROLE_CONTROLFILE) ||
                            (object->hasRole(brisco::ROLE_REALFILE) && object->hasRole(brisco::ROLE_XMLDATA)));
    } catch (...) {
        enable = false;
    }
    cmdUI->Enable(enable ? TRUE : FALSE);
    return true;
}

int updateForSelectedRow(Controller& controller, CCmdUI* cmdUI)
{
    if (!controller.isActive())
        return 0;
    auto* view = dynamic_cast<FileListObserver*>(controller.getTargetObserver());
    std::list<unsigned> rows;
    if (!view || !view->getSelectFiles(rows))
        return 1;
    if (rows.empty()) {
        cmdUI->Enable(FALSE);
        return 1;
    }
    cmdUI->Enable(TRUE);
    IPelna* object = getManagerAs<brisco::ObjectManager>()->getIPelna(rows.front());
    return object && object->hasRole(brisco::ROLE_REALFILE) ? 1 : 0;
}

int FileListPreViewController::OnCommand(unsigned id, void*)
{
    return id == PREVIEW && onPreview() ? 1 : 0;
}

int FileListPreViewController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == PREVIEW && onUpdatePreview(cmdUI) ? 1 : 0;
}

bool FileListPreViewController::onPreview()
{
    if (!isActive())
        return false;
    IPelna* object = firstSelected(*this);
    if (!object)
        return true;
    auto bag = std::make_unique<CommandParameter>(COMMAND_TYPE{getProductID(), PREVIEW, 0});
    bag->setTarget(new unsigned(object->getID()));
    runOwnBag(PREVIEW, std::move(bag));
    return true;
}

bool FileListPreViewController::onUpdatePreview(CCmdUI* cmdUI)
{
    return updateForSelectedRow(*this, cmdUI) != 0;
}

int FileListAppOpenController::OnCommand(unsigned id, void*)
{
    return id == APP_OPEN && onAppOpen() ? 1 : 0;
}

int FileListAppOpenController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == APP_OPEN && onUpdateAppOpen(cmdUI) ? 1 : 0;
}

bool FileListAppOpenController::onAppOpen()
{
    return runOnFirstRealFile(*this, getProductID(), APP_OPEN);
}

bool FileListAppOpenController::onUpdateAppOpen(CCmdUI* cmdUI)
{
    return updateForSelectedRow(*this, cmdUI) != 0;
}

int FileListPropertyController::OnCommand(unsigned id, void*)
{
    return id == PROPERTY && onProperty() ? 1 : 0;
}

int FileListPropertyController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return cmdUI->m_nID == PROPERTY && onUpdateProperty(cmdUI) ? 1 : 0;
}

// A row that is no real file gets no property sheet, and the command counts as handled.
bool FileListPropertyController::onProperty()
{
    if (!isActive())
        return false;
    runOnFirstRealFile(*this, getProductID(), PROPERTY);
    return true;
}

bool FileListPropertyController::onUpdateProperty(CCmdUI* cmdUI)
{
    return updateForSelectedRow(*this, cmdUI) != 0;
}

}  // namespace veltro
