#include "framework/panes/progressdlg.h"

#include "framework/kernel/threadbase.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/module.h"

namespace veltro {

namespace {

constexpr int MESSAGE_LINE = 1064;
constexpr int PROGRESS_BAR = 1057;
constexpr int CANCEL_BUTTON = IDCANCEL;
// Posted by the worker's end, for the dialog's thread to turn the button into "OK".
constexpr UINT WORKER_ENDED = WM_APP + 1;

const pelna::DialogResources progressDialogs(PELNA_THIS_MODULE(), {
    {ProgressDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 227;
         dialog.cy = 79;
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         dialog.items = {
             {WC_STATIC, "Static", MESSAGE_LINE, WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 7, 7, 213, 21},
             {PROGRESS_CLASS, "Progress1", PROGRESS_BAR, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 7, 33, 213, 14},
             {WC_BUTTON, "キャンセル", CANCEL_BUTTON, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 87, 58,
              50, 14},
         };
         return dialog;
     }()},
});

}  // namespace

ProgressDlg::ProgressDlg(CWnd* parent) : CDialog(IDD, parent) {}

ProgressDlg::~ProgressDlg() = default;

void ProgressDlg::setThread(ThreadBase* worker)
{
    m_worker = worker;
    if (worker)
        worker->setProgressWnd(this);
}

void ProgressDlg::setTitle(const std::string& title)
{
    m_title = title;
}

HWND ProgressDlg::item(int id) const
{
    return m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr;
}

BOOL ProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_worker)
        return FALSE;
    if (!m_title.empty())
        SetWindowText(m_title.c_str());
    m_cancelling = false;
    m_done = false;
    if (HWND bar = item(PROGRESS_BAR)) {
        ::SendMessage(bar, PBM_SETSTEP, 1, 0);
        ::SendMessage(bar, PBM_SETRANGE32, 0, 100);
    }
    m_worker->beginThread();
    return TRUE;
}

void ProgressDlg::OnCancel()
{
    if (m_done) {
        EndDialog(m_cancelling ? IDCANCEL : IDOK);
        return;
    }
    // Marked and shown first: the worker may stop, and report its end, while the
    // worker's warning is still shown.
    m_cancelling = true;
    setMessage("キャンセル処理中です。しばらくお待ちください。");
    if (m_worker)
        m_worker->endThread();
}

void ProgressDlg::setMessage(const std::string& message)
{
    if (HWND line = item(MESSAGE_LINE))
        ::SendMessage(line, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(message.c_str()));
}

void ProgressDlg::setRange(unsigned steps)
{
    if (HWND bar = item(PROGRESS_BAR))
        ::SendMessage(bar, PBM_SETRANGE32, 0, static_cast<LPARAM>(steps));
}

unsigned ProgressDlg::stepIt(const std::string& message)
{
    setMessage(message);
    HWND bar = item(PROGRESS_BAR);
    return bar ? static_cast<unsigned>(::SendMessage(bar, PBM_STEPIT, 0, 0)) : 0;
}

// The done flag comes before the button reads "OK": a press on "OK" is always taken for the
// end, never for a cancel. The worker then only posts: once the flag is seen the dialog may close
// and its caller wait for the worker, which must not be waiting on the dialog's controls then.
// The button changes on the dialog's own thread, and the message wakes a loop that waits on the
// dialog's queue for the end.
void ProgressDlg::endDialog()
{
    const HWND dialog = m_hWnd;
    setMessage("処理が完了しました。");
    // Work of fewer steps than the bar's range is done all the same: the bar says so.
    if (HWND bar = item(PROGRESS_BAR))
        ::SendMessage(bar, PBM_SETPOS, static_cast<WPARAM>(::SendMessage(bar, PBM_GETRANGE, FALSE, 0)), 0);
    m_done = true;
    if (dialog)
        ::PostMessage(dialog, WORKER_ENDED, 0, 0);
}

LRESULT ProgressDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WORKER_ENDED)
        return CDialog::WindowProc(message, wParam, lParam);
    if (HWND button = item(CANCEL_BUTTON))
        ::SendMessage(button, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("OK"));
    return 0;
}

bool ProgressDlg::isCancelling()
{
    return m_cancelling;
}

// From the worker thread: the close reaches the dialog through its own queue.
// The handle is taken before the done flag, after which the dialog may be gone.
void ProgressDlg::endCancelled()
{
    const HWND dialog = m_hWnd;
    m_done = true;
    if (dialog)
        ::PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace veltro
