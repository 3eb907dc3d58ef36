#pragma once
// Dialog 128 "設定": margins, rows and columns, gaps and label size of a layout (millimetres).

#include "platform/mfc/cdialog.h"

namespace Label {

class CLabelLayout;

class CLabelSettingDlg : public CDialog {
public:
    explicit CLabelSettingDlg(CWnd* parent);
    void setLayout(CLabelLayout* layout) { m_layout = layout; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    double m_top = 0, m_bottom = 0, m_left = 0, m_right = 0;
    double m_rowSpace = 0, m_colSpace = 0, m_width = 0, m_height = 0;
    int m_cols = 0, m_rows = 0;
    CLabelLayout* m_layout = nullptr;
};

}  // namespace Label
