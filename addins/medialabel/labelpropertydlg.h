#pragma once
// Dialog 129 "プロパティ": position and size (millimetres), name, font, alignment and border of
// one control; its data exchange does all the work.

#include "addins/medialabel/labellayout.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"

namespace Label {

class CLabelPropertyDlg : public CDialog {
public:
    explicit CLabelPropertyDlg(CWnd* parent);
    // The control edited in place on OK (not owned).
    void setControl(CLabelLayoutCtrl* control) { m_control = control; }
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void fillFonts();

    CEdit m_nameEdit;
    CComboBox m_fontList;
    double m_top = 0, m_left = 0, m_height = 0, m_width = 0;
    int m_fontSize = 0;
    int m_alignment = 0;
    int m_border = 0;
    CString m_name;
    CLabelLayoutCtrl* m_control = nullptr;
};

}  // namespace Label
