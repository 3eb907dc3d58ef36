/*
 * Shows the elements of XML records in a grid and turns the user's actions there into requests to
 * the main window. A filled row carries its record's ID as row data, and the element name in the
 * row is the key for rules and schema lookups. Selecting a row queries its input rule, which sets
 * whether the cell can be edited and the combo list that the edit handlers read later. After an
 * edit, the row's position within its record's block locates the stored element; the new text is
 * compared with it and sent as an update only if it differs. Scrolling sends its own request,
 * which gets unfilled rows filled.
 */
#include "framework/xmlinput/xmlinputview.h"

#include <cstdlib>
#include <list>
#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/xmlinput/choicelist.h"
#include "framework/xmlinput/unlistedvalue.h"
#include "framework/xmlinput/xmlcommandfunctors.h"
#include "framework/xmlinput/xmlobserver.h"
#include "platform/mfc/cframewnd.h"
#include "platform/win/message.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

// Lets MFC create the view from its runtime class, which needs the matching declaration in the
// class and a default constructor.
IMPLEMENT_DYNCREATE(XMLInputView, CView)

namespace {

using frameworkids::XML_UPDATE;
using frameworkids::INPUT_RULE;
using frameworkids::VIEW_SCROLL;
using frameworkids::SELECT_NUMBER;
using frameworkids::REPEAT_EDIT;
using frameworkids::INPUT_MODE;
constexpr unsigned SPECIAL_INPUT = 32882;
constexpr unsigned XML_CONTEXT_MENU = 28675;
using frameworkids::CLOSE_VIEW;
constexpr unsigned SPECIAL_VISITOR = 26;
using frameworkids::NAME_COL;
using frameworkids::DATA_COL;
constexpr long EXAMPLE_COL = 4;
using frameworkids::NUMBER_COL;

// These values are compared directly with the "InputRuleForm" parameter, so renumbering them would
// change which cells can be edited.
enum InputForm : unsigned { FREE_TEXT = 0, LIST_ONLY = 1, NO_INPUT_FORM = 2, LIST_OR_TEXT = 3 };

// The caller receives ownership. Bags for queries and for direct SendMessage calls are held in a
// unique_ptr, the others are handed to sendRequest.
CommandParameter* newBag(unsigned id, unsigned flags)
{
    return new CommandParameter({brisco::CoreMain::getActiveProductID(), id, flags});
}

void setString(CommandParameter* bag, const char* key, const std::string& value)
{
    bag->setParameter(key, new std::string(value), nullptr);
}

// Gives 0 for a row outside the grid and for row data that is not a long, so 0 alone does not show
// that a row is empty; hasRowData tells that.
long rowDataOf(const CGrid& grid, long row)
{
    if (row < 0 || row >= grid.GetRows())
        return 0;
    const GridValue value = grid.GetRowData(row);
    const long* id = std::get_if<long>(&value);
    return id ? *id : 0;
}

bool hasRowData(const CGrid& grid, long row)
{
    return row >= 0 && row < grid.GetRows() && !std::holds_alternative<std::monostate>(grid.GetRowData(row));
}

brisco::PelnaXmlData* recordOf(unsigned objectId)
{
    brisco::IPelna* object = getManagerAs<brisco::ObjectManager>()->getIPelna(objectId);
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<brisco::PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
}

// The "InputRuleForm" answer of the input-rule query; 2 when there is none.
unsigned inputFormOf(unsigned objectId, const std::string& name)
{
    // The query writes its answer into the bag passed to it, so the bag has to outlive the
    // parameter read below.
    std::unique_ptr<CommandParameter> bag(newBag(INPUT_RULE, 0));
    if (!XMLObserver::getInputForm(objectId, name, bag.get()))
        return NO_INPUT_FORM;
    const int* form = getFirstParameter<int>(bag.get(), "InputRuleForm");
    return form ? static_cast<unsigned>(*form) : NO_INPUT_FORM;
}


}  // namespace

// Clears the message text that OnSelChange put in the main frame, which would otherwise remain
// after the view is gone.
XMLInputView::~XMLInputView()
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(mainwindow::get()))
        frame->SetMessageText("");
}

void XMLInputView::DoDataExchange(CDataExchange* exchange)
{
    CView::DoDataExchange(exchange);
    DDX_Control(exchange, GRID_ID, m_grid);
}

void XMLInputView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
}

void XMLInputView::OnDraw(CDC*) {}

int XMLInputView::OnCreate(LPCREATESTRUCT create)
{
    // Returning -1 from OnCreate makes MFC give up creating the window.
    if (CView::OnCreate(create) == -1)
        return -1;
    CFrameWnd* frame = GetParentFrame();
    // The rebar is a child of the frame, not of this view, so showing, hiding and emptying it are
    // handled separately in OnShowWindow and OnDestroy.
    if (!frame || !m_rebar.Create(frame, RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, REBAR_ID))
        return -1;
    // Created with an empty rectangle; OnSize gives the grid its real area.
    if (!m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, GRID_ID))
        return -1;
    bindEvents();
    return 0;
}

// The callbacks capture a plain this pointer, so they are valid only while the view exists.
void XMLInputView::bindEvents()
{
    GridEvents& events = m_grid.Events();
    events.selChange = [this] { OnSelChange(); };
    events.dblClick = [this] { OnDblClick(); };
    events.beforeEdit = [this](long row, long col, bool& cancel) { OnBeforeEdit(row, col, cancel); };
    // Text is not refused at this stage; OnBeforeEdit decides whether editing may start and
    // OnAfterEdit what becomes of the result.
    events.validateEdit = [](long, long, bool&) {};
    events.afterEdit = [this](long row, long col) { OnAfterEdit(row, col); };
    events.afterSelChange = [this](long oldRow, long oldCol, long newRow, long newCol) {
        OnAfterSelChange(oldRow, oldCol, newRow, newCol);
    };
    events.afterScroll = [this](long oldTop, long oldLeft, long newTop, long newLeft) {
        OnAfterScroll(oldTop, oldLeft, newTop, newLeft);
    };
    events.comboDropDown = [this](long row, long col) { OnComboDropDown(row, col); };
    events.comboCloseUp = [this](long row, long col, bool& finish) { OnComboCloseUp(row, col, finish); };
}

void XMLInputView::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    if (!getGrid())
        return;
    CRect client;
    GetClientRect(&client);
    m_grid.MoveWindow(client.left, client.top, client.Width(), client.Height());
    CFrameWnd* frame = GetParentFrame();
    // Maximising can bring further rows into view without any scrolling, so a downward scroll is
    // requested for the current top row.
    if (frame && frame->IsZoomed())
        scrollFileList(m_grid.GetTopRow(), SCROLL_DOWN);
}

void XMLInputView::OnWindowPosChanging(WINDOWPOS* position)
{
    CRect client;
    GetClientRect(&client);
    // Only a change that really sets a size and makes the window taller than the present client
    // area asks for more rows. SWP_NOSIZE means that cy is to be ignored.
    if (position && !(position->flags & SWP_NOSIZE) && position->cy > client.Height() && getGrid())
        scrollFileList(m_grid.GetTopRow(), SCROLL_DOWN);
    CView::OnWindowPosChanging(position);
}

void XMLInputView::OnShowWindow(BOOL show, UINT status)
{
    CView::OnShowWindow(show, status);
    if (getReBar())
        m_rebar.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void XMLInputView::OnContextMenu(CWnd*, CPoint point)
{
    // The point lives on the stack and is passed by address. That works because SendMessage
    // returns only after the handler has run; a posted message would find it gone.
    POINT where{point.x, point.y};
    ::SendMessage(mainwindow::handle(), WM_USER, XML_CONTEXT_MENU, reinterpret_cast<LPARAM>(&where));
}

void XMLInputView::OnDestroy()
{
    if (const HWND bands = m_rebar.GetSafeHwnd()) {
        // Band 0 is taken each time because the remaining bands move down after a deletion. The
        // child handle is read first, since it cannot be queried once the band is deleted.
        while (::SendMessage(bands, RB_GETBANDCOUNT, 0, 0) > 0) {
            REBARBANDINFO info{};
            info.cbSize = sizeof info;
            info.fMask = RBBIM_CHILD;
            ::SendMessage(bands, RB_GETBANDINFO, 0, reinterpret_cast<LPARAM>(&info));
            ::SendMessage(bands, RB_DELETEBAND, 0, 0);
            // Only children with a permanent MFC object are destroyed and deleted; for other
            // windows the lookup gives null.
            if (CWnd* child = CWnd::FromHandlePermanent(info.hwndChild)) {
                child->DestroyWindow();
                delete child;
            }
        }
    }
    CFrameWnd* frame = GetParentFrame();
    // The frame's handle is fetched before the base class handles the destruction, then sent with
    // the close message afterwards. It is null if there was no frame.
    const HWND frameHandle = frame ? frame->GetSafeHwnd() : nullptr;
    CView::OnDestroy();
    ::SendMessage(mainwindow::handle(), WM_USER, CLOSE_VIEW, reinterpret_cast<LPARAM>(frameHandle));
}

BOOL XMLInputView::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN || !getGrid())
        return CView::PreTranslateMessage(message);
    if (message->wParam == VK_DELETE) {
        // TRUE consumes the key, so Delete does nothing on a repeated element.
        if (isRepeatDataCell())
            return TRUE;
        if (m_grid.GetCol() == DATA_COL && m_grid.GetColSel() == DATA_COL) {
            // With an open editor, Delete belongs to the text being typed. Without one it clears
            // the selected data cells, and FALSE below still lets the key go on to its window.
            if (!m_grid.GetEditWindow())
                setEmptyString(m_grid.GetRow(), m_grid.GetRowSel());
        }
        return FALSE;
    }
    if (message->wParam == VK_RETURN) {
        // Enter in an open editor is left to the editor. Otherwise it moves one row down in the
        // same column; on the last row it is consumed without a move.
        if (m_grid.GetEditWindow())
            return FALSE;
        const long row = m_grid.GetRow();
        if (row + 1 < m_grid.GetRows())
            m_grid.Select(row + 1, m_grid.GetCol());
        return TRUE;
    }
    return CView::PreTranslateMessage(message);
}

void XMLInputView::OnSelChange()
{
    const long row = m_grid.GetRow();
    if (auto* frame = dynamic_cast<CFrameWnd*>(mainwindow::get()))
        frame->SetMessageText(row >= 0 && row < m_grid.GetRows() ? m_grid.GetTextMatrix(row, EXAMPLE_COL).c_str() : "");
    const bool dataColumn = m_grid.GetCol() == DATA_COL && m_grid.GetColSel() == DATA_COL;
    // This tests the column alone; setCellCondition applies the input rule of the row.
    m_grid.SetEditable(dataColumn ? 1 : 0);
    setInputMode();
}

void XMLInputView::setInputMode()
{
    const long row = m_grid.GetRow();
    // No request goes out unless the selection lies wholly in the data column of a row that has
    // row data. Rows not yet filled have an empty name and are skipped below.
    if (!hasRowData(m_grid, row) || m_grid.GetCol() != DATA_COL || m_grid.GetColSel() != DATA_COL)
        return;
    const std::string name = m_grid.GetTextMatrix(row, NAME_COL);
    if (name.empty())
        return;
    CommandParameter* bag = newBag(INPUT_MODE, 0);
    setString(bag, "ElementName", name);
    // Window handles travel as HWND values in this layer's bags.
    bag->setParameter("WndHandle", new HWND(GetSafeHwnd()), nullptr);
    bag->setTarget(new unsigned(static_cast<unsigned>(rowDataOf(m_grid, row))));
    mainwindow::sendRequest(INPUT_MODE, bag);
}

void XMLInputView::OnAfterSelChange(long, long, long newRowSel, long)
{
    if (!hasRowData(m_grid, newRowSel))
        return;
    const unsigned id = static_cast<unsigned>(rowDataOf(m_grid, newRowSel));
    // This has to come before the number is read: it may scroll an unfilled row into view, and
    // only then does the row have its number text.
    setCellCondition(id, newRowSel);
    setSelChange(id, m_grid.GetTextMatrix(newRowSel, NUMBER_COL));
}

bool XMLInputView::setSelChange(unsigned objectId, std::string number)
{
    CommandParameter* bag = newBag(SELECT_NUMBER, 0);
    bag->setTarget(new unsigned(objectId));
    // atoi gives 0 for empty or non-numeric text. The value must be stored as int, because the
    // subject's filter reads it with that type.
    bag->setParameter("XMLInputNumber", new int(std::atoi(number.c_str())), nullptr);
    mainwindow::sendRequest(SELECT_NUMBER, bag);
    return true;
}

bool XMLInputView::setCellCondition(unsigned objectId, long row)
{
    if (objectId == 0)
        return true;
    if (m_grid.GetTextMatrix(row, NAME_COL).empty()) {
        // An unfilled part of the grid: scrolling to the start of its run fills it.
        const bool kind = hasRowData(m_grid, row);
        long first = row;
        // Moves up while the rows are unfilled and of the same kind, stopping at row 1. With rows
        // 4 to 9 unfilled and row 7 selected, row 4 becomes the top row.
        while (first > 1 && hasRowData(m_grid, first - 1) == kind && m_grid.GetTextMatrix(first - 1, NAME_COL).empty())
            --first;
        m_grid.SetTopRow(first);
    }
    std::unique_ptr<CommandParameter> bag(newBag(INPUT_RULE, 0));
    // The name is read again here instead of being kept from the test above, because the scrolling
    // may just have filled it in.
    if (!XMLObserver::getInputForm(objectId, m_grid.GetTextMatrix(row, NAME_COL), bag.get())) {
        m_grid.SetEditable(0);
        return true;
    }
    const int* form = getFirstParameter<int>(bag.get(), "InputRuleForm");
    if (!form) {
        m_grid.SetEditable(0);
        return true;
    }
    // Removes the list of the previously selected cell, which a free-text cell would otherwise
    // still offer.
    m_grid.SetComboList("");
    switch (*form) {
    case FREE_TEXT:
        m_grid.SetEditable(1);
        break;
    case NO_INPUT_FORM:
        m_grid.SetEditable(0);
        break;
    case LIST_ONLY:
    case LIST_OR_TEXT: {
        const std::string list = choiceListOf(*bag);
        if (!list.empty()) {
            m_grid.SetEditable(1);
            m_grid.SetComboList(list);
        } else {
            // With no choices to offer, a list-only cell becomes read-only, while a cell that also
            // takes free text can still be typed in.
            m_grid.SetEditable(*form == LIST_OR_TEXT ? 1 : 0);
        }
        break;
    }
    default:
        break;
    }
    return true;
}

void XMLInputView::OnBeforeEdit(long row, long col, bool& cancel)
{
    if (col != DATA_COL) {
        cancel = true;
        return;
    }
    try {
        const unsigned form = getInputForm(row, DATA_COL);
        // Visitor cells are not edited in place; OnDblClick sends a separate request for them.
        cancel = form == NO_INPUT_FORM || isVisitorCell();
        // Only list-only cells are checked further, by comparing the text the edit would start
        // with against the combo list.
        if (!cancel && form == LIST_ONLY)
            cancel = refusesUnlisted(GetSafeHwnd(), m_grid.GetComboList(), m_grid.GetEditStartText());
    } catch (...) {
        // If the rule cannot be determined, the edit is refused and the exception does not travel
        // on into the grid's callback.
        cancel = true;
    }
}

// The column is ignored; the answer depends on the record and element name of the row. That is why
// setEmptyString can pass NAME_COL.
unsigned XMLInputView::getInputForm(long row, long)
{
    return inputFormOf(static_cast<unsigned>(rowDataOf(m_grid, row)), m_grid.GetTextMatrix(row, NAME_COL));
}

void XMLInputView::OnDblClick()
{
    const long row = m_grid.GetMouseRow();
    const long col = m_grid.GetMouseCol();
    if (row <= 0 || col != DATA_COL)
        return;
    if (isVisitorCell()) {
        // The bag stays owned here and is freed when this branch ends, so the receiver may use it
        // only during the SendMessage call.
        std::unique_ptr<CommandParameter> bag(newBag(SPECIAL_INPUT, 1));
        bag->setTarget(new unsigned(static_cast<unsigned>(rowDataOf(m_grid, row))));
        setString(bag.get(), "ElementName", m_grid.GetTextMatrix(row, NAME_COL));
        ::SendMessage(mainwindow::handle(), WM_USER, SPECIAL_INPUT, reinterpret_cast<LPARAM>(bag.get()));
        return;
    }
    if (isRepeatDataCell()) {
        ::SendMessage(mainwindow::handle(), WM_USER, REPEAT_EDIT, 0);
        return;
    }
    const unsigned form = getInputForm(row, DATA_COL);
    // The combo list read here is the one setCellCondition stored when the cell was selected.
    if (form == FREE_TEXT || form == LIST_OR_TEXT || form == LIST_ONLY)
        m_grid.EditCell(!m_grid.GetComboList().empty());
}

void XMLInputView::OnAfterEdit(long row, long col)
{
    const std::string name = m_grid.GetTextMatrix(row, NAME_COL);
    std::string data;
    const std::string list = m_grid.GetComboList();
    const unsigned id = static_cast<unsigned>(rowDataOf(m_grid, row));
    // Taken before any request is sent, so place.text is the record's old text and can be put back
    // if the edit is dropped or not accepted.
    const ShowElementPlace place = placeOf(row);
    if (keepsUnpicked(list, m_grid.GetComboIndex())) {
        m_grid.SetTextMatrix(row, col, place.text);
        return;
    }
    // An index of -1 means that no entry was picked, so the typed text counts. For a picked entry
    // the combo data is used instead of the cell text.
    if (list.empty() || m_grid.GetComboIndex() == -1) {
        data = m_grid.GetTextMatrix(row, DATA_COL);
    } else {
        // The flag is false after the list was closed with Escape; the choice is then dropped and
        // nothing is sent.
        if (!m_combo)
            return;
        data = m_grid.GetComboData(m_grid.GetComboIndex());
    }
    if (!isDataChanged(row, data)) {
        m_grid.SetTextMatrix(row, col, data);
        return;
    }
    CommandParameter* bag = newBag(XML_UPDATE, 1);
    bag->setTarget(new unsigned(id));
    setString(bag, "ElementName", name);
    setString(bag, "ElementData", data);
    // An occurrence of a repeated element, or an element of a repeated group (marked so or not),
    // is written where its row stands.
    const brisco::MasterData item = itemOf(row);
    // An element without a parent is tested with an empty item, since there is no name to look up.
    const bool inGroup =
        inRepeatedGroup(item, place.parent.empty() ? brisco::MasterData() : itemOf(row, place.parent));
    if (inGroup)
        nameRepeatedGroup(*bag, place.parent, place.parentIndex);
    // Inside a group, nameRepeatedGroup already gives the group's index, so the element's own
    // number is counted among its siblings there. Elsewhere its occurrence is used, and a
    // non-repeated element gets no number.
    if (isRepeatedItem(item))
        bag->setParameter("GeneralInt", new int(inGroup ? place.siblingIndex : place.occurrence), nullptr);
    mainwindow::sendRequest(XML_UPDATE, bag);
    // Reads the record once more: if its text still differs from what was sent, the update did not
    // take effect and the cell returns to the old text. This relies on the request having been
    // carried out by the time sendRequest returns.
    if (isDataChanged(row, data))
        m_grid.SetTextMatrix(row, col, place.text);
}

bool XMLInputView::isDataChanged(long row, const std::string& elementData)
{
    getManagerAs<brisco::ObjectManager>();
    const ShowElementPlace place = placeOf(row);
    // A row whose element cannot be located counts as changed, so its edit is still sent.
    return place.name.empty() || place.text != elementData;
}

ShowElementPlace XMLInputView::placeOf(long row)
{
    const long id = rowDataOf(m_grid, row);
    brisco::PelnaXmlData* record = recordOf(static_cast<unsigned>(id));
    if (!record || !hasRowData(m_grid, row))
        return {};
    // A record's rows stand together, one for each of its shown elements in their order.
    long first = row;
    // Finds the top of the record's block. If record 12 fills rows 5 to 9, row 7 gives first = 5
    // and element position 2. Rows shown in another order than the record's shown elements would
    // resolve to the wrong element.
    while (first > 1 && hasRowData(m_grid, first - 1) && rowDataOf(m_grid, first - 1) == id)
        --first;
    return XmlInputPXDOperatorEx(record).getShowElementPlace(static_cast<int>(row - first));
}

bool XMLInputView::setEmptyString(long row, long rowSel)
{
    if (row == 0)
        return false;
    try {
        long first = row;
        long last = rowSel;
        // A selection dragged upwards has its end above its start. With the current row 8 and the
        // selection end 5, the loop runs from 5 to 8.
        if (rowSel < row) {
            first = m_grid.GetRowSel();
            last = m_grid.GetRow();
        }
        for (long r = first; r <= last; ++r) {
            // Rows that take no input or have no row data are passed over, and the rest of the
            // selection is still cleared.
            if (getInputForm(r, NAME_COL) == NO_INPUT_FORM || !hasRowData(m_grid, r))
                continue;
            CommandParameter* bag = newBag(XML_UPDATE, 1);
            bag->setTarget(new unsigned(static_cast<unsigned>(rowDataOf(m_grid, r))));
            setString(bag, "ElementName", m_grid.GetTextMatrix(r, NAME_COL));
            setString(bag, "ElementData", "");
            // Each row is its own request, so if a later row throws, the result is false but the
            // rows before it have already been sent.
            mainwindow::sendRequest(XML_UPDATE, bag);
        }
        return true;
    } catch (...) {
        return false;
    }
}

void XMLInputView::OnComboDropDown(long row, long col)
{
    m_combo = true;
    const std::string current = m_grid.GetTextMatrix(row, col);
    const std::string list = m_grid.GetComboList();
    // Entries "#value;text", separated by "|"; a leading "|" allows typing.
    long index = 0;
    std::size_t pos = list.rfind('|', 0) == 0 ? 1 : 0;
    // Preselects the entry whose text equals the cell. For "|#1;Yes|#2;No" and the cell text "No",
    // the scan starts at 1, counts "Yes" as index 0 and selects index 1. Empty entries are not
    // counted, and without a match the combo index is left alone.
    while (pos < list.size()) {
        std::size_t end = list.find('|', pos);
        if (end == std::string::npos)
            end = list.size();
        std::string entry = list.substr(pos, end - pos);
        const std::size_t semicolon = entry.find(';');
        const std::string text = entry.rfind('#', 0) == 0 && semicolon != std::string::npos ? entry.substr(semicolon + 1) : entry;
        if (!entry.empty() && text == current) {
            m_grid.SetComboIndex(index);
            return;
        }
        if (!entry.empty())
            ++index;
        pos = end + 1;
    }
}

void XMLInputView::OnComboCloseUp(long, long, bool& finish)
{
    // The high bit of GetKeyState means that the key is down at this moment. Clearing the flag
    // makes OnAfterEdit ignore an entry picked in a list that was closed this way.
    if (finish && (::GetKeyState(VK_ESCAPE) & 0x8000))
        m_combo = false;
}

void XMLInputView::OnAfterScroll(long oldTopRow, long, long newTopRow, long)
{
    // An unchanged top row, as in sideways scrolling, counts as SCROLL_UP.
    scrollFileList(newTopRow, oldTopRow < newTopRow ? SCROLL_DOWN : SCROLL_UP);
}

bool XMLInputView::scrollFileList(long row, SCROLL_DIRECTION direction)
{
    CommandParameter* bag = newBag(VIEW_SCROLL, 1);
    // Estimates the last visible row from the given top row and the current height: with row 10
    // and rows 10 to 30 visible, 10 + 20 - 1 gives 29.
    bag->setParameter("ViewScroll", new int(static_cast<int>(row + (m_grid.GetBottomRow() - m_grid.GetTopRow()) - 1)),
                      nullptr);
    bag->setParameter("ViewScrollDirection", new int(direction), nullptr);
    return mainwindow::sendRequest(VIEW_SCROLL, bag);
}

brisco::MasterData XMLInputView::itemOf(long row)
{
    return itemOf(row, m_grid.GetTextMatrix(row, NAME_COL));
}

// Goes from the row's record to its type, from the type to its schema and section, and then
// searches that section by element name. If any step fails the item is empty, and the first of
// several equal names wins. The masters are opened again on each call.
brisco::MasterData XMLInputView::itemOf(long row, const std::string& name)
{
    if (!hasRowData(m_grid, row))
        return {};
    brisco::IPelna* object =
        getManagerAs<brisco::ObjectManager>()->getIPelna(static_cast<unsigned>(rowDataOf(m_grid, row)));
    if (!object)
        return {};
    const unsigned productId = brisco::CoreMain::getActiveProductID();
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    brisco::PelnaTypeMasterOperator types(masters->getMaster({productId, brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return {};
    const unsigned typeId = object->getType().pelnaID;
    brisco::SchemaVersions* master = getManagerAs<brisco::SchemaMasterManager>()->getSchema(types.getSchemaType(typeId));
    if (!master)
        return {};
    brisco::SchemaMasterOperator schema(master, false);
    if (!schema.initData())
        return {};
    std::vector<brisco::MasterData> items;
    schema.getSection(types.getSchemaSectionID(typeId), items);
    for (brisco::MasterData& item : items) {
        if (item.getParam(brisco::SchemaMasterOperator::SCM_NAME).toString() == name)
            return item;
    }
    return {};
}

bool XMLInputView::isVisitorCell()
{
    // Tests the grid's current row, as isRepeatDataCell does too, and not a row chosen by the
    // caller.
    return hasSpecialCode(itemOf(m_grid.GetRow()), SPECIAL_VISITOR);
}

bool XMLInputView::isRepeatDataCell()
{
    return isRepeatedItem(itemOf(m_grid.GetRow()));
}

}  // namespace veltro
