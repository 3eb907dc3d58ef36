#pragma once
// Dialog 163 "テンプレート設定": the folder types of the project on the left,
// the templates of the selected folder's record type with a check box for the
// applied one, and a grid of the record's elements in which the selected
// template's values are edited. User actions go to the main window as the
// notifications of the template dialog's subject and as master commands.

#include <string>

#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cgrid.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/ctreectrl.h"

namespace brisco {
class IMaster;
class MasterData;
}  // namespace brisco

namespace veltro {

class TemplateDlg : public CDialog {
public:
    static constexpr UINT IDD = 163;
    static constexpr int IDC_LIST = 1032;
    static constexpr int IDC_FOLDER = 1034;
    static constexpr int IDC_BROWSE = 1035;
    static constexpr int IDC_TREE = 1043;
    static constexpr int IDC_GRID = 1044;
    static constexpr int IDC_OK = 1051;
    static constexpr int IDC_CANCEL = 1052;
    static constexpr int IDC_ADD = 1100;
    static constexpr int IDC_DELETE = 1203;

    explicit TemplateDlg(CWnd* parent = nullptr);
    ~TemplateDlg() override;

    void setProductID(unsigned productId) { m_productID = productId; }
    int getCheckedIndex() const;
    unsigned getXmlPelnaID(unsigned folderPelnaId);
    // The first item with that text; 0 when there is none.
    int findListItem(const std::string& name) const;
    HTREEITEM findTreeItem(HTREEITEM parent, unsigned pelnaId) const;
    brisco::MasterData appendTemplateItem(const std::string& itemName);
    void updateTemplateItem(unsigned index, const std::string& value);
    void setCellText(long row, long col, const std::string& text);

    virtual void sendUpdateData(std::string elementName, std::string elementData);
    virtual bool isFileRole(unsigned roleBits);
    virtual unsigned getFileTypeID(unsigned folderPelnaId);
    virtual void setInputRule(unsigned objectId, long row);
    virtual std::string getCellText(long row, long col);
    virtual bool initTemplateList();
    virtual void setGridTitle();
    virtual bool initFolderTree();
    virtual bool initGrid();
    virtual HTREEITEM findTreeItem(unsigned pelnaId);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;

    bool m_uncheckingOthers = false;
    bool m_treeChanging = false;
    CButton m_okButton;
    CButton m_cancelButton;
    CButton m_browseButton;
    CButton m_deleteButton;
    CButton m_addButton;
    CListCtrl m_templateList;
    CTreeCtrl m_folderTree;
    CEdit m_folderEdit;
    CGrid m_grid;
    brisco::IMaster* m_template = nullptr;
    unsigned m_productID = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    unsigned selectedFolder() const;
    void onSelchangedTree();
    void onItemchangedList(NMHDR* header);
    void onAdd();
    void onDelete();
    void onBrowse();
    void onChangeFolder();
    void onGridSelChange();
    void onGridAfterSelChange(long oldRow, long oldCol, long newRow, long newCol);
    void onGridAfterEdit(long row, long col);
    void onGridClick();
    void onGridDblClick();
    void storeEditorText();
    static int browseCallback(HWND window, UINT message, LPARAM, LPARAM data);
};

}  // namespace veltro
