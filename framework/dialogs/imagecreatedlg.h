#pragma once
// Dialog 180 "イメージ作成場所": where and how the delivery image is written.
// The output folder is chosen in a tree of folders (where a new folder can be
// made), with the media size, the character code, the guideline and user
// folders that go into the image, the first medium's number and the image
// options. OK checks the free space and the start number and leaves
// everything in one image record.

#include <cstdint>
#include <map>
#include <string>

#include "core/rules/imageinfo.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cimagelist.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/cspinbuttonctrl.h"
#include "platform/mfc/cstring.h"
#include "platform/mfc/ctreectrl.h"

namespace brisco {
class MasterData;
class TreeNode;
}  // namespace brisco

namespace veltro {

class ImageCreateDlg : public CDialog {
public:
    static constexpr UINT IDD = 180;
    // Item data of a folder item of the tree; a root item holds its drive type.
    static constexpr unsigned FOLDER_ITEM = 99;

    explicit ImageCreateDlg(CWnd* parent = nullptr);
    ~ImageCreateDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* message) override;

    // After IDOK: what the image is to be.
    const brisco::IMAGE_INFO& getImageInfo() const { return m_imageInfo; }

protected:
    CButton m_addUserFolder;
    CTreeCtrl m_dirTree;
    CSpinButtonCtrl m_mediaNumSpin;
    CComboBox m_mediaSelect;
    CComboBox m_encode;
    CEdit m_mediaNum;
    CEdit m_folderPath;
    CCheckListBox m_userFolderList;
    CCheckListBox m_specFolderList;
    CCheckListBox m_optionList;
    CImageList m_treeIcons;
    std::int64_t m_requiredSize = 0;
    brisco::IMAGE_INFO m_imageInfo;
    std::map<unsigned, std::int64_t> m_folderSizes;

    void DoDataExchange(CDataExchange* exchange) override;

    void OnItemexpandingTreeDir(NMHDR* header, LRESULT* result);
    void OnMediaUserfolder();
    void OnSelchangeListOption();
    void OnSelchangeListSpecfolder();
    void OnSelchangeListUserfolder();
    void OnBtnCreatefolder();

    void initDirTree();
    void initOptionList();
    void initSpecFolder();
    void initUserFolder();
    void initEncode();
    void initMediaSelect();
    void initMediaNum();
    void setTreeIconImage();
    void setOptionList();
    void setSpecFolderList();
    void setUserFolderList();
    void updateFileSize();
    void setFolderSizeMap();
    void setComboData(CComboBox& combo, std::string target);
    HTREEITEM addTreeDir(const CString& text, HTREEITEM parent, unsigned driveType);
    void addDumyChild(HTREEITEM item);
    void deleteChildItem(HTREEITEM item);
    bool findAllDir(CString path, HTREEITEM item);
    CString getPathFromItem(HTREEITEM item);
    HTREEITEM getItemFromPath(CString path, bool select);
    void getUserFolderPath(brisco::TreeNode* node, std::string& path);
    bool getFolderSize();
    unsigned getIndexID();
    unsigned getDependencyParent(brisco::MasterData& entry);
    bool setDependencyTag(unsigned pelnaId);
    bool IsAvailableDisk(CString root);

private:
    // Reads the item's sub-folders anew and expands it.
    void readSubFolders(HTREEITEM item);
    // The path field shows the tree's chosen folder.
    void showSelectedPath();
    // A path typed into the field chooses that folder in the tree; false, after saying so, when
    // there is no such folder.
    bool goToTypedFolder();
    void message(unsigned id, UINT type);
};

}  // namespace veltro
