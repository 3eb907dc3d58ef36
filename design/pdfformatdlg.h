#pragma once
// The PDF check settings dialog (template 101 of this library): which
// properties of the report PDF files are checked, and the size limit in MB.
// The caller makes this library the resource module while it runs.

#include "platform/mfc/cdialog.h"
#include "platform/mfc/cstring.h"

namespace tarnel {

class PDFFormatDlg : public CDialog {
public:
    // The options handed to SetCheckState; one byte each.
    struct CHK_OP {
        bool bShiori;
        bool bSecu;
        bool bSize;
        bool bThumb;
        bool bZoom;
    };

    static constexpr UINT IDD = 101;

    explicit PDFFormatDlg(CWnd* parent = nullptr);
    ~PDFFormatDlg() override;

    void SetCheckState(CHK_OP& options);

    BOOL m_bShiori = 1;
    BOOL m_bSize = 1;
    BOOL m_bThumb = 1;
    BOOL m_bZoom = 1;
    CString m_strSize;
    BOOL m_bSecu = 1;
    BOOL m_bAllOff = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    virtual void initSet();
    void OnOK() override;
    virtual void OnCheckSize();
    virtual void OnChkAlloff();
    virtual void OnCheckShiori();
    virtual void OnCheckThumb();
    virtual void OnCheckZoom();
    virtual void OnChkSecu();

private:
    void enableSizeEdit(bool enable);
    // A click on one of the five options clears "check nothing".
    void optionClicked();
    void warn(const char* text);
};

}  // namespace tarnel
