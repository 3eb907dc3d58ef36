#pragma once
// Dialog 178: the values a TECRIS registration file would give the index data,
// one row per element the public-records master maps to a column of the file.

#include <list>
#include <memory>
#include <string>
#include <utility>

#include "addins/tecrisread/registrationfile.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistctrl.h"

namespace Tecris {

class CTecrisFixedData;
class CTecrisKeyWordMaster;

using ImportList = std::list<std::pair<unsigned, std::string>>;

class CTecrisDlg : public CDialog {
public:
    CTecrisDlg(CWnd* parent, unsigned productId);
    ~CTecrisDlg() override;

    void setRegistrationFile(const std::string& path, int versionKey);
    // IDOK once the result list was replaced. A file that cannot be imported
    // is reported and ends the dialog before it shows (IDCANCEL).
    INT_PTR DoModal(ImportList& result);

    BOOL OnInitDialog() override;
    void OnOK() override;
    bool addRow(int special, int column, int& row);
    CListCtrl& list() { return m_list; }

    // The reader of the chosen file.
    CString getColumnData(unsigned column);
    CString readCsvField(int column, unsigned summaryColumn);
    CString readGyoLine(int line);
    bool hasEngineerData(const CString& line);
    unsigned getSpecialColumn(int special);
    bool formatTermDate(std::string& text, int special);
    unsigned getIndexTypeID();
    // Why the chosen file cannot be imported; "" when it can.
    std::string fileProblem();

protected:
    void DoDataExchange(CDataExchange* exchange) override;

private:
    using CDialog::DoModal;
    std::string versionName();

    unsigned m_productId;
    std::unique_ptr<CTecrisFixedData> m_fixed;
    std::unique_ptr<CTecrisKeyWordMaster> m_keywords;
    std::string m_path;
    int m_versionKey = 0;
    CString m_line;
    bool m_engineerData = false;
    CListCtrl m_list;
    ImportList* m_result = nullptr;
};

}  // namespace Tecris
