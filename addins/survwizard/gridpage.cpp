/*
 * Runs a wizard page whose grid lists the elements of data objects and writes edited values back
 * to them. Column 0 holds the element name, column 1 the value and column 4 the example text,
 * while each row's data carries the id of its object. Selecting a cell sets up its input rule,
 * beforeEdit checks the rule again, and afterEdit passes the result to updateElementData. Keyboard
 * clearing and pasting reach the same function through updateGridData.
 */
#include "addins/survwizard/gridpage.h"

#include <algorithm>
#include <list>

#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/schemamasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/xmlinput/choicelist.h"
#include "framework/xmlinput/unlistedvalue.h"
#include "framework/xmlinput/xmlobserver.h"
#include "platform/mfc/afxwin.h"
#include "platform/win/message.h"

using namespace SurveyOp01;

CGridPage::CGridPage(UINT templateId) : CPropertyPageEx(templateId)
{
    m_psp.dwFlags |= PSP_HASHELP;
}

void CGridPage::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPageEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_GRID, m_grid);
    DDX_Control(exchange, IDC_EXAMPLE, m_example);
    DDX_Control(exchange, IDC_PROGRESS, m_progress);
}

void CGridPage::onSelChange()
{
    showExample();
    // Editing is open only for a selection that lies in the value column alone; setInputRule may
    // then narrow it by the row's rule.
    m_grid.SetEditable(m_grid.GetCol() == 1 && m_grid.GetColSel() == 1 ? 1 : 0);
    setInputMode();
}

bool CGridPage::focusInGrid(bool& editing)
{
    // Set whatever the answer is. While a cell is edited the focus sits in a child of the grid,
    // hence the second test.
    editing = m_grid.GetEditWindow() != nullptr;
    return ::GetFocus() == m_grid.m_hWnd || (editing && ::IsChild(m_grid.m_hWnd, ::GetFocus()));
}

void CGridPage::initGridFormat()
{
    m_grid.SetCols(5);
    m_grid.SetRows(1);
    const long widths[] = {1000, 1200, 1200, 1400};
    for (long col = 0; col < 4; ++col)
        m_grid.SetColWidth(col, widths[col]);
}

// Answers 0 for the heading row, a row out of range and a row whose data is not a number, so 0
// means "no object".
unsigned CGridPage::rowObject(long row)
{
    if (row < 1 || row >= m_grid.GetRows())
        return 0;
    const GridValue data = m_grid.GetRowData(row);
    return std::holds_alternative<long>(data) ? static_cast<unsigned>(std::get<long>(data)) : 0;
}

void CGridPage::bindGridEvents()
{
    GridEvents& events = m_grid.Events();
    events.selChange = [this] { onSelChange(); };
    events.afterSelChange = [this](long, long, long newRow, long newCol) {
        if (newCol == 1 && m_grid.GetColSel() == 1 && rowObject(newRow) != 0)
            setInputRule(rowObject(newRow), newRow);
    };
    events.beforeEdit = [this](long row, long col, bool& cancel) {
        try {
            // The rule is asked for afresh here, and an exception on the way cancels the edit
            // instead of leaving through the grid's event.
            const unsigned form = getInputRuleForm(row);
            cancel = col != 1 || form == 2 || isRepeatRow();
            if (!cancel && form == 1)
                cancel = veltro::refusesUnlisted(m_hWnd, m_grid.GetComboList(), m_grid.GetEditStartText());
        } catch (...) {
            cancel = true;
        }
    };
    events.afterEdit = [this](long row, long col) {
        const std::string name = m_grid.GetTextMatrix(row, 0);
        // Nothing is written in this case: the cell goes back to the value in the record, or to
        // empty if there is no record.
        if (veltro::keepsUnpicked(m_grid.GetComboList(), m_grid.GetComboIndex())) {
            brisco::PelnaXmlData* kept = xmlDataOf(objectWithId(rowObject(row)));
            m_grid.SetTextMatrix(row, col, kept ? kept->getData(name) : std::string());
            return;
        }
        // -1 stands for typed text, which is taken from the cell. For a picked entry the data
        // attached to it is stored, which can differ from the text shown.
        const long chosen = m_grid.GetComboList().empty() ? -1 : m_grid.GetComboIndex();
        const std::string data = chosen != -1 ? m_grid.GetComboData(chosen) : m_grid.GetTextMatrix(row, 1);
        // A click on a sheet button that ended the edit reaches the button after the write,
        // so it is not sent again.
        updateElementData(row, col, name, data, true);
        if (m_restoreRow)
            PostMessage(MSG_VALUE_LEFT, static_cast<WPARAM>(m_grid.GetRow()));
    };
    events.dblClick = [this] {
        if (m_grid.GetMouseRow() <= 0 || m_grid.GetMouseCol() != 1)
            return;
        // A repeated element is not edited in the cell; the double click sends a command for it to
        // the main window.
        if (isRepeatRow()) {
            auto* bag = new veltro::CommandParameter({brisco::CoreMain::getActiveProductID(), REPEAT_EDIT, 0});
            sendToMainWindow(REPEAT_EDIT, bag);
            return;
        }
        const long row = m_grid.GetMouseRow();
        const unsigned form = getInputRuleForm(row);
        if (form == 0 || form == 1 || form == 3)
            m_grid.EditCell(!m_grid.GetComboList().empty());
    };
}

// Answers the form of input for the row: 0 is free text, 1 a value from the list, 3 a list that
// also works as free text, and 2 no editing. A missing rule or an empty parameter also gives 2, so
// an unknown row stays closed.
unsigned CGridPage::getInputRuleForm(long row)
{
    veltro::CommandParameter bag({0, INPUT_RULE_QUERY, 0});
    if (!veltro::XMLObserver::getInputForm(rowObject(row), m_grid.GetTextMatrix(row, 0), &bag))
        return 2;
    std::list<void*>* forms = bag.getParameter("InputRuleForm");
    return forms && !forms->empty() ? *static_cast<unsigned*>(forms->front()) : 2;
}

void CGridPage::setInputRule(unsigned objectId, long row)
{
    veltro::CommandParameter bag({0, INPUT_RULE_QUERY, 0});
    if (!veltro::XMLObserver::getInputForm(objectId, m_grid.GetTextMatrix(row, 0), &bag)) {
        m_grid.SetEditable(0);
        return;
    }
    // The list of the row selected before must go first: the edit handlers take a non-empty list
    // to mean that this row has choices.
    m_grid.SetComboList("");
    std::list<void*>* forms = bag.getParameter("InputRuleForm");
    const unsigned form = forms && !forms->empty() ? *static_cast<unsigned*>(forms->front()) : 2;
    if (form == 0) {
        m_grid.SetEditable(1);
    } else if (form == 2) {
        m_grid.SetEditable(0);
    } else if ((form == 1 || form == 3) && isLockedRow(objectId, row)) {
        m_grid.SetEditable(0);
    } else if (form == 1 || form == 3) {
        const std::string list = veltro::choiceListOf(bag);
        if (!list.empty()) {
            m_grid.SetEditable(1);
            m_grid.SetComboList(list);
        } else {
            // With no choices to offer, form 3 falls back to free text, while form 1 has nothing
            // valid to enter and stays closed.
            m_grid.SetEditable(form == 3 ? 1 : 0);
        }
    }
}

// Looks at the grid's current row, so that row must already be the one in question. An element not
// found in the schema counts as not repeated.
bool CGridPage::isRepeatRow()
{
    brisco::IPelna* object = objectWithId(rowObject(m_grid.GetRow()));
    bool found = false;
    const brisco::MasterData element = schemaElementOf(object, m_grid.GetTextMatrix(m_grid.GetRow(), 0), found);
    if (!found || element.isNull())
        return false;
    const int appearance = numberOf(element, brisco::SchemaMasterOperator::SCM_APPEARANCE);
    return appearance == 2 || appearance == 3;
}

void CGridPage::setInputMode()
{
    const std::string name = m_grid.GetRow() > 0 ? m_grid.GetTextMatrix(m_grid.GetRow(), 0) : std::string();
    // Sent only for a single value cell with an element name; the heading row yields an empty name
    // and stops here.
    if (m_grid.GetCol() != 1 || m_grid.GetColSel() != 1 || name.empty())
        return;
    auto* bag = new veltro::CommandParameter({0, INPUT_MODE, 0});
    bag->setParameter("ElementName", new std::string(name), nullptr);
    bag->setParameter("WndHandle", new HWND(m_hWnd), nullptr);
    bag->setTarget(new unsigned(rowObject(m_grid.GetRow())));
    sendToMainWindow(INPUT_MODE, bag);
}

bool CGridPage::isDataChanged(unsigned objectId, const std::string& element, const std::string& data)
{
    brisco::PelnaXmlData* record = xmlDataOf(objectWithId(objectId));
    // An object without a record counts as changed.
    return !record || record->getData(element) != data;
}

void CGridPage::showExample()
{
    const long row = m_grid.GetRow();
    m_example.SetWindowText(row > 0 ? m_grid.GetTextMatrix(row, 4).c_str() : "");
}

bool CGridPage::updateGridData(long rowFrom, long rowTo, bool clear)
{
    // A reversed range stands for the grid's own selection. Dragging upwards from row 7 to row 4
    // passes 7 and 4, and the loop then runs from 4 to 7.
    if (rowTo < rowFrom) {
        rowFrom = std::min(m_grid.GetRow(), m_grid.GetRowSel());
        rowTo = std::max(m_grid.GetRow(), m_grid.GetRowSel());
    }
    try {
        for (long row = rowFrom; row <= rowTo; ++row) {
            if (getInputRuleForm(row) == 2)
                continue;
            // Moves the grid's current row along with the loop, which is why the limits are
            // settled beforehand.
            m_grid.SetRow(row);
            updateElementData(row, 1, m_grid.GetTextMatrix(row, 0), clear ? "" : m_grid.GetTextMatrix(row, 1), true);
        }
    } catch (...) {
        // Rows written before the exception keep their new values.
        return false;
    }
    return true;
}

BOOL CGridPage::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == MSG_VALUE_LEFT) {
        // Ends the restoring that afterEdit asked for; wParam is the row that was current when it
        // posted the message.
        m_restoreRow = false;
        m_grid.SetRow(static_cast<long>(wParam));
        return TRUE;
    }
    if (message == WM_CONTEXTMENU) {
        sendToMainWindow(GRID_CONTEXT_MENU, reinterpret_cast<veltro::CommandParameter*>(lParam));
        return TRUE;
    }
    return CPropertyPageEx::OnWndMsg(message, wParam, lParam, result);
}

HBRUSH CGridPage::OnCtlColor(CDC* dc, CWnd* window, UINT kind)
{
    const HBRUSH brush = CPropertyPageEx::OnCtlColor(dc, window, kind);
    if (window && window->GetDlgCtrlID() == IDC_COUNTER && m_focusNext) {
        // Cleared before the focus moves, so the counter's later repaints don't pull the focus to
        // the Next button again.
        m_focusNext = false;
        if (CWnd* next = GetSheet() ? GetSheet()->GetDlgItem(ID_WIZNEXT) : nullptr)
            next->SetFocus();
    }
    return brush;
}

BOOL CGridPage::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN)
        return CPropertyPageEx::PreTranslateMessage(message);
    bool editing = false;
    const bool inGrid = focusInGrid(editing);
    switch (message->wParam) {
    case VK_DELETE:
        // While a cell is edited, Delete belongs to the editor and only removes characters.
        if (!inGrid || editing)
            break;
        // Swallowed, so that a repeated element is not cleared from the grid.
        if (isRepeatRow())
            return TRUE;
        if (m_grid.GetCol() == 1 && m_grid.GetColSel() == 1)
            updateGridData(m_grid.GetRow(), m_grid.GetRowSel(), true);
        break;
    case 'C':
    case 'X':
    case 'V':
        if (!(GetKeyState(VK_CONTROL) & 0x8000) || editing || !inGrid)
            break;
        // The clipboard command goes out first; the cells' text is then written to the records, as
        // a paste or cut into the grid alone would not change them.
        sendToMainWindow(message->wParam == 'C' ? EDIT_COPY : message->wParam == 'X' ? EDIT_CUT : EDIT_PASTE);
        if (m_grid.GetCol() == 1 && m_grid.GetColSel() == 1)
            updateGridData(m_grid.GetRow(), m_grid.GetRowSel(), false);
        return TRUE;
    case VK_RETURN:
        if (inGrid) {
            // Enter moves down instead of reaching the sheet's default button: of rows 0 to 4, row
            // 3 goes to 4. On row 4 the key is swallowed unless an edit is open.
            if (m_grid.GetRow() + 1 < m_grid.GetRows())
                m_grid.SetRow(m_grid.GetRow() + 1);
            else if (editing)
                return FALSE;  // no row below: the editor's own Enter ends the edit of the last row
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CPropertyPageEx::PreTranslateMessage(message);
}
