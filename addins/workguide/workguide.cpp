/*
 * Registers the add-in's command, controller, menu and toolbar with the product's managers, and
 * shows, hides or creates the guide window when the command arrives. A command passes from
 * GuideViewController through runAddInCommand to GuideViewReceiver, which does the work on the
 * window. The add-in singleton holds the one shared pointer to that window: GuideFrame sets it on
 * construction and clears it on destruction, and the other classes ask for it there. load() must
 * come before the rest, since the product id it stores is what the managers are fetched by, and
 * unload() takes the controller and the menu out again.
 */
#include "addins/workguide/workguide.h"

#include <memory>

#include "addins/frame/addinframe.h"
#include "addins/frame/addincommandrun.h"
#include "addins/workguide/guidelistview.h"
#include "addins/workguide/workguideids.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/custumtoolbar.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/kernel/windowmanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/mfc/ccreatecontext.h"
#include "platform/win/htmlhelp.h"
#include "platform/win/message.h"
#include "platform/win/module.h"

namespace workguide {

namespace {

// Where the guide window opens, every time a new one is made.
const RECT GUIDE_RECT{700, 50, 1250, 500};

}  // namespace

workguide* workguide::getInstance()
{
    return addinframe::singleton<workguide>();
}

workguide::workguide() = default;

const std::string& workguide::getName()
{
    static const std::string name("workguide");
    return name;
}

const std::string& workguide::getComment()
{
    static const std::string comment("ガイド表示");
    return comment;
}

HINSTANCE workguide::getModuleHandle()
{
    return PELNA_THIS_MODULE();
}

GuideFrame* workguide::getGuideFrame()
{
    return getInstance()->getGuideFrameWnd();
}

std::string workguide::getMasterFullPath() const
{
    return brisco::CoreMain::getMasterPath(m_productId);
}

// The product id is stored before the registrations because each of them fetches its manager with
// it. They run from left to right, and the first one that returns false ends the chain and makes
// load() fail.
bool workguide::load(unsigned productId)
{
    if (!IAddIn::load(productId))
        return false;
    setProductID(productId);
    return loadMaster() && registerExtCommand() && registerController() && registerMenuTemplate();
}

bool workguide::registerExtCommand()
{
    auto* utils = brisco::fetchManager<veltro::CommandUtils>(m_productId, veltro::CommandUtils::MANAGER_ID);
    return utils->setExtensionCommand({GUIDE_COMMAND, getModuleHandle(), false});
}

// The controller belongs to the unique_ptr until the manager has accepted it, so a refusal deletes
// it here. After that m_controller is the owning pointer, and removeController() does the
// deleting.
bool workguide::registerController()
{
    auto* controllers =
        brisco::fetchManager<veltro::ControllerManager>(m_productId, veltro::ControllerManager::MANAGER_ID);
    auto controller = std::make_unique<GuideViewController>(m_productId);
    if (!controllers->appendController(controller.get())) {
        m_controller = nullptr;
        return false;
    }
    m_controller = controller.release();
    return true;
}

bool workguide::unload() const
{
    removeController();
    return removeMenuTemplate();
}

// The controller leaves the manager before it is deleted, so the manager is not left with a
// dangling pointer. Setting the member to null makes a second call do nothing. The cast is needed
// because unload() is const in the interface.
bool workguide::removeController() const
{
    auto* controllers =
        brisco::fetchManager<veltro::ControllerManager>(m_productId, veltro::ControllerManager::MANAGER_ID);
    auto* self = const_cast<workguide*>(this);
    if (self->m_controller) {
        controllers->removeController(self->m_controller);
        delete self->m_controller;
        self->m_controller = nullptr;
    }
    return true;
}

bool workguide::removeMenuTemplate() const
{
    auto* resources = brisco::fetchManager<veltro::ResourceManager>(m_productId, veltro::ResourceManager::MANAGER_ID);
    // Names the same menu and module handle that registerMenuTemplate() passed to setMenu.
    resources->eraseMenu(addinframe::TOOLS_MENU, addinframe::TOOLS_MENU, PELNA_THIS_MODULE());
    return true;
}

bool registerMenuTemplate()
{
    workguide* addIn = workguide::getInstance();
    auto* resources =
        brisco::fetchManager<veltro::ResourceManager>(addIn->getProductID(), veltro::ResourceManager::MANAGER_ID);
    if (!resources->setMenu(addinframe::TOOLS_MENU, addinframe::TOOLS_MENU, addIn->getModuleHandle()))
        return false;
    // The Part builds the bar here and hands it to the main window at once;
    // here the resource manager asks for it (createToolBar) when it builds the
    // main window's bars, so a window that takes no bars leaves none behind.
    return resources->setToolBar(0, IDR_GUIDE_TOOLBAR, addIn->getModuleHandle());
}

// The caller owns the returned bar. Null comes back without a parent or when the window cannot be
// created, and in the second case the unique_ptr frees the half-made bar.
CWnd* createGuideToolBar(CWnd* parent)
{
    if (!parent)
        return nullptr;
    auto bar = std::make_unique<veltro::CustumToolBar>();
    {
        // Covers the creation and the filling of the bar and ends with the inner block, so the
        // module's resources are in force no longer than that.
        const addinframe::ResourceScope scope(workguide::getInstance()->getModuleHandle());
        if (!bar->CreateEx(parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect(0, 0, 0, 0),
                           AFX_IDW_TOOLBAR))
            return nullptr;
        // The button carries the command id itself, so pressing it takes the same way as the menu
        // item.
        const UINT buttons[] = {GUIDE_COMMAND};
        bar->SetButtons(buttons, 1);
        bar->SetButtonText(0, "ガイド表示");
        bar->SetButtonIcon(0, "help-contents");
    }
    bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    bar->SetButtonWidth(10, 100);
    return bar.release();
}

// A return of 0 lets the command go on to others. Closing the project returns it on purpose, even
// after the window was destroyed, because the project still has to be closed elsewhere.
int GuideViewController::OnCommand(unsigned id, void*)
{
    if (id == CLOSE_PROJECT_COMMAND) {
        closeGuideFrame();
        return 0;
    }
    if (id == GUIDE_COMMAND)
        return action() ? 1 : 0;
    return 0;
}

int GuideViewController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != GUIDE_COMMAND)
        return 0;
    auto* windows = brisco::fetchManager<veltro::WindowManager>(getProductID(), veltro::WindowManager::MANAGER_ID);
    const bool open = windows->getMainTreeObserver() != nullptr;
    cmdUI->Enable(open ? TRUE : FALSE);
    // The close of the project is taken by the framework's controller before this one hears of
    // it; the toolbar button's update, which runs while the frame is idle, closes the window then.
    if (!open)
        closeGuideFrame();
    return open ? 1 : 0;
}

bool GuideViewController::action()
{
    return addinframe::runAddInCommand(*this, GUIDE_COMMAND, addinframe::RunMode::InProcess);
}

// DestroyWindow also deletes the frame, whose destructor clears the shared pointer. A repeated
// call, as from each update while no project is open, therefore finds null and does nothing.
void GuideViewController::closeGuideFrame()
{
    try {
        if (GuideFrame* frame = workguide::getGuideFrame())
            frame->DestroyWindow();
    } catch (...) {
        // Closing the project goes on whatever the window did.
    }
}

veltro::Reciver* GuideViewCommand::createReceiver()
{
    return new GuideViewReceiver(getMement(), getParameter());
}

bool GuideViewReceiver::action()
{
    showGuideFrame();
    return true;
}

// An existing window is toggled, and its help window, if there is one, is hidden or shown along
// with it. Since the frame is kept, its rows and folding survive. With no window, a new frame is
// built and filled.
void GuideViewReceiver::showGuideFrame()
{
    if (GuideFrame* frame = workguide::getGuideFrame()) {
        const HWND help = frame->helpWindow();
        if (frame->IsWindowVisible()) {
            if (help)
                ::ShowWindow(help, SW_HIDE);
            frame->ShowWindow(SW_HIDE);
        } else {
            if (help)
                ::ShowWindow(help, SW_SHOWNORMAL);
            frame->ShowWindow(SW_SHOWNORMAL);
        }
        return;
    }
    auto* frame = new GuideFrame;
    if (!frame->Create(nullptr, "作業ガイド", WS_OVERLAPPEDWINDOW, GUIDE_RECT, nullptr, nullptr)) {
        // m_bAutoDelete works through the destruction of a window, so a frame that got no window
        // is deleted by hand. Its destructor also clears the pointer that the constructor had
        // already set.
        if (!frame->GetSafeHwnd())
            delete frame;
        return;
    }
    CCreateContext context;
    // The frame was created without a context, so it has no view yet. The view is made here as the
    // first pane, which is the one RecalcLayout fits into the client area.
    context.m_pNewViewClass = RUNTIME_CLASS(CGuideListView);
    auto* view = dynamic_cast<CGuideListView*>(frame->CreateView(&context, AFX_IDW_PANE_FIRST));
    if (!view)
        return;
    view->ShowWindow(SW_SHOW);
    // Called by hand because no document template does it for this frame. The frame is shown last,
    // when the view has had its initial update and the layout is done.
    view->OnInitialUpdate();
    frame->SetActiveView(view);
    frame->RecalcLayout();
    frame->ShowWindow(SW_SHOW);
}

// The frame makes itself known before it has a window, so getGuideFrame() can return it while
// Create is still running.
GuideFrame::GuideFrame()
{
    m_bAutoDelete = TRUE;
    workguide::getInstance()->setGuideFrameWnd(this);
}

// HH_CLOSE_ALL closes the help windows this process has opened, so it is sent just when this frame
// had one. Clearing the shared pointer lets the next command make a new window.
GuideFrame::~GuideFrame()
{
    if (m_helpWindow)
        HtmlHelp(nullptr, nullptr, HH_CLOSE_ALL, 0);
    workguide::getInstance()->setGuideFrameWnd(nullptr);
}

}  // namespace workguide
