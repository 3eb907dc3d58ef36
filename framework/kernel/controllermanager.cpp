/*
 * Holds the controllers of one product and routes commands and UI updates through them.
 * startAsCommandTarget sets it up in order: create fills the list, createWindow makes the hidden
 * window, and the core then receives that window's handle. From then on OnCmdMsg walks the list
 * from the front, where appendController puts new entries. The list owns what is in it: deleteData
 * destroys it, while removeController gives a controller back to its caller.
 */
#include "framework/kernel/controllermanager.h"

#include <algorithm>
#include <vector>

#include "core/runtime/coremain.h"
#include "framework/controllers/appcontrollers.h"
#include "framework/controllers/schemamastercontrollers.h"
#include "framework/controllers/startingcontroller.h"
#include "framework/controllers/templateapplycontroller.h"
#include "framework/controllers/templatedlgcontroller.h"
#include "framework/controllers/assistfilecontroller.h"
#include "framework/controllers/assistfileregregistcontroller.h"
#include "framework/controllers/fileinfoinputcontroller.h"
#include "framework/controllers/filelistcontrollers.h"
#include "framework/controllers/fileremovecontroller.h"
#include "framework/controllers/thumbnailcontroller.h"
#include "framework/controllers/foldercontrollers.h"
#include "framework/controllers/linkreferencecontroller.h"
#include "framework/controllers/newcreatecontroller.h"
#include "framework/controllers/previewcontrollers.h"
#include "framework/controllers/relatecontroller.h"
#include "framework/controllers/renamecontroller.h"
#include "framework/controllers/renumberdatacontroller.h"
#include "framework/controllers/repeatelementeditcontroller.h"
#include "framework/controllers/replacecontroller.h"
#include "framework/controllers/requestrelaycontrollers.h"
#include "framework/controllers/resultbarcontrollers.h"
#include "framework/controllers/treecontroller.h"
#include "framework/controllers/undocontroller.h"
#include "framework/controllers/virtualfilecontroller.h"
#include "framework/controllers/xmlinputcontextfunctioncontroller.h"
#include "framework/controllers/xmlinputcontrollers.h"
#include "framework/controllers/xmlupdatecontroller.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {
constexpr int CODE_COMMAND = 273;  // WM_COMMAND
// MFC sends its update-UI notification under this code, with the CCmdUI as the extra argument.
constexpr int CODE_UPDATE_UI = -1;
constexpr unsigned FOLDER_TREE = 32792;
using frameworkids::FILE_LIST;
constexpr unsigned XML_INPUT_FILE_FUNCTIONS = 24781;
constexpr unsigned FILE_LIST_PREVIEW = 24787;
constexpr unsigned FILE_LIST_APP_OPEN = 24788;
constexpr unsigned FILE_LIST_PROPERTY = 24789;
constexpr unsigned FILE_LIST_LINK_REF = 24795;
using frameworkids::REPEAT_EDIT;
using frameworkids::RENUMBER;
}  // namespace

ControllerManager::ControllerManager(brisco::MANAGER_TYPE type) : PelnaManager(type) {}

ControllerManager::~ControllerManager()
{
    // Called from the destructor, this runs the version of this class even if a derived class
    // overrides deleteData. The window is destroyed here too, while the CWnd base is still intact.
    deleteData();
    if (GetSafeHwnd())
        DestroyWindow();
}

// The controllers registered first are asked last: the fallback first, then
// the application-wide ones in the order the routing relies on.
bool ControllerManager::create()
{
    const unsigned productId = getType().productID;
    try {
        // Each append goes to the front, so the last line of this block is asked first:
        // FileInfoInputController, then RenameController, and DefaultController at the very end.
        // Moving a line changes who gets an id that two controllers handle. Controllers appended
        // after create() come before all of these.
        appendController(new DefaultController(productId));
        appendController(new NewCreateController(productId));
        appendController(new XMLUpdateController(productId));
        appendController(new RelateController(productId));
        appendController(new FileRemoveController(productId));
        appendController(new AllUpdateController(productId));
        appendController(new UserFolderRegistController(productId));
        appendController(new AssistFileController(productId));
        appendController(new UserFolderRemoveController(productId));
        appendController(new AppCloseController(productId));
        appendController(new AppExitController(productId));
        appendController(new CloseViewController(productId));
        appendController(new modinfoController(productId));
        appendController(new ResourceController(productId));
        appendController(new UndoController(productId));
        appendController(new RedoController(productId));
        appendController(new InputModeController(productId));
        appendController(new InputRuleController(productId));
        appendController(new ImageNameUpdateController(productId));
        appendController(new NameUpdateController(productId));
        appendController(new MasterController(productId));
        appendController(new AppMasterController(productId));
        appendController(new EnvironmentDlgController(productId));
        appendController(new SchemaConvertController(productId));
        appendController(new SchemaMasterController(productId));
        appendController(new SchemaDlgGridCheckController(productId));
        appendController(new StartingController(productId));
        appendController(new TemplateApplyController(productId));
        appendController(new TemplateDlgController(productId));
        appendController(new AssistFileRegRegistController(productId));
        appendController(new ReplaceController(productId));
        appendController(new ResultBarController(productId));
        appendController(new ResultContextMenuController(productId));
        appendController(new XMLInputController(productId));
        appendController(new FileListController(productId));
        appendController(new FileListSelectController(productId));
        appendController(new FilePreViewController(productId));
        appendController(new ThumbNailController(productId));
        appendController(new LinkReferenceController(productId));
        appendController(new VirtualFileController(productId));
        appendController(new RegulationFolderRegistController(productId));
        appendController(new RenameController(productId));
        appendController(new FileInfoInputController(productId));
        return true;
    } catch (...) {
        // A failure leaves no half-filled routing behind. The whole list is emptied, including
        // controllers that were appended before create() was called.
        deleteData();
        return false;
    }
}

bool ControllerManager::appendController(Controller* controller)
{
    // The same object must not be listed twice, because deleteData would then delete it twice. The
    // test compares pointers and not types, so calling create() again would add a second full set.
    // On false the list has not taken over the pointer passed in.
    if (std::find(m_controllers.begin(), m_controllers.end(), controller) != m_controllers.end())
        return false;
    m_controllers.push_front(controller);
    return true;
}

Controller* ControllerManager::removeController(Controller* controller)
{
    auto it = std::find(m_controllers.begin(), m_controllers.end(), controller);
    if (it == m_controllers.end())
        return nullptr;
    // Erasing the entry ends the list's ownership; the caller must delete the controller or keep
    // it. A pointer that was not listed gives null above, so the caller can tell the two cases
    // apart.
    m_controllers.erase(it);
    return controller;
}

// The per-view controllers a view asks for by its id.
Controller* ControllerManager::createController(unsigned id, unsigned productId)
{
    // Each call makes a new object that the caller must take over. FILE_LIST therefore yields a
    // FileListController separate from the one create() registers, with a target observer of its
    // own.
    switch (id) {
    case FOLDER_TREE: return new TreeController(productId);
    case FILE_LIST: return new FileListController(productId);
    case FILE_LIST_PREVIEW: return new FileListPreViewController(productId);
    case FILE_LIST_APP_OPEN: return new FileListAppOpenController(productId);
    case FILE_LIST_PROPERTY: return new FileListPropertyController(productId);
    case FILE_LIST_LINK_REF: return new FileListLinkRefController(productId);
    case REPEAT_EDIT: return new RepeatElementEditController(productId);
    case RENUMBER: return new RenumberDataController(productId);
    case XML_INPUT_FILE_FUNCTIONS: return new XMLInputContextFunctionController(productId);
    default: return nullptr;
    }
}

BOOL ControllerManager::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    // Asked only whether someone handles a command: a controller cannot say
    // without running it, so the manager answers for every command it is given.
    if (handlerInfo) {
        // A query runs no controller at all. It is answered for the command code alone, and
        // update-UI or other codes get FALSE.
        if (code != CODE_COMMAND)
            return FALSE;
        handlerInfo->pTarget = this;
        return TRUE;
    }
    // A controller may register or remove controllers while it handles a command. Taken as one
    // block: every notification of a long run of commands comes through here.
    const std::vector<Controller*> controllers(m_controllers.begin(), m_controllers.end());
    if (code == CODE_COMMAND) {
        // The walk uses the copy, so a controller appended by a handler is first asked at the next
        // message, not during this one.
        for (Controller* controller : controllers) {
            if (controller->OnCommand(id, extra))
                return TRUE;
        }
        return FALSE;
    }
    if (code == CODE_UPDATE_UI) {
        // The controllers get this pointer as a CCmdUI and may use it at once, so an update
        // without one ends here.
        if (!extra)
            return FALSE;
        for (Controller* controller : controllers) {
            if (controller->OnUpdateCmdUI(static_cast<CCmdUI*>(extra)))
                return TRUE;
        }
    }
    // Reached when no controller answered the update, and for every code other than the two above,
    // which the controllers never see.
    return FALSE;
}

HWND ControllerManager::getActiveHwnd()
{
    // GetFocus reports only windows of the calling thread's message queue. It gives null when the
    // focus is in another thread or program, and Controller::isActive then answers false.
    return ::GetFocus();
}

bool ControllerManager::createWindow(CWnd* parent)
{
    // WS_CHILD without WS_VISIBLE and an empty rectangle keep the window out of sight; it exists
    // for its handle. A child window needs a parent, so the main window must already be there.
    const RECT empty{0, 0, 0, 0};
    return Create(nullptr, nullptr, WS_CHILD, empty, parent, 0) != FALSE;
}

bool ControllerManager::startAsCommandTarget()
{
    // The order matters: the controllers are in place before the window exists, and the core
    // learns the handle only once both steps succeeded. If only the window fails, the controllers
    // stay in the list until deleteData runs.
    if (!create() || !createWindow(mainwindow::get()))
        return false;
    brisco::CoreMain::appendCommandTarget(getType().productID, GetSafeHwnd());
    return true;
}

bool ControllerManager::deleteData()
{
    bool ok = true;
    while (!m_controllers.empty()) {
        Controller* controller = m_controllers.front();
        // The pointer leaves the list before the delete. A controller whose destructor calls
        // removeController on itself finds nothing, and the loop always moves on. One failed
        // delete makes the result false but does not keep the remaining controllers from being
        // destroyed.
        m_controllers.pop_front();
        try {
            delete controller;
        } catch (...) {
            ok = false;
        }
    }
    return ok;
}

}  // namespace veltro
