/*
 * Greys out the sort and move commands while the file list shows a locked folder. An update
 * request passes from OnUpdateCmdUI to onUpdate, which finds the shown folder through the target
 * observer's subject and asks isLockedFolder. The edition supplies the bounds and exceptions of
 * the lock, so its object must outlive the controller and its clones.
 */
#include "rules/rules_survey_100/filelistmovecontroller.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "framework/commands/filelistsubject.h"
#include "framework/kernel/observer.h"
#include "platform/mfc/ccmdtarget.h"
#include "rules/rules_survey_100/surveyedition.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

namespace {

constexpr unsigned APPLY_SORT_COMMAND = 32802;
constexpr unsigned MOVE_UP_COMMAND = 32804;
constexpr unsigned MOVE_DOWN_COMMAND = 32805;

}  // namespace

FileListMoveController::FileListMoveController(unsigned productId, const SurveyEdition& edition)
    : Controller(productId), m_edition(&edition)
{
}

FileListMoveController::~FileListMoveController() = default;

// Zero for every command: this controller carries none out and only governs their enabled state.
int FileListMoveController::OnCommand(unsigned, void*)
{
    return 0;
}

int FileListMoveController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    return onUpdate(cmdUI);
}

veltro::Controller* FileListMoveController::clone()
{
    return new FileListMoveController(getProductID(), *m_edition);
}

// The type must lie in the edition's range, both ends included, and must not be DOC_FOLDER or a
// reorderable folder. Some editions also require the folder role.
bool FileListMoveController::isLockedFolder(brisco::IPelna* folder) const
{
    const unsigned type = folder->getType().pelnaID;
    return type >= m_edition->lockedFirst && type <= m_edition->lockedLast && type != DOC_FOLDER &&
           (!m_edition->lockNeedsFolderRole || folder->hasRole(brisco::ROLE_FOLDER)) &&
           !m_edition->reorderableFolders.count(type);
}

brisco::IPelna* FileListMoveController::shownFolder()
{
    veltro::Observer* view = getTargetObserver();
    auto* list = view ? dynamic_cast<veltro::FileListSubject*>(view->getSubject()) : nullptr;
    return list ? list->getTarget() : nullptr;
}

int FileListMoveController::onUpdate(CCmdUI* cmdUI)
{
    if (!cmdUI)
        return 0;
    const unsigned id = cmdUI->m_nID;
    if (id != APPLY_SORT_COMMAND && id != MOVE_UP_COMMAND && id != MOVE_DOWN_COMMAND)
        return 0;
    if (!isActive())
        return 0;
    brisco::IPelna* folder = shownFolder();
    if (!folder || !isLockedFolder(folder))
        return 0;
    // Answers 1 only after disabling the command; every other path answers 0 and leaves its state
    // alone.
    cmdUI->Enable(FALSE);
    return 1;
}

}  // namespace rules_survey_100
