/*
 * Fills and maintains the grid of the XML input view: a heading row, then one block of rows per
 * record in the subject's list, one row per shown element. Commands arrive in update, which
 * rebuilds the grid, rewrites a cell or a block, removes a block, or just notes that row positions
 * are stale. The subject keeps the first and last row of each record, and the edits here find
 * their rows through it, so the ranges must be renewed whenever rows are added or removed. Text is
 * written just up to m_loadedEnd; rows after it exist but stay blank at first. The schema items of
 * a record type are read once and cached.
 */
#include "framework/xmlinput/xmlinputobserver.h"

#include <cstdlib>
#include <string>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/relatemasteroperator.h"
#include "core/masters/schemadefstype.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/xmleditcontroller.h"
#include "framework/controllers/xmlinputcontrollers.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/xmlinput/choicelist.h"
#include "framework/xmlinput/xmlinputsubject.h"
#include "framework/xmlinput/xmlinputview.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgrid.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::IPelna;
using brisco::MasterData;
using brisco::PelnaXmlData;
using brisco::SchemaMasterOperator;

namespace {

using frameworkids::NAME_COL;
using frameworkids::DATA_COL;
using frameworkids::NUMBER_COL;
// COLORREF holds blue, green, red from the high byte down, so 0xE9FFFF is a pale yellow and
// 0xFFC090 a light blue.
constexpr COLORREF FIXED_COLOUR = 0xE9FFFF;
constexpr COLORREF HEADING_COLOUR = 0xFFC090;
// Indexed by the schema item's required code, 0 to 2: nearly black, red, blue.
constexpr COLORREF GRID_REQUIRED_COLOURS[] = {0x010101, 0x0101FF, 0xFF0101};
// Indexed by ROWCOLOR_TYPE, so the order must follow that enumeration.
constexpr COLORREF ROW_COLOURS[] = {0xFFFFFF, 0xE9FFFF, 0xCCFFCC, 0xFFFFCC};
constexpr unsigned HEADINGS[] = {61223, 61224, 61225, 61226, 61227};
constexpr long WIDTHS[] = {3000, 2000, 800, 1000};

const unsigned* firstTargetOf(CommandParameter* bag)
{
    return getFirstParameter<unsigned>(bag, "Target");
}

std::string stringKey(CommandParameter* bag, const char* key)
{
    const std::string* value = getFirstParameter<std::string>(bag, key);
    return value ? *value : std::string();
}

int intKey(CommandParameter* bag, const char* key, int fallback)
{
    const int* value = getFirstParameter<int>(bag, key);
    return value ? *value : fallback;
}

// Text that is empty or not a number gives 0, so an item without the parameter is treated as
// having code 0.
int itemColumn(const MasterData& item, const char* name)
{
    return std::atoi(item.getParam(name).toString().c_str());
}

}  // namespace

XMLInputObserver::~XMLInputObserver()
{
    deleteData();
    m_grid = nullptr;
}

XMLInputSubject* XMLInputObserver::inputSubject()
{
    return dynamic_cast<XMLInputSubject*>(getSubject());
}

// For code that cannot go on without a grid. setXMLInput, setXMLData and setGridRowData turn the
// GridError into false; elsewhere it passes on to the caller.
CGrid& XMLInputObserver::requireGrid()
{
    if (!m_grid)
        throw GridError("the XML input view has no grid");
    return *m_grid;
}

// Gives 0 when there is no grid or the row carries no long, which is the case for a row not yet
// filled.
long XMLInputObserver::rowDataOf(long row) const
{
    if (!m_grid)
        return 0;
    const GridValue value = m_grid->GetRowData(row);
    const long* id = std::get_if<long>(&value);
    return id ? *id : 0;
}

bool XMLInputObserver::initUpdate()
{
    auto* resources = getManagerAs<ResourceManager>();
    auto* controllers = getManagerAs<ControllerManager>();
    auto* view = dynamic_cast<XMLInputView*>(getTargetWindow());
    CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
    resources->getToolBar(3, frame, view ? view->getReBar() : nullptr, getSubject());
    const unsigned productId = getSubject() ? getSubject()->getProductID() : 0;
    appendController(new XMLEditController(productId));
    appendController(new XMLInputNaviController(productId));
    appendController(controllers->createController(32815, productId));
    appendController(new XMLInputContextMenuController(productId));
    appendController(controllers->createController(24781, productId));
    // The layout is worked out last, when the tool bar has been requested for the frame.
    if (frame) {
        frame->RecalcLayout();
        frame->DrawMenuBar();
    }
    return true;
}

bool XMLInputObserver::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case 24682:
    case 24707:
    case 24782:
    case 32772:
    case 32773:
    case 32803:
    case 32872:
        // These commands do not touch the grid. The flag puts off the renewal of the row ranges to
        // the next 32800, so a run of them costs one pass.
        m_rowInfoDirty = true;
        return true;
    case 24683:
    case 24684:
    case 32874:
        m_rowInfoDirty = true;
        return removeFile(bag);
    case 24688:
    case 32798:
        return setDataFocus(bag);
    case 24781:
        if (CWnd* view = getTargetWindow())
            view->Invalidate(FALSE);
        return setXMLInput();
    case 32771:
    case 32822:
    case 32883:
        return updateXmlData(bag);
    case 32790:
        return updateVisibleList(bag);
    case 32800:
        // Stale ranges are renewed first, so that they are right even when the subject is waiting
        // and no rebuild follows.
        if (m_rowInfoDirty) {
            updateAllObjectRowInfo();
            m_rowInfoDirty = false;
        }
        // A waiting subject gets a repaint only; otherwise the whole grid is built anew.
        if (getSubject() && getSubject()->getObserverUpdate() != Subject::WAIT)
            return updateCompleteAll();
        if (CWnd* view = getTargetWindow())
            view->Invalidate(TRUE);
        return false;
    case 32806:
    case 32807:
    case 32808:
    case 32809:
    case 32879:
        return setFileFocus(bag);
    case 32815:
    case 32880:
    case 32881:
    case 32884:
        return updateRepeatXmlData(bag);
    default:
        return false;
    }
}

// The steps depend on each other: the grid pointer is needed by all that follows, the rows must
// exist before the visible end is measured, and that end decides which records setXMLData fills.
bool XMLInputObserver::setXMLInput()
{
    try {
        auto* view = dynamic_cast<XMLInputView*>(getTargetWindow());
        m_grid = view ? view->getGrid() : nullptr;
        initGrid();
        // One more for the heading: records with 4 and 3 shown elements need 8 rows.
        requireGrid().SetRows(calcRequiredRows() + 1);
        m_loadedEnd = getInitVisibleEndRow();
        if (!setXMLData())
            return false;
        setWindowTitle();
        return true;
    } catch (const GridError&) {
        return false;
    }
}

void XMLInputObserver::initGrid()
{
    CGrid& g = requireGrid();
    // Cutting the grid to its heading drops the rows of an earlier fill, so a rebuild does not
    // find old text and take it for filled rows.
    g.SetRows(1);
    g.SetCols(6);
    g.SetColWidthMin(250);
    g.SetRowHeightMin(250);
    g.SetAllowBigSelection(false);
    g.SetExtendLastCol(true);
    g.SetWordWrap(true);
    g.SetGridLinesFixed(13);
    g.SetAllowUserResizing(3);
    g.SetBackColorFixed(FIXED_COLOUR);
    g.SetFixedCols(0);
    // The first column is frozen, not fixed, so it stays in view when the grid scrolls sideways.
    g.SetFrozenCols(1);
    // The values are typed down their one column: Tab goes to the next element's value.
    g.SetTabBehavior(gridTabRows);
    g.SetBackColorFrozen(FIXED_COLOUR);
    setTitle();
    g.SetCell(gridCellBackColor, 0, 0, 0, 4, static_cast<long>(HEADING_COLOUR));
    g.SetCell(gridCellFontBold, 0, 0, 0, 4, 1L);
    g.SetColAlignment(-1, 1);
    for (long col = 0; col < 4; ++col)
        g.SetColWidth(col, WIDTHS[col]);
    g.SetColHidden(NUMBER_COL, true);
}

bool XMLInputObserver::setTitle()
{
    CGrid& g = requireGrid();
    // Five of the six columns have a heading; the last one, which takes the record's number, has
    // none.
    for (long col = 0; col < 5; ++col)
        g.SetTextMatrix(0, col, loadFrameworkString(HEADINGS[col]));
    return true;
}

// Counts data rows without the heading. An id whose object has no XML data adds nothing.
long XMLInputObserver::calcRequiredRows()
{
    XMLInputSubject* subject = inputSubject();
    if (!subject)
        return 0;
    long rows = 0;
    for (unsigned id : subject->getList())
        rows += getShowElementCount(getXmlRole(id));
    return rows;
}

// Finds the last row to fill at once, about one and a half screens, rounded up to whole records.
// With rows 1 to 21 in view the page is 30, and records of 12 elements add up to 12, 24 and 36,
// where the loop stops and 36 is returned.
long XMLInputObserver::getInitVisibleEndRow()
{
    CGrid& g = requireGrid();
    const long page = static_cast<long>((g.GetBottomRow() - g.GetTopRow()) * 1.5);
    long sum = 0;
    XMLInputSubject* subject = inputSubject();
    if (!subject)
        return 0;
    for (unsigned id : subject->getList()) {
        if (sum > page)
            break;
        sum += getShowElementCount(getXmlRole(id));
    }
    return sum;
}

bool XMLInputObserver::setXMLData()
{
    try {
        XMLInputSubject* subject = inputSubject();
        if (!subject)
            return false;
        long last = 0;
        for (unsigned id : subject->getList()) {
            PelnaXmlData* record = getXmlRole(id);
            // A record that starts within the loaded part is filled; a later one gets just its row
            // range. Either way last becomes the record's final row, and the next one starts below
            // it.
            if (last < m_loadedEnd) {
                // The range must be stored before the fill, because setXMLData reads it back for a
                // record whose rows are already filled.
                updateObjectRowInfo(record, last, 0);
                last = setXMLData(record, last + 1);
            } else {
                last = updateObjectRowInfo(record, last, 0);
            }
        }
        return true;
    } catch (const GridError&) {
        return false;
    }
}

// Stores the rows of one record, where lastRow is the final row of the record before it. A last of
// 0 asks for the count: after row 7, a record with 4 shown elements gets 8 to 11. One with none
// gets 8 to 7, which counts as zero rows in the length sum of updateRepeatXmlData.
long XMLInputObserver::updateObjectRowInfo(PelnaXmlData* record, long lastRow, long last)
{
    if (!record)
        return 0;
    if (last == 0)
        last = lastRow + getShowElementCount(record);
    inputSubject()->setObjectRowInfo(record->getID(), lastRow + 1, last);
    return last;
}

bool XMLInputObserver::updateAllObjectRowInfo()
{
    XMLInputSubject* subject = inputSubject();
    if (!subject)
        return true;
    // Cleared first, so that ranges of records that have left the list do not remain.
    subject->clearRowInfo();
    long last = 0;
    for (unsigned id : subject->getList()) {
        // An id without XML data is passed over and leaves last as it is, so the following record
        // continues the numbering.
        if (PelnaXmlData* record = getXmlRole(id))
            last = updateObjectRowInfo(record, last, 0);
    }
    return true;
}

long XMLInputObserver::setXMLData(PelnaXmlData* record, long firstRow)
{
    if (!record)
        return 0;
    CGrid& g = requireGrid();
    // A named first row that carries this record's id means the block is already filled. Nothing
    // is rewritten then, and just the end is worked out: a range of 6 to 10 starting at row 6
    // gives 6 + 4 = 10.
    if (firstRow < g.GetRows() && !g.GetTextMatrix(firstRow, NAME_COL).empty() &&
        rowDataOf(firstRow) == static_cast<long>(record->getID())) {
        long first = 0;
        long last = 0;
        inputSubject()->getObjectByRow(record->getID(), first, last);
        return firstRow + (last - first);
    }
    return updateXmlData(record, record->getType().pelnaID, firstRow);
}

// Writes the record's shown elements into consecutive rows, whatever stood there before, and
// returns the last row used.
long XMLInputObserver::updateXmlData(PelnaXmlData* record, unsigned typeId, long firstRow)
{
    SectionMap* sections = getSectionMap(typeId);
    if (!sections || !record)
        return 0;
    std::list<ShowElement> elements;
    XmlInputPXDOperator(record, sections).getShowElements(elements);
    long row = firstRow;
    for (ShowElement& element : elements) {
        MasterData item = (*sections)[element.name];
        setRowData(row, element.text, item, record->getID());
        ++row;
    }
    // No row was used, so the row before is returned and the next record starts at firstRow
    // itself.
    if (elements.empty())
        return firstRow - 1;
    const long lastRow = firstRow + static_cast<long>(elements.size()) - 1;
    // The whole block is coloured as soon as its first row lies in the loaded part.
    if (m_loadedEnd >= firstRow)
        setFileRowColor(firstRow, lastRow, record);
    return lastRow;
}

bool XMLInputObserver::setRowData(long row, std::string& data, MasterData& item, unsigned objectId)
{
    // Rows beyond the loaded part stay blank, without text or object id.
    if (row > m_loadedEnd)
        return false;
    // The id is what later leads from a row back to its record, in getPelnaObjectID.
    requireGrid().SetRowData(row, static_cast<long>(objectId));
    XmlInputItem texts;
    texts.name = item.getParam(SchemaMasterOperator::SCM_NAME).toString();
    texts.data = data;
    texts.length = item.getParam(SchemaMasterOperator::SCM_DATALENGTH).toString();
    texts.inputType = brisco::SchemaDefsType::getInputTypeString(
        static_cast<brisco::SchemaDefsType::INPUTTYPE>(itemColumn(item, SchemaMasterOperator::SCM_INPUTTYPE)));
    texts.example = item.getParam(SchemaMasterOperator::SCM_EXAMPLE).toString();
    // The list index counts from 0, the number in the grid from 1.
    texts.number = std::to_string(inputSubject()->getListIndex(objectId, -1) + 1);
    const bool written = setGridRowData(row, texts);
    // A value chosen from a list only shows by its entry's name; the cell keeps the value.
    requireGrid().SetCellChoices(row, DATA_COL,
                                 itemColumn(item, SchemaMasterOperator::SCM_INPUTFORM) == LIST_ONLY_FORM
                                     ? listOnlyChoices(objectId, texts.name)
                                     : std::string());
    setRequiredColor(static_cast<unsigned>(itemColumn(item, SchemaMasterOperator::SCM_REQUIRED)), row);
    return written;
}

bool XMLInputObserver::setGridRowData(long row, XmlInputItem& item)
{
    try {
        CGrid& g = requireGrid();
        // The order of this array is the order of the columns.
        const std::string* texts[] = {&item.name, &item.data, &item.length, &item.inputType, &item.example, &item.number};
        for (long col = 0; col < 6; ++col)
            g.SetTextMatrix(row, col, *texts[col]);
        return true;
    } catch (const GridError&) {
        return false;
    }
}

bool XMLInputObserver::setRequiredColor(unsigned code, long row)
{
    // Keeps the index inside the colour table. A negative code from the schema arrives here as a
    // very large unsigned number and is refused as well.
    if (code > 2)
        return false;
    requireGrid().SetCell(gridCellForeColor, row, NAME_COL, row, NAME_COL, static_cast<long>(GRID_REQUIRED_COLOURS[code]));
    return true;
}

bool XMLInputObserver::setCellData(long row, long col, const std::string& text)
{
    CGrid& g = requireGrid();
    if (row >= g.GetRows())
        return false;
    // While this cell is being edited as plain text, the new text goes into the open edit window,
    // where the user sees it. With a list entry selected, the combo index is not -1 and the cell
    // itself is written.
    if (row == g.GetRow() && col == g.GetCol() && g.GetEditWindow() && g.GetComboIndex() == -1) {
        g.SetEditText(text);
        return true;
    }
    g.SetTextMatrix(row, col, text);
    return true;
}

std::string XMLInputObserver::getCellData(long row, long col)
{
    // A coordinate of -1 stands for no cell and reads as empty text, as does a cell that holds no
    // string.
    if (row == -1 || col == -1)
        return {};
    const GridValue value = requireGrid().GetCell(gridCellText, row, col);
    const std::string* text = std::get_if<std::string>(&value);
    return text ? *text : std::string();
}

// Chooses the block colour so that neighbouring records differ. The list index decides between the
// first two colours: index 0 gives ROWCOLOR_0, index 1 gives ROWCOLOR_1. A record of a subordinate
// type that has no relation yet takes the other pair by its place among its siblings.
ROWCOLOR_TYPE XMLInputObserver::getFillColorFile(const PelnaXmlData* record)
{
    if (!record)
        return ROWCOLOR_0;
    auto* object = const_cast<PelnaXmlData*>(record);
    if (object->hasRole(brisco::ROLE_RELATE)) {
        auto* masters = getManagerAs<brisco::CommonMasterManager>();
        brisco::RelateMasterOperator relations(
            masters->getMaster({getSubject()->getProductID(), brisco::MT_PELNATYPE}));
        auto* relate = dynamic_cast<brisco::PelnaRelate*>(&object->getRole(brisco::ROLE_RELATE));
        // The relation master must be initialised before isOwner is asked, so the order of these
        // tests matters.
        if (relations.initData() && relations.isOwner(object->getType().pelnaID) == brisco::RelateMasterOperator::RELATE_SUB && relate &&
            relate->getRelateCount() == 0) {
            IPelna* self = getManagerAs<brisco::ObjectManager>()->getIPelna(object->getID());
            // Siblings count from 1, so the first child is odd and gets ROWCOLOR_3, the second
            // ROWCOLOR_2.
            return isEvenNumber(getSiblingIndex(self)) ? ROWCOLOR_2 : ROWCOLOR_3;
        }
    }
    return isEvenNumber(inputSubject()->getListIndex(object->getID(), -1)) ? ROWCOLOR_0 : ROWCOLOR_1;
}

bool XMLInputObserver::setFileRowColor(long first, long last, const PelnaXmlData* record)
{
    if (!record)
        return false;
    const ROWCOLOR_TYPE colour = getFillColorFile(record);
    // Starts at DATA_COL, so the columns before it keep the colour they have.
    requireGrid().SetCell(gridCellBackColor, first, DATA_COL, last, 4, static_cast<long>(ROW_COLOURS[colour]));
    return true;
}

// Uses the same operator that updateXmlData lists the elements with. The row ranges hold only as
// long as its count and its list agree.
long XMLInputObserver::getShowElementCount(PelnaXmlData* record)
{
    if (!record)
        return 0;
    SectionMap* sections = getSectionMap(record->getType().pelnaID);
    if (!sections)
        return 0;
    return XmlInputPXDOperator(record, sections).countShowElements();
}

bool XMLInputObserver::updateXmlData(CommandParameter* bag)
{
    const unsigned* target = firstTargetOf(bag);
    PelnaXmlData* record = target ? getXmlRole(*target) : nullptr;
    if (!record)
        return true;
    SectionMap* sections = getSectionMap(record->getType().pelnaID);
    if (!sections)
        return true;
    // The position counts from 0 within the record's block. For an element in a repeating parent,
    // the bag's group and index pick the occurrence.
    long position = XmlInputPXDOperator(record, sections)
                        .getShowElementIndex(stringKey(bag, "ElementName"), stringKey(bag, "RepeatParent"),
                                             intKey(bag, "ParentRepeatIndex", 0));
    // Tested before the offset is added, since the sum would no longer be recognisable as not
    // shown.
    if (position == PXDOperator::NOT_SHOWN)
        return true;
    // The occurrence of a repeated element moves the row down: for a record that begins at row 6,
    // position 2 and occurrence 1 lead to row 6 + 3 = 9.
    if (const int* repeat = getFirstParameter<int>(bag, "GeneralInt"))
        position += *repeat;
    if (position == PXDOperator::NOT_SHOWN)
        return true;
    setCellData(getBeginRowByPelnaXmlData(record) + position, DATA_COL, stringKey(bag, "ElementData"));
    return true;
}

// Refits a record's block after its number of shown elements may have changed, then rewrites all
// of it.
bool XMLInputObserver::updateRepeatXmlData(CommandParameter* bag)
{
    const unsigned* target = firstTargetOf(bag);
    PelnaXmlData* record = target ? getXmlRole(*target) : nullptr;
    if (!record)
        return false;
    long first = 0;
    long last = 0;
    inputSubject()->getObjectByRow(record->getID(), first, last);
    // Row 0 is the heading, so 0 to 0 cannot be a record's range: the record has no rows to
    // refresh.
    if (first == 0 && last == 0)
        return true;
    CGrid& g = requireGrid();
    // At most one of the two loops runs. A range of 6 to 9 has 4 rows; with 6 elements now shown,
    // delta is 2 and two rows are inserted, with 3 it is -1 and one is removed.
    const long delta = getShowElementCount(record) - (last - first + 1);
    for (long i = 0; i < -delta; ++i) {
        g.RemoveItem(first);
        // The loaded end moves with the rows, or the rewrite below would stop short or run past
        // the filled part.
        --m_loadedEnd;
    }
    for (long i = 0; i < delta; ++i) {
        g.AddItem("", first);
        ++m_loadedEnd;
    }
    // Rows are added and removed at the front, so the remaining text no longer matches its
    // element. The writing overload is called directly because setXMLData would take a block with
    // a filled first row as done.
    updateXmlData(record, record->getType().pelnaID, first);
    // The records below have moved by delta, so their ranges have to be renewed too.
    updateAllObjectRowInfo();
    return true;
}

bool XMLInputObserver::removeFile(CommandParameter* bag)
{
    if (!bag)
        return false;
    const unsigned* target = firstTargetOf(bag);
    long first = 0;
    long last = 0;
    inputSubject()->getObjectByRow(target ? *target : 0, first, last);
    CGrid& g = requireGrid();
    // A first row of 0 would be the heading, which must stay.
    if (first > 0) {
        // Goes from the bottom up, so that a removal does not shift the rows still to be removed.
        for (long row = last; row >= first; --row) {
            if (row < g.GetRows())
                g.RemoveItem(row);
        }
    }
    // The ranges are worked out again from the subject's list as it stands now, which closes the
    // gap for the records below.
    updateAllObjectRowInfo();
    return true;
}

// Rebuilds the grid with drawing switched off and brings the user back to the same top row.
bool XMLInputObserver::updateCompleteAll()
{
    CGrid& g = requireGrid();
    g.SetRedraw(false);
    // Read before the rebuild, which cuts the grid to its heading and loses the scroll position.
    const long top = g.GetTopRow();
    bool built = false;
    try {
        built = setXMLInput();
    } catch (...) {
        // No exception of the rebuild may leave here, or drawing would stay switched off.
        built = false;
    }
    // The new grid can be shorter; a top row that no longer exists is not restored.
    if (top < g.GetRows()) {
        g.SetTopRow(top);
        // The grid built anew holds the values of its first rows: those where it stays in view
        // are filled too, or they would show blank until it scrolls.
        if (built)
            calcVisibleRowData(g.GetBottomRow(), SCROLL_DOWN);
    }
    g.SetRedraw(true);
    return built;
}

// Returns the schema items of the type's section, read on first use and then taken from the cache.
// A failure gives null and is not cached, so the next call tries again. The pointers stay valid
// until deleteData.
std::vector<MasterData>* XMLInputObserver::getSectionInfo(unsigned typeId)
{
    if (auto cached = m_sectionItems.find(typeId); cached != m_sectionItems.end())
        return cached->second.get();
    try {
        const unsigned productId = getSubject() ? getSubject()->getProductID() : 0;
        auto* masters = getManagerAs<brisco::CommonMasterManager>();
        brisco::PelnaTypeMasterOperator types(masters->getMaster({productId, brisco::MT_PELNATYPE}), false);
        if (!types.initData())
            return nullptr;
        const unsigned schemaType = types.getSchemaType(typeId);
        const unsigned section = types.getSchemaSectionID(typeId);
        brisco::SchemaVersions* master = getManagerAs<brisco::SchemaMasterManager>()->getSchema(schemaType);
        if (!master)
            return nullptr;
        SchemaMasterOperator schema(master, false);
        if (!schema.initData())
            return nullptr;
        auto items = std::make_unique<std::vector<MasterData>>();
        schema.getSection(section, *items);
        auto map = std::make_unique<SectionMap>();
        // When two items share a name, the later one stays in the map, while the vector keeps
        // both.
        for (const MasterData& item : *items)
            (*map)[item.getParam(SchemaMasterOperator::SCM_NAME).toString()] = item;
        // The map is stored before the items, because getSectionMap takes the presence of the
        // items as proof that the map is there.
        m_sectionMaps[typeId] = std::move(map);
        return (m_sectionItems[typeId] = std::move(items)).get();
    } catch (const brisco::PelnaCoreException&) {
        return nullptr;
    }
}

// The call to getSectionInfo fills both caches, so the lookup below finds an existing entry.
SectionMap* XMLInputObserver::getSectionMap(unsigned typeId)
{
    if (!getSectionInfo(typeId))
        return nullptr;
    return m_sectionMaps[typeId].get();
}

// Frees what getSectionInfo and getSectionMap have handed out, so no pointer from them may be used
// afterwards.
bool XMLInputObserver::deleteData()
{
    m_sectionItems.clear();
    m_sectionMaps.clear();
    return true;
}

// Finds the object a row belongs to, normally by the id stored in the row. When the subject does
// not include that id, as with a blank row that reads as 0, the row ranges give the owner.
unsigned XMLInputObserver::getPelnaObjectID(long row)
{
    const unsigned id = static_cast<unsigned>(rowDataOf(row));
    XMLInputSubject* subject = inputSubject();
    if (!subject || subject->isIncludeObject(id))
        return id;
    unsigned owner = 0;
    long first = 0;
    long last = 0;
    // No range covers the row, so the stored id is returned even though the subject does not
    // include it.
    if (!subject->getObjectByRow(row, owner, first, last))
        return id;
    CGrid& g = requireGrid();
    // The owner is written into all rows of its block, so that the next lookup there succeeds at
    // once. The second limit covers a range that reaches beyond the grid.
    for (long r = first; r <= last && r < g.GetRows(); ++r)
        g.SetRowData(r, static_cast<long>(owner));
    return owner;
}

PelnaXmlData* XMLInputObserver::getPelnaXmlDataByRow(long row)
{
    return getXmlRole(getPelnaObjectID(row));
}

// Gives 0, the heading row, for a null record.
long XMLInputObserver::getBeginRowByPelnaXmlData(PelnaXmlData* record)
{
    if (!record)
        return 0;
    long first = 0;
    long last = 0;
    inputSubject()->getObjectByRow(record->getID(), first, last);
    return first;
}

// Turns any exception of the lookup into null, so callers have one case to test for an id that
// leads to no XML data.
PelnaXmlData* XMLInputObserver::getXmlRole(unsigned objectId)
{
    try {
        return getXmlRole(getManagerAs<brisco::ObjectManager>()->getIPelna(objectId));
    } catch (...) {
        return nullptr;
    }
}

PelnaXmlData* XMLInputObserver::getXmlRole(IPelna* object)
{
    // The role is tested first because getRole hands back a reference, which has no way to say
    // that there is none.
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return nullptr;
    return dynamic_cast<PelnaXmlData*>(&object->getRole(brisco::ROLE_XMLDATA));
}

// The place among the parent's children, counted from 1: the third child gives 3. An object
// without a tree node gives 0, and a node without a parent gives 1, because the loop then starts
// at the node itself and ends at once.
unsigned XMLInputObserver::getSiblingIndex(IPelna* object)
{
    if (!object || !object->getTreeMainRef())
        return 0;
    brisco::TreeNode* own = object->getTreeMainRef();
    brisco::TreeNode* parent = own->getParentNode();
    unsigned index = 1;
    for (brisco::TreeNode* node = parent ? parent->getFirstChild() : own; node && node != own;
         node = node->getNextSibling())
        ++index;
    return index;
}

bool XMLInputObserver::isEvenNumber(unsigned number)
{
    return number % 2 == 0;
}

}  // namespace veltro
