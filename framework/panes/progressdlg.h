#pragma once
// The modal progress dialog of a worker (data check, delivery image): it starts
// the worker when it opens, passes the user's cancel to it and offers "OK"
// once the worker reports its end; a cancelled worker's end closes it. The worker's calls come from its thread and
// reach the controls as window messages.

#include <atomic>
#include <string>

#include "framework/kernel/progresswindow.h"
#include "platform/mfc/cdialog.h"

namespace veltro {

class ThreadBase;

class ProgressDlg : public CDialog, public ProgressWindow {
public:
    static constexpr UINT IDD = 164;

    explicit ProgressDlg(CWnd* parent = nullptr);
    ~ProgressDlg() override;

    // Before the dialog opens: the worker it starts and shows.
    void setThread(ThreadBase* worker);
    void setTitle(const std::string& title);

    // The bar runs from 0 to `steps`.
    void setRange(unsigned steps);
    void setMessage(const std::string& message) override;
    unsigned stepIt(const std::string& message) override;
    void endDialog() override;
    bool isCancelling() override;
    void endCancelled() override;
    // The worker has reported its end; a message to the dialog follows the flag, so that a loop
    // waiting on the dialog's queue sees it, and turns the button into "OK".
    bool isDone() const { return m_done; }

    BOOL OnInitDialog() override;
    void OnCancel() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HWND item(int id) const;

    std::string m_title;
    std::atomic<bool> m_cancelling{false};
    std::atomic<bool> m_done{false};
    ThreadBase* m_worker = nullptr;
};

}  // namespace veltro
