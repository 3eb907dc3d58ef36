#pragma once
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cprogressctrl.h"

// The main window's status bar with a progress control behind the text of
// its message pane; the command state drives the control while a command runs.
class StatusBarWithProgress : public CStatusBar {
public:
    static constexpr UINT PROGRESS_ID = 17234;

    explicit StatusBarWithProgress(int progressWidth = 100) : m_progressWidth(progressWidth) {}

    BOOL Create(CWnd* parent, DWORD style, UINT id);
    // Answers the state before.
    bool ShowProgress(bool show);
    bool isProgressShown() const { return m_shown; }

    void setProgressRange(int lower, int upper);
    void setProgressStep(int step);
    int getProgressPos() const;
    void getProgressRange(int& lower, int& upper) const;
    void stepProgress();
    CProgressCtrl& progress() { return m_progress; }

protected:
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void placeProgress();

    CProgressCtrl m_progress;
    int m_progressWidth;
    bool m_shown = false;
    int m_lower = 0;
    int m_upper = 100;
};
