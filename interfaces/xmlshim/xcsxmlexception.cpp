/*
 * Hands the message to std::runtime_error, whose what() then returns it.
 */
#include "interfaces/xmlshim/xcsxmlexception.h"

XcsXmlException::XcsXmlException(const std::string& message)
    : std::runtime_error(message)
{
}
