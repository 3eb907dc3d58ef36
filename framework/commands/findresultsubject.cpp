/*
 * Keeps the ids of found files in step with the notifications of a running search. The filter
 * sorts each bag by its command id: a start empties the list held by the subject, a file hit
 * appends to it, and other ids leave it as it is.
 */
#include "framework/commands/findresultsubject.h"

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::FILE_HIT;
using frameworkids::DATA_HIT;
using frameworkids::SEARCH_START;

}  // namespace

FindResultSubject::FindResultSubject(unsigned productId) : Subject(productId) {}

SubjectFilter* FindResultSubject::createFilter()
{
    return new FindResultSubjectFilter(this);
}

FindResultSubjectFilter::FindResultSubjectFilter(FindResultSubject* subject) : SubjectFilter(subject) {}

FindResultSubject* FindResultSubjectFilter::subject() const
{
    // The cast holds because the filter's constructor accepts no other subject type.
    return static_cast<FindResultSubject*>(getSubject());
}

bool FindResultSubjectFilter::get(CommandParameter* bag)
{
    if (!bag)
        return false;
    switch (bag->getType().commandId) {
    case FILE_HIT:
        addFileFindObject(bag);
        break;
    case DATA_HIT:
        addDataFindObject(bag);
        break;
    case SEARCH_START:
        clearSubject();
        break;
    default:
        break;
    }
    // The handlers' results are not passed on: a file hit without a target is also answered with
    // true. Just a null bag gives false.
    return true;
}

bool FindResultSubjectFilter::isInclude(CommandParameter*)
{
    return true;
}

bool FindResultSubjectFilter::equals(const SubjectFilter&)
{
    return true;
}

bool FindResultSubjectFilter::clearSubject()
{
    subject()->getObjects().clear();
    return true;
}

bool FindResultSubjectFilter::addFileFindObject(CommandParameter* bag)
{
    const unsigned* target = getFirstParameter<unsigned>(bag, "Target");
    if (!target)
        return false;
    // Ids stay in order of arrival and are not checked for duplicates.
    subject()->getObjects().push_back(*target);
    return true;
}

bool FindResultSubjectFilter::addDataFindObject(CommandParameter*)
{
    return true;
}

}  // namespace veltro
