/*
 * Lets the user settle which version applies among the candidates, using the base dialog's grid
 * for a single kind, that of the first candidate. The candidates and m_mode must be set before
 * DoModal, because the base OnInitDialog calls fillGrid. The answer lands in m_result by one of
 * three ways: fillGrid sets it when just one row was offered, OnOK takes it from the ticked row,
 * and OnCancel sets it in mode 1. OK starts disabled and is enabled after a grid edit or Enter.
 */
#include "framework/dialogs/speccompetitiondlg.h"

#include <cstdlib>
#include <memory>

#include "core/masters/commonmastermanager.h"
#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/mastertype.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/message.h"
#include "platform/win/messagebox.h"
#include "platform/win/module.h"

namespace veltro {

namespace {

constexpr unsigned MSG_PROMPT = 61338;
constexpr unsigned MSG_CONFIRM_CAPTION = 61339;
constexpr unsigned MSG_CONFIRM_CANCEL = 61340;
const char* const SPEC_NONE = "NONE";

const pelna::DialogResources speccompetitionDialogs(PELNA_THIS_MODULE(), {
    {SpecCompetitionDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 247;
         dialog.cy = 209;
         dialog.caption = "ダイアログ";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         // OK is disabled at first because fillGrid ticks no row. The grid keeps the base dialog's
         // id, by which the base attaches it and filters its keys.
         dialog.items = {
             {WC_STATIC, "", SpecCompetitionDlg::IDC_PROMPT, WS_CHILD | WS_VISIBLE, 0, 7, 7, 233, 20},
             {WC_GRID, "", SelectSpecDlg::IDC_GRID, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, 7, 31, 233, 150},
             {WC_BUTTON, "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_DEFPUSHBUTTON, 0, 136, 188, 50, 14},
             {WC_BUTTON, "キャンセル", IDCANCEL, WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 190, 188, 50, 14},
         };
         return dialog;
     }()},
});

std::string specField(const brisco::MasterData& entry, const char* name)
{
    return entry.getParam(name).toString();
}

// Missing or non-numeric text gives 0, an id for which fillGrid offers no versions.
unsigned idOf(const brisco::MasterData& entry)
{
    return static_cast<unsigned>(std::atoi(specField(entry, brisco::ImageLoadMasterOperator::LOADMAP_ID).c_str()));
}

// The guideline-definition master of the active product, read without lock; a missing manager throws.
std::unique_ptr<brisco::SpecDefMasterOperator> specDefinitions()
{
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    // Each call makes a new operator; the caller has to run initData on it before reading entries.
    return std::make_unique<brisco::SpecDefMasterOperator>(
        masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_SPECDEF}), false);
}

}  // namespace

// IDD here is this class's own 234, which hides the base's 122, so the base loads the template
// with the prompt.
SpecCompetitionDlg::SpecCompetitionDlg(const char* caption, CWnd* parent) : SelectSpecDlg(IDD, caption, parent) {}

SpecCompetitionDlg::~SpecCompetitionDlg() = default;

void SpecCompetitionDlg::setCandidates(std::vector<brisco::MasterData> candidates)
{
    m_candidates = std::move(candidates);
}

std::string SpecCompetitionDlg::getCurrentSpecTag(unsigned specDefId)
{
    auto specs = specDefinitions();
    std::vector<SpecDefItem> settings;
    // A master or settings that cannot be read give the same empty answer as a kind without a
    // version.
    if (!specs->initData() || !specs->getCurrentSettings(settings))
        return {};
    for (const SpecDefItem& item : settings) {
        if (item.id == specDefId)
            return item.spec;
    }
    return {};
}

BOOL SpecCompetitionDlg::OnInitDialog()
{
    // Runs this class's fillGrid through the virtual call, so m_decided is settled when it
    // returns.
    SelectSpecDlg::OnInitDialog();
    SetDlgItemText(IDC_PROMPT, loadFrameworkString(MSG_PROMPT).c_str());
    // EndDialog within OnInitDialog closes the dialog before it is shown; DoModal returns IDOK
    // with m_result already filled.
    if (m_decided)
        EndDialog(IDOK);
    return TRUE;
}

void SpecCompetitionDlg::fillGrid()
{
    // Reset for each run, so that an earlier run's decision does not close the dialog again.
    m_decided = false;
    auto specs = specDefinitions();
    if (!specs->initData() || m_candidates.empty())
        return;
    // The first candidate alone determines the kind; the later ones are matched by their version
    // tag, without a look at their id.
    const unsigned wanted = idOf(m_candidates.front());
    for (unsigned i = 1; i <= specs->getCount(); ++i) {
        const brisco::MasterData entry = specs->indexOf(i);
        // The first entry with the wanted id is the only one used: every path below this test
        // returns.
        if (static_cast<unsigned>(std::atoi(specField(entry, brisco::SpecDefMasterOperator::MFM_PELNAID).c_str())) != wanted)
            continue;
        addSpecDefRow(specField(entry, brisco::SpecDefMasterOperator::MFM_NAME), wanted);
        if (wanted == 0)
            return;
        std::unique_ptr<brisco::IMaster> structure(specs->getStructMaster(wanted));
        if (!structure)
            return;
        // Kept in the base's map so that the master outlives this method; applyDependency looks it
        // up after a tick.
        brisco::IMaster* held = (m_structMasters[wanted] = std::move(structure)).get();
        brisco::StructMasterOperator versions(held, false);
        const std::string current = getCurrentSpecTag(wanted);
        const std::size_t examined = m_mode == 1 ? 1 : m_candidates.size();
        const brisco::MasterData* offered = nullptr;
        unsigned rows = 0;
        for (std::size_t c = 0; c < examined; ++c) {
            const std::string tag = specField(m_candidates[c], brisco::ImageLoadMasterOperator::LOADMAP_SPEC);
            // Index 0 is never offered; in a partial read nothing newer than the project's version.
            const unsigned bound = m_mode == 2 ? versions.getSpecTagIndex(current) + 1 : versions.getSpecCount();
            // With five versions and the project at index 2, mode 2 has bound 3 and tries indexes
            // 1 and 2, while mode 1 has bound 5 and tries 1 to 4. The break limits a candidate to
            // one row.
            for (unsigned j = 1; j < bound; ++j) {
                if (versions.getSpecTag(j) == tag) {
                    addSpecRow(versions.getSpecName(j), tag, false);
                    offered = &m_candidates[c];
                    ++rows;
                    break;
                }
            }
        }
        // A single row leaves nothing to choose. With no row or several, m_decided stays false and
        // the dialog appears.
        if (rows == 1) {
            m_result = {idOf(*offered), specField(*offered, brisco::ImageLoadMasterOperator::LOADMAP_SPEC)};
            m_decided = true;
        }
        return;
    }
}

void SpecCompetitionDlg::enableOK()
{
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(TRUE);
}

void SpecCompetitionDlg::OnAfterEditGrid(long row, long col)
{
    // The base goes first: it clears the kind's former tick, so the grid is consistent before OK
    // becomes available.
    SelectSpecDlg::OnAfterEditGrid(row, col);
    enableOK();
}

void SpecCompetitionDlg::onEnterKey()
{
    SelectSpecDlg::onEnterKey();
    enableOK();
}

void SpecCompetitionDlg::OnOK()
{
    // Row 0 is the header and row 1 the kind's group row, so versions start at row 2.
    for (long r = 2; r < m_grid.GetRows(); ++r) {
        if (!isChecked(r))
            continue;
        const std::string tag = specTagOf(r);
        // The tag leads back to the candidate it came from, whose id goes into the result; among
        // equal tags the first candidate wins.
        for (const brisco::MasterData& candidate : m_candidates) {
            if (specField(candidate, brisco::ImageLoadMasterOperator::LOADMAP_SPEC) == tag) {
                m_result = {idOf(candidate), tag};
                EndDialog(IDOK);
                return;
            }
        }
    }
    // Without a tick m_result stays as it was. This ends the dialog directly, not through the base
    // OnOK, so m_selection is not filled.
    EndDialog(IDOK);
}

void SpecCompetitionDlg::OnCancel()
{
    const std::string question = loadFrameworkString(MSG_CONFIRM_CANCEL);
    const std::string caption = loadFrameworkString(MSG_CONFIRM_CAPTION);
    // Any answer but Yes keeps the dialog open with its ticks unchanged.
    if (::MessageBox(m_hWnd, question.c_str(), caption.c_str(), MB_YESNO) != IDYES)
        return;
    // The dialog still ends with IDCANCEL, yet in mode 1 m_result names the kind with "NONE". In
    // mode 2 it is left untouched.
    if (m_mode == 1 && !m_candidates.empty())
        m_result = {idOf(m_candidates.front()), SPEC_NONE};
    CDialog::OnCancel();
}

// Esc asks the cancel question once; the grid's other keys behave as in the guideline choice.
BOOL SpecCompetitionDlg::PreTranslateMessage(MSG* message)
{
    // Has to be tested before the base call, which swallows Esc while the grid has the focus.
    // Returning TRUE ends the handling of the key, so the standard dialog processing does not send
    // a second cancel.
    if (message->message == WM_KEYDOWN && message->wParam == VK_ESCAPE) {
        OnCancel();
        return TRUE;
    }
    return SelectSpecDlg::PreTranslateMessage(message);
}

}  // namespace veltro
