#pragma once
// The model of the check-result tab: every finding received since the tab was
// last cleared. Its filter takes the findings out of notifications 32793 and
// lets every notification through to the tab's observers.

#include <vector>

#include "core/rules/checkresult.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"

namespace veltro {

class DataCheckResultSubject : public Subject {
public:
    // The kind of the row a full check ends with.
    static constexpr const char* END_KIND = "データチェックの終了";

    explicit DataCheckResultSubject(unsigned productId);
    ~DataCheckResultSubject() override;

    SubjectFilter* createFilter() override;
    std::vector<brisco::CheckResult>& getObjects();

private:
    std::vector<brisco::CheckResult> m_results;
};

class DataCheckResultSubjectFilter : public SubjectFilter {
public:
    explicit DataCheckResultSubjectFilter(DataCheckResultSubject* subject);

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter* bag) override;
    bool equals(const SubjectFilter& other) override;

protected:
    virtual void addObject(CommandParameter* bag);
};

}  // namespace veltro
