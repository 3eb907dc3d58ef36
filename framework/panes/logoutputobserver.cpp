/*
 * Shows the entries of a LogOutputSubject as rows of a FindResultWnd and carries out the log
 * commands. Each command arrives at update(), which picks the method by command id. The subject
 * holds the entries and the page only displays them: addData() copies the newest entry into a row,
 * while saving and copying build their text from the subject. initWindow() has to come before the
 * first addData(), since it makes the columns that the rows fill.
 */
#include "framework/panes/logoutputobserver.h"

#include "framework/commands/logoutputsubject.h"
#include "framework/controllers/logoutputcontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/windowmanager.h"
#include "framework/panes/findresultwnd.h"
#include "framework/panes/resultobserver.h"
#include "framework/panes/resultexport.h"
#include "platform/mfc/clipboard.h"
#include "platform/mfc/listcolumnwidth.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::ADD_RESULT_TAB;
using frameworkids::LOG_OUTPUT;
using frameworkids::LOG_SAVE_FILE;
using frameworkids::LOG_COPY_CLIP;
using frameworkids::LOG_CLEAR;

struct LogColumn {
    const char* caption;
    int width;
};

// The order here fixes the column indices: addData() writes the title to column 1, the content to
// 2 and the remarks to 3.
constexpr LogColumn COLUMNS[] = {{"種類", 40}, {"タイトル", 280}, {"内容", 280}, {"備考", 280}};

}  // namespace

// Null when no window is set or it is of another type; the callers test for that before they touch
// the page.
FindResultWnd* LogOutputObserver::list()
{
    return dynamic_cast<FindResultWnd*>(getTargetWindow());
}

LogOutputSubject* LogOutputObserver::logSubject()
{
    return dynamic_cast<LogOutputSubject*>(getSubject());
}

bool LogOutputObserver::initUpdate()
{
    appendController(new LogOutputController(getSubject() ? getSubject()->getProductID()
                                                          : brisco::CoreMain::getActiveProductID()));
    return true;
}

bool LogOutputObserver::update(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case ADD_RESULT_TAB:
        return initWindow(bag);
    case LOG_OUTPUT:
        return addData(bag);
    case LOG_SAVE_FILE:
        return saveFile();
    case LOG_COPY_CLIP:
        return copyClip();
    case LOG_CLEAR:
        return clearData(bag);
    default:
        return false;
    }
}

bool LogOutputObserver::initWindow(CommandParameter* bag)
{
    // The command names the tab it is about; unless that is this observer's own page, nothing is
    // set up and the result is false.
    FindResultWnd* page = list();
    if (!page || getFirstParameter<CWnd>(bag, "TabWindow") != page)
        return false;
    page->OnInitialUpdate();
    CListCtrl& rows = page->GetListCtrl();
    for (int column = 0; column < static_cast<int>(std::size(COLUMNS)); ++column)
        rows.InsertColumn(column, COLUMNS[column].caption, LVCFMT_LEFT, COLUMNS[column].width);
    auto* controllers = getManagerAs<ControllerManager>();
    auto* controller = new LogOutputController(brisco::CoreMain::getActiveProductID());
    controller->setTargetObserver(this);
    controllers->appendController(controller);
    return true;
}

bool LogOutputObserver::addData(CommandParameter* bag)
{
    FindResultWnd* page = list();
    LogOutputSubject* subject = logSubject();
    // Without an entry the subject stored nothing: its last one is an older row's.
    if (!page || !subject || subject->getObjects().empty() || !getFirstParameter<LogOutputItem>(bag, "LogOutputItem"))
        return false;
    const LogOutputItem& item = subject->getObjects().back();
    CListCtrl& rows = page->GetListCtrl();
    // Inserting at the item count appends: with three rows the new one is asked for at index 3.
    // The other columns are set through the index that InsertItem returns.
    const int row = rows.InsertItem(rows.GetItemCount(), item.getKindName().c_str());
    rows.SetItemText(row, 1, item.title.c_str());
    rows.SetItemText(row, 2, item.content.c_str());
    rows.SetItemText(row, 3, item.remarks.c_str());
    pelna::mfc::widenColumnsForRow(rows, row);
    auto* windows = getManagerAs<WindowManager>();
    if (auto* bar = dynamic_cast<ResultObserver*>(windows->getResultBarObserver()))
        bar->setActivePage(page);
    return true;
}

std::string LogOutputObserver::makeCSVData(const std::string& separator)
{
    std::string text;
    if (LogOutputSubject* subject = logSubject()) {
        // The kind shown in column 0 is left out. With "," as separator, title a, content b and
        // remarks c give "a,b,c" and a line feed; without a subject the text stays empty.
        for (const LogOutputItem& item : subject->getObjects())
            text += item.title + separator + item.content + separator + item.remarks + "\n";
    }
    return text;
}

bool LogOutputObserver::saveFile()
{
    FindResultWnd* page = list();
    if (!page)
        return false;
    return saveCsvAskingPath(page, makeCSVData(","));
}

bool LogOutputObserver::copyClip()
{
    FindResultWnd* page = list();
    if (!page)
        return false;
    copyTextToClipboard(page->m_hWnd, makeCSVData("\t"));
    return true;
}

bool LogOutputObserver::clearData(CommandParameter*)
{
    FindResultWnd* page = list();
    if (!page)
        return false;
    // Entries and rows are emptied together: clearing only the rows would leave the old entries in
    // the next saved or copied text.
    if (LogOutputSubject* subject = logSubject())
        subject->getObjects().clear();
    page->clearResult();
    return true;
}

}  // namespace veltro
