#pragma once
// CRepeatParentDlg: every repetition of a repeating parent element of one
// record edited at once, as an outline of group rows (a repetition, a nested
// group) and value rows. Repetitions are added after the current one and
// deleted with their rows. OK drops empty repetitions and values (asking
// first), lets the guideline's rule module judge each group, and fills the
// opener's macro command with the updates that bring the record to the grid;
// the dialog never changes the record itself. Template and texts lie in the
// framework library: the opener makes it the resource module.

#include <memory>
#include <string>
#include <vector>

#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/clistctrl.h"

class XcsXmlNode;

namespace brisco {
class IPelna;
class SchemaMasterOperator;
}  // namespace brisco

namespace veltro {

class CommandParameter;
class MacroCommand;

// One grid row below the header, as OK found it.
struct RepeatRowEntry {
    long level = 0;
    bool group = false;
    std::string name;
    std::string value;
};

class CRepeatParentDlg : public CDialog {
public:
    static constexpr UINT IDD = 276;
    static constexpr int IDC_INFO_LIST = 1201;
    static constexpr int IDC_ADD = 1100;
    static constexpr int IDC_DELETE = 1203;
    static constexpr int IDC_GRID = 1013;

    static constexpr COLORREF REPETITION_BACK = 0xCCFFCC;
    static constexpr COLORREF NESTED_BACK = 0xFFFFCC;
    static constexpr COLORREF VALUE_NAME_BACK = 0xE9FFFF;
    static constexpr COLORREF VALUE_BACK = 0xFFFFFF;

    CRepeatParentDlg(brisco::IPelna* object, std::string elementName, std::string repeatParent,
                     unsigned occurrenceIndex, CWnd* parent);
    ~CRepeatParentDlg() override;

    // The command that OK fills; not owned, set before DoModal.
    void setMacroCommand(MacroCommand* command) { m_macro = command; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* message) override;

    void OnBtnAdd();
    void OnBtnDel();
    void OnDblClickCommentGrid();
    void OnSelChangeCommentGrid();
    void OnClickGrid();
    void OnAfterSelChangeGrid(long oldRow, long oldCol, long newRow, long newCol);
    void OnAfterEditCommentGrid(long row, long col);
    void OnComboDropDownCommentGrid(long row, long col);
    void OnComboCloseUpCommentGrid(long row, long col, bool& finishEdit);

protected:
    virtual bool initFormat();
    virtual std::string getCellData(long row, long col);
    virtual bool checkListData();
    virtual void setRenumber();
    virtual void setInputMode();
    virtual void setCellCondition(unsigned objectID, long row);
    virtual void setListString(std::string element);
    virtual void ReadXMLNode(XcsXmlNode node, int level);
    // False for a required kind other than 0, 1 and 2.
    virtual bool setRequiredColor(unsigned requiredKind, long row);
    virtual void EnableButtonState(std::string element);
    virtual std::string getCurElement();
    virtual void createItem(std::string name, std::string value, long row, int level, bool leaf);
    // The checks on OK: each answers false with the row to make current.
    virtual bool EmptyCheck(std::vector<long>& rows);
    virtual bool EmptyNodeCheck(std::vector<long>& rows);
    // Whether the subtree of `row` holds a value.
    virtual bool EmptyNode(long row, long level);
    virtual void AutoDelete(long row);
    virtual bool IsMessageBox(bool& answered, std::string name, long row, std::vector<long>& rows);
    virtual bool ruleVisitor(long& errorRow);
    virtual void ErrorPosition(long row);
    // The updates of OK, appended to the macro command.
    virtual void createMacroCommand();
    virtual void level1Update(std::string name, long oldCount);
    virtual void level2Update(std::vector<XcsXmlNode>& repetitions, bool existing);
    virtual void xmlDataUpdate(long count, bool existing);
    // -1 when the value is unchanged and needs no command.
    virtual int setElementData(CommandParameter* bag, unsigned& commandId, std::size_t& position,
                               const std::string& parent, int parentIndex, int recordIndex);
    virtual void action_level_item(std::string name, long newCount, long oldCount, int parentIndex);
    virtual void addNode();
    virtual void delNode();
    virtual void settingOKList();
    // Whether some child of the element may be entered (its input form is not 2).
    virtual bool IsEditable(const std::string& element);

    int getCheckIndex() { return -1; }

    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    bool isValueRow(long row) const;
    bool isNestedGroupRow(long row) const;
    bool isRepetitionRow(long row) const;
    long levelOf(long row) const;
    // The elements named like the repeating parent below the record's root.
    std::vector<XcsXmlNode> repetitions();
    void appendCommand(unsigned commandId, CommandParameter* bag);

    CListCtrl m_infoList;
    CButton m_addButton;
    CButton m_deleteButton;
    CGrid m_grid;
    std::vector<RepeatRowEntry> m_rows;
    bool m_choosing = false;
    MacroCommand* m_macro = nullptr;
    brisco::IPelna* m_object;
    std::string m_elementName;
    std::string m_repeatParent;
    long m_initialRow = 1;
    unsigned m_occurrenceIndex;
    unsigned m_occurrenceCounter = 0;
    std::unique_ptr<brisco::SchemaMasterOperator> m_schema;
};

}  // namespace veltro
