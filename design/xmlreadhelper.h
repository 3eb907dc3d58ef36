#pragma once
// Loading of management and project files for the rule modules: a failed
// load becomes one log-tab entry per parser error and one exception with a
// readable text. Also the standard log-tab entries of a read that finds an
// element without value, fails for an unexpected reason, meets a link on a
// medium (never followed), or misses a file a management file names.

#include <string>
#include <utility>
#include <vector>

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
    static void ReadLinkError(const std::string& path);
    // A file a management file names that the medium lacks: registered where it would stand, for
    // the check to report it, and named now.
    static void ReadMissingFileError(const std::string& path);
    // A file of the medium whose registration failed: the read goes on without it and names it.
    static void ReadUnregisteredFileError(const std::string& path);
    // The folder `name` below `folder` on a medium (mediumfiles::folderOrName); "" with a log-tab
    // entry naming the link when a link stands there or on the way.
    static std::string MediumFolder(const std::string& folder, const std::string& name);
    // The file `relative` below `folder` on a medium (imagereadfiles::fileBeside); "" with a
    // log-tab entry naming the link when a link stands there or on the way.
    static std::string MediumFile(const std::string& folder, const std::string& relative);
    // The entries of `folder` on a medium (mediumfiles::listFolder), with a log-tab entry naming
    // each link left out.
    static bool MediumEntries(const std::string& folder, std::vector<std::pair<std::string, bool>>& entries);

private:
    static XmlDocumentHolder* read(const std::string& path, bool validate);
};

}  // namespace tarnel
