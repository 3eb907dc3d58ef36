#pragma once
// Dialog 162 "アプリケーションマスタ": the extensions allowed in each folder
// type (extension master) beside the application of each extension
// (application master). Each change is sent to the main window as a master
// command, so that a cancel can undo the recorded ones.

#include <string>
#include <vector>

#include "framework/kernel/observer.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/clistctrl.h"
#include "platform/mfc/ctreectrl.h"

namespace veltro {

class AppMasterDlg : public CDialog {
public:
    static constexpr UINT IDD = 162;
    static constexpr int IDC_TREE = 1035;
    static constexpr int IDC_LIST = 1036;
    static constexpr int IDC_EXTENSION = 1037;
    static constexpr int IDC_APPLICATION = 1038;
    static constexpr int IDC_DELETE = 1039;
    static constexpr int IDC_REGISTER = 1040;
    static constexpr int IDC_ADD = 1041;
    static constexpr int IDC_REMOVE = 1042;

    explicit AppMasterDlg(CWnd* parent = nullptr);
    ~AppMasterDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    // 0 none, 1 the "<新規作成>" row, 2 one other row, 3 several rows.
    int listState() const;
    // 0 none, 1 a folder that takes files, 2 another folder, 3 an extension.
    int treeState() const;
    std::vector<int> selectedRows() const;
    int newRow() const { return m_list.GetItemCount() - 1; }
    void fillTree();
    void fillList();
    HTREEITEM findType(HTREEITEM from, DWORD_PTR pelnaId) const;
    HTREEITEM insertExtension(HTREEITEM parent, const std::string& extension);
    void expandAll(HTREEITEM item);
    void selectRow(int row);
    void updateMoveButtons();
    void updateEditGroup();
    void enable(int id, bool on);

    void onAdd();
    void onRemove();
    void onRegister();
    void onDelete();
    bool addExtension(HTREEITEM target, const std::string& extension);
    void removeExtension(HTREEITEM item);
    // Every extension item of the text (without regard to case), depth first.
    void findExtensions(HTREEITEM from, const std::string& extension, std::vector<HTREEITEM>& found) const;
    void sendUpdate(int row, const char* field, const std::string& value);

    CTreeCtrl m_tree;
    CListCtrl m_list;
    CEdit m_extension;
    CEdit m_application;
};

// The observer of the dialog's subject: it only names the dialog.
class AppMasterDlgObserver : public Observer {
public:
    AppMasterDlgObserver() = default;
    // The dialog belongs to the receiver, not to the window manager.
    ~AppMasterDlgObserver() override { setTargetWindow(nullptr); }
    bool update(CommandParameter*) override { return false; }
    unsigned getType() override { return 16; }
};

}  // namespace veltro
