#pragma once
// Dialog 126 "データチェック": the index file and the guideline folders to check,
// each with a check box, and whether full-width and half-width input mistakes
// are corrected first. On OK it lists the ids of the objects to check.

#include <list>

#include "platform/mfc/cbutton.h"
#include "platform/mfc/clistbox.h"
#include "platform/mfc/cdialog.h"

namespace brisco {
class SpecDefMasterOperator;
}

namespace veltro {

class DataCheckDlg : public CDialog {
public:
    static constexpr UINT IDD = 126;

    explicit DataCheckDlg(CWnd* parent = nullptr);
    ~DataCheckDlg() override;

    // The object selected when the check was asked for.
    void setPreselection(unsigned objectId);
    // After IDOK: the objects to check, in order (duplicates kept).
    std::list<unsigned>& getTargets();

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    virtual void fillTargets();
    virtual bool isPreselected(unsigned objectId);

private:
    void onSelectAll();
    // The checked item's id followed by those of the guidelines it depends on; `specDef` is the
    // guideline master read once for all items, null when it cannot be read.
    void appendWithDependencies(unsigned objectId, brisco::SpecDefMasterOperator* specDef);
    // The folders of the guidelines that lie inside the checked folder (the survey kinds inside
    // SURVEY), which the image delivers and checks with it; each once.
    void appendGuidelinesInside(unsigned objectId, brisco::SpecDefMasterOperator* specDef);

    CButton m_selectAll;
    CCheckListBox m_targetList;
    unsigned m_preselection = 0;
    std::list<unsigned> m_targets;
};

}  // namespace veltro
