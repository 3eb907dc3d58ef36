#pragma once
// Dialog 130 "レイアウト": the preview of one label; a click selects a control, "表示設定" (or a
// double click) edits it, "ページ設定" the sheet, "保存" writes the layout file, "印刷" prints.

#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cwnd.h"

namespace Label {

class CLabelLayout;
class CLabelLayoutDlg;

// The label area of the layout dialog: a child window over the dialog's client area above the
// buttons, at the dialog's own coordinates, which draws the label and hands its clicks on.
class CLabelPreview : public CWnd {
public:
    explicit CLabelPreview(CLabelLayoutDlg& owner) : m_owner(owner) {}
    void OnPaint() override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;

private:
    CLabelLayoutDlg& m_owner;
};

class CLabelLayoutDlg : public CDialog {
public:
    explicit CLabelLayoutDlg(CWnd* parent);

    void setFileName(const CString& fileName) { m_fileName = fileName; }
    void setLayout(CLabelLayout* layout) { m_layout = layout; }
    int selected() const { return m_selected; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    // Draws the label area as the preview shows it.
    void paintLabel(CDC& dc);
    CLabelPreview& preview() { return m_preview; }
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnDisplaySettings();
    void OnPageSettings();
    void OnPrint();
    void OnSave();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    CSize pixelsPerInch();
    void sizeForLabel(bool centre);

    void placePreview(int cx, int cy);

    CButton m_displaySettings;
    CLabelPreview m_preview{*this};
    CString m_fileName;
    int m_selected = -1;
    CLabelLayout* m_layout = nullptr;
};

}  // namespace Label
