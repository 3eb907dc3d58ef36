#pragma once
// Dialog 106 "関連付け": the owners on the left, the objects related to the
// chosen owner in the middle and, per sub-category tab, the unrelated ones on
// the right. Every change goes to the main window at once (32772, 32773); the
// selections go there as notifications (32776-32779).

#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistctrl.h"
#include "framework/kernel/frameworkids.h"
#include "platform/mfc/ctabctrl.h"

namespace veltro {

// The commands and notifications that the relate dialog's parts exchange.
namespace relatedlg {
using frameworkids::RELATE;
using frameworkids::UNRELATE;
inline constexpr unsigned DIALOG_INIT = 32776;
inline constexpr unsigned OWNER_CHANGED = 32777;
inline constexpr unsigned CATEGORY_CHANGED = 32778;
inline constexpr unsigned DIALOG_CANCEL = 32779;
}  // namespace relatedlg

class RelateDlg : public CDialog {
public:
    static constexpr UINT IDD = 106;
    static constexpr int OWNER_LIST = 1000;
    static constexpr int UNRELATED_LIST = 1001;
    static constexpr int ADD_BUTTON = 1002;
    static constexpr int REMOVE_BUTTON = 1003;
    static constexpr int RELATED_LIST = 1004;
    static constexpr int SELECT_ALL_RELATED = 1005;
    static constexpr int SELECT_ALL_UNRELATED = 1006;
    static constexpr int CATEGORY_TABS = 1007;
    static constexpr int OWNER_LABEL = 1008;
    static constexpr int SUB_LABEL = 1009;

    explicit RelateDlg(CWnd* parent = nullptr);
    ~RelateDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    CListCtrl& ownerList() { return m_ownerList; }
    CListCtrl& relatedList() { return m_relatedList; }
    CListCtrl& unrelatedList() { return m_unrelatedList; }
    CTabCtrl& categoryTabs() { return m_tabs; }
    CButton& addButton() { return m_add; }
    CButton& removeButton() { return m_remove; }

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    virtual void initListStyle();
    virtual bool adjustTabLayout();

    void OnSelchangeTab();
    void OnSelectAllUnrelated();
    void OnSelectAllRelated();
    void OnRemoveRelate();
    void OnAddRelate();
    void OnItemchangedOwnerList(const NMLISTVIEW& change);
    void OnClickUnrelatedList();
    void OnClickRelatedList();

private:
    void sendChange(unsigned commandId, CListCtrl& chosen, int box);

    CButton m_remove;
    CButton m_add;
    CTabCtrl m_tabs;
    CListCtrl m_relatedList;
    CListCtrl m_unrelatedList;
    CListCtrl m_ownerList;
};

}  // namespace veltro
