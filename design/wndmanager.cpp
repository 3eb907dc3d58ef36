/*
 * Makes, records and closes the edition's windows. showWnd picks a create method by window type,
 * and showPreviewWnd picks one by the code the master gives for a file extension. Single-view MDI
 * children go through openChild, which activates a child already open for the same type and id
 * instead of making a second. The two docked bars go through recordBar, which keeps each in an
 * entry, an extra slot and the window list; releaseBars clears entries and slots together.
 * Observers are told their window through setTargetWindow, and tab dialogs and result pages are
 * left to the caller.
 */
#include "design/wndmanager.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "design/designmodule.h"
#include "design/gtarncommand.h"
#include "design/mdichildwndex.h"
#include "design/previewdxfview.h"
#include "design/previeworgview.h"
#include "design/previewpdfview.h"
#include "design/previewxmlview.h"
#include "framework/kernel/dlgbar.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/kernel/tabsheet.h"
#include "framework/panes/avviewx.h"
#include "framework/panes/filelistwnd.h"
#include "framework/panes/rzmreferview.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/maintree.h"
#include "framework/panes/pdfcontrol.h"
#include "framework/xmlinput/xmlinputview.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cdockbar.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cmdiframewnd.h"
#include "platform/mfc/csplitterwnd.h"
#include "platform/text/cp932.h"
#include "platform/win/dropfiles.h"
#include "platform/win/error.h"
#include "platform/win/registry.h"
#include "platform/win/resource.h"
#include "platform/win/shell.h"
#include "platform/win/window.h"

namespace tarnel {

namespace {

// Slot numbers for extraWindow. releaseBars names both in its loop, so a further slot has to be
// added there too.
constexpr unsigned TREE_SLOT = 0;
constexpr unsigned RESULT_SLOT = 1;
constexpr UINT TREE_BAR_ID = 141;
constexpr UINT RESULT_BAR_ID = 140;
constexpr UINT FIND_RESULT_ID = 1000;
constexpr UINT PROBE_ID = 1000;
constexpr unsigned FILE_NOT_FOUND = 61317;
constexpr unsigned DXF_VIEWER_MISSING = 61324;
constexpr unsigned PDF_VIEWER_MISSING = 61325;
constexpr unsigned VIEWER_NOT_STARTED = 24713;

// Answers of previewCode besides the master's codes.
constexpr int NO_ENTRY = -1;
// Both answers are negative to stay apart from the codes 0 to 3 that showPreviewWnd handles.
// NO_ENTRY falls into its default case, while NO_MASTER gives no window.
constexpr int NO_MASTER = -2;

// Whether the outside controls could be made once, for the whole process.
bool pdfControlMade = false;
bool dxfControlMade = false;

// Makes a control of that kind once as a hidden probe in the main window.
template <class Control>
bool probe(bool& made, CWnd* main)
{
    // Success alone is remembered: after a failed attempt the flag stays false and the next
    // preview tries again.
    if (!made) {
        Control control;
        made = control.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), main, PROBE_ID) != FALSE;
        if (made)
            control.DestroyWindow();
    }
    return made;
}

// Looks the id up in the active product's object manager. Callers check the result for null before
// they ask for a role.
brisco::IPelna* objectOf(unsigned id)
{
    return brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

// Carries the result out of the EnumWindows callback, which has just one LPARAM to pass data
// through.
struct GtarnSearch {
    HWND found = nullptr;
};

// Stops at the first window whose title contains the name in either case. TRUE goes on to the next
// window, FALSE ends the enumeration. A window without a title leaves the zeroed buffer empty and
// is passed over.
BOOL findGtarn(HWND window, LPARAM lParam)
{
    char title[256] = {};
    ::GetWindowText(window, title, sizeof title);
    if (cp932::toUpper(title).find("G-TARN") == std::string::npos)
        return TRUE;
    reinterpret_cast<GtarnSearch*>(lParam)->found = window;
    return FALSE;
}

// The default value of a key of the classes hive; "" when the key or value is missing.
std::string classesDefault(const std::string& key, DWORD limit)
{
    HKEY opened = nullptr;
    if (::RegOpenKeyEx(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS)
        return "";
    // One zero byte more than the registry call may fill, so a value stored without its terminator
    // still ends as a string. With a limit of 64 the buffer has 65 bytes, and a longer value makes
    // the query fail and gives "".
    std::vector<BYTE> data(limit + 1, 0);
    DWORD size = limit;
    const LONG result = ::RegQueryValueEx(opened, nullptr, nullptr, nullptr, data.data(), &size);
    ::RegCloseKey(opened);
    if (result != ERROR_SUCCESS)
        return "";
    return std::string(reinterpret_cast<const char*>(data.data()));
}

// The open command the CAD product registered for its files; "" when none is registered.
std::string registeredGtarnCommand()
{
    // Two lookups: the extension's default value names a class, and the command is read below that
    // class. If ".qmf" held "Cad.File", the second key would be "Cad.File\shell\open\command".
    const std::string progId = classesDefault(".qmf", 64);
    return progId.empty() ? std::string() : classesDefault(progId + "\\shell\\open\\command", 260);
}

// Null if the observer is null or is not a composite, since the dynamic_cast yields null in both
// cases.
veltro::Observer* firstChild(veltro::Observer* observer)
{
    auto* composite = dynamic_cast<veltro::ObserverComposite*>(observer);
    return composite ? composite->indexOf(0) : nullptr;
}

// Call it after the bar's window exists. EnableDocking has to come before DockControlBar, and the
// frame must have docking enabled as well.
void dock(CFrameWnd* frame, veltro::DlgBar* bar, UINT side)
{
    bar->SetBarStyle(bar->GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    bar->EnableDocking(CBRS_ALIGN_ANY);
    frame->DockControlBar(bar, side);
}

}  // namespace

WndManager::WndManager(brisco::MANAGER_TYPE type) : WindowManager(type) {}

// Frees the bars if destroyAllWnd was not called first; after it the slots are null and this does
// nothing.
WndManager::~WndManager()
{
    releaseBars();
}

// The id tells windows of one type apart. Previews of single files come in through showPreviewWnd
// instead, because their kind depends on the file extension.
CWnd* WndManager::showWnd(unsigned type, veltro::Observer* observer, unsigned id)
{
    switch (type) {
    case TREE_BAR:
        return createTreeControlBar(type, observer, id);
    case RESULT_BAR:
        return createResultControlBar(type, observer, id);
    case XML_INPUT:
        return createXMLInputView(type, observer, id);
    case TAB_DIALOG:
        return createTabDialog(type, observer, id);
    case FIND_RESULT:
        return createFindResultWnd(type, observer, id);
    case THUMBNAIL:
        return createThumbNailWnd(type, observer, id);
    default:
        return createView(type, observer, id);
    }
}

bool WndManager::destroyAllWnd()
{
    // A view that goes asks to be taken off the list: walk a copy.
    const std::list<WindowType> entries = getWndList();
    for (const WindowType& entry : entries) {
        // The copy may still name a child that deleted itself earlier in the loop, so isWnd is
        // asked before the pointer is used.
        if (entry.window && isWnd(entry.window) && ::IsWindow(entry.window->GetSafeHwnd()))
            entry.window->DestroyWindow();
    }
    // The bars are in the list too, so their windows are destroyed by the loop; releaseBars then
    // deletes the objects and empties the slots.
    getWndList().clear();
    releaseBars();
    return true;
}

// The matching entry is dropped before the base class closes the window, so the observer getters
// answer null for a bar that is going.
bool WndManager::destroyWnd(CWnd* window)
{
    if (m_treeBar && m_treeBar->window == window)
        m_treeBar.reset();
    if (m_resultBar && m_resultBar->window == window)
        m_resultBar.reset();
    return WindowManager::destroyWnd(window);
}

void WndManager::releaseBars()
{
    // The entries go with their bars: an entry that outlived its bar would hand
    // out an observer whose windows are gone.
    for (unsigned slot : {TREE_SLOT, RESULT_SLOT}) {
        // A reference to the slot, so the null assigned below is stored in the slot itself and a
        // second call finds nothing to delete.
        CWnd*& bar = extraWindow(slot);
        if (bar && ::IsWindow(bar->GetSafeHwnd()))
            bar->DestroyWindow();
        delete bar;
        bar = nullptr;
    }
    m_treeBar.reset();
    m_resultBar.reset();
}

// The tree bar is recorded with a composite observer, and the one wanted here is its first child,
// which has the tree dialog as target.
veltro::Observer* WndManager::getMainTreeObserver()
{
    return m_treeBar ? firstChild(m_treeBar->observer) : nullptr;
}

// Unlike the tree's getter, this hands out the recorded composite itself; an observer of another
// kind gives null.
veltro::Observer* WndManager::getResultBarObserver()
{
    return m_resultBar ? dynamic_cast<veltro::ObserverComposite*>(m_resultBar->observer) : nullptr;
}

// Null when there is no main window or when it is not a frame, so the callers test the result.
CFrameWnd* WndManager::getMainFrame()
{
    return dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
}

// Returns the new MDI child, or null both on failure and when the window was already open and has
// just been activated. The view is handed out through made on success alone, so a caller must
// check the return value before using it.
CWnd* WndManager::openChild(unsigned type, veltro::Observer* observer, unsigned id, UINT resource,
                            CRuntimeClass* viewClass, bool initialise, CView** made)
{
    CFrameWnd* main = getMainFrame();
    if (!main)
        return nullptr;
    // Makes the framework module the source of resources until the method returns; LoadFrame below
    // depends on it for the frame's resource.
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    // The recorded window is the MDI child, so its parent is the MDI client, which takes
    // WM_MDIACTIVATE with the child's handle in wParam.
    if (CWnd* open = getWnd(type, id)) {
        ::SendMessage(::GetParent(open->GetSafeHwnd()), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(open->GetSafeHwnd()), 0);
        return nullptr;
    }
    auto* mdi = dynamic_cast<CMDIFrameWnd*>(main);
    if (!mdi || !mdi->m_hWndMDIClient)
        return nullptr;
    std::unique_ptr<CObject> object(RUNTIME_CLASS(MDIChildWndEx)->CreateObject());
    auto* child = dynamic_cast<MDIChildWndEx*>(object.get());
    if (!child)
        return nullptr;
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    context.m_pCurrentFrame = main;
    // A child whose window was made deletes itself when it goes; one that never
    // got a window is deleted here.
    const BOOL created = child->LoadFrame(resource, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, &context);
    if (created || child->GetSafeHwnd())
        object.release();
    if (!created)
        return nullptr;
    // LoadFrame creates the view from the context's class and gives it the id AFX_IDW_PANE_FIRST,
    // so it can be looked up by that id.
    auto* view = dynamic_cast<CView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST));
    if (!view) {
        child->DestroyWindow();
        return nullptr;
    }
    // Recorded before the initial update, so code that runs during it already finds the child
    // under its type and id.
    getWndList().push_back({type, child, observer, id});
    // The preview types pass false, and their view is then neither shown nor given its initial
    // update here.
    if (initialise) {
        view->ShowWindow(SW_SHOW);
        view->OnInitialUpdate();
    }
    child->SetActiveView(view);
    child->RecalcLayout();
    // The list holds the frame, but the observer gets the view, since that is the window it works
    // with.
    if (observer)
        observer->setTargetWindow(view);
    if (made)
        *made = view;
    return child;
}

// Types that neither showWnd nor this switch knows get null, and nothing is recorded for them.
CWnd* WndManager::createView(unsigned type, veltro::Observer* observer, unsigned id)
{
    switch (type) {
    case FILE_LIST:
        return createViewFileList(type, observer, id);
    case RELATE_PREVIEW_SPLIT:
        return createViewRelatePreviewSplit(type, observer, id);
    default:
        return nullptr;
    }
}

CWnd* WndManager::createViewFileList(unsigned type, veltro::Observer* observer, unsigned id)
{
    using veltro::FileListWnd;
    return openChild(type, observer, id, FILE_LIST_RESOURCE, RUNTIME_CLASS(FileListWnd), true);
}

// Works like openChild but fills the MDI child with a splitter of two panes, preview on the left
// and reference view on the right. The list and the observer get the splitter, not the child, and
// the splitter is also what is returned.
CWnd* WndManager::createViewRelatePreviewSplit(unsigned type, veltro::Observer* observer, unsigned id)
{
    pelna::ResourceModuleScope resources(veltro::frameworkModule());
    if (CWnd* open = getWnd(type, id)) {
        // The recorded window is the splitter, so the way to the MDI client is one step longer
        // than in openChild: splitter, child, client.
        const HWND child = ::GetParent(open->GetSafeHwnd());
        ::SendMessage(::GetParent(child), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
        return nullptr;
    }
    auto* mdi = dynamic_cast<CMDIFrameWnd*>(getMainFrame());
    if (!mdi || !mdi->m_hWndMDIClient)
        return nullptr;
    std::unique_ptr<CObject> object(RUNTIME_CLASS(MDIChildWndEx)->CreateObject());
    auto* child = dynamic_cast<MDIChildWndEx*>(object.get());
    if (!child)
        return nullptr;
    CCreateContext context;
    context.m_pCurrentFrame = mdi;
    const BOOL created = child->LoadFrame(FILE_LIST_RESOURCE, WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr, &context);
    if (created || child->GetSafeHwnd())
        object.release();
    if (!created)
        return nullptr;
    auto splitter = std::make_unique<CSplitterWnd>();
    // One row and two columns. The splitter takes the id of the frame's first pane, so the frame's
    // layout stretches it over the client area.
    if (!splitter->CreateStatic(child, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST)) {
        child->DestroyWindow();
        return nullptr;
    }
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    brisco::IPelna* shown = objects->getIPelna(id);
    const std::string name = shown ? shown->getName() : std::string();
    // The part after the last dot decides, in either case: "plan.v2.PDF" gives "PDF" and the PDF
    // view. A name without a dot, or an id without an object, gets the other view.
    const std::string::size_type dot = name.find_last_of('.');
    const bool pdf = dot != std::string::npos && ::strcasecmp(name.c_str() + dot + 1, "pdf") == 0;
    CCreateContext panes;
    panes.m_pCurrentFrame = child;
    if (!splitter->CreateView(0, 0, pdf ? RUNTIME_CLASS(CPreviewPDFView) : RUNTIME_CLASS(CPreviewOrgView), SIZE{200, 0},
                              &panes) ||
        !splitter->CreateView(0, 1, &veltro::CRZMReferView::classCRZMReferView, SIZE{0, 0}, &panes)) {
        // The local pointer still owns the splitter object here, so its window is destroyed before
        // the child that contains it.
        splitter->DestroyWindow();
        child->DestroyWindow();
        return nullptr;
    }
    auto* left = dynamic_cast<CView*>(splitter->GetPane(0, 0));
    CWnd* right = splitter->GetPane(0, 1);
    getWndList().push_back({type, splitter.get(), observer, id});
    if (observer) {
        observer->setTargetWindow(splitter.get());
        // Child 0 of a composite observer follows the preview and child 1 the right pane. A plain
        // observer knows the splitter alone.
        if (auto* composite = dynamic_cast<veltro::ObserverComposite*>(observer)) {
            if (veltro::Observer* preview = composite->indexOf(0))
                preview->setTargetWindow(left);
            if (veltro::Observer* thumbnails = composite->indexOf(1))
                thumbnails->setTargetWindow(right);
        }
    }
    child->SetActiveView(left);
    child->RecalcLayout();
    // Taken before the move, which leaves the smart pointer empty; from then on the child owns the
    // splitter.
    CSplitterWnd* made = splitter.get();
    child->addSplitter(std::move(splitter));
    CRect client;
    made->GetClientRect(&client);
    // The left pane gets 60 percent of the width: 900 pixels give 900 * 60 / 100 = 540.
    // Multiplying first keeps the integer division from yielding 0. The width is known only after
    // the child's layout above, and the new column takes effect with the RecalcLayout below.
    made->SetColumnInfo(0, std::max(0L, static_cast<long>(client.Width()) * 60 / 100), 0);
    made->RecalcLayout();
    return made;
}

CWnd* WndManager::createXMLInputView(unsigned type, veltro::Observer* observer, unsigned id)
{
    return openChild(type, observer, id, XML_INPUT_RESOURCE, &veltro::XMLInputView::classXMLInputView, true);
}

CWnd* WndManager::createThumbNailWnd(unsigned type, veltro::Observer* observer, unsigned id)
{
    return openChild(type, observer, id, PREVIEW_RESOURCE, &veltro::CRZMReferView::classCRZMReferView, true);
}

// Looks the extension up in the code master and returns the number stored with it. The first
// matching entry decides.
int WndManager::previewCode(const std::string& extension)
{
    const unsigned productId = brisco::CoreMain::getActiveProductID();
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(productId, brisco::CommonMasterManager::MANAGER_ID);
    brisco::CommonMasterOperator codes(masters->getMaster({productId, brisco::MT_CODE}), false);
    if (!codes.initData())
        return NO_MASTER;
    std::vector<brisco::MasterData> entries;
    codes.getData(entries, "拡張子", "");
    for (const brisco::MasterData& entry : entries) {
        const std::string data = entry.getParam(brisco::CommonMasterOperator::PRT_DATA).toString();
        // Letter case does not count but length does: "PDF" matches "pdf", while "pdfx" does not.
        if (data.size() == extension.size() && cp932::equalsNoCase(data, extension)) {
            try {
                // stoi throws on text without a leading number or on a number too large for int;
                // such an entry counts as code 0.
                return std::stoi(entry.getParam(brisco::CommonMasterOperator::PRT_DISP).toString());
            } catch (const std::exception&) {
                return 0;
            }
        }
    }
    return NO_ENTRY;
}

CWnd* WndManager::showPreviewWnd(unsigned type, veltro::Observer* observer, std::string extension, unsigned id)
{
    const int code = previewCode(extension);
    switch (code) {
    case NO_MASTER:
        return nullptr;
    // Code 0 does not settle the view: the object's role does. Without an object there is nothing
    // to show.
    case 0: {
        brisco::IPelna* object = objectOf(id);
        if (!object)
            return nullptr;
        if (object->hasRole(brisco::ROLE_CONTROLFILE))
            return createXMLView(type, observer, id);
        return createETCView(type, observer, id);
    }
    case 1:
        return createPDFView(type, observer, id);
    case 2:
        return createDXFView(type, observer, id);
    case 3:
        return createSTEPView(type, observer, id);
    // Extensions missing from the master arrive here as NO_ENTRY, together with codes above 3.
    default:
        return createETCView(type, observer, id);
    }
}

CWnd* WndManager::createXMLView(unsigned type, veltro::Observer* observer, unsigned id)
{
    CView* view = nullptr;
    CWnd* child = openChild(type, observer, id, PREVIEW_RESOURCE, RUNTIME_CLASS(CPreviewXMLView), false, &view);
    // A child that was already open also comes back as null, so its toolbar is not built a second
    // time.
    if (!child)
        return nullptr;
    auto* resources = brisco::fetchActiveManager<veltro::ResourceManager>(veltro::ResourceManager::MANAGER_ID);
    // The static_cast relies on the view class passed to openChild just above; the two must be
    // changed together.
    resources->getToolBar(type, getMainFrame(), &static_cast<CPreviewXMLView*>(view)->getReBar(),
                          observer ? observer->getSubject() : nullptr);
    return child;
}

CWnd* WndManager::createPDFView(unsigned type, veltro::Observer* observer, unsigned id)
{
    CFrameWnd* main = getMainFrame();
    if (!main)
        return nullptr;
    // Tested before the child is opened, so a missing control leads to a message and not to an
    // empty frame.
    if (!probe<veltro::CPdf>(pdfControlMade, main)) {
        veltro::frameworkMessageBox(veltro::loadFrameworkString(PDF_VIEWER_MISSING), MB_OK);
        return nullptr;
    }
    return openChild(type, observer, id, PREVIEW_RESOURCE, RUNTIME_CLASS(CPreviewPDFView), false);
}

CWnd* WndManager::createDXFView(unsigned type, veltro::Observer* observer, unsigned id)
{
    CFrameWnd* main = getMainFrame();
    if (!main)
        return nullptr;
    // Has its own flag, so the DXF control is tested independently of the PDF control.
    if (!probe<veltro::CAvViewX>(dxfControlMade, main)) {
        veltro::frameworkMessageBox(veltro::loadFrameworkString(DXF_VIEWER_MISSING), MB_OK);
        return nullptr;
    }
    return openChild(type, observer, id, PREVIEW_RESOURCE, RUNTIME_CLASS(CPreviewDXFView), false);
}

// Hands the file to the outside CAD program instead of showing it here, so null is the answer even
// when that worked. A window is returned only when no such program runs and none is registered.
CWnd* WndManager::createSTEPView(unsigned type, veltro::Observer* observer, unsigned id)
{
    brisco::IPelna* object = objectOf(id);
    // getRole is called below without a further test, so the role must be confirmed first.
    if (!object || !object->hasRole(brisco::ROLE_REALFILE))
        return nullptr;
    const std::string path = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath();
    std::error_code ec;
    // The overload with an error code does not throw; a path that cannot be examined counts as not
    // found.
    if (!std::filesystem::exists(path, ec)) {
        std::string text = veltro::loadFrameworkString(FILE_NOT_FOUND);
        // Puts the path in place of the first "%s". A text without the mark is shown unchanged.
        const size_t at = text.find("%s");
        if (at != std::string::npos)
            text.replace(at, 2, path);
        veltro::frameworkMessageBox(text, MB_OK);
        return nullptr;
    }
    GtarnSearch search;
    ::EnumWindows(findGtarn, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        // Without the CAD program, which is one of another platform, the preview says so in its place.
        if (registeredGtarnCommand().empty())
            return createETCView(type, observer, id);
        createGtarnViewer(path);
        return nullptr;
    }
    RECT place{};
    ::GetWindowRect(search.found, &place);
    // The file is dropped on the middle of the program's window: edges 100 and 500 across, 200 and
    // 400 down, give the point (300, 300).
    const POINT centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    ::PostMessage(search.found, WM_DROPFILES, reinterpret_cast<WPARAM>(pelna::makeDrop({path}, centre, false)), 0);
    ::SetWindowPos(search.found, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER);
    return nullptr;
}

CWnd* WndManager::createCSVView(unsigned, veltro::Observer*, unsigned)
{
    return nullptr;
}

CWnd* WndManager::createETCView(unsigned type, veltro::Observer* observer, unsigned id)
{
    return openChild(type, observer, id, PREVIEW_RESOURCE, RUNTIME_CLASS(CPreviewOrgView), false);
}

bool WndManager::createGtarnViewer(std::string path)
{
    if (path.empty())
        return false;
    const std::string registered = registeredGtarnCommand();
    if (registered.empty())
        return false;
    // The first element is the program and the rest are its arguments, so an empty result means
    // there is nothing to start.
    const std::vector<std::string> command = pelna::splitParameters(gtarnCommandLine(registered, path));
    std::error_code ec;
    std::string arguments;
    // The split removed the quotes, so each argument is quoted again to keep its spaces: a b and c
    // become "a b" "c".
    for (size_t i = 1; i < command.size(); ++i)
        arguments += (i > 1 ? " \"" : "\"") + command[i] + "\"";
    // Only a program is started: a registered command that names none is not opened some other way.
    const bool program = !command.empty() && ::access(command[0].c_str(), X_OK) == 0 &&
                         std::filesystem::is_regular_file(command[0], ec);
    const HINSTANCE started =
        program ? ::ShellExecute(nullptr, "open", command[0].c_str(), arguments.c_str(), nullptr, SW_SHOW) : nullptr;
    // ShellExecute reports success with a value above 32. The null set when no program was found
    // counts as 0, so both failures end in the same message.
    if (reinterpret_cast<INT_PTR>(started) <= 32) {
        pelna::ResourceModuleScope resources(designModule());
        AfxMessageBox(pelna::loadString(designModule(), VIEWER_NOT_STARTED).c_str(), MB_OK | MB_ICONWARNING);
    }
    return false;
}

// Takes over a finished bar: the entry serves the observer getters, the slot is what releaseBars
// deletes, and the list serves lookups and closing.
void WndManager::recordBar(std::optional<WindowType>& entry, unsigned slot, WindowType bar)
{
    // A bar recorded under another id gives way first. destroyWnd resets this same entry, which is
    // why the new one is stored afterwards.
    if (entry)
        destroyWnd(entry->window);
    entry = bar;
    extraWindow(slot) = bar.window;
    getWndList().push_back(bar);
}

// Keeps one folder tree bar in the frame and returns its dialog, not the bar. Without a frame or
// an observer nothing is made.
CWnd* WndManager::createTreeControlBar(unsigned type, veltro::Observer* observer, unsigned id)
{
    CFrameWnd* frame = getMainFrame();
    if (!frame || !observer)
        return nullptr;
    // The same id brings the existing bar back into view; another id goes on to build a new bar
    // that replaces it.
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
    // A composite's first child follows the tree dialog, while the composite itself follows the
    // bar.
    if (veltro::Observer* child = firstChild(observer))
        child->setTargetWindow(tree);
    // Recording comes before release(), since it needs the pointer; afterwards the slot is
    // responsible for the bar.
    recordBar(m_treeBar, TREE_SLOT, {type, bar.get(), observer, id});
    dock(frame, bar.release(), AFX_IDW_DOCKBAR_LEFT);
    return tree;
}

// Follows the same course as the tree bar, but returns the bar itself and leaves a new one hidden.
// Calling again with the same id is what shows it.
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
    // Set before Create, so the observer already knows its bar while the bar and its tab dialog
    // are being made. That is why the failure path has to set it back to null: the bar is deleted
    // there.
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
    // Hidden after docking, so the bar has its place at the bottom when it is shown later. The
    // other flags leave position, size, order and activation alone.
    docked->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE);
    return docked;
}

// The dialog is in no list, and destroyAllWnd does not reach it; whoever asked for it has to
// delete it.
CWnd* WndManager::createTabDialog(unsigned, veltro::Observer* observer, unsigned)
{
    if (!observer)
        return nullptr;
    auto* dialog = new veltro::TabDialog;
    observer->setTargetWindow(dialog);
    return dialog;
}

// Makes a hidden page of zero size below the main window, for the caller to put into a tab. The
// observer is not told, and the page is not recorded.
CWnd* WndManager::createFindResultWnd(unsigned, veltro::Observer*, unsigned)
{
    CWnd* main = AfxGetMainWnd();
    auto page = std::make_unique<veltro::FindResultWnd>();
    // The test for the main window comes first, so Create is not reached without a parent; on
    // either failure the page object is freed here.
    if (!main || !page->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 0, 0), main, FIND_RESULT_ID))
        return nullptr;
    return page.release();
}

}  // namespace tarnel
