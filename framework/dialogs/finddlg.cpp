/*
 * Collects a search text, a search kind and the objects to search in, and passes them to the
 * caller's CommandParameter. OnInitDialog fills the target list and ticks what fits the current
 * object. A change of kind rebuilds the list through fillTargets, with m_remembered carrying the
 * ticks across by object id. OnOK writes to the bag after its checks have passed, so a refused OK
 * leaves it untouched.
 */
#include "framework/dialogs/finddlg.h"

#include <algorithm>
#include <string>

#include "core/masters/commonfunction.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkmodule.h"
#include "framework/dialogs/targetlist.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr int FILE_RADIO = 1010;
constexpr int DATA_RADIO = 1011;
using frameworkids::FIND_EDIT;
using frameworkids::TARGET_LIST;
using frameworkids::SELECT_ALL;
constexpr unsigned NO_FIND_STRING = 61306;
constexpr unsigned NO_TARGET = 61307;

const pelna::DialogResources findDialogs(PELNA_THIS_MODULE(), {
    {FindDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 231;
         dialog.cy = 196;
         dialog.caption = "検索";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         // WS_GROUP on FILE_RADIO starts the group in which the automatic radio buttons clear each
         // other, so DATA_RADIO must follow it. The target list needs owner drawing with strings
         // because CCheckListBox draws its own rows.
         dialog.items = {
             {WC_STATIC, "検索文字列", -1, child | SS_LEFT, 0, 7, 9, 50, 8},
             {WC_EDIT, "", FIND_EDIT, child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 0, 60, 7, 164, 12},
             {WC_BUTTON, "検索の種類", -1, child | BS_GROUPBOX, 0, 7, 24, 217, 28},
             {WC_BUTTON, "ファイル検索", FILE_RADIO, child | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 16, 36,
              80, 10},
             {WC_BUTTON, "属性データ検索", DATA_RADIO, child | BS_AUTORADIOBUTTON, 0, 110, 36, 90, 10},
             {WC_BUTTON, "検索対象の選択", -1, child | BS_GROUPBOX, 0, 7, 56, 217, 112},
             {WC_BUTTON, "全て検索対象にする", SELECT_ALL, child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 16, 68, 100, 10},
             {WC_LISTBOX, "", TARGET_LIST,
              child | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY, 0,
              16, 82, 199, 80},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 118, 175, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 174, 175, 50, 14},
         };
         return dialog;
     }()},
});


}  // namespace

// The handlers are only registered here. The controls they use exist once the dialog window has
// been created.
FindDlg::FindDlg(CWnd* parent) : CDialog(IDD, parent)
{
    mapCommand(FILE_RADIO, [this] { onKindChange(FILE_SEARCH); });
    mapCommand(DATA_RADIO, [this] { onKindChange(DATA_SEARCH); });
    mapCommand(SELECT_ALL, [this] { onSelectAll(); });
    mapControlNotify(TARGET_LIST, CLBN_CHKCHANGE, [this] { targetlist::followRows(m_targetList, m_selectAll); });
}

FindDlg::~FindDlg() = default;

// The target list is missing here because OnInitDialog attaches it with SubclassDlgItem.
void FindDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, SELECT_ALL, m_selectAll);
}

BOOL FindDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(FILE_RADIO, BST_CHECKED);
    CheckDlgButton(DATA_RADIO, BST_UNCHECKED);
    // fillTargets reads m_kind, so the kind has to be set before the list is filled.
    m_kind = FILE_SEARCH;
    m_targetList.SubclassDlgItem(TARGET_LIST, this);
    m_targetList.SetCheckStyle(BS_CHECKBOX);
    fillTargets();
    // With the root as current object, every row and the select-all box are ticked. Zero stands
    // for no current object and must not match a root id of 0.
    const bool all = m_currentObject != 0 && m_currentObject == targetlist::rootId();
    m_selectAll.SetCheck(all ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < m_targetList.GetCount(); ++i) {
        if (all || isPreselected(static_cast<unsigned>(m_targetList.GetItemData(i)))) {
            m_targetList.SetCheck(i, 1);
            // Without the root, the first matching row is the one ticked.
            if (!all)
                break;
        }
    }
    return TRUE;
}

void FindDlg::fillTargets()
{
    m_targetList.ResetContent();
    targetlist::addTargets(m_targetList, m_kind == DATA_SEARCH);
    for (int i = 0; i < m_targetList.GetCount(); ++i) {
        // Ticks are restored by the object id in the item data, since the same object can stand in
        // a different row for the other kind. m_remembered stays empty until the kind is first
        // changed.
        const auto id = static_cast<unsigned>(m_targetList.GetItemData(i));
        if (std::find(m_remembered.begin(), m_remembered.end(), id) != m_remembered.end())
            m_targetList.SetCheck(i, 1);
    }
}

bool FindDlg::isPreselected(unsigned objectId)
{
    // A row fits if it is the current object itself, or the first object in the tree of the type
    // that the current object's type depends on. An unknown current object or a type without such
    // a parent gives false.
    if (objectId == m_currentObject)
        return true;
    brisco::IPelna* current =
        brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(m_currentObject);
    if (!current)
        return false;
    const unsigned parentType = CommonFunction::getDependencyParentPelnaID(current->getType().pelnaID);
    if (parentType == 0)
        return false;
    brisco::PelnaIDFilter filter(parentType, true);
    brisco::NodeIterator walk(targetlist::hierarchy()->getRoot(), true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node && node->getReference() && node->getReference()->getID() == objectId;
}

void FindDlg::onKindChange(int kind)
{
    // The ticks must be read before fillTargets empties the list. They are taken afresh from the
    // rows on show, so a ticked object that the new list lacks is forgotten: switching back does
    // not tick it again.
    m_remembered.clear();
    for (int i = 0; i < m_targetList.GetCount(); ++i) {
        if (m_targetList.GetCheck(i))
            m_remembered.push_back(static_cast<unsigned>(m_targetList.GetItemData(i)));
    }
    m_kind = kind;
    m_selectAll.SetCheck(BST_UNCHECKED);
    fillTargets();
}

void FindDlg::onSelectAll()
{
    targetlist::checkAll(m_targetList, m_selectAll);
}


void FindDlg::OnOK()
{
    // The kind is read again from the radio button, so getKind() agrees with what was on screen at
    // OK.
    m_kind = IsDlgButtonChecked(DATA_RADIO) == BST_CHECKED ? DATA_SEARCH : FILE_SEARCH;
    GetDlgItemText(FIND_EDIT, m_findString);
    const std::string text = static_cast<const char*>(m_findString);
    if (text.empty()) {
        frameworkMessageBox(loadFrameworkString(NO_FIND_STRING), MB_OK);
        return;
    }
    std::list<unsigned> targets;
    // Select-all is passed on as the root id alone, not as one target per row.
    if (m_selectAll.GetCheck() == BST_CHECKED) {
        targets.push_back(targetlist::rootId());
    } else {
        for (int i = 0; i < m_targetList.GetCount(); ++i) {
            if (m_targetList.GetCheck(i))
                targets.push_back(static_cast<unsigned>(m_targetList.GetItemData(i)));
        }
        // At least one row must be ticked; otherwise the dialog stays open after the message.
        if (targets.empty()) {
            frameworkMessageBox(loadFrameworkString(NO_TARGET), MB_OK);
            return;
        }
    }
    // The bag receives newly allocated objects that this dialog does not delete. Without a bag the
    // dialog still closes with IDOK, and the caller can read just the kind.
    if (m_bag) {
        m_bag->setParameter("FindString", new std::string(text), nullptr);
        for (unsigned id : targets)
            m_bag->setTarget(new unsigned(id));
    }
    EndDialog(IDOK);
}

}  // namespace veltro
