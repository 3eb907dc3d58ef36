/*
 * Runs the wizard page on which files are registered under survey results. The dialog turns drops,
 * selections and button presses into PAGE7 commands to the main window, and the observer's update
 * handles them and fills the dialog's two lists. A drop first creates the result's record if there
 * is none, then runs FILE_REGISTER, whose handling appends the row. Both lists carry object
 * pointers as item data, null for a result without a record, and m_shown remembers whose files are
 * listed. Those pointers and m_shown have to follow each creation and removal, or later drops and
 * reloads work on the wrong objects.
 */
#include "addins/survwizard/pagefileregister.h"

#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "addins/survwizard/surveyoptionsheet.h"
#include "addins/survwizard/surveyoptionsheetsubject.h"
#include "addins/survwizard/survwizardids.h"
#include "addins/survwizard/wizardmasters.h"
#include "core/masters/commonmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/controlstyles.h"
#include "platform/text/cp932.h"
#include "platform/win/module.h"
#include "platform/win/shell.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"

using namespace SurveyOp01;

namespace {

using rules_survey_100::SurveyClassMasterOperator;

// The pictures of the result list: normal and highlighted, for work, data and other results.
constexpr UINT RESULT_ICONS[] = {107, 109, 112, 111, 114, 113};
// Bitmap resources in the order of the legend controls, from IDC_LEGEND_ICON_1 on.
constexpr UINT LEGEND_ICONS[] = {127, 131, 129};
constexpr UINT DELETE_ICON = 126;
// The page's own message: files were dropped beside the results.
constexpr UINT MSG_DROPPED_BESIDE = WM_APP + 1;
constexpr UINT EXPLORER_ICON = 122;

bool contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Gives an empty path for a null object or one without a real file. The role is tested first
// because a dynamic_cast to a reference throws when the type doesn't fit.
std::string realPathOf(brisco::IPelna* file)
{
    if (!file || !file->hasRole(brisco::ROLE_REALFILE))
        return {};
    return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
}

// Gives the file's modification day in local time as year/month/day, or an empty text when the
// file can't be examined, so the list then shows an empty cell.
std::string lastWriteDate(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    std::tm local{};
    localtime_r(&info.st_mtime, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%Y/%m/%d", &local);
    return text;
}

// Exactly focused: the entry has the focus and no other state.
void focusOnly(CListCtrl& list, int index)
{
    if (index >= 0 && index < list.GetItemCount())
        list.SetItemState(index, LVIS_FOCUSED, LVIS_FOCUSED | LVIS_SELECTED);
}

}  // namespace

CPage_FileRegister::CPage_FileRegister() : CPropertyPageEx(IDD_FILE)
{
    // With this flag the sheet enables its Help button while the page is active.
    m_psp.dwFlags |= PSP_HASHELP;
}

void CPage_FileRegister::DoDataExchange(CDataExchange* exchange)
{
    CPropertyPageEx::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_RESULT_LIST, m_results);
    DDX_Control(exchange, IDC_FILE_LIST, m_files);
    DDX_Control(exchange, IDC_DELETE_FILES, m_delete);
    DDX_Control(exchange, IDC_EXPLORER, m_explorer);
    DDX_Control(exchange, IDC_PROGRESS, m_progress);
    // Relies on the three legend controls having consecutive ids.
    for (int i = 0; i < 3; ++i)
        DDX_Control(exchange, IDC_LEGEND_ICON_1 + i, m_legend[i]);
}

BOOL CPage_FileRegister::OnInitDialog()
{
    // The base call runs the data exchange that binds the member controls to their windows, so it
    // has to precede every use of them below.
    CPropertyPageEx::OnInitDialog();
    m_images.Create(32, 32, ILC_COLOR24 | ILC_MASK, 6, 0);
    // The order of loading fixes the image indices: 0 and 1 for work, 2 and 3 for data, 4 and 5
    // for other results, the even one normal and the odd one highlighted. OnNotify and activePage7
    // calculate with these indices. Magenta becomes the transparent colour.
    for (UINT id : RESULT_ICONS) {
        CBitmap picture;
        picture.LoadBitmap(id);
        m_images.Add(&picture, RGB(255, 0, 255));
    }
    m_results.SetImageList(&m_images, LVSIL_NORMAL);
    for (int i = 0; i < 3; ++i)
        m_legend[i].SetBitmap(::LoadBitmap(PELNA_THIS_MODULE(), LEGEND_ICONS[i]));
    m_delete.setIcon(::LoadBitmap(PELNA_THIS_MODULE(), DELETE_ICON));
    m_explorer.setIcon(::LoadBitmap(PELNA_THIS_MODULE(), EXPLORER_ICON));
    const unsigned accepted = CFileDropIconList::ACCEPT_FILES | CFileDropIconList::ACCEPT_FOLDERS |
                              CFileDropIconList::DROP_CALLBACK;
    CFileDropIconList::FileDropSetting setting;
    setting.flags = accepted;
    setting.callback = [this](CFileDropIconList* list, const std::string& path, int kind, int index) {
        return dropFileCallback(list, path, kind, index);
    };
    m_results.setDropSetting(std::move(setting));
    CFileDropIconList::FileDropSetting onFiles;
    onFiles.flags = accepted | CFileDropIconList::WHOLE_LIST;
    // A drop on the file list counts for the selected result, so the list and index passed in are
    // ignored. With no result selected GetNextItem gives -1, which dropFileCallback treats as a
    // drop beside the results.
    onFiles.callback = [this](CFileDropIconList*, const std::string& path, int kind, int) {
        return dropFileCallback(&m_results, path, kind, m_results.GetNextItem(-1, LVNI_SELECTED));
    };
    m_files.setDropSetting(std::move(onFiles));
    m_files.SetExtendedStyle(m_files.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_ONECLICKACTIVATE);
    RECT area{};
    m_files.GetClientRect(&area);
    // The 250 are the widths of the other two columns, 150 and 100. A client width of 600 with a
    // scroll bar of 17 leaves 333 for the name; a width of 300 would leave 33, so the minimum of
    // 60 is used.
    const int first = (area.right - area.left) - ::GetSystemMetrics(SM_CXVSCROLL) - 250;
    m_files.InsertColumn(0, "ファイル名", LVCFMT_LEFT, first > 60 ? first : 60);
    m_files.InsertColumn(1, "測量成果ファイル名", LVCFMT_LEFT, 150);
    m_files.InsertColumn(2, "更新日", LVCFMT_LEFT, 100);
    m_delete.EnableWindow(FALSE);
    // Sent last, because initPage7 sets the captions of controls that must be bound by then.
    sendToMainWindow(PAGE7_INIT);
    return TRUE;
}

BOOL CPage_FileRegister::OnSetActive()
{
    setSheetButton(GetSheet(), ID_WIZNEXT, true);
    const BOOL result = CPropertyPageEx::OnSetActive();
    sendToMainWindow(PAGE7_ACTIVE);
    // Only a request: the focus is moved later, when OnCtlColor is called for the counter.
    m_focusNext = true;
    return result;
}

HBRUSH CPage_FileRegister::OnCtlColor(CDC* dc, CWnd* window, UINT kind)
{
    const HBRUSH brush = CPropertyPageEx::OnCtlColor(dc, window, kind);
    // The colour request of the counter serves as the moment to move the focus to Next after an
    // activation. The flag is cleared before SetFocus, so that repaints, including one caused by
    // the focus change, don't take the focus again. The counter also loses its tab stop, which
    // keeps it out of the Tab order.
    if (window && window->GetDlgCtrlID() == IDC_COUNTER && m_focusNext) {
        m_focusNext = false;
        if (CWnd* next = GetSheet() ? GetSheet()->GetDlgItem(ID_WIZNEXT) : nullptr)
            next->SetFocus();
        if (window->GetStyle() & WS_TABSTOP)
            window->ModifyStyle(WS_TABSTOP, 0);
    }
    return brush;
}

// Returns true only if the path is already registered under the result at index. It returns false
// for a folder, for a drop beside the results, and also after the path has been passed on with
// PAGE7_DROP.
bool CPage_FileRegister::dropFileCallback(CFileDropIconList*, const std::string& path, int kind, int index)
{
    if (kind == CFileDropIconList::KIND_FOLDER)
        return false;
    if (index == -1) {
        // Dropped beside the results, or on the file list with no result chosen: the user is
        // told where to drop once the drop is done.
        if (!m_besideToldOf)
            PostMessage(MSG_DROPPED_BESIDE);
        // While this is set, further calls for drops beside the results post nothing, so several
        // files dropped together lead to one message. OnWndMsg clears it.
        m_besideToldOf = true;
        return false;
    }
    // The item data is null until the result has a record; there are no registered files to
    // compare with then, and the drop goes straight on.
    if (auto* record = reinterpret_cast<brisco::IPelna*>(m_results.GetItemData(index))) {
        for (brisco::TreeNode* child : childNodesOf(mainNodeOf(record))) {
            brisco::IPelna* file = child->getReference();
            if (!file || !file->hasRole(brisco::ROLE_REALFILE))
                continue;
            // The registered paths are compared as the user's file system spells them.
            if (realPathOf(file) == path)
                return true;
        }
    }
    // The bag can live on the stack because sendToMainWindow sends the message and returns only
    // after it has been handled.
    veltro::CommandParameter bag({0, PAGE7_DROP, 0});
    bag.setParameter("GeneralInt", new int(index), nullptr);
    bag.setParameter("Path", new std::string(path), nullptr);
    sendToMainWindow(PAGE7_DROP, &bag);
    return false;
}

void CPage_FileRegister::enableDelete(bool pressed)
{
    const bool any = m_files.GetSelectedCount() > 0;
    // The focus moves to the explorer button before the delete button is disabled, since a
    // disabled button can't take keys. A caller passes pressed when the focus may be elsewhere at
    // the moment but would come back to the delete button.
    if (!any && (pressed || ::GetFocus() == m_delete.m_hWnd))
        m_explorer.SetFocus();
    m_delete.EnableWindow(any);
}

BOOL CPage_FileRegister::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == IDC_RESULT_LIST && header->code == LVN_ITEMCHANGED) {
        auto* change = reinterpret_cast<NMLISTVIEW*>(lParam);
        // An item index of -1 stands for a change to all items at once, so there is no single
        // entry to update.
        if (change->iItem != -1 && (change->uChanged & LVIF_STATE)) {
            // The highlighted picture of an entry follows its selection and focus.
            LVITEM item{};
            item.mask = LVIF_IMAGE;
            item.iItem = change->iItem;
            m_results.GetItem(&item);
            const bool lit = (change->uNewState & (LVIS_SELECTED | LVIS_FOCUSED)) != 0;
            int image = item.iImage;
            // The parity test keeps a lit picture as it is: image 2 becomes 3 when its entry is
            // selected, and when the focus follows, 3 stays 3 instead of running on to 4, the next
            // kind's normal picture.
            if (lit && image % 2 == 0)
                ++image;
            else if (!lit && !(change->uOldState & LVIS_SELECTED) && image % 2 == 1)
                --image;
            // Writing the image can raise another LVN_ITEMCHANGED, but that one reports an image
            // change, not a state change, and so doesn't pass the test above.
            if (image != item.iImage) {
                item.iImage = image;
                m_results.SetItem(&item);
            }
            // Only the step from unselected to selected asks for the files of the entry. Losing
            // the selection or moving the focus alone sends nothing.
            if ((change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED) &&
                (change->uOldState || change->uNewState)) {
                veltro::CommandParameter bag({0, PAGE7_SELECT, 0});
                bag.setParameter("GeneralInt", new int(change->iItem), nullptr);
                sendToMainWindow(PAGE7_SELECT, &bag);
            }
        }
        return TRUE;
    }
    if (header && header->idFrom == IDC_FILE_LIST &&
        (header->code == LVN_ITEMCHANGED || header->code == LVN_DELETEALLITEMS)) {
        // Selection changes and the emptying of the list both arrive here, so the delete button
        // follows the selection without further calls from the code that fills the list.
        enableDelete();
        if (result)
            *result = 0;
        return TRUE;
    }
    return CPropertyPageEx::OnNotify(wParam, lParam, result);
}

BOOL CPage_FileRegister::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message == MSG_DROPPED_BESIDE) {
        // Cleared before the box opens, because the box runs its own message loop, during which
        // another drop beside the results can be reported.
        m_besideToldOf = false;
        AfxMessageBox("ファイルは、登録する成果の上にドロップしてください。", MB_OK);
        return TRUE;
    }
    return CPropertyPageEx::OnWndMsg(message, wParam, lParam, result);
}

BOOL CPage_FileRegister::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_DELETE_FILES) {
        OnButtonDelete();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == IDC_EXPLORER) {
        OnButtonExplorer();
        return TRUE;
    }
    return CPropertyPageEx::OnCommand(wParam, lParam);
}

void CPage_FileRegister::OnButtonDelete()
{
    if (m_files.GetSelectedCount() == 0) {
        AfxMessageBox("削除するファイルを選択して下さい。", MB_OK);
        return;
    }
    if (AfxMessageBox(wizardMessage(IDS_DELETE_FILES).c_str(), MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // The rows are collected before anything is removed, as walking the selection while rows
    // disappear would lose its place.
    std::vector<int> rows;
    POSITION at = m_files.GetFirstSelectedItemPosition();
    while (at)
        rows.push_back(m_files.GetNextSelectedItem(at));
    // Goes from the highest row down so that the remaining indices stay valid. With rows 1 and 3
    // selected, removing 3 leaves 1 in place; removing 1 first would turn row 3 into row 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        auto* file = reinterpret_cast<brisco::IPelna*>(m_files.GetItemData(*row));
        veltro::CommandParameter bag({0, PAGE7_DELETE, 0});
        // The file travels by its id, and a row without an object sends 0. The id is read before
        // the command runs, because the command removes both the row and the file.
        bag.setTarget(new unsigned(file ? file->getID() : 0));
        bag.setParameter("GeneralInt", new int(*row), nullptr);
        sendToMainWindow(PAGE7_DELETE, &bag);
    }
    // The removed rows leave no selection: the button that was just pressed gives way, and the
    // focus that the question took comes back to the next button, not to a disabled one.
    enableDelete(true);
}

// Windows of other programs are never found here, so each press opens the file manager once,
// with the user's home folder as its one argument (no shell). Without one the user is told the
// other ways to register the files.
void CPage_FileRegister::OnButtonExplorer()
{
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the root folder.
    const std::string folder = home && *home ? home : "/";
    // ShellExecute reports success with a value above 32; the values up to 32 are errors.
    if (reinterpret_cast<intptr_t>(::ShellExecute(m_hWnd, "open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) <= 32)
        AfxMessageBox("ファイルマネージャを起動できませんでした。\n"
                      "ファイルは、ファイルマネージャからこの一覧の成果にドロップするか、ウィザードを終えてから"
                      "ツリーで成果名を選び、編集 > ファイル登録 で登録できます。",
                      MB_OK);
}

namespace SurveyOp01 {

// Gives null when the target window is missing or isn't the wizard sheet, which is why the
// handlers test it. The page is a member of the sheet and lives no longer than it.
CPage_FileRegister* Page_FileRegisterObserver::dialog()
{
    auto* sheet = dynamic_cast<CSurveyOptionSheet*>(getTargetWindow());
    return sheet ? &sheet->m_page7 : nullptr;
}

bool Page_FileRegisterObserver::update(veltro::CommandParameter* bag)
{
    if (!bag)
        return false;
    // The PAGE7 commands are sent by the dialog. The other three are record commands, which this
    // page also starts itself, through createFile, deleteFile and createVirtualFile, and whose
    // results it shows here.
    switch (bag->getType().commandId) {
    case PAGE7_INIT:
        return initPage7(bag);
    case PAGE7_ACTIVE:
        return activePage7(bag);
    case PAGE7_DROP:
        return onDropFile(bag);
    case PAGE7_DELETE:
        return onDeleteFile(bag);
    case PAGE7_SELECT:
        return onSelectSeikaname(bag);
    case FILE_REGISTER:
        return onFileRegister(bag);
    case FILE_REMOVE:
        return onFileRemove(bag);
    case VIRTUAL_REGISTER:
        return onVirtualFileRegister(bag);
    default:
        return false;
    }
}

bool Page_FileRegisterObserver::initPage7(veltro::CommandParameter*)
{
    CPage_FileRegister* page = dialog();
    if (!model() || !page)
        return false;
    // Texts come by control id for the current specification. The two buttons take theirs through
    // setCaption, the legend texts as plain dialog text; other ids are passed over.
    return forEachControlText(model()->GetSpecTag(), [page](int control, const std::string& text) {
        if (control == IDC_DELETE_FILES || control == IDC_EXPLORER)
            page->button(control).setCaption(text);
        else if (control >= IDC_LEGEND_TEXT_1 && control <= IDC_LEGEND_TEXT_3)
            page->SetDlgItemText(control, text.c_str());
    });
}

bool Page_FileRegisterObserver::activePage7(veltro::CommandParameter* bag)
{
    CPage_FileRegister* page = dialog();
    if (!model() || !page)
        return false;
    std::vector<brisco::MasterData> names;
    std::vector<brisco::IPelna*> records;
    model()->getFolderNameList(names);
    model()->getFolderList(records);
    CFileDropIconList& results = page->resultList();
    results.DeleteAllItems();
    page->fileList().DeleteAllItems();
    // Names and records belong together by index. If there are fewer records than names, the
    // remaining entries get null as item data, which means that no record exists yet.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string parent = paramOf(names[i], SurveyClassMasterOperator::SVY_PARENTPATH);
        // Picks the normal, even picture of the kind: a parent path with /WORK gives 0, one with
        // /DATA gives 2, and others give 4. /WORK is tested first and wins if both occur.
        const int image = contains(parent, "/WORK") ? 0 : contains(parent, "/DATA") ? 2 : 4;
        const int index = results.InsertItem(static_cast<int>(i),
                                             paramOf(names[i], SurveyClassMasterOperator::SVY_CLASSNAME).c_str(), image);
        results.SetItemData(index, reinterpret_cast<DWORD_PTR>(i < records.size() ? records[i] : nullptr));
    }
    if (results.GetItemCount() > 0)
        results.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Both lists were emptied above, but m_shown may still be 0 from an earlier activation, and
    // the reload would then skip entry 0 and leave the file list blank. Setting -1 forces the
    // reload. If selecting the entry has already loaded the files, the reload clears them first,
    // so no row appears twice.
    m_shown = -1;
    reloadSeikaFileList(0);
    return activePage(bag);
}

bool Page_FileRegisterObserver::onDropFile(veltro::CommandParameter* bag)
{
    if (!model() || !dialog())
        return false;
    const int index = bagInt(bag, "GeneralInt");
    const std::string path = bagText(bag, "Path");
    // A result gets its record with the first file dropped on it. The outcome is judged by looking
    // the record up again below, not by the return value.
    if (!model()->getCurrentSeikaPelna(index))
        createVirtualFile(model()->getParentFolder(index));
    // Has to come before createFile: onFileRegister appends the new row to whatever list is
    // showing, so the list must already be that of this result.
    reloadSeikaFileList(index);
    // Without a result-name record there is nothing to register the file under.
    if (!model()->getCurrentSeikaPelna(index))
        return false;
    createFile(index, path);
    return true;
}

bool Page_FileRegisterObserver::createFile(int index, std::string path)
{
    brisco::IPelna* record = model() ? model()->getCurrentSeikaPelna(index) : nullptr;
    if (!record)
        return false;
    auto* bag = new veltro::CommandParameter({model()->GetProductID(), FILE_REGISTER, 1});
    // The record is named by its id, not by a pointer.
    bag->setParameter("Target", new unsigned(record->getID()), nullptr);
    bag->setParameter("Path", new std::string(std::move(path)), nullptr);
    return veltro::processCommandWithParameter(FILE_REGISTER, bag);
}

bool Page_FileRegisterObserver::onVirtualFileRegister(veltro::CommandParameter* bag)
{
    if (!model())
        return false;
    // Without this flag, or without a record for the id, nothing is changed and the command still
    // counts as handled.
    if (!model()->getUserMessageFlag(getType()))
        return true;
    brisco::IPelna* record = objectWithId(bagObjectId(bag));
    if (!record)
        return true;
    const brisco::MasterData entry = model()->getCurrentSeikaNameMasterData();
    // An empty element name means that there is nothing to write the result name to, so that step
    // is left out.
    const std::string nameElement = model()->getXMLSpecialElement(record, SPECIAL_RESULT_NAME);
    if (!nameElement.empty())
        updateXmlData(record, nameElement, paramOf(entry, SurveyClassMasterOperator::SVY_CLASSNAME));
    const std::string parent = paramOf(entry, SurveyClassMasterOperator::SVY_PARENTPATH);
    const std::string regulation = paramOf(entry, SurveyClassMasterOperator::SVY_REGULATION);
    // A parent path with /OTHRS qualifies alone, while one with /DATA needs CHIKEI as well. The
    // folder name is then written only if the regulation contains a question mark and an
    // information record is current, whose name it takes.
    const bool named = contains(parent, "/OTHRS") || (contains(parent, "/DATA") && contains(parent, "CHIKEI"));
    if (named && contains(regulation, "?") && model()->getCurrentInfoPelna()) {
        const std::string folderElement = model()->getXMLSpecialElement(record, SPECIAL_FOLDER_NAME);
        if (!folderElement.empty())
            updateXmlData(record, folderElement, model()->getCurrentInfoPelna()->getName());
    }
    if (CPage_FileRegister* page = dialog()) {
        CFileDropIconList& results = page->resultList();
        const int selected = results.GetNextItem(-1, LVNI_SELECTED);
        // Replaces the null left by activePage7 with the new record, so that the next drop can
        // compare its path with the files registered there.
        if (selected != -1)
            results.SetItemData(selected, reinterpret_cast<DWORD_PTR>(record));
    }
    return true;
}

bool Page_FileRegisterObserver::onFileRegister(veltro::CommandParameter* bag)
{
    if (!model())
        return false;
    if (!model()->getUserMessageFlag(getType()))
        return true;
    brisco::IPelna* file = objectWithId(bagObjectId(bag));
    if (!file)
        return true;
    appendFileList(file);
    brisco::TreeNode* node = mainNodeOf(file);
    brisco::IPelna* parent = node && node->getParentNode() ? node->getParentNode()->getReference() : nullptr;
    bool found = false;
    const bool hasFormat = parent && !schemaElementOf(parent, "測量成果ファイル形式", found).isNull() && found;
    // Only an empty format is filled, so the first registered file decides it and a value entered
    // earlier stays. The format is the extension of the path in the command, in upper case.
    // Records whose schema lacks the element are left alone.
    if (hasFormat && model()->getXmlElementData(parent, "測量成果ファイル形式").empty()) {
        const std::string format = cp932::toUpper(brisco::FileInfoGetter::getExt(bagText(bag, "Path")));
        model()->setXmlElementData(parent, "測量成果ファイル形式", format);
    }
    return true;
}

bool Page_FileRegisterObserver::appendFileList(brisco::IPelna* file)
{
    CPage_FileRegister* page = dialog();
    if (!model() || !page || !file)
        return false;
    CListCtrl& files = page->fileList();
    const std::string path = realPathOf(file);
    // Shows the part after the last slash, so /data/plan.txt is listed as plan.txt; a path without
    // a slash is shown whole.
    const std::size_t cut = path.find_last_of('/');
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    const int row = files.InsertItem(files.GetItemCount(), name.c_str());
    // OnButtonDelete takes the file's id from this pointer, and onDeleteFile reads the delivery
    // names through it.
    files.SetItemData(row, reinterpret_cast<DWORD_PTR>(file));
    files.SetItemText(row, 1, model()->getXMLSpecialData(file, SPECIAL_DELIVERY_NAME).c_str());
    files.SetItemText(row, 2, lastWriteDate(path).c_str());
    // The first row gets the focus but no selection, which gives the keyboard a starting point and
    // leaves the delete button disabled.
    if (row == 0)
        focusOnly(files, 0);
    return true;
}

bool Page_FileRegisterObserver::reloadSeikaFileList(int index)
{
    CPage_FileRegister* page = dialog();
    if (!model() || !page)
        return false;
    // A result that is already showing isn't loaded again, so a caller that needs fresh rows must
    // set m_shown to another value first, as activePage7 does. For a different result the list is
    // emptied even if that result has no record; children without a real file are skipped.
    if (index != m_shown) {
        page->fileList().DeleteAllItems();
        if (brisco::IPelna* record = model()->getCurrentSeikaPelna(index)) {
            for (brisco::TreeNode* child : childNodesOf(mainNodeOf(record))) {
                if (child->getReference() && child->getReference()->hasRole(brisco::ROLE_REALFILE))
                    appendFileList(child->getReference());
            }
        }
    }
    m_shown = index;
    model()->getParentFolder(index);
    return true;
}

bool Page_FileRegisterObserver::onSelectSeikaname(veltro::CommandParameter* bag)
{
    return reloadSeikaFileList(bagInt(bag, "GeneralInt"));
}

bool Page_FileRegisterObserver::onDeleteFile(veltro::CommandParameter* bag)
{
    CPage_FileRegister* page = dialog();
    if (!model() || !page)
        return false;
    brisco::IPelna* file = objectWithId(bagTarget(bag));
    const int row = bagInt(bag, "GeneralInt");
    CListCtrl& files = page->fileList();
    const int before = files.GetItemCount();
    files.DeleteItem(row);
    // The focus goes to the row that moves up into the gap, or to the new last row. Of 4 rows,
    // removing row 1 focuses row 1 and removing row 3 focuses row 2. Removing the only row gives
    // -1, which focusOnly ignores.
    focusOnly(files, row >= before - 1 ? row - 1 : row);
    // The parent has to be found before deleteFile runs, while the file still has its place in the
    // tree.
    brisco::TreeNode* node = mainNodeOf(file);
    brisco::IPelna* parent = node && node->getParentNode() ? node->getParentNode()->getReference() : nullptr;
    if (file)
        deleteFile(file);
    // A virtual record goes together with its last file. The model's pointer and the item data of
    // the selected entry are then cleared, because dropFileCallback would otherwise follow a
    // pointer to a removed record; the next drop creates a new one.
    if (files.GetItemCount() == 0 && parent && parent->hasRole(brisco::ROLE_VIRTUALFILE)) {
        deleteFile(parent);
        model()->setSeikaNameVirtualFile(nullptr);
        CFileDropIconList& results = page->resultList();
        const int selected = results.GetNextItem(-1, LVNI_SELECTED);
        if (selected != -1)
            results.SetItemData(selected, 0);
    }
    // The delivery names are read again from the removed position down, and the rows above keep
    // theirs. A negative row starts at 0, and an emptied list has nothing to refresh.
    for (int i = row < 0 ? 0 : row; i < files.GetItemCount(); ++i) {
        auto* shown = reinterpret_cast<brisco::IPelna*>(files.GetItemData(i));
        files.SetItemText(i, 1, model()->getXMLSpecialData(shown, SPECIAL_DELIVERY_NAME).c_str());
    }
    return true;
}

}  // namespace SurveyOp01
