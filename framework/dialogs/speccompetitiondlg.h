#pragma once
// SpecCompetitionDlg: when several image-load entries fit one management file that is read back,
// the user says which guideline version the file follows. Mode 1 (reading a whole image) looks at
// the first entry only and, cancelled, answers that entry's kind with "NONE"; mode 2 (reading part
// of an image) offers each entry's version up to the one the project follows. A single offered
// version is taken without showing the dialog. The template lies in the framework library.

#include <string>
#include <vector>

#include "core/masters/masterdata.h"
#include "core/masters/specdefitem.h"
#include "framework/dialogs/selectspecdlg.h"

namespace veltro {

class SpecCompetitionDlg : public SelectSpecDlg {
public:
    static constexpr UINT IDD = 234;
    static constexpr int IDC_PROMPT = 1058;

    SpecCompetitionDlg(const char* caption, CWnd* parent);
    ~SpecCompetitionDlg() override;

    // Not empty; called before DoModal.
    void setCandidates(std::vector<brisco::MasterData> candidates);
    // The version the project's settings give the kind; empty when it has none.
    std::string getCurrentSpecTag(unsigned specDefId);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* message) override;

    std::vector<brisco::MasterData> m_candidates;
    SpecDefItem m_result;
    int m_mode = 1;

protected:
    void fillGrid() override;
    void onEnterKey() override;
    void OnAfterEditGrid(long row, long col) override;

private:
    void enableOK();

    // Set by fillGrid when exactly one version was offered.
    bool m_decided = false;
};

}  // namespace veltro
