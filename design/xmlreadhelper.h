#pragma once
// Loading of management and project files for the rule modules: a failed
// load becomes one log-tab entry per parser error and one exception with a
// readable text. Also the two standard log-tab entries of a read that finds
// an element without value or fails for an unexpected reason.

#include <string>

#include "interfaces/xmlshim/xmldomdocument.h"

namespace tarnel {

using XmlDocumentHolder = XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>;

class XmlReadHelper {
public:
    // A new document that the caller deletes; raises brisco::PelnaCoreException
    // when the file cannot be loaded (validated against its DTD).
    static XmlDocumentHolder* XmlValidateRead(const std::string& path);
    // The same without validation.
    static XmlDocumentHolder* XmlNoneValidateRead(const std::string& path);
    static void ReadXmlElementError(const std::string& element);
    static void ReadXmlSeriousError(const std::string& text);

private:
    static XmlDocumentHolder* read(const std::string& path, bool validate);
};

}  // namespace tarnel
