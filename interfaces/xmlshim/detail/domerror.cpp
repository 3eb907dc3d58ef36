/*
 * The text thrown is the operation, a colon and a space, then Xerces' own message brought out of
 * UTF-16.
 */
#include "interfaces/xmlshim/detail/domerror.h"

#include <string>

#include "interfaces/xmlshim/detail/utf16.h"
#include "interfaces/xmlshim/xcsxmlexception.h"

namespace xmlshim::detail {

void raiseDomError(const char* operation, const xercesc::DOMException& error)
{
    std::string text = std::string(operation) + ": " + fromXml(error.getMessage());
    throw XcsXmlException(text);
}

} // namespace xmlshim::detail
