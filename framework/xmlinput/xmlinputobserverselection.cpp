// The grid observer's queries for the controllers: the selection, the rows'
// elements and records, whether cut, copy and paste apply, the clip text and
// how pasted lines meet the rows.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/xmlinput/xmlinputobserver.h"
#include "framework/xmlinput/xmlinputsubject.h"
#include "interfaces/xmlshim/stringtokenizer.h"
#include "platform/mfc/cgrid.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::MasterData;
using brisco::SchemaMasterOperator;

namespace {

using frameworkids::NAME_COL;
using frameworkids::DATA_COL;

// Text that is empty or does not start with a number reads as 0 through atoi, and 0 is the one
// form that isCut and getPasteData let through.
int inputFormOf(const MasterData& item)
{
    return std::atoi(item.getParam(SchemaMasterOperator::SCM_INPUTFORM).toString().c_str());
}

// A cell as the clip text holds it: one with a tab, a line break or a leading
// quote is quoted, its quotes doubled, as spreadsheets exchange such cells, so
// that a paste reads it back as one cell.
std::string clipCell(const std::string& text)
{
    // A quote inside the text does not by itself cause quoting: 5"x stays as it is, while "x"
    // leads with a quote and becomes """x""".
    if (text.find_first_of("\t\r\n") == std::string::npos && (text.empty() || text.front() != '"'))
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

bool XMLInputObserver::isCopy()
{
    // Reads m_grid directly rather than through requireGrid, so a view without a grid answers
    // false instead of raising a grid error.
    return m_grid && m_grid->GetRow() >= 0;
}

// The whole selection must lie in the data column, and a single row whose element has a non-zero
// input form refuses it all. A name the schema does not know gives a null item, which does not
// refuse.
bool XMLInputObserver::isCut()
{
    CGrid& g = requireGrid();
    if (g.GetCol() != DATA_COL || g.GetColSel() != DATA_COL || g.GetRow() < 0 || g.GetRowSel() < 0)
        return false;
    // The selection may have been drawn upwards, so its ends are put in order first: a current row
    // of 7 with a selection end of 4 gives rows 4 to 7.
    const long first = std::min(g.GetRow(), g.GetRowSel());
    const long last = std::max(g.GetRow(), g.GetRowSel());
    brisco::SchemaVersions* master = viewSchemaMaster();
    if (!master)
        return false;
    SchemaMasterOperator schema(master, false);
    if (!schema.initData())
        return false;
    for (long row = first; row <= last; ++row) {
        MasterData item = schema.getElement(getCellData(row, NAME_COL));
        if (!item.isNull() && inputFormOf(item) != 0)
            return false;
    }
    return true;
}

// Pasting needs the same kind of selection as cutting, since both change the selected values; the
// clipboard is only asked once that holds.
bool XMLInputObserver::isPaste()
{
    if (!isCut())
        return false;
    CWnd* view = getTargetWindow();
    return clipboardHasText(view ? view->GetSafeHwnd() : nullptr);
}

// The text is complete before the clipboard is touched, so a grid error returns false and leaves
// the clipboard as it was. Without a current cell the text handed on is empty.
bool XMLInputObserver::copy2Clipboard()
{
    std::string text;
    try {
        CGrid& g = requireGrid();
        if (g.GetRow() >= 0 && g.GetCol() >= 0) {
            // A negative selection end means that nothing beyond the current cell is selected on
            // that axis, so the current row or column stands in for it.
            const long rowSel = g.GetRowSel() < 0 ? g.GetRow() : g.GetRowSel();
            const long colSel = g.GetColSel() < 0 ? g.GetCol() : g.GetColSel();
            const long firstCol = std::min(g.GetCol(), colSel);
            const long lastCol = std::max(g.GetCol(), colSel);
            const long firstRow = std::min(g.GetRow(), rowSel);
            for (long row = firstRow; row <= std::max(g.GetRow(), rowSel); ++row) {
                // Breaks go before every row but the first, so a single cell is copied without a
                // trailing line break. Rows 3 to 4 over two columns give a, tab, b, line break, c,
                // tab, d.
                if (row != firstRow)
                    text += '\n';
                for (long col = firstCol; col <= lastCol; ++col) {
                    if (col != firstCol)
                        text += '\t';
                    text += clipCell(clipText(row, col));
                }
            }
        }
    } catch (const GridError&) {
        return false;
    }
    CWnd* view = getTargetWindow();
    return putClipboardText(view ? view->GetSafeHwnd() : nullptr, text);
}

unsigned XMLInputObserver::getSelectData(std::list<ElementDataInfo>& data)
{
    data.clear();
    CGrid& g = requireGrid();
    const long first = std::min(g.GetRow(), g.GetRowSel());
    const long last = std::max(g.GetRow(), g.GetRowSel());
    for (long row = first; row <= last; ++row)
        data.push_back(rowElement(row));
    return static_cast<unsigned>(data.size());
}

unsigned XMLInputObserver::getPasteData(StringTokenizer& pasted, std::list<ElementDataInfo>& data)
{
    data.clear();
    CGrid& g = requireGrid();
    const long start = g.GetRow();
    const long lines = pasted.rowCount;
    // Lines that would run past the grid are dropped. With 10 rows and a start at row 5, 3 lines
    // end at row 7, while 8 lines stop at row 9.
    const long lastRow = lines < g.GetRows() - start ? start + lines - 1 : g.GetRows() - 1;
    brisco::SchemaVersions* master = viewSchemaMaster();
    if (!master)
        return 0;
    SchemaMasterOperator schema(master, false);
    if (!schema.initData())
        return 0;
    for (long row = start; row <= lastRow; ++row) {
        ElementDataInfo info = rowElement(row);
        MasterData item = schema.getElement(info.elementName);
        if (!item.isNull() && inputFormOf(item) != 0)
            continue;
        info.elementData = pasted.getValue(static_cast<int>(row - start + 1), 1);
        data.push_back(std::move(info));
    }
    return static_cast<unsigned>(data.size());
}

std::string XMLInputObserver::clipText(long row, long col)
{
    // A row not yet filled copies its element's name and value all the same.
    if ((col == NAME_COL || col == DATA_COL) && getCellData(row, NAME_COL).empty()) {
        const ElementDataInfo cell = rowElement(row);
        return col == NAME_COL ? cell.elementName : cell.elementData;
    }
    return requireGrid().GetTextMatrix(row, col);
}

// The cells' own text is filled in first and replaced once the record yields a place for the row.
// Each early return therefore still hands back the object id and whatever the cells hold.
ElementDataInfo XMLInputObserver::rowElement(long row)
{
    ElementDataInfo info;
    info.objectId = getPelnaObjectID(row);
    info.elementName = getCellData(row, NAME_COL);
    info.elementData = getCellData(row, DATA_COL);
    brisco::PelnaXmlData* record = getXmlRole(info.objectId);
    SectionMap* sections = record ? getSectionMap(record->getType().pelnaID) : nullptr;
    if (!sections)
        return info;
    // Counts from the record's first row: for a record that begins at row 10, row 12 is position
    // 2.
    const long position = row - getBeginRowByPelnaXmlData(record);
    if (position < 0)
        return info;
    const ShowElementPlace place = XmlInputPXDOperator(record, sections).getShowElementPlace(static_cast<int>(position));
    if (place.name.empty())
        return info;
    info.elementName = place.name;
    info.elementData = place.text;
    // A lookup by find leaves the section map unchanged for an unknown name, where operator[]
    // would add an entry to it.
    const auto itemNamed = [sections](const std::string& name) {
        const auto found = sections->find(name);
        return found == sections->end() ? MasterData() : found->second;
    };
    // A cell of a repeated group is written into its own group, its occurrence counted there.
    const bool inGroup = inRepeatedGroup(itemNamed(place.name), itemNamed(place.parent));
    if (inGroup) {
        info.repeatParent = place.parent;
        info.parentRepeatIndex = place.parentIndex;
    }
    // Inside a repeated group the index counts within that group, so it only makes sense together
    // with the parent name and parent index set above.
    if (record->isRepeatData(info.elementName))
        info.repeatIndex = inGroup ? place.siblingIndex : place.occurrence;
    return info;
}

std::string XMLInputObserver::getSelElmentName()
{
    return getCellData(requireGrid().GetRow(), NAME_COL);
}

unsigned XMLInputObserver::getSelPelnaObjectID()
{
    return getPelnaObjectID(requireGrid().GetRow());
}

// Works from the row under the mouse, not the current row as getSelPelnaObjectID does, and moves
// the selection to that row's data cell. With no row under the mouse it returns 0 and leaves the
// selection alone.
unsigned XMLInputObserver::getSelPelnaObjID()
{
    CGrid& g = requireGrid();
    const long row = g.GetMouseRow();
    if (row == -1)
        return 0;
    g.Select(row, DATA_COL);
    return static_cast<unsigned>(rowDataOf(row));
}

// Counts upwards while the name stays the same, so only adjacent rows count. The index starts at
// 0: with one name in rows 4 to 6, row 6 gives 2.
int XMLInputObserver::getRepeatDataIndex()
{
    CGrid& g = requireGrid();
    const long current = g.GetRow();
    const std::string name = getCellData(current, NAME_COL);
    int count = 0;
    for (long row = current; row >= 0 && getCellData(row, NAME_COL) == name; --row)
        ++count;
    return count - 1;
}

// Counts the name over all rows of the same object from the current one upwards, whatever lies
// between. For names A, B, A, B in rows 3 to 6, row 6 gives 1, where getRepeatDataIndex gives 0.
int XMLInputObserver::getRepeatParentDataIndex()
{
    CGrid& g = requireGrid();
    const long current = g.GetRow();
    const std::string name = getCellData(current, NAME_COL);
    const long id = rowDataOf(current);
    int count = 0;
    for (long row = current; row >= 0 && rowDataOf(row) == id; --row) {
        if (getCellData(row, NAME_COL) == name)
            ++count;
    }
    return count - 1;
}

brisco::IPelna* XMLInputObserver::getActiveFile()
{
    XMLInputSubject* subject = inputSubject();
    return subject ? subject->getActiveFile() : nullptr;
}

bool XMLInputObserver::isTop()
{
    XMLInputSubject* subject = inputSubject();
    brisco::IPelna* active = getActiveFile();
    // Without an active file both isTop and isBottom answer true. A null subject ends here too, as
    // getActiveFile then returns null, so the subject can be used below.
    if (!active)
        return true;
    return !subject->getList().empty() && subject->getList().front() == active->getID();
}

bool XMLInputObserver::isBottom()
{
    XMLInputSubject* subject = inputSubject();
    brisco::IPelna* active = getActiveFile();
    if (!active)
        return true;
    return !subject->getList().empty() && subject->getList().back() == active->getID();
}

}  // namespace veltro
