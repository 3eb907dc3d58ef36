#pragma once
// The file steps every guideline's image reader takes: the schema version it reads by, the
// working copies of its management file and DTD in the read folder, its own item of the project
// file written beside the image, and the files of a whole read looked up by their path on the
// medium, with the medium numbers of the objects read from them.

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/rules/readfileinfo.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlDOMDocument;

namespace brisco {
class IPelna;
class SchemaMaster;
}

namespace brisco::imagereadfiles {

// The version `version` of the active product's schema of type `schemaType`, the schema a reader
// copies and validates by; null when it is not loaded. A PelnaCoreException when the product has
// no schema masters.
SchemaMaster* schemaVersion(unsigned schemaType, const std::string& version);

// The read folder, made when missing with its sub-folder `directory` (none when empty); "" when
// there is none (a copy would otherwise land in the working folder).
std::string readFolder(const std::string& directory);

// The management file `source` copied into `folder` under the schema's XML name: its path, ""
// when it fails. A copy of a read-only medium's file is writable.
std::string copyManagementFile(SchemaMaster* schema, const std::string& source, const std::string& folder);
// The schema's DTD copied from beside the schema's own file into `folder`; one of that name
// standing there already is kept unless `replace`.
bool copySchemaFile(SchemaMaster* schema, const std::string& folder, bool replace = false);

// The working copy of the management file `xmlName` that the preparation of a whole read made in
// the folder `directory` of `workRoot`; "" when the medium holds none.
std::string preparedCopy(const std::string& workRoot, const std::string& directory, const std::string& xmlName);

// A project file, which names no DTD, loaded without validation; null when it cannot be.
std::unique_ptr<XcsXmlDOMDocument> loadAssistFile(const std::string& path);
// The item of kind `pelnaId` in a project file, its kind read as the project file's own read
// reads it; false when no item is of that kind.
bool findAssistItem(XcsXmlDOMDocument& document, unsigned pelnaId, XcsXmlNode& item);
// The section an item holds: its first element (null when it holds none).
XcsXmlNode sectionOf(const XcsXmlNode& item);
// The section of the item of kind `pelnaId`; false when no item is of that kind.
bool findAssistSection(XcsXmlDOMDocument& document, unsigned pelnaId, XcsXmlNode& section);
// The item of kind `pelnaId` of the project file at `path` given to `read`: false when the file
// does not load or holds no such item. A PelnaCoreException (a message for the user) passes;
// any other failure answers false.
bool readAssistItem(const std::string& path, unsigned pelnaId, const std::function<bool(XcsXmlNode& item)>& read);
// The same over a project file loaded already.
bool readAssistItem(XcsXmlDOMDocument& document, unsigned pelnaId, const std::function<bool(XcsXmlNode& item)>& read);

// A reader's pointer to the files of a whole read, set for the time the read runs and null again
// when it ends, however it ends.
class WholeReadFiles {
public:
    WholeReadFiles(ReadFileMap*& current, ReadFileMap* files) : m_current(current) { m_current = files; }
    ~WholeReadFiles() { m_current = nullptr; }
    WholeReadFiles(const WholeReadFiles&) = delete;
    WholeReadFiles& operator=(const WholeReadFiles&) = delete;

private:
    ReadFileMap*& m_current;
};

// The file of a whole read at `relative` below the medium folder, in whatever case the medium
// writes it; null when the read holds none or there is no whole read (`files` null).
READFILE_INFO* findReadFile(const ReadFileMap* files, const std::string& relative);
// The files of a whole read that `names` name in the medium's folder `folder` (its management
// file, DTD and style sheet) marked as taken by the read; empty names are passed over.
void takeFiles(ReadFileMap& files, const std::string& folder, std::initializer_list<std::string> names);
// A medium role added to `object`, of medium `number`.
void addMediumRole(IPelna& object, unsigned number);
// A medium role added to `object` with the number of the medium the whole read found the file
// at `relative` on, and that file marked as taken; 0 where the read holds no such file or, with
// `once`, where an object before took it.
void addMediumRole(IPelna& object, ReadFileMap& files, const std::string& relative, bool once);
// The file `relative` below `folder` as the medium writes it; where it is missing, the path a
// record names it by for the check to report; "" when the name would leave the folder or a link
// stands there.
std::string fileBeside(const std::string& folder, const std::string& relative);

}  // namespace brisco::imagereadfiles
