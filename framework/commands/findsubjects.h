#pragma once
// The short-lived subjects of one search run. Registered with the change
// manager for one search only: the start notification (32785) hands their
// filters the targets and the find string, then the search walks the
// candidates hit by hit.

#include <string>
#include <vector>

#include "framework/commands/finddatapxdoperator.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {

// Files whose name contains the find string, letter case ignored.
class FindFileSubject : public Subject {
public:
    explicit FindFileSubject(unsigned productId);

    SubjectFilter* createFilter() override;

    void setFindString(std::string text) { m_findString = std::move(text); }
    bool findFile();
    bool findNextFile();
    // The current hit; 0 when there is none.
    unsigned getFindObject();
    std::vector<unsigned>& getCandidates() { return m_candidates; }

private:
    bool find(std::size_t start);

    std::vector<unsigned> m_candidates;
    std::string m_findString;
    long m_current = -1;
};

class FindFileSubjectFilter : public SubjectFilter {
public:
    explicit FindFileSubjectFilter(FindFileSubject* subject) : SubjectFilter(subject) {}

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter*) override { return true; }
    bool equals(const SubjectFilter&) override { return true; }
};

// Records whose searchable element data contain the find string exactly.
// Each hit is shown: the management file selected in the tree, its XML data
// input view opened at the element, and, unless the caller shows it itself,
// a row of the data search tab.
class FindDataSubject : public Subject {
public:
    explicit FindDataSubject(unsigned productId);

    SubjectFilter* createFilter() override;
    virtual FindData getFindData();

    void setFindString(std::string text) { m_findString = std::move(text); }
    bool findData(bool show);
    bool findNextData(bool show);
    unsigned getFindObject();
    std::string getFindElement();
    unsigned short getRepeatIndex();
    std::vector<FindData>& getTargetElements() { return m_targetElements; }
    std::vector<unsigned>& getCandidates() { return m_candidates; }

private:
    bool find(long objectIndex, long elementIndex, bool show);
    bool setTargetElements(brisco::IPelna* object);
    bool showTargetWindow(unsigned objectId, const FindData& element, bool show);
    bool hasHit() const;

    std::vector<unsigned> m_candidates;
    std::vector<FindData> m_targetElements;
    std::string m_findString;
    long m_objectIndex = -1;
    long m_elementIndex = -1;
};

class FindDataSubjectFilter : public SubjectFilter {
public:
    explicit FindDataSubjectFilter(FindDataSubject* subject) : SubjectFilter(subject) {}

    bool get(CommandParameter* bag) override;
    bool isInclude(CommandParameter*) override { return true; }
    bool equals(const SubjectFilter&) override { return true; }
};

}  // namespace veltro
