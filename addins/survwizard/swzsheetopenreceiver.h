#pragma once
// The receiver of the wizard command 34305: one run of the wizard, from building the sheet,
// the model and its ten observers to removing them after the modal run.

#include <string>

#include "framework/kernel/reciver.h"

namespace SurveyOp01 {

class SwzSheetOpenReceiver : public veltro::Reciver {
public:
    SwzSheetOpenReceiver(veltro::MacroMement* records, veltro::CommandParameter* bag) : Reciver(records, bag) {}
    // True when the wizard was shown and closed; false when building it failed.
    bool action() override;
    // The guideline tag of the project's SURVEY folder; empty without one.
    std::string getSurveySpecTag();
};

}  // namespace SurveyOp01
