#pragma once
// Dialog 102: the ordered file list and the run that converts (through the
// PDF printer, missing on this machine) and joins the listed PDF files.

#include <string>

#include "addins/pdfmaker/filedroplistctrl.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cprogressctrl.h"

namespace pdfmaker {

class CPDFtoolDlg : public CDialog {
public:
    explicit CPDFtoolDlg(CWnd* parent = nullptr);
    ~CPDFtoolDlg() override;

    BOOL OnInitDialog() override;
    CFileDropListCtrl& files() { return m_files; }
    CToolBar& toolBar() { return m_toolBar; }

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
    // The file name without folder and extension.
    static std::string fileTitleOf(const std::string& path);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;

    // Makes the PDF printer the default printer; `message` says why when it cannot.
    virtual bool setDefaultPrinter(const std::string& name, std::string& message);
    // Prints a document on the default printer; true while the run may go on.
    virtual bool printFile(const std::string& path);
    // The folder the PDF printer writes its files into; "" when there is no printer.
    virtual std::string distillerFolder();
    // Where the files of a conversion are looked for: the printer's folder, else the desktop.
    virtual std::string convertedFolder();
    virtual bool joinFiles();
    // Joins the rows after a conversion, each converted row by the file the printer made;
    // the outcome is left in the continue flag.
    virtual void joinConvertedFiles(int count);
    void readWaitTime();

    bool m_continue = true;
    // How long a converted file that cannot be read yet is waited for, in seconds.
    int m_waitSeconds = 10;

private:
    void showMessage(unsigned stringId, UINT icon);
    // The join's target as typed or chosen, completed with ".pdf" where it has no extension (the
    // field shows it so); "" when none is given.
    std::string completedTarget();
    void updateExecute();
    int selectedRow() const;
    void selectRow(int row);
    void enableMoves(bool up, bool down);
    void onListClick();
    // The PDF rows as they are, the others as the converted file `folder` holds.
    void convertRows(int count, bool join);

    CFileDropListCtrl m_files;
    CButton m_convert;
    CButton m_join;
    CProgressCtrl m_progress;
    CToolBar m_toolBar;
    HICON m_hIcon = nullptr;
    HACCEL m_accelerator = nullptr;
    int m_ascending[4] = {1, 1, 1, 1};
};

}  // namespace pdfmaker
