#pragma once
#include <vector>

#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/cimagelist.h"
#include "platform/mfc/ctabctrl.h"

namespace veltro {

// A tab control that shows one page window at a time; page i belongs to tab i.
// The sheet does not own its pages until DeleteAllPage.
class CTabSheet : public CTabCtrl {
public:
    CTabSheet() = default;

    // The page is made a child of the sheet and becomes the active index, unshown.
    int AddPage(CWnd* page, const char* caption, unsigned long textMax);
    // 1 when the index is shown (or already was), 0 outside the tabs.
    int SetPage(int index);
    int SetPage();
    CWnd* GetActiveWnd() const;
    CWnd* GetPageWnd(int index) const;
    int DeleteAllPage();

    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    int OnCreate(LPCREATESTRUCT create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnClose() override {}

private:
    std::vector<CWnd*> m_pages;
    int m_active = -1;
    CFont m_font;
    RECT m_display{0, 0, 0, 0};
};

// The child dialog 140 that holds a tab sheet (control 1001) and its image list.
class TabDialog : public CDialog {
public:
    static constexpr UINT TEMPLATE = 140;
    static constexpr int TAB_CONTROL = 1001;

    TabDialog();
    explicit TabDialog(CWnd* parent);

    CTabSheet& getTabCtrl() { return m_tabs; }
    CImageList& getImageList() { return m_images; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    CTabSheet m_tabs;
    CImageList m_images;
};

}  // namespace veltro
