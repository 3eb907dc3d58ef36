/*
 * Implements an exception whose copy constructor and assignment share one helper that carries the
 * message text over from the other object.
 */
#include "core/rules/illegalassistfileversion.h"

namespace brisco {

IllegalAssistFileVersion::IllegalAssistFileVersion() = default;

IllegalAssistFileVersion::IllegalAssistFileVersion(const char* message) : PelnaCoreException(message) {}

IllegalAssistFileVersion::IllegalAssistFileVersion(const IllegalAssistFileVersion& other) : PelnaCoreException(other)
{
    copy(other);
}

IllegalAssistFileVersion& IllegalAssistFileVersion::operator=(const IllegalAssistFileVersion& other)
{
    // Without this test setWhat would be given the object's own text.
    if (this != &other)
        copy(other);
    return *this;
}

void IllegalAssistFileVersion::copy(const IllegalAssistFileVersion& other)
{
    setWhat(other.what());
}

}  // namespace brisco
