#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <xercesc/dom/DOMNode.hpp>
#include <xercesc/util/XercesDefs.hpp>

#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace xmlshimtest {

// A folder of its own for one test, removed afterwards.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::string& bytes);
// Converts with iconv; fails the test when the text has no CP932 form.
std::string toCp932(const std::string& utf8);
std::string fromCp932(const std::string& cp932);
// A Xerces string as it stands; "(none)" for none.
std::u16string xercesText(const XMLCh* value);
// Every link of every node of the subtree, the nodes named by their place in
// document order: what the siblings, the parent and the node list answer.
std::u16string nodeLinks(const xercesc::DOMNode* top);
// The node as Xerces' own serializer writes it.
std::u16string serialized(const xercesc::DOMNode* node);
// A file of tests/data.
std::string dataFile(const std::string& name);

using Holder = std::unique_ptr<XcsXmlDOMDocument>;
inline Holder newHolder()
{
    return Holder(XmlDocumentFactory::createDocument());
}

// Writes text (UTF-8) as a CP932 file and loads it without validation.
Holder loadShiftJis(const TempDir& dir, const std::string& name, const std::string& utf8Text);

} // namespace xmlshimtest
