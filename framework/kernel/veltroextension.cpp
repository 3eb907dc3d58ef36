#include "framework/kernel/veltroextension.h"

#include <memory>

#include "core/runtime/managerfetch.h"
#include "framework/kernel/exitwndproc.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/kernel/statusbarwithprogress.h"
#include "platform/mfc/cframewnd.h"
#include "platform/win/resource.h"

namespace veltro {

namespace {

const unsigned menuDomains[] = {24576, 24676, 24776, 24876, 24976, 25076, 25176, 25276,
                                28672, 28673, 28674, 28675, 28676};

struct ToolBarEntry {
    unsigned kind;
    unsigned short id;
};
const ToolBarEntry toolBars[] = {{0, 128}, {3, 146}, {4, 130}, {3, 142}, {4, 142}, {3, 103}, {8, 138}};

const UINT indicators[] = {0, 59142, 59137, 59138, 59139};

constexpr UINT STATUS_BAR_ID = 59393;  // AFX_IDW_STATUS_BAR
constexpr WPARAM REGISTER_HOOK = 2;

}  // namespace

VeltroExtension::VeltroExtension() = default;
VeltroExtension::~VeltroExtension() = default;

VeltroExtension& VeltroExtension::instance()
{
    static VeltroExtension extension;
    return extension;
}

const std::string& VeltroExtension::getName()
{
    static const std::string name = "Framework Module";
    return name;
}

const std::string& VeltroExtension::getComment()
{
    static const std::string comment = "Framework Module";
    return comment;
}

HINSTANCE VeltroExtension::getModuleHandle()
{
    return frameworkModule();
}

bool VeltroExtension::load(unsigned productId)
{
    setProductID(productId);
    return registerMenu() && registerToolBar() && createStatusBar() && registerExitProc();
}

bool VeltroExtension::registerMenu()
{
    auto* resources = brisco::fetchManager<ResourceManager>(getProductID(), ResourceManager::MANAGER_ID);
    for (unsigned domain : menuDomains) {
        if (!resources->setMenu(domain, static_cast<unsigned short>(domain), getModuleHandle()))
            return false;
    }
    return true;
}

bool VeltroExtension::registerToolBar()
{
    auto* resources = brisco::fetchManager<ResourceManager>(getProductID(), ResourceManager::MANAGER_ID);
    if (!getModuleHandle())
        return false;
    for (const ToolBarEntry& entry : toolBars)
        resources->setToolBar(entry.kind, entry.id, getModuleHandle());
    return true;
}

bool VeltroExtension::createStatusBar()
{
    auto bar = std::make_unique<StatusBarWithProgress>(100);
    bool created = false;
    {
        pelna::ResourceModuleScope scope(getModuleHandle());
        CWnd* main = mainwindow::get();
        created = main && bar->Create(main, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, STATUS_BAR_ID) &&
                  bar->SetIndicators(indicators, static_cast<int>(std::size(indicators)));
    }
    if (auto* frame = dynamic_cast<CFrameWnd*>(mainwindow::get()))
        frame->EnableDocking(CBRS_ALIGN_ANY);
    if (created)
        m_statusBar = std::move(bar);
    return created;
}

bool VeltroExtension::registerExitProc()
{
    HWND main = mainwindow::handle();
    if (!main)
        return false;
    // The frame owns the hook from here on.
    ::SendMessage(main, WM_USER, REGISTER_HOOK, reinterpret_cast<LPARAM>(static_cast<CCmdTarget*>(new ExitWndProc)));
    return true;
}

}  // namespace veltro
