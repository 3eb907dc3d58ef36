#pragma once
// Dialog 102 of the Office property editor: the dropped documents, their properties and
// dates, one set of values written into all selected documents, and the result log.

#include <string>

#include "addins/officeprops/listctrlfiles.h"
#include "addins/officeprops/propertyediter.h"
#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cedit.h"
#include "platform/mfc/cprogressctrl.h"

namespace officeprops {

class CofficepropsDlg : public CDialog {
public:
    explicit CofficepropsDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    CListCtrlFiles& files() { return m_files; }
    CListCtrlLog& log() { return m_log; }
    // Month, day, hour, minute and second lists (0 to 4) of the creation or last-saved time.
    CComboBox& dateList(bool creation, int index) { return creation ? m_createLists[index] : m_lastLists[index]; }

    virtual void loadSelectedFiles();
    virtual void OnApply();
    virtual void clearFields();
    virtual void OnDeleteRows();
    // The documents chosen in the file dialog join the list, as dropped ones do.
    virtual void OnAddFiles();
    // The twelve date fields, the day limited by its month and year.
    PropertyValues readDateFields() const;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL PreTranslateMessage(MSG* message) override;
    void OnOK() override;

private:
    PropertyValues dateFieldsAsEntered() const;
    bool validateDates();
    bool applyToSelectedFiles();
    void showProperties(const CSummaryInfo& summary);
    void showUnavailable();
    void showFileDates(const CUtilFileInfo& info);
    void setTextFieldsReadOnly(bool readOnly);
    int fieldNumber(int id) const;
    std::string fieldText(int id) const;
    int message(const std::string& text, UINT type = MB_OK);

    CListCtrlFiles m_files;
    CListCtrlLog m_log;
    CProgressCtrl m_progress;
    CComboBox m_createLists[5];
    CComboBox m_lastLists[5];
};

}  // namespace officeprops
