/*
 * The code shows the active product's environment master in a dialog and writes the edited values
 * back into that master on OK. OnInitDialog fills the option grid, the character code list, the
 * image place and the media sizes in that order. OnBtnOk first asks for a checked media size and
 * then runs the save methods. Loading and saving each open their own operator through
 * openEnvironment, and entries are found by a Japanese target name and mostly matched by their
 * display text. While m_checking is set, the list's change notifications are ignored, which lets
 * code set check boxes without the single-choice rule reacting.
 */
#include "framework/dialogs/environmentdlg.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/mfc/folderbrowser.h"
#include "platform/mfc/listcolumnwidth.h"
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/window.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::CommonMasterOperator;
using brisco::MasterData;

namespace {

using frameworkids::CHECK_COLUMN;
constexpr long TEXT_COLUMN = 1;
// COLORREF holds blue, green and red from high byte to low, so 0x6600FF is red 255, green 102 and
// blue 0, an orange.
constexpr COLORREF GROUP_BACK = 0x6600FF;
constexpr COLORREF GROUP_TEXT = 0xFFFFFF;
// Item data that marks a media size row as fixed: OnBtnMediaDel will not delete it and
// OnEndlabeleditListMediasize will not take new text for it.
constexpr DWORD_PTR FIXED_ROW = 999;
// The limit is applied when a row is added by the button, not when the list is loaded. The number
// is also written out in the message of OnBtnMediaAdd, so both must change together.
constexpr int MAX_MEDIA_ROWS = 10;
// Also written out in the refusal message of OnEndlabeleditListMediasize, so the two must change
// together.
constexpr int MIN_MEDIA_SIZE = 230;
constexpr unsigned BROWSE_TEXT = 61254;
constexpr unsigned BROWSE_CAPTION = 61255;
// Placeholder label of a size not typed in yet. saveMediaSize skips rows that still carry it, so
// it never becomes an entry.
const char* const NEW_MEDIA_SIZE = "新規";
// The PRT_CONDITION text that marks an entry as switched on or chosen; the save methods write an
// empty string for the others.
const char* const DEFAULT = "default";
const char* const IMAGE_PLACE = "イメージ作成場所";
const char* const CHARACTER_CODE = "文字コード";
const char* const MEDIA_SIZE = "メディアサイズ";
const char* const FIXED_MEDIA_SIZE = "固定メディアサイズ";
const char* const MAX_MEDIA_SIZE = "最大メディアサイズ";
// Each string serves both as the heading shown in the grid and as the target name its options are
// looked up by, so rewording a heading here also changes which entries are found.
const char* const OPTION_GROUPS[] = {"入力オプション", "イメージ作成オプション", "その他オプション"};

const pelna::DialogResources environmentDialogs(PELNA_THIS_MODULE(), {
    {EnvironmentDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 300;
         dialog.cy = 250;
         dialog.caption = "環境設定マスタ";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         // The place edit is read-only, so its text changes only through the browse button.
         // LVS_EDITLABELS lets a size be typed in its row, and LVS_SINGLESEL is why OnBtnMediaDel
         // needs to look for just one selected row. The combo box has no CBS_SORT, so entries stay
         // in the order they were added.
         dialog.items = {
             {WC_BUTTON, "イメージ作成場所", -1, child | BS_GROUPBOX, 0, 7, 7, 286, 30},
             {WC_EDIT, "", EnvironmentDlg::IDC_PLACE, child | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL, 0, 14, 18, 248, 13},
             {WC_BUTTON, "...", EnvironmentDlg::IDC_SELECT_PLACE, child | WS_TABSTOP, 0, 266, 18, 20, 13},
             {WC_BUTTON, "メディアサイズ", -1, child | BS_GROUPBOX, 0, 7, 42, 110, 150},
             {WC_LISTVIEW, "", EnvironmentDlg::IDC_MEDIA_SIZES,
              child | WS_BORDER | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_EDITLABELS | LVS_NOCOLUMNHEADER, 0,
              14, 54, 96, 112},
             {WC_BUTTON, "追加", EnvironmentDlg::IDC_MEDIA_ADD, child | WS_TABSTOP, 0, 14, 172, 45, 14},
             {WC_BUTTON, "削除", EnvironmentDlg::IDC_MEDIA_DELETE, child | WS_TABSTOP, 0, 65, 172, 45, 14},
             {WC_STATIC, "文字コード", -1, child | SS_LEFT, 0, 124, 44, 60, 10},
             {WC_COMBOBOX, "", EnvironmentDlg::IDC_CHARACTER_CODE, child | WS_TABSTOP | CBS_DROPDOWNLIST, 0, 124, 56,
              169, 60},
             {WC_BUTTON, "オプション", -1, child | BS_GROUPBOX, 0, 124, 74, 169, 150},
             {WC_GRID, "", EnvironmentDlg::IDC_OPTIONS, child | WS_TABSTOP | WS_BORDER, 0, 130, 86, 157, 132},
             {WC_BUTTON, "OK", EnvironmentDlg::IDC_OK, child | WS_TABSTOP, 0, 186, 230, 50, 14},
             {WC_BUTTON, "キャンセル", EnvironmentDlg::IDC_CANCEL, child | WS_TABSTOP, 0, 243, 230, 50, 14},
         };
         return dialog;
     }()},
});

brisco::IMaster* environmentMasterOf()
{
    // The key pairs the active product's id with MT_CODE, so the dialog reads and writes the
    // master of whichever product is active at the time of the call.
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    return masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_CODE});
}

// An operator over the environment master; null when the master does not open.
std::unique_ptr<CommonMasterOperator> openEnvironment(bool editable)
{
    brisco::IMaster* master = environmentMasterOf();
    if (!master)
        return nullptr;
    auto entries = std::make_unique<CommonMasterOperator>(master, editable);
    // An operator whose initData fails is destroyed here, so callers have a single null test for
    // both a missing master and one that cannot be read.
    if (!entries->initData())
        return nullptr;
    return entries;
}

std::string paramOf(const MasterData& entry, const char* name)
{
    return entry.getParam(name).toString();
}

// Callers treat an empty result as the target having no entries.
std::vector<MasterData> entriesOf(CommonMasterOperator& entries, const char* target)
{
    std::vector<MasterData> found;
    entries.getData(found, target, "");
    return found;
}

void inform(const std::string& text)
{
    AfxMessageBox(text.c_str(), MB_ICONINFORMATION);
}

std::string environmentText(unsigned id)
{
    std::string text;
    brisco::MsgLoader(frameworkModule()).loadMsg(id, text);
    return text;
}

}  // namespace

// OK and Cancel carry ids of their own instead of IDOK and IDCANCEL, so the base class does not
// route them and they have to be mapped here like the other buttons.
EnvironmentDlg::EnvironmentDlg(CWnd* parent) : CDialog(IDD, parent)
{
    mapCommand(IDC_SELECT_PLACE, [this] { OnBtnSelCreatePlace(); });
    mapCommand(IDC_OK, [this] { OnBtnOk(); });
    mapCommand(IDC_CANCEL, [this] { OnBtnCancel(); });
    mapCommand(IDC_MEDIA_ADD, [this] { OnBtnMediaAdd(); });
    mapCommand(IDC_MEDIA_DELETE, [this] { OnBtnMediaDel(); });
    mapControlNotify(IDC_MEDIA_SIZES, LVN_ENDLABELEDIT,
                     [this](NMHDR* header, LRESULT* result) { OnEndlabeleditListMediasize(header, result); });
    mapControlNotify(IDC_MEDIA_SIZES, LVN_ITEMCHANGED,
                     [this](NMHDR* header, LRESULT* result) { OnItemchangedListMediasize(header, result); });
    mapControlNotify(IDC_MEDIA_SIZES, LVN_BEGINLABELEDIT,
                     [this](NMHDR* header, LRESULT* result) { OnBeginlabeleditListMediasize(header, result); });
}

EnvironmentDlg::~EnvironmentDlg() = default;

void EnvironmentDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PLACE, m_place);
    DDX_Control(exchange, IDC_MEDIA_SIZES, m_mediaSizes);
    DDX_Control(exchange, IDC_CHARACTER_CODE, m_characterCode);
    DDX_Control(exchange, IDC_OPTIONS, m_options);
}

BOOL EnvironmentDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the control members. Using m_options or
    // the other controls before it would act on controls with no window.
    CDialog::OnInitDialog();
    m_options.Events().mouseDown = [this](short button, short shift, long x, long y) {
        OnMouseDownOptionGrid(button, shift, x, y);
    };
    // The chain stops at the first step that returns false, and the controls after it stay
    // unfilled. The dialog opens all the same.
    if (initOptionList() && initComboBox() && initImagePlace())
        initMediaSizeList();
    return TRUE;
}

BOOL EnvironmentDlg::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && !m_mediaSizes.GetEditControl()) {
        char kind[16] = {};
        // A class name longer than the buffer is cut to 15 characters, which still cannot equal
        // the short button class name, so the small buffer cannot give a false match.
        const bool onButton = message->hwnd && ::GetClassName(message->hwnd, kind, sizeof kind) > 0 &&
                              std::string(kind) == WC_BUTTON;
        if (!onButton) {
            // The qualified call goes past OnBtnOk, so neither checkMediaSelect nor the save
            // methods run on this path. With the focus on a button, or while a label is being
            // edited, the key goes to the base class instead.
            CDialog::OnOK();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(message);
}

bool EnvironmentDlg::initOptionList()
{
    // Drawing is held back while rows are added one by one and must be switched on again before
    // returning, also when a group failed.
    m_options.SetRedraw(false);
    m_options.SetRows(0);
    m_options.SetCols(2);
    m_options.SetFixedRows(0);
    m_options.SetFixedCols(0);
    m_options.SetColWidth(CHECK_COLUMN, 300);
    m_options.SetExtendLastCol(true);
    m_options.SetMergeCells(1);
    m_options.SetEditable(0);
    bool filled = true;
    // `filled` stands last in the condition so that a failed group does not keep later ones from
    // being loaded. If the first group fails, the second and third are still filled and the result
    // stays false.
    for (const char* group : OPTION_GROUPS)
        filled = initThema(group) && inputData(group) && filled;
    m_options.SetRedraw(true);
    return filled;
}

bool EnvironmentDlg::initThema(const char* group)
{
    // The heading goes into a new last row. Both cells get the same text and the row is marked for
    // merging, so it reads as one band. No row data is set, and that absence is how the click and
    // save code tell a heading from an option.
    const long row = m_options.GetRows();
    m_options.SetRows(row + 1);
    m_options.SetTextMatrix(row, CHECK_COLUMN, group);
    m_options.SetTextMatrix(row, TEXT_COLUMN, group);
    m_options.SetMergeRow(row, true);
    m_options.SetCell(gridCellBackColor, row, CHECK_COLUMN, row, TEXT_COLUMN, static_cast<long>(GROUP_BACK));
    m_options.SetCell(gridCellForeColor, row, CHECK_COLUMN, row, TEXT_COLUMN, static_cast<long>(GROUP_TEXT));
    return true;
}

bool EnvironmentDlg::inputData(const char* group)
{
    std::unique_ptr<CommonMasterOperator> entries = openEnvironment(false);
    if (!entries)
        return false;
    for (const MasterData& option : entriesOf(*entries, group)) {
        const long row = m_options.GetRows();
        m_options.SetRows(row + 1);
        m_options.SetTextMatrix(row, TEXT_COLUMN, paramOf(option, CommonMasterOperator::PRT_DISP));
        // Only the exact text "default" ticks the box; an empty or different condition leaves it
        // clear.
        const bool on = paramOf(option, CommonMasterOperator::PRT_CONDITION) == DEFAULT;
        m_options.SetCell(gridCellChecked, row, CHECK_COLUMN, row, CHECK_COLUMN,
                          static_cast<long>(on ? gridChecked : gridUnchecked));
        // The group name kept as row data marks the row as an option and gives saveOptionList the
        // target to search under.
        m_options.SetRowData(row, std::string(group));
    }
    return true;
}

bool EnvironmentDlg::initComboBox()
{
    std::unique_ptr<CommonMasterOperator> entries = openEnvironment(false);
    if (!entries)
        return false;
    // The index stays valid while more strings are added because the list is unsorted. If several
    // codes are marked as default the last one wins, and if none is, no selection is made.
    int chosen = -1;
    for (const MasterData& code : entriesOf(*entries, CHARACTER_CODE)) {
        const int index = m_characterCode.AddString(paramOf(code, CommonMasterOperator::PRT_DISP).c_str());
        m_characterCode.SetItemData(index, static_cast<DWORD_PTR>(
                                               std::atoi(paramOf(code, CommonMasterOperator::PRT_DATA).c_str())));
        if (paramOf(code, CommonMasterOperator::PRT_CONDITION) == DEFAULT)
            chosen = index;
    }
    if (chosen >= 0)
        m_characterCode.SetCurSel(chosen);
    return true;
}

bool EnvironmentDlg::initImagePlace()
{
    std::unique_ptr<CommonMasterOperator> entries = openEnvironment(false);
    if (!entries)
        return false;
    // Only the first entry is used. A master without one leaves the edit empty and still counts as
    // success, so the media sizes are loaded afterwards.
    const std::vector<MasterData> places = entriesOf(*entries, IMAGE_PLACE);
    if (!places.empty())
        m_place.SetWindowText(paramOf(places.front(), CommonMasterOperator::PRT_DISP).c_str());
    return true;
}

bool EnvironmentDlg::initMediaSizeList()
{
    m_mediaSizes.InsertColumn(0, "", LVCFMT_LEFT, 80);
    // The check box style has to be on before the rows are filled, since SetCheck works through
    // the state images that this style brings.
    m_mediaSizes.SetExtendedStyle(LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    std::unique_ptr<CommonMasterOperator> entries = openEnvironment(false);
    if (!entries)
        return false;
    const std::vector<MasterData> sizes = entriesOf(*entries, MEDIA_SIZE);
    const std::vector<MasterData> fixed = entriesOf(*entries, FIXED_MEDIA_SIZE);
    // Both targets must have entries; otherwise the list stays empty and no row can be marked as
    // fixed.
    if (sizes.empty() || fixed.empty())
        return false;
    // SetCheck raises LVN_ITEMCHANGED, and without the flag the handler would clear the other rows
    // during loading.
    m_checking = true;
    for (const MasterData& size : sizes) {
        const int row = m_mediaSizes.InsertItem(m_mediaSizes.GetItemCount(),
                                                paramOf(size, CommonMasterOperator::PRT_DISP).c_str());
        // Here a condition with any text ticks the box, unlike the options and character codes,
        // which compare with "default".
        m_mediaSizes.SetCheck(row, !paramOf(size, CommonMasterOperator::PRT_CONDITION).empty());
        // A size's text shows whole beside its check box.
        pelna::mfc::widenColumnsForRow(m_mediaSizes, row);
        // Fixed sizes are recognised by PRT_DATA, so a size is still fixed when its display text
        // differs from that of the fixed entry.
        for (const MasterData& kept : fixed) {
            if (paramOf(kept, CommonMasterOperator::PRT_DATA) == paramOf(size, CommonMasterOperator::PRT_DATA))
                m_mediaSizes.SetItemData(row, FIXED_ROW);
        }
    }
    m_checking = false;
    return true;
}

void EnvironmentDlg::OnBtnSelCreatePlace()
{
    // The instruction and the start path are kept in locals because BROWSEINFO holds only raw
    // pointers to them, and they must live until SHBrowseForFolder returns.
    const std::string instruction = environmentText(BROWSE_TEXT);
    char chosen[MAX_PATH] = {};
    BROWSEINFO info{};
    info.hwndOwner = GetSafeHwnd();
    info.pszDisplayName = chosen;
    info.lpszTitle = instruction.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = &EnvironmentDlg::BrowseCallbackProc;
    CString current;
    m_place.GetWindowText(current);
    const std::string start = static_cast<const char*>(current);
    info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    // Null means the user cancelled, and the place shown stays as it was.
    LPITEMIDLIST folder = SHBrowseForFolder(&info);
    if (!folder)
        return;
    char path[MAX_PATH] = {};
    if (SHGetPathFromIDList(folder, path))
        m_place.SetWindowText(path);
    // The shell allocates the item list and the caller must free it, whether or not it could be
    // turned into a path.
    CoTaskMemFree(folder);
}

int EnvironmentDlg::BrowseCallbackProc(HWND window, UINT message, LPARAM, LPARAM data)
{
    // The selection can only be set once the browser window exists, which this message reports.
    // `data` is the start path from info.lParam, and TRUE tells the browser that it is a string
    // rather than an item list.
    if (message == BFFM_INITIALIZED) {
        ::SetWindowText(window, environmentText(BROWSE_CAPTION).c_str());
        ::SendMessage(window, BFFM_SETSELECTION, TRUE, data);
    }
    return 0;
}

void EnvironmentDlg::OnMouseDownOptionGrid(short, short, long, long)
{
    // The row comes from the grid's own mouse position, not from the handler's coordinates. The
    // test below also drops clicks outside the rows.
    const long row = m_options.GetMouseRow();
    if (row < 0 || row >= m_options.GetRows())
        return;
    if (!std::holds_alternative<std::string>(m_options.GetRowData(row)))
        return;
    // The grid is not editable, so the box is toggled by hand. A click in either column of an
    // option row does it.
    const bool on = m_options.GetCell(gridCellChecked, row, CHECK_COLUMN) == GridValue(static_cast<long>(gridChecked));
    m_options.SetCell(gridCellChecked, row, CHECK_COLUMN, row, CHECK_COLUMN,
                      static_cast<long>(on ? gridUnchecked : gridChecked));
}

void EnvironmentDlg::OnBtnMediaAdd()
{
    // With nine rows the tenth can still be added; with ten the request is refused.
    if (m_mediaSizes.GetItemCount() >= MAX_MEDIA_ROWS) {
        inform("設定できるメディアサイズの数は10個までです。");
        return;
    }
    const int row = m_mediaSizes.InsertItem(m_mediaSizes.GetItemCount(), NEW_MEDIA_SIZE);
    pelna::mfc::widenColumnsForRow(m_mediaSizes, row);
    m_mediaSizes.EnsureVisible(row, FALSE);
    m_mediaSizes.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_mediaSizes.SetFocus();
}

void EnvironmentDlg::OnBtnMediaDel()
{
    const int row = m_mediaSizes.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0 || m_mediaSizes.GetItemData(row) == FIXED_ROW)
        return;
    // Deleting the checked size hands the check to the row above. It is done before the deletion
    // while the row numbers still hold, and the change handler then clears the other boxes. The
    // first row has nothing above it, so after its deletion no row may be checked, which
    // checkMediaSelect catches on OK.
    if (m_mediaSizes.GetCheck(row) && row > 0)
        m_mediaSizes.SetCheck(row - 1, TRUE);
    m_mediaSizes.DeleteItem(row);
    // Deleting row 3 selects row 2, and deleting row 0 selects the row that moved up into its
    // place. When the list is now empty nothing is selected.
    const int above = row > 0 ? row - 1 : 0;
    if (above < m_mediaSizes.GetItemCount()) {
        m_mediaSizes.SetItemState(above, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        m_mediaSizes.EnsureVisible(above, FALSE);
    }
    m_mediaSizes.SetFocus();
}

void EnvironmentDlg::OnItemchangedListMediasize(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    if (m_checking || !(change->uChanged & LVIF_STATE))
        return;
    // The check box is kept in the state image bits: index 1, 0x1000, is unchecked and index 2,
    // 0x2000, is checked. Only a change from unchecked to checked goes on, so plain selection
    // changes and unchecking pass by.
    const bool nowChecked = (change->uNewState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    const bool wasChecked = (change->uOldState & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2);
    if (!nowChecked || wasChecked)
        return;
    // Each SetCheck below comes back into this handler before it returns; the flag ends those
    // nested calls at once.
    m_checking = true;
    for (int row = 0; row < m_mediaSizes.GetItemCount(); ++row) {
        if (row != change->iItem)
            m_mediaSizes.SetCheck(row, FALSE);
    }
    m_checking = false;
}

// Zero lets the edit start on every row, fixed ones included; the new text of a fixed row is
// turned down when the edit ends.
void EnvironmentDlg::OnBeginlabeleditListMediasize(NMHDR*, LRESULT* result)
{
    *result = 0;
}

void EnvironmentDlg::OnEndlabeleditListMediasize(NMHDR* header, LRESULT* result)
{
    // The zero result makes the list drop the typed text, so an accepted size shows only because
    // SetItemText writes it below. Every earlier return without such a call leaves the old label.
    auto* edit = reinterpret_cast<NMLVDISPINFO*>(header);
    const int row = edit->item.iItem;
    *result = 0;
    if (row < 0 || m_mediaSizes.GetItemData(row) == FIXED_ROW)
        return;
    // The control passes null when the edit was cancelled. That is treated like empty text, and
    // the row gets the placeholder.
    const std::string text = edit->item.pszText ? edit->item.pszText : "";
    if (text.empty()) {
        m_mediaSizes.SetItemText(row, 0, NEW_MEDIA_SIZE);
        return;
    }
    std::unique_ptr<CommonMasterOperator> entries = openEnvironment(false);
    const std::vector<MasterData> limits = entries ? entriesOf(*entries, MAX_MEDIA_SIZE) : std::vector<MasterData>{};
    // Without an upper limit in the master no typed size is accepted, and the old label stays
    // without a message.
    if (limits.empty())
        return;
    const int value = std::atoi(text.c_str());
    char printed[32];
    std::snprintf(printed, sizeof printed, "%d", value);
    // The number is printed back and compared by length, which refuses "0300" (prints "300") and
    // "30a" (prints "30"). A single letter reads as 0 and prints with the same length, so the
    // character test is needed to refuse it.
    if (text.size() != std::string(printed).size() || text.find_first_not_of("-0123456789") != std::string::npos) {
        inform("数値のみを入力して下さい。");
        editAgain(row);
        return;
    }
    if (value < MIN_MEDIA_SIZE) {
        inform("230MB以上を入力して下さい。");
        editAgain(row);
        return;
    }
    // The limit itself is allowed. Its number comes from PRT_DATA, while the message shows its
    // PRT_DISP text.
    if (value > std::atoi(paramOf(limits.front(), CommonMasterOperator::PRT_DATA).c_str())) {
        inform(paramOf(limits.front(), CommonMasterOperator::PRT_DISP) + "以下で入力して下さい。");
        editAgain(row);
        return;
    }
    m_mediaSizes.SetItemText(row, 0, text.c_str());
    pelna::mfc::widenColumnsForRow(m_mediaSizes, row);
}

// Opened once the list has finished ending the edit that is being refused.
void EnvironmentDlg::editAgain(int row)
{
    // LVM_EDITLABEL needs the list to have the focus. It is posted, not sent, because the caller
    // is still inside the end-of-edit notification.
    m_mediaSizes.SetFocus();
    m_mediaSizes.PostMessage(LVM_EDITLABEL, static_cast<WPARAM>(row));
}

void EnvironmentDlg::OnBtnCancel()
{
    CDialog::OnCancel();
}

bool EnvironmentDlg::checkMediaSelect()
{
    for (int row = 0; row < m_mediaSizes.GetItemCount(); ++row) {
        if (m_mediaSizes.GetCheck(row))
            return true;
    }
    inform("メディアサイズを選択してください。");
    return false;
}

void EnvironmentDlg::OnBtnOk()
{
    if (!checkMediaSelect())
        return;
    // Every save runs whatever the ones before it returned, and the dialog then closes with IDOK.
    saveImagePlace();
    saveOptionList();
    saveComboData();
    saveMediaSize();
    EndDialog(IDOK);
}

bool EnvironmentDlg::saveImagePlace()
{
    std::unique_ptr<CommonMasterOperator> entries = openEnvironment(true);
    if (!entries)
        return false;
    std::vector<MasterData> places = entriesOf(*entries, IMAGE_PLACE);
    if (places.empty())
        return false;
    CString text;
    m_place.GetWindowText(text);
    const std::string place = static_cast<const char*>(text);
    // A place that differs only in letter case counts as unchanged, and the stored spelling is
    // kept.
    if (cp932::equalsNoCase(place, paramOf(places.front(), CommonMasterOperator::PRT_DISP)))
        return true;
    places.front().setParam(CommonMasterOperator::PRT_DATA, place);
    places.front().setParam(CommonMasterOperator::PRT_DISP, place);
    return true;
}

MasterData EnvironmentDlg::getTargMaster(CString display, const char* target)
{
    std::unique_ptr<CommonMasterOperator> entries = openEnvironment(true);
    if (!entries)
        return {};
    const std::string shown = static_cast<const char*>(display);
    // The comparison is exact, including case, and when two entries show the same text the first
    // one is returned.
    for (const MasterData& entry : entriesOf(*entries, target)) {
        if (paramOf(entry, CommonMasterOperator::PRT_DISP) == shown)
            return entry;
    }
    return {};
}

bool EnvironmentDlg::saveOptionList()
{
    // Row 0 is the heading of the first group; later headings are skipped because they have no
    // string as row data.
    for (long row = 1; row < m_options.GetRows(); ++row) {
        const GridValue group = m_options.GetRowData(row);
        if (!std::holds_alternative<std::string>(group))
            continue;
        MasterData entry = getTargMaster(m_options.GetTextMatrix(row, TEXT_COLUMN).c_str(),
                                         std::get<std::string>(group).c_str());
        // An option that is no longer in the master ends the loop. Rows above it have already been
        // written and the ones below keep their old condition.
        if (entry.isNull())
            return false;
        const bool on =
            m_options.GetCell(gridCellChecked, row, CHECK_COLUMN) == GridValue(static_cast<long>(gridChecked));
        entry.setParam(CommonMasterOperator::PRT_CONDITION, std::string(on ? DEFAULT : ""));
    }
    return true;
}

bool EnvironmentDlg::saveComboData()
{
    std::unique_ptr<CommonMasterOperator> entries = openEnvironment(true);
    if (!entries)
        return false;
    // The text stays empty when nothing is selected. The loop below writes every code, so choosing
    // a new one also clears the mark of the old one.
    CString current;
    if (m_characterCode.GetCurSel() >= 0)
        m_characterCode.GetLBText(m_characterCode.GetCurSel(), current);
    const std::string chosen = static_cast<const char*>(current);
    for (MasterData& code : entriesOf(*entries, CHARACTER_CODE))
        code.setParam(CommonMasterOperator::PRT_CONDITION,
                      std::string(paramOf(code, CommonMasterOperator::PRT_DISP) == chosen ? DEFAULT : ""));
    return true;
}

bool EnvironmentDlg::saveMediaSize()
{
    std::unique_ptr<CommonMasterOperator> entries = openEnvironment(true);
    if (!entries)
        return false;
    // The first pass over these labels clears conditions and appends new sizes; the second marks
    // the checked size and removes entries no longer listed.
    std::vector<std::string> rows;
    for (int row = 0; row < m_mediaSizes.GetItemCount(); ++row)
        rows.push_back(static_cast<const char*>(m_mediaSizes.GetItemText(row, 0)));

    std::string checked;
    std::vector<MasterData> sizes = entriesOf(*entries, MEDIA_SIZE);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (cp932::equalsNoCase(rows[row], NEW_MEDIA_SIZE))
            continue;
        if (m_mediaSizes.GetCheck(static_cast<int>(row)))
            checked = rows[row];
        bool found = false;
        // The clearing stops at the entry that matches the row, so one row does not reach the
        // entries after it. The mark is given again only in the last loop.
        for (MasterData& size : sizes) {
            size.setParam(CommonMasterOperator::PRT_CONDITION, std::string());
            if (cp932::equalsNoCase(paramOf(size, CommonMasterOperator::PRT_DISP), rows[row])) {
                found = true;
                break;
            }
        }
        const int value = std::atoi(rows[row].c_str());
        // Text that reads as 0 is not added to the master.
        if (found || value == 0)
            continue;
        MasterData added = entries->appendData();
        added.setParam(CommonMasterOperator::PRT_TARGET, std::string(MEDIA_SIZE));
        added.setParam(CommonMasterOperator::PRT_DISP, rows[row]);
        added.setParam(CommonMasterOperator::PRT_DATA, std::to_string(value));
        // Read again so that the new entry is known to later rows. With two rows "700", the second
        // finds the entry appended for the first and adds no duplicate.
        sizes = entriesOf(*entries, MEDIA_SIZE);
    }

    for (MasterData& size : entriesOf(*entries, MEDIA_SIZE)) {
        const std::string shown = paramOf(size, CommonMasterOperator::PRT_DISP);
        if (cp932::equalsNoCase(shown, checked))
            size.setParam(CommonMasterOperator::PRT_CONDITION, std::string(DEFAULT));
        bool listed = false;
        for (const std::string& row : rows)
            listed = listed || cp932::equalsNoCase(shown, row);
        // The index is looked up for each removal, since an earlier removal can shift the ones
        // behind it. The loop itself walks a separate vector, which the removal does not change.
        if (!listed)
            entries->removeData(entries->getIndexByData(size));
    }
    return true;
}

}  // namespace veltro
