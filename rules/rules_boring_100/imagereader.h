#pragma once
// Reads the BORING folder of a delivery image (guideline 1.00) back into the project: the base
// data of BORING.XML into its record, each boring's exchange data file registered into DATA and
// filled from its element, each log and drawing registered into LOG or DRA and related to its
// boring, the files of PIC and TEST that BORING.XML does not name, and in a whole read the
// number of the medium each file came from. The 1.20 and 1.30 readers derive from this one and
// replace the steps their layout changes.

#include <memory>
#include <set>
#include <string>

#include "core/rules/iimagereader.h"
#include "core/rules/imagereadfiles.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlDOMDocument;

namespace brisco {
class Filter;
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace rules_boring_100 {

class ImageReader : public brisco::IImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ImageReader(const ImageReader&) = default;
    ImageReader& operator=(const ImageReader&) = default;
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    // BORING.XML is read below workRoot, its files registered from below sourceRoot.
    bool readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    unsigned getSchemaType() override;

protected:
    // Version "1.0" of the BORING schema; null when it is not loaded.
    brisco::SchemaMaster* getSchemaMaster() override;
    brisco::SchemaMaster* schemaOfVersion(const char* version);

    // The BORING item of a project file through the section reader of this guideline.
    virtual bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item);
    virtual bool checkEnd(XcsXmlNode& node);
    // The walk over BORING.XML from its document element; true when it ran past the last
    // element (the files of PIC and TEST are read then), false when checkEnd ended it.
    virtual bool walk(XcsXmlNode node, bool overwrite, const std::string& xmlPath);
    virtual bool setBoringBaseData(XcsXmlNode& node, bool overwrite);
    virtual bool setBoringInfo(XcsXmlNode& node, unsigned folderType, std::string xmlPath);
    virtual bool setBoringFileData(std::string xmlPath, unsigned& objectId, XcsXmlNode& node);
    virtual bool doBoringFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    // One log (5007) or drawing (5009) of the boring; the group node is not moved.
    virtual bool setRegData(unsigned fileType, std::string xmlPath, brisco::IPelna* boring, XcsXmlNode& node);
    virtual bool doRegFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    virtual bool setRegFileData(unsigned objectId, XcsXmlNode first);
    // The management file copied into folder's "BORING"; "" when it cannot be.
    virtual std::string copyXML(std::string folder, std::string xmlPath);
    // The version's DTD beside the working copy, unless one of that name is there.
    virtual bool copyDTD(std::string folder);
    // The management file copied with its DTD into the read folder and read from there with
    // validation; null when it cannot be copied.
    std::unique_ptr<XcsXmlDOMDocument> loadWorkCopy(const std::string& path);
    // PIC and TEST, whose files BORING.XML does not name.
    virtual void readUnfixedFiles(const std::string& xmlPath);
    // The object types that take the number of their medium.
    virtual std::set<unsigned> mediaTypes();

    // Every plain file of the folder's directory beside BORING.XML registered into it.
    bool setUnfixFiles(unsigned folderType, const std::string& xmlPath);
    void addMediaRoleToAll(brisco::ReadFileMap& files);
    void addMediaRole(brisco::TreeNode* node, brisco::Filter& filter, brisco::ReadFileMap& files);

    brisco::IPelna* firstOfType(unsigned typeId);
    // The record of the BORING.XML object; null when there is none.
    brisco::PelnaXmlData* managementRecord();
    // The file `name` of sub-folder `sub` of the BORING folder that holds xmlPath: in a whole
    // read as the core found it on whichever medium, else beside BORING.XML, its names matched
    // without regard to case. "" when the name leaves its folder or leads to a link.
    std::string namedFile(const std::string& xmlPath, const char* sub, const std::string& name) const;
    // Holds `files` as the whole read's for namedFile while the scope it is kept in lasts.
    brisco::imagereadfiles::WholeReadFiles wholeRead(brisco::ReadFileMap& files) { return {m_files, &files}; }
    // The file-name element of the type below `node`: false when there is none; `name` is
    // empty (and the element error reported) when it holds no name.
    bool fileNameBelow(const XcsXmlNode& node, unsigned fileType, std::string& name);
    // The read over a loaded BORING.XML, exceptions reported as the BORING folder's.
    bool readDocument(XcsXmlDOMDocument& document, bool overwrite, const std::string& xmlPath,
                      brisco::ReadFileMap* files);

private:
    // The files of every medium of a whole read, while it runs.
    brisco::ReadFileMap* m_files = nullptr;
};

// A failed step, reported under the object type it concerns ("PelnaID=" and the type).
void reportReadFailure(unsigned pelnaId);

// Gives each object below `node` that the filter takes the number of the medium its file came
// from (the first object of a file takes it; later ones get 0), by its path from the BORING folder on.
void addMediaNumbers(brisco::TreeNode* node, brisco::Filter& filter, brisco::ReadFileMap& files);

}  // namespace rules_boring_100
