#pragma once
// Dialog 147 "テンプレートの追加": the new template's name and what it starts
// from (an existing template of the record type, or "(新規作成)"). It checks
// the name and creates nothing.

#include <list>
#include <string>

#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"

namespace veltro {

class TemplateAddDlg : public CDialog {
public:
    static constexpr UINT IDD = 147;
    static constexpr int IDC_SOURCE = 1039;
    static constexpr int IDC_NAME = 1040;

    explicit TemplateAddDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    // Refuses a name that a listed template (or "(新規作成)") has, in any case.
    bool checkSameName(CString name);
    // Refuses a name with a character that a file name cannot hold, or "_".
    bool checkFileNameString(CString name);

    std::string m_sourceName;
    std::string m_templateName;
    std::list<std::string> m_templateNames;
    CComboBox m_sourceCombo;
    CEdit m_nameEdit;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
};

}  // namespace veltro
