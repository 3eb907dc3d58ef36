#pragma once
// Registration into the SURVEY folder: location records keep the area numbers 1, 2, 3 ... in
// tree order, and the SURVEY management record their number; the route, river and land result
// files of this edition's sub-folders take their name and folder into their records.

#include "rules/rules_survey_100/surveyfileregister.h"

namespace rules_survey_100 {

class FileRegister : public SurveyFileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    ~FileRegister() override;

    bool action(brisco::IPelna* object, veltro::CommandParameter* parameter) override;
    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

protected:
    // Writes the position of each location record that follows the object as its area number.
    bool updateNumber(brisco::IPelna* object);
    // The location record's own number and those after it.
    bool numberLocationRecord(brisco::IPelna* record);
};

}  // namespace rules_survey_100
