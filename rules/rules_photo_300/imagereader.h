#pragma once
// Reads a delivered PHOTO folder of 3.00 back: PHOTO.XML copied with its DTD into the read
// folder and parsed there, the full path of every photo and reference drawing written into its
// record as a working element, and the document handed to the section reader, so that reading
// an image and reading a project file share one road. Also the conversion of PHOTO.XML into
// section documents and back.

#include <memory>
#include <set>
#include <string>

#include "core/rules/iimagereader.h"

class XcsXmlNode;

namespace rules_photo_300 {

class ImageReader : public brisco::IImageReader {
public:
    explicit ImageReader(brisco::IRule* rule) : IImageReader(rule) {}

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    // The management file is read below workRoot, the files registered from the medium's file map.
    bool readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    bool findRegFile(brisco::ReadFileMap& files, std::string path) override;
    bool checkStruct(std::vector<brisco::CheckResult>& results, std::string mediumPath) override;
    unsigned getSchemaType() override;
    // PHOTO.XML cut into section documents: the management record (4001), each photo (4004) and
    // each of its reference drawings (4006), in document order.
    bool createConvertList(std::string path, ConvertList& list) override;
    // Converted section documents read into the project; the files lie beside path.
    bool readConvertFile(ConvertList& list, std::string path, bool overwrite) override;
    void setPelnaID(std::set<unsigned>& ids) override;
    bool IsXMLorDTD(unsigned pelnaId) override;
    std::string getRegFolder() override;
    unsigned getRegPelnaID() override;

    // Copies the values of node and its following siblings into the document by element name;
    // the first "付加情報" met at node's level ends the walk and is answered.
    static XcsXmlNode SetChildData(XcsXmlNode node, XcsXmlDOMDocument& document, bool recurse);

protected:
    // True for a version readsVersion accepts; raises PelnaCoreException naming another version.
    bool checkDTDVer(unsigned xmlId, std::string path) override;
    // "03", compared ignoring case.
    virtual bool readsVersion(const std::string& version);
    brisco::SchemaMaster* getSchemaMaster() override;

    virtual bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& section);
    // The file copied into the read folder's "PHOTO" under the schema's name; "" when it cannot be.
    virtual std::string copyXML(std::string source, std::string temporary);
    // The version's DTD beside the working copy, unless one of that name is there.
    virtual bool copyDTD(std::string temporary);

    // "filepath" with the photo file below folder's "PIC" (from the medium's map in a whole read).
    void addFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode record, const std::string& folder,
                        const std::string& tag);
    void addFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode record, brisco::ReadFileMap& files,
                        const std::string& tag);
    // "参考図filepath" with the drawing file below "DRA", after the group's first child.
    void addOrgFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode record, const std::string& folder,
                           const std::string& tag);
    void addOrgFilePathTag(XcsXmlDOMDocument& document, XcsXmlNode record, brisco::ReadFileMap& files,
                           const std::string& tag);
    std::string getElementTextByTagName(const XcsXmlNode& node, const std::string& tag, bool report);

private:
    // The working copy of path in the read folder, parsed with validation.
    std::unique_ptr<XcsXmlDOMDocument> loadWorkCopy(const std::string& path);
    // The file of a record below the medium folder `sub` ("PIC", "DRA"), as the map has it.
    std::string mediumFile(brisco::ReadFileMap& files, const char* sub, const std::string& name);
    void addPaths(XcsXmlDOMDocument& document, const std::string& folder, brisco::ReadFileMap* files);
    bool readSection(XcsXmlNode root, bool overwrite);

    std::string m_sourceRoot;
};

}  // namespace rules_photo_300
