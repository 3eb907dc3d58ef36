/*
 * Keeps a grid of files in step with its subject. Row 0 holds the titles and carries the target's
 * id; each later row carries a file's object id as row data, which is how commands find their row.
 * The columns are the file name, m_elements schema elements, then size, time and path. update()
 * dispatches commands to a full build, a refresh of the rows or a change to a single row. In a
 * long list the cells are first filled down to m_lastFilled, and scrolling fills more through
 * calcVisibleRowData().
 */
#include "framework/panes/filelistobserver.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/commands/filelistsubject.h"
#include "framework/controllers/filelistcontrollers.h"
#include "framework/controllers/filelistattreditcontroller.h"
#include "framework/controllers/filelistmovecontroller.h"
#include "framework/controllers/filerenamecontroller.h"
#include "framework/controllers/xmleditcontroller.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/fileinfo.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "framework/kernel/resourcemanager.h"
#include "interfaces/xmlshim/stringtokenizer.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgrid.h"
#include "platform/win/message.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::IPelna;
using brisco::MasterData;
using brisco::SchemaMasterOperator;

namespace {

using frameworkids::FILE_NAME_TITLE;
using frameworkids::SIZE_TITLE;
using frameworkids::TIME_TITLE;
using frameworkids::PATH_TITLE;
constexpr unsigned TITLE_FORMAT = 61228;
using frameworkids::FIRST_ROW_REMOVED;
using frameworkids::NO_MARK;
// Size, time and path, the columns after the elements; getPasteData() uses the count to keep
// pasted text out of them.
constexpr long FILE_COLS = 3;
constexpr COLORREF PALE_YELLOW = 0xE9FFFF;
constexpr long PICTURE_RIGHT = 7;

unsigned firstTarget(CommandParameter* bag)
{
    const unsigned* id = getFirstParameter<unsigned>(bag, "Target");
    return id ? *id : 0;
}

IPelna* objectOf(unsigned id)
{
    return id ? getManagerAs<brisco::ObjectManager>()->getIPelna(id) : nullptr;
}

using brisco::checker::xmlDataOf;

long number(const MasterData& item, const char* column)
{
    return std::atol(item.getParam(column).toString().c_str());
}

long rowId(CGrid& grid, long row)
{
    const GridValue value = grid.GetRowData(row);
    // Row data of another kind than long counts as no id, which the callers see as 0.
    const long* id = std::get_if<long>(&value);
    return id ? *id : 0;
}

ElementDataInfo cellOf(unsigned id, std::string element, std::string data)
{
    ElementDataInfo cell;
    cell.objectId = id;
    cell.elementName = std::move(element);
    cell.elementData = std::move(data);
    return cell;
}

}  // namespace

FileListSubject* FileListObserver::listSubject()
{
    return dynamic_cast<FileListSubject*>(getSubject());
}

// Null when the target window is no file list or its grid has no window. Methods that dereference
// the result directly, such as setTitle() and setListData(), rely on their caller having checked
// this.
CGrid* FileListObserver::grid()
{
    auto* pane = dynamic_cast<FileListWnd*>(getTargetWindow());
    return pane && pane->getGrid().GetSafeHwnd() ? &pane->getGrid() : nullptr;
}

// The distance between the top and bottom visible rows: top 1 and bottom 21 give 20. Without a
// grid, or with the bottom above the top, the answer is 0.
long FileListObserver::screenRows()
{
    CGrid* g = grid();
    return g ? std::max(0L, g->GetBottomRow() - g->GetTopRow()) : 0;
}

bool FileListObserver::initUpdate()
{
    try {
        auto* controllers = getManagerAs<ControllerManager>();
        const unsigned productId = getSubject() ? getSubject()->getProductID() : 0;
        appendController(controllers->createController(24780, productId));
        appendController(new FileListRemoveController(productId));
        appendController(new XMLEditController(productId));
        appendController(new FileListSortController(productId));
        appendController(new FileListMoveController(productId));
        appendController(new FileListAttrEditController(productId));
        appendController(new FileRenameController(productId));
        for (unsigned id : {32815u, 32819u, 24787u, 24788u, 24789u, 24795u})
            appendController(controllers->createController(id, productId));
        appendController(new FileListContextMenuController(productId));
        auto* pane = dynamic_cast<FileListWnd*>(getTargetWindow());
        CFrameWnd* frame = pane ? pane->GetParentFrame() : nullptr;
        getManagerAs<ResourceManager>()->getToolBar(4, frame, pane ? pane->getReBar() : nullptr, getSubject());
        if (frame) {
            frame->RecalcLayout();
            frame->DrawMenuBar();
        }
        return Observer::initUpdate();
    } catch (...) {
        return false;
    }
}

bool FileListObserver::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case 24682:
    case 24707:
    case 24688:
    case 32872:
    case 32772:
    case 32773:
        return true;
    case 24683:
    case 24684:
    case 32874:
        return removeFiles(bag);
    case 24780:
        return setFileList(bag);
    case 24782:
    case 32801:
        return updateCompleteAll(nullptr);
    case 32771:
    case 32815:
    case 32822:
    case 32883:
    case 32884:
        return updateXmlData(bag);
    case 32789:
        return updateVisibleList(bag);
    case 32800:
        // While the subject is set to WAIT this refresh is refused and the list keeps its present
        // rows; the refresh commands above do not test for it.
        if (getSubject() && getSubject()->getObserverUpdate() == Subject::WAIT)
            return false;
        return updateCompleteAll(nullptr);
    case 32803:
        return updateFileMove(bag);
    case 32835:
        return setWindowTitle();
    case 32865:
        return setRowFocus(bag);
    case 32867:
        return updateBaseName(bag);
    default:
        return false;
    }
}

bool FileListObserver::setFileList(CommandParameter* bag)
{
    setWindowTitle();
    if (!grid())
        return false;
    // A bag means a full build with columns and titles; updateCompleteAll() passes null to keep
    // the columns and refill just the rows.
    if (bag && !initListFormat())
        return false;
    return initFileList();
}

bool FileListObserver::initListFormat()
{
    CGrid& g = *grid();
    g.SetRows(1);
    g.SetCols(4);
    g.SetFixedCols(1);
    g.SetEditable(1);
    // Values are typed file by file, element after element: Tab goes to the next cell.
    g.SetTabBehavior(gridTabCells);
    g.SetColWidthMin(250);
    g.SetRowHeightMin(250);
    g.SetAllowBigSelection(false);
    g.SetExtendLastCol(true);
    g.SetWordWrap(true);
    g.SetAllowUserResizing(3);
    g.SetBackColorFixed(PALE_YELLOW);
    g.SetFixedCols(0);
    g.SetFrozenCols(1);
    g.SetBackColorFrozen(PALE_YELLOW);
    if (!setTitle())
        return false;
    g.SetRedraw(true);
    g.Select(0, 1);
    return true;
}

bool FileListObserver::setTitle()
{
    CGrid& g = *grid();
    g.SetTextMatrix(0, 0, loadFrameworkString(FILE_NAME_TITLE));
    long col = 1;
    if (!setXmlElementCol(col))
        return false;
    // Each title widens the grid by one column, so size, time and path land right after the
    // elements: with 4 elements the grid grows from 5 columns to 8.
    for (unsigned title : {SIZE_TITLE, TIME_TITLE, PATH_TITLE}) {
        g.SetCols(g.GetCols() + 1);
        g.SetTextMatrix(0, g.GetCols() - 1, loadFrameworkString(title));
    }
    // The right edge of a title holds the sort mark.
    g.SetCell(gridCellPictureAlignment, 0, 0, 0, g.GetCols() - 1, PICTURE_RIGHT);
    return true;
}

// On entry col is the first free column, 1. Each shown element takes one column, with its name as
// title, which setXmlData() can later search for, and its input form code as column data, which
// isCut() and getPasteData() test.
bool FileListObserver::setXmlElementCol(long& col)
{
    m_elements = 0;
    FileListSubject* subject = listSubject();
    if (!subject)
        return false;
    auto* objects = getManagerAs<brisco::ObjectManager>();
    auto* schemas = getManagerAs<brisco::SchemaMasterManager>();
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    brisco::SchemaVersions* versions = schemas->getSchema(objects->getSchemaTypeByPelnaID(subject->getPelnaID()));
    brisco::PelnaTypeMasterOperator types(masters->getMaster({subject->getProductID(), brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    // A file type without a schema lists its files without element columns.
    if (!versions) {
        // Cuts the grid back to the file name column; setTitle() then appends the three file
        // columns.
        grid()->SetCols(col);
        return true;
    }
    SchemaMasterOperator schema(versions, false);
    if (!schema.initData())
        return false;
    std::vector<MasterData> items;
    schema.getSection(types.getSchemaSectionID(subject->getPelnaID()), items);
    CGrid& g = *grid();
    for (const MasterData& item : items) {
        if (!isShowElement(item))
            continue;
        g.SetCols(col + 1);
        g.SetTextMatrix(0, col, item.getParam(SchemaMasterOperator::SCM_NAME).toString());
        g.SetColData(col, number(item, SchemaMasterOperator::SCM_INPUTFORM));
        ++col;
        ++m_elements;
        // Both counters have moved on by now: for the first element col is 2 and m_elements is 1,
        // the column just titled.
        setRequiredColor(static_cast<brisco::SchemaDefsType::REQUIREDDATA>(number(item, SchemaMasterOperator::SCM_REQUIRED)),
                         m_elements);
    }
    // The file columns follow the last element column.
    g.SetCols(col);
    return true;
}

// The colour of a title shows how far its value is required. A COLORREF is 0x00BBGGRR, so 0x0101FF
// is red for a mandatory element, 0xFF0101 blue for a conditional one and 0x010101 nearly black
// for an optional one. An unknown code leaves the title as it is, and the column is kept, since
// the caller ignores the result.
bool FileListObserver::setRequiredColor(brisco::SchemaDefsType::REQUIREDDATA kind, long col)
{
    COLORREF color = 0;
    switch (kind) {
    case brisco::SchemaDefsType::REQUIRED_OPTIONAL: color = 0x010101; break;
    case brisco::SchemaDefsType::REQUIRED_MUST: color = 0x0101FF; break;
    case brisco::SchemaDefsType::REQUIRED_CONDITIONAL: color = 0xFF0101; break;
    default: return false;
    }
    grid()->SetCell(gridCellForeColor, 0, col, 0, col, static_cast<long>(color));
    return true;
}

bool FileListObserver::initFileList()
{
    CGrid& g = *grid();
    const std::vector<unsigned> files = listSubject()->getFileList();
    g.SetRows(static_cast<long>(files.size()) + 1);
    // One and a half screens are filled in advance: with 20 visible rows that is 20 * 3 / 2 + 1 =
    // 31. It must be set before the loop, since setListData() compares each row with it.
    m_lastFilled = screenRows() * 3 / 2 + 1;
    long row = 1;
    for (unsigned id : files) {
        if (!setListData(id, row++))
            return false;
    }
    // The title row carries the target's id, so setRowFocus() with that id selects row 0.
    g.SetRowData(0, static_cast<long>(listSubject()->getTargetID()));
    g.AutoSize(0, 3);
    if (!files.empty())
        g.Select(0, 0);
    return true;
}

bool FileListObserver::setListData(unsigned id, long row)
{
    IPelna* object = objectOf(id);
    if (!object)
        return false;
    CGrid& g = *grid();
    // Rows past the filled part get their id alone. calcVisibleRowData() reads that id back when
    // scrolling comes near and calls this method again to fill the cells.
    if (row <= m_lastFilled) {
        FileInfo info;
        if (!info.makeFileInfo(object))
            return false;
        setCellData(row, 0, info.fileName);
        if (!setXmlData(object, row))
            return false;
        setCellData(row, m_elements + 1, info.size);
        setCellData(row, m_elements + 2, info.updateTime);
        setCellData(row, m_elements + 3, info.path);
    }
    g.SetRowData(row, static_cast<long>(id));
    return true;
}

// Fills the element cells by position, so the shown elements of the object's own schema must come
// in the order of the titles. An object without XML data is no error; its element cells are left
// alone.
bool FileListObserver::setXmlData(IPelna* object, long row)
{
    brisco::PelnaXmlData* data = xmlDataOf(object);
    if (!data)
        return true;
    SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!data->getSchemaMaster() || !schema.initData())
        return false;
    std::vector<MasterData> items;
    schema.getSection(data->getSectionType(), items);
    long col = 1;
    for (const MasterData& item : items) {
        if (!isShowElement(item))
            continue;
        // A schema with more shown elements than there are title columns stops here instead of
        // running into the size, time and path columns.
        if (col > m_elements)
            break;
        setCellData(row, col++, data->getData(item.getParam(SchemaMasterOperator::SCM_NAME).toString()));
    }
    return true;
}

// Finds the column by its title, from column 1 on, so the file name column is never hit. The first
// match takes the text.
bool FileListObserver::setXmlData(const std::string& element, const std::string& data, long row)
{
    CGrid& g = *grid();
    for (long col = 1; col < g.GetCols(); ++col) {
        if (g.GetTextMatrix(0, col) == element) {
            setCellData(row, col, data);
            return true;
        }
    }
    return false;
}

std::string FileListObserver::getCellData(long row, long col)
{
    if (row == -1 || col == -1 || !grid())
        return {};
    return grid()->GetTextMatrix(row, col);
}

void FileListObserver::setCellData(long row, long col, const std::string& text)
{
    grid()->SetTextMatrix(row, col, text);
}

unsigned FileListObserver::getPelnaObjectID(long row)
{
    return static_cast<unsigned>(rowId(*grid(), row));
}

bool FileListObserver::updateXmlData(CommandParameter* bag)
{
    const unsigned id = firstTarget(bag);
    const std::string* element = getFirstParameter<std::string>(bag, "ElementName");
    CGrid* g = grid();
    if (!id || !element || !g)
        return false;
    const long row = g->FindRow(static_cast<long>(id));
    brisco::PelnaXmlData* data = xmlDataOf(objectOf(id));
    if (row < 0 || !data)
        return false;
    // The value is read from the object, so the bag needs to name just the file and the element.
    return setXmlData(*element, data->getData(*element), row);
}

bool FileListObserver::updateVisibleList(CommandParameter* bag)
{
    const long* row = getFirstParameter<long>(bag, "ViewScroll");
    const int* direction = getFirstParameter<int>(bag, "ViewScrollDirection");
    if (!row || !direction)
        return false;
    return calcVisibleRowData(*row, static_cast<SCROLL_DIRECTION>(*direction));
}

// True when no filling is needed. Downward that holds once the last row is filled, or while the
// given row is at least half a screen above the filled edge: with 20 visible rows and 31 filled,
// row 21 needs nothing and row 22 starts a fill.
bool FileListObserver::isVisibleRowData(long row, SCROLL_DIRECTION direction)
{
    if (direction == FileListWnd::UPWARD)
        return m_firstFilled == 0;
    const long half = screenRows() / 2;
    return m_lastFilled >= grid()->GetRows() - 1 || row <= m_lastFilled - half;
}

bool FileListObserver::calcVisibleRowData(long row, SCROLL_DIRECTION direction)
{
    if (!grid() || isVisibleRowData(row, direction))
        return false;
    long first = 0;
    long last = 0;
    // This raises m_lastFilled before the loop runs; without that, setListData() would take the
    // new rows for ones past the filled part and write no cells.
    calcBackgroundRow(row, direction, first, last);
    for (long r = first; r <= last; ++r) {
        if (!setListData(getPelnaObjectID(r), r))
            return false;
    }
    return true;
}

// Picks the next block: one screen past the filled edge, or a screen beyond the given row if that
// lies further, cut off at the last row. With 31 filled, 20 visible and last row 100, row 22 gives
// 32 to 51 and row 60 gives 32 to 80; with last row 45 the block ends at 45.
bool FileListObserver::calcBackgroundRow(long row, SCROLL_DIRECTION, long& first, long& last)
{
    const long n = screenRows();
    const long end = grid()->GetRows() - 1;
    first = m_lastFilled + 1;
    const long reach = m_lastFilled + n;
    if (reach > end)
        last = end;
    else if (row > reach)
        last = std::min(row + n, end);
    else
        last = reach;
    m_lastFilled = last;
    return true;
}

bool FileListObserver::removeFiles(CommandParameter* bag)
{
    const unsigned id = firstTarget(bag);
    CGrid* g = grid();
    if (!id || !g)
        return false;
    const long row = g->FindRow(static_cast<long>(id));
    if (row < 0)
        return false;
    g->RemoveItem(row);
    // The rows below move up by one, so the filled edge does too; otherwise an unfilled row would
    // count as filled.
    if (m_lastFilled >= row)
        --m_lastFilled;
    // Above the first file is the title row, so there is no neighbouring file to select; the main
    // window is told instead.
    if (row == 1) {
        FileListSubject* subject = listSubject();
        auto* notice = new CommandParameter({subject->getProductID(), FIRST_ROW_REMOVED, 0});
        notice->setTarget(new unsigned(id));
        notice->setParameter("PelnaID", new unsigned(subject->getPelnaID()), nullptr);
        // After a successful post the notice is left to the receiver; if posting fails it is still
        // owned here and is deleted.
        if (!::PostMessage(mainwindow::handle(), WM_USER, FIRST_ROW_REMOVED, reinterpret_cast<LPARAM>(notice))) {
            delete notice;
            return false;
        }
        return true;
    }
    g->SetIsSelected(row - 1, true);
    g->SetRow(row - 1);
    return true;
}

bool FileListObserver::updateBaseName(CommandParameter* bag)
{
    const unsigned id = firstTarget(bag);
    CGrid* g = grid();
    IPelna* object = objectOf(id);
    const long row = g && id ? g->FindRow(static_cast<long>(id)) : -1;
    if (row < 0 || !object)
        return false;
    setCellData(row, 0, object->getName());
    return true;
}

bool FileListObserver::setRowFocus(CommandParameter* bag)
{
    const unsigned id = firstTarget(bag);
    CGrid* g = grid();
    if (!id || !g)
        return false;
    for (long row = 0; row < g->GetRows(); ++row) {
        if (rowId(*g, row) == static_cast<long>(id)) {
            g->SetTopRow(row);
            g->Select(row, 0, row, g->GetCols() - 1);
            break;
        }
    }
    return true;
}

bool FileListObserver::setWindowTitle()
{
    FileListSubject* subject = listSubject();
    if (!subject)
        return false;
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    brisco::PelnaTypeMasterOperator types(masters->getMaster({subject->getProductID(), brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    IPelna* folder = subject->getTarget();
    brisco::TreeNode* node = folder ? folder->getTreeMainRef() : nullptr;
    // Climbs from the target's own node to the nearest one with the folder role. If there is none,
    // the path stays empty and the title still shows the type name.
    while (node && !(node->getReference() && node->getReference()->hasRole(brisco::ROLE_FOLDER)))
        node = node->getParentNode();
    std::string path;
    if (node)
        path = dynamic_cast<brisco::PelnaFolder&>(node->getReference()->getRole(brisco::ROLE_FOLDER)).getPath();
    const std::string title =
        path + " " + formatString(loadFrameworkString(TITLE_FORMAT).c_str(), types.getName(subject->getPelnaID()).c_str());
    CWnd* pane = getTargetWindow();
    CFrameWnd* frame = pane ? pane->GetParentFrame() : nullptr;
    if (!frame)
        return false;
    frame->SetWindowText(title.c_str());
    return true;
}

bool FileListObserver::updateCompleteAll(CommandParameter*)
{
    try {
        CGrid* g = grid();
        if (!g)
            return false;
        g->SetRedraw(false);
        // Refilling can move the view, so the scroll position is kept and put back where the row
        // or column still exists.
        const long top = g->GetTopRow();
        const long left = g->GetLeftCol();
        const bool built = setFileList(nullptr);
        if (top < g->GetRows())
            g->SetTopRow(top);
        if (left < g->GetCols())
            g->SetLeftCol(left);
        g->SetRedraw(true);
        return built;
    } catch (...) {
        return false;
    }
}

// Exchanges the ids and texts of two rows. Selection and current cell are not part of it;
// updateFileMove() moves those itself.
void FileListObserver::changeRowData(long row1, long row2)
{
    CGrid& g = *grid();
    const GridValue first = g.GetRowData(row1);
    g.SetRowData(row1, g.GetRowData(row2));
    g.SetRowData(row2, first);
    for (long col = 0; col < g.GetCols(); ++col) {
        const std::string text = g.GetTextMatrix(row1, col);
        g.SetTextMatrix(row1, col, g.GetTextMatrix(row2, col));
        g.SetTextMatrix(row2, col, text);
    }
}

bool FileListObserver::updateFileMove(CommandParameter* bag)
{
    CGrid* g = grid();
    if (!g)
        return false;
    const unsigned* parent = getFirstParameter<unsigned>(bag, "ParentObjectID");
    const int* renumbered = getFirstParameter<int>(bag, "SQUENCE_UPDATE");
    // After a renumbering the rows stay put; just the sort state and the sort marks in the titles
    // are reset.
    if (renumbered && *renumbered == 1) {
        FileListSubject* subject = listSubject();
        if (subject->getSortDirection() == FileListSubject::NO_SORT)
            return true;
        subject->setSortDirection(FileListSubject::NO_SORT);
        if (HICON none = ::LoadIcon(frameworkModule(), NO_MARK)) {
            g->SetCellPicture(0, 0, 0, g->GetCols() - 1, none);
            ::DestroyIcon(none);
        }
        return true;
    }
    if (parent && *parent)
        return initFileList();
    const unsigned moved = firstTarget(bag);
    if (!moved)
        return false;
    const unsigned* before = getFirstParameter<unsigned>(bag, "ObjectID");
    g->SetRedraw(false);
    const long from = g->FindRow(static_cast<long>(moved));
    long to = before && *before ? g->FindRow(static_cast<long>(*before)) : -1;
    // Placed before what the list shows no row of (a sub-folder): before the row that the list,
    // which follows the tree, now has after it.
    if (to < 0 && before && *before) {
        FileListSubject* subject = listSubject();
        if (const unsigned next = subject ? subject->listedAfter(moved) : 0)
            to = g->FindRow(static_cast<long>(next));
    }
    // Moved to the end of the list: its new neighbour is the last row.
    if (to < 0)
        to = g->GetRows();
    const long current = g->GetRow();
    long exchanged = -1;
    // The moved row must end up directly before row "to". From 5 to before 4 it exchanges with 4;
    // from 4 to before 6 it exchanges with 5, since its own row lies above the target. The
    // exchange equals a move for one step up or down.
    if (from > to)
        exchanged = to;
    else if (from >= 0 && from < to)
        exchanged = to - 1;
    if (from >= 0 && exchanged >= 1 && exchanged != from) {
        changeRowData(exchanged, from);
        if (current == from) {
            g->SetCol(0);
            g->SetRow(exchanged);
        }
        // The selection follows the file; if the partner row is selected already, it is left as it
        // is.
        if (!g->GetIsSelected(exchanged)) {
            g->SetIsSelected(from, false);
            g->SetIsSelected(exchanged, true);
        }
    }
    g->SetRedraw(true);
    return true;
}

bool FileListObserver::getSelectFiles(std::list<unsigned>& files)
{
    CGrid* g = grid();
    if (!g)
        return false;
    // Starts below the titles, whose row data is the target's id and not a listed file's. Ids are
    // appended; the caller's list is not emptied first.
    for (long row = 1; row < g->GetRows(); ++row) {
        if (g->GetIsSelected(row))
            files.push_back(static_cast<unsigned>(rowId(*g, row)));
    }
    return true;
}

bool FileListObserver::getActiveFile(std::list<unsigned>& files)
{
    CGrid* g = grid();
    if (!g)
        return false;
    files.push_back(static_cast<unsigned>(rowId(*g, g->GetRow())));
    return true;
}

long FileListObserver::getRowSelectCount()
{
    CGrid* g = grid();
    long count = 0;
    for (long row = 0; g && row < g->GetRows(); ++row)
        count += g->GetIsSelected(row) ? 1 : 0;
    return count;
}

bool FileListObserver::isSelectFirstFile()
{
    CGrid* g = grid();
    return g && g->GetRows() > 1 && g->GetIsSelected(1);
}

bool FileListObserver::isSelectLastFile()
{
    CGrid* g = grid();
    return g && g->GetRows() > 1 && g->GetIsSelected(g->GetRows() - 1);
}

IPelna* FileListObserver::getSelectIPelna()
{
    return objectOf(getSelPelnaObjectID());
}

// Uses the current row, while getSelPelnaObjID() uses the row under the mouse; the two can differ.
unsigned FileListObserver::getSelPelnaObjectID()
{
    CGrid* g = grid();
    return g && g->GetRow() >= 0 ? static_cast<unsigned>(rowId(*g, g->GetRow())) : 0;
}

unsigned FileListObserver::getSelPelnaObjID()
{
    CGrid* g = grid();
    if (!g || g->GetMouseRow() < 0)
        return 0;
    return static_cast<unsigned>(rowId(*g, g->GetMouseRow()));
}

std::string FileListObserver::getSelElmentName()
{
    CGrid* g = grid();
    return g ? getCellData(0, g->GetCol()) : std::string();
}

bool FileListObserver::isEnableCopyData()
{
    return listSubject() && !listSubject()->getCopyData().empty();
}

// The reference comes straight from the subject, which must exist; isEnableCopyData() includes a
// test for that.
std::list<ElementDataInfo>& FileListObserver::getCopyData()
{
    return listSubject()->getCopyData();
}

unsigned FileListObserver::getCopySrcFile()
{
    return listSubject() ? listSubject()->getCopySrcFile() : 0;
}

void FileListObserver::setCopySrcFile(unsigned id)
{
    if (listSubject())
        listSubject()->setCopySrcFile(id);
}

// True when no column in the selected range has a nonzero input form code; a column without a code
// passes too. Current and end column can lie in either order, hence min and max.
bool FileListObserver::isCut()
{
    CGrid* g = grid();
    if (!g || g->GetCol() == -1 || g->GetColSel() == -1)
        return false;
    for (long col = std::min(g->GetCol(), g->GetColSel()); col <= std::max(g->GetCol(), g->GetColSel()); ++col) {
        const GridValue form = g->GetColData(col);
        const long* code = std::get_if<long>(&form);
        if (code && *code != 0)
            return false;
    }
    return true;
}

bool FileListObserver::isPaste()
{
    CWnd* pane = getTargetWindow();
    return isCut() && clipboardHasText(pane ? pane->GetSafeHwnd() : nullptr);
}

bool FileListObserver::copy2Clipboard()
{
    try {
        CGrid* g = grid();
        if (!g)
            return false;
        // GetClip() uses the separators set on the grid, so they are switched to tab and newline
        // for this one call and then restored.
        const std::string separators = g->GetClipSeparators();
        g->SetClipSeparators("\t\n");
        const std::string text = g->GetClip();
        g->SetClipSeparators(separators);
        return putClipboardText(getTargetWindow()->GetSafeHwnd(), text);
    } catch (...) {
        return false;
    }
}

// Lists the range row by row: rows 2 to 3 and columns 1 to 2 give (2,1), (2,2), (3,1), (3,2). The
// title in row 0 names each cell's element.
unsigned FileListObserver::getSelectData(std::list<ElementDataInfo>& data)
{
    data.clear();
    CGrid& g = *grid();
    for (long row = std::min(g.GetRowSel(), g.GetRow()); row <= std::max(g.GetRowSel(), g.GetRow()); ++row) {
        for (long col = std::min(g.GetColSel(), g.GetCol()); col <= std::max(g.GetColSel(), g.GetCol()); ++col)
            data.push_back(cellOf(getPelnaObjectID(row), getCellData(0, col), getCellData(row, col)));
    }
    return static_cast<unsigned>(data.size());
}

unsigned FileListObserver::getPasteData(StringTokenizer& pasted, std::list<ElementDataInfo>& data)
{
    data.clear();
    CGrid& g = *grid();
    const long col0 = g.GetCol();
    const long row0 = g.GetRow();
    // The paste starts at the current cell and is cut at the last element column. With 8 columns
    // the elements end at 8 - 3 - 1 = 4: from column 2, 2 pasted columns end at 3 and 5 pasted
    // columns end at 4.
    const long lastCol = pasted.columnCount < g.GetCols() - col0 - FILE_COLS ? col0 + pasted.columnCount - 1
                                                                             : g.GetCols() - FILE_COLS - 1;
    // Rows beyond the end of the list are dropped: 5 pasted rows from row 8 of a 10-row grid stop
    // at row 9.
    const long lastRow = pasted.rowCount < g.GetRows() - row0 ? row0 + pasted.rowCount - 1 : g.GetRows() - 1;
    for (long row = row0; row <= lastRow; ++row) {
        for (long col = col0; col <= lastCol; ++col) {
            const GridValue form = g.GetColData(col);
            const long* code = std::get_if<long>(&form);
            // A skipped column still uses up its pasted column, so the values after it stay under
            // the right titles.
            if (code && *code != 0)
                continue;
            data.push_back(cellOf(getPelnaObjectID(row), getCellData(0, col),
                                  pasted.getValue(static_cast<int>(row - row0 + 1), static_cast<int>(col - col0 + 1))));
        }
    }
    return static_cast<unsigned>(data.size());
}

}  // namespace veltro
