#pragma once
// Keeps the file list from reordering the items of a survey folder (sorting into the tree, moving
// an item up or down): the order of survey records is the survey code's.

#include "framework/kernel/controller.h"

namespace brisco {
class IPelna;
}

namespace rules_survey_100 {

struct SurveyEdition;

class FileListMoveController : public veltro::Controller {
public:
    FileListMoveController(unsigned productId, const SurveyEdition& edition);
    ~FileListMoveController() override;

    int OnCommand(unsigned id, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    veltro::Controller* clone() override;

    // Whether the edition keeps the items of the folder in place.
    virtual bool isLockedFolder(brisco::IPelna* folder) const;

protected:
    int onUpdate(CCmdUI* cmdUI);
    // The folder the target file list shows; null while it shows none.
    virtual brisco::IPelna* shownFolder();

private:
    const SurveyEdition* m_edition;
};

}  // namespace rules_survey_100
