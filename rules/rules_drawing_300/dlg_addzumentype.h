#pragma once
// Dialog 102 of this module: the added drawing type of a drawing (name, abbreviation, summary),
// chosen among those registered for its work type or entered anew. OK registers or updates the
// entry in the master of added drawing types and appends the record's updates to the macro.

#include <string>

#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"

namespace brisco {
class IPelna;
}

namespace veltro {
class MacroCommand;
}

namespace rules_drawing_300 {

class CDlg_AddZumenType : public CDialog {
public:
    static constexpr UINT IDD = 102;

    explicit CDlg_AddZumenType(CWnd* parent = nullptr);
    ~CDlg_AddZumenType() override;

    void setMacroCommand(veltro::MacroCommand* macro) { m_macro = macro; }
    void setRecord(brisco::IPelna* record) { m_record = record; }
    // Before the dialog the record's values; after OK the entered ones.
    std::string m_name;
    std::string m_abbreviation;
    std::string m_workType;
    std::string m_summary;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnSelchangeName();
    void OnEditupdateName();

private:
    bool check();
    void refuse(const std::string& text, int focusId);
    bool isStandardType(const std::string& name, const std::string& abbreviation);
    // False when the master cannot be read or the user declines; the master is written otherwise.
    bool registerEntry(const std::string& name, const std::string& abbreviation, const std::string& summary);
    void appendUpdates();

    CComboBox m_names;
    CEdit m_abbreviationEdit;
    CEdit m_summaryEdit;
    brisco::IPelna* m_record = nullptr;
    veltro::MacroCommand* m_macro = nullptr;
};

}  // namespace rules_drawing_300
