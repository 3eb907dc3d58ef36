/*
 * Collects check findings from passing notifications into one list. The filter made by
 * createFilter reads each bag, copies a fitting finding into the subject that made it, and answers
 * true whether or not it kept anything; a null bag gives false.
 */
#include "framework/commands/datacheckresultsubject.h"

#include "framework/kernel/commandparameter.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::CHECK_RESULT;
using frameworkids::ELEMENT_CHECK_END;

}  // namespace

DataCheckResultSubject::DataCheckResultSubject(unsigned productId) : Subject(productId) {}

DataCheckResultSubject::~DataCheckResultSubject() = default;

SubjectFilter* DataCheckResultSubject::createFilter()
{
    return new DataCheckResultSubjectFilter(this);
}

// Hands out the list itself, so what a caller changes here changes the stored findings.
std::vector<brisco::CheckResult>& DataCheckResultSubject::getObjects()
{
    return m_results;
}

DataCheckResultSubjectFilter::DataCheckResultSubjectFilter(DataCheckResultSubject* subject) : SubjectFilter(subject)
{
}

bool DataCheckResultSubjectFilter::get(CommandParameter* bag)
{
    if (!bag)
        return false;
    const unsigned id = bag->getType().commandId;
    if (id == CHECK_RESULT || id == ELEMENT_CHECK_END)
        addObject(bag);
    return true;
}

bool DataCheckResultSubjectFilter::isInclude(CommandParameter*)
{
    return true;
}

bool DataCheckResultSubjectFilter::equals(const SubjectFilter&)
{
    return true;
}

void DataCheckResultSubjectFilter::addObject(CommandParameter* bag)
{
    // A CheckElement flag of true keeps the finding out of the list; a missing, empty or false one
    // lets it in.
    if (std::list<void*>* flags = bag->getParameter("CheckElement");
        flags && !flags->empty() && flags->front() && *static_cast<bool*>(flags->front()))
        return;
    std::list<void*>* results = bag->getParameter("CheckResult");
    if (!results || results->empty() || !results->front())
        return;
    // Stores a copy, so the row stays valid after the bag is deleted.
    static_cast<DataCheckResultSubject*>(getSubject())->getObjects().push_back(
        *static_cast<brisco::CheckResult*>(results->front()));
}

}  // namespace veltro
