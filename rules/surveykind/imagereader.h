#pragma once
// Reads the kind back from a delivery image: a working copy of the kind's management file (from
// one medium, from the management files of a whole image, or joined from the converted pieces of
// another version) gets the path of each result file in the image, the subdivisions of an older
// class master converted, and goes to the kind's section reader; the OTHRS results then learn
// their subdivision entry. A project file's section of the kind goes to the section reader as it
// is. The module of another version splits its management file into one document per record.

#include <string>

#include "core/rules/iimagereader.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlNodeList;

namespace brisco {
class TreeNode;
}

namespace surveykind {

class AssistFileReader;

class ImageReader : public brisco::IImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string imageFolder, std::string workFolder, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    unsigned getSchemaType() override;
    bool createConvertList(std::string path, ConvertList& pieces) override;
    bool readConvertFile(ConvertList& pieces, std::string path, bool overwrite) override;
    void setPelnaID(std::set<unsigned>& ids) override;
    bool IsXMLorDTD(unsigned pelnaId) override;
    std::string getRegFolder() override;
    unsigned getRegPelnaID() override;
    brisco::TreeNode* getBaseNode() override;
    brisco::SchemaMaster* getSchemaMaster() override;

    // The copy of the management file in the work folder's kind folder; empty when it failed.
    virtual std::string copyXML(std::string xmlPath, std::string workFolder);
    // The DTD beside that copy; false when it could not be put there.
    virtual bool copyDTD(std::string workFolder);

protected:
    // The version of the kind's schema this module reads ("1.1").
    virtual std::string schemaVersion() const;
    // Converts the subdivisions of the result entries delivered under an older class master,
    // between the two passes of file paths; `reader` reads the document afterwards.
    virtual void exchange(XcsXmlNode& root, XcsXmlNodeList& entries, AssistFileReader& reader);
    // Files a version registers from the image besides the management file's (none here).
    virtual void registManualFiles(const std::string& imageRoot);
    // The text of a path element for a file found nowhere on the media.
    virtual std::string unlistedPath(brisco::ReadFileMap& files, const std::string& relative, const std::string& category,
                                     const std::string& subdivision, const std::string& name);
    // Whether a second pass of the same path element replaces the first one's text.
    virtual bool replacesPathTag() const;
    // Reads the kind's item of a loaded project file with the section reader; false when the file
    // has none or it fails.
    bool readAssistSection(XcsXmlDOMDocument& document, brisco::READIMAGE_INFO* info);
    // The section reader of the module's rule.
    AssistFileReader* createSectionReader();
    // Reads the delivered document: paths, conversion, section reader, OTHRS subdivisions.
    bool readDocument(XcsXmlNode root, const std::string& folder, bool overwrite);

    // Each file entry of the result entry gets `tag` with its path below `folder`.
    void addFilePathTag(XcsXmlNode& entry, const std::string& folder, const std::string& tag);
    // Each file entry gets "filepath" with the path the media's file list gives it.
    void addFilePathTag(XcsXmlNode& entry, brisco::ReadFileMap& files);
    // The OTHRS result's subdivision entry, from its numbered class and its first file's name.
    void addSaikubunTag(brisco::TreeNode* node);
    void addSaikubunTags();
    std::string getElementTextByTagName(XcsXmlNode& node, const std::string& tag, bool reportMissing);
    // The management file copied, validated and read; null when the schema has no such version.
    XcsXmlDOMDocument* readWorkingCopy(const std::string& path);
    // The first element of the name below the node (a null node when none).
    static XcsXmlNode getFirstElementByTagName(XcsXmlNode& node, const std::string& tag);
    // Copies the leaf values from `start` on into the document; the first result-file entry met.
    XcsXmlNode SetChildData(XcsXmlNode start, XcsXmlDOMDocument* document, bool deep);
    // The kind folder below the work folder, made when missing.
    std::string kindFolderIn(const std::string& workFolder);

private:
    brisco::TreeNode* m_baseNode = nullptr;
};

}  // namespace surveykind
