#include "framework/dialogs/datacheckdlg.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "framework/dialogs/targetlist.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/module.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

constexpr int CHECK_SELECT_ALL = 1024;
constexpr int CHECK_TARGET_LIST = 1023;
constexpr int ADJUST_WIDTH = 1025;
using frameworkids::CLEAR_RESULTS;
constexpr unsigned ADJUST_CHARACTERS = 32871;
using frameworkids::USER_FOLDER_TYPE;
using frameworkids::CHECK_RESULT_OBSERVER;

const pelna::DialogResources datacheckDialogs(PELNA_THIS_MODULE(), {
    {DataCheckDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 231;
         dialog.cy = 177;
         dialog.caption = "データチェック";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         dialog.items = {
             {WC_BUTTON, "チェック対象の選択", -1, child | BS_GROUPBOX, 0, 7, 7, 217, 116},
             {WC_BUTTON, "全てチェック対象にする", CHECK_SELECT_ALL, child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 14, 19, 140, 10},
             {WC_LISTBOX, "", CHECK_TARGET_LIST,
              child | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY, 0, 14, 32,
              203, 84},
             {WC_BUTTON, "オプション", -1, child | BS_GROUPBOX, 0, 7, 127, 160, 43},
             {WC_BUTTON, "全角半角文字を調整する", ADJUST_WIDTH, child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 14, 139, 140, 10},
             {WC_STATIC, "全角半角の入力ミスを自動調整します。", -1, child | SS_LEFT, 0, 14, 153, 150, 10},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 174, 135, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 174, 156, 50, 14},
         };
         return dialog;
     }()},
});


brisco::IPelna* objectOf(unsigned id)
{
    return brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID)->getIPelna(id);
}

// The first object of the type below `start` in tree order; null when there is none.
brisco::IPelna* firstOfType(unsigned pelnaId, brisco::TreeNode* start)
{
    if (!start)
        return nullptr;
    brisco::PelnaIDFilter filter(pelnaId, true);
    brisco::NodeIterator walk(start, true, &filter);
    brisco::TreeNode* node = walk.getNext();
    return node ? node->getReference() : nullptr;
}

// A request to the command target, which takes over the bag; kept only when no main window takes it.
void sendToMainWindow(unsigned id, CommandParameter* bag)
{
    HWND main = mainwindow::handle();
    if (!main) {
        delete bag;
        return;
    }
    ::SendMessage(main, WM_USER, id, reinterpret_cast<LPARAM>(bag));
}

}  // namespace

DataCheckDlg::DataCheckDlg(CWnd* parent) : CDialog(IDD, parent)
{
    mapCommand(CHECK_SELECT_ALL, [this] { onSelectAll(); });
    mapControlNotify(CHECK_TARGET_LIST, CLBN_CHKCHANGE, [this] { targetlist::followRows(m_targetList, m_selectAll); });
}

DataCheckDlg::~DataCheckDlg() = default;

void DataCheckDlg::setPreselection(unsigned objectId)
{
    m_preselection = objectId;
}

std::list<unsigned>& DataCheckDlg::getTargets()
{
    return m_targets;
}

void DataCheckDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, CHECK_SELECT_ALL, m_selectAll);
}

BOOL DataCheckDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_targetList.SubclassDlgItem(CHECK_TARGET_LIST, this);
    m_targetList.SetCheckStyle(BS_CHECKBOX);
    m_targetList.ResetContent();
    fillTargets();
    const bool all = m_preselection != 0 && m_preselection == targetlist::rootId();
    m_selectAll.SetCheck(all ? BST_CHECKED : BST_UNCHECKED);
    bool preselected = false;
    for (int i = 0; i < m_targetList.GetCount(); ++i) {
        const bool check = all || (!preselected && isPreselected(static_cast<unsigned>(m_targetList.GetItemData(i))));
        preselected = preselected || check;
        m_targetList.SetCheck(i, check ? 1 : 0);
    }
    return TRUE;
}

void DataCheckDlg::fillTargets()
{
    targetlist::addTargets(m_targetList, true);
}

bool DataCheckDlg::isPreselected(unsigned objectId)
{
    if (objectId == m_preselection)
        return true;
    brisco::IPelna* selected = objectOf(m_preselection);
    if (!selected)
        return false;
    const unsigned parentType = CommonFunction::getDependencyParentPelnaID(selected->getType().pelnaID);
    if (parentType == 0)
        return false;
    brisco::IPelna* parent = firstOfType(parentType, targetlist::hierarchy()->getRoot());
    return parent && parent->getID() == objectId;
}

void DataCheckDlg::onSelectAll()
{
    targetlist::checkAll(m_targetList, m_selectAll);
}


void DataCheckDlg::appendWithDependencies(unsigned objectId, brisco::SpecDefMasterOperator* specDef)
{
    m_targets.push_back(objectId);
    brisco::IPelna* object = objectOf(objectId);
    if (!object || !specDef)
        return;
    const unsigned type = object->getType().pelnaID;
    brisco::MasterData entry = specDef->getSpecDataByPelnaID(type);
    const std::string spec =
        entry.isNull() ? std::string() : entry.getParam(brisco::SpecDefMasterOperator::MFM_SPEC).toString();
    std::unique_ptr<brisco::IMaster> structure(specDef->getStructMaster(type));
    if (!structure)
        return;
    brisco::StructMasterOperator kinds(structure.get(), false);
    if (!kinds.initData() || kinds.getDependency(spec) == 0)
        return;
    std::vector<brisco::StructMasterOperator::DependSpec> dependencies;
    kinds.getDependency(spec, dependencies);
    for (const auto& dependency : dependencies) {
        if (brisco::IPelna* found = firstOfType(dependency.id, targetlist::hierarchy()->getRoot()))
            m_targets.push_back(found->getID());
    }
}

void DataCheckDlg::appendGuidelinesInside(unsigned objectId, brisco::SpecDefMasterOperator* specDef)
{
    brisco::IPelna* object = objectOf(objectId);
    // A walk from a node without children would go on with its siblings.
    if (!specDef || !object || !object->getTreeMainRef() || !object->getTreeMainRef()->getFirstChild())
        return;
    brisco::NodeIterator walk(object->getTreeMainRef(), true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* inside = node->getReference();
        if (!inside || inside == object || !inside->hasRole(brisco::ROLE_REGULATIONFOLDER) ||
            specDef->getSpecDataByPelnaID(inside->getType().pelnaID).isNull())
            continue;
        if (std::find(m_targets.begin(), m_targets.end(), inside->getID()) == m_targets.end())
            m_targets.push_back(inside->getID());
    }
}

void DataCheckDlg::OnOK()
{
    const unsigned product = brisco::CoreMain::getActiveProductID();
    auto* clear = new CommandParameter({product, CLEAR_RESULTS, 0});
    clear->setParameter("ResultAllClear", new bool(false), nullptr);
    clear->setParameter("ObserverType", new int(CHECK_RESULT_OBSERVER), nullptr);
    sendToMainWindow(CLEAR_RESULTS, clear);

    m_targets.clear();
    auto* masters =
        brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    brisco::SpecDefMasterOperator specDef(masters->getMaster({product, brisco::MT_SPECDEF}), false);
    brisco::SpecDefMasterOperator* guidelines = specDef.initData() ? &specDef : nullptr;
    for (int i = 0; i < m_targetList.GetCount(); ++i) {
        if (!m_targetList.GetCheck(i))
            continue;
        const auto id = static_cast<unsigned>(m_targetList.GetItemData(i));
        appendWithDependencies(id, guidelines);
        appendGuidelinesInside(id, guidelines);
    }
    if (brisco::IPelna* users = firstOfType(USER_FOLDER_TYPE, targetlist::hierarchy()->getRoot()))
        m_targets.push_back(users->getID());

    if (IsDlgButtonChecked(ADJUST_WIDTH) == BST_CHECKED) {
        for (unsigned id : m_targets) {
            auto* adjust = new CommandParameter({product, ADJUST_CHARACTERS, 0});
            adjust->setTarget(new unsigned(id));
            sendToMainWindow(ADJUST_CHARACTERS, adjust);
        }
    }
    EndDialog(IDOK);
}

}  // namespace veltro
