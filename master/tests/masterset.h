// Read-only view of the shipped master set for the tests: paths, the xmllint runner and a small
// DOM reader over Xerces-C.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>

namespace mastertest {

namespace fs = std::filesystem;

fs::path masterRoot();   // master/ of the source tree
fs::path productSet();   // master/1009
fs::path schemaFolder(); // master/1009/schema

// Runs xmllint with the arguments; answers its exit code and leaves stdout and stderr in `output`.
int xmllint(const std::vector<std::string>& args, std::string* output = nullptr);

// `text` converted by iconv between the named codes; raises std::runtime_error when it cannot be.
std::string convert(const char* from, const char* to, const std::string& text);

// UTF-8 text of a Xerces string.
std::string utf8(const XMLCh* text);

// One parsed document; parse errors raise std::runtime_error with the file name.
class XmlFile {
public:
    explicit XmlFile(const fs::path& path);
    ~XmlFile();
    XmlFile(const XmlFile&) = delete;
    XmlFile& operator=(const XmlFile&) = delete;

    xercesc::DOMElement* root() const;

private:
    std::unique_ptr<xercesc::XercesDOMParser> m_parser;
};

std::vector<xercesc::DOMElement*> children(const xercesc::DOMElement* parent, const std::string& name = "");
std::vector<xercesc::DOMElement*> descendants(const xercesc::DOMElement* parent, const std::string& name);
std::string name(const xercesc::DOMElement* element);
std::string text(const xercesc::DOMElement* element);
std::string attribute(const xercesc::DOMElement* element, const std::string& name);
// Text of the first child element of that name; empty when there is none.
std::string param(const xercesc::DOMElement* record, const std::string& name);
std::vector<std::string> params(const xercesc::DOMElement* record, const std::string& name);

// A schema master row ("項目") with the columns the system reads.
struct SchemaRow {
    std::string name;
    std::string parent;
    bool attribute = false;
    int dataType = 0;
    int required = 0;
    int appearance = 0;
    int itemType = 0;
    int inputForm = 0;
    int length = 0;
    int inputType = 0;
    unsigned section = 0;
    std::vector<unsigned> specials;
    std::string defaultValue;
};

// One version folder of a schema: the header of its SCHEMAMST.XML and its rows in file order.
struct SchemaVersion {
    std::string schema;  // folder of the schema ("INDEX")
    std::string folder;  // version folder ("V100")
    fs::path path;       // the version folder
    std::map<std::string, std::string> header;
    std::vector<SchemaRow> rows;

    std::vector<const SchemaRow*> section(unsigned id) const;
};

// The versions of a schema folder, read once for the process.
const std::vector<SchemaVersion>& schemaVersions(const std::string& schema);
const SchemaVersion* findVersion(const std::vector<SchemaVersion>& versions, const std::string& version);

// The schema folders of SCHEMAVER.XML: schema type id to folder name.
std::map<unsigned, std::string> schemaList();

// An object-type entry of a structure master.
struct TypeEntry {
    unsigned id = 0;
    unsigned role = 0;
    unsigned create = 0;
    unsigned parent = 0;
    std::string typeName;
    std::string regulation;
    unsigned schemaId = 0;
    std::string schemaVersion;
    unsigned section = 0;
    std::vector<std::pair<unsigned, unsigned>> relations;  // id, max
    bool hasRegistMax = false;
};

struct SpecElement {
    std::string tag;
    std::string name;
    std::string lib;
    std::string target;
    std::vector<TypeEntry> types;
    // The editions of other guidelines this one needs beside it: guideline id, tag.
    std::vector<std::pair<unsigned, std::string>> dependencies;
};

// A guideline-definition entry with the edition elements of its structure master (child 0 left out).
struct Spec {
    unsigned id = 0;
    std::string structure;
    std::string firstChild;  // tag of child 0
    std::vector<SpecElement> elements;

    const SpecElement* element(const std::string& tag) const;
};

// Every guideline of SPECDEF.XML with its structure, read once for the process.
const std::vector<Spec>& specs();

}  // namespace mastertest
