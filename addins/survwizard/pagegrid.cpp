/*
 * Fills and edits a two-way grid of a record's schema elements, one row per value, for the wizard
 * page that registers areas and for the other page sharing the grid. The page class only turns
 * control events into command messages carrying a parameter bag; the observer's update() receives
 * the same command ids, works on the model and writes back into the page's controls. Both ends
 * share the record id, which travels as the bag's target, as list item data and as grid row data.
 * The init command has to come before the activation command, because it sets the grid pointer
 * that the filling code uses. Spin clicks only create or delete records; the list follows when the
 * register and remove commands arrive.
 */
#include "addins/survwizard/pagegrid.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemadefstype.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/xmlinput/choicelist.h"
#include "interfaces/xmlshim/stringtokenizer.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cstring.h"
#include "platform/win/message.h"

using namespace SurveyOp01;

namespace {

using Schema = brisco::SchemaMasterOperator;

// COLORREF holds its bytes as blue, green, red from high to low: 0xE9FFFF is a pale yellow,
// 0xFFC090 a light blue, 0x0101FF red and 0xFF0101 blue.
constexpr COLORREF FIXED_BACK = 0xE9FFFF;
constexpr COLORREF HEADER_BACK = 0xFFC090;
constexpr COLORREF REQUIRED_COLOUR = 0x0101FF;
constexpr COLORREF CONDITIONAL_COLOUR = 0xFF0101;
// The data column never narrower than this (twips), so that a value typed shows.
constexpr long DATA_COLUMN_WIDTH = 2400;

// Sized to the empty cells of a new record, the data column would cut every value typed later.
void keepDataColumnReadable(CGrid& grid)
{
    // The old width has to be read before AutoSize overwrites it. The column ends at the widest of
    // old width, fitted width and minimum: 3000 fitted to 800 goes back to 3000, while a fit of
    // 5000 stays. Calling this therefore never narrows the column.
    const long before = grid.GetColWidth(1);
    grid.AutoSize(1, 1);
    if (grid.GetColWidth(1) < std::max(before, DATA_COLUMN_WIDTH))
        grid.SetColWidth(1, std::max(before, DATA_COLUMN_WIDTH));
}

// A bag of the page's own for a message: target, element and value.
void fillElementBag(veltro::CommandParameter& bag, unsigned id, const std::string& element, const std::string& data)
{
    // The bag gets heap copies, so it does not point into the caller's strings. The two parameter
    // names must match those the observer reads with bagText.
    bag.setTarget(new unsigned(id));
    bag.setParameter("ElementName", new std::string(element), nullptr);
    bag.setParameter("ElementData", new std::string(data), nullptr);
}

}  // namespace

CPage_KuikiRegister::CPage_KuikiRegister() : CGridPage(IDD_KUIKI) {}

void CPage_KuikiRegister::DoDataExchange(CDataExchange* exchange)
{
    // The list and spin members have no window until this exchange has run, which the base
    // OnInitDialog triggers.
    CGridPage::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_AREA_COUNT, m_count);
    DDX_Control(exchange, IDC_LIST, m_list);
    DDX_Control(exchange, IDC_AREA_SPIN, m_spin);
}

// The base call comes first because it attaches the controls. The init message goes out only when
// the grid's events are bound, since the observer answers it by writing label texts and laying out
// the grid.
BOOL CPage_KuikiRegister::OnInitDialog()
{
    CPropertyPageEx::OnInitDialog();
    // Rows one and a half times the default height. Multiplying before dividing keeps the fraction
    // until the end: 15 gives 45 / 2 = 22.
    m_list.SetItemHeight(0, static_cast<UINT>(m_list.GetItemHeight(0) * 3 / 2));
    m_spin.SetBuddy(&m_count);
    initGridFormat();
    bindGridEvents();
    sendToMainWindow(PAGE2_INIT);
    setFocusNext(true);
    return TRUE;
}

// Runs on each showing of the page, after OnInitDialog on the first one, so the observer already
// has its grid pointer when PAGE2_ACTIVE asks it to refill. The base class's result is returned,
// whatever the observer answers.
BOOL CPage_KuikiRegister::OnSetActive()
{
    setSheetButton(GetSheet(), ID_WIZNEXT, true);
    const BOOL result = CPropertyPageEx::OnSetActive();
    sendToMainWindow(PAGE2_ACTIVE);
    setFocusNext(true);
    return result;
}

// Writes one edited cell through the observer. The row and column arguments are ignored: the
// record is the one stored on the grid's current row. With `check` set, an unchanged value ends
// here and no message is sent.
bool CPage_KuikiRegister::updateElementData(long, long, const std::string& element, const std::string& data, bool check)
{
    const unsigned id = rowObject(m_grid.GetRow());
    if (check && !isDataChanged(id, element, data))
        return false;
    veltro::CommandParameter cell({0, PAGE2_CELL, 0});
    fillElementBag(cell, id, element, data);
    sendToMainWindow(PAGE2_CELL, &cell);
    bool found = false;
    brisco::MasterData entry = schemaElementOf(objectWithId(id), element, found);
    if (!found)
        return false;
    brisco::PelnaXmlData* record = xmlDataOf(objectWithId(id));
    Schema schema(record->getSchemaMaster(), false);
    // The element holding the area's name is also shown in the list box, so a second message makes
    // the observer rename that entry. For other elements the cell message is enough.
    if (schema.initData() && !entry.isNull() && schema.isIncludeSpecial(entry, SPECIAL_AREA_NAME)) {
        veltro::CommandParameter name({0, PAGE2_NAME, 0});
        fillElementBag(name, id, element, data);
        sendToMainWindow(PAGE2_NAME, &name);
    }
    return true;
}

BOOL CPage_KuikiRegister::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The stored item data is the record's id, which becomes the bag's target. GetCurSel gives -1
    // when nothing is selected; the notification is then swallowed without a message.
    if (LOWORD(wParam) == IDC_LIST && HIWORD(wParam) == LBN_SELCHANGE) {
        const int selected = m_list.GetCurSel();
        if (selected != -1) {
            veltro::CommandParameter bag({0, PAGE2_SELECT, 0});
            bag.setTarget(new unsigned(static_cast<unsigned>(m_list.GetItemData(selected))));
            sendToMainWindow(PAGE2_SELECT, &bag);
        }
        return TRUE;
    }
    return CPropertyPageEx::OnCommand(wParam, lParam);
}

// The spin control sends this before it moves, so iPos is still the old position. A positive delta
// asks for a new area unless the position is at the upper limit: with a range of 1 to 5, a click
// up at 5 sends nothing. The other direction names the last list entry for removal, not the
// selected one, and needs a list that is not empty.
BOOL CPage_KuikiRegister::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == IDC_AREA_SPIN && header->code == UDN_DELTAPOS) {
        auto* change = reinterpret_cast<NMUPDOWN*>(lParam);
        int lower = 0;
        int upper = 0;
        m_spin.GetRange(lower, upper);
        if (change->iDelta > 0 && change->iPos != upper) {
            sendToMainWindow(PAGE2_UP);
        } else if (change->iDelta <= 0 && change->iPos != lower && m_list.GetCount() > 0) {
            veltro::CommandParameter bag({0, PAGE2_DOWN, 0});
            bag.setTarget(new unsigned(static_cast<unsigned>(m_list.GetItemData(m_list.GetCount() - 1))));
            sendToMainWindow(PAGE2_DOWN, &bag);
        }
        // Zero lets the spin control carry out the change; any other result would hold its
        // position.
        if (result)
            *result = 0;
        return TRUE;
    }
    return CPropertyPageEx::OnNotify(wParam, lParam, result);
}

namespace SurveyOp01 {

// Null when there is no subject or it is of another type, so callers test the result before using
// it.
SurveyOptionSheetSubject* Page_GridObserver::model()
{
    return dynamic_cast<SurveyOptionSheetSubject*>(getSubject());
}

bool Page_GridObserver::isCopy()
{
    return m_grid && m_grid->GetRow() >= 0;
}

// An open record's own schema takes precedence over the model's, as the two may differ. The model
// is used without a test, so callers must have made sure that it exists.
brisco::SchemaVersions* Page_GridObserver::activeSchema()
{
    brisco::PelnaXmlData* record = xmlDataOf(model()->getActiveFile());
    return record ? record->getSchemaMaster() : model()->getSchemaMaster();
}

// Tells whether the selection may be cleared: it must lie wholly in the data column, and each
// row's element must have input form 0. Rows whose name the schema does not know do not block it.
bool Page_GridObserver::isCut()
{
    if (!m_grid || m_grid->GetCol() != 1 || m_grid->GetColSel() != 1 || m_grid->GetRow() < 0 ||
        m_grid->GetRowSel() < 0 || !model()) {
        return false;
    }
    Schema schema(activeSchema(), false);
    if (!schema.initData())
        return false;
    // The selection's far end can lie above its start. Dragging from row 5 up to row 3 gives Row 5
    // and RowSel 3, which min and max turn into 3 to 5.
    const long top = std::min(m_grid->GetRow(), m_grid->GetRowSel());
    const long bottom = std::max(m_grid->GetRow(), m_grid->GetRowSel());
    for (long row = top; row <= bottom; ++row) {
        const brisco::MasterData element = schema.getElement(m_grid->GetTextMatrix(row, 0));
        if (!element.isNull() && numberOf(element, Schema::SCM_INPUTFORM) != 0)
            return false;
    }
    return true;
}

// Pasting needs the same freely editable cells as cutting, plus text on the clipboard.
bool Page_GridObserver::isPaste()
{
    return isCut() && clipboardHasText(nullptr);
}

bool Page_GridObserver::copy2Clipboard()
{
    // An exception from the grid or the clipboard counts as a failed copy and does not reach the
    // caller.
    try {
        return m_grid && putClipboardText(nullptr, m_grid->GetClip());
    } catch (...) {
        return false;
    }
}

// Collects name and value for every row the selection touches, whichever columns are selected and
// whatever the input form. The list is emptied first, so a return of 0 goes with an empty list.
unsigned Page_GridObserver::getSelectData(std::list<veltro::ElementDataInfo>& data)
{
    brisco::IPelna* record = model() ? model()->getActiveFile() : nullptr;
    data.clear();
    if (!record || !m_grid)
        return 0;
    const long top = std::min(m_grid->GetRow(), m_grid->GetRowSel());
    const long bottom = std::max(m_grid->GetRow(), m_grid->GetRowSel());
    for (long row = top; row <= bottom; ++row) {
        veltro::ElementDataInfo cell;
        cell.objectId = record->getID();
        cell.elementName = getGridAttr(row, 0);
        cell.elementData = getGridAttr(row, 1);
        data.push_back(cell);
    }
    return static_cast<unsigned>(data.size());
}

// Pairs the pasted lines with the rows from the current one downwards and returns the cells to
// write; the grid itself is not changed here.
unsigned Page_GridObserver::getPasteData(StringTokenizer& pasted, std::list<veltro::ElementDataInfo>& data)
{
    data.clear();
    brisco::IPelna* record = model() ? model()->getActiveFile() : nullptr;
    if (!record || !m_grid)
        return 0;
    const long row = m_grid->GetRow();
    const long lines = pasted.rowCount;
    // The paste stops at the grid's end. In a grid of 10 rows, starting at row 7, 5 lines give a
    // last row of 9, so three lines are used; 2 lines give a last row of 8.
    const long last = lines < m_grid->GetRows() - row ? row + lines - 1 : m_grid->GetRows() - 1;
    Schema schema(activeSchema(), false);
    if (!schema.initData())
        return 0;
    // Lines count from 1, hence row + k - 1. A row that is skipped still uses up its line, so the
    // following lines stay level with their rows.
    for (long k = 1; k <= last - row + 1; ++k) {
        const std::string name = getGridAttr(row + k - 1, 0);
        const brisco::MasterData element = schema.getElement(name);
        if (element.isNull() || numberOf(element, Schema::SCM_INPUTFORM) != 0)
            continue;
        veltro::ElementDataInfo cell;
        cell.objectId = record->getID();
        cell.elementName = name;
        cell.elementData = pasted.getValue(static_cast<int>(k), 1);
        data.push_back(cell);
    }
    return static_cast<unsigned>(data.size());
}

std::string Page_GridObserver::getSelElmentName()
{
    return m_grid ? getGridAttr(m_grid->GetRow(), 0) : std::string();
}

// Position of the current row among the values of a repeated element, counted from 0: with one
// name on rows 4, 5 and 6, row 6 gives 2. This relies on the values standing directly below each
// other, as setXMLData appends them. The header row is not compared.
int Page_GridObserver::getRepeatDataIndex()
{
    if (!m_grid)
        return 0;
    const long row = m_grid->GetRow();
    const std::string name = getGridAttr(row, 0);
    int count = 0;
    for (long above = row - 1; above >= 1 && getGridAttr(above, 0) == name; --above)
        ++count;
    return count;
}

unsigned Page_GridObserver::getSelPelnaObjectID()
{
    return m_grid ? getPelnaObjectID(m_grid->GetRow()) : 0;
}

// Works on the row under the mouse, not the current one, and moves the cursor to that row's data
// cell, so later calls that use the current row mean the same record. Off the rows it returns 0
// and leaves the cursor alone.
unsigned Page_GridObserver::getSelPelnaObjID()
{
    if (!m_grid)
        return 0;
    const long row = m_grid->GetMouseRow();
    if (row == -1)
        return 0;
    m_grid->SetRow(row);
    m_grid->SetCol(1);
    return getPelnaObjectID(row);
}

// 0 stands for no record: a row outside the grid, or one without a stored number, such as the
// header.
unsigned Page_GridObserver::getPelnaObjectID(long row)
{
    if (!m_grid || row < 0 || row >= m_grid->GetRows())
        return 0;
    const GridValue data = m_grid->GetRowData(row);
    return std::holds_alternative<long>(data) ? static_cast<unsigned>(std::get<long>(data)) : 0;
}

// Sets the grid pointer that the other methods test for null. The grid belongs to the sheet's
// page, so nothing here frees it.
bool Page_GridObserver::initInfoFormat(veltro::CommandParameter*)
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    if (!model() || !sheet)
        return false;
    // The grid of the page being set up, which is initialised while it is shown.
    m_grid = getType() == INFO_INPUT_PAGE ? &sheet->m_page6.grid() : &sheet->m_page2.grid();
    return initAttrGrid();
}

bool Page_GridObserver::initAttrGrid()
{
    if (!m_grid)
        return false;
    // Columns are name, value, data length, input type and, hidden, the example. One row is left
    // for the header; setGridAttr adds the data rows below it.
    m_grid->SetRows(1);
    m_grid->SetCols(5);
    m_grid->SetFixedRows(1);
    m_grid->SetEditable(2);
    m_grid->SetAllowBigSelection(false);
    m_grid->SetExtendLastCol(true);
    m_grid->SetWordWrap(true);
    m_grid->SetGridLinesFixed(13);
    m_grid->SetAllowUserResizing(3);
    m_grid->SetBackColorFixed(FIXED_BACK);
    // The name column is frozen instead of fixed: it stays in view when the grid scrolls sideways
    // but counts as an ordinary column.
    m_grid->SetFixedCols(0);
    m_grid->SetFrozenCols(1);
    m_grid->SetBackColorFrozen(FIXED_BACK);
    m_grid->SetFormatString(veltro::loadFrameworkString(61223) + "|" + veltro::loadFrameworkString(61224) + "|" +
                            veltro::loadFrameworkString(61225) + "|" + veltro::loadFrameworkString(61226));
    // The format names the first four columns; the fifth, hidden, holds the example.
    m_grid->SetCols(5);
    m_grid->SetCell(gridCellBackColor, 0, 0, 0, 4, static_cast<long>(HEADER_BACK));
    m_grid->SetCell(gridCellFontBold, 0, 0, 0, 4, 1L);
    m_grid->SetColHidden(4, true);
    return true;
}

bool Page_GridObserver::setGridAttr(long row, long col, const std::string& text)
{
    if (!m_grid)
        return false;
    m_grid->SetTextMatrix(row, col, text);
    return true;
}

// -1 is the grid's sign for no row or column and yields an empty text.
std::string Page_GridObserver::getGridAttr(long row, long col)
{
    if (!m_grid || row == -1 || col == -1)
        return {};
    return m_grid->GetTextMatrix(row, col);
}

bool Page_GridObserver::setGridAttr(brisco::MasterData& element, const std::string& value)
{
    // Rows count from 0, so the old row count is the index of the appended row: with only the
    // header present, the new row is 1 and the count becomes 2.
    const long row = m_grid->GetRows();
    m_grid->SetRows(row + 1);
    setGridAttr(row, 0, paramOf(element, Schema::SCM_NAME));
    setGridAttr(row, 1, value);
    setGridAttr(row, 2, paramOf(element, Schema::SCM_DATALENGTH));
    setGridAttr(row, 3, brisco::SchemaDefsType::getInputTypeString(
                            static_cast<brisco::SchemaDefsType::INPUTTYPE>(numberOf(element, Schema::SCM_INPUTTYPE))));
    setGridAttr(row, 4, paramOf(element, Schema::SCM_EXAMPLE));
    // The answer is not used: an unknown requirement kind leaves the name in the default colour
    // and the row is still added.
    setRequiredColor(static_cast<unsigned>(numberOf(element, Schema::SCM_REQUIRED)), row);
    return true;
}

bool Page_GridObserver::setRequiredColor(unsigned kind, long row)
{
    switch (kind) {
    case 0:
        return true;
    case 1:
        m_grid->SetCell(gridCellForeColor, row, 0, row, 0, static_cast<long>(REQUIRED_COLOUR));
        return true;
    case 2:
        m_grid->SetCell(gridCellForeColor, row, 0, row, 0, static_cast<long>(CONDITIONAL_COLOUR));
        return true;
    default:
        return false;
    }
}

// An element can carry several special codes, so all its values are compared. atoi turns text
// without a leading number into 0, which would match code 0.
bool Page_GridObserver::isIncludeSpecial(brisco::MasterData& element, unsigned code)
{
    std::list<brisco::MasterItem> values;
    element.getParam(Schema::SCM_SPECIAL, values);
    for (const brisco::MasterItem& value : values) {
        if (static_cast<unsigned>(std::atoi(value.toString().c_str())) == code)
            return true;
    }
    return false;
}

// Appends a row for each value of the section's visible elements. A repeated element gives as many
// rows as it has values, so none when it has no value; any other element gets one row even when
// empty, so that it can be filled in.
bool Page_GridObserver::setXMLData(brisco::PelnaXmlData* record, brisco::SchemaMasterOperator& schema)
{
    std::vector<brisco::MasterData> items;
    if (!schema.getSection(record->getSectionType(), items))
        return false;
    // Drawing is off while rows are added. Each return below has to switch it on again, or the
    // grid would stop repainting.
    m_grid->SetRedraw(false);
    for (brisco::MasterData& item : items) {
        if (!isShowElement(item))
            continue;
        const std::string name = paramOf(item, Schema::SCM_NAME);
        std::vector<std::string> values;
        if (isRepeatData(static_cast<unsigned>(numberOf(item, Schema::SCM_APPEARANCE)))) {
            std::list<std::string> repeated;
            record->getData(name, repeated);
            values.assign(repeated.begin(), repeated.end());
        } else {
            values.push_back(record->getData(name));
        }
        for (const std::string& value : values) {
            if (!setGridAttr(item, value)) {
                m_grid->SetRedraw(true);
                return false;
            }
            // The id stored here is what getPelnaObjectID reads back, and it has to be a long, the
            // only type accepted there.
            m_grid->SetRowData(m_grid->GetRows() - 1, static_cast<long>(record->getID()));
            // A value chosen from a list only shows by its entry's name.
            if (numberOf(item, Schema::SCM_INPUTFORM) == veltro::LIST_ONLY_FORM)
                m_grid->SetCellChoices(m_grid->GetRows() - 1, 1, veltro::listOnlyChoices(record->getID(), name));
        }
    }
    m_grid->SetBackColorFixed(FIXED_BACK);
    m_grid->SetFixedCols(0);
    m_grid->SetFrozenCols(1);
    m_grid->SetBackColorFrozen(FIXED_BACK);
    m_grid->SetRedraw(true);
    return true;
}

bool Page_GridObserver::clearGridAttr()
{
    if (!model() || !getTargetWindow() || !m_grid)
        return false;
    // Keeps the header row.
    m_grid->SetRows(1);
    return true;
}

bool Page_GridObserver::setFileAttr(veltro::CommandParameter*)
{
    if (!model() || !getTargetWindow())
        return false;
    try {
        // Cleared before the record is looked up, so that without an active record the grid is
        // empty and does not go on showing the previous one.
        clearGridAttr();
        // The record's own schema: an information record belongs to its kind's guideline, not to
        // the survey folder's.
        brisco::PelnaXmlData* record = xmlDataOf(model()->getActiveFile());
        if (!record)
            return false;
        Schema schema(record->getSchemaMaster(), false);
        if (!schema.initData())
            return false;
        setXMLData(record, schema);
        m_grid->AutoSize(0, 2);
        m_grid->AutoSize(0, 3);
        keepDataColumnReadable(*m_grid);
        return true;
    } catch (...) {
        return false;
    }
}

bool Page_GridObserver::setFile(veltro::CommandParameter* bag)
{
    if (!setFileAttr(bag))
        return false;
    // With data rows present, the cursor starts on the first value, so that methods using the
    // current row do not meet the header.
    if (m_grid->GetRows() > 1)
        m_grid->Select(1, 1, 1, 1);
    return true;
}

// The page helper has to be given the window and model before its other calls. The steps stop at
// the first failure: without a title the buttons and progress are not touched.
bool Page_GridObserver::activePage(veltro::CommandParameter*)
{
    if (!model() || !getTargetWindow())
        return false;
    m_page.init(getTargetWindow(), model());
    if (!m_page.setPageTitle(getType()))
        return false;
    return m_page.enableWizardButtons() && m_page.showProgress();
}

// Moves the cursor to the element the model asks for. No request counts as success, and so does a
// name that is not in the grid. For a repeated element the first row is taken.
bool Page_GridObserver::jumpToElement(CGridPage* page)
{
    const std::string jump = model()->GetJumpElement();
    if (jump.empty())
        return true;
    // With the flag off, update() skips the page's next refill, which would put the cursor back on
    // row 1.
    setActiveValue(false);
    if (!page)
        return false;
    for (long row = 1; row < page->grid().GetRows(); ++row) {
        if (getGridAttr(row, 0) == jump) {
            page->setRestoreRow(true);
            page->grid().Select(row, 1, row, 1);
            break;
        }
    }
    return true;
}

// Brings the grid in line after an element has changed. The value is read back from the record,
// not taken from the message. While the model's message flag for this page is off, it answers true
// and leaves the grid alone; false means that no row has the name.
bool Page_GridObserver::onUpdateXmlData(veltro::CommandParameter* bag)
{
    if (!model())
        return false;
    if (!model()->getUserMessageFlag(getType()) || !m_grid)
        return true;
    const unsigned id = bagTarget(bag);
    const std::string name = bagText(bag, "ElementName");
    for (long row = 1; row < m_grid->GetRows(); ++row) {
        if (getGridAttr(row, 0) != name)
            continue;
        brisco::IPelna* record = objectWithId(id);
        brisco::PelnaXmlData* data = xmlDataOf(record);
        const bool written = setGridAttr(row, 1, data ? data->getData(name) : std::string());
        keepDataColumnReadable(*m_grid);
        if (written && m_page.checkXmlData(record, name)) {
            m_active = false;
            SetActiveFlag();
        }
        return written;
    }
    return false;
}

// The page is a member of the sheet and lives as long as it does. Null when the target window is
// not the sheet.
CPage_KuikiRegister* Page_KuikiRegisterObserver::dialog()
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    return sheet ? &sheet->m_page2 : nullptr;
}

void Page_KuikiRegisterObserver::SetActiveFlag()
{
    if (CPage_KuikiRegister* page = dialog())
        page->setRestoreRow(true);
}

bool Page_KuikiRegisterObserver::update(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case FILE_REMOVE:
        return onVirtualFileRemover(bag);
    case VIRTUAL_REGISTER:
        return onVirtualFileRegiser(bag);
    case XML_UPDATE:
        return onUpdateXmlData(bag);
    // A skipped activation answers false. The flag is set again either way, so a skip lasts for
    // one activation only.
    case PAGE2_ACTIVE: {
        const bool answer = active() && activePage2(bag);
        setActiveValue(true);
        return answer;
    }
    case PAGE2_UP:
        return upKuikiTotal(bag);
    case PAGE2_DOWN:
        return downKuikiTotal(bag);
    case PAGE2_SELECT:
        return selChangeList(bag);
    // The list entry is renamed first; the answer is that of the jump check, not of the renaming.
    case PAGE2_NAME:
        onUpdateImageName(bag);
        return afterNext(bag);
    case SHEET_NEXT:
        return afterNext(bag);
    case PAGE2_CELL:
        return gridUpdate(bag);
    case PAGE2_INIT:
        // Set here so that the first activation fills the page.
        setActiveValue(true);
        return initPage2(bag);
    default:
        return false;
    }
}

bool Page_KuikiRegisterObserver::initPage2(veltro::CommandParameter* bag)
{
    CPage_KuikiRegister* page = dialog();
    if (!model() || !page)
        return false;
    // The specification can hold texts for other controls too; only ids in this label range are
    // written to the page.
    const bool labels = forEachControlText(model()->GetSpecTag(), [page](int control, const std::string& text) {
        if (control >= IDC_AREA_LABEL && control <= IDC_EXAMPLE_LABEL)
            page->SetDlgItemText(control, text.c_str());
    });
    if (!labels)
        return false;
    initInfoFormat(bag);
    return true;
}

// Rebuilds spin range, list and grid from the model whenever the page is shown.
bool Page_KuikiRegisterObserver::activePage2(veltro::CommandParameter* bag)
{
    CPage_KuikiRegister* page = dialog();
    if (!model() || !page)
        return false;
    // An area is created before the list is read, so that the page can open with one. The pending
    // flag of upKuikiTotal stays off, because the loop below adds the entry.
    if (model()->IsNoneKuiki()) {
        brisco::TreeNode* survey = model()->getSurveyRoot();
        if (survey)
            createVirtualFile(survey->getReference());
    }
    // 0 means not read yet. Once a minimum is stored, later activations keep it, even if the
    // model's minimum changes.
    if (m_lowestCount == 0)
        m_lowestCount = model()->getKuikiRangeMin();
    page->spin().SetRange32(m_lowestCount, model()->getKuikiRangeMax());
    std::vector<brisco::IPelna*> areas;
    // One call gives both the spin position and the areas for the list, so the two agree.
    page->spin().SetPos32(model()->getKuikiList(areas));
    CRadioListBox& list = page->list();
    list.ResetContent();
    for (brisco::IPelna* area : areas) {
        const int index = list.AddString(model()->getXmlName(area).c_str());
        list.SetItemData(index, static_cast<DWORD_PTR>(area->getID()));
        // Areas are compared by id. SetCurSel sends no selection notice, so filling the list does
        // not set off PAGE2_SELECT.
        if (model()->getKuikiTargetPelna() && area->getID() == model()->getKuikiTargetPelna()->getID())
            list.SetCurSel(index);
    }
    setFile(bag);
    return activePage(bag);
}

// The bag's target is not read on this path: the grid is filled from the model's active file.
bool Page_KuikiRegisterObserver::selChangeList(veltro::CommandParameter* bag)
{
    if (!model() || !getTargetWindow())
        return false;
    setFile(bag);
    return true;
}

// Writes the value to the record only; it is the XML_UPDATE command that puts a changed value into
// the grid.
bool Page_KuikiRegisterObserver::gridUpdate(veltro::CommandParameter* bag)
{
    brisco::IPelna* record = objectWithId(bagTarget(bag));
    updateXmlData(record, bagText(bag, "ElementName"), bagText(bag, "ElementData"));
    return true;
}

bool Page_KuikiRegisterObserver::upKuikiTotal(veltro::CommandParameter*)
{
    if (!model())
        return false;
    // Set before the record is created, because the registration that follows looks at it to
    // decide whether to append a list entry.
    m_addPending = true;
    brisco::TreeNode* survey = model()->getSurveyRoot();
    if (survey)
        createVirtualFile(survey->getReference());
    return true;
}

// Deletes the record only. The list entry goes when FILE_REMOVE arrives.
bool Page_KuikiRegisterObserver::downKuikiTotal(veltro::CommandParameter* bag)
{
    if (brisco::IPelna* record = objectWithId(bagTarget(bag)))
        deleteFile(record);
    return true;
}

bool Page_KuikiRegisterObserver::onVirtualFileRegiser(veltro::CommandParameter* bag)
{
    if (!model())
        return false;
    if (!model()->getUserMessageFlag(getType()))
        return true;
    CPage_KuikiRegister* page = dialog();
    if (!page)
        return false;
    brisco::IPelna* record = objectWithId(bagObjectId(bag));
    if (!record)
        return true;
    // The new area gets a prompt as its name before the list entry is made, since the entry's text
    // is read from the record.
    const std::string nameElement = model()->getXMLSpecialElement(record, SPECIAL_AREA_NAME);
    if (!nameElement.empty())
        updateXmlData(record, nameElement, "入力してください");
    if (m_addPending) {
        CRadioListBox& list = page->list();
        const int index = list.AddString(model()->getXmlName(record).c_str());
        list.SetItemData(index, static_cast<DWORD_PTR>(record->getID()));
        list.SetCurSel(index);
        // SetCurSel sends no notice, so the page is told by hand. Posting delays it until the
        // present message has been handled; OnCommand then sends PAGE2_SELECT with the new id.
        page->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
        m_addPending = false;
    }
    return true;
}

// Drops the last entry without comparing ids, which fits the spin button: it always names the last
// area for deletion.
bool Page_KuikiRegisterObserver::onVirtualFileRemover(veltro::CommandParameter*)
{
    if (!model())
        return false;
    if (!model()->getUserMessageFlag(getType()))
        return true;
    CPage_KuikiRegister* page = dialog();
    if (!page)
        return false;
    CRadioListBox& list = page->list();
    const int count = list.GetCount();
    if (count == 0)
        return true;
    // Moved before the deletion, because deleting the selected entry leaves none selected. With
    // three entries and index 2 selected, index 1 is selected and index 2 then deleted.
    if (list.GetCurSel() == count - 1 && count >= 2)
        list.SetCurSel(count - 2);
    list.DeleteString(static_cast<UINT>(count - 1));
    if (list.GetCount() > 0)
        page->PostMessage(WM_COMMAND, MAKEWPARAM(IDC_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list.m_hWnd));
    return true;
}

bool Page_KuikiRegisterObserver::onUpdateImageName(veltro::CommandParameter* bag)
{
    CPage_KuikiRegister* page = dialog();
    if (!model() || !page)
        return false;
    const unsigned id = bagTarget(bag);
    const std::string text = bagText(bag, "ElementData");
    CRadioListBox& list = page->list();
    for (int i = 0; i < list.GetCount(); ++i) {
        if (static_cast<unsigned>(list.GetItemData(i)) != id)
            continue;
        // A list box cannot change an entry's text, so the entry is replaced at the same index.
        // Deleting it loses the id and the selection, and both are set again.
        list.DeleteString(static_cast<UINT>(i));
        list.InsertString(i, text.c_str());
        list.SetItemData(i, static_cast<DWORD_PTR>(id));
        list.SetCurSel(i);
        break;
    }
    return true;
}

// Carries out a jump the model has waiting, unless the model's message flag for this page is off.
bool Page_KuikiRegisterObserver::afterNext(veltro::CommandParameter*)
{
    if (!model())
        return false;
    if (!model()->getUserMessageFlag(getType()))
        return true;
    return jumpToElement(dialog());
}

}  // namespace SurveyOp01
