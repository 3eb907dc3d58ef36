#pragma once
// The model of a search tab: the ids of the files announced by the current
// search. Its filter records each file hit, forgets them when a search
// starts, and lets every notification through to the tab's observer.

#include <vector>

#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"

namespace veltro {

class FindResultSubject : public Subject {
public:
    explicit FindResultSubject(unsigned productId);

    SubjectFilter* createFilter() override;
    std::vector<unsigned>& getObjects() { return m_objects; }

private:
    std::vector<unsigned> m_objects;
};

class FindResultSubjectFilter : public SubjectFilter {
public:
    explicit FindResultSubjectFilter(FindResultSubject* subject);

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter* bag) override;
    bool equals(const SubjectFilter& other) override;

    virtual bool clearSubject();
    virtual bool addFileFindObject(CommandParameter* bag);
    // A data hit is shown by its own row message; nothing is kept of it.
    virtual bool addDataFindObject(CommandParameter* bag);

private:
    FindResultSubject* subject() const;
};

}  // namespace veltro
