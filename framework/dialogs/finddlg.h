#pragma once
// Dialog 124 "検索": the text to search for, whether files or attribute data
// are searched, and the top-level folders to search. On OK it writes
// "FindString" and the targets into the caller's bag.

#include <list>

#include "platform/mfc/cbutton.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistbox.h"

namespace veltro {

class CommandParameter;

class FindDlg : public CDialog {
public:
    static constexpr UINT IDD = 124;
    enum Kind { FILE_SEARCH = 0, DATA_SEARCH = 1 };

    explicit FindDlg(CWnd* parent = nullptr);
    ~FindDlg() override;

    // The object selected when the search was asked for.
    void setCurrentObject(unsigned objectId) { m_currentObject = objectId; }
    // Not owned: the dialog's results go into it.
    void setParameter(CommandParameter* bag) { m_bag = bag; }
    // After the dialog closed: FILE_SEARCH or DATA_SEARCH.
    int getKind() const { return m_kind; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    virtual void fillTargets();
    virtual bool isPreselected(unsigned objectId);

private:
    void onKindChange(int kind);
    void onSelectAll();

    CButton m_selectAll;
    CCheckListBox m_targetList;
    int m_kind = FILE_SEARCH;
    CString m_findString;
    unsigned m_currentObject = 0;
    CommandParameter* m_bag = nullptr;
    std::list<unsigned> m_remembered;
};

}  // namespace veltro
