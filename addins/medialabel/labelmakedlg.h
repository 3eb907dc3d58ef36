#pragma once
// Dialog 131 "ラベル作成": the label type and the medium, then print, edit the layout or write the
// label text file.

#include <string>
#include <vector>

#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdialog.h"

namespace Label {

class CLabelLayout;

// One label type of the label definition master: its name and its "条件" values in stored order
// (position 0 the CD-R layout, position 1 the MO layout).
struct LabelType {
    std::string name;
    std::vector<std::string> conditions;
};

// The label types of the definition master; false when it can't be read.
bool readLabelTypes(unsigned productId, const std::string& definitionPath, std::vector<LabelType>& types);

class CLabelMakeDlg : public CDialog {
public:
    CLabelMakeDlg(const CString& prefix, CWnd* parent);

    void setProduct(unsigned productId) { m_productId = productId; }
    void setLayout(CLabelLayout* layout) { m_layout = layout; }
    CString layoutFileName() const { return m_fileName; }
    int medium() const { return m_medium; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;
    void OnEdit();
    void OnTypeChanged();
    void OnTextOutput();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    void InitTypeList();
    void EnableMediaButtons();
    void MakeLayoutFileName();

    CComboBox m_typeList;
    CString m_prefix;
    CString m_fileName;
    int m_medium = 0;
    CLabelLayout* m_layout = nullptr;
    unsigned m_productId = 0;
    std::string m_definitionPath;
};

// "印刷情報の取得に失敗しました。" for a layout file that names no control.
std::string layoutProblemMessage(const CString& fileName);

}  // namespace Label
