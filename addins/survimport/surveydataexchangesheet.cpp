/*
 * Shows the import as a two-page wizard and acts on how it ends. Input takes a round trip: the
 * window sends a notification id to the main window, the controller wraps it in a command, and the
 * sheet observer's update() receives it, calls the model to keep or undo the import and, for a
 * cancel, ends the dialog. The window class therefore decides nothing about the project. Each
 * observer handler first checks that both model and sheet are there, since either lookup can give
 * null.
 */
#include "addins/survimport/surveydataexchangesheet.h"

#include <filesystem>
#include <system_error>

#include "addins/survimport/surveydataexchangesubject.h"
#include "addins/survimport/survimportids.h"
#include "framework/kernel/commandparameter.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/folderbrowser.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

using namespace survimport;

namespace {

constexpr const char* BROWSE_TITLE = "測量成果保管場所指定";

// Sends a notification of the import to the main window, which hands it to the controller.
void notifyMain(unsigned id)
{
    // The message is sent, not posted, so the notification has been dealt with when this returns.
    // OnCommand() relies on that when Finish is pressed.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_USER, id, 0);
}

// Adapts the shell's dialog once it is initialised: it selects the start folder and replaces the
// caption and the prompt. Other messages need no answer.
int browserCallback(HWND window, UINT message, LPARAM, LPARAM start)
{
    if (message != BFFM_INITIALIZED)
        return 0;
    // TRUE says that the start value is a path string and not an item list; 0 leaves the selection
    // to the shell.
    if (start)
        ::SendMessage(window, BFFM_SETSELECTION, TRUE, start);
    ::SetWindowText(window, BROWSE_TITLE);
    // The prompt has no id to ask for here, so the dialog's first child window is taken for it.
    if (HWND prompt = ::GetWindow(window, GW_CHILD))
        ::SetWindowText(prompt, "測量成果を保管した場所を指定してください。");
    return 0;
}

}  // namespace

CSurveyDataExchangeSheet::CSurveyDataExchangeSheet(UINT captionId, CWnd* parent, UINT selectPage, HBITMAP watermark,
                                                   HPALETTE palette, HBITMAP header)
    : CPropertySheetEx(captionId, parent, selectPage, watermark, palette, header)
{
    // The wizard style has to be set before DoModal() creates the window; it brings the Back, Next
    // and Finish buttons that the code below looks up.
    m_psh.dwFlags |= PSH_WIZARD97;
    // The order fixes the page numbers used elsewhere: 0 is the progress page, 1 the report page.
    AddPage(&m_progressPage);
    AddPage(&m_reportPage);
}

CSurveyDataExchangeSheet::~CSurveyDataExchangeSheet() = default;

BOOL CSurveyDataExchangeSheet::OnInitDialog()
{
    // The base class goes first, as the buttons looked up below belong to the finished dialog.
    const BOOL result = CPropertySheetEx::OnInitDialog();
    notifyMain(SHEET_INIT);
    if (CWnd* back = GetDlgItem(ID_WIZBACK))
        back->ShowWindow(SW_HIDE);
    // Next gets its text although it is hidden, because showErrorLog() shows it later, disabled,
    // after a failed import.
    if (CWnd* next = GetDlgItem(ID_WIZNEXT)) {
        next->SetWindowText("適用");
        next->ShowWindow(SW_HIDE);
    }
    if (CWnd* finish = GetDlgItem(ID_WIZFINISH))
        finish->SetWindowText("適用");
    // The import has no help of its own.
    if (CWnd* help = GetDlgItem(IDHELP))
        help->ShowWindow(SW_HIDE);
    return result;
}

BOOL CSurveyDataExchangeSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDCANCEL:
        // The base class does not see Cancel, as it would close the sheet at once. On the report
        // page the user may still decide to stay, and on the progress page the sheet closes only
        // when IMPORT_CANCELLED arrives.
        notifyMain(GetActiveIndex() != 0 ? REPORT_CANCEL : PROGRESS_CANCEL);
        return TRUE;
    case ID_WIZFINISH:
        // The import is committed first; then the base class closes the sheet.
        notifyMain(SHEET_FINISH);
        return CPropertySheetEx::OnCommand(wParam, lParam);
    default:
        return CPropertySheetEx::OnCommand(wParam, lParam);
    }
}

BOOL CSurveyDataExchangeSheet::PreTranslateMessage(MSG* message)
{
    // Escape is swallowed on both pages, so it cannot act as Cancel.
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE)
        return TRUE;
    // On the progress page Enter means Cancel; on the report page it keeps its normal meaning.
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && GetActiveIndex() == 0) {
        SendMessage(WM_COMMAND, IDCANCEL);
        return TRUE;
    }
    return CPropertySheetEx::PreTranslateMessage(message);
}

void CSurveyDataExchangeSheet::OnSysCommand(UINT id, LPARAM lParam)
{
    // Windows uses the low four bits of the id itself, so they are masked out: 0xF063 still counts
    // as SC_CLOSE, 0xF060. The close box then takes the same path as the Cancel button.
    if ((id & 0xFFF0) == SC_CLOSE) {
        SendMessage(WM_COMMAND, IDCANCEL);
        return;
    }
    CPropertySheetEx::OnSysCommand(id, lParam);
}

void CSurveyDataExchangeSheet::OnPaint()
{
    CPropertySheetEx::OnPaint();
    CPropertyPageEx* page = GetActivePage();
    if (!page || (page->m_psp.dwFlags & PSP_HIDEHEADER))
        return;
    CPaintDC dc(this);
    // The header font is made at the first paint, from the sheet's own font, and reused for later
    // ones.
    if (!m_headerFont.m_hObject) {
        LOGFONT font{};
        if (CFont* own = GetFont())
            own->GetLogFont(&font);
        // Converts 10 points to pixels, rounded to the nearest: at 96 dpi (960 + 36) / 72 gives
        // 13. The minus sign asks for character height instead of cell height.
        font.lfHeight = -((10 * dc.GetDeviceCaps(LOGPIXELSY) + 36) / 72);
        font.lfWeight = 700;
        m_headerFont.CreateFontIndirect(&font);
    }
    dc.SetBkMode(TRANSPARENT);
    CWnd* divider = GetDlgItem(IDC_WIZ_HEADER_DIVIDER);
    if (!divider || m_headerText.empty())
        return;
    RECT line;
    // The divider's position comes in screen coordinates and must be converted before it is used
    // for drawing in the sheet.
    divider->GetWindowRect(&line);
    ScreenToClient(&line);
    LOGFONT font{};
    m_headerFont.GetLogFont(&font);
    const int height = font.lfHeight < 0 ? -font.lfHeight : font.lfHeight;
    CFont* previous = dc.SelectObject(&m_headerFont);
    // Centres the text between the top edge and the divider: with the divider at 58 and a height
    // of 13, it starts at 29 - 6 = 23.
    dc.TextOut(10, line.top / 2 - height / 2, m_headerText.c_str(), static_cast<int>(m_headerText.size()));
    // The old font goes back in so that the sheet's font is not left selected in the device
    // context.
    dc.SelectObject(previous);
}

namespace survimport {

int browseResultFolder(CWnd* owner, const char* startFolder, char* answer, int size)
{
    BROWSEINFO info{};
    info.hwndOwner = owner ? owner->GetSafeHwnd() : nullptr;
    info.lpszTitle = BROWSE_TITLE;
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = browserCallback;
    // A start folder that is gone gives no start selection, as the shell cannot parse it.
    std::error_code error;
    // The overload with an error code makes an unreadable path count as no folder instead of
    // throwing.
    const bool start = startFolder && *startFolder && std::filesystem::is_directory(startFolder, error);
    info.lParam = start ? reinterpret_cast<LPARAM>(startFolder) : 0;
    LPITEMIDLIST chosen = SHBrowseForFolder(&info);
    if (!chosen)
        return 2;
    char path[MAX_PATH] = {};
    SHGetPathFromIDList(chosen, path);
    // The shell allocated the item list, and the caller has to free it.
    CoTaskMemFree(chosen);
    const std::string folder(path);
    // The strict comparison leaves room for the terminator: a buffer of 520 takes up to 519 bytes.
    // A longer path leaves the buffer untouched.
    if (static_cast<int>(folder.size()) < size) {
        folder.copy(answer, folder.size());
        answer[folder.size()] = '\0';
    }
    return 1;
}

SurveyDataExchangeSubject* SurveyDataExchangeSheetObserver::model()
{
    return dynamic_cast<SurveyDataExchangeSubject*>(getSubject());
}

CSurveyDataExchangeSheet* SurveyDataExchangeSheetObserver::sheet()
{
    return dynamic_cast<CSurveyDataExchangeSheet*>(getTargetWindow());
}

bool SurveyDataExchangeSheetObserver::update(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case SHEET_FINISH:
        return finishSheet(bag);
    case IMPORT_DONE:
        return showResult();
    case IMPORT_CANCELLED:
        return abortSheet(bag);
    case IMPORT_FAILED:
        return showErrorLog();
    case REPORT_CANCEL:
        return cancelSheet(bag);
    default:
        return false;
    }
}

bool SurveyDataExchangeSheetObserver::cancelSheet(veltro::CommandParameter* bag)
{
    if (!model() || !sheet())
        return false;
    // An entry in the undo list means the import has changed the project, so closing needs a
    // decision.
    if (model()->IsValidateStack()) {
        // In automatic-close mode the answer stays Yes and the import is kept without a question.
        int answer = IDYES;
        if (!sheet()->isAutoClose()) {
            char text[512] = {};
            LoadString(PELNA_THIS_MODULE(), CHANGED_QUESTION, text, sizeof text);
            answer = AfxMessageBox(text, MB_YESNOCANCEL | MB_ICONWARNING);
        }
        // Cancel leaves sheet and import as they are; No falls through to the undo below.
        if (answer == IDCANCEL)
            return false;
        if (answer == IDYES) {
            finishSheet(bag);
            sheet()->EndDialog(IDOK);
            return true;
        }
    }
    // Reached when nothing was changed or the user answered No.
    model()->stackCancel();
    sheet()->EndDialog(IDCANCEL);
    return true;
}

// An import stopped while reading is undone without a question, unlike a cancel on the report
// page.
bool SurveyDataExchangeSheetObserver::abortSheet(veltro::CommandParameter*)
{
    if (!model() || !sheet())
        return false;
    model()->stackCancel();
    sheet()->EndDialog(IDCANCEL);
    return true;
}

// Does not close the sheet: after Finish the base class does that, and cancelSheet() ends the
// dialog itself.
bool SurveyDataExchangeSheetObserver::finishSheet(veltro::CommandParameter*)
{
    if (!model() || !sheet())
        return false;
    model()->FileAllRemove();
    model()->assistStackClear();
    return true;
}

bool SurveyDataExchangeSheetObserver::showResult()
{
    if (!model() || !sheet())
        return false;
    // Posted, so it is handled after the page change below and has the last word on the buttons.
    sheet()->PostMessage(PSM_SETWIZBUTTONS, 0, PSWIZB_FINISH);
    sheet()->SetActivePage(1);
    // Errors take precedence over everything else; next, an import without survey data opens the
    // index tab. Otherwise the tab is left as the page has it.
    if (model()->IsErrorLog())
        sheet()->m_reportPage.SelectTab(2);
    else if (!model()->IsSurveyExchangeValidate())
        sheet()->m_reportPage.SelectTab(1);
    return true;
}

bool SurveyDataExchangeSheetObserver::showErrorLog()
{
    if (!model() || !sheet())
        return false;
    sheet()->SetActivePage(1);
    sheet()->m_reportPage.SelectTab(2);
    // Appears disabled to show that there is nothing to apply; the focus goes to Cancel.
    if (CWnd* next = sheet()->GetDlgItem(ID_WIZNEXT)) {
        next->ShowWindow(SW_SHOW);
        next->EnableWindow(FALSE);
    }
    if (CWnd* cancel = sheet()->GetDlgItem(IDCANCEL))
        cancel->SetFocus();
    return true;
}

}  // namespace survimport
