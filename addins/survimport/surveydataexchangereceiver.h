#pragma once
// Carries out command 25157: the folder of the exchange files (given or chosen), the import
// model for the project's guidelines with the survey class master, the sheet's three observers,
// and the import sheet shown modally; everything is taken down again when it closes.

#include <string>

#include "framework/kernel/reciver.h"

namespace survimport {

class SurveyDataExchangeReceiver : public veltro::Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

    bool loadClassMaster(const std::string& indexTag, const std::string& surveyTag);
    bool unloadClassMaster();
    std::string getIndexSpecTag();
    std::string getSurveySpecTag();
};

}  // namespace survimport
