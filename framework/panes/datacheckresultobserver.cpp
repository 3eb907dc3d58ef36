/*
 * Fills and serves the result list of a data check. update() dispatches the commands: one sets up
 * the columns, each finding then becomes a row, and others save, copy or clear the rows. The
 * findings themselves live in the subject, which must have stored a finding before addResult()
 * runs, because the row is built from the subject's last one. The row data holds the object's id,
 * with 0 for a row without an object.
 */
#include "framework/panes/datacheckresultobserver.h"

#include <iterator>

#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/rules/checkresult.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "framework/commands/datacheckresultsubject.h"
#include "framework/controllers/datacheckcontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/resultexport.h"
#include "framework/panes/resultobserver.h"
#include "platform/mfc/listcolumnwidth.h"
#include "platform/text/cp932.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::ADD_RESULT_TAB;
using frameworkids::CHECK_RESULT;
using frameworkids::CHECK_ELEMENT_RESULT;
using frameworkids::SAVE_FILE;
using frameworkids::COPY_CLIP;
using frameworkids::CLEAR;
// The "項目名" column, which addResult() fills with the finding's item.
constexpr int ELEMENT_COLUMN = 3;
constexpr int DATA_COLUMN = 7;

struct Column {
    const char* caption;
    int width;
};

constexpr Column RESULT_COLUMNS[] = {{"対象", 100}, {"ファイル名", 100}, {"チェック内容", 100}, {"項目名", 100},
                              {"結果", 200}, {"評価", 50},       {"確認", 50}};
// Taken from the table, so the column setup and the export loop follow when a column is added.
// addResult() names its columns by number and does not.
constexpr int COLUMN_COUNT = static_cast<int>(std::size(RESULT_COLUMNS));

// Texts of different byte length differ at once; the rest are compared in code page 932 without
// regard to case.
bool sameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && cp932::equalsNoCase(a, b);
}

}  // namespace

FindResultWnd* DataCheckResultObserver::list()
{
    return dynamic_cast<FindResultWnd*>(getTargetWindow());
}

DataCheckResultSubject* DataCheckResultObserver::checkSubject()
{
    return dynamic_cast<DataCheckResultSubject*>(getSubject());
}

// The controller gets the subject's product, or the active product while no subject is set.
bool DataCheckResultObserver::initUpdate()
{
    appendController(new DataCheckController(getSubject() ? getSubject()->getProductID()
                                                          : brisco::CoreMain::getActiveProductID()));
    return true;
}

bool DataCheckResultObserver::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case ADD_RESULT_TAB:
        return initWidow(bag);
    case CHECK_RESULT:
    case CHECK_ELEMENT_RESULT:
        return addResult(bag);
    case SAVE_FILE:
        return saveFile(bag);
    case COPY_CLIP:
        return copyClip();
    case CLEAR:
        return clearResult(bag);
    default:
        return false;
    }
}

// An exception is turned into an empty name too, so addResult() still inserts the row, with an
// empty first cell.
std::string DataCheckResultObserver::getTypeName(unsigned typeId)
{
    try {
        brisco::IMaster* master = brisco::checker::activeCommonMaster(brisco::MT_PELNATYPE);
        if (!master)
            return std::string();
        brisco::PelnaTypeMasterOperator types(master, false);
        return types.initData() ? types.getName(typeId) : std::string();
    } catch (...) {
        return std::string();
    }
}

bool DataCheckResultObserver::initWidow(CommandParameter* bag)
{
    FindResultWnd* page = list();
    // The command can concern another tab, so it is taken only when its "TabWindow" is this
    // observer's own page.
    if (!page || getFirstParameter<CWnd>(bag, "TabWindow") != page)
        return false;
    page->OnInitialUpdate();
    CListCtrl& rows = page->GetListCtrl();
    for (int column = 0; column < COLUMN_COUNT; ++column)
        rows.InsertColumn(column, RESULT_COLUMNS[column].caption, LVCFMT_LEFT, RESULT_COLUMNS[column].width);
    page->setElementCol(ELEMENT_COLUMN);
    page->setDataCol(DATA_COLUMN);
    auto* controllers = getManagerAs<ControllerManager>();
    // This controller goes to the controller manager with this observer as its target, unlike the
    // one initUpdate() appends to the observer itself.
    auto* controller = new DataCheckController(brisco::CoreMain::getActiveProductID());
    controller->setTargetObserver(this);
    controllers->appendController(controller);
    return true;
}

bool DataCheckResultObserver::addResult(CommandParameter* bag)
{
    FindResultWnd* page = list();
    if (!page)
        return false;
    CListCtrl& rows = page->GetListCtrl();
    // A "CheckElement" set to true adds no row; it scrolls the list to its last row, if there is
    // one.
    if (const bool* element = getFirstParameter<bool>(bag, "CheckElement"); element && *element) {
        if (rows.GetItemCount() > 0)
            rows.EnsureVisible(rows.GetItemCount() - 1, TRUE);
        return true;
    }
    // Without a finding the subject stored nothing: its last one is an older row's.
    DataCheckResultSubject* subject = checkSubject();
    if (!subject || subject->getObjects().empty() || !getFirstParameter<brisco::CheckResult>(bag, "CheckResult"))
        return false;
    // The reference points into the subject's list, so that list must not change before the row is
    // complete.
    const brisco::CheckResult& finding = subject->getObjects().back();
    const int index = rows.GetItemCount();
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    int row = -1;
    if (target && *target) {
        // An id without an object gives up before a row is inserted, so no half-filled row
        // remains.
        brisco::IPelna* object = getManagerAs<brisco::ObjectManager>()->getIPelna(*target);
        if (!object)
            return false;
        const std::string typeName = getTypeName(object->getType().pelnaID);
        row = rows.InsertItem(index, typeName.c_str());
        // The name cell stays empty when the object's name merely repeats its type name, in
        // whatever case.
        if (!sameText(object->getName(), typeName))
            rows.SetItemText(row, 1, object->getName().c_str());
        rows.SetItemData(row, *target);
        page->setRepeatInfo(row, finding.repeatIndex, finding.repeatParent, finding.parentIndex);
    } else {
        row = rows.InsertItem(index, "");
        rows.SetItemData(row, 0);
    }
    rows.SetItemText(row, 2, finding.kind.c_str());
    rows.SetItemText(row, 3, finding.item.c_str());
    rows.SetItemText(row, 4, finding.message.c_str());
    rows.SetItemText(row, 5, finding.mark.c_str());
    // The columns keep their widths where the texts fit and make room where they do not.
    pelna::mfc::widenColumnsForRow(rows, row);
    // Past the page the list follows the findings and is painted at once when a page of them has
    // come in and at the check's end: a check adds them far faster than they can be read, and
    // painting the page after each one took most of a long check's time.
    const int perPage = rows.GetCountPerPage();
    if (row >= rows.GetTopIndex() + perPage) {
        rows.EnsureVisible(row, FALSE);
        // Row numbers start at 0: with 20 rows to a page, row 39 gives 40 % 20 == 0 and is
        // painted, while row 40 waits. Testing perPage <= 1 first also keeps a page height of 0
        // out of the modulo.
        if (perPage <= 1 || (row + 1) % perPage == 0 || finding.kind == DataCheckResultSubject::END_KIND)
            rows.UpdateWindow();
    }
    auto* windows = getManagerAs<WindowManager>();
    if (auto* bar = dynamic_cast<ResultObserver*>(windows->getResultBarObserver()))
        bar->setActivePage(page);
    return true;
}

// A request for all tabs, or one with a nonzero "ObserverType", applies here in any case. Without
// either, the page is cleared only while it is the active one of the result bar.
bool DataCheckResultObserver::isCleared(CommandParameter* bag)
{
    if (const bool* all = getFirstParameter<bool>(bag, "ResultAllClear"); all && *all)
        return true;
    if (const unsigned* type = getFirstParameter<unsigned>(bag, "ObserverType"); type && *type != 0)
        return true;
    auto* bar = dynamic_cast<ResultObserver*>(getManagerAs<WindowManager>()->getResultBarObserver());
    return bar && bar->getActiveWnd() == list();
}

bool DataCheckResultObserver::clearResult(CommandParameter* bag)
{
    FindResultWnd* page = list();
    if (!page || !isCleared(bag))
        return false;
    // Clearing both keeps the subject's findings in step with the rows; the page is cleared even
    // without a subject.
    if (DataCheckResultSubject* subject = checkSubject())
        subject->getObjects().clear();
    page->clearResult();
    return true;
}

std::string DataCheckResultObserver::makeCSVData(const std::string& separator)
{
    FindResultWnd* page = list();
    if (!page)
        return std::string();
    CListCtrl& rows = page->GetListCtrl();
    std::string text;
    for (int row = 0; row < rows.GetItemCount(); ++row) {
        for (int column = 0; column < COLUMN_COUNT; ++column) {
            const std::string cell = rows.GetItemText(row, column).GetString();
            // The separator goes before a cell, except in column 0. With a comma, "A" in column 0
            // and "B" in column 2 give "A,B", while text in column 2 alone gives ",B".
            if (!cell.empty())
                text += (column ? separator : std::string()) + cell;
        }
        text += "\n";
    }
    return text;
}

bool DataCheckResultObserver::saveFile(CommandParameter* bag)
{
    FindResultWnd* page = list();
    if (!page)
        return false;
    const std::string text = makeCSVData(",");
    if (const std::string* path = getFirstParameter<std::string>(bag, "Path"))
        return writeShiftJisText(*path, text);
    return saveCsvAskingPath(page, text);
}

bool DataCheckResultObserver::copyClip()
{
    FindResultWnd* page = list();
    if (!page)
        return false;
    copyTextToClipboard(page->m_hWnd, makeCSVData("\t"));
    return true;
}

}  // namespace veltro
