#pragma once
// Dialog 198 "フォルダ新規作成": asks for the name of a new folder. It only
// collects the name, as typed; the caller makes the folder.

#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cstring.h"

namespace veltro {

class CreateFolderDlg : public CDialog {
public:
    static constexpr UINT IDD = 198;

    explicit CreateFolderDlg(CWnd* parent = nullptr);
    ~CreateFolderDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // After IDOK: the name as typed, possibly empty.
    CString m_folderName;

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CEdit m_nameEdit;
};

}  // namespace veltro
