#pragma once
// Dialog 167: while a whole image is read, asks for the index file of the next medium. The caller
// sets the medium number, the path of the index file just read and the browse filter, and after
// IDOK takes the path. A path that names nothing is refused in the dialog itself.

#include <string>

#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cstatic.h"

namespace veltro {

class ImageReadSelectDlg : public CDialog {
public:
    static constexpr UINT IDD = 167;
    static constexpr int IDC_BROWSE = 1058;
    static constexpr int IDC_PATH = 1059;
    static constexpr int IDC_PROMPT = 1060;

    explicit ImageReadSelectDlg(CWnd* parent = nullptr);
    ~ImageReadSelectDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    unsigned m_mediaNum = 0;
    std::string m_path;
    std::string m_filter;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnBtnFileSelect();

    CStatic m_prompt;
    CEdit m_pathEdit;
};

}  // namespace veltro
