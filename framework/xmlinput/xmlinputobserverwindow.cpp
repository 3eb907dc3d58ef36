// The grid observer's operations that follow the view: the filled window of
// rows while the user scrolls, focus on an element or a record, the title.

#include <algorithm>
#include <string>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/helpers.h"
#include "framework/xmlinput/xmlinputobserver.h"
#include "framework/xmlinput/xmlinputsubject.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cgrid.h"

namespace veltro {

using brisco::IPelna;
using brisco::PelnaXmlData;

namespace {

constexpr unsigned XML_TITLE_FORMAT = 61267;

// A missing parameter reads as an empty string, so setDataFocus can pass it on without a check of
// its own.
std::string windowStringKey(CommandParameter* bag, const char* key)
{
    const std::string* value = getFirstParameter<std::string>(bag, key);
    return value ? *value : std::string();
}

// The first object of the type in the delivery tree, null when none.
IPelna* firstObjectOfType(unsigned typeId)
{
    brisco::PelnaIDFilter filter(typeId, true);
    brisco::NodeIterator nodes(getManagerAs<brisco::HierarchyManager>()->getRoot(), true, &filter);
    brisco::TreeNode* node = nodes.getNext();
    return node ? node->getReference() : nullptr;
}

}  // namespace

// Needs both the row and the direction; a direction other than SCROLL_DOWN counts as up. False
// also comes back when the filled rows still reach far enough and nothing had to be done.
bool XMLInputObserver::updateVisibleList(CommandParameter* bag)
{
    const int* row = getFirstParameter<int>(bag, "ViewScroll");
    const int* direction = getFirstParameter<int>(bag, "ViewScrollDirection");
    if (!row || !direction)
        return false;
    return calcVisibleRowData(*row, *direction == SCROLL_DOWN ? SCROLL_DOWN : SCROLL_UP);
}

// Tells whether the filled rows still leave a margin around the given row, so that filling starts
// before an empty row scrolls into view. An edge of the window that already lies at the end of the
// grid needs no margin.
bool XMLInputObserver::isVisibleRowData(long row, SCROLL_DIRECTION direction)
{
    CGrid& g = requireGrid();
    const long count = g.GetBottomRow() - g.GetTopRow() + 1;
    // Downwards the margin is half a page: with 20 visible rows and a loaded end of 100, row 90
    // still passes and row 91 asks for a refill.
    if (direction == SCROLL_DOWN)
        return m_loadedEnd == g.GetRows() - 1 || row <= m_loadedEnd - count / 2;
    // Upwards the two halves add up to a full page: with 20 visible rows and a loaded begin of 30,
    // row 50 passes and row 49 does not. Row 1 is the first row below the heading.
    return m_loadedBegin == 1 || row - count / 2.0 - m_loadedBegin >= count / 2.0;
}

// Refills from the record at the top visible row downwards until the bottom visible row is
// covered, then records the new window. Returns true only when it refilled.
bool XMLInputObserver::calcVisibleRowData(long row, SCROLL_DIRECTION direction)
{
    if (isVisibleRowData(row, direction))
        return false;
    CGrid& g = requireGrid();
    XMLInputSubject* subject = inputSubject();
    const long top = g.GetTopRow();
    const unsigned id = getPelnaObjectID(top);
    const long bottom = g.GetBottomRow();
    // Above the loaded window the top record may come before the remembered index, so the search
    // has to begin at the start of the list.
    if (top < m_loadedBegin)
        m_listIndexHint = 0;
    unsigned found = subject->getListIndex(id, m_listIndexHint);
    // Not at or after the hint (a record above it was removed): from the start.
    if (found == 0 && m_listIndexHint > 0)
        found = subject->getListIndex(id, 0);
    // The top visible row may lie in the middle of a record, while setXMLData is given the row
    // where a record begins. The walk stops at row 1 and so stays clear of the heading.
    long begin = top;
    while (begin > 1 && getPelnaObjectID(begin - 1) == id)
        --begin;
    m_loadedBegin = begin;
    m_listIndexHint = found;
    long current = begin;
    long lastFilled = begin;
    for (unsigned i = found; i < subject->getList().size(); ++i) {
        PelnaXmlData* record = getXmlRole(subject->getObjectByIndex(i));
        m_loadedEnd = std::max(m_loadedEnd, current + getShowElementCount(record));
        const long last = setXMLData(record, current);
        if (record && last >= current)
            lastFilled = last;
        if (last >= bottom)
            break;
        // A record that filled no row returns a last row before current, and max keeps the next
        // record from moving back. From current 12, a last row of 17 leads to 18, and a last row
        // of 0 leaves 12.
        current = std::max(current, last + 1);
    }
    // Inside the loop the end can only grow, so it is set here to the row really reached. After a
    // jump upwards it may drop, say from 200 to 80.
    m_loadedEnd = lastFilled;
    return true;
}

bool XMLInputObserver::updateAll()
{
    CGrid& g = requireGrid();
    XMLInputSubject* subject = inputSubject();
    // Drawing stays off until the rows are filled again, so the cleared grid is not painted in
    // between.
    g.SetRedraw(false);
    g.Clear(0, 1);
    setTitle();
    const long top = g.GetTopRow();
    const long bottom = g.GetBottomRow();
    // Half a page is added on each side and cut off at the first data row and the last row. Top 41
    // and bottom 60 give a half of 9, so rows 32 to 69 are wanted.
    const long half = static_cast<long>((bottom - top) * 0.5);
    const long lastRow = g.GetRows() - 1;
    const long start = top - half > 1 ? top - half : 1;
    const long end = bottom + half < lastRow ? bottom + half : lastRow;
    unsigned startId = 0;
    unsigned endId = 0;
    long first = 0;
    long last = 0;
    // This form of getObjectByRow takes a row and gives back the object's id with its first and
    // last row. The window edges thus widen to whole records.
    if (subject->getObjectByRow(start, startId, first, last))
        m_loadedBegin = first;
    if (subject->getObjectByRow(end, endId, first, last))
        m_loadedEnd = last;
    if (startId && endId) {
        const unsigned from = subject->getListIndex(startId, -1);
        const unsigned to = subject->getListIndex(endId, -1);
        for (unsigned i = from; i <= to && i < subject->getList().size(); ++i) {
            PelnaXmlData* record = getXmlRole(subject->getObjectByIndex(i));
            updateXmlData(record, record ? record->getType().pelnaID : 0, getBeginRowByPelnaXmlData(record));
        }
    }
    g.SetRedraw(true);
    return true;
}

// The row and direction are not used; the result comes from the grid's own top and bottom rows. It
// also moves the loaded window, so it is more than a query.
bool XMLInputObserver::calcBackgroundRow(long, SCROLL_DIRECTION, long& firstRow, long& fileCount, long& firstIndex)
{
    CGrid& g = requireGrid();
    XMLInputSubject* subject = inputSubject();
    const unsigned topId = getPelnaObjectID(g.GetTopRow());
    const unsigned bottomId = getPelnaObjectID(g.GetBottomRow());
    firstIndex = subject->getListIndex(topId, -1);
    // Both ends count: a top record at index 4 and a bottom record at index 6 give 3. The cast
    // keeps the subtraction signed.
    fileCount = static_cast<long>(subject->getListIndex(bottomId, -1)) - firstIndex + 1;
    long first = 0;
    long last = 0;
    subject->getObjectByRow(topId, first, last);
    firstRow = first;
    m_loadedBegin = first - 1;
    subject->getObjectByRow(bottomId, first, last);
    m_loadedEnd = last + 1;
    return true;
}

// Scrolls to the record first and then to the element within it. When the record, its sections or
// the element cannot be found, the view stays at the first position and the result is still true.
bool XMLInputObserver::setDataFocus(CommandParameter* bag)
{
    CGrid& g = requireGrid();
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    const unsigned id = target ? *target : 0;
    long row = g.FindRow(static_cast<long>(id));
    if (row < 0) {
        long last = 0;
        // This form of getObjectByRow takes the object's id, not a row, and writes the record's
        // first row into row.
        inputSubject()->getObjectByRow(id, row, last);
    }
    g.SetTopRow(row);
    PelnaXmlData* record = getXmlRole(id);
    if (!record)
        return true;
    SectionMap* sections = getSectionMap(record->getType().pelnaID);
    if (!sections)
        return true;
    const int* parentIndex = getFirstParameter<int>(bag, "ParentRepeatIndex");
    const int position = XmlInputPXDOperator(record, sections)
                             .getShowElementIndex(windowStringKey(bag, "ElementName"), windowStringKey(bag, "RepeatParent"),
                                                  parentIndex ? *parentIndex : 0);
    if (position == PXDOperator::NOT_SHOWN)
        return true;
    const short* repeat = getFirstParameter<short>(bag, "RepeatCount");
    // The repeat count moves on from the element's first shown row: a record at row 20, position 3
    // and repeat 2 give row 25.
    const long targetRow = position + static_cast<unsigned short>(repeat ? *repeat : 0) + row;
    g.SetTopRow(targetRow);
    g.Select(targetRow, 1);
    if (CWnd* view = getTargetWindow())
        view->SetFocus();
    return true;
}

// Ignores the parameters and goes by the subject's active file, selecting the first row of its
// block.
bool XMLInputObserver::setFileFocus(CommandParameter*)
{
    XMLInputSubject* subject = inputSubject();
    IPelna* active = subject ? subject->getActiveFile() : nullptr;
    if (!active)
        return false;
    long first = 0;
    long last = 0;
    subject->getObjectByRow(active->getID(), first, last);
    CGrid& g = requireGrid();
    g.SetTopRow(first);
    g.Select(first, 1);
    return true;
}

// Climbs from the record's type to a folder type that has a specification, and names the window
// after the type of that folder's first child. The title is set as the last step, so each false
// return leaves the old one.
bool XMLInputObserver::setWindowTitle()
{
    XMLInputSubject* subject = inputSubject();
    IPelna* record = subject ? subject->getIPelna() : nullptr;
    if (!record)
        return false;
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    const unsigned productId = subject->getProductID();
    brisco::PelnaTypeMasterOperator types(masters->getMaster({productId, brisco::MT_PELNATYPE}), false);
    if (!types.initData())
        return false;
    brisco::SpecDefMasterOperator specs(masters->getMaster({productId, brisco::MT_SPECDEF}), false);
    const bool specsRead = specs.initData();
    unsigned typeId = record->getType().pelnaID;
    IPelna* folder = nullptr;
    // The climb ends at a type without a parent; the limit of 64 steps also ends it should the
    // parent chain run in a circle.
    for (unsigned guard = 0; typeId && guard < 64; ++guard) {
        if ((types.getRoleType(typeId) & brisco::ROLE_REGULATIONFOLDER) && specsRead) {
            brisco::MasterData spec = specs.getSpecDataByPelnaID(typeId);
            // A folder type whose specification is SPEC_NONE does not end the search; the climb
            // goes on with its parent.
            if (!spec.isNull() &&
                spec.getParam(brisco::SpecDefMasterOperator::MFM_SPEC).toString() != brisco::StructMasterOperator::SPEC_NONE) {
                folder = firstObjectOfType(typeId);
                break;
            }
        }
        typeId = types.getParentID(typeId);
    }
    // The root stands in when no folder type matched, when the specifications could not be read,
    // and when the tree holds no object of the matching type.
    brisco::TreeNode* folderNode =
        folder ? folder->getTreeMainRef() : getManagerAs<brisco::HierarchyManager>()->getRoot();
    brisco::TreeNode* child = folderNode ? folderNode->getFirstChild() : nullptr;
    // A folder without a child names the view after the folder itself.
    IPelna* named = child ? child->getReference() : (folderNode ? folderNode->getReference() : nullptr);
    if (!named)
        return false;
    const std::string title =
        formatString(loadFrameworkString(XML_TITLE_FORMAT).c_str(), types.getName(named->getType().pelnaID).c_str());
    CWnd* view = getTargetWindow();
    CFrameWnd* frame = view ? view->GetParentFrame() : nullptr;
    if (!frame)
        return false;
    frame->SetWindowText(title.c_str());
    return true;
}

}  // namespace veltro
