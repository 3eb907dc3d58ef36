#pragma once
// Reads the cadastral kind of a delivery image back: its management file (from a medium, a whole
// image, a project file or the converted pieces of an older version) is given the full path of
// each result file and handed to the section reader; the OTHRS records then get their
// subdivision from the class master and the file names.

#include <set>
#include <string>

#include "rules/rules_survey_100/kindimagereader.h"

namespace rules_cadastre_hnb_200 {

class ImageReader : public rules_survey_100::KindImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string imageRoot, std::string xmlRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    bool readConvertFile(ConvertList& pieces, std::string path, bool flag) override;
    // Looked up on every call.
    brisco::TreeNode* getBaseNode() override;

protected:
    std::string schemaVersion() const override;
    ReadKind readKind() override;
    bool readSection(XcsXmlNode& section, bool overwrite) override;
    // The OTHRS record's subdivision, from its numbered class and its first file's name.
    void addSaikubunTag(brisco::TreeNode* record) override;

    // Each file entry gets `tag` with the path below the folder of the management file.
    void addFilePathTag(XcsXmlNode& entry, const std::string& folder, const std::string& tag);

private:
    // Converts, completes and reads the management document, then the OTHRS subdivisions.
    bool readDocument(XcsXmlNode root, const std::string& folder, bool flag, bool mainNodesOnly);
};

}  // namespace rules_cadastre_hnb_200
