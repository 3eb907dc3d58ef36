#pragma once
#include <memory>
#include <string>

class cWaitDlg;

// The small wait dialog that a command flagged for it shows while it runs.
class cWaitDialog {
public:
    cWaitDialog();
    virtual ~cWaitDialog();
    cWaitDialog(const cWaitDialog&) = delete;
    cWaitDialog& operator=(const cWaitDialog&) = delete;

    virtual void Close();
    virtual void Show();
    virtual bool isShow() { return m_shown; }

    void setMessage(const std::string& text) { m_text = text; }

private:
    std::string m_text;
    std::unique_ptr<cWaitDlg> m_dialog;
    bool m_shown = false;
};

// What one command holds: the process's wait dialog, or nothing when an
// outer command shows it already.
class WaitDialogWrapper : public cWaitDialog {
public:
    explicit WaitDialogWrapper(cWaitDialog* wrapped) : m_wrapped(wrapped) {}
    ~WaitDialogWrapper() override;

    void Close() override;
    void Show() override;

private:
    cWaitDialog* m_wrapped;
};

// Hands out wrappers around the one wait dialog of the process.
class WaitDlgFactory {
public:
    static WaitDlgFactory* getInstance();

    // The caller owns the wrapper.
    cWaitDialog* createWaitDlg();
    bool releaseWaitDlg(cWaitDialog* dialog);

private:
    WaitDlgFactory();

    std::unique_ptr<cWaitDialog> m_pBusy;
};
