#pragma once
// Dialog 200 "リンク先の一括変換" and its folder choice, dialog 201: where the
// registered files were and where they are now, folder by folder.

#include <list>
#include <string>

#include "platform/mfc/cdialog.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/ctreectrl.h"

namespace veltro {

class LinkRefMacroDlg : public CDialog {
public:
    static constexpr UINT IDD = 200;
    static constexpr int FROM_EDIT = 1002;
    static constexpr int FROM_BROWSE = 1003;
    static constexpr int TO_EDIT = 1004;
    static constexpr int THIS_FOLDER = 1006;
    static constexpr int SUB_FOLDERS = 1007;
    static constexpr int TO_BROWSE = 1036;
    static constexpr int WRITE_LOG = 1069;

    LinkRefMacroDlg(std::list<std::string>* folders, CWnd* parent = nullptr);
    ~LinkRefMacroDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString getFromPath() const { return m_from; }
    CString getToPath() const { return m_to; }
    bool isSubFolders() const { return m_subFolders; }
    bool isWriteLog() const { return m_writeLog; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnRadioThisFolder();
    void OnRadioSubFolders();
    void OnBrowseFrom();
    void OnBrowseTo();

private:
    CString m_from;
    CString m_to;
    bool m_subFolders = false;
    bool m_writeLog = false;
    std::list<std::string>* m_folders;
};

// Picks one folder from the file system, from "/" down. Choosing where files
// were (mode 0) offers only the folders that hold registered files and their
// ancestors; choosing where they are now (mode 1) offers every folder.
class LinkRefSelectDlg : public CDialog {
public:
    static constexpr UINT IDD = 201;
    static constexpr int FOLDER_TREE = 1008;
    static constexpr int PROMPT = 1009;

    LinkRefSelectDlg(CWnd* parent, int mode, CString title, CString prompt, std::list<std::string>* folders);
    ~LinkRefSelectDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    CString getSelectPath() const { return m_result; }
    CTreeCtrl& folderTree() { return m_tree; }
    // The path an item stands for.
    std::string getItemPath(HTREEITEM item);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnItemexpandingTree(HTREEITEM item);
    void initFolderTree();
    HTREEITEM insertTreeItem(HTREEITEM parent, const std::string& text);
    bool fillChildren(const std::string& path, HTREEITEM item);
    bool isAllowedFolder(const std::string& path);

private:
    CTreeCtrl m_tree;
    CString m_prompt;
    CString m_title;
    CString m_result;
    int m_mode;
    std::list<std::string>* m_folders;
};

}  // namespace veltro
