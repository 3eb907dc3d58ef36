#pragma once
// The edit check of the stored delivery names of 3.00: only the two number characters may
// change, the number must stay above those of the files in front, and the files behind must
// still find numbers up to Z9. A refused value leaves one error in the log tab.

#include <string>

#include "core/rules/idataeditvalidatation.h"

namespace rules_report_300 {

class DataEditValidatation : public brisco::IDataEditValidatation {
public:
    using brisco::IDataEditValidatation::IDataEditValidatation;

    bool action(brisco::IPelna* object, const std::string& element, veltro::CommandParameter* parameter) override;
    bool action(brisco::IPelna* object, const std::string& element, const std::string& value,
                veltro::CommandParameter* parameter) override;
    bool beforeAction(brisco::IPelna* object, const std::string& element, const std::string& before,
                      const std::string& after, veltro::CommandParameter* parameter) override;
    bool actionCheck(brisco::IPelna* object, const std::string& element, const std::string& value,
                     void* context) override;

protected:
    bool CheckFormat(brisco::IPelna* object, const std::string& element, const std::string& value);
    bool CheckSize(brisco::IPelna* object, const std::string& element, const std::string& value);
    bool CheckCount(brisco::IPelna* object, const std::string& element, const std::string& value);
    unsigned Name2Num(std::string character);
};

}  // namespace rules_report_300
