#pragma once
// Dialog 173 "Pelnaアシストの開始": the first task of a session (a new project, a project file,
// delivery media) as three picture buttons, and whether the guide shows at the next start. The
// template lies in the framework library: the caller makes it the resource module.

#include "framework/kernel/csxbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgdiobject.h"

namespace veltro {

class StartGuideDlg : public CDialog {
public:
    static constexpr UINT IDD = 173;
    static constexpr int IDC_NEW = 1036;
    static constexpr int IDC_OPEN = 1062;
    static constexpr int IDC_READ = 1063;
    static constexpr int IDC_SHOW_NEXT = 1064;
    static constexpr int IDC_NEW_TEXT = 1066;
    static constexpr int IDC_OPEN_TEXT = 1067;
    static constexpr int IDC_READ_TEXT = 1068;

    explicit StartGuideDlg(CWnd* parent = nullptr);
    ~StartGuideDlg() override;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;

    // The command of the button that ended the dialog (after IDOK).
    unsigned chosenCommand() const { return m_chosen; }
    // The check box as it stood when the dialog ended.
    bool showNextTime() const { return m_showNext; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCancel() override;

private:
    void choose(int button);

    CSXButton m_new;
    CSXButton m_open;
    CSXButton m_read;
    CFont m_captionFont;
    unsigned m_chosen = 0;
    bool m_showNext = true;
};

}  // namespace veltro
