#pragma once
// The modeless progress window of the original-file check: status text, bar,
// percentage and a Cancel button. While it exists its owner is disabled; the
// check pumps messages and polls the cancel flag.

#include <string>

#include "platform/mfc/cbutton.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cprogressctrl.h"
#include "platform/mfc/cstatic.h"
#include "platform/mfc/cwnd.h"

namespace OrgCheck {

class CProgressWnd : public CWnd {
public:
    static constexpr UINT IDC_CANCEL = 10;
    static constexpr UINT IDC_TEXT = 11;
    static constexpr UINT IDC_PROGRESS = 12;
    static constexpr UINT IDC_PERCENT = 13;

    CProgressWnd(CWnd* parent, const char* title, bool smooth);
    ~CProgressWnd() override;

    void clear();
    void hide();
    void show();
    void setRange(int lower, int upper, int step);
    int stepIt();
    int setPos(int position);
    void setText(const char* name, int n, int count);
    bool isCancelled() const { return m_cancelled; }
    void setCancelled(bool cancelled) { m_cancelled = cancelled; }
    bool isCreated() const { return m_created; }
    BOOL DestroyWindow() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    bool create(CWnd* parent, bool smooth);

    CStatic m_text;
    CStatic m_percent;
    CProgressCtrl m_bar;
    CButton m_cancel;
    CFont m_font;
    std::string m_title;
    bool m_created = false;
    bool m_cancelled = false;
    int m_position = 0;
    int m_lastPercent = 0;
    int m_step = 1;
    int m_upper = 100;
    int m_lower = 0;
    CWnd* m_owner = nullptr;
    bool m_ownerDisabled = false;
};

// Removes and dispatches every pending message of the thread.
int PeekAndPump();

}  // namespace OrgCheck
