/*
 * Hands the bag to ObserverUpdate first, then lets SubjectComposite::update give the result.
 */
#include "framework/commands/resultsubject.h"

namespace veltro {

ResultSubject::ResultSubject(unsigned productId) : SubjectComposite(productId) {}

bool ResultSubject::update(CommandParameter* bag)
{
    ObserverUpdate(bag);
    return SubjectComposite::update(bag);
}

}  // namespace veltro
