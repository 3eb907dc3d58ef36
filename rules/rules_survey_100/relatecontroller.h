#pragma once
// Keeps the relate command away from the survey tree: it is shown disabled while a survey object
// is selected in the folder tree.

#include "framework/kernel/controller.h"

namespace rules_survey_100 {

class RelateController : public veltro::Controller {
public:
    explicit RelateController(unsigned productId);
    ~RelateController() override;

    int OnCommand(unsigned id, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    veltro::Controller* clone() override;

protected:
    int onUpdate(CCmdUI* cmdUI);
};

}  // namespace rules_survey_100
