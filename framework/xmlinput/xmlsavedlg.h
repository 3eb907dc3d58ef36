#pragma once
#include "platform/mfc/cfiledialog.h"

namespace veltro {

// The save dialog of the XML preview: the common save dialog with the
// character encoding of the saved file and whether its DTD and style sheet
// are saved beside it.
class XMLSaveDlg : public CFileDialog {
public:
    enum Encoding { SHIFT_JIS = 0, UTF16 = 1 };

    XMLSaveDlg(BOOL openFileDialog, LPCSTR defaultExtension = nullptr, LPCSTR fileName = nullptr,
               DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    // The user's choices once the dialog answered OK.
    int getEncodingIndex() const { return m_encodingIndex; }
    bool withDTD() const { return m_withDTD; }
    bool withStyleSheet() const { return m_withStyleSheet; }

protected:
    void OnDestroy() override;

private:
    int m_encodingIndex = SHIFT_JIS;
    bool m_withDTD = false;
    bool m_withStyleSheet = false;
};

}  // namespace veltro
