#pragma once
// Dialog 101: the findings of a check in a grid, with their file output.

#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgrid.h"

namespace OrgCheck {

class OrgCheckInfoManager;

class COrgCheckDlg : public CDialog {
public:
    explicit COrgCheckDlg(CWnd* parent);

    virtual void setInfoManager(OrgCheckInfoManager* findings) { m_findings = findings; }
    BOOL OnInitDialog() override;
    CGrid& grid() { return m_grid; }

protected:
    virtual void initGrid();
    virtual void fillGrid();
    // Prints the findings into a PDF file the user names.
    virtual void printGrid();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* exchange) override;

private:
    OrgCheckInfoManager* m_findings = nullptr;
    CGrid m_grid;
};

}  // namespace OrgCheck
