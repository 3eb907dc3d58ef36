/*
 * Fills the two result tabs of a search, one with files and one with element values. The shared
 * base receives the notifications, sets up the tab's list, decides whether a clear request
 * concerns it and brings the tab to the front; the derived classes supply the columns, the command
 * id that adds a row and the way a hit becomes a row. Set-up must come before the first hit,
 * because the rows rely on the columns inserted there. Handlers find their list through the target
 * window, and hits arrive as object ids that are resolved through the ObjectManager.
 */
#include "framework/panes/findresultobservers.h"

#include <string>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/controllers/findcontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/resultobserver.h"
#include "framework/xmlinput/pxdoperator.h"
#include "platform/mfc/listcolumnwidth.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::FILE_HIT;
using frameworkids::ADD_RESULT_TAB;
using frameworkids::CLEAR;
using frameworkids::DATA_ROW;

// The file tab names no element: its element column lies beyond its columns.
constexpr int FILE_ELEMENT_COLUMN = 3;
constexpr int FILE_DATA_COLUMN = 0;
// These indices must match the order of the columns array in the data tab's insertColumns(): 0 is
// the value, 1 the element name.
constexpr int DATA_ELEMENT_COLUMN = 1;
constexpr int DATA_DATA_COLUMN = 0;
constexpr unsigned LOW_16_BITS = 0xFFFF;

// Copies the parameter out of the bag, or gives the caller's default when the key is absent, so
// optional parameters need no null test.
template <typename T>
T valueOr(CommandParameter* bag, const char* key, T absent)
{
    const T* value = getFirstParameter<T>(bag, key);
    return value ? *value : absent;
}

}  // namespace

// Accepts whatever notification comes and does nothing with it; only a null bag is refused.
bool FindObserver::update(CommandParameter* bag)
{
    return bag != nullptr;
}

FindResultWnd* FindResultObserverBase::list()
{
    return dynamic_cast<FindResultWnd*>(getTargetWindow());
}

// The row command comes from a virtual method, so it is compared here rather than being a case
// label. Each tab thus ignores the other's hits and answers false.
bool FindResultObserverBase::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    const unsigned id = bag->getType().commandId;
    if (id == ADD_RESULT_TAB)
        return initWidow(bag);
    if (id == CLEAR)
        return clearResult(bag);
    if (id == rowCommand())
        return addFindResult(bag);
    return false;
}

bool FindResultObserverBase::initWidow(CommandParameter* bag)
{
    FindResultWnd* page = list();
    // The notification carries the window of the tab being added. A tab that is not that window
    // must not set itself up, or its columns would be inserted again.
    if (!page || getFirstParameter<CWnd>(bag, "TabWindow") != page)
        return false;
    page->OnInitialUpdate();
    insertColumns(*page);
    auto* controllers = getManagerAs<ControllerManager>();
    auto* controller = new FindController(brisco::CoreMain::getActiveProductID());
    // The controller is tied to this observer before it is handed to the manager, so it is never
    // registered without a target.
    controller->setTargetObserver(this);
    controllers->appendController(controller);
    return true;
}

// Clears on any of three grounds: a request for all results, a nonzero "ObserverType", or this
// page being the active one in the result bar. With neither parameter set, only the tab in front
// loses its rows. The result is true even when nothing was cleared.
bool FindResultObserverBase::clearResult(CommandParameter* bag)
{
    FindResultWnd* page = list();
    if (!page)
        return true;
    bool clears = valueOr<bool>(bag, "ResultAllClear", false) || valueOr<unsigned>(bag, "ObserverType", 0) != 0;
    if (!clears) {
        auto* bar = dynamic_cast<ResultObserver*>(getManagerAs<WindowManager>()->getResultBarObserver());
        clears = bar && bar->getActiveWnd() == page;
    }
    if (clears)
        page->clearResult();
    return true;
}

void FindResultObserverBase::showPage(FindResultWnd* page)
{
    const unsigned product = getSubject() ? getSubject()->getProductID() : brisco::CoreMain::getActiveProductID();
    // Both managers must exist before a result is looked at.
    brisco::fetchManager<brisco::ObjectManager>(product, brisco::ObjectManager::MANAGER_ID);
    auto* windows = brisco::fetchManager<WindowManager>(product, WindowManager::MANAGER_ID);
    // Without a result bar the page is simply not raised, and the caller goes on to add its row.
    if (auto* bar = dynamic_cast<ResultObserver*>(windows->getResultBarObserver()))
        bar->setActivePage(page);
}

unsigned FindFileResultObserver::rowCommand() const
{
    return FILE_HIT;
}

void FindFileResultObserver::insertColumns(FindResultWnd& page)
{
    static constexpr Column columns[] = {{"検索該当ファイル名", 200}, {"フォルダ", 100}};
    int index = 0;
    for (const Column& column : columns)
        page.GetListCtrl().InsertColumn(index++, column.caption, LVCFMT_LEFT, column.width);
    // The two list columns have indices 0 and 1, so element column 3 matches neither of them.
    page.setElementCol(FILE_ELEMENT_COLUMN);
    page.setDataCol(FILE_DATA_COLUMN);
}

bool FindFileResultObserver::addFindResult(CommandParameter* bag)
{
    FindResultWnd* page = list();
    if (!page)
        return false;
    // Raised before the target is looked up, so the tab comes to the front even when the object
    // turns out to be missing.
    showPage(page);
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    brisco::IPelna* object = target ? getManagerAs<brisco::ObjectManager>()->getIPelna(*target) : nullptr;
    if (!object)
        return false;
    // The real file role is tested first because it supplies a path for the folder column. A
    // virtual file is listed with an empty folder, and an object with neither role adds no row.
    if (object->hasRole(brisco::ROLE_REALFILE)) {
        auto& file = dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE));
        return page->addResult(file.getName(), file.getPath(), file.getID());
    }
    if (object->hasRole(brisco::ROLE_VIRTUALFILE))
        return page->addResult(object->getName(), "", object->getID());
    return false;
}

unsigned FindDataResultObserver::rowCommand() const
{
    return DATA_ROW;
}

void FindDataResultObserver::insertColumns(FindResultWnd& page)
{
    static constexpr Column columns[] = {{"検索該当データ", 200}, {"データ項目名", 100}, {"ファイル", 100}};
    int index = 0;
    for (const Column& column : columns)
        page.GetListCtrl().InsertColumn(index++, column.caption, LVCFMT_LEFT, column.width);
    page.setElementCol(DATA_ELEMENT_COLUMN);
    page.setDataCol(DATA_DATA_COLUMN);
}

// Adds one row for one occurrence of an element. The bag names the record, the element and its
// position among repeats; the value itself is read from the record now, not taken from the bag.
bool FindDataResultObserver::addFindResult(CommandParameter* bag)
{
    FindResultWnd* page = list();
    if (!page)
        return false;
    showPage(page);
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    brisco::IPelna* object = target ? getManagerAs<brisco::ObjectManager>()->getIPelna(*target) : nullptr;
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return false;
    auto& record = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    const std::string element = valueOr<std::string>(bag, "ElementName", std::string());
    // An absent count means 0, as for the parent index below.
    const unsigned repeat = valueOr<unsigned short>(bag, "RepeatCount", 0);
    const std::string parent = valueOr<std::string>(bag, "RepeatParent", std::string());
    // Only the low 16 bits count as the index: 0x00010002 gives 2.
    const unsigned parentIndex = valueOr<unsigned>(bag, "ParentRepeatIndex", 0) & LOW_16_BITS;
    const std::string value = XmlInputPXDOperatorEx(&record).getElementData(element, static_cast<int>(repeat), parent,
                                                                             static_cast<int>(parentIndex));
    CListCtrl& rows = page->GetListCtrl();
    // The index returned by InsertItem is used for everything that follows, since a sorting list
    // control may place the item elsewhere than asked.
    const int row = rows.InsertItem(rows.GetItemCount(), value.c_str());
    rows.SetItemText(row, 1, element.c_str());
    rows.SetItemText(row, 2, record.getName().c_str());
    // The row keeps the record's id, not a pointer, so the record has to be looked up again when
    // the row is used.
    rows.SetItemData(row, record.getID());
    // Comes after the texts are set, because the widths are fitted to this row's contents.
    pelna::mfc::widenColumnsForRow(rows, row);
    // Element name and record id alone do not tell repeated elements apart; the repeat position
    // stored with the row does.
    page->setRepeatInfo(row, repeat, parent, parentIndex);
    return true;
}

}  // namespace veltro
