#pragma once
// Dialog 102: the ordered file list and the run that converts (through the
// PDF printer, missing on this machine) and joins the listed PDF files.

#include <string>

#include "addins/pdfmaker/filedroplistctrl.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cprogressctrl.h"

namespace pdfmaker {

class CPDFtoolDlg : public CDialog {
public:
    explicit CPDFtoolDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    CFileDropListCtrl& files() { return m_files; }

    virtual void OnExecute();
    virtual void OnBrowseTarget();
    virtual void OnAddFiles();
    virtual void OnDeleteFiles();
    virtual void OnMoveUp();
    virtual void OnMoveDown();
    virtual void OnNewList();
    virtual void updateCounts();
    // Sorts the rows by a column, ascending and descending by turns.
    virtual void OnColumnClick(int column);

    // The first character of a name that the PDF printer cannot take, "" when none.
    static std::string unconvertibleCharacter(const std::string& name);
    // The extension of a path in upper case with its dot (".PDF"); "" when none.
    static std::string extensionOf(const std::string& path);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    virtual bool setDefaultPrinter(const std::string& name, std::string& message);
    virtual bool joinFiles();

private:
    void showMessage(unsigned stringId, UINT icon);
    void updateExecute();
    int selectedRow() const;
    void selectRow(int row);

    CFileDropListCtrl m_files;
    CButton m_convert;
    CButton m_join;
    CProgressCtrl m_progress;
    bool m_continue = true;
    int m_ascending[4] = {1, 1, 1, 1};
};

}  // namespace pdfmaker
