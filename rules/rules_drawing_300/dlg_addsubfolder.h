#pragma once
// Dialog 101 of this module: the name and summary of a drawing sub-folder, new or edited.

#include <string>

#include "platform/mfc/cdialog.h"

namespace brisco {
class IPelna;
}

namespace rules_drawing_300 {

class CDlg_AddSubFolder : public CDialog {
public:
    static constexpr UINT IDD = 101;

    explicit CDlg_AddSubFolder(CWnd* parent = nullptr);
    ~CDlg_AddSubFolder() override;

    // The sub-folder being edited; null when adding.
    brisco::IPelna* m_subFolder = nullptr;
    // Set at start when the dialog opened with an empty name.
    bool m_newFolder = false;
    std::string m_name;
    std::string m_summary;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

    static std::string getAppTitle();
    // The characters of string 1004 the name holds, checked character by character.
    static bool checkProhibitedChar(const std::string& name);
    // No other sub-folder of the DRAWING folder has this name.
    bool isUniqueName(const std::string& name);

private:
    void refuse(const std::string& text, int focusId);
};

}  // namespace rules_drawing_300
