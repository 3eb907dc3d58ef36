/*
 * Shows the result of an import in three views under one tab control: a tree, a grid of index data
 * and a grid of errors. The page sends REPORT_INIT and REPORT_ACTIVE to the main window; update
 * answers the first by binding the page's controls and the second by filling the views from the
 * model, so the first has to come before the second. When the sheet closes by itself, filling the
 * error grid also copies the imported files into their folders, and showReport then sends
 * REPORT_CANCEL.
 */
#include "addins/survimport/pagereport.h"

#include <map>
#include <string>
#include <vector>

#include "addins/survimport/importfiling.h"
#include "addins/survimport/surveydataexchangesheet.h"
#include "addins/survimport/surveydataexchangesubject.h"
#include "addins/survimport/survimportids.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/mfc/afxwin.h"

using namespace survimport;

namespace {

// The position is the view number of showView: 0 tree, 1 index grid, 2 error grid.
const char* const TAB_NAMES[] = {"測量管理", "業務管理", "エラーログ"};

void sendToMain(unsigned id)
{
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_USER, id, 0);
}

bool isElement(const XcsXmlNode& node)
{
    return !node.isNull() && node.getNodeType() == 1;
}

// A grid with read-only cells, columns the user may widen, headings centred and cells left.
void prepareGrid(CGrid& grid, long cols, long fixedCols, const std::string& format)
{
    // One row, the heading, remains, so the first AddItem lands in row 1, where the fill methods
    // start counting.
    grid.SetRows(1);
    grid.SetCols(cols);
    grid.SetAllowBigSelection(false);
    grid.SetFixedCols(fixedCols);
    grid.SetFixedRows(1);
    grid.SetEditable(0);
    grid.SetAllowUserResizing(1);
    grid.SetFormatString(format);
    for (long col = 0; col < cols; ++col) {
        grid.SetColAlignment(col, 1);
        grid.SetFixedAlignment(col, 4);
    }
}

}  // namespace

CPage_Report::CPage_Report() : CPropertyPageEx(IDD_REPORT_PAGE) {}

void CPage_Report::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPageEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_REPORT_TABS, m_tabs);
    DDX_Control(exchange, IDC_REPORT_TREE, m_tree);
    DDX_Control(exchange, IDC_INDEX_GRID, m_indexGrid);
    DDX_Control(exchange, IDC_ERROR_GRID, m_errorGrid);
}

BOOL CPage_Report::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < static_cast<int>(std::size(TAB_NAMES)); ++i)
        m_tabs.InsertItem(i, TAB_NAMES[i]);
    m_tree.SetImageList(m_icons.getImageList(), TVSIL_NORMAL);
    m_icons.addIcon(IconImageList::createResourceIcon(IDI_OTHER_RESULT), "VIRTUAL_OTHR");
    sendToMain(REPORT_INIT);
    SelectTab(0);
    return TRUE;
}

BOOL CPage_Report::OnSetActive()
{
    const BOOL result = CPropertyPageEx::OnSetActive();
    sendToMain(REPORT_ACTIVE);
    return result;
}

BOOL CPage_Report::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // A click on a tab has already moved the selection, so the view alone has to follow.
    if (header && header->idFrom == IDC_REPORT_TABS && header->code == TCN_SELCHANGE)
        showView(m_tabs.GetCurSel());
    return CPropertyPageEx::OnNotify(wParam, lParam, result);
}

void CPage_Report::SelectTab(int index)
{
    if (index < 0 || index >= m_tabs.GetItemCount())
        return;
    m_tabs.SetCurSel(index);
    // SetCurSel sends no TCN_SELCHANGE, so OnNotify does not run for it and the view is switched
    // here.
    showView(index);
}

void CPage_Report::showView(int index)
{
    m_tree.ShowWindow(index == 0 ? SW_SHOW : SW_HIDE);
    m_indexGrid.ShowWindow(index == 1 ? SW_SHOW : SW_HIDE);
    m_errorGrid.ShowWindow(index == 2 ? SW_SHOW : SW_HIDE);
}

namespace survimport {

bool Page_ReportObserver::update(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    if (bag->getType().commandId == REPORT_INIT)
        bindControls(bag);
    else if (bag->getType().commandId == REPORT_ACTIVE)
        showReport(bag);
    // False is the answer for the handled ids too, whatever bindControls and showReport return.
    return false;
}

bool Page_ReportObserver::bindControls(veltro::CommandParameter*)
{
    auto* sheet = dynamic_cast<CSurveyDataExchangeSheet*>(getTargetWindow());
    if (!getSubject() || !sheet)
        return false;
    m_icons = &sheet->m_reportPage.m_icons;
    m_tree = &sheet->m_reportPage.m_tree;
    m_indexGrid = &sheet->m_reportPage.m_indexGrid;
    m_errorGrid = &sheet->m_reportPage.m_errorGrid;
    return true;
}

bool Page_ReportObserver::showReport(veltro::CommandParameter*)
{
    auto* sheet = dynamic_cast<CSurveyDataExchangeSheet*>(getTargetWindow());
    // m_tree is null until bindControls has succeeded; it is set together with the other control
    // pointers and stands for them here.
    if (!getSubject() || !sheet || !m_tree)
        return false;
    sheet->SetWindowText("取込データビュー");
    sheet->setHeaderText("取込んだデータを表示しています。");
    sheet->Invalidate();
    fillTree();
    fillIndexGrid();
    fillErrorGrid();
    // Comes after fillErrorGrid, which copies the files and marks those to keep; closing earlier
    // would skip that.
    if (sheet->isAutoClose())
        sendToMain(REPORT_CANCEL);
    return true;
}

void Page_ReportObserver::fillTree()
{
    auto* model = dynamic_cast<SurveyDataExchangeSubject*>(getSubject());
    if (!model || !model->getTreeData())
        return;
    insertChildren(model->getTreeData()->getDocument().getDocumentElement(), TVI_ROOT);
    if (m_firstItem)
        m_tree->SelectSetFirstVisible(m_firstItem);
}

void Page_ReportObserver::insertChildren(const XcsXmlNode& element, HTREEITEM parent)
{
    if (element.isNull())
        return;
    for (XcsXmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (!isElement(child))
            continue;
        const std::string name = child.getAttribute("NAME");
        const std::string key = child.getAttribute("ICON");
        int image = 0;
        if (key == "FILE") {
            // Icons for files are looked up by extension, and 0 counts as not found: the next
            // tries are an icon added from the name and then the default file icon.
            image = static_cast<int>(m_icons->getIconIndex(brisco::FileInfoGetter::getExt(name)));
            if (image == 0)
                image = static_cast<int>(m_icons->addIcon(name, ""));
            if (image == 0)
                image = static_cast<int>(m_icons->getDefaultFileIcon());
        } else {
            image = static_cast<int>(m_icons->getIconIndex(key));
        }
        HTREEITEM item = m_tree->InsertItem(name.c_str(), image, image, parent, TVI_LAST);
        // Set once over the whole recursion, before the children are walked, so it is the topmost
        // item, which fillTree selects.
        if (!m_firstItem)
            m_firstItem = item;
        if (!child.getFirstChild().isNull()) {
            // Children go in first, because a tree item without children cannot be expanded.
            insertChildren(child, item);
            m_tree->Expand(item, TVE_EXPAND);
        }
    }
}

void Page_ReportObserver::fillIndexGrid()
{
    auto* model = dynamic_cast<SurveyDataExchangeSubject*>(getSubject());
    if (!model || !m_indexGrid)
        return;
    CGrid& grid = *m_indexGrid;
    prepareGrid(grid, 2, 1, "^項目名|^データ");
    std::map<std::string, std::string> values;
    model->GetIndexDList(values);
    brisco::IPelna* index = model->getIndexDIPelna();
    // The role is asked for before it is fetched, and the cast gives null for a role of another
    // class; without a record the grid keeps just its heading.
    auto* record = index && index->hasRole(brisco::ROLE_XMLDATA)
                       ? dynamic_cast<brisco::PelnaXmlData*>(&index->getRole(brisco::ROLE_XMLDATA))
                       : nullptr;
    if (record && record->getXmlDocument()) {
        long row = 1;
        // Leaves in document order; an element with elements inside is walked in turn.
        auto walk = [&](auto&& self, const XcsXmlNode& parent) -> void {
            for (XcsXmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
                const XcsXmlNodeList children = child.getChildNodes();
                // An element holding one text node is a leaf; one holding a single element, or two
                // or more nodes of whatever type, is walked further.
                const bool inner = children.getLength() >= 2 || (children.getLength() == 1 && isElement(child.getFirstChild()));
                if (inner) {
                    self(self, child);
                    continue;
                }
                const std::string name = child.getValue();
                // The list acts as a filter on names; the text shown comes from the document, so a
                // repeated element gets a row for each occurrence that has content. An element
                // without child nodes has no text to show and is passed over.
                const auto found = values.find(name);
                if (found == values.end() || found->second.empty() || child.getFirstChild().isNull())
                    continue;
                grid.AddItem(name);
                grid.SetTextMatrix(row++, 1, child.getFirstChild().getValue());
            }
        };
        walk(walk, record->getXmlDocument()->getDocument().getDocumentElement());
    }
    grid.AutoSize(0, 1);
}

void Page_ReportObserver::fillErrorGrid()
{
    auto* model = dynamic_cast<SurveyDataExchangeSubject*>(getSubject());
    auto* sheet = dynamic_cast<CSurveyDataExchangeSheet*>(getTargetWindow());
    if (!model || !sheet || !m_errorGrid)
        return;
    CGrid& grid = *m_errorGrid;
    prepareGrid(grid, 5, 0, "ファイル名|エラー種類|項目名|アプリケーション名|備考");
    std::vector<ERROR_INFO> rows;
    // Taken before the files are copied, so a failed copy adds a row below but does not turn OK
    // into ERROR for the run.
    const int count = model->GetErrorLogList(rows);
    if (sheet->isAutoClose()) {
        std::vector<std::string> files;
        model->GetFileList(files);
        // A file that took no copy stays where it is at the commit, which deletes the others.
        for (const UnfiledFile& unfiled : fileImported(files, count > 0)) {
            // KeepFile gets the same path string that GetFileList answered, since UnfiledFile
            // carries it unchanged.
            model->KeepFile(unfiled.file);
            rows.push_back({unfiled.file, "不明なエラー", "", "", unfiled.reason});
        }
    }
    long row = 1;
    for (const ERROR_INFO& info : rows) {
        // A name without an extension is shown as it stands; others go through getName first.
        grid.AddItem(brisco::FileInfoGetter::getExt(info.fileName).empty() ? info.fileName
                                                                           : brisco::FileInfoGetter::getName(info.fileName));
        const std::string* fields[] = {&info.kind, &info.item, &info.application, &info.remarks};
        // Column 0 is filled by AddItem, so column 1 takes fields[0], the kind, and column 4 takes
        // fields[3], the remarks.
        for (long col = 1; col <= 4; ++col) {
            if (!fields[col - 1]->empty())
                grid.SetTextMatrix(row, col, *fields[col - 1]);
        }
        ++row;
    }
    grid.AutoSize(0, 4);
}

}  // namespace survimport
