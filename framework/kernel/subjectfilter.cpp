#include "framework/kernel/subjectfilter.h"

#include "framework/kernel/subject.h"

namespace veltro {

void SubjectFilter::waitObserver()
{
    m_subject->setObserverUpdate(Subject::WAIT);
}

void SubjectFilter::nowaitObserver()
{
    m_subject->setObserverUpdate(Subject::NO_WAIT);
}

}  // namespace veltro
