#include "framework/dialogs/insertfromdlg.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "core/masters/commonfunction.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/rules/mediumfiles.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/masterrows.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"
#include "platform/win/path.h"

namespace veltro {

namespace path = pelna::path;
using brisco::ImageLoadMasterOperator;
using brisco::MasterData;
using brisco::SpecDefMasterOperator;

namespace {

constexpr int OPTION_GROUP = -1;

const pelna::DialogResources insertfromDialogs(PELNA_THIS_MODULE(), {
    {InsertFromDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 195;
         dialog.cy = 227;
         dialog.caption = "読込フォルダの選択";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         dialog.items = {
             {WC_LISTBOX, "", InsertFromDlg::IDC_LIST_SELECTFOLDER,
              child | WS_TABSTOP | WS_BORDER | WS_VSCROLL | 0x4151, 0, 7, 7, 181, 137},
             {WC_BUTTON, "読込オプション", OPTION_GROUP, child | BS_GROUPBOX, 0, 7, 150, 181, 46},
             {WC_BUTTON, "属性データを全て上書きする", InsertFromDlg::IDC_RADIO_INSERT1,
              child | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, 15, 162, 165, 10},
             {WC_BUTTON, "未入力データのみ読込む", InsertFromDlg::IDC_RADIO_INSERT2, child | BS_AUTORADIOBUTTON, 0, 15,
              178, 165, 10},
             {WC_BUTTON, "OK", IDOK, child | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, 84, 206, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 138, 206, 50, 14},
         };
         return dialog;
     }()},
});

// A guideline kind's structure master with its reader; both empty when the kind has none.
struct Structure {
    std::unique_ptr<brisco::IMaster> master;
    std::unique_ptr<brisco::StructMasterOperator> versions;
};

Structure structureOf(unsigned id)
{
    Structure structure;
    auto specs = openMaster<SpecDefMasterOperator>(brisco::MT_SPECDEF);
    if (!specs)
        return structure;
    structure.master.reset(specs->getStructMaster(id));
    if (structure.master)
        structure.versions = std::make_unique<brisco::StructMasterOperator>(structure.master.get(), false);
    return structure;
}

}  // namespace

InsertFromDlg::InsertFromDlg(CWnd* parent) : CDialog(IDD, parent)
{
    m_info.flag = true;
    mapControlNotify(IDC_LIST_SELECTFOLDER, LBN_SELCHANGE, [this] { OnSelchangeListSelectfolder(); });
    mapCommand(IDC_RADIO_INSERT1, [this] { OnRadioInsert1(); });
    mapCommand(IDC_RADIO_INSERT2, [this] { OnRadioInsert2(); });
}

InsertFromDlg::~InsertFromDlg() = default;

BOOL InsertFromDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    initselectList();
    initOptionRadio();
    return TRUE;
}

bool InsertFromDlg::initselectList()
{
    m_list.SubclassDlgItem(IDC_LIST_SELECTFOLDER, this);
    m_list.SetCheckStyle(BS_AUTOCHECKBOX);
    const bool listed = listupSelectFolder();
    for (int i = 0; i < m_list.GetCount(); ++i)
        m_list.SetCheck(i, 1);
    return listed;
}

bool InsertFromDlg::initOptionRadio()
{
    CheckDlgButton(IDC_RADIO_INSERT1, BST_CHECKED);
    CheckDlgButton(IDC_RADIO_INSERT2, BST_UNCHECKED);
    m_info.flag = true;
    return true;
}

std::string InsertFromDlg::getFolderPath() const
{
    return path::parent(m_path);
}

bool InsertFromDlg::listupSelectFolder()
{
    auto specs = openMaster<SpecDefMasterOperator>(brisco::MT_SPECDEF);
    if (!specs)
        return false;
    std::vector<unsigned> ids;
    for (unsigned i = 1; i <= specs->getCount(); ++i)
        ids.push_back(number(specs->indexOf(i), SpecDefMasterOperator::MFM_PELNAID));
    auto loads = openMaster<ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!loads)
        return false;
    std::map<unsigned, std::string> found;
    // The master holds an entry per version of a file: the file is listed, and read, once.
    std::set<Entry> listed;
    for (unsigned id : ids) {
        std::vector<MasterData> entries;
        loads->getSpecs(entries, id);
        for (MasterData& entry : entries) {
            const std::string fileName = field(entry, ImageLoadMasterOperator::LOADMAP_FILENAME);
            const std::string folderName = field(entry, ImageLoadMasterOperator::LOADMAP_FOLDERNAME);
            if (const unsigned parent = getDependencyParent(entry)) {
                const auto parentPath = found.find(parent);
                if ((parentPath != found.end() && !parentPath->second.empty()) || !isSingleLoad(entry))
                    continue;
            }
            std::string relative;
            if (!folderName.empty() && m_info.mode != 1)
                relative = path::fromWindows(folderName);
            const std::string file = brisco::mediumfiles::locate(getFolderPath(), path::join(relative, fileName));
            if (file.empty() || !listed.insert({id, file}).second)
                continue;
            found[id] = file;
            const std::string name = field(specs->getSpecDataByPelnaID(id), SpecDefMasterOperator::MFM_NAME);
            const int line = m_list.AddString(formatString("%s (%s)", fileName.c_str(), name.c_str()).c_str());
            m_entries.push_back(std::make_unique<Entry>(id, file));
            m_list.SetItemData(line, reinterpret_cast<DWORD_PTR>(m_entries.back().get()));
        }
    }
    return true;
}

unsigned InsertFromDlg::getDependencyParent(MasterData& entry)
{
    const unsigned id = number(entry, ImageLoadMasterOperator::LOADMAP_ID);
    Structure structure = structureOf(id);
    if (!structure.versions)
        return 0;
    const unsigned parent = structure.versions->getDependency(field(entry, ImageLoadMasterOperator::LOADMAP_SPEC));
    return parent == id ? 0 : parent;
}

bool InsertFromDlg::isSingleLoad(MasterData& entry)
{
    Structure structure = structureOf(number(entry, ImageLoadMasterOperator::LOADMAP_ID));
    return structure.versions &&
           structure.versions->isLoadDependency(field(entry, ImageLoadMasterOperator::LOADMAP_SPEC));
}

std::string InsertFromDlg::getSpecTag(unsigned id)
{
    auto specs = openMaster<SpecDefMasterOperator>(brisco::MT_SPECDEF);
    if (!specs)
        return {};
    const MasterData entry = specs->getSpecDataByPelnaID(id);
    return entry.isNull() ? std::string() : field(entry, SpecDefMasterOperator::MFM_SPEC);
}

int InsertFromDlg::getIndexByPelnaID(unsigned id, std::string spec)
{
    auto loads = openMaster<ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!loads)
        return -1;
    const std::string wanted = std::to_string(id);
    for (unsigned i = 1; i <= loads->getCount(); ++i) {
        const MasterData entry = loads->indexOf(i);
        if (field(entry, ImageLoadMasterOperator::LOADMAP_ID) == wanted &&
            field(entry, ImageLoadMasterOperator::LOADMAP_SPEC) == spec)
            return static_cast<int>(i);
    }
    return -1;
}

void InsertFromDlg::OnSelchangeListSelectfolder()
{
    const int line = m_list.GetCurSel();
    if (line >= 0)
        m_list.SetCheck(line, m_list.GetCheck(line) ? 0 : 1);
}

void InsertFromDlg::OnRadioInsert1()
{
    m_info.flag = true;
}

void InsertFromDlg::OnRadioInsert2()
{
    m_info.flag = false;
}

void InsertFromDlg::appendBeside(const std::string& parentFile, unsigned id, const MasterData& load)
{
    // The dependent's folder sits beside its parent's; only its last part counts.
    const std::string folderName = path::fromWindows(field(load, ImageLoadMasterOperator::LOADMAP_FOLDERNAME));
    const std::string candidate = brisco::mediumfiles::locate(
        path::parent(parentFile), path::join(path::fileName(folderName), field(load, ImageLoadMasterOperator::LOADMAP_FILENAME)));
    const Entry entry{id, candidate};
    if (!candidate.empty() && std::find(m_info.files.begin(), m_info.files.end(), entry) == m_info.files.end())
        m_info.files.push_back(entry);
}

void InsertFromDlg::appendKindsBelow(ImageLoadMasterOperator& loads)
{
    // Every kind the medium holds below a file read goes with it: a project read into that has no
    // folder of one refuses the read, a read without a project makes one with its guidelines.
    // The files read so far, each of which may have kinds below it; those appended here come
    // after the file they depend on, so that each is read after its parent.
    for (auto at = m_info.files.begin(); at != m_info.files.end(); ++at) {
        const Entry parent = *at;
        for (unsigned i = 1; i <= loads.getCount(); ++i) {
            const MasterData load = loads.indexOf(i);
            if (number(load, ImageLoadMasterOperator::LOADMAP_DEPENDENCY) == parent.first)
                appendBeside(parent.second, number(load, ImageLoadMasterOperator::LOADMAP_ID), load);
        }
    }
}

void InsertFromDlg::OnOK()
{
    auto specs = openMaster<SpecDefMasterOperator>(brisco::MT_SPECDEF);
    auto loads = openMaster<ImageLoadMasterOperator>(brisco::MT_IMAGELOAD);
    if (!specs || !loads)
        return;
    bool checked = false;
    for (int line = 0; line < m_list.GetCount(); ++line) {
        if (!m_list.GetCheck(line))
            continue;
        checked = true;
        const Entry& entry = *reinterpret_cast<Entry*>(m_list.GetItemData(line));
        m_info.files.push_back(entry);
        Structure structure = structureOf(entry.first);
        const std::string spec = getSpecTag(entry.first);
        if (!structure.versions || structure.versions->getDependency(spec) == 0)
            continue;
        std::vector<brisco::StructMasterOperator::DependSpec> dependents;
        structure.versions->getDependency(spec, dependents);
        for (const auto& dependent : dependents) {
            if (specs->getSpecDataByPelnaID(dependent.id).isNull())
                continue;
            const unsigned parent = CommonFunction::getDependencyParentPelnaID(dependent.id);
            const std::string* parentPath = nullptr;
            for (const Entry& listed : m_info.files) {
                if (listed.first == parent) {
                    parentPath = &listed.second;
                    break;
                }
            }
            if (!parentPath)
                continue;
            const int index = getIndexByPelnaID(dependent.id, getSpecTag(dependent.id));
            if (index < 0)
                continue;
            appendBeside(*parentPath, dependent.id, loads->indexOf(static_cast<unsigned>(index)));
        }
    }
    appendKindsBelow(*loads);
    if (!checked) {
        ::MessageBox(m_hWnd, "読込むフォルダが選択されていません。", "", MB_ICONWARNING | MB_OK);
        return;
    }
    EndDialog(IDOK);
}

}  // namespace veltro
