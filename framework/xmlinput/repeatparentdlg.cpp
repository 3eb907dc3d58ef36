/*
 * Edits the repetitions of a repeating parent element as an outline grid. Opening the dialog reads
 * them from the record's XML into rows, parents before children, and editing then works on the
 * grid: the outline level holds the tree and the background colour tells value rows from group
 * rows, so a new row needs both. The schema decides which elements can be added, deleted or typed
 * into. OK removes the rows its first checks hand back, validates the rest and only then goes on
 * to settingOKList and createMacroCommand.
 */
#include "framework/xmlinput/repeatparentdlg.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/xmlinput/elementdlgsupport.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using brisco::MasterData;
using brisco::SchemaMasterOperator;

using frameworkids::INPUT_RULE;
using frameworkids::INPUT_MODE;
constexpr short TEXT_NODE = 3;
constexpr long NAME_WIDTH = 2250;
constexpr long REPEAT_DATA_WIDTH = 5020;
using frameworkids::NO_INPUT;
// Indexed by the schema's required kind. A COLORREF is 0x00BBGGRR, so kind 0 is near black, 1 red
// and 2 blue.
constexpr COLORREF REQUIRED_COLOURS[] = {0x010101, 0x0101FF, 0xFF0101};

const pelna::DialogResources repeatparentDialogs(PELNA_THIS_MODULE(), {
    {CRepeatParentDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 340;
         dialog.cy = 290;
         dialog.caption = "設定";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
         dialog.items = {
             {WC_LISTVIEW, "", CRepeatParentDlg::IDC_INFO_LIST, child | WS_BORDER | LVS_REPORT | LVS_SINGLESEL, 0, 7,
              7, 326, 80},
             {WC_GRID, "", CRepeatParentDlg::IDC_GRID, child | WS_BORDER, 0, 7, 92, 326, 170},
             {WC_BUTTON, "追加", CRepeatParentDlg::IDC_ADD, child, 0, 7, 269, 50, 14},
             {WC_BUTTON, "削除", CRepeatParentDlg::IDC_DELETE, child, 0, 60, 269, 50, 14},
             {WC_BUTTON, "OK", IDOK, child | BS_DEFPUSHBUTTON, 0, 229, 269, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child, 0, 283, 269, 50, 14},
         };
         return dialog;
     }()},
});

// Gives -1 for a header row, a row outside the grid or a cell that holds no colour number, so the
// row tests that compare colours fail for those.
long colourOf(const CGrid& grid, long row, long col)
{
    if (row < grid.GetFixedRows() || row >= grid.GetRows())
        return -1;
    const GridValue value = grid.GetCell(gridCellBackColor, row, col);
    const long* colour = std::get_if<long>(&value);
    return colour ? *colour : -1;
}

void paint(CGrid& grid, long row, long col, COLORREF colour)
{
    grid.SetCell(gridCellBackColor, row, col, row, col, static_cast<long>(colour));
}

unsigned fieldNumber(const MasterData& item, const char* field)
{
    return item.isNull() ? 0 : item.getParam(field).toUInt();
}

std::string textOf(const MasterData& item, const char* field)
{
    return item.isNull() ? std::string() : item.getParam(field).toString();
}

}  // namespace

CRepeatParentDlg::CRepeatParentDlg(brisco::IPelna* object, std::string elementName, std::string repeatParent,
                                   unsigned occurrenceIndex, CWnd* parent)
    : CDialog(IDD, parent),
      m_object(object),
      m_elementName(std::move(elementName)),
      m_repeatParent(std::move(repeatParent)),
      m_occurrenceIndex(occurrenceIndex)
{
}

CRepeatParentDlg::~CRepeatParentDlg() = default;

void CRepeatParentDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_INFO_LIST, m_infoList);
    DDX_Control(exchange, IDC_ADD, m_addButton);
    DDX_Control(exchange, IDC_DELETE, m_deleteButton);
    DDX_Control(exchange, IDC_GRID, m_grid);
}

BOOL CRepeatParentDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
        case IDC_ADD: OnBtnAdd(); return TRUE;
        case IDC_DELETE: OnBtnDel(); return TRUE;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CRepeatParentDlg::PostNcDestroy()
{
    m_schema.reset();
    CDialog::PostNcDestroy();
}

BOOL CRepeatParentDlg::OnInitDialog()
{
    // The base call comes first because it runs DoDataExchange, which binds m_grid and the other
    // controls used below.
    CDialog::OnInitDialog();
    GridEvents& events = m_grid.Events();
    events.dblClick = [this] { OnDblClickCommentGrid(); };
    events.selChange = [this] { OnSelChangeCommentGrid(); };
    events.click = [this] { OnClickGrid(); };
    events.afterSelChange = [this](long r0, long c0, long r1, long c1) { OnAfterSelChangeGrid(r0, c0, r1, c1); };
    events.afterEdit = [this](long row, long col) { OnAfterEditCommentGrid(row, col); };
    events.comboDropDown = [this](long row, long col) { OnComboDropDownCommentGrid(row, col); };
    events.comboCloseUp = [this](long row, long col, bool& finish) { OnComboCloseUpCommentGrid(row, col, finish); };
    return initFormat() ? TRUE : FALSE;
}

bool CRepeatParentDlg::initFormat()
{
    if (!m_object || !m_object->hasRole(brisco::ROLE_XMLDATA))
        throw brisco::PelnaCoreException();
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(m_object->getRole(brisco::ROLE_XMLDATA));
    // Created even when the record has no schema master, because the row and button code
    // dereferences it without a test.
    m_schema = std::make_unique<SchemaMasterOperator>(record.getSchemaMaster(), false);
    if (record.getSchemaMaster())
        m_schema->initData();
    if (!m_repeatParent.empty())
        SetWindowText((m_repeatParent + "設定").c_str());
    elementdlg::setupInfoList(m_infoList, 420);

    m_grid.SetRedraw(false);
    m_grid.SetCols(2);
    m_grid.SetRows(1);
    m_grid.SetFixedRows(1);
    m_grid.SetFixedCols(0);
    m_grid.SetGridLinesFixed(1);
    m_grid.SetGridLines(1);
    m_grid.SetAllowSelection(false);
    m_grid.SetAllowBigSelection(false);
    m_grid.SetEditable(0);
    m_grid.SetOutlineCol(0);
    m_grid.SetOutlineBar(5);
    m_grid.SetMergeCells(0);
    m_grid.SetFormatString(
        formatString("%s |<%s", loadFrameworkString(61223).c_str(), loadFrameworkString(61224).c_str()));
    m_grid.SetColWidth(0, NAME_WIDTH);
    m_grid.SetColWidth(1, REPEAT_DATA_WIDTH);

    // Row 1 is the fallback; ReadXMLNode moves it to the occurrence the dialog was opened for.
    m_initialRow = 1;
    m_occurrenceCounter = 0;
    for (XcsXmlNode& repetition : repetitions())
        ReadXMLNode(repetition, 1);
    m_grid.SetRedraw(true);
    m_grid.SetCol(1);
    // With no repetition only the header row exists, so there is no row 1 to select.
    if (m_initialRow < m_grid.GetRows())
        m_grid.SetRow(m_initialRow);
    setListString(m_elementName);
    EnableButtonState(m_elementName);
    return true;
}

std::vector<XcsXmlNode> CRepeatParentDlg::repetitions()
{
    std::vector<XcsXmlNode> found;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(m_object->getRole(brisco::ROLE_XMLDATA));
    brisco::MasterDocument* holder = record.getXmlDocument();
    if (!holder)
        return found;
    const XcsXmlNodeList list = holder->getDocument().getDocumentElement().getElementsByTagName(m_repeatParent);
    for (int i = 0; i < list.getLength(); ++i)
        found.push_back(list.item(i));
    return found;
}

// Adds the element's row and then, by recursion, those of its children one level deeper, so a
// subtree directly follows its top row. A node without children adds no row, which covers empty
// elements as well as text nodes between child elements. The first child alone settles the kind:
// text makes a value row and ends the descent.
void CRepeatParentDlg::ReadXMLNode(XcsXmlNode node, int level)
{
    const XcsXmlNode first = node.getFirstChild();
    if (first.isNull())
        return;
    const std::string name = node.getValue();
    m_grid.AddItem(name);
    const long row = m_grid.GetRows() - 1;
    if (first.getNodeType() == TEXT_NODE) {
        // Finds the row to select. With m_occurrenceIndex 1 the first value row of that name
        // raises the counter to 1, the second sets m_initialRow and raises it to 2, and later ones
        // are ignored.
        if (name == m_elementName && m_occurrenceCounter <= m_occurrenceIndex) {
            if (m_occurrenceCounter == m_occurrenceIndex)
                m_initialRow = row;
            ++m_occurrenceCounter;
        }
        createItem(name, first.getValue(), row, level, true);
        return;
    }
    createItem(name, first.getValue(), row, level, false);
    for (XcsXmlNode child = first; !child.isNull(); child = child.getNextSibling())
        ReadXMLNode(child, level + 1);
}

// Dresses a row that is already in the grid. The colour of column 1 is read back by isValueRow and
// isNestedGroupRow, and the level by levelOf, so changing them alters how the row behaves and not
// just how it looks.
void CRepeatParentDlg::createItem(std::string name, std::string value, long row, int level, bool leaf)
{
    if (leaf) {
        if (!value.empty())
            m_grid.SetTextMatrix(row, 1, value);
        if (m_object)
            elementdlg::showChoiceNames(m_grid, m_object->getID(), name, row);
        paint(m_grid, row, 0, VALUE_NAME_BACK);
        paint(m_grid, row, 1, VALUE_BACK);
        setRequiredColor(fieldNumber(m_schema->getElement(name), SchemaMasterOperator::SCM_REQUIRED), row);
    } else {
        const COLORREF back = level == 1 ? REPETITION_BACK : NESTED_BACK;
        paint(m_grid, row, 0, back);
        paint(m_grid, row, 1, back);
    }
    m_grid.SetIsSubtotal(row, true);
    m_grid.SetRowOutlineLevel(row, level);
}

bool CRepeatParentDlg::setRequiredColor(unsigned requiredKind, long row)
{
    if (requiredKind >= std::size(REQUIRED_COLOURS))
        return false;
    m_grid.SetCell(gridCellForeColor, row, 0, row, 0, static_cast<long>(REQUIRED_COLOURS[requiredKind]));
    return true;
}

// The background colour is the only mark of a value row, so VALUE_BACK must stay different from
// the group colours.
bool CRepeatParentDlg::isValueRow(long row) const
{
    return colourOf(m_grid, row, 1) == static_cast<long>(VALUE_BACK);
}

bool CRepeatParentDlg::isNestedGroupRow(long row) const
{
    return colourOf(m_grid, row, 1) == static_cast<long>(NESTED_BACK) && levelOf(row) == 2;
}

bool CRepeatParentDlg::isRepetitionRow(long row) const
{
    return !isValueRow(row) && levelOf(row) == 1;
}

// The header and rows out of range give 0, which is lower than the level of any row createItem has
// set up, as those start at 1.
long CRepeatParentDlg::levelOf(long row) const
{
    if (row < 1 || row >= m_grid.GetRows())
        return 0;
    return m_grid.GetRowOutlineLevel(row);
}

std::string CRepeatParentDlg::getCellData(long row, long col)
{
    return elementdlg::cellText(m_grid, row, col);
}

bool CRepeatParentDlg::checkListData()
{
    return true;
}

void CRepeatParentDlg::setRenumber() {}

// Reads the end row of the selection, whereas the button and delete code uses GetRow; the two
// agree while a single row is selected.
std::string CRepeatParentDlg::getCurElement()
{
    return getCellData(m_grid.GetRowSel(), 0);
}

void CRepeatParentDlg::setListString(std::string element)
{
    elementdlg::fillInfoList(m_infoList, m_object, *m_schema, element);
}

// Looks for a child that accepts input, but only in the first unbroken run of entries naming this
// element as parent: with parents A, A, B a query for A ends at the B entry. An element without
// children counts as editable unless the schema is empty.
bool CRepeatParentDlg::IsEditable(const std::string& element)
{
    bool inChildren = false;
    for (unsigned i = 1; i <= m_schema->getCount(); ++i) {
        const MasterData entry = m_schema->indexOf(i);
        if (textOf(entry, SchemaMasterOperator::SCM_PARENTNAME) == element) {
            inChildren = true;
            if (fieldNumber(entry, SchemaMasterOperator::SCM_INPUTFORM) != NO_INPUT)
                return true;
        } else if (inChildren) {
            return false;
        }
    }
    return m_schema->getCount() > 0 && !inChildren;
}

// Adding needs a data row, an appearance of 2 or 3 and an element that takes input. Deleting is
// also barred when the element is the only one of its name in its group, so this must run again
// whenever rows come or go.
void CRepeatParentDlg::EnableButtonState(std::string element)
{
    const unsigned appearance = fieldNumber(m_schema->getElement(element), SchemaMasterOperator::SCM_APPEARANCE);
    const long row = m_grid.GetRow();
    if (row < 1 || row >= m_grid.GetRows() || (appearance != 2 && appearance != 3) || !IsEditable(element)) {
        m_addButton.EnableWindow(FALSE);
        m_deleteButton.EnableWindow(FALSE);
        return;
    }
    m_addButton.EnableWindow(TRUE);
    const long level = levelOf(row);
    long parent = 0;
    // The nearest row above with a lower level is the parent. A level 1 row has none, so parent
    // stays 0 and the count starts at row 1.
    for (long r = row - 1; r >= 1; --r) {
        if (levelOf(r) < level) {
            parent = r;
            break;
        }
    }
    long siblings = 0;
    // With levels 1, 2, 2, 1, 2 in rows 1 to 5 and row 3 current, the parent is row 1 and the scan
    // covers rows 2 and 3, ending at row 4.
    for (long r = parent + 1; r < m_grid.GetRows() && levelOf(r) >= level; ++r) {
        if (levelOf(r) == level && getCellData(r, 0) == element)
            ++siblings;
    }
    m_deleteButton.EnableWindow(siblings != 1 ? TRUE : FALSE);
}

void CRepeatParentDlg::setCellCondition(unsigned objectID, long row)
{
    // Group rows hold no value of their own.
    if (!isValueRow(row)) {
        m_grid.SetComboList("");
        m_grid.SetEditable(0);
        return;
    }
    elementdlg::applyInputRule(m_grid, objectID, getCurElement(), row);
}

void CRepeatParentDlg::setInputMode()
{
    auto* bag = new CommandParameter({brisco::CoreMain::getActiveProductID(), INPUT_MODE, 0});
    bag->setParameter("ElementName", new std::string(getCurElement()), nullptr);
    bag->setParameter("WndHandle", new HWND(GetSafeHwnd()), nullptr);
    bag->setTarget(new unsigned(m_object->getID()));
    mainwindow::sendRequest(INPUT_MODE, bag);
}

// The combo list and the editable flag are set on the grid as a whole, so a click on a name has to
// clear what an earlier value cell left behind.
void CRepeatParentDlg::OnClickGrid()
{
    if (m_grid.GetCol() == 0) {
        m_grid.SetComboList("");
        m_grid.SetEditable(0);
        return;
    }
    setCellCondition(m_object->getID(), m_grid.GetRow());
}

void CRepeatParentDlg::OnSelChangeCommentGrid()
{
    if (m_grid.GetRowSel() == 0)
        return;
    m_grid.SetEditable(m_grid.GetCol() == 1 && m_grid.GetColSel() == 1 ? 1 : 0);
    const std::string element = getCurElement();
    if (!element.empty()) {
        setListString(element);
        EnableButtonState(element);
    }
    setInputMode();
}

void CRepeatParentDlg::OnAfterSelChangeGrid(long, long oldCol, long newRow, long newCol)
{
    if (oldCol != 0 && newCol != 0)
        setCellCondition(m_object->getID(), newRow);
}

void CRepeatParentDlg::OnDblClickCommentGrid()
{
    if (m_grid.GetMouseRow() <= 0 || m_grid.GetMouseCol() != 1 || !isValueRow(m_grid.GetRow()))
        return;
    CommandParameter bag({brisco::CoreMain::getActiveProductID(), INPUT_RULE, 0});
    const int form = elementdlg::queryInputForm(m_object->getID(), getCurElement(), bag);
    // Form 3 offers a list but also takes typed text, as the input rule receiver defines it; form
    // 1 is a list alone and is not opened here.
    if (form == 0 || form == 3)
        m_grid.EditCell();
}

// m_choosing marks an edit made through the drop-down. It is set here, cleared when the list
// closes with Escape held down, and handed to keepChosenValue once the edit ends.
void CRepeatParentDlg::OnComboDropDownCommentGrid(long row, long col)
{
    m_choosing = true;
    elementdlg::selectEntryOfCell(m_grid, row, col);
}

void CRepeatParentDlg::OnComboCloseUpCommentGrid(long, long, bool& finishEdit)
{
    if (finishEdit && (::GetKeyState(VK_ESCAPE) & 0x8000))
        m_choosing = false;
}

void CRepeatParentDlg::OnAfterEditCommentGrid(long row, long col)
{
    elementdlg::keepChosenValue(m_grid, row, col, m_choosing);
}

BOOL CRepeatParentDlg::PreTranslateMessage(MSG* message)
{
    if (elementdlg::gridDialogKey(*this, m_grid, *message))
        return TRUE;
    if (message->message == WM_KEYDOWN) {
        switch (message->wParam) {
        case VK_DELETE:
            // While an edit window is open Delete belongs to the text being typed, so the whole
            // cell is cleared only outside an edit.
            if (m_grid.GetCol() == 1 && !m_grid.GetEditWindow() && isValueRow(m_grid.GetRow())) {
                CommandParameter bag({brisco::CoreMain::getActiveProductID(), INPUT_RULE, 0});
                const int form = elementdlg::queryInputForm(m_object->getID(), getCurElement(), bag);
                // A NO_INPUT element swallows the key. Form -1 leaves the cell as it is, and the
                // key goes on to the base class.
                if (form == static_cast<int>(NO_INPUT))
                    return TRUE;
                if (form != -1)
                    m_grid.SetTextMatrix(m_grid.GetRow(), 1, "");
            }
            break;
        default: break;
        }
    }
    return CDialog::PreTranslateMessage(message);
}

void CRepeatParentDlg::OnBtnAdd()
{
    addNode();
}

void CRepeatParentDlg::OnBtnDel()
{
    delNode();
}

// Adds an empty copy of the selected element and, for a group, rows for the elements the schema
// lists below it. The structure comes from the schema and not from the current rows, so elements
// absent from the current copy can appear in the new one.
void CRepeatParentDlg::addNode()
{
    const std::string selected = getCurElement();
    const long current = m_grid.GetRow();
    if (selected.empty() || current < 1)
        return;
    // The selected element's level below the repeating parent, and whether it has children.
    long level = 1;
    std::vector<std::pair<std::string, long>> ancestors{{m_repeatParent, 1}};
    bool hasChildren = true;
    const MasterData selectedItem = m_schema->getElement(selected);
    if (selected != m_repeatParent) {
        // Climbs by parent name and counts the steps: a grandchild of the repeating parent gets
        // level 2 on the first pass and 3 on the second. An empty parent name also ends the climb,
        // as there is nothing further up.
        for (std::string looked = selected;;) {
            ++level;
            const std::string parent = textOf(m_schema->getElement(looked), SchemaMasterOperator::SCM_PARENTNAME);
            if (parent == m_repeatParent || parent.empty())
                break;
            looked = parent;
        }
        // Relies on the schema listing children right after their parent, so the next entry tells
        // whether the element is a group.
        const MasterData after = selectedItem.isNull() ? MasterData() : m_schema->getAfterElement(selectedItem);
        hasChildren = textOf(after, SchemaMasterOperator::SCM_PARENTNAME) == selected;
        if (hasChildren)
            ancestors.emplace_back(selected, level);
    }

    long row = current + 1;
    // A group goes in behind the current subtree: at level 2 in row 4 with level 3 rows 5 and 6,
    // the copy starts at row 7. A value goes directly below the current row.
    if (hasChildren) {
        while (row < m_grid.GetRows() && levelOf(row) > level)
            ++row;
    }
    const auto insert = [this](const std::string& name, long at) {
        m_grid.AddItem(name, at < m_grid.GetRows() ? at : -1);
    };
    insert(selected, row);
    createItem(selected, "", row, static_cast<int>(level), !hasChildren);

    // Follows the schema from the selected element and stops at the first entry whose parent is
    // neither that element nor a group added below it. The test against level keeps m_repeatParent
    // out when a nested element is selected, so its siblings are not copied. With level 2
    // selected, a child group gets 3 and its own children 4.
    if (hasChildren && !selectedItem.isNull()) {
        for (MasterData entry = m_schema->getAfterElement(selectedItem); !entry.isNull();) {
            const std::string parent = textOf(entry, SchemaMasterOperator::SCM_PARENTNAME);
            long parentLevel = -1;
            for (const auto& [name, ancestorLevel] : ancestors) {
                if (name == parent && ancestorLevel >= level)
                    parentLevel = ancestorLevel;
            }
            if (parentLevel == -1)
                break;
            const std::string name = textOf(entry, SchemaMasterOperator::SCM_NAME);
            const MasterData after = m_schema->getAfterElement(entry);
            const bool group = textOf(after, SchemaMasterOperator::SCM_PARENTNAME) == name;
            if (group)
                ancestors.emplace_back(name, parentLevel + 1);
            insert(name, ++row);
            createItem(name, "", row, static_cast<int>(parentLevel + 1), !group);
            entry = after;
        }
    }
    EnableButtonState(getCurElement());
}

void CRepeatParentDlg::delNode()
{
    const long row = m_grid.GetRow();
    if (row < 1 || row >= m_grid.GetRows())
        return;
    if (AfxMessageBox(loadFrameworkString(61260).c_str(), MB_YESNO | MB_ICONWARNING) == IDYES)
        AutoDelete(row);
    EnableButtonState(getCurElement());
}

// Removes a row with the deeper rows directly after it. Working from the bottom keeps the
// remaining numbers valid: row 4 with children 5 and 6 goes as 6, 5, 4.
void CRepeatParentDlg::AutoDelete(long row)
{
    const long level = levelOf(row);
    long last = row;
    while (last + 1 < m_grid.GetRows() && levelOf(last + 1) > level)
        ++last;
    for (long r = last; r >= row; --r)
        m_grid.RemoveItem(r);
}

// The order is fixed: rows from EmptyNodeCheck go with their subtrees, then the single rows from
// EmptyCheck, and ruleVisitor sees what is left. A failed check keeps the dialog open, but rows
// removed before it stay removed. A standard exception closes the dialog as cancelled.
void CRepeatParentDlg::OnOK()
{
    try {
        std::vector<long> rows;
        if (!EmptyNodeCheck(rows)) {
            ErrorPosition(rows.empty() ? -1 : rows.back());
            return;
        }
        for (long row : rows)
            AutoDelete(row);
        rows.clear();
        if (!EmptyCheck(rows)) {
            ErrorPosition(rows.empty() ? -1 : rows.back());
            return;
        }
        // Sorting through reverse iterators gives descending order, needed because each removal
        // moves the rows below it up: 3, 7, 5 becomes 7, 5, 3.
        std::sort(rows.rbegin(), rows.rend());
        for (long row : rows)
            m_grid.RemoveItem(row);
        long errorRow = -1;
        if (!ruleVisitor(errorRow)) {
            ErrorPosition(errorRow);
            return;
        }
        settingOKList();
        createMacroCommand();
    } catch (const std::exception&) {
        EndDialog(IDCANCEL);
        return;
    }
    CDialog::OnOK();
}

void CRepeatParentDlg::ErrorPosition(long row)
{
    // The -1 passed when a check names no row ends here, leaving the cursor where it was.
    if (row < 1 || row >= m_grid.GetRows())
        return;
    if (CWnd::GetFocus() != &m_grid)
        m_grid.SetFocus();
    m_grid.SetCol(1);
    m_grid.SetRow(row);
    // Scrolls the nearest group row above the error to the top, so the user sees which group the
    // value belongs to.
    for (long r = row; r >= 1; --r) {
        if (!isValueRow(r)) {
            m_grid.SetTopRow(r);
            return;
        }
    }
}

}  // namespace veltro
