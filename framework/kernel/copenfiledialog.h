#pragma once
#include "platform/mfc/cfiledialog.h"

// The open-file dialog of the intermediate-file import, with the three import options:
// 0 overwrite everything, 1 overwrite nothing, 2 fill only the empty items.
class COpenFileDialog : public CFileDialog {
public:
    COpenFileDialog(BOOL openFileDialog, LPCSTR defaultExtension = nullptr, LPCSTR fileName = nullptr,
                    DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
                    CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // The option chosen when the dialog closed; 0 until then.
    int getImportOption() const { return m_importOption; }

protected:
    void OnDestroy() override;

private:
    int m_importOption = 0;
};
