#pragma once
// Dialog 103 of this module: the drawings of the DRAWING folder and its sub-folders rearranged on
// a copy of the tree; OK turns the rearrangement into file moves appended to the caller's macro.

#include <map>
#include <vector>

#include "platform/mfc/cbutton.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/ctreectrl.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {
class MacroCommand;
}

namespace rules_drawing_300 {

class CDlg_FileMove : public CDialog {
public:
    static constexpr UINT IDD = 103;

    explicit CDlg_FileMove(CWnd* parent = nullptr);
    ~CDlg_FileMove() override;

    void setMacroCommand(veltro::MacroCommand* macro) { m_macro = macro; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnButtonMove();
    void OnCheckSelectAll();
    void OnSelchangeFolder();
    void OnSelchangedTree();

    void buildTree();
    void fillFolderCombo();
    void fillFileList();
    void updateMoveButton();
    std::vector<unsigned> collectTreeFiles();
    std::vector<unsigned> collectModelFiles();

private:
    void addChildren(brisco::TreeNode* node, HTREEITEM parent);
    HTREEITEM insertFolder(brisco::IPelna* folder, HTREEITEM parent);
    HTREEITEM insertFile(brisco::IPelna* file, HTREEITEM parent);
    void expandAll(HTREEITEM item);
    bool isFolderItem(HTREEITEM item) const;
    void collectFiles(HTREEITEM parent, std::vector<unsigned>& ids);

    CListCtrl m_list;
    CTreeCtrl m_tree;
    CComboBox m_folders;
    CButton m_selectAll;
    CButton m_move;

    brisco::IPelna* m_drawing = nullptr;
    brisco::IPelna* m_firstSubFolder = nullptr;
    std::map<unsigned, HTREEITEM> m_folderItems;
    std::map<unsigned, HTREEITEM> m_fileItems;
    veltro::MacroCommand* m_macro = nullptr;
    bool m_moveEnabled = true;
};

}  // namespace rules_drawing_300
