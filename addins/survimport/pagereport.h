#pragma once
// The report page of the import sheet, with three tabs: what was imported into the survey data
// (a tree), into the index data (a grid), and the error log (a grid); and its observer, which
// fills them and, in automatic-close mode, files the exchange files read into "OK" or "ERROR".

#include "framework/kernel/iconimagelist.h"
#include "framework/kernel/observer.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/cpropertysheet.h"
#include "platform/mfc/ctabctrl.h"
#include "platform/mfc/ctreectrl.h"

class XcsXmlNode;

class CPage_Report : public CPropertyPageEx {
public:
    CPage_Report();
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // Selects the tab (when there is one of that index) and shows its view.
    void SelectTab(int index);

    CTabCtrl m_tabs;
    CTreeCtrl m_tree;
    CGrid m_indexGrid;
    CGrid m_errorGrid;
    IconImageList m_icons;

private:
    void showView(int index);
};

namespace survimport {

class Page_ReportObserver : public veltro::Observer {
public:
    bool update(veltro::CommandParameter* bag) override;
    unsigned getType() override { return 61; }
    virtual bool bindControls(veltro::CommandParameter* bag);
    virtual bool showReport(veltro::CommandParameter* bag);

private:
    void fillTree();
    void insertChildren(const XcsXmlNode& element, HTREEITEM parent);
    void fillIndexGrid();
    void fillErrorGrid();

    IconImageList* m_icons = nullptr;
    CTreeCtrl* m_tree = nullptr;
    CGrid* m_indexGrid = nullptr;
    CGrid* m_errorGrid = nullptr;
    HTREEITEM m_firstItem = nullptr;
};

}  // namespace survimport
