#pragma once
// What the two grid pages (page 2, the survey areas; page 6, an information record) do alike:
// the attribute grid's events, the input rule of the current cell, Delete and the clipboard
// keys, the example of the current row, the focus of the sheet's Next button and the restoring
// of a row after a failed check.

#include <string>

#include "addins/survwizard/page.h"
#include "addins/survwizard/wizardcontrols.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/cpropertysheet.h"

class CGridPage : public CPropertyPageEx {
public:
    CGrid& grid() { return m_grid; }
    void setRestoreRow(bool restore) { m_restoreRow = restore; }

    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    BOOL PreTranslateMessage(MSG* message) override;

    virtual void initGridFormat();
    virtual void setInputRule(unsigned objectId, long row);
    virtual bool isRepeatRow();
    virtual void setInputMode();
    virtual bool updateGridData(long rowFrom, long rowTo, bool clear);
    virtual unsigned getInputRuleForm(long row);
    virtual bool isDataChanged(unsigned objectId, const std::string& element, const std::string& data);
    virtual void showExample();
    virtual bool updateElementData(long row, long col, const std::string& element, const std::string& data,
                                   bool check) = 0;

protected:
    explicit CGridPage(UINT templateId);
    void DoDataExchange(CDataExchange* exchange) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT kind) override;
    // The grid's selection changed: which cells take typing.
    virtual void onSelChange();
    // An element of the row that no choice list may change (page 6's identifying elements).
    virtual bool isLockedRow(unsigned, long) { return false; }
    void bindGridEvents();
    unsigned rowObject(long row);
    bool restoreRow() const { return m_restoreRow; }
    void setFocusNext(bool focus) { m_focusNext = focus; }
    bool focusNext() const { return m_focusNext; }
    // Whether the focus is in the grid or its editor, and whether the editor is open.
    bool focusInGrid(bool& editing);

    CGrid m_grid;
    SurveyOp01::CStaticEdit m_example;
    SurveyOp01::CWhiteProgressCtrl m_progress;

private:
    bool m_focusNext = false;
    bool m_restoreRow = false;
};
