#pragma once
// Dialog 100: the tool's version, shown from its window menu.

#include "platform/mfc/cdialog.h"

namespace pdfmaker {

class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override;
    BOOL OnInitDialog() override;

private:
    HICON m_icon = nullptr;
};

}  // namespace pdfmaker
