#pragma once
// The model of the log tab: every log entry received, in arrival order. Its
// filter copies the entry out of each 32837 and lets every notification
// through to the tab's observer.

#include <vector>

#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"

namespace veltro {

class LogOutputSubject : public Subject {
public:
    explicit LogOutputSubject(unsigned productId);

    SubjectFilter* createFilter() override;
    std::vector<LogOutputItem>& getObjects() { return m_items; }

private:
    std::vector<LogOutputItem> m_items;
};

class LogOutputSubjectFilter : public SubjectFilter {
public:
    explicit LogOutputSubjectFilter(LogOutputSubject* subject);

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter* bag) override;
    bool equals(const SubjectFilter& other) override;

protected:
    virtual void addObject(CommandParameter* bag);
};

}  // namespace veltro
