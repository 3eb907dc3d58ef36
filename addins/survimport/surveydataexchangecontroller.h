#pragma once
// Routes command 25157 and the import sheet's notifications, which the sheet and the import
// worker send to the main window, to the import model as change notifications; enables 25157
// while a project window is open under a guideline that has an exchange definition.

#include <string>

#include "framework/kernel/controller.h"

namespace survimport {

class SurveyDataExchangeController : public veltro::Controller {
public:
    explicit SurveyDataExchangeController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // Throws brisco::PelnaCoreException when command 25157 cannot be made.
    bool runDataExchange(void* data);
    bool sendSheetCommand(unsigned id);
    // Throws brisco::PelnaCoreException without window manager.
    bool onUpdateAction(CCmdUI* cmdUI);
    bool hasTreeObserver();
    static bool isExchangeDefinition(const std::string& indexTag, const std::string& surveyTag);
};

}  // namespace survimport
