#pragma once
// The data check of a survey kind folder: one object at a time in the order of the kind's
// sequence list, each step leaving the findings of one object. The kind says which checks an
// object gets before its elements; every record's elements are then checked here for their
// required values, real dates and characters.

#include <string>

#include "rules/rules_survey_100/surveydatachecker.h"

namespace rules_survey_100 {

class KindDataChecker : public SurveyDataChecker {
public:
    ~KindDataChecker() override;

    bool checkData() override;
    bool checkNextData() override;

protected:
    explicit KindDataChecker(brisco::IRule* rule);

    bool checkXmlData(brisco::IPelna* object) override;
    bool checkRequired(brisco::IPelna* object, std::string value, std::string element, unsigned required,
                       unsigned inputForm) override;

    virtual bool check();
    // Whether a step whose current object is not in the list (set by another check) starts again
    // at the list's first object; otherwise the run ends.
    virtual bool restartsWithoutCurrent() const;
    // The kind's checks of one object before its elements; false for a type it does not examine.
    virtual bool checkObject(brisco::IPelna* object) = 0;
    // The duplicate maps emptied when a run starts.
    virtual void clearMaps() = 0;
    // An element the kind never finds missing in the object (the subdivision information of a
    // result outside the subdivision folders).
    virtual bool neverMissing(brisco::IPelna* object, const std::string& element);
    // True for an empty text or a real calendar date (year, month and day read from their places,
    // the year not before `firstYear`).
    virtual bool CheckDateTime(const std::string& date, std::string& message);
    virtual int firstYear() const;
};

}  // namespace rules_survey_100
