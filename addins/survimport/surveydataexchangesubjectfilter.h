#pragma once
// The filter of the import model: the import command and the import sheet's own notifications
// reach the sheet's observers; every other notification passes the model by.

#include "framework/kernel/subjectfilter.h"

namespace survimport {

class SurveyDataExchangeSubjectFilter : public veltro::SubjectFilter
{
public:
    explicit SurveyDataExchangeSubjectFilter(veltro::Subject* subject) : SubjectFilter(subject) {}

    bool get(veltro::CommandParameter* bag) override;
    bool isInclude(veltro::CommandParameter*) override { return false; }
    bool equals(const veltro::SubjectFilter&) override { return false; }
};

}  // namespace survimport
