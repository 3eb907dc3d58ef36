#pragma once
// Dialog 5000 "外部アプリケーション設定": the tools' menu texts in an editable list, and for the
// selected tool the program to start. The tool list is edited in place; the caller writes it.

#include <string>

#include "addins/toollaunch/externalapp.h"
#include "addins/toollaunch/listboxex.h"
#include "platform/mfc/cdialog.h"

namespace Extern {

class CListBoxExDlg : public CDialog {
public:
    explicit CListBoxExDlg(ExternalApp* tools, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnSelchangeList();
    void OnBrowse();

    // The entry operations the list and the strip call.
    bool storeEntry();
    bool loadEntry();
    // Gives the item (without an entry yet) a new entry named by its text.
    bool addEntry(int item);
    bool removeEntry();
    int nextKey() { return m_nNextKey++; }
    // Disables and clears the program and parameter fields and the browse button.
    void disableFields();

    CListBoxEx& list() { return m_list; }
    CListBoxExBuddy& strip() { return m_strip; }

    ExternalApp* m_pExternalApp;
    int m_nCurIndex = 0;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void takeItem(int item);
    void enableFields();
    void rebuild();

    CListBoxEx m_list;
    CListBoxExBuddy m_strip;
    CString m_strExePath;
    CString m_strParameter;
    int m_nNextKey = 1;
};

}  // namespace Extern
