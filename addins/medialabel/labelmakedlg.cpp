/*
 * Lets the user choose a label type and a medium, and derives from them the layout file that is
 * printed, edited or used for a text file. The types come from the product's definition master,
 * which is read afresh whenever the list, the buttons or the file name need it. The product and
 * the layout must be set before the dialog runs. Each saving data exchange stores the medium and
 * rebuilds the file name, so handlers call UpdateData(TRUE) before they use either. The layout
 * object is shared with the layout dialog, and its contents outlive that dialog.
 */
#include "addins/medialabel/labelmakedlg.h"

#include <list>

#include "addins/medialabel/labellayout.h"
#include "addins/medialabel/labellayoutdlg.h"
#include "addins/medialabel/labeltext.h"
#include "addins/medialabel/medialabelids.h"
#include "addins/medialabel/virusscansoft.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/runtime/coremain.h"
#include "platform/mfc/cfiledialog.h"
#include "framework/kernel/waitcursor.h"
#include "platform/win/messagebox.h"
#include "platform/win/path.h"

namespace Label {

namespace {

constexpr unsigned LABEL_DEFINITION_MASTER = 84;
const char* const CAPTION = "ラベル作成";

std::string confFolder(unsigned productId)
{
    return pelna::path::join(brisco::CoreMain::getMasterPath(productId), "conf");
}

}  // namespace

// Clears the output first, so a failure leaves it empty. A readable master without matching rows
// still returns true, also with an empty list.
bool readLabelTypes(unsigned productId, const std::string& definitionPath, std::vector<LabelType>& types)
{
    types.clear();
    brisco::IMaster master({productId, LABEL_DEFINITION_MASTER});
    if (!master.load(definitionPath, false))
        return false;
    brisco::CommonMasterOperator definition(&master, false);
    if (!definition.initData())
        return false;
    std::vector<brisco::MasterData> rows;
    definition.getData(rows, "", "ラベルタイプ");
    for (const brisco::MasterData& row : rows) {
        LabelType type;
        type.name = row.getParam(brisco::CommonMasterOperator::PRT_DISP).toString();
        std::list<brisco::MasterItem> conditions;
        row.getParam(brisco::CommonMasterOperator::PRT_CONDITION, conditions);
        for (const brisco::MasterItem& condition : conditions)
            type.conditions.push_back(condition.toString());
        // Master order is kept, because callers use the position in this vector as the type's
        // identity.
        types.push_back(type);
    }
    return true;
}

// An empty file name is accepted and leaves the middle line of the message blank.
std::string layoutProblemMessage(const CString& fileName)
{
    return std::string("印刷情報の取得に失敗しました。\n") + fileName.GetString() + " " + "\nを確認して下さい。\n";
}

CLabelMakeDlg::CLabelMakeDlg(const CString& prefix, CWnd* parent) : CDialog(IDD_LABEL_MAKE, parent), m_prefix(prefix) {}

void CLabelMakeDlg::DoDataExchange(CDataExchange* exchange)
{
    CDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_TYPE_LIST, m_typeList);
    if (exchange->m_bSaveAndValidate) {
        // Anything but a checked MO button counts as medium 0.
        m_medium = IsDlgButtonChecked(IDC_MEDIUM_MO) == BST_CHECKED ? 1 : 0;
    } else {
        CheckDlgButton(IDC_MEDIUM_CD, m_medium == 0 ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(IDC_MEDIUM_MO, m_medium == 1 ? BST_CHECKED : BST_UNCHECKED);
    }
    // Built on the first exchange, which the base OnInitDialog() triggers, so it is ready when the
    // type list is read. It is kept from then on, and a later change of product would not alter
    // it.
    if (m_definitionPath.empty())
        m_definitionPath = pelna::path::join(confFolder(m_productId), "medialabel.xml");
    // Comes last because the name depends on the medium, the list and the definition path set
    // above.
    if (exchange->m_bSaveAndValidate)
        MakeLayoutFileName();
}

BOOL CLabelMakeDlg::OnInitDialog()
{
    // Must come first: it attaches the type list and sets the definition path that the calls below
    // rely on.
    CDialog::OnInitDialog();
    const CVirusScanSoft scanner;
    m_layout->SetData("ウイルス対策ソフト名", scanner.GetSoftName());
    m_layout->SetData("ウイルス定義", scanner.GetDefDate());
    for (const char* key : {"YearJ", "Month", "Count"})
        m_layout->SetData(key, "");
    InitTypeList();
    EnableMediaButtons();
    // Runs after the list has its selection, so the dialog opens with a file name already derived.
    OnTypeChanged();
    return TRUE;
}

void CLabelMakeDlg::InitTypeList()
{
    std::vector<LabelType> types;
    if (!readLabelTypes(m_productId, m_definitionPath, types))
        return;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int item = m_typeList.AddString(types[i].name.c_str());
        // The item carries its index in the types, so the lookup does not depend on where the list
        // places the entry.
        m_typeList.SetItemData(item, i);
    }
    m_typeList.SetCurSel(0);
}

// A medium is available when the conditions of at least one type contain its letters, in capitals.
// Conditions "CD.ini" and "MO.ini" enable both buttons. If the master can't be read, the buttons
// keep their state.
void CLabelMakeDlg::EnableMediaButtons()
{
    std::vector<LabelType> types;
    if (!readLabelTypes(m_productId, m_definitionPath, types))
        return;
    bool cd = false, mo = false;
    for (const LabelType& type : types)
        for (const std::string& condition : type.conditions) {
            cd = cd || condition.find("CD") != std::string::npos;
            mo = mo || condition.find("MO") != std::string::npos;
        }
    GetDlgItem(IDC_MEDIUM_CD)->EnableWindow(cd);
    GetDlgItem(IDC_MEDIUM_MO)->EnableWindow(mo);
}

void CLabelMakeDlg::MakeLayoutFileName()
{
    // No type selected, or a type without a layout for the medium: no file name, which every
    // caller reports as a layout that can't be read.
    m_fileName = "";
    std::vector<LabelType> types;
    const int selected = m_typeList.GetCurSel();
    if (selected < 0 || !readLabelTypes(m_productId, m_definitionPath, types))
        return;
    const auto index = static_cast<std::size_t>(m_typeList.GetItemData(selected));
    // The medium is the position in the type's conditions. A type with one condition has none at
    // position 1, so choosing MO leaves the name empty.
    if (index >= types.size() || static_cast<std::size_t>(m_medium) >= types[index].conditions.size())
        return;
    // With prefix "Label", medium 1 and conditions "CD.ini" and "MO.ini", the name is
    // "Label_MO.ini" in the conf folder.
    m_fileName = pelna::path::join(confFolder(m_productId),
                                   std::string(m_prefix.GetString()) + "_" + types[index].conditions[static_cast<std::size_t>(m_medium)])
                     .c_str();
}

BOOL CLabelMakeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_EDIT_LAYOUT: OnEdit(); return TRUE;
    case IDC_TEXT_OUTPUT: OnTextOutput(); return TRUE;
    case IDC_MEDIUM_CD:
    case IDC_MEDIUM_MO: OnTypeChanged(); return TRUE;
    case IDC_TYPE_LIST:
        // The list sends other notifications under the same id, and only a changed selection needs
        // a new file name.
        if (HIWORD(wParam) == CBN_SELCHANGE)
            UpdateData(TRUE);
        return TRUE;
    default: return CDialog::OnCommand(wParam, lParam);
    }
}

// The exchange comes first so that the test sees the medium just clicked. Text output is offered
// for medium 0 alone.
void CLabelMakeDlg::OnTypeChanged()
{
    UpdateData(TRUE);
    GetDlgItem(IDC_TEXT_OUTPUT)->EnableWindow(m_medium == 0);
}

void CLabelMakeDlg::OnEdit()
{
    UpdateData(TRUE);
    CLabelLayoutDlg dialog(this);
    dialog.setFileName(m_fileName);
    // Both dialogs work on the same object, so what is loaded or edited there stays after it
    // closes.
    dialog.setLayout(m_layout);
    dialog.DoModal();
}

void CLabelMakeDlg::OnOK()
{
    // A layout that already holds controls is used as it stands. An empty one is loaded now, and
    // on failure the dialog stays open for another choice.
    if (m_layout->GetControlCount() == 0) {
        UpdateData(TRUE);
        if (m_fileName.IsEmpty() || !m_layout->Load(m_fileName)) {
            MessageBox(layoutProblemMessage(m_fileName).c_str(), CAPTION, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    EndDialog(IDOK);
}

void CLabelMakeDlg::OnTextOutput()
{
    UpdateData(TRUE);
    // A save dialog: the file need not exist yet.
    CFileDialog dialog(FALSE, ".txt", "LabelData.txt", OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                       "テキストファイル(*.txt)|*.txt|", GetParent());
    dialog.m_ofn.lpstrTitle = "ラベルデータの保存";
    if (dialog.DoModal() != IDOK)
        return;
    const veltro::WaitCursor wait;
    // Loads the chosen layout file into the shared layout as part of writing the text.
    const LabelTextResult result =
        writeLabelText(*m_layout, m_fileName.GetString(), m_productId,
                       pelna::path::join(confFolder(m_productId), "LabelText.xml"), dialog.GetPathName().GetString());
    if (result == LabelTextResult::CannotCreate)
        MessageBox("ファイルの作成に失敗しました。", CAPTION, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace Label
