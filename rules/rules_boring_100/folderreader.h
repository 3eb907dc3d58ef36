#pragma once
// What every reader of a sub-folder of BORING shares (core photos in PIC, other files in OTHRS):
// its schema, the management file copied into the read folder beside its DTD, and the folder's
// section of a project file handed to the module's section reader.

#include <string>

#include "core/rules/iimagereader.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace rules_boring_100 {

// The values in which the readers differ.
struct FolderReading {
    const char* folder;       // below the medium's root: "BORING/PIC"
    unsigned schemaType;
    const char* version;      // of the schema
    unsigned folderType;      // the module folder's object type, "pelnaid" of its section
    const char* root;         // the management file's root element
    unsigned baseType;        // the management file's object, the base part of a conversion
    unsigned schemaFileType;  // its DTD
    unsigned recordType;      // a record's object
    const char* record;       // element
    unsigned failureType;     // reported when a read fails after the parse; 0: nothing reported
};

class FolderReader : public brisco::IImageReader {
public:
    FolderReader(brisco::IRule* rule, const FolderReading& reading);
    ~FolderReader() override;

    // The folder's section of the project file; a project file without one holds nothing of it.
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    unsigned getSchemaType() override;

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

    // The management file at `path` copied with its DTD into the read folder; "" when it cannot be.
    std::string copyToReadFolder(const std::string& path);
    // `name` in the sub-folder `sub` of `folder`, matched without regard to case, never through
    // a link; "" when the name is no plain file name.
    static std::string fileBeside(const std::string& folder, const std::string& sub, const std::string& name);
    void reportFailure() const;

    const FolderReading& reading() const { return m_reading; }

private:
    const FolderReading& m_reading;
};

// A file name that stays in its folder: not empty, without a folder part, no "..".
bool plainFileName(const std::string& name);

}  // namespace rules_boring_100
