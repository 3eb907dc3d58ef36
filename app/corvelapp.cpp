/*
 * Brings the program up as a single instance and takes it down again. InitInstance first settles
 * through a named mutex whether another instance runs; if so, this start sends its command line
 * over the InstanceChannel and ends. Otherwise it makes the frame, runs the update check, loads
 * the core library and binds the core's command target to the frame. Its own command line runs
 * next, and only then does m_started open the queue. Lines from later starts come in through
 * takeRequest and wait in m_requests until the frame is enabled.
 */
#include "app/corvelapp.h"

#include <ctime>
#include <exception>
#include <memory>
#include <string>

#include <QTimer>
#include <QWidget>

#include "app/corvelcommandlineinfo.h"
#include "app/frameplacement.h"
#include "app/instancechannel.h"
#include "app/mainframe.h"
#include "app/splashdlg.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/error.h"
#include "platform/win/kernel.h"
#include "platform/win/module.h"
#include "platform/win/registry.h"
#include "platform/win/resource.h"

namespace {

constexpr const char* INSTANCE_MUTEX = "h_PelnaAssist_PrevInstance";
constexpr const char* CORE_LIBRARY = "pelnabase.so";
constexpr const char* UPDATE_LIBRARY = "QVXLiveUpDate.so";
constexpr const char* PRODUCT_BASE_KEY = "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト";
constexpr UINT MAIN_FRAME = 128;
constexpr UINT ABOUT_BOX = 100;
// How long the start waits at most for the desktop to show the splash.
constexpr int SPLASH_MAPPING_MS = 1000;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT MSG_LOAD_FAILED = 61216;
constexpr UINT MSG_INIT_FAILED = 61217;
constexpr UINT MSG_TARGET_FAILED = 61218;

using InitializeFunc = void (*)(unsigned);
using GetCommandTargetFunc = HWND (*)(unsigned);
using OnlineUpdateFunc = int (*)(const char*);

// A missing export comes back as null, so callers test the result before the call. Nothing checks
// the signature: Function has to match what the library really exports.
template <class Function>
Function exportOf(HMODULE module, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// A message of the program's string table with its "%s" filled in order.
std::string message(UINT id, const std::string& first = {}, const std::string& second = {})
{
    std::string text = pelna::loadString(AfxGetInstanceHandle(), id);
    // An argument left out is empty, so its placeholder vanishes instead of being shown. A text
    // with fewer placeholders ends the loop early.
    for (const std::string* argument : {&first, &second}) {
        const std::string::size_type at = text.find("%s");
        if (at == std::string::npos)
            break;
        text.replace(at, 2, *argument);
    }
    return text;
}

// The libraries of the program lie beside it.
std::string besideProgram(const char* fileName)
{
    const std::string program = pelna::moduleFileName(nullptr);
    const std::string::size_type cut = program.rfind('/');
    // The slash stays with the folder: for "/opt/p/app" cut is 6, and substr(0, 7) gives "/opt/p/"
    // to put before the file name.
    return cut == std::string::npos ? std::string(fileName) : program.substr(0, cut + 1) + fileName;
}

void showError(const std::string& text)
{
    AfxMessageBox(text.c_str(), MB_OK | MB_ICONERROR);
}

std::string systemText(DWORD code)
{
    // Zeroed, so that a code for which no text is found gives an empty string.
    char buffer[512] = {};
    FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0, buffer, sizeof buffer, nullptr);
    return buffer;
}

}  // namespace

// The product's name titles the message boxes and names the user's settings.
CCorvelApp::CCorvelApp() : CWinApp("Pelnaアシスト")
{
    mapCommand(ID_APP_ABOUT, [this] { OnAppAbout(); });
}

// Defined here because the header only declares InstanceChannel and QTimer, and unique_ptr needs
// the complete types to delete them.
CCorvelApp::~CCorvelApp() = default;

BOOL CCorvelApp::InitInstance()
{
    if (!checkPrevInstance())
        return FALSE;
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("QVX\\Q-Arc");

    auto* frame = new CMainFrame;
    m_pMainWnd = frame;
    if (!frame->LoadFrame(MAIN_FRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, nullptr))
        return FALSE;

    // ParseParam counts parameters over the whole process, not per object, to place its blanks. A
    // start therefore parses once: here, or in checkPrevInstance when another instance runs.
    CorvelCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    const std::time_t started = std::time(nullptr);

    auto splash = std::make_unique<CSplashDlg>();
    if (splash->Create(nullptr)) {
        splash->ShowWindow(SW_SHOW);
        splash->UpdateWindow();
        // The desktop maps the splash only once events run; the wait below runs none.
        pelna::mfc::waitUntilOnScreen(splash->GetSafeHwnd(), SPLASH_MAPPING_MS);
    }

    // Set after parsing, so that the shell command opens or creates no document whatever the
    // arguments were. They reach the frame later as one line, through runStartingLine.
    commandLine.m_nShellCommand = CCommandLineInfo::FileNothing;
    if (!ProcessShellCommand(commandLine))
        return FALSE;
    // readPackageCode looks the package up under this number, so it is set before the update
    // check.
    m_productId = PRODUCT;
    if (!callOnlineUpdate())
        return FALSE;
    if (!loadCoreLibrary(m_productId))
        return FALSE;

    // The splash stays until the clock's whole seconds have moved on by three, loading included:
    // started at 100, it goes once time() gives 103, between two and three seconds later. A slower
    // start does not wait here.
    while (std::time(nullptr) < started + 3)
        Sleep(50);
    splash.reset();

    // The frame opens where the user left it.
    if (FramePlacement(CMainFrame::placementKey(), CMainFrame::earlierPlacementKey()).restore(*frame) && m_nCmdShow == SW_SHOWNORMAL)
        m_nCmdShow = SW_SHOWMAXIMIZED;
    // The frame already has its place. A placement kept as maximised changes only a normal show,
    // so a start asked for in another state, such as minimised, keeps that state.
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    frame->DrawMenuBar();

    runStartingLine(*frame, commandLine.getCommandLine().GetString());
    // Lines that arrived during the start were only queued. From here on takeRequest may run them,
    // and the call below works off those already waiting.
    m_started = true;
    runRequests();
    return TRUE;
}

int CCorvelApp::ExitInstance()
{
    // The timer and the channel go first, since both call back into this object.
    m_requestRetry.reset();
    m_channel.reset();
    m_requests.clear();
    m_started = false;
    if (m_core)
        FreeLibrary(m_core);
    m_core = nullptr;
    if (m_instanceMutex) {
        // The mutex is given up after the channel has removed its socket file. In the other order
        // a new start could already be listening under the same path, and its socket file would be
        // removed instead.
        ReleaseMutex(m_instanceMutex);
        CloseHandle(m_instanceMutex);
        m_instanceMutex = nullptr;
    }
    return CWinApp::ExitInstance();
}

bool CCorvelApp::checkPrevInstance()
{
    // One call decides: two starts at the same moment cannot both pass.
    HANDLE mutex = CreateMutex(nullptr, FALSE, INSTANCE_MUTEX);
    // For a name in use CreateMutex still gives a handle and reports the fact through
    // GetLastError, so that is read before any other call can change it. A null handle also counts
    // as not being the first.
    if (mutex && GetLastError() != ERROR_ALREADY_EXISTS) {
        m_instanceMutex = mutex;
        m_channel = std::make_unique<InstanceChannel>();
        // Without the channel the program still runs; later starts then end as before.
        m_channel->listen([this](const std::string& line) { takeRequest(line); });
        return true;
    }
    if (mutex)
        CloseHandle(mutex);
    CorvelCommandLineInfo commandLine;
    ParseCommandLine(commandLine);
    m_handedOver = InstanceChannel::send(commandLine.getCommandLine().GetString());
    return false;
}

void CCorvelApp::runStartingLine(CWnd& frame, const std::string& line)
{
    // The disabled frame is also the mark runRequests looks at: a request that comes in while the
    // command runs an event loop is put off instead of starting a second command inside the first.
    frame.EnableWindow(FALSE);
    frame.SendMessage(WM_USER, STARTING_COMMAND, reinterpret_cast<LPARAM>(line.c_str()));
    frame.EnableWindow(TRUE);
}

void CCorvelApp::takeRequest(const std::string& line)
{
    m_requests.push_back(line);
    runRequests();
}

void CCorvelApp::runRequests()
{
    if (m_requests.empty() || !m_started)
        return;
    CWnd* frame = m_pMainWnd;
    if (!frame || !frame->GetSafeHwnd())
        return;
    // While a dialog of the program is open the frame takes no command: ask again later.
    if (!frame->IsWindowEnabled()) {
        // One timer serves all retries. It is single-shot, and starting it again merely restarts
        // its 200 ms, so several waiting requests do not pile up calls.
        if (!m_requestRetry) {
            m_requestRetry = std::make_unique<QTimer>();
            m_requestRetry->setSingleShot(true);
            m_requestRetry->setInterval(200);
            QObject::connect(m_requestRetry.get(), &QTimer::timeout, [this] { runRequests(); });
        }
        m_requestRetry->start();
        return;
    }
    if (QWidget* shown = pelna::mfc::widgetOf(frame->GetSafeHwnd())) {
        shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
        shown->raise();
        shown->activateWindow();
    }
    // The queue is emptied before the first line runs, because a command may run events that
    // append new requests to m_requests while this loop is still going.
    const std::vector<std::string> requests = std::move(m_requests);
    m_requests.clear();
    for (const std::string& line : requests) {
        // A start without arguments only brings the running window forward: the start-up
        // guide is for the first task of a run.
        if (!line.empty())
            runStartingLine(*frame, line);
    }
}

// A missing library, export or package code does not hold up the start; only a check that returns
// something other than 0 ends it.
bool CCorvelApp::callOnlineUpdate()
{
    HMODULE update = LoadLibrary(besideProgram(UPDATE_LIBRARY).c_str());
    if (!update)
        return true;
    auto check = exportOf<OnlineUpdateFunc>(update, "QVXOnline_UpDate");
    if (!check)
        return true;
    CString code;
    if (!readPackageCode(code))
        return true;
    return check(code.GetString()) == 0;
}

bool CCorvelApp::readPackageCode(CString& code)
{
    // Two steps: the value named after the product number, "1009", holds the name of a subkey, and
    // that subkey holds the PackageCode.
    std::string subKey;
    if (!pelna::readRegistryText(HKEY_LOCAL_MACHINE, PRODUCT_BASE_KEY, std::to_string(m_productId), subKey))
        return false;
    std::string value;
    if (!pelna::readRegistryText(HKEY_LOCAL_MACHINE, std::string(PRODUCT_BASE_KEY) + "\\" + subKey, "PackageCode", value))
        return false;
    code = value.c_str();
    return true;
}

// Initialize has to succeed before the core is asked for its command target. After a failure
// m_core stays set, and ExitInstance frees it.
bool CCorvelApp::loadCoreLibrary(unsigned productId)
{
    m_core = LoadLibrary(besideProgram(CORE_LIBRARY).c_str());
    if (!m_core) {
        showError(message(MSG_LOAD_FAILED, CORE_LIBRARY, systemText(GetLastError())));
        return false;
    }
    auto initialize = exportOf<InitializeFunc>(m_core, "Initialize");
    if (!initialize) {
        showError(message(MSG_INIT_FAILED));
        return false;
    }
    try {
        initialize(productId);
    } catch (const std::exception& e) {
        showError(message(MSG_INIT_FAILED, e.what()));
        return false;
    }
    auto commandTarget = exportOf<GetCommandTargetFunc>(m_core, "GetCommandTarget");
    if (!commandTarget) {
        showError(message(MSG_TARGET_FAILED));
        return false;
    }
    try {
        // Finds only a window that already has a lasting CWnd object. The frame keeps the pointer,
        // so a temporary wrapper would not do.
        CWnd* target = CWnd::FromHandlePermanent(commandTarget(productId));
        if (!target) {
            showError(message(MSG_TARGET_FAILED));
            return false;
        }
        // The cast relies on InitInstance having made m_pMainWnd as a CMainFrame before this call.
        static_cast<CMainFrame*>(m_pMainWnd)->setCommandTarget(target);
    } catch (...) {
        showError(message(MSG_TARGET_FAILED));
        return false;
    }
    return true;
}

void CCorvelApp::OnAppAbout()
{
    CDialog about(ABOUT_BOX, m_pMainWnd);
    about.DoModal();
}
