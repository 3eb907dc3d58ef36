#include "framework/panes/filelistwnd.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <list>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/csplitterwnd.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::XML_UPDATE;
using frameworkids::ROW_SELECT;
using frameworkids::INPUT_RULE;
constexpr unsigned SCROLL_NOTICE = 32789;
using frameworkids::SORT;
using frameworkids::REPEAT_EDIT;
using frameworkids::INPUT_MODE;
constexpr unsigned ELEMENT_EDITOR = 32882;
constexpr unsigned FILE_LIST_CONTEXT_MENU = 28673;
using frameworkids::CLOSE_VIEW;

using frameworkids::NO_MARK;
constexpr UINT MARK_UP = 204;
constexpr UINT MARK_DOWN = 203;
constexpr int MARK_SIZE = 17;

constexpr unsigned VISITOR_SPECIAL = 26;
constexpr unsigned REPEAT_SPECIAL = 23;

// The title marks of a sorted column: none, a triangle pointing up, one pointing down.
QImage sortMark(UINT id)
{
    QImage image(MARK_SIZE, MARK_SIZE, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (id == NO_MARK)
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x40, 0x40, 0x40));
    const QPolygon up({QPoint(8, 4), QPoint(13, 12), QPoint(3, 12)});
    const QPolygon down({QPoint(3, 5), QPoint(13, 5), QPoint(8, 13)});
    painter.drawPolygon(id == MARK_UP ? up : down);
    return image;
}

const pelna::mfc::ImageResources marks(PELNA_THIS_MODULE(), RT_ICON,
                                       {{NO_MARK, sortMark(NO_MARK)}, {MARK_UP, sortMark(MARK_UP)},
                                        {MARK_DOWN, sortMark(MARK_DOWN)}});

CommandParameter* newBag(unsigned id)
{
    return new CommandParameter({brisco::CoreMain::getActiveProductID(), id, 0});
}

CommandParameter* elementBag(unsigned command, unsigned id, const std::string& element)
{
    CommandParameter* bag = newBag(command);
    bag->setTarget(new unsigned(id));
    bag->setParameter("ElementName", new std::string(element), nullptr);
    return bag;
}

// A bag the pane keeps and reads back after the main window has run it.
LRESULT sendKept(unsigned id, CommandParameter* bag)
{
    HWND main = mainwindow::handle();
    return main ? ::SendMessage(main, WM_USER, id, reinterpret_cast<LPARAM>(bag)) : 0;
}

std::vector<std::string> texts(CommandParameter* bag, const char* key)
{
    std::vector<std::string> values;
    if (std::list<void*>* list = bag->getParameter(key)) {
        for (void* value : *list)
            values.push_back(value ? *static_cast<std::string*>(value) : std::string());
    }
    return values;
}

bool hasSpecial(const brisco::MasterData& item, unsigned code)
{
    std::list<brisco::MasterItem> specials;
    item.getParam(brisco::SchemaMasterOperator::SCM_SPECIAL, specials);
    return std::any_of(specials.begin(), specials.end(),
                       [code](const brisco::MasterItem& special) { return special.toUInt() == code; });
}

bool isVisitor(const brisco::MasterData& item)
{
    return hasSpecial(item, VISITOR_SPECIAL);
}

bool isRepeat(const brisco::MasterData& item)
{
    if (hasSpecial(item, REPEAT_SPECIAL))
        return true;
    const unsigned appearance = item.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toUInt();
    return appearance == 2 || appearance == 3;
}

}  // namespace

IMPLEMENT_DYNCREATE(FileListWnd, CView)

FileListWnd::FileListWnd() = default;
FileListWnd::~FileListWnd() = default;

void FileListWnd::OnDraw(CDC*) {}

int FileListWnd::OnCreate(LPCREATESTRUCT create)
{
    if (CView::OnCreate(create) == -1)
        return -1;
    if (!m_rebar.Create(GetParentFrame(), RBS_BANDBORDERS, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                        AFX_IDW_REBAR))
        return -1;
    if (!m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, GRID_ID))
        return -1;
    bindEvents();
    return 0;
}

void FileListWnd::bindEvents()
{
    GridEvents& events = m_grid.Events();
    events.beforeMouseDown = [this](short b, short s, long x, long y, bool& cancel) { OnBeforeMouseDown(b, s, x, y, cancel); };
    events.mouseDown = [this](short b, short s, long x, long y) { OnMouseDownFilelist(b, s, x, y); };
    events.mouseUp = [this](short b, short s, long x, long y) { OnMouseUpFilelist(b, s, x, y); };
    events.afterSelChange = [this](long r0, long c0, long r1, long c1) { OnAfterSelChangeFilelist(r0, c0, r1, c1); };
    events.comboDropDown = [this](long row, long col) { OnComboDropDown(row, col); };
    events.comboCloseUp = [this](long row, long col, bool& finish) { OnComboCloseUpFilelist(row, col, finish); };
    events.beforeEdit = [this](long row, long col, bool& cancel) { OnBeforeEditFilelist(row, col, cancel); };
    events.afterEdit = [this](long row, long col) { OnAfterEditFileList(row, col); };
    events.dblClick = [this] { OnDblClickFileList(); };
    events.afterScroll = [this](long r0, long c0, long r1, long c1) { OnAfterScrollFileList(r0, c0, r1, c1); };
}

unsigned FileListWnd::idOf(long row) const
{
    const GridValue value = m_grid.GetRowData(row);
    if (const long* number = std::get_if<long>(&value))
        return static_cast<unsigned>(*number);
    return 0;
}

std::string FileListWnd::titleOf(long col) const
{
    return m_grid.GetTextMatrix(0, col);
}

void FileListWnd::OnSize(UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    if (!m_grid.GetSafeHwnd())
        return;
    // In a splitter the grid takes the size of its pane.
    if (auto* splitter = dynamic_cast<CSplitterWnd*>(GetParent())) {
        int width = 0;
        int minimum = 0;
        splitter->GetColumnInfo(0, width, minimum);
        m_grid.MoveWindow(0, 0, width, cy);
    } else {
        m_grid.MoveWindow(0, 0, cx, cy);
    }
    // Whatever made the window larger (maximising, cascading, tiling, the user's drag), the rows
    // it shows now are filled.
    scrollFileList(m_grid.GetTopRow(), DOWNWARD);
}

void FileListWnd::OnWindowPosChanging(WINDOWPOS* position)
{
    CRect client;
    GetClientRect(&client);
    if (position && m_grid.GetSafeHwnd() && !(position->flags & SWP_NOSIZE) && position->cy > client.Height())
        scrollFileList(m_grid.GetTopRow(), DOWNWARD);
    CView::OnWindowPosChanging(position);
}

void FileListWnd::showElement(const std::string& element)
{
    if (!m_grid.GetSafeHwnd() || m_grid.GetRows() < 2)
        return;
    for (long col = 1; col < m_grid.GetCols(); ++col) {
        if (titleOf(col) != element)
            continue;
        m_grid.Select(1, col);
        m_grid.ShowCell(1, col);
        return;
    }
}

void FileListWnd::OnShowWindow(BOOL show, UINT status)
{
    CView::OnShowWindow(show, status);
    if (m_rebar.GetSafeHwnd())
        m_rebar.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void FileListWnd::OnDestroy()
{
    // An editor still open ends after the pane is gone: its events must not reach the pane.
    if (m_grid.GetSafeHwnd())
        m_grid.Events() = GridEvents{};
    const HWND bands = m_rebar.GetSafeHwnd();
    while (bands && ::SendMessage(bands, RB_GETBANDCOUNT, 0, 0) > 0) {
        REBARBANDINFO info{};
        info.cbSize = sizeof info;
        info.fMask = RBBIM_CHILD;
        ::SendMessage(bands, RB_GETBANDINFO, 0, reinterpret_cast<LPARAM>(&info));
        ::SendMessage(bands, RB_DELETEBAND, 0, 0);
        if (CWnd* child = CWnd::FromHandlePermanent(info.hwndChild)) {
            child->DestroyWindow();
            delete child;
        }
    }
    const HWND frame = ::GetSafeHwnd(GetParentFrame());
    CView::OnDestroy();
    if (HWND main = mainwindow::handle())
        ::SendMessage(main, WM_USER, CLOSE_VIEW, reinterpret_cast<LPARAM>(frame));
}

void FileListWnd::OnBeforeMouseDown(short, short, long, long, bool&)
{
    setSortAction();
}

bool FileListWnd::setSortAction()
{
    if (m_grid.GetRows() <= 1 || m_grid.GetMouseRow() != 0)
        return false;
    const long mouseCol = m_grid.GetMouseCol();
    const long topRow = m_grid.GetTopRow();
    const long leftCol = m_grid.GetLeftCol();
    const long rowSel = m_grid.GetRowSel();
    const long colSel = m_grid.GetColSel();
    if (mouseCol < 0)
        return false;
    std::string question = "項目名「" + titleOf(mouseCol) + "」でソートします。よろしいですか？";
    if (frameworkMessageBox(question, MB_YESNO | MB_ICONQUESTION) == IDNO)
        return false;
    SetFocus();
    std::unique_ptr<CommandParameter> bag(elementBag(SORT, idOf(0), titleOf(mouseCol)));
    sendKept(SORT, bag.get());
    const int* direction = getFirstParameter<int>(bag.get(), "SortDirection");
    if (!direction)
        return false;
    UINT mark = 0;
    switch (*direction) {
    case 0: mark = NO_MARK; break;
    case 1: mark = MARK_UP; break;
    case 2: mark = MARK_DOWN; break;
    default: return false;
    }
    HICON none = ::LoadIcon(frameworkModule(), NO_MARK);
    HICON chosen = ::LoadIcon(frameworkModule(), mark);
    if (!none || !chosen) {
        if (none)
            ::DestroyIcon(none);
        if (chosen)
            ::DestroyIcon(chosen);
        return false;
    }
    for (long col = 0; col < m_grid.GetCols(); ++col)
        m_grid.SetCellPicture(0, col, 0, col, col == mouseCol ? chosen : none);
    // A grid without a current cell keeps none.
    if (colSel >= 0)
        m_grid.SetCol(colSel);
    if (rowSel >= 0)
        m_grid.SetRow(rowSel);
    m_grid.SetTopRow(topRow);
    m_grid.SetLeftCol(leftCol);
    ::DestroyIcon(chosen);
    ::DestroyIcon(none);
    return true;
}

bool FileListWnd::isDataChanged(unsigned id, std::string element, std::string data)
{
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    brisco::IPelna* object = objects->getIPelna(id);
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return false;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    return record.getData(element) != data;
}

void FileListWnd::OnAfterEditFileList(long row, long col)
{
    const std::string element = titleOf(col);
    std::string value;
    if (m_grid.GetComboList().empty() || m_grid.GetComboIndex() == -1) {
        value = m_grid.GetTextMatrix(row, col);
    } else {
        if (!m_dropDown)
            return;
        value = m_grid.GetComboData(m_grid.GetComboIndex());
    }
    const unsigned id = idOf(row);
    if (!isDataChanged(id, element, value)) {
        m_grid.SetTextMatrix(row, col, value);
        return;
    }
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    brisco::IPelna* object = objects->getIPelna(id);
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    CommandParameter* bag = elementBag(XML_UPDATE, id, element);
    bag->setParameter("ElementData", new std::string(value), nullptr);
    mainwindow::sendRequest(XML_UPDATE, bag);
    // A refused update leaves the stored value: the cell shows it again.
    const std::string stored = record.getData(element);
    if (stored != value)
        m_grid.SetTextMatrix(row, col, stored);
}

std::unique_ptr<CommandParameter> FileListWnd::askInputRule(unsigned id, const std::string& element)
{
    std::unique_ptr<CommandParameter> bag(elementBag(INPUT_RULE, id, element));
    if (!sendKept(INPUT_RULE, bag.get()))
        return nullptr;
    return bag;
}

void FileListWnd::OnAfterSelChangeFilelist(long oldRow, long, long newRow, long newCol)
{
    const unsigned id = idOf(newRow);
    if (id == 0)
        return;
    if (newRow != oldRow) {
        CommandParameter* bag = newBag(ROW_SELECT);
        bag->setTarget(new unsigned(id));
        mainwindow::sendRequest(ROW_SELECT, bag);
    }
    m_grid.SetComboList("");
    const GridValue form = m_grid.GetColData(newCol);
    const long* code = std::get_if<long>(&form);
    switch (code ? *code : -1) {
    case FREE_TEXT: m_grid.SetEditable(2); break;
    case READ_ONLY: m_grid.SetEditable(0); break;
    case LIST:
    case LIST_OR_TEXT: setDropDownList(id, newCol); break;
    default: break;
    }
    setInputMode();
}

bool FileListWnd::setDropDownList(unsigned id, long col)
{
    std::unique_ptr<CommandParameter> answer = askInputRule(id, titleOf(col));
    if (!answer) {
        m_grid.SetEditable(0);
        return true;
    }
    const std::vector<std::string> values = texts(answer.get(), "InputRule");
    const std::vector<std::string> shown = texts(answer.get(), "InputRuleDisp");
    if (!values.empty() && values.size() == shown.size()) {
        const GridValue form = m_grid.GetColData(col);
        const long* code = std::get_if<long>(&form);
        std::string list = code && *code == LIST_OR_TEXT ? "|" : "";
        for (size_t i = 0; i < values.size(); ++i)
            list += "#" + values[i] + ";" + shown[i] + "|";
        m_grid.SetEditable(2);
        m_grid.SetComboList(list);
        return true;
    }
    const int* form = getFirstParameter<int>(answer.get(), "InputRuleForm");
    m_grid.SetEditable(form && *form == static_cast<int>(LIST_OR_TEXT) ? 2 : 0);
    return false;
}

void FileListWnd::OnComboDropDown(long row, long col)
{
    m_dropDown = true;
    const std::string text = m_grid.GetTextMatrix(row, col);
    for (long i = 0; i < m_grid.GetComboCount(); ++i) {
        if (m_grid.GetComboData(i) == text) {
            m_grid.SetComboIndex(i);
            break;
        }
    }
}

void FileListWnd::OnComboCloseUpFilelist(long, long, bool& finishEdit)
{
    if (finishEdit && (::GetKeyState(VK_ESCAPE) & 0x8000))
        m_dropDown = false;
}

unsigned FileListWnd::getInputForm(long row, long col)
{
    std::unique_ptr<CommandParameter> answer = askInputRule(idOf(row), titleOf(col));
    const int* form = answer ? getFirstParameter<int>(answer.get(), "InputRuleForm") : nullptr;
    return form ? static_cast<unsigned>(*form) : 0;
}

bool FileListWnd::currentItemHas(bool (*test)(const brisco::MasterData& item))
{
    const unsigned product = brisco::CoreMain::getActiveProductID();
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(product, brisco::ObjectManager::MANAGER_ID);
    auto* masters = brisco::fetchManager<brisco::CommonMasterManager>(product, brisco::CommonMasterManager::MANAGER_ID);
    auto* schemas = brisco::fetchManager<brisco::SchemaMasterManager>(product, brisco::SchemaMasterManager::MANAGER_ID);
    brisco::IPelna* object = objects->getIPelna(idOf(m_grid.GetRow()));
    if (!object)
        return false;
    brisco::PelnaTypeMasterOperator types(masters->getMaster({product, brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    const unsigned typeId = object->getType().pelnaID;
    brisco::SchemaVersions* schema = schemas->getSchema(types.getSchemaType(typeId));
    std::unique_ptr<brisco::SchemaMasterOperator> items = schema ? brisco::checker::openSchema(schema) : nullptr;
    if (!items)
        return false;
    std::vector<brisco::MasterData> section;
    items->getSection(types.getSchemaSectionID(typeId), section);
    const std::string title = titleOf(m_grid.GetCol());
    for (const brisco::MasterData& item : section) {
        if (item.getParam(brisco::SchemaMasterOperator::SCM_NAME).toString() == title)
            return test(item);
    }
    return false;
}

bool FileListWnd::isVisitorCell()
{
    return currentItemHas(&isVisitor);
}

bool FileListWnd::isRepeatDataCell()
{
    return currentItemHas(&isRepeat);
}

void FileListWnd::OnBeforeEditFilelist(long row, long col, bool& cancel)
{
    if (row == 0 || col == 0) {
        cancel = true;
        return;
    }
    try {
        cancel = getInputForm(row, col) == READ_ONLY || isVisitorCell() || isRepeatDataCell();
    } catch (...) {
        cancel = true;
    }
}

void FileListWnd::OnDblClickFileList()
{
    const long row = m_grid.GetMouseRow();
    const long col = m_grid.GetMouseCol();
    if (row <= 0 || col <= 0 || col >= m_grid.GetCols() - 3)
        return;
    if (isVisitorCell()) {
        std::unique_ptr<CommandParameter> bag(elementBag(ELEMENT_EDITOR, idOf(row), titleOf(col)));
        sendKept(ELEMENT_EDITOR, bag.get());
        return;
    }
    if (isRepeatDataCell()) {
        if (HWND main = mainwindow::handle())
            ::SendMessage(main, WM_USER, REPEAT_EDIT, 0);
        return;
    }
    std::unique_ptr<CommandParameter> answer = askInputRule(idOf(row), titleOf(col));
    const int* form = answer ? getFirstParameter<int>(answer.get(), "InputRuleForm") : nullptr;
    if (form && (*form == static_cast<int>(FREE_TEXT) || *form == static_cast<int>(LIST_OR_TEXT)))
        m_grid.EditCell();
}

bool FileListWnd::setEmptyString(long row1, long row2, long col1, long col2)
{
    try {
        const long firstRow = std::min(row1, row2);
        const long lastRow = std::max(row1, row2);
        const long firstCol = std::min(col1, col2);
        const long lastCol = std::max(col1, col2);
        for (long row = firstRow; row <= lastRow; ++row) {
            for (long col = firstCol; col <= lastCol; ++col) {
                if (getInputForm(row, col) == READ_ONLY)
                    continue;
                CommandParameter* bag = elementBag(XML_UPDATE, idOf(row), titleOf(col));
                bag->setParameter("ElementData", new std::string(), nullptr);
                mainwindow::sendRequest(XML_UPDATE, bag);
            }
        }
    } catch (...) {
        return false;
    }
    return true;
}

BOOL FileListWnd::PreTranslateMessage(MSG* message)
{
    if (message && message->message == WM_KEYDOWN) {
        if (message->wParam == VK_DELETE) {
            const long row = m_grid.GetRow();
            const long rowSel = m_grid.GetRowSel();
            const long col = m_grid.GetCol();
            const long colSel = m_grid.GetColSel();
            if (row > 0 && rowSel > 0 && col > 0 && colSel > 0)
                setEmptyString(row, rowSel, col, colSel);
        } else if (message->wParam == VK_RETURN) {
            // A value being typed is written first, in the last row too, where the cursor does
            // not move on and nothing else would end the edit.
            if (m_grid.GetEditWindow() && !m_grid.FinishEditing())
                return TRUE;
            if (m_grid.GetRow() < m_grid.GetRows() - 1)
                m_grid.SetRow(m_grid.GetRow() + 1);
            return TRUE;
        }
    }
    return CView::PreTranslateMessage(message);
}

void FileListWnd::OnMouseDownFilelist(short, short, long, long)
{
    for (long row = 0; row < m_grid.GetRows(); ++row)
        m_grid.SetIsSelected(row, false);
    const long row = m_grid.GetMouseRow();
    if (m_grid.GetMouseCol() == 0 && row != 0) {
        if (row > 0)
            m_grid.SetIsSelected(row, true);
        m_drag = true;
        m_anchor = row <= 0 ? 1 : row;
    }
}

void FileListWnd::OnMouseUpFilelist(short, short shift, long, long)
{
    if (!m_drag)
        return;
    const long row = m_grid.GetMouseRow();
    const long col = m_grid.GetMouseCol();
    auto mark = [this](long from, long to) {
        for (long r = std::max(from, 0L); r <= to && r < m_grid.GetRows(); ++r)
            m_grid.SetIsSelected(r, true);
    };
    if (row < m_anchor) {
        mark(row, m_anchor);
    } else if (row == m_anchor && shift == 1 && col == 0) {
        long first = 0;
        for (long r = 0; r < m_grid.GetRows(); ++r) {
            if (m_grid.GetIsSelected(r)) {
                first = r;
                break;
            }
        }
        mark(std::min(first, m_grid.GetRow()), std::max(first, m_grid.GetRow()));
    } else {
        mark(m_anchor, row);
    }
    m_grid.SetRedraw(true);
    m_anchor = 0;
    m_drag = false;
}

void FileListWnd::OnContextMenu(CWnd*, CPoint point)
{
    const long mouseRow = m_grid.GetMouseRow();
    if (mouseRow == 0 || mouseRow > m_grid.GetRows())
        return;
    long row1 = 0;
    long col1 = 0;
    long row2 = 0;
    long col2 = 0;
    m_grid.GetSelection(row1, col1, row2, col2);
    if (row1 != row2 && col1 == 0 && col2 == 0) {
        for (long r = row1; r <= row2; ++r)
            m_grid.SetIsSelected(r, true);
    }
    bool marked = false;
    for (long r = 0; r < m_grid.GetRows() && !marked; ++r)
        marked = m_grid.GetIsSelected(r);
    const bool inside = mouseRow >= row1 && mouseRow <= row2;
    if (!marked || !inside) {
        if (marked) {
            for (long r = row1; r <= row2; ++r)
                m_grid.SetIsSelected(r, false);
        }
        m_grid.Select(mouseRow, std::max(m_grid.GetMouseCol(), 0L));
    }
    POINT where{point.x, point.y};
    if (HWND main = mainwindow::handle())
        ::SendMessage(main, WM_USER, FILE_LIST_CONTEXT_MENU, reinterpret_cast<LPARAM>(&where));
}

bool FileListWnd::scrollFileList(long row, SCROLL_DIRECTION direction)
{
    if (m_grid.GetRows() <= 1)
        return true;
    const unsigned id = idOf(row);
    if (id == 0)
        return false;
    CommandParameter* bag = newBag(SCROLL_NOTICE);
    bag->setTarget(new unsigned(id));
    bag->setParameter("ViewScroll", new long(m_grid.GetBottomRow() + row - m_grid.GetTopRow() - 1), nullptr);
    bag->setParameter("ViewScrollDirection", new int(direction), nullptr);
    return mainwindow::sendRequest(SCROLL_NOTICE, bag);
}

void FileListWnd::OnAfterScrollFileList(long oldTopRow, long, long newTopRow, long)
{
    scrollFileList(newTopRow, newTopRow > oldTopRow ? DOWNWARD : UPWARD);
}

void FileListWnd::setInputMode()
{
    const long row = m_grid.GetRow();
    const std::string title = titleOf(m_grid.GetCol());
    if (row == 0 || title.empty())
        return;
    CommandParameter* bag = newBag(INPUT_MODE);
    bag->setParameter("ElementName", new std::string(title), nullptr);
    bag->setParameter("WndHandle", new HWND(GetSafeHwnd()), nullptr);
    bag->setTarget(new unsigned(idOf(row)));
    mainwindow::sendRequest(INPUT_MODE, bag);
}

}  // namespace veltro
