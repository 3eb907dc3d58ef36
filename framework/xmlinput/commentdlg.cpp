/*
 * Edits the values of one record element in a grid whose row 0 is the header and whose column 0
 * holds a running number. initFormat fills the rows from the record and keeps a copy in
 * m_openingValues; the grid events then set the editing mode cell by cell through the elementdlg
 * helpers. OnOK drops empty rows, lets ruleVisitor judge the rest and, when checkListData finds a
 * difference, copies the rows to m_closingValues. getCommenData answers from that copy once the
 * grid window is gone; the record itself is not written here.
 */
#include "framework/xmlinput/commentdlg.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/irepeatparentelement.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/guidelinelookup.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/xmlinput/elementdlgsupport.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using brisco::IPelna;

using frameworkids::INPUT_MODE;
constexpr long NUMBER_WIDTH = 500;
constexpr long COMMENT_DATA_WIDTH = 4520;

// The lambda runs at once while statics are initialised. The control ids given here must stay the
// ones that DoDataExchange binds and OnCommand tests.
const pelna::DialogResources commentDialogs(PELNA_THIS_MODULE(), {
    {CommentDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 250;
         dialog.cy = 246;
         dialog.caption = "データの編集";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
         dialog.items = {
             {WC_LISTVIEW, "", CommentDlg::IDC_INFO_LIST, child | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, 0, 7, 7, 236,
              80},
             {WC_GRID, "", CommentDlg::IDC_GRID, child | WS_BORDER, 0, 7, 92, 236, 126},
             {WC_BUTTON, "追加", CommentDlg::IDC_ADD, child, 0, 7, 225, 50, 14},
             {WC_BUTTON, "削除", CommentDlg::IDC_DELETE, child, 0, 60, 225, 50, 14},
             {WC_BUTTON, "OK", IDOK, child | BS_DEFPUSHBUTTON, 0, 139, 225, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child, 0, 193, 225, 50, 14},
         };
         return dialog;
     }()},
});

}  // namespace

CommentDlg::CommentDlg(unsigned objectID, std::string elementName, unsigned initialIndex, CWnd* parent)
    : CDialog(IDD, parent), m_objectID(objectID), m_elementName(std::move(elementName)), m_initialIndex(initialIndex)
{
}

// Without an index the first value is current.
CommentDlg::CommentDlg(unsigned objectID, std::string elementName, CWnd* parent)
    : CommentDlg(objectID, std::move(elementName), 0, parent)
{
}

void CommentDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_INFO_LIST, m_infoList);
    DDX_Control(exchange, IDC_ADD, m_addButton);
    DDX_Control(exchange, IDC_DELETE, m_deleteButton);
    DDX_Control(exchange, IDC_GRID, m_grid);
}

BOOL CommentDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // OK and Cancel are not handled here: they fall through to CDialog, which calls the virtual
    // OnOK or OnCancel.
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_ADD: OnBtnAdd(); return TRUE;
        case IDC_DELETE: OnBtnDel(); return TRUE;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CommentDlg::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_grid and the other control members to
    // their windows. The event handlers and initFormat need that, so it comes first.
    CDialog::OnInitDialog();
    GridEvents& events = m_grid.Events();
    events.click = [this] { OnClickGrid(); };
    events.dblClick = [this] { OnDblClickCommentGrid(); };
    events.selChange = [this] { OnSelChangeCommentGrid(); };
    events.afterSelChange = [this](long r0, long c0, long r1, long c1) { OnAfterSelChangeGrid(r0, c0, r1, c1); };
    events.afterEdit = [this](long row, long col) { OnAfterEditCommentGrid(row, col); };
    events.comboDropDown = [this](long row, long col) { OnComboDropDownCommentGrid(row, col); };
    events.comboCloseUp = [this](long row, long col, bool& finish) { OnComboCloseUpCommentGrid(row, col, finish); };
    return initFormat() ? TRUE : FALSE;
}

bool CommentDlg::initFormat()
{
    if (!m_elementName.empty())
        SetWindowText(formatString(loadFrameworkString(61242).c_str(), m_elementName.c_str()).c_str());
    elementdlg::setupInfoList(m_infoList, 255);

    // Without the record or its XML data there is nothing to list, and the grid stays unfilled.
    IPelna* object = getManagerAs<brisco::ObjectManager>()->getIPelna(m_objectID);
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return false;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    brisco::SchemaMasterOperator schema(record.getSchemaMaster(), false);
    if (!record.getSchemaMaster() || !schema.initData())
        return false;
    elementdlg::fillInfoList(m_infoList, object, schema, m_elementName);

    // Redrawing is off while the rows are built and comes back on just before the method ends; a
    // return added in between would leave the grid frozen.
    m_grid.SetRedraw(false);
    m_grid.SetFillStyle(1);
    m_grid.SetAllowBigSelection(false);
    m_grid.SetEditable(0);
    m_grid.SetAllowUserResizing(0);
    m_grid.SetWordWrap(true);
    m_grid.SetAutoSizeMode(1);
    m_grid.SetCols(1);
    m_grid.SetFormatString(
        formatString("%s |<%s", loadFrameworkString(61241).c_str(), loadFrameworkString(61224).c_str()));

    // This copy is the baseline that checkListData compares the rows with at OK, so it must hold
    // the values exactly as the record gave them.
    m_openingValues.clear();
    record.getData(m_elementName, m_openingValues);
    if (!m_openingValues.empty()) {
        // One row more than there are values, for the header: three values make four rows, with
        // the first value in row 1.
        m_grid.SetRows(static_cast<long>(m_openingValues.size()) + 1);
        long row = 1;
        for (const std::string& value : m_openingValues) {
            m_grid.SetTextMatrix(row, 0, std::to_string(row));
            m_grid.SetTextMatrix(row, 1, value);
            elementdlg::showChoiceNames(m_grid, m_objectID, m_elementName, row);
            ++row;
        }
    }
    m_grid.SetColWidth(0, NUMBER_WIDTH);
    m_grid.SetColWidth(1, COMMENT_DATA_WIDTH);
    m_grid.SetSelectionMode(1);
    // The index counts from 0 and the rows from 1, so index 2 makes row 3 current. An index past
    // the last value changes nothing.
    const long initial = static_cast<long>(m_initialIndex) + 1;
    if (initial < m_grid.GetRows()) {
        m_grid.SetRow(initial);
        m_grid.SetCol(1);
    }
    m_grid.SetRedraw(true);
    return true;
}

std::string CommentDlg::getCellData(long row, long col)
{
    return elementdlg::cellText(m_grid, row, col);
}

unsigned CommentDlg::getCommenData(std::list<std::string>& values)
{
    values.clear();
    // While the grid window exists the rows are read live; after it is gone only the copy made by
    // OnOK is left. That copy stays empty after a cancel or an unchanged OK, so the caller then
    // gets the single empty string added below.
    if (m_grid.GetSafeHwnd()) {
        for (long row = 1; row < m_grid.GetRows(); ++row)
            values.push_back(getCellData(row, 1));
    } else {
        values = m_closingValues;
    }
    if (values.empty())
        values.emplace_back();
    return static_cast<unsigned>(values.size());
}

bool CommentDlg::checkListData()
{
    // Equal counts are settled first, so the loop cannot read past the last row. The comparison
    // goes by position: swapping two different values counts as a change, although the set of
    // values is the same.
    if (dataRows() != static_cast<long>(m_openingValues.size()))
        return true;
    long row = 1;
    for (const std::string& value : m_openingValues) {
        if (getCellData(row++, 1) != value)
            return true;
    }
    return false;
}

void CommentDlg::setRenumber()
{
    // Column 0 is plain text that does not follow insertions or removals, so it is rewritten after
    // each of them.
    for (long row = 1; row < m_grid.GetRows(); ++row)
        m_grid.SetTextMatrix(row, 0, std::to_string(row));
}

void CommentDlg::setInputMode()
{
    // The keys match those that InputModeReciver::action reads. The window travels as a heap copy
    // of the HWND, not as a CWnd pointer, because the receiver reads it back as an HWND.
    auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), INPUT_MODE, 0});
    bag->setParameter("ElementName", new std::string(m_elementName), nullptr);
    bag->setParameter("WndHandle", new HWND(GetSafeHwnd()), nullptr);
    bag->setTarget(new unsigned(m_objectID));
    mainwindow::sendRequest(INPUT_MODE, bag);
}

void CommentDlg::setCellCondition(unsigned objectID, long row)
{
    elementdlg::applyInputRule(m_grid, objectID, m_elementName, row);
}

void CommentDlg::OnClickGrid()
{
    // The number column is generated by setRenumber, so a click there drops the combo list and
    // locks editing instead of applying the element's rule.
    if (m_grid.GetCol() == 0) {
        m_grid.SetComboList("");
        m_grid.SetEditable(0);
        return;
    }
    setCellCondition(m_objectID, m_grid.GetRow());
}

void CommentDlg::OnSelChangeCommentGrid()
{
    // Both ends of the selection must lie in the value column; a selection that reaches into the
    // number column locks editing. The input mode request goes out in either case.
    m_grid.SetEditable(m_grid.GetCol() == 1 && m_grid.GetColSel() == 1 ? 1 : 0);
    setInputMode();
}

void CommentDlg::OnAfterSelChangeGrid(long, long oldCol, long newRow, long newCol)
{
    // A move out of or into the number column is passed over; for every other move the rule
    // follows the new row, because the entries on offer depend on what the other rows show.
    if (oldCol != 0 && newCol != 0)
        setCellCondition(m_objectID, newRow);
}

void CommentDlg::OnDblClickCommentGrid()
{
    // Row 0 is the header and a negative row means the mouse is over no row, so only a value cell
    // goes on.
    if (m_grid.GetMouseRow() == 0 || m_grid.GetMouseRow() < 0 || m_grid.GetMouseCol() != 1)
        return;
    CommandParameter bag({brisco::CoreMain::getActiveProductID(), 32788, 0});
    const int form = elementdlg::queryInputForm(m_objectID, m_elementName, bag);
    // Forms 0 and 3 accept typed text and open the editor. List-only (1), no input (2) and a query
    // that did not run (-1) leave the double click without effect.
    if (form == 0 || form == 3)
        m_grid.EditCell();
}

void CommentDlg::OnComboDropDownCommentGrid(long row, long col)
{
    // The flag tells OnAfterEditCommentGrid that the edit went through a list. The entry matching
    // the cell is selected at once, so closing the list without a new choice keeps the same value.
    m_choosing = true;
    elementdlg::selectEntryOfCell(m_grid, row, col);
}

void CommentDlg::OnComboCloseUpCommentGrid(long, long, bool& finishEdit)
{
    // The high bit of GetKeyState means the key is down. Escape clears the flag, and
    // keepChosenValue then leaves the cell alone; finishEdit is read but not changed.
    if (finishEdit && (::GetKeyState(VK_ESCAPE) & 0x8000))
        m_choosing = false;
}

void CommentDlg::OnAfterEditCommentGrid(long row, long col)
{
    elementdlg::keepChosenValue(m_grid, row, col, m_choosing);
}

BOOL CommentDlg::PreTranslateMessage(MSG* message)
{
    // The grid's keys are looked at before the base class, whose dialog handling would otherwise
    // turn Enter into the default button, OK, while a cell is still being edited.
    if (elementdlg::gridDialogKey(*this, m_grid, *message))
        return TRUE;
    return CDialog::PreTranslateMessage(message);
}

void CommentDlg::OnBtnAdd()
{
    const long current = m_grid.GetRow();
    const long row = current >= 1 ? current + 1 : 1;
    // With rows 0 to 4 and row 2 current, the new row goes in at 3. With row 4 current the target
    // 5 does not exist yet, so -1 appends, and the appended row gets index 5. An empty grid
    // appends row 1 in the same way.
    m_grid.AddItem("", row < m_grid.GetRows() ? row : -1);
    setRenumber();
    m_grid.Select(row, 1);
    // Applied directly, since OnAfterSelChangeGrid passes over a move that starts in the number
    // column.
    setCellCondition(m_objectID, row);
    m_grid.SetFocus();
}

bool CommentDlg::askYesNo(const std::string& text)
{
    return AfxMessageBox(text.c_str(), MB_YESNO | MB_ICONWARNING) == IDYES;
}

void CommentDlg::OnBtnDel()
{
    const long row = m_grid.GetRow();
    if (row < 1)
        return;
    // GetRowSel is the far end of the selection and may lie above the current row, hence the min
    // and max below.
    const long end = m_grid.GetRowSel();
    if (row == end) {
        if (!askYesNo(formatString(loadFrameworkString(61243).c_str(), getCellData(row, 0).c_str())))
            return;
        m_grid.RemoveItem(row);
    } else {
        if (!askYesNo(loadFrameworkString(61244)))
            return;
        // Removing from the bottom up keeps the indexes of the rows still to go valid: for rows 2
        // to 4 it removes 4, 3 and 2.
        for (long r = std::max(row, end); r >= std::min(row, end); --r)
            m_grid.RemoveItem(r);
    }
    setRenumber();
}

void CommentDlg::OnOK()
{
    // The outer loop only looks for a first empty row. The user is asked once; Yes removes all
    // empty rows in the inner loop and ends the search, No returns with the dialog open and the
    // rows untouched.
    for (long row = m_grid.GetRows() - 1; row >= 1; --row) {
        if (!getCellData(row, 1).empty())
            continue;
        if (!askYesNo(loadFrameworkString(61245)))
            return;
        for (long r = m_grid.GetRows() - 1; r >= 1; --r) {
            if (getCellData(r, 1).empty())
                m_grid.RemoveItem(r);
        }
        break;
    }
    // Rows may just have been removed, so the numbers must be right again before a refusal leaves
    // the dialog on screen.
    setRenumber();
    long errorRow = -1;
    if (!ruleVisitor(errorRow)) {
        ErrorPosition(errorRow);
        return;
    }
    // The rows are copied before CDialog::OnOK ends the dialog, because the caller asks for them
    // when the grid no longer exists. Rows equal to the opening values end with IDCANCEL, so the
    // caller sees no change to write.
    if (checkListData()) {
        m_closingValues.clear();
        for (long row = 1; row < m_grid.GetRows(); ++row)
            m_closingValues.push_back(getCellData(row, 1));
        CDialog::OnOK();
    }
    else
        EndDialog(IDCANCEL);
}

bool CommentDlg::ruleVisitor(long& errorRow)
{
    IPelna* object = getManagerAs<brisco::ObjectManager>()->getIPelna(m_objectID);
    std::unique_ptr<brisco::IRepeatParentElement> rule(
        GuidelineLookup(brisco::CoreMain::getActiveProductID())
            .findOperator(object, &brisco::RulesFactory::createRepeatParentElement));
    // A guideline without such a rule, or a grid without data rows, passes without a check.
    if (!rule || dataRows() < 1)
        return true;
    std::vector<std::string> values;
    for (long row = 1; row < m_grid.GetRows(); ++row)
        values.push_back(getCellData(row, 1));
    long errorIndex = 0;
    if (rule->checkEndDialog(object, m_elementName, values, errorIndex))
        return true;
    // The rule reports a 0-based index into values, while data rows start at 1: index 2 points to
    // row 3.
    errorRow = errorIndex + 1;
    return false;
}

void CommentDlg::ErrorPosition(long row)
{
    // OnOK starts with -1, and the rule's index is not checked before it gets here, so a row
    // outside the data rows is ignored.
    if (row < 1 || row >= m_grid.GetRows())
        return;
    if (CWnd::GetFocus() != &m_grid)
        m_grid.SetFocus();
    m_grid.SetCol(1);
    m_grid.SetRow(row);
    // Scrolls the refused row into view, which matters when the list is longer than the grid.
    m_grid.SetTopRow(row);
}

}  // namespace veltro
