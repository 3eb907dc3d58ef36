#pragma once

#include "framework/kernel/icommand.h"

namespace survimport {

// Command 25157: never on the undo stack; its receiver opens the import sheet.
class SurveyDataExchangeCommand : public veltro::ICommand {
public:
    explicit SurveyDataExchangeCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override;
};

}  // namespace survimport
