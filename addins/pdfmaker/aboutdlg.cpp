#include "addins/pdfmaker/aboutdlg.h"

#include "addins/pdfmaker/pdfmakerids.h"
#include "platform/mfc/afxwin.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/controlstyles.h"

namespace pdfmaker {

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

CAboutDlg::~CAboutDlg()
{
    if (m_icon)
        DestroyIcon(m_icon);
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The template's icon control shows the tool's icon, as a Windows icon static loads its own.
    m_icon = LoadIcon(AfxGetResourceHandle(), IDR_MAINFRAME);
    if (CWnd* icon = GetDlgItem(IDC_ABOUT_ICON))
        icon->SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(m_icon), 0);
    return TRUE;
}

}  // namespace pdfmaker
