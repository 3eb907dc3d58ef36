/*
 * Builds a grid with a group row for each guideline kind and a check-box row for each version it
 * offers, and collects the ticks when the user presses OK. The type of a row's data tells the two
 * apart: a long marks a group row and is the kind's id, a string marks a version row and is its
 * tag. A tick by mouse or Space passes OnValidateEditGrid and then OnAfterEditGrid, which moves
 * the kind's tick and ticks required versions; Enter goes through checkCurrentRow. The structure
 * masters that fillGrid loads stay in m_structMasters, because applyDependency reads them again.
 * Resizing has no effect until OnInitDialog has recorded the layout.
 */
#include "framework/dialogs/selectspecdlg.h"

#include <algorithm>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/managerfetch.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/text/cp932.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "framework/dialogs/controlplace.h"
#include "framework/kernel/frameworkids.h"

#include <cstdlib>

namespace veltro {

namespace {

// A COLORREF is laid out as 0xBBGGRR, so this is red 0x90, green 0xC0, blue 0xFF: a light blue.
// HEADER_BACK, read the same way, is a pale yellow.
constexpr COLORREF SPEC_GROUP_BACK = 0xFFC090;
constexpr COLORREF HEADER_BACK = 0xE9FFFF;
using frameworkids::CHECK_COLUMN;
constexpr long CENTRE_PICTURE = 4;
const char* const DEFAULT_SPEC = "DEFAULT";
constexpr UINT_PTR SHOW_TICKED_TIMER = 1;

const pelna::DialogResources selectspecDialogs(PELNA_THIS_MODULE(), {
    {SelectSpecDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 247;
         dialog.cy = 185;
         dialog.caption = "ダイアログ";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         // Places are in dialog units. Grid and Cancel both end at 240 (7 + 233 and 190 + 50), so
         // the buttons line up with the grid's right edge.
         dialog.items = {
             {WC_GRID, "", SelectSpecDlg::IDC_GRID, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 7, 7, 233, 150},
             {WC_BUTTON, "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 136, 164, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 190, 164, 50, 14},
         };
         return dialog;
     }()},
});

}  // namespace

SelectSpecDlg::SelectSpecDlg(const char* caption, CWnd* parent) : SelectSpecDlg(IDD, caption, parent) {}

// A null caption becomes an empty title, since a std::string must not be built from a null
// pointer.
SelectSpecDlg::SelectSpecDlg(UINT templateId, const char* caption, CWnd* parent)
    : CDialog(templateId, parent), m_title(caption ? caption : "")
{
}

SelectSpecDlg::~SelectSpecDlg() = default;

void SelectSpecDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    // A derived dialog's template needs a grid with this id too, because all the code here works
    // through m_grid.
    DDX_Control(exchange, IDC_GRID, m_grid);
}

BOOL SelectSpecDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_grid; no grid call may come before it.
    CDialog::OnInitDialog();
    // Both handlers capture this. OnAfterEditGrid is virtual, so a derived dialog's override
    // receives the event.
    m_grid.Events().validateEdit = [this](long row, long col, bool& cancel) { OnValidateEditGrid(row, col, cancel); };
    m_grid.Events().afterEdit = [this](long row, long col) { OnAfterEditGrid(row, col); };
    m_grid.SetRedraw(false);
    m_grid.SetRows(1);
    m_grid.SetCols(2);
    // Row 0 is the header, which is why the loops over the rows start at 1.
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(0);
    m_grid.SetColWidthMin(500);
    m_grid.SetRowHeightMin(250);
    m_grid.SetAllowBigSelection(false);
    m_grid.SetExtendLastCol(true);
    m_grid.SetWordWrap(true);
    m_grid.SetGridLinesFixed(13);
    m_grid.SetBackColorFixed(HEADER_BACK);
    m_grid.SetFormatString("　|要領案名称");
    m_grid.SetAllowSelection(false);
    // Virtual: a derived dialog fills its own rows here, so whatever it needs for that must be set
    // before DoModal.
    fillGrid();
    m_grid.SetColAlignment(-1, 1);
    m_grid.SetEditable(1);
    if (m_grid.GetRows() > 1) {
        m_grid.SetRow(1);
        m_grid.SetCol(1);
    }
    m_grid.SetRedraw(true);
    // A list longer than the grid opens at the first ticked version (its kind's row above it)
    // when that lies below what shows, so that what a medium names, deep in the list, shows at
    // once: once the dialog is laid out, when the grid knows how many rows it shows.
    SetTimer(SHOW_TICKED_TIMER, 0, nullptr);
    SetWindowText(m_title.c_str());
    // Must come before rememberLayout: it may move OK to Cancel's place, and that is the place
    // OnSize has to start from.
    hideCancel();
    rememberLayout();
    return TRUE;
}

void SelectSpecDlg::OnTimer(UINT_PTR id)
{
    if (id != SHOW_TICKED_TIMER) {
        CDialog::OnTimer(id);
        return;
    }
    // A Windows timer repeats until it is killed; left running, it would keep pulling the list
    // back to the ticked row while the user scrolls.
    KillTimer(SHOW_TICKED_TIMER);
    showFirstTicked();
}

void SelectSpecDlg::showFirstTicked()
{
    // Only the first tick counts, and nothing scrolls if it already shows. With the tick in row 40
    // and row 12 at the bottom, row 39 becomes the top row; that is the group row when the tick is
    // on its kind's first version.
    for (long row = 1; row < m_grid.GetRows(); ++row) {
        if (isSpecRow(row) && isChecked(row)) {
            if (row > m_grid.GetBottomRow())
                m_grid.SetTopRow(row - 1);
            return;
        }
    }
}

void SelectSpecDlg::rememberLayout()
{
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    // Leaving early keeps m_laidOut and m_smallest at zero, which turns off both the resizing and
    // the minimum size.
    if (!m_grid.GetSafeHwnd() || !ok || !cancel)
        return;
    auto placeOf = [this](CWnd& control) { return placeInClient(*this, control); };
    m_gridAt = placeOf(m_grid);
    m_okAt = placeOf(*ok);
    m_cancelAt = placeOf(*cancel);
    CRect client;
    GetClientRect(&client);
    m_laidOut = CSize(client.Width(), client.Height());
    // The minimum tracking size counts the whole window with its frame, whereas OnSize receives
    // client sizes, so both are kept.
    CRect window;
    GetWindowRect(&window);
    m_smallest = CSize(window.Width(), window.Height());
}

void SelectSpecDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    // WM_SIZE can arrive before OnInitDialog has finished; a zero width means there is no layout
    // to start from yet.
    if (m_laidOut.cx == 0 || !m_grid.GetSafeHwnd() || !ok || !cancel)
        return;
    // Growth is measured from the opening size, not from the last one, so repeated resizing adds
    // up no error. Opened at 400 x 300 and now 460 x 320, the grid gains 60 x 20 and the buttons
    // shift by as much. The lower limit of 0 keeps the opening layout when the window is
    // minimised.
    const int dx = std::max(0, cx - m_laidOut.cx);
    const int dy = std::max(0, cy - m_laidOut.cy);
    m_grid.MoveWindow(m_gridAt.left, m_gridAt.top, m_gridAt.Width() + dx, m_gridAt.Height() + dy, FALSE);
    ok->MoveWindow(m_okAt.left + dx, m_okAt.top + dy, m_okAt.Width(), m_okAt.Height(), FALSE);
    cancel->MoveWindow(m_cancelAt.left + dx, m_cancelAt.top + dy, m_cancelAt.Width(), m_cancelAt.Height(), FALSE);
    // The moves above do not repaint; one redraw at the end covers them all.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void SelectSpecDlg::OnGetMinMaxInfo(MINMAXINFO* info)
{
    // Until the layout is known, the system's own limits stay in force.
    if (m_smallest.cx > 0) {
        info->ptMinTrackSize.x = m_smallest.cx;
        info->ptMinTrackSize.y = m_smallest.cy;
    }
}

void SelectSpecDlg::hideCancel()
{
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (!cancel || m_canCancel)
        return;
    ModifyStyle(WS_SYSMENU, 0);
    cancel->EnableWindow(FALSE);
    cancel->ShowWindow(SW_HIDE);
    // GetWindowRect gives screen coordinates, but MoveWindow on a child expects the parent's
    // client coordinates.
    CRect place;
    cancel->GetWindowRect(&place);
    ScreenToClient(&place);
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->MoveWindow(&place);
}

void SelectSpecDlg::fillGrid()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::SpecDefMasterOperator specDefs(
        masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_SPECDEF}), false);
    // The grid then has only its header, and OK yields just the DEFAULT item.
    if (!specDefs.initData())
        return;
    // Master entries count from 1, the versions further down from 0.
    for (unsigned i = 1; i <= specDefs.getCount(); ++i) {
        const brisco::MasterData entry = specDefs.indexOf(i);
        const std::string name = entry.getParam(brisco::SpecDefMasterOperator::MFM_NAME).toString();
        const unsigned id =
            static_cast<unsigned>(std::atoi(entry.getParam(brisco::SpecDefMasterOperator::MFM_PELNAID).toString().c_str()));
        // atoi also gives 0 for empty or non-numeric text. Id 0 belongs to the DEFAULT item of the
        // selection and is getSpecDefID's answer for no kind, so no row may carry it.
        if (id == 0)
            continue;
        // Added before the structure master is fetched, so a kind without one still shows as a
        // group row with nothing below it.
        addSpecDefRow(name, id);
        std::unique_ptr<brisco::IMaster> structure(specDefs.getStructMaster(id));
        if (!structure)
            continue;
        // The map owns the master; the operator below only works on the raw pointer.
        brisco::IMaster* held = (m_structMasters[id] = std::move(structure)).get();
        const std::string current = entry.getParam(brisco::SpecDefMasterOperator::MFM_SPEC).toString();
        brisco::StructMasterOperator versions(held, false);
        for (unsigned j = 0; j < versions.getSpecCount(); ++j) {
            const std::string tag = versions.getSpecTag(j);
            // If the current version is not a target, it gets no row and the kind opens without a
            // tick.
            if (versions.isTarget(tag))
                addSpecRow(versions.getSpecName(j), tag, tag == current);
        }
    }
}

void SelectSpecDlg::addSpecDefRow(const std::string& name, unsigned id)
{
    const long row = m_grid.GetRows();
    m_grid.AddItem(name, row);
    m_grid.SetTextMatrix(row, 0, name);
    m_grid.SetCell(gridCellText, row, 0, row, 1, name);
    m_grid.SetMergeCells(1);
    m_grid.SetMergeRow(row, true);
    m_grid.SetCell(gridCellBackColor, row, 0, row, 1, static_cast<long>(SPEC_GROUP_BACK));
    // The cast matters: isGroupRow, getSpecDefID and findSpecRow recognise a group row by a value
    // of type long.
    m_grid.SetRowData(row, static_cast<long>(id));
}

void SelectSpecDlg::addSpecRow(const std::string& name, const std::string& tag, bool checked)
{
    const long row = m_grid.GetRows();
    // The leading tab leaves the first cell empty for the check box and puts the name in the
    // second.
    m_grid.AddItem("\t" + name, row);
    m_grid.SetCell(gridCellChecked, row, CHECK_COLUMN, row, CHECK_COLUMN, static_cast<long>(gridUnchecked));
    m_grid.SetCell(gridCellPictureAlignment, row, CHECK_COLUMN, row, CHECK_COLUMN, CENTRE_PICTURE);
    m_grid.SetRowData(row, tag);
    if (checked)
        setChecked(row, true);
}

bool SelectSpecDlg::isGroupRow(long row) const
{
    return std::holds_alternative<long>(m_grid.GetRowData(row));
}

bool SelectSpecDlg::isSpecRow(long row) const
{
    return std::holds_alternative<std::string>(m_grid.GetRowData(row));
}

// Gives an empty string for a group row, whose data is an id and not a tag.
std::string SelectSpecDlg::specTagOf(long row) const
{
    const GridValue data = m_grid.GetRowData(row);
    const auto* tag = std::get_if<std::string>(&data);
    return tag ? *tag : std::string();
}

bool SelectSpecDlg::isChecked(long row) const
{
    return m_grid.GetCell(gridCellChecked, row, CHECK_COLUMN) == GridValue(static_cast<long>(gridChecked));
}

void SelectSpecDlg::setChecked(long row, bool checked)
{
    m_grid.SetCell(gridCellChecked, row, CHECK_COLUMN, row, CHECK_COLUMN,
                   static_cast<long>(checked ? gridChecked : gridUnchecked));
}

// Walks up to the nearest group row. With kind 7 in row 1 and its versions in rows 2 and 3, row 3
// gives 7, as does row 1 itself; row 0 gives 0.
unsigned SelectSpecDlg::getSpecDefID(long row) const
{
    for (; row > 0; --row) {
        const GridValue data = m_grid.GetRowData(row);
        if (const auto* id = std::get_if<long>(&data))
            return static_cast<unsigned>(*id);
    }
    return 0;
}

void SelectSpecDlg::uncheckOtherSpec(unsigned id, long row)
{
    bool inGroup = false;
    for (long r = 1; r < m_grid.GetRows(); ++r) {
        if (isGroupRow(r)) {
            if (inGroup)
                return;
            inGroup = m_grid.GetRowData(r) == GridValue(static_cast<long>(id));
            continue;
        }
        // One other tick at most is cleared, which is enough as long as a kind never holds more
        // than one besides the given row.
        if (inGroup && r != row && isChecked(r)) {
            setChecked(r, false);
            return;
        }
    }
}

// Returns -1 both when the kind is not listed and when it lacks the version. The search ends at
// the next group row, so an equal tag under another kind is not found.
long SelectSpecDlg::findSpecRow(unsigned id, const std::string& tag) const
{
    const long group = m_grid.FindRow(static_cast<long>(id));
    if (group < 0)
        return -1;
    for (long r = group + 1; r < m_grid.GetRows() && !isGroupRow(r); ++r) {
        if (cp932::equalsNoCase(specTagOf(r), tag))
            return r;
    }
    return -1;
}

// The current row must be a version row, which onEnterKey checks first. Clearing the whole kind
// before ticking makes it work on a row that is already ticked too.
void SelectSpecDlg::checkCurrentRow()
{
    const long current = m_grid.GetRow();
    const unsigned id = getSpecDefID(current);
    for (long r = 1; r < m_grid.GetRows(); ++r) {
        if (!isGroupRow(r) && getSpecDefID(r) == id)
            setChecked(r, false);
    }
    setChecked(current, true);
}

void SelectSpecDlg::onEnterKey()
{
    const long current = m_grid.GetRow();
    // With one fixed row the second test excludes row 0, the header.
    if (!isGroupRow(current) && current != m_grid.GetFixedRows() - 1)
        checkCurrentRow();
}

void SelectSpecDlg::OnValidateEditGrid(long row, long col, bool& cancel)
{
    // A ticked row refuses the edit, so the user can move a kind's tick but not remove it. The
    // column test keeps the names read-only, although the grid as a whole is editable.
    if (col != CHECK_COLUMN || isChecked(row) || isGroupRow(row))
        cancel = true;
}

void SelectSpecDlg::OnAfterEditGrid(long row, long)
{
    const unsigned id = getSpecDefID(row);
    const std::string tag = specTagOf(row);
    // The edited row already has its new tick here; passing it spares it while the kind's former
    // tick goes.
    uncheckOtherSpec(id, row);
    applyDependency(id, tag.c_str());
}

void SelectSpecDlg::applyDependency(unsigned specDefId, const char* specTag)
{
    const auto structure = m_structMasters.find(specDefId);
    if (specDefId == 0 || structure == m_structMasters.end())
        return;
    brisco::StructMasterOperator versions(structure->second.get(), false);
    std::vector<brisco::StructMasterOperator::DependSpec> dependencies;
    if (versions.getDependency(specTag, dependencies) == 0)
        return;
    // If the ticked version requires version B of kind 5, B's row is ticked and kind 5's former
    // tick cleared. A required version without a row is skipped, and the requirements of B itself
    // are not looked up.
    for (const auto& dependency : dependencies) {
        const long row = findSpecRow(dependency.id, dependency.defname);
        if (row >= 0) {
            setChecked(row, true);
            uncheckOtherSpec(dependency.id, row);
        }
    }
}

BOOL SelectSpecDlg::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN || ::GetDlgCtrlID(message->hwnd) != IDC_GRID)
        return CDialog::PreTranslateMessage(message);
    try {
        switch (message->wParam) {
        // Handled here so that Enter ticks the current row instead of pressing the default button
        // OK.
        case VK_RETURN:
            onEnterKey();
            return TRUE;
        case VK_SPACE:
            // Space reaches the grid, and so toggles a box, only on the check box of a version
            // row.
            if (m_grid.GetCol() == CHECK_COLUMN && isSpecRow(m_grid.GetRow()))
                return CDialog::PreTranslateMessage(message);
            return TRUE;
        case VK_TAB:
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            return CDialog::PreTranslateMessage(message);
        // Other keys are swallowed while the grid has the focus; that includes Esc, which
        // therefore does not close the dialog from here.
        default:
            return TRUE;
        }
    } catch (const std::exception&) {
        return CDialog::PreTranslateMessage(message);
    }
}

void SelectSpecDlg::OnOK()
{
    // Rebuilt from scratch, so a second OK on the same object does not append to the first result.
    // Cancel leaves the former content.
    m_selection.clear();
    m_selection.push_back({0, DEFAULT_SPEC});
    for (long r = 1; r < m_grid.GetRows(); ++r) {
        if (isChecked(r))
            m_selection.push_back({getSpecDefID(r), specTagOf(r)});
    }
    CDialog::OnOK();
}

}  // namespace veltro
