#pragma once
// What the readers of the sub-folders of BORING delivered from guideline 1.10 on share (core
// photos in PIC, other files in OTHRS): the management file copied and read with validation, the
// paths of its records' files added to the document, and the document handed whole to the
// module's section reader; a medium's whole read gives the read objects their medium numbers,
// and sections that an older module split and the core converted are put together first.

#include <memory>
#include <set>
#include <string>

#include "core/rules/iimagereader.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlDOMDocument;
class XcsXmlDocument;

namespace rules_boring_100 {

// The values in which the readers differ.
struct FolderReading {
    const char* folder;         // below the medium's root: "BORING/PIC"
    unsigned schemaType;
    const char* version;        // of the schema
    unsigned folderType;        // the module folder's object type, "pelnaid" of its section
    const char* root;           // of a converted document
    unsigned baseType;          // the management file's object, the base part of a conversion
    unsigned schemaFileType;    // its DTD
    unsigned recordType;        // a record's object
    const char* record;         // element
    unsigned failureType;       // reported when a read fails after the parse; 0: nothing reported
};

class FolderImageReader : public brisco::IImageReader {
public:
    FolderImageReader(brisco::IRule* rule, const FolderReading& reading);
    ~FolderImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    unsigned getSchemaType() override;
    bool readConvertFile(ConvertList& list, std::string path, bool flag) override;
    void setPelnaID(std::set<unsigned>& ids) override;
    bool IsXMLorDTD(unsigned pelnaId) override;
    std::string getRegFolder() override;
    unsigned getRegPelnaID() override;

    // The path elements of every record: of its files below `folder` (a folder of the medium),
    // or, with `files`, as a whole read found them on whichever medium.
    virtual void addPathElements(XcsXmlDOMDocument& document, const std::string& folder,
                                 const brisco::ReadFileMap* files) = 0;

protected:
    brisco::SchemaMaster* getSchemaMaster() override;

    // The section root of a project file, with the request's overwrite flag.
    virtual bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& section);
    // The module's section reader over a section root.
    virtual bool readSection(XcsXmlNode& section, bool overwrite) = 0;
    // The management file copied into the module folder below `root`; "" when it cannot be.
    virtual std::string copyXML(std::string source, std::string root);
    // The version's DTD beside the copy, unless one of that name is there.
    virtual bool copyDTD(std::string root);
    // The folder of the medium the paths of a partial read or a conversion start from.
    virtual std::string mediumFolderOf(const std::string& xmlPath) = 0;
    // Where a converted base part puts the records: before the node answered (null: at the end).
    virtual XcsXmlNode recordAnchor(const XcsXmlNode& root) = 0;

    // `name` in the sub-folder `sub` of `folder`, matched without regard to case, never through
    // a link; "" when the name is no plain file name.
    static std::string fileBeside(const std::string& folder, const std::string& sub, const std::string& name);
    // The map's file under `key` (medium root, '/', any case); "" when it has none.
    static std::string mapped(const brisco::ReadFileMap& files, const std::string& key);
    // The management file's path in the map; "" when it is not there.
    std::string mappedManagementFile(const brisco::ReadFileMap& files);
    // The path element `tag` of `parent`: the first one below it takes the path (`update`), or
    // a new one is put before `before` (the parent's first child when null).
    static void putPathElement(XcsXmlDocument document, XcsXmlNode parent, const std::string& tag,
                               const std::string& path, bool update, XcsXmlNode before = XcsXmlNode());
    // Text of the first child of the first `tag` element below `node`; "" (and the element
    // error reported when `report`) when there is none.
    static std::string elementText(const XcsXmlNode& node, const std::string& tag, bool report);

    const FolderReading& reading() const { return m_reading; }

private:
    bool readDocument(XcsXmlDOMDocument& document, const std::string& folder, const brisco::ReadFileMap* files,
                      bool overwrite, bool report);

    const FolderReading& m_reading;
};

// A file name that stays in its folder: not empty, without a folder part, no "..".
bool plainFileName(const std::string& name);

}  // namespace rules_boring_100
