#include "design/wndmanager.h"

#include <memory>

#include "framework/kernel/dlgbar.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/tabsheet.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/maintree.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cdockbar.h"
#include "platform/mfc/cframewnd.h"
#include "platform/win/resource.h"
#include "platform/win/window.h"

namespace tarnel {

namespace {

constexpr unsigned TREE_SLOT = 0;
constexpr unsigned RESULT_SLOT = 1;
constexpr UINT TREE_BAR_ID = 141;
constexpr UINT RESULT_BAR_ID = 140;
constexpr UINT FIND_RESULT_ID = 1000;

veltro::Observer* firstChild(veltro::Observer* observer)
{
    auto* composite = dynamic_cast<veltro::ObserverComposite*>(observer);
    return composite ? composite->indexOf(0) : nullptr;
}

void dock(CFrameWnd* frame, veltro::DlgBar* bar, UINT side)
{
    bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    bar->EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(bar, side);
}

}  // namespace

WndManager::WndManager(brisco::MANAGER_TYPE type) : WindowManager(type) {}

WndManager::~WndManager()
{
    releaseBars();
}

CWnd* WndManager::showWnd(unsigned type, veltro::Observer* observer, unsigned id)
{
    switch (type) {
    case TREE_BAR:
        return createTreeControlBar(type, observer, id);
    case RESULT_BAR:
        return createResultControlBar(type, observer, id);
    case TAB_DIALOG:
        return createTabDialog(type, observer, id);
    case FIND_RESULT:
        return createFindResultWnd(type, observer, id);
    default:
        return createView(type, observer, id);
    }
}

bool WndManager::destroyAllWnd()
{
    for (WindowType& entry : getWndList()) {
        if (entry.window && ::IsWindow(entry.window->GetSafeHwnd()))
            entry.window->DestroyWindow();
    }
    getWndList().clear();
    releaseBars();
    return true;
}

void WndManager::releaseBars()
{
    // The entries go with their bars: an entry that outlived its bar would hand
    // out an observer whose windows are gone.
    for (unsigned slot : {TREE_SLOT, RESULT_SLOT}) {
        CWnd*& bar = extraWindow(slot);
        if (bar && ::IsWindow(bar->GetSafeHwnd()))
            bar->DestroyWindow();
        delete bar;
        bar = nullptr;
    }
    m_treeBar.reset();
    m_resultBar.reset();
}

veltro::Observer* WndManager::getMainTreeObserver()
{
    return m_treeBar ? firstChild(m_treeBar->observer) : nullptr;
}

veltro::Observer* WndManager::getResultBarObserver()
{
    return m_resultBar ? dynamic_cast<veltro::ObserverComposite*>(m_resultBar->observer) : nullptr;
}

CFrameWnd* WndManager::getMainFrame()
{
    return dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
}

CWnd* WndManager::createView(unsigned, veltro::Observer*, unsigned)
{
    // The views of this edition (file list, XML input, thumbnails, previews,
    // the relate-preview split) are not built yet: no window is made.
    return nullptr;
}

CWnd* WndManager::createViewFileList(unsigned, veltro::Observer*, unsigned)
{
    return nullptr;
}

CWnd* WndManager::createViewRelatePreviewSplit(unsigned, veltro::Observer*, unsigned)
{
    return nullptr;
}

void WndManager::recordBar(std::optional<WindowType>& entry, unsigned slot, WindowType bar)
{
    if (entry)
        destroyWnd(entry->window);
    entry = bar;
    extraWindow(slot) = bar.window;
    getWndList().push_back(bar);
}

CWnd* WndManager::createTreeControlBar(unsigned type, veltro::Observer* observer, unsigned id)
{
    CFrameWnd* frame = getMainFrame();
    if (!frame || !observer)
        return nullptr;
    if (m_treeBar && m_treeBar->id == id) {
        auto* bar = static_cast<veltro::DlgBar*>(m_treeBar->window);
        frame->ShowControlBar(bar, TRUE, FALSE);
        return bar->getDlg();
    }
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    auto bar = std::make_unique<veltro::DlgBar>();
    // The bar takes its dialog only once it is made.
    auto owned = std::make_unique<veltro::MainTree>();
    if (!bar->Create(frame, owned.get(), "", TREE_BAR_ID, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT,
                     FALSE))
        return nullptr;
    veltro::MainTree* tree = owned.release();
    observer->setTargetWindow(bar.get());
    if (veltro::Observer* child = firstChild(observer))
        child->setTargetWindow(tree);
    recordBar(m_treeBar, TREE_SLOT, {type, bar.get(), observer, id});
    dock(frame, bar.release(), AFX_IDW_DOCKBAR_LEFT);
    return tree;
}

CWnd* WndManager::createResultControlBar(unsigned type, veltro::Observer* observer, unsigned id)
{
    CFrameWnd* frame = getMainFrame();
    if (!frame || !observer)
        return nullptr;
    if (m_resultBar && m_resultBar->id == id) {
        auto* bar = static_cast<veltro::DlgBar*>(m_resultBar->window);
        frame->ShowControlBar(bar, TRUE, FALSE);
        return bar;
    }
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    auto bar = std::make_unique<veltro::DlgBar>();
    observer->setTargetWindow(bar.get());
    auto tabs = std::make_unique<veltro::TabDialog>();
    if (!bar->Create(frame, tabs.get(), "", RESULT_BAR_ID, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP,
                     TRUE)) {
        observer->setTargetWindow(nullptr);
        return nullptr;
    }
    tabs.release();
    recordBar(m_resultBar, RESULT_SLOT, {type, bar.get(), observer, id});
    veltro::DlgBar* docked = bar.release();
    dock(frame, docked, AFX_IDW_DOCKBAR_BOTTOM);
    docked->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    return docked;
}

CWnd* WndManager::createTabDialog(unsigned, veltro::Observer* observer, unsigned)
{
    if (!observer)
        return nullptr;
    auto* dialog = new veltro::TabDialog;
    observer->setTargetWindow(dialog);
    return dialog;
}

CWnd* WndManager::createFindResultWnd(unsigned, veltro::Observer*, unsigned)
{
    CWnd* main = AfxGetMainWnd();
    auto page = std::make_unique<veltro::FindResultWnd>();
    if (!main || !page->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), main, FIND_RESULT_ID))
        return nullptr;
    return page.release();
}

}  // namespace tarnel
