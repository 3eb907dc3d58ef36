#pragma once
// Reads the cadastral kind of a delivery image back: its management file (from a medium, a whole
// image, a project file or the converted pieces of an older version) is given the full path of
// each result file and handed to the section reader; the OTHRS records then get their
// subdivision from the class master and the file names.

#include <map>
#include <set>
#include <string>

#include "core/rules/iimagereader.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlDOMDocument;

namespace rules_cadastre_hnb_200 {

class ImageReader : public brisco::IImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string imageRoot, std::string xmlRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    unsigned getSchemaType() override;
    bool createConvertList(std::string path, ConvertList& pieces) override;
    bool readConvertFile(ConvertList& pieces, std::string path, bool flag) override;
    void setPelnaID(std::set<unsigned>& ids) override;
    bool IsXMLorDTD(unsigned pelnaId) override;
    std::string getRegFolder() override;
    unsigned getRegPelnaID() override;
    brisco::SchemaMaster* getSchemaMaster() override;

    // The copy of the management file in the root's kind folder; empty when it cannot be made.
    virtual std::string copyXML(std::string source, std::string root);
    // The DTD in the root's kind folder; false when it cannot be put there.
    virtual bool copyDTD(std::string root);

protected:
    // Each file entry gets `tag` with the path below the folder of the management file.
    void addFilePathTag(XcsXmlNode& entry, const std::string& folder, const std::string& tag);
    // Each file entry gets "filepath" with the path the medium's file map gives it.
    void addFilePathTag(XcsXmlNode& entry, brisco::ReadFileMap& files);
    // The OTHRS record's subdivision, from its numbered class and its first file's name.
    void addSaikubunTag(brisco::TreeNode* record);
    std::string getElementTextByTagName(XcsXmlNode& node, const std::string& tag, bool report);

private:
    // Converts, completes and reads the management document, then the OTHRS subdivisions.
    bool readDocument(XcsXmlNode root, const std::string& folder, bool flag, bool mainNodesOnly);
    void addSaikubunTags(bool mainNodesOnly);
    // The kind folder of the root (made when missing).
    std::string kindFolderIn(const std::string& root);
};

}  // namespace rules_cadastre_hnb_200
