#pragma once
// SelectSpecDlg: the modal choice of the guideline version that a project follows for each
// guideline kind of the guideline-definition master. One group row per kind, below it one
// check-box row per version that the kind's structure master offers; one tick per kind. After
// IDOK, m_selection holds {0, "DEFAULT"} and then one item per ticked version in master order.
// The template lies in the framework library: the creator makes it the resource module.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/specdefitem.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgrid.h"

namespace brisco {
class IMaster;
}

namespace veltro {

class SelectSpecDlg : public CDialog {
public:
    static constexpr UINT IDD = 122;
    static constexpr int IDC_GRID = 1007;

    SelectSpecDlg(const char* caption, CWnd* parent);
    ~SelectSpecDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL PreTranslateMessage(MSG* message) override;
    // Ticks the versions of other kinds that the ticked version requires.
    virtual void applyDependency(unsigned specDefId, const char* specTag);

    std::vector<SpecDefItem> m_selection;
    // Cleared before DoModal: no Cancel button and no close box.
    int m_canCancel = TRUE;

protected:
    // A dialog of its own template that shares the grid and its helpers.
    SelectSpecDlg(UINT templateId, const char* caption, CWnd* parent);

    void DoDataExchange(CDataExchange* exchange) override;
    // The grid grows with the dialog, the buttons keep their place at its bottom right; the
    // dialog never gets smaller than it opened.
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO* info) override;
    void OnTimer(UINT_PTR id) override;

    virtual void fillGrid();
    void addSpecDefRow(const std::string& name, unsigned id);
    void addSpecRow(const std::string& name, const std::string& tag, bool checked);
    bool isChecked(long row) const;
    void setChecked(long row, bool checked);
    unsigned getSpecDefID(long row) const;
    void uncheckOtherSpec(unsigned id, long row);
    long findSpecRow(unsigned id, const std::string& tag) const;
    void checkCurrentRow();
    virtual void onEnterKey();
    void hideCancel();
    void OnValidateEditGrid(long row, long col, bool& cancel);
    virtual void OnAfterEditGrid(long row, long col);
    bool isGroupRow(long row) const;
    bool isSpecRow(long row) const;
    std::string specTagOf(long row) const;

    CGrid m_grid;
    std::map<unsigned, std::unique_ptr<brisco::IMaster>> m_structMasters;

private:
    void rememberLayout();
    void showFirstTicked();

    std::string m_title;
    // The client size and the controls' places as the dialog opened; empty before.
    CSize m_laidOut;
    CSize m_smallest;
    CRect m_gridAt, m_okAt, m_cancelAt;
};

}  // namespace veltro
