/*
 * Fills the log tab's model: the filter that the subject creates looks at each bag's command id
 * and copies the entry of a log command into the subject's list.
 */
#include "framework/commands/logoutputsubject.h"

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::LOG_OUTPUT;

}  // namespace

LogOutputSubject::LogOutputSubject(unsigned productId) : Subject(productId) {}

SubjectFilter* LogOutputSubject::createFilter()
{
    return new LogOutputSubjectFilter(this);
}

LogOutputSubjectFilter::LogOutputSubjectFilter(LogOutputSubject* subject) : SubjectFilter(subject) {}

bool LogOutputSubjectFilter::get(CommandParameter* bag)
{
    if (!bag)
        return false;
    // Other commands are let through without being stored; only a null bag gives false.
    if (bag->getType().commandId == LOG_OUTPUT)
        addObject(bag);
    return true;
}

bool LogOutputSubjectFilter::isInclude(CommandParameter*)
{
    return true;
}

bool LogOutputSubjectFilter::equals(const SubjectFilter&)
{
    return true;
}

// The cast holds because the constructor accepts only a LogOutputSubject. A bag without an entry
// adds nothing.
void LogOutputSubjectFilter::addObject(CommandParameter* bag)
{
    if (const LogOutputItem* item = getFirstParameter<LogOutputItem>(bag, "LogOutputItem"))
        static_cast<LogOutputSubject*>(getSubject())->getObjects().push_back(*item);
}

}  // namespace veltro
