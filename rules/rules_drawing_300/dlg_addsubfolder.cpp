#include "rules/rules_drawing_300/dlg_addsubfolder.h"

#include "core/masters/schemadefstype.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/mainwindow.h"
#include "interfaces/verikit/charcheck.h"
#include "platform/mfc/cwnd.h"
#include "platform/text/cp932.h"
#include "platform/win/messagebox.h"
#include "rules/rules_drawing_300/drawinguitree.h"
#include "rules/rules_drawing_300/libraryids.h"

namespace rules_drawing_300 {

namespace {

constexpr int EDIT_NAME = 1009;
using drawing300ids::STATIC_LIMIT;
using drawing300ids::EDIT_SUMMARY;

constexpr UINT MSG_NO_NAME = 1000;
constexpr UINT MSG_NO_SUMMARY = 1001;
constexpr UINT MSG_SAME_NAME = 1002;
constexpr UINT MSG_PROHIBITED = 1003;
constexpr UINT PROHIBITED_CHARS = 1004;

constexpr unsigned NAME_LENGTH = 8;

std::string moduleString(UINT id)
{
    std::string text;
    brisco::MsgLoader(brisco::CoreMain::getSpecLibraryHandle(brisco::CoreMain::getActiveProductID(), SPEC_DRAWING))
        .loadMsg(id, text);
    return text;
}

std::string textOf(CWnd* control)
{
    CString text;
    if (control)
        control->GetWindowText(text);
    return static_cast<const char*>(text);
}

}  // namespace

CDlg_AddSubFolder::CDlg_AddSubFolder(CWnd* parent) : CDialog(IDD, parent) {}

CDlg_AddSubFolder::~CDlg_AddSubFolder() = default;

BOOL CDlg_AddSubFolder::OnInitDialog()
{
    CDialog::OnInitDialog();
    try {
        m_newFolder = m_name.empty();
        if (m_newFolder)
            m_subFolder = nullptr;
        else
            SetWindowText("追加サブフォルダの編集");
        const std::string kind =
            brisco::SchemaDefsType::getInputTypeString(brisco::SchemaDefsType::INPUT_HALF_ALNUM_UPPER);
        SetDlgItemText(STATIC_LIMIT, veltro::formatString("【名称入力制限】%s: %d 文字", kind.c_str(),
                                                          static_cast<int>(NAME_LENGTH)).c_str());
        SetDlgItemText(EDIT_NAME, m_name.c_str());
        SetDlgItemText(EDIT_SUMMARY, m_summary.c_str());
    } catch (...) {
    }
    return TRUE;
}

void CDlg_AddSubFolder::refuse(const std::string& text, int focusId)
{
    ::MessageBox(veltro::mainwindow::handle(), text.c_str(), getAppTitle().c_str(), MB_OK | MB_ICONERROR);
    if (CWnd* control = GetDlgItem(focusId))
        control->SetFocus();
}

void CDlg_AddSubFolder::OnOK()
{
    m_name = textOf(GetDlgItem(EDIT_NAME));
    m_summary = textOf(GetDlgItem(EDIT_SUMMARY));
    std::string message;
    if (m_name.empty())
        return refuse(moduleString(MSG_NO_NAME), EDIT_NAME);
    if (checkProhibitedChar(m_name))
        return refuse(veltro::formatString(moduleString(MSG_PROHIBITED).c_str(), moduleString(PROHIBITED_CHARS).c_str()),
                      EDIT_NAME);
    if (m_summary.empty())
        return refuse(moduleString(MSG_NO_SUMMARY), EDIT_SUMMARY);
    if (!CheckDataExpChar(m_name, brisco::SchemaDefsType::INPUT_HALF_ALNUM_UPPER, message))
        return refuse(message, EDIT_NAME);
    if (!CheckDataLenChar(m_name, NAME_LENGTH, message))
        return refuse(message, EDIT_NAME);
    if (!isUniqueName(m_name))
        return refuse(moduleString(MSG_SAME_NAME), EDIT_NAME);
    CDialog::OnOK();
}

std::string CDlg_AddSubFolder::getAppTitle()
{
    return applicationTitle();
}

bool CDlg_AddSubFolder::checkProhibitedChar(const std::string& name)
{
    const std::string prohibited = moduleString(PROHIBITED_CHARS);
    for (std::string_view character : cp932::characters(name)) {
        if (character.size() == 1 && prohibited.find(character[0]) != std::string::npos)
            return true;
    }
    return false;
}

bool CDlg_AddSubFolder::isUniqueName(const std::string& name)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::TreeNode* root = hierarchy->getRoot();
    brisco::IPelna* drawing = nullptr;
    for (brisco::TreeNode* top = root ? root->getFirstChild() : nullptr; top && !drawing; top = top->getNextSibling()) {
        if (typeOf(top->getReference()) == DRAWING_FOLDER)
            drawing = top->getReference();
    }
    if (!drawing)
        return false;
    for (brisco::IPelna* sub : childrenOfType(drawing, DRAWING_SUBFOLDER)) {
        if (sub != m_subFolder && sub->getName() == name)
            return false;
    }
    return true;
}

}  // namespace rules_drawing_300
