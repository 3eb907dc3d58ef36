/*
 * Asks where and how to write an image and leaves the answers in m_imageInfo. OnInitDialog fills
 * the folder tree, options, folder lists and combo boxes from the masters, the object tree and the
 * user's last settings. The tree is read from disk level by level as it is opened, and its
 * selected item is the output folder; the path field mirrors it and is turned back into a
 * selection by goToTypedFolder. m_folderSizes feeds m_requiredSize, which the display and the disk
 * check share. OnOK fills m_imageInfo after every check and question has passed.
 */
#include "framework/dialogs/imagecreatedlg.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/rules/earlierimage.h"
#include "core/rules/imagestaging.h"
#include "core/runtime/coremain.h"
#include "core/runtime/formatstring.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnafolder.h"
#include "core/runtime/pelnainfo.h"
#include "core/runtime/pelnainfofactory.h"
#include "core/runtime/pelnauserfolder.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/dialogs/createfolderdlg.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/kernel/iconimagelist.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/userprofile.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/files.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/path.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr int SPEC_FOLDER_LIST = 1032;
constexpr int OPTION_LIST = 1033;
constexpr int DIR_TREE = 1043;
constexpr int CREATE_FOLDER = 1048;
// The output folder's path, which the user may type instead of choosing it in the tree.
constexpr int FOLDER_PATH = 1049;
constexpr int MEDIA_NUM_SPIN = 1075;
constexpr int MEDIA_NUM = 1076;
constexpr int REQUIRED_SIZE = 1078;
constexpr int MEDIA_SELECT = 1098;
constexpr int ADD_USER_FOLDER = 1116;
constexpr int USER_FOLDER_LIST = 1117;
constexpr int ENCODE = 1135;

constexpr unsigned NO_PLACE = 61270;
constexpr unsigned FOLDER_NOT_MADE = 61271;
constexpr unsigned NO_FOLDER_PLACE = 61272;
constexpr unsigned START_OUT_OF_RANGE = 61322;

constexpr unsigned FIRST_MEDIUM = 1;
constexpr unsigned LAST_MEDIUM = 1000;
constexpr std::int64_t MEGABYTE = 1048576;
using frameworkids::USER_FOLDER_TYPE;
// Kept as item data in the tree, where addTreeDir uses it to choose the drive picture instead of
// the folder pictures.
constexpr unsigned DRIVE_FIXED = 3;
// The user's setting that keeps the last output folder.
constexpr const char* SETTINGS_SECTION = "Settings";
constexpr const char* LAST_IMAGE_FOLDER = "ImageFolder";
// The options ticked at the last image, their values separated by ",", led by "," so that an
// image with none ticked is told from no image yet.
constexpr const char* LAST_IMAGE_OPTIONS = "ImageOptions";

const char* const EARLIER_IMAGE =
    "選択したフォルダには以前に作成したイメージ（DISKフォルダ）があります。\n新しいイメージで置き換えますか？\n\n"
    "「はい」：新しいイメージに含まれないDISKフォルダ内のファイルとフォルダは削除されます。\n"
    "「いいえ」：イメージを作成する場所を選び直します。";

const pelna::StringTable strings(PELNA_THIS_MODULE(), {
    {NO_PLACE, "イメージを作成する場所を指定してください。"},
    {FOLDER_NOT_MADE, "フォルダの作成に失敗しました。"},
    {NO_FOLDER_PLACE, "フォルダを作成する場所を指定してください。"},
    {START_OUT_OF_RANGE, "開始メディア番号が(%u-%u)の範囲にありません。"},
});

const pelna::DialogResources imagecreateDialogs(PELNA_THIS_MODULE(), {
    {ImageCreateDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 380;
         dialog.cy = 283;
         dialog.caption = "イメージ作成場所";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         // CCheckListBox draws its rows itself and needs LBS_OWNERDRAWFIXED with LBS_HASSTRINGS.
         // LBS_NOINTEGRALHEIGHT keeps the height given below instead of rounding it down to whole
         // rows.
         const DWORD checkList = child | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                                 LBS_NOINTEGRALHEIGHT;
         // The media number field is read-only, so the user changes it with the spin control,
         // which UDS_WRAP carries from the last number back to the first. The spin has no
         // UDS_AUTOBUDDY; initMediaNum ties it to the field.
         dialog.items = {
             {WC_TREEVIEW, "", DIR_TREE,
              child | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 0,
              7, 7, 163, 232},
             {WC_EDIT, "", FOLDER_PATH, child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 7, 243, 163, 12},
             {WC_BUTTON, "フォルダ作成", CREATE_FOLDER, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 7, 262, 60, 14},
             {WC_BUTTON, "メディアサイズ", -1, child | BS_GROUPBOX, 0, 180, 7, 95, 32},
             {WC_COMBOBOX, "", MEDIA_SELECT, child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 186, 19, 66, 60},
             {WC_STATIC, "MB", 1128, child | SS_LEFT, 0, 256, 21, 14, 8},
             {WC_BUTTON, "文字コード", -1, child | BS_GROUPBOX, 0, 280, 7, 93, 32},
             {WC_COMBOBOX, "", ENCODE, child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 286, 19, 81, 60},
             {WC_BUTTON, "開始メディア番号", 1070, child | BS_GROUPBOX, 0, 180, 43, 193, 49},
             {WC_EDIT, "", MEDIA_NUM, child | WS_TABSTOP | WS_BORDER | ES_READONLY, 0, 186, 55, 36, 12},
             {UPDOWN_CLASS, "", MEDIA_NUM_SPIN,
              child | UDS_WRAP | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0, 222, 55, 10, 12},
             {WC_STATIC, "(1-1000)", 1077, child | SS_LEFT, 0, 238, 57, 40, 8},
             {WC_STATIC, "INDEX.XML等のメディア番号に、入力したメディア番号から自動挿入されます。", 1073,
              child | SS_LEFT, 0, 186, 71, 181, 18},
             {WC_BUTTON, "作成フォルダ", 1071, child | BS_GROUPBOX, 0, 180, 96, 193, 63},
             {WC_LISTBOX, "", SPEC_FOLDER_LIST, checkList | WS_HSCROLL, 0, 186, 107, 181, 36},
             {WC_STATIC, "", REQUIRED_SIZE, child | SS_LEFT, 0, 186, 147, 181, 9},
             {WC_BUTTON, "ユーザー定義フォルダを追加する", ADD_USER_FOLDER, child | WS_TABSTOP | BS_AUTOCHECKBOX, 0,
              180, 163, 193, 10},
             {WC_LISTBOX, "", USER_FOLDER_LIST, checkList, 0, 180, 175, 193, 25},
             {WC_BUTTON, "オプション", 1053, child | BS_GROUPBOX, 0, 180, 203, 193, 54},
             {WC_LISTBOX, "", OPTION_LIST, checkList, 0, 186, 214, 181, 39},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 266, 262, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 323, 262, 50, 14},
         };
         return dialog;
     }()},
});

brisco::HierarchyManager* hierarchy()
{
    return brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
}

// The result depends on the active product and may be null, as environmentEntries expects.
brisco::IMaster* activeCommonMaster(unsigned type)
{
    auto* masters =
        brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    return masters->getMaster({brisco::CoreMain::getActiveProductID(), type});
}

// The entries of the environment master for `target`, in master order; none when it cannot be read.
std::vector<brisco::MasterData> environmentEntries(const std::string& target)
{
    std::vector<brisco::MasterData> entries;
    brisco::IMaster* master = activeCommonMaster(brisco::MT_CODE);
    if (!master)
        return entries;
    brisco::CommonMasterOperator codes(master, false);
    if (codes.initData())
        codes.getData(entries, target, "");
    return entries;
}

std::string imageField(brisco::MasterData& entry, const char* name)
{
    return entry.getParam(name).toString();
}

// The first object of the type in tree order; null when there is none.
brisco::IPelna* firstOfType(unsigned pelnaId)
{
    // The root is tested by itself before the walk. Callers must allow for null, since the masters
    // can name types that the tree has no object for.
    brisco::TreeNode* root = hierarchy()->getRoot();
    if (!root)
        return nullptr;
    if (root->getReference() && root->getReference()->getType().pelnaID == pelnaId)
        return root->getReference();
    brisco::PelnaIDFilter filter(pelnaId, true);
    brisco::NodeIterator walk(root, true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

// The cast is to a reference, so an object whose folder role is not a PelnaFolder would throw
// std::bad_cast. Pass folder objects only.
std::string folderPath(brisco::IPelna* object)
{
    return dynamic_cast<brisco::PelnaFolder&>(object->getRole(brisco::ROLE_FOLDER)).getPath();
}

// Strips spaces alone; tabs and other white space stay.
std::string rightTrimmed(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

// Two notices of the tree do different work: TVN_ITEMEXPANDING loads the subfolders just before
// they are shown, and TVN_SELCHANGED copies the selected path into the path field. Their codes are
// unsigned values near the top of the range, hence the casts to int.
ImageCreateDlg::ImageCreateDlg(CWnd* parent) : CDialog(IDD, parent)
{
    mapControlNotify(DIR_TREE, static_cast<int>(TVN_ITEMEXPANDING),
                     [this](NMHDR* header, LRESULT* result) { OnItemexpandingTreeDir(header, result); });
    mapCommand(ADD_USER_FOLDER, [this] { OnMediaUserfolder(); });
    mapControlNotify(OPTION_LIST, CLBN_CHKCHANGE, [this] { OnSelchangeListOption(); });
    mapControlNotify(SPEC_FOLDER_LIST, CLBN_CHKCHANGE, [this] { OnSelchangeListSpecfolder(); });
    mapControlNotify(USER_FOLDER_LIST, CLBN_CHKCHANGE, [this] { OnSelchangeListUserfolder(); });
    mapCommand(CREATE_FOLDER, [this] { OnBtnCreatefolder(); });
    mapControlNotify(DIR_TREE, static_cast<int>(TVN_SELCHANGED), [this] { showSelectedPath(); });
}

ImageCreateDlg::~ImageCreateDlg() = default;

// The three check lists are not attached here but by SubclassDlgItem in OnInitDialog.
void ImageCreateDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, ADD_USER_FOLDER, m_addUserFolder);
    DDX_Control(exchange, DIR_TREE, m_dirTree);
    DDX_Control(exchange, MEDIA_NUM_SPIN, m_mediaNumSpin);
    DDX_Control(exchange, MEDIA_SELECT, m_mediaSelect);
    DDX_Control(exchange, ENCODE, m_encode);
    DDX_Control(exchange, MEDIA_NUM, m_mediaNum);
    DDX_Control(exchange, FOLDER_PATH, m_folderPath);
}

BOOL ImageCreateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The lists must be attached and given their check style before the init calls below add and
    // tick rows.
    m_userFolderList.SubclassDlgItem(USER_FOLDER_LIST, this);
    m_specFolderList.SubclassDlgItem(SPEC_FOLDER_LIST, this);
    m_optionList.SubclassDlgItem(OPTION_LIST, this);
    for (CCheckListBox* list : {&m_userFolderList, &m_specFolderList, &m_optionList})
        list->SetCheckStyle(BS_AUTOCHECKBOX);
    initDirTree();
    initOptionList();
    initSpecFolder();
    initUserFolder();
    initEncode();
    initMediaSelect();
    initMediaNum();
    return TRUE;
}

void ImageCreateDlg::message(unsigned id, UINT type)
{
    ::MessageBox(GetSafeHwnd(), loadFrameworkString(id).c_str(), "Pelnaアシスト", type);
}

// The folder tree. The file system has one root, "/", which stands where a
// fixed drive would.
void ImageCreateDlg::initDirTree()
{
    // The pictures must be in place before the first item is inserted with its image numbers.
    setTreeIconImage();
    addTreeDir("/", nullptr, DRIVE_FIXED);
    // The folder the last image went to while it is there; else the master's place; the user's
    // home where the master names none.
    const std::string kept = pelna::mfc::profileString(SETTINGS_SECTION, LAST_IMAGE_FOLDER);
    // getItemFromPath gives null when a part of the path is gone, so a remembered folder that was
    // deleted falls through to the next choice.
    if (!kept.empty() && getItemFromPath(kept.c_str(), true))
        return;
    std::vector<brisco::MasterData> places = environmentEntries("イメージ作成場所");
    const std::string place = places.empty() ? std::string() : imageField(places.front(), brisco::CommonMasterOperator::PRT_DATA);
    if (!place.empty()) {
        getItemFromPath(place.c_str(), true);
        return;
    }
    if (const char* home = std::getenv("HOME"); home && *home)
        getItemFromPath(home, true);
}

void ImageCreateDlg::setTreeIconImage()
{
    // The image list is a member because a tree control does not own the list it is given, and it
    // must live as long as the tree.
    m_treeIcons.Create(16, 16, ILC_COLORDDB | ILC_MASK, 7, 1);
    // The order sets the image numbers addTreeDir uses: 0 for a folder, 1 for a selected folder
    // and 2 for a fixed drive.
    for (unsigned id : {132u, 131u, 1010u, 186u, 1003u, 185u, 183u}) {
        HICON icon = IconImageList::createResourceIcon(id);
        m_treeIcons.Add(icon);
        // The image list keeps its own copy of the picture, so the icon handle is released here.
        if (icon)
            DestroyIcon(icon);
    }
    m_dirTree.SetImageList(&m_treeIcons, TVSIL_NORMAL);
}

HTREEITEM ImageCreateDlg::addTreeDir(const CString& text, HTREEITEM parent, unsigned driveType)
{
    int image = 0;
    int selected = 1;
    if (driveType == DRIVE_FIXED)
        image = selected = 2;
    HTREEITEM item = m_dirTree.InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, text, image,
                                          selected, 0, 0, static_cast<LPARAM>(driveType),
                                          parent ? parent : TVI_ROOT, TVI_SORT);
    // A placeholder child gives the item an expand button without a look at the disk. A folder
    // without subfolders therefore shows the button until it is first opened.
    if (item)
        addDumyChild(item);
    return item;
}

void ImageCreateDlg::addDumyChild(HTREEITEM item)
{
    m_dirTree.InsertItem("", item);
}

void ImageCreateDlg::deleteChildItem(HTREEITEM item)
{
    // Deleting an item makes its handle invalid, so the first child is asked for anew each time.
    // DeleteItem takes the whole branch below the child with it.
    while (HTREEITEM child = m_dirTree.GetChildItem(item))
        m_dirTree.DeleteItem(child);
}

void ImageCreateDlg::OnItemexpandingTreeDir(NMHDR* header, LRESULT* result)
{
    *result = 0;
    // A zero result lets the expansion go on. Collapsing is passed over; on expansion the
    // children, or the placeholder, are replaced by what the disk holds now.
    auto* change = reinterpret_cast<NMTREEVIEW*>(header);
    if (!(change->action & TVE_EXPAND))
        return;
    deleteChildItem(change->itemNew.hItem);
    findAllDir(getPathFromItem(change->itemNew.hItem), change->itemNew.hItem);
}

void ImageCreateDlg::readSubFolders(HTREEITEM item)
{
    // Handles of items below this one are invalid after the call. Callers must fetch the children
    // again, as getItemFromPath does.
    deleteChildItem(item);
    findAllDir(getPathFromItem(item), item);
    m_dirTree.Expand(item, TVE_EXPAND);
}

bool ImageCreateDlg::findAllDir(CString path, HTREEITEM item)
{
    std::string pattern = rightTrimmed(static_cast<const char*>(path));
    pattern += pattern.empty() || pattern.back() != '/' ? "/*.*" : "*.*";
    WIN32_FIND_DATA found{};
    HANDLE search = FindFirstFile(pattern.c_str(), &found);
    // A folder that cannot be searched is left without children. The handle is not valid here, so
    // it must not reach FindClose.
    if (search == INVALID_HANDLE_VALUE)
        return false;
    do {
        // Files, hidden folders and the two dot entries are left out. A hidden folder can
        // therefore not be reached through getItemFromPath either.
        const std::string name = found.cFileName;
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || name == "." || name == ".." ||
            (found.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN))
            continue;
        addTreeDir(name.c_str(), item, FOLDER_ITEM);
    } while (FindNextFile(search, &found));
    FindClose(search);
    return true;
}

CString ImageCreateDlg::getPathFromItem(HTREEITEM item)
{
    std::string path;
    // The path is built from the leaf upward: "user", then "home/user", then "/home/user". The
    // root's text already ends in a slash and gets no second one. The leaf gets none, which
    // goToTypedFolder relies on when it compares paths.
    for (HTREEITEM at = item; at; at = m_dirTree.GetParentItem(at)) {
        std::string part = static_cast<const char*>(m_dirTree.GetItemText(at));
        if (!path.empty() && (part.empty() || part.back() != '/'))
            part += '/';
        path = part + path;
    }
    return path.c_str();
}

HTREEITEM ImageCreateDlg::getItemFromPath(CString path, bool select)
{
    std::string rest = static_cast<const char*>(path);
    if (rest.empty())
        return nullptr;
    // "/home/user" becomes "/", "home" and "user", because the tree's root item is itself named
    // "/".
    std::vector<std::string> segments;
    if (rest.front() == '/') {
        segments.emplace_back("/");
        rest.erase(0, 1);
    }
    for (std::size_t at = 0;;) {
        const std::size_t next = rest.find('/', at);
        segments.push_back(rest.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            break;
        at = next + 1;
    }
    // The path "/" would otherwise end in an empty segment after the root; dropping it leaves the
    // root item as the match. Longer paths keep an empty segment after a trailing slash, and
    // goToTypedFolder strips such slashes first.
    if (segments.size() > 1 && segments.back().empty() && segments.front() == "/" && rest.empty())
        segments.pop_back();

    HTREEITEM level = m_dirTree.GetRootItem();
    HTREEITEM matched = nullptr;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        matched = nullptr;
        for (HTREEITEM item = level; item; item = m_dirTree.GetNextSiblingItem(item)) {
            if (segments[i] == static_cast<const char*>(m_dirTree.GetItemText(item))) {
                matched = item;
                break;
            }
        }
        if (!matched)
            return nullptr;
        // With select set, each level is read from disk on the way down, so folders never opened
        // before can be found. Without it the search sees just the items already loaded.
        if (select)
            readSubFolders(matched);
        // The children are fetched after readSubFolders, which has replaced them.
        level = m_dirTree.GetChildItem(matched);
        if (!level && i + 1 < segments.size())
            return nullptr;
    }
    // The selection is made once the whole path has matched. It raises TVN_SELCHANGED, which
    // brings the path field up to date.
    if (matched && select)
        m_dirTree.SelectItem(matched);
    return matched;
}

void ImageCreateDlg::initOptionList()
{
    setOptionList();
}

void ImageCreateDlg::setOptionList()
{
    m_optionList.ResetContent();
    // The options as the user ticked them for the last image; the master's defaults before that.
    const std::string kept = pelna::mfc::profileString(SETTINGS_SECTION, LAST_IMAGE_OPTIONS);
    for (brisco::MasterData& entry : environmentEntries("イメージ作成オプション")) {
        const int index = m_optionList.AddString(imageField(entry, brisco::CommonMasterOperator::PRT_DISP).c_str());
        if (index == LB_ERR)
            continue;
        const int value = std::atoi(imageField(entry, brisco::CommonMasterOperator::PRT_DATA).c_str());
        m_optionList.SetItemData(index, static_cast<DWORD_PTR>(value));
        // The commas on both sides keep 3 from matching inside 13: a kept ",1,13" is searched as
        // ",1,13," and has no ",3,". A kept "," means that nothing was ticked and differs from an
        // empty setting, for which the master's defaults apply.
        const bool ticked = kept.empty() ? imageField(entry, brisco::CommonMasterOperator::PRT_CONDITION) == "default"
                                         : (kept + ",").find("," + std::to_string(value) + ",") != std::string::npos;
        m_optionList.SetCheck(index, ticked ? 1 : 0);
    }
}

void ImageCreateDlg::setComboData(CComboBox& combo, std::string target)
{
    combo.ResetContent();
    // The last entry marked "default" is chosen, or the first entry when none is marked. Without
    // entries the combo box has no selection, and OnOK tests for that before it reads the item
    // data.
    int chosen = -1;
    for (brisco::MasterData& entry : environmentEntries(target)) {
        const int index = combo.AddString(imageField(entry, brisco::CommonMasterOperator::PRT_DISP).c_str());
        if (index == CB_ERR)
            continue;
        combo.SetItemData(index,
                          static_cast<DWORD_PTR>(std::atoi(imageField(entry, brisco::CommonMasterOperator::PRT_DATA).c_str())));
        if (imageField(entry, brisco::CommonMasterOperator::PRT_CONDITION) == "default")
            chosen = index;
    }
    if (combo.GetCount() > 0)
        combo.SetCurSel(chosen >= 0 ? chosen : 0);
}

void ImageCreateDlg::initEncode()
{
    setComboData(m_encode, "文字コード");
}

void ImageCreateDlg::initMediaSelect()
{
    setComboData(m_mediaSelect, "メディアサイズ");
}

void ImageCreateDlg::initMediaNum()
{
    // The buddy must be set before SetPos32, which writes the position into the buddy field.
    m_mediaNumSpin.SetBuddy(&m_mediaNum);
    m_mediaNumSpin.SetRange32(static_cast<int>(FIRST_MEDIUM), static_cast<int>(LAST_MEDIUM));
    m_mediaNum.SetWindowText("1");
    m_mediaNumSpin.SetPos32(1);
}

void ImageCreateDlg::initSpecFolder()
{
    setSpecFolderList();
}

// Gives the type that this entry's type depends on. Zero means no such type, a master that could
// not be read, or an entry that names itself, so setSpecFolderList lists the folder in those
// cases.
unsigned ImageCreateDlg::getDependencyParent(brisco::MasterData& entry)
{
    const unsigned id =
        static_cast<unsigned>(std::atoi(imageField(entry, brisco::SpecDefMasterOperator::MFM_PELNAID).c_str()));
    brisco::SpecDefMasterOperator specDef(activeCommonMaster(brisco::MT_SPECDEF), false);
    if (!specDef.initData())
        return 0;
    // The structure master is owned here and must outlive the operator that reads it.
    std::unique_ptr<brisco::IMaster> structure(specDef.getStructMaster(id));
    if (!structure)
        return 0;
    brisco::StructMasterOperator kinds(structure.get(), false);
    if (!kinds.initData())
        return 0;
    const unsigned parent = kinds.getDependency(imageField(entry, brisco::SpecDefMasterOperator::MFM_SPEC));
    return parent != id ? parent : 0;
}

void ImageCreateDlg::setSpecFolderList()
{
    m_specFolderList.ResetContent();
    brisco::SpecDefMasterOperator specDef(activeCommonMaster(brisco::MT_SPECDEF), false);
    brisco::PelnaTypeMasterOperator types(activeCommonMaster(brisco::MT_PELNATYPE), false);
    if (specDef.initData() && types.initData()) {
        // The master's entries are numbered from 1, so the last index is getCount() itself.
        for (unsigned i = 1; i <= specDef.getCount(); ++i) {
            brisco::MasterData entry = specDef.indexOf(i);
            // A type that depends on another one gets no row of its own.
            if (entry.isNull() || getDependencyParent(entry) != 0)
                continue;
            const unsigned id =
                static_cast<unsigned>(std::atoi(imageField(entry, brisco::SpecDefMasterOperator::MFM_PELNAID).c_str()));
            // The role bits are tested so that only regulation folder types are listed, and after
            // that the tree must really hold an object of the type.
            if (id == 0 || !(types.getRoleType(id) & brisco::ROLE_REGULATIONFOLDER))
                continue;
            brisco::IPelna* folder = firstOfType(id);
            if (!folder)
                continue;
            const std::string path = folderPath(folder);
            // The first character of the folder's path is cut off for display. The empty case is
            // kept apart because substr(1) on an empty string throws.
            const int index = m_specFolderList.AddString(path.empty() ? "" : path.substr(1).c_str());
            if (index != LB_ERR)
                m_specFolderList.SetItemData(index, id);
        }
    }
    // Every folder starts out ticked. The sizes are gathered next, since updateFileSize adds up
    // what setFolderSizeMap has stored.
    for (int i = 0; i < m_specFolderList.GetCount(); ++i)
        m_specFolderList.SetCheck(i, 1);
    setFolderSizeMap();
    updateFileSize();
}

void ImageCreateDlg::setFolderSizeMap()
{
    // Sizes are taken once, when the list is filled. A later tick only adds up the stored numbers
    // and does not measure the folders again.
    m_folderSizes.clear();
    auto* infos = brisco::fetchActiveManager<brisco::PelnaInfoFactory>(brisco::PelnaInfoFactory::MANAGER_ID);
    for (int i = 0; i < m_specFolderList.GetCount(); ++i) {
        const auto id = static_cast<unsigned>(m_specFolderList.GetItemData(i));
        brisco::IPelna* folder = firstOfType(id);
        if (!folder)
            break;
        std::unique_ptr<brisco::FolderInfo> info(infos->createFolderInfo(folder));
        m_folderSizes[id] = info ? info->getSize(true) : 0;
    }
}

bool ImageCreateDlg::getFolderSize()
{
    // The sum covers the ticked rows and stays in m_requiredSize, which IsAvailableDisk compares
    // with the free space at OK.
    m_requiredSize = 0;
    for (int i = 0; i < m_specFolderList.GetCount(); ++i) {
        if (!m_specFolderList.GetCheck(i))
            continue;
        auto found = m_folderSizes.find(static_cast<unsigned>(m_specFolderList.GetItemData(i)));
        if (found != m_folderSizes.end())
            m_requiredSize += found->second;
    }
    return true;
}

void ImageCreateDlg::updateFileSize()
{
    getFolderSize();
    auto megabytes = static_cast<unsigned>(m_requiredSize / MEGABYTE);
    // 300,000 bytes divide down to 0 MB and are shown as 1, so a zero on screen means that the sum
    // is not above zero.
    if (megabytes == 0 && m_requiredSize > 0)
        megabytes = 1;
    std::string text;
    brisco::formatString(text, "( 約%uMB以上必要 )", megabytes);
    SetDlgItemText(REQUIRED_SIZE, text.c_str());
}

void ImageCreateDlg::initUserFolder()
{
    setUserFolderList();
}

void ImageCreateDlg::setUserFolderList()
{
    m_userFolderList.ResetContent();
    // The list and its check box start out disabled and are enabled below once there is at least
    // one user folder.
    m_userFolderList.EnableWindow(FALSE);
    m_addUserFolder.EnableWindow(FALSE);
    brisco::TreeNode* root = hierarchy()->getRoot();
    if (root) {
        brisco::PelnaIDFilter filter(USER_FOLDER_TYPE, true);
        brisco::NodeIterator walk(root, true, &filter);
        for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
            brisco::IPelna* folder = node->getReference();
            if (!folder)
                continue;
            const int index = m_userFolderList.AddString(folderPath(folder).c_str());
            if (index == LB_ERR)
                continue;
            // A folder's first tick comes from its own isCreateImage setting. The object id is
            // kept as item data for OnOK.
            const bool included =
                folder->hasRole(brisco::ROLE_USERFOLDER) &&
                dynamic_cast<brisco::PelnaUserFolder&>(folder->getRole(brisco::ROLE_USERFOLDER)).isCreateImage();
            m_userFolderList.SetCheck(index, included ? 1 : 0);
            m_userFolderList.SetItemData(index, folder->getID());
        }
    }
    if (m_userFolderList.GetCount() > 0) {
        m_addUserFolder.EnableWindow(TRUE);
        m_addUserFolder.SetCheck(BST_CHECKED);
        m_userFolderList.EnableWindow(TRUE);
    }
}

void ImageCreateDlg::getUserFolderPath(brisco::TreeNode* node, std::string& path)
{
    brisco::TreeNode* root = hierarchy()->getRoot();
    for (brisco::TreeNode* at = node; at && at != root; at = at->getParentNode()) {
        if (!at->getReference())
            continue;
        path = path.empty() ? at->getReference()->getName() : at->getReference()->getName() + "/" + path;
    }
}

// Nothing depends on the option ticks while the dialog is open; OnOK reads them from the list.
void ImageCreateDlg::OnSelchangeListOption() {}

void ImageCreateDlg::OnSelchangeListSpecfolder()
{
    updateFileSize();
}

void ImageCreateDlg::OnSelchangeListUserfolder()
{
    const int toggled = m_userFolderList.GetCurSel();
    if (toggled == LB_ERR)
        return;
    const int state = m_userFolderList.GetCheck(toggled);
    for (int i = 0; i < m_userFolderList.GetCount(); ++i) {
        if (m_userFolderList.GetCheck(i) != state)
            return;
    }
    const bool checked = m_addUserFolder.GetCheck() != BST_CHECKED;
    m_addUserFolder.SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
    m_userFolderList.EnableWindow(checked ? TRUE : FALSE);
}

void ImageCreateDlg::OnMediaUserfolder()
{
    const bool checked = m_addUserFolder.GetCheck() == BST_CHECKED;
    m_userFolderList.EnableWindow(checked ? TRUE : FALSE);
    // The rows take over the state of the box. OnOK reads just the row ticks, so clearing the box
    // has to clear the rows as well to leave the user folders out.
    for (int i = 0; i < m_userFolderList.GetCount(); ++i)
        m_userFolderList.SetCheck(i, checked ? 1 : 0);
}

void ImageCreateDlg::OnBtnCreatefolder()
{
    CreateFolderDlg ask(this);
    if (ask.DoModal() != IDOK || ask.m_folderName.IsEmpty())
        return;
    // The new folder goes into the folder selected in the tree. An empty place means that nothing
    // is selected.
    HTREEITEM selected = m_dirTree.GetSelectedItem();
    const std::string place = selected ? static_cast<const char*>(getPathFromItem(selected)) : std::string();
    if (place.empty()) {
        message(NO_FOLDER_PLACE, MB_OK | MB_ICONWARNING);
        return;
    }
    // A typed name never leads out of the chosen place.
    const std::string folder = pelna::path::inside(place, static_cast<const char*>(ask.m_folderName));
    // An empty result from path::inside is treated like a folder that could not be made.
    if (folder.empty() || !CreateDirectory(folder.c_str(), nullptr)) {
        message(FOLDER_NOT_MADE, MB_OK | MB_ICONWARNING);
        return;
    }
    // The tree does not know the new folder until its parent has been read again. The search that
    // follows reads the tree anew from the root and selects the folder, so the handle in selected
    // must not be used after it.
    readSubFolders(selected);
    getItemFromPath(folder.c_str(), true);
}

bool ImageCreateDlg::IsAvailableDisk(CString root)
{
    ULARGE_INTEGER available{};
    ULARGE_INTEGER total{};
    ULARGE_INTEGER free{};
    // The first figure is the space open to this user, which quotas can make smaller than the free
    // space of the disk. It must be greater than the need; an exact fit is refused.
    if (GetDiskFreeSpaceEx(root, &available, &total, &free))
        return static_cast<std::int64_t>(available.QuadPart) > m_requiredSize;
    DWORD sectors = 0;
    DWORD bytes = 0;
    DWORD clusters = 0;
    DWORD all = 0;
    // Free clusters times sectors per cluster times bytes per sector. The first factor is widened
    // to 64 bits, so the product is not cut off at 4 GB.
    if (GetDiskFreeSpace(root, &sectors, &bytes, &clusters, &all))
        return static_cast<std::int64_t>(clusters) * sectors * bytes > m_requiredSize;
    // When neither call can tell the free space, the disk counts as full.
    return false;
}

// Gives the type id, not the object id, of the first index control file in the tree, or 0 when
// there is none.
unsigned ImageCreateDlg::getIndexID()
{
    brisco::TreeNode* root = hierarchy()->getRoot();
    if (!root)
        return 0;
    brisco::NodeIterator walk(root, true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* object = node->getReference();
        if (object && object->hasRole(brisco::ROLE_INDEXCONTROLFILE))
            return object->getType().pelnaID;
    }
    return 0;
}

bool ImageCreateDlg::setDependencyTag(unsigned pelnaId)
{
    brisco::SpecDefMasterOperator specDef(activeCommonMaster(brisco::MT_SPECDEF), false);
    if (!specDef.initData())
        return false;
    brisco::MasterData entry = specDef.getSpecDataByPelnaID(pelnaId);
    if (entry.isNull())
        return false;
    const std::string spec = imageField(entry, brisco::SpecDefMasterOperator::MFM_SPEC);
    std::unique_ptr<brisco::IMaster> structure(specDef.getStructMaster(pelnaId));
    if (!structure)
        return false;
    brisco::StructMasterOperator kinds(structure.get(), false);
    // getDependencyParent turns an entry that names itself into 0, so such a folder is listed.
    // Here its value is not 0, and its dependencies are added.
    if (!kinds.initData() || kinds.getDependency(spec) == 0)
        return false;
    std::vector<brisco::StructMasterOperator::DependSpec> dependencies;
    kinds.getDependency(spec, dependencies);
    // The ids are appended to m_imageInfo, so OnOK must have reset it before the call.
    for (const auto& dependency : dependencies)
        m_imageInfo.specIDs.push_back(dependency.id);
    return true;
}

// Run on each change of selection, and after Enter in the path field to bring the text into the
// tree's form: "/home/" becomes "/home".
void ImageCreateDlg::showSelectedPath()
{
    HTREEITEM selected = m_dirTree.GetSelectedItem();
    m_folderPath.SetWindowText(selected ? getPathFromItem(selected) : CString());
}

bool ImageCreateDlg::goToTypedFolder()
{
    CString typed;
    m_folderPath.GetWindowText(typed);
    std::string path = rightTrimmed(static_cast<const char*>(typed));
    // Trailing slashes go, since the tree's paths have none, but a lone "/" stays.
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    HTREEITEM selected = m_dirTree.GetSelectedItem();
    // An empty field or the path already selected needs no search, and the selection stands. Past
    // this test the path is not empty, so front() may be used below.
    if (path.empty() || (selected && path == static_cast<const char*>(getPathFromItem(selected))))
        return true;
    std::error_code error;
    // A folder typed that is not there yet is offered to be made, as the tree's フォルダ作成 makes one.
    if (path.front() == '/' && !std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        std::string question;
        brisco::formatString(question, "フォルダ「%s」はありません。\n作成しますか？", path.c_str());
        if (::MessageBox(GetSafeHwnd(), question.c_str(), "Pelnaアシスト", MB_YESNO | MB_ICONQUESTION) != IDYES) {
            m_folderPath.SetFocus();
            return false;
        }
        // Missing parent folders are made as well. create_directories gives false when it made
        // nothing, and that counts as failure here.
        if (!std::filesystem::create_directories(path, error) || error) {
            message(FOLDER_NOT_MADE, MB_OK | MB_ICONWARNING);
            m_folderPath.SetFocus();
            return false;
        }
    }
    // Relative paths, files and links that lead nowhere end here: symlink_status counts such a
    // link as present, so no offer to create it was made above. A folder the tree leaves out, such
    // as a hidden one, gets the same message.
    if (path.front() != '/' || !std::filesystem::is_directory(path, error) || !getItemFromPath(path.c_str(), true)) {
        std::string text;
        brisco::formatString(text, "フォルダ「%s」が見つかりません。\nフォルダの場所を確かめてください。", path.c_str());
        ::MessageBox(GetSafeHwnd(), text.c_str(), "Pelnaアシスト", MB_OK | MB_ICONWARNING);
        m_folderPath.SetFocus();
        return false;
    }
    return true;
}

BOOL ImageCreateDlg::PreTranslateMessage(MSG* message)
{
    // Enter in the path field goes to the typed folder; OK is a second Enter.
    if (message->message == WM_KEYDOWN && message->wParam == VK_RETURN && ::GetFocus() == m_folderPath.GetSafeHwnd()) {
        goToTypedFolder();
        showSelectedPath();
        // Returning TRUE keeps the key from the dialog's own handling, which would press the
        // default button OK.
        return TRUE;
    }
    return CDialog::PreTranslateMessage(message);
}

void ImageCreateDlg::OnOK()
{
    // The typed path comes first because it can change the selection, and from here on the
    // selected item is the output folder.
    if (!goToTypedFolder())
        return;
    HTREEITEM selected = m_dirTree.GetSelectedItem();
    if (!selected) {
        message(NO_PLACE, MB_OK | MB_ICONWARNING);
        return;
    }
    const CString output = getPathFromItem(selected);
    // The space that counts is that of the file system holding the chosen folder.
    if (!IsAvailableDisk(output)) {
        ::MessageBox(GetSafeHwnd(), "ディスク容量が足りません。", "Pelnaアシスト", MB_OK | MB_ICONWARNING);
        return;
    }
    CString number;
    m_mediaNum.GetWindowText(number);
    // atoi gives 0 for text that is no number, which the range test refuses.
    const int start = std::atoi(number);
    if (start < static_cast<int>(FIRST_MEDIUM) || start > static_cast<int>(LAST_MEDIUM)) {
        std::string text;
        brisco::formatString(text, loadFrameworkString(START_OUT_OF_RANGE).c_str(), FIRST_MEDIUM, LAST_MEDIUM);
        ::MessageBox(GetSafeHwnd(), text.c_str(), "Pelnaアシスト", MB_OK | MB_ICONWARNING);
        return;
    }
    // What a killed run left is undone or finished first: the question is about the image there.
    const brisco::ImageStaging::Recovery recovered =
        brisco::ImageStaging::recoverKilledRuns(static_cast<const char*>(output));
    auto* utils = brisco::castManager<CommandUtils>({brisco::CoreMain::getActiveProductID(), CommandUtils::MANAGER_ID});
    // repoint stands first in the condition so that it runs even without a CommandUtils. If it
    // reports a change, the data is marked as modified.
    if (brisco::earlierimage::repoint(recovered.moved) && utils)
        utils->modified(true);
    if (!recovered.text.empty())
        ::MessageBox(GetSafeHwnd(), recovered.text.c_str(), "Pelnaアシスト", MB_OK | MB_ICONINFORMATION);
    // An image written there before would keep its other media and files beside the new one.
    const bool earlier = !brisco::earlierimage::mediaFolders(static_cast<const char*>(output)).empty();
    if (earlier && ::MessageBox(GetSafeHwnd(), EARLIER_IMAGE, "Pelnaアシスト", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;

    // Starting from a fresh structure matters because the id lists below are appended to.
    m_imageInfo = brisco::IMAGE_INFO();
    m_imageInfo.outputFolder = static_cast<const char*>(output);
    pelna::mfc::writeProfileString(SETTINGS_SECTION, LAST_IMAGE_FOLDER, static_cast<const char*>(output));
    // Reaching this point with an earlier image means the user agreed to replace it.
    m_imageInfo.replaceEarlierImage = earlier;
    // The item data holds megabytes. The value is widened before the multiplication: 4700 MB are
    // 4,928,307,200 bytes, more than 32 bits can hold.
    if (m_mediaSelect.GetCurSel() != CB_ERR)
        m_imageInfo.mediaSize =
            static_cast<std::int64_t>(m_mediaSelect.GetItemData(m_mediaSelect.GetCurSel())) * MEGABYTE;
    if (m_encode.GetCurSel() != CB_ERR)
        m_imageInfo.charCode = static_cast<unsigned>(m_encode.GetItemData(m_encode.GetCurSel()));
    m_imageInfo.startMediaNo = static_cast<unsigned>(start);
    std::string ticked;
    for (int i = 0; i < m_optionList.GetCount(); ++i) {
        if (m_optionList.GetCheck(i)) {
            m_imageInfo.optionIDs.push_back(static_cast<unsigned>(m_optionList.GetItemData(i)));
            ticked += "," + std::to_string(m_optionList.GetItemData(i));
        }
    }
    // Options 1 and 3 are kept as ",1,3" and no options as ",", the form setOptionList reads back.
    pelna::mfc::writeProfileString(SETTINGS_SECTION, LAST_IMAGE_OPTIONS, ticked.empty() ? "," : ticked);
    // The index file's type leads the list. Each ticked folder follows, with its dependencies
    // directly behind it.
    m_imageInfo.specIDs.push_back(getIndexID());
    for (int i = 0; i < m_specFolderList.GetCount(); ++i) {
        if (!m_specFolderList.GetCheck(i))
            continue;
        const auto id = static_cast<unsigned>(m_specFolderList.GetItemData(i));
        m_imageInfo.specIDs.push_back(id);
        setDependencyTag(id);
    }
    for (int i = 0; i < m_userFolderList.GetCount(); ++i) {
        if (m_userFolderList.GetCheck(i))
            m_imageInfo.userFolderIDs.push_back(static_cast<unsigned>(m_userFolderList.GetItemData(i)));
    }
    EndDialog(IDOK);
}

}  // namespace veltro
