#pragma once

namespace veltro {

class CommandParameter;
class Subject;

// Decides from a bag whether a change concerns its subject and brings the
// subject's data up to date.
class SubjectFilter {
public:
    virtual ~SubjectFilter() = default;
    SubjectFilter(const SubjectFilter&) = delete;
    SubjectFilter& operator=(const SubjectFilter&) = delete;

    virtual bool get(CommandParameter* bag) = 0;
    virtual bool isInclude(CommandParameter* bag) = 0;
    virtual bool equals(const SubjectFilter& other) = 0;

    bool operator==(const SubjectFilter& other) { return equals(other); }
    // Asks for one more update of the observers when the outermost command ends.
    void waitObserver();
    void nowaitObserver();

protected:
    explicit SubjectFilter(Subject* subject) : m_subject(subject) {}
    Subject* getSubject() const { return m_subject; }

private:
    Subject* m_subject;
};

}  // namespace veltro
