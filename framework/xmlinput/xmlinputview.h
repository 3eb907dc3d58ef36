#pragma once
// The MDI view of XML input: it hosts the grid (control 1000) that the grid
// observer fills and owns how its cells are edited. It changes no record
// itself: every edit, scroll, record choice, input-rule query and input-mode
// switch goes to the main window as a command.

#include <string>

#include "framework/xmlinput/pxdoperator.h"
#include "framework/xmlinput/xmlinputobserver.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/crebar.h"
#include "platform/mfc/cview.h"

namespace veltro {

class XMLInputView : public CView {
    DECLARE_DYNCREATE(XMLInputView)

public:
    static constexpr UINT GRID_ID = 1000;
    static constexpr UINT REBAR_ID = 59396;

    XMLInputView() = default;
    ~XMLInputView() override;

    virtual bool scrollFileList(long row, SCROLL_DIRECTION direction);
    virtual bool setCellCondition(unsigned objectId, long row);
    virtual bool setSelChange(unsigned objectId, std::string number);
    virtual bool isVisitorCell();
    virtual bool isRepeatDataCell();
    virtual void setInputMode();
    virtual bool setEmptyString(long row, long rowSel);
    virtual unsigned getInputForm(long row, long col);
    // Whether the record's value at the row's element (its occurrence where it repeats) differs.
    virtual bool isDataChanged(long row, const std::string& elementData);

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;

    CGrid* getGrid() { return ::IsWindow(m_grid.GetSafeHwnd()) ? &m_grid : nullptr; }
    CReBar* getReBar() { return ::IsWindow(m_rebar.GetSafeHwnd()) ? &m_rebar : nullptr; }
    bool isComboSelected() const { return m_combo; }

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnWindowPosChanging(WINDOWPOS* position) override;
    void OnContextMenu(CWnd* window, CPoint point) override;
    void OnDestroy() override;

    virtual void OnSelChange();
    virtual void OnDblClick();
    virtual void OnBeforeEdit(long row, long col, bool& cancel);
    virtual void OnAfterEdit(long row, long col);
    virtual void OnAfterSelChange(long oldRowSel, long oldColSel, long newRowSel, long newColSel);
    virtual void OnAfterScroll(long oldTopRow, long oldLeftCol, long newTopRow, long newLeftCol);
    virtual void OnComboDropDown(long row, long col);
    virtual void OnComboCloseUp(long row, long col, bool& finish);

private:
    void bindEvents();
    unsigned rowObject(long row);
    // The schema item of the row's element, or of the element of that name in the row's record's
    // section; null data when none.
    brisco::MasterData itemOf(long row);
    brisco::MasterData itemOf(long row, const std::string& name);
    // Where the row's element stands in its record; an empty name for a row without one.
    ShowElementPlace placeOf(long row);

    CGrid m_grid;
    CReBar m_rebar;
    bool m_combo = false;
};

}  // namespace veltro
