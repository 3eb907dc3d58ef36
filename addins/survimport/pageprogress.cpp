/*
 * Runs the import from the progress page and reports its end. The page sends PROGRESS_INIT when it
 * is created and PROGRESS_ACTIVE when it is shown; update answers these ids by binding the page's
 * controls and by starting a worker plus a watcher thread. Progress reaches the controls through
 * the observer as window messages, while the watcher waits for the worker's end and sends the
 * matching id to the main window. The worker must outlive the watcher, which holds a plain pointer
 * to it.
 */
#include "addins/survimport/pageprogress.h"

#include "addins/survimport/dataexchangeworker.h"
#include "addins/survimport/surveydataexchangesheet.h"
#include "addins/survimport/surveydataexchangesubject.h"
#include "addins/survimport/survimportids.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/threadmanager.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdc.h"

using namespace survimport;

CPage_Progress::CPage_Progress() : CPropertyPageEx(IDD_PROGRESS_PAGE) {}

void CPage_Progress::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPageEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PROGRESS_TEXT, m_text);
    DDX_Control(exchange, IDC_PROGRESS_BAR, m_progress);
}

BOOL CPage_Progress::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_USER, PROGRESS_INIT, 0);
    LOGFONT font{};
    if (CFont* own = GetFont())
        own->GetLogFont(&font);
    CClientDC dc(this);
    // Height of an 11 point font, rounded by adding half of 72: at 96 dpi (1056 + 36) / 72 gives
    // 15, so -15. A negative value asks for character height rather than cell height.
    font.lfHeight = -((11 * dc.GetDeviceCaps(LOGPIXELSY) + 36) / 72);
    font.lfWeight = 700;
    // The control does not take over the font, so it lives in a member as long as the page.
    m_font.CreateFontIndirect(&font);
    m_text.SetFont(&m_font);
    return TRUE;
}

BOOL CPage_Progress::OnSetActive()
{
    const BOOL result = CPropertyPageEx::OnSetActive();
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_USER, PROGRESS_ACTIVE, 0);
    return result;
}

namespace survimport {

Page_ProgressObserver::Page_ProgressObserver() = default;

Page_ProgressObserver::~Page_ProgressObserver()
{
    joinWatcher();
    if (!m_worker)
        return;
    try {
        auto* threads = brisco::fetchActiveManager<veltro::ThreadManager>(veltro::ThreadManager::MANAGER_ID);
        // Another worker may have been registered since; its entry is left alone.
        if (threads->getThread(IMPORT_THREAD) == m_worker.get())
            threads->setThread(IMPORT_THREAD, nullptr);
    } catch (...) {
        // Without a thread manager nobody else knows the worker.
    }
}

void Page_ProgressObserver::joinWatcher()
{
    // Assigning to a joinable std::thread, or destroying one, terminates the program, so both
    // startImport and the destructor come through here.
    if (m_watcher.joinable())
        m_watcher.join();
}

bool Page_ProgressObserver::update(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case PROGRESS_CANCEL:
        return cancelImport();
    case PROGRESS_INIT:
        return bindControls();
    case PROGRESS_ACTIVE:
        return startImport();
    default:
        return false;
    }
}

bool Page_ProgressObserver::bindControls()
{
    auto* sheet = dynamic_cast<CSurveyDataExchangeSheet*>(getTargetWindow());
    if (!getSubject() || !sheet)
        return false;
    m_text = &sheet->m_progressPage.m_text;
    m_progress = &sheet->m_progressPage.m_progress;
    return true;
}

bool Page_ProgressObserver::startImport()
{
    auto* model = dynamic_cast<SurveyDataExchangeSubject*>(getSubject());
    auto* sheet = dynamic_cast<CSurveyDataExchangeSheet*>(getTargetWindow());
    if (!model || !sheet)
        return false;
    sheet->SetWindowText("データ取込");
    sheet->setHeaderText("外部アプリケーションからデータを取込んでいます。");
    auto* threads = brisco::fetchActiveManager<veltro::ThreadManager>(veltro::ThreadManager::MANAGER_ID);
    // A new activation starts a new worker once the last one and its watcher have ended.
    joinWatcher();
    m_worker = std::make_unique<DataExchangeWorker>();
    threads->setThread(IMPORT_THREAD, m_worker.get());
    if (m_progress) {
        m_progress->SetStep(1);
        m_progress->SetRange32(0, 100);
    }
    // Observer and model are set before the thread begins, so ThreadFunc starts with both in
    // place.
    m_worker->setProgressObserver(this);
    m_worker->setModel(model);
    m_worker->beginThread();
    DataExchangeWorker* worker = m_worker.get();
    // Fetched before the watcher exists: in MFC, the answer of AfxGetMainWnd depends on the
    // calling thread.
    CWnd* mainWindow = AfxGetMainWnd();
    HWND main = mainWindow ? mainWindow->GetSafeHwnd() : nullptr;
    m_watcher = std::thread([worker, main] {
        while (!worker->waitEnded(1000)) {
        }
        // Ordered like DataExchangeWorker::Status, which serves as the index: CANCELLED is 1 and
        // picks IMPORT_CANCELLED.
        static const unsigned ENDS[] = {IMPORT_DONE, IMPORT_CANCELLED, IMPORT_FAILED};
        const int status = worker->status();
        if (status < 0 || status > 2)
            return;
        if (main)
            ::SendMessage(main, WM_USER, ENDS[status], 0);
    });
    return true;
}

bool Page_ProgressObserver::cancelImport()
{
    if (m_worker)
        m_worker->endThread();
    return true;
}

void Page_ProgressObserver::stepProgress()
{
    // The control is missing until bindControls has run, and its handle until the window exists; a
    // step in that state is dropped.
    if (m_progress && m_progress->GetSafeHwnd())
        ::SendMessage(m_progress->GetSafeHwnd(), PBM_STEPIT, 0, 0);
}

void Page_ProgressObserver::setProgressText(const std::string& text)
{
    // SendMessage returns after the text has been taken over, so the caller's string need only
    // last for this call.
    if (m_text && m_text->GetSafeHwnd())
        ::SendMessage(m_text->GetSafeHwnd(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Page_ProgressObserver::setProgressRange(int low, int high)
{
    if (m_progress && m_progress->GetSafeHwnd())
        ::SendMessage(m_progress->GetSafeHwnd(), PBM_SETRANGE32, static_cast<WPARAM>(low), static_cast<LPARAM>(high));
}

}  // namespace survimport
