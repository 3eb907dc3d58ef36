#pragma once
// Follow-up of an edit of the SURVEY management data: a location record's new area number goes
// into every object related to it.

#include <string>

#include "core/rules/idataeditvalidatation.h"

namespace rules_survey_100 {

class DataEditValidatation : public brisco::IDataEditValidatation {
public:
    explicit DataEditValidatation(brisco::IRule* rule);
    ~DataEditValidatation() override;

    bool action(brisco::IPelna* object, const std::string& elementName, veltro::CommandParameter* parameter) override;
    bool action(brisco::IPelna* object, const std::string& elementName, const std::string& elementData,
                veltro::CommandParameter* parameter) override;
};

}  // namespace rules_survey_100
