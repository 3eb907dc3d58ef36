#pragma once
// Reads the kind back from a delivery image: a working copy of the kind's management file (from
// one medium, from the management files of a whole image, or joined from the converted pieces of
// another version) gets the path of each result file in the image, the subdivisions of an older
// class master converted, and goes to the kind's section reader; the OTHRS results then learn
// their subdivision entry. A project file's section of the kind goes to the section reader as it
// is. The module of another version splits its management file into one document per record.

#include <set>
#include <string>

#include "rules/rules_survey_100/kindimagereader.h"

class XcsXmlNodeList;

namespace brisco {
class IAssistFileReader;
}

namespace surveykind {

class ImageReader : public rules_survey_100::KindImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string imageFolder, std::string workFolder, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    bool createConvertList(std::string path, ConvertList& pieces) override;
    bool readConvertFile(ConvertList& pieces, std::string path, bool overwrite) override;

protected:
    // The version of the kind's schema this module reads ("1.1").
    std::string schemaVersion() const override;
    ReadKind readKind() override;
    bool readSection(XcsXmlNode& section, bool overwrite) override;
    void addSaikubunTag(brisco::TreeNode* node) override;
    // Made when missing.
    std::string kindFolderIn(const std::string& workFolder) override;

    // Converts the subdivisions of the result entries delivered under an older class master,
    // between the two passes of file paths; `reader` reads the document afterwards.
    virtual void exchange(XcsXmlNode& root, XcsXmlNodeList& entries, brisco::IAssistFileReader& reader);
    // Whether the delivered document is refused whole (none here: a name that would leave the kind
    // folder names no file, and the section reader logs it).
    virtual bool refusesNames(XcsXmlNode& root);
    // Files a version registers from the image besides the management file's (none here).
    virtual void registManualFiles(const std::string& imageRoot);
    // Whether a second pass of the same path element replaces the first one's text.
    virtual bool replacesPathTag() const;
    // The section reader of the module's rule.
    brisco::IAssistFileReader* createSectionReader();
    // Reads the delivered document: paths, conversion, section reader, OTHRS subdivisions.
    bool readDocument(XcsXmlNode root, const std::string& folder, bool overwrite);

    // Each file entry of the result entry gets `tag` with its path below `folder`.
    void addFilePathTag(XcsXmlNode& entry, const std::string& folder, const std::string& tag);
    // The management file copied, validated and read; null when the schema has no such version.
    XcsXmlDOMDocument* readWorkingCopy(const std::string& path);
    // The files lying directly in the image's WORK folder of the kind (links never followed),
    // offered to the file registration in name order: the manual files of the 1.00 editions.
    void registWorkFiles(const std::string& imageRoot);
    // Whether the work folder's kind folder holds this version's management file (a medium of the
    // delivery may hold none of the kind).
    bool holdsManagementFile(const std::string& workFolder);
    // Copies the leaf values from `start` on into the document; the first result-file entry met.
    XcsXmlNode SetChildData(XcsXmlNode start, XcsXmlDOMDocument* document, bool deep);
};

}  // namespace surveykind
