#pragma once
// CommentDlg: every value of one element of a record edited at once (a
// repeated element, or a long comment), one grid row per value, under the
// element's input rule. OK asks the guideline's rule module to judge the list
// and answers IDOK only when the rows differ from the record's values; the
// caller writes them (32815). The template and texts lie in the framework
// library: the caller makes it the resource module.

#include <list>
#include <string>

#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/clistctrl.h"

namespace veltro {

class CommentDlg : public CDialog {
public:
    static constexpr UINT IDD = 233;
    static constexpr int IDC_INFO_LIST = 1201;
    static constexpr int IDC_ADD = 1100;
    static constexpr int IDC_DELETE = 1203;
    static constexpr int IDC_GRID = 1013;

    CommentDlg(unsigned objectID, std::string elementName, unsigned initialIndex, CWnd* parent);
    CommentDlg(unsigned objectID, std::string elementName, CWnd* parent);

    // The rows as they stood at the close, top to bottom; one empty string
    // when there was none. Answers the number of strings.
    virtual unsigned getCommenData(std::list<std::string>& values);

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* message) override;

    // A new empty row below the current one, made current with the grid focused: what the user
    // types next goes into it.
    void OnBtnAdd();
    void OnBtnDel();
    void OnClickGrid();
    void OnDblClickCommentGrid();
    void OnSelChangeCommentGrid();
    void OnAfterSelChangeGrid(long oldRow, long oldCol, long newRow, long newCol);
    void OnAfterEditCommentGrid(long row, long col);
    void OnComboDropDownCommentGrid(long row, long col);
    void OnComboCloseUpCommentGrid(long row, long col, bool& finishEdit);

protected:
    virtual bool initFormat();
    virtual std::string getCellData(long row, long col);
    // Whether the rows differ from the values the record held at the opening.
    virtual bool checkListData();
    virtual void setRenumber();
    virtual void setInputMode();
    virtual void setCellCondition(unsigned objectID, long row);
    // The rule module's verdict on the whole list; on refusal the row to show.
    virtual bool ruleVisitor(long& errorRow);
    virtual void ErrorPosition(long row);

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CListCtrl m_infoList;
    CButton m_addButton;
    CButton m_deleteButton;
    CGrid m_grid;
    // Set by a drop-down; cleared when a list is closed with Escape.
    bool m_choosing = false;
    unsigned m_objectID;
    std::string m_elementName;
    std::list<std::string> m_openingValues;
    unsigned m_initialIndex;
    // The rows as OK left them, for the caller once the window is gone.
    std::list<std::string> m_closingValues;

private:
    bool askYesNo(const std::string& text);
    long dataRows() const { return m_grid.GetRows() - 1; }
};

}  // namespace veltro
