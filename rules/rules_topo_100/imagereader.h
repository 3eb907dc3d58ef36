#pragma once
// Reads the topographic part of a delivery image back into the project: the kind management XML,
// copied beside its version's DTD and validated, gets the path of every result file, is renamed by
// the survey module's subdivision conversions (part read) and handed to the section reader; then
// the DATA and OTHRS records get their subdivision and, on a whole medium, every file its medium.
// 1.00 keeps its records inside "測量成果情報" and its file entries as "測量成果ファイル情報", also
// registers the plain files of the medium's WORK folder and keeps the delivered number of result
// kinds. It cuts an XML into section documents for a newer version and (1.10) assembles an older
// version's converted documents into one XML. The route and land kinds of 1.00 read their media
// with it over their own kind; their section reader is the rule's.

#include <string>
#include <vector>

#include "core/rules/iimagereader.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlDOMDocument;

namespace brisco {
class SchemaMaster;
class TreeNode;
}  // namespace brisco

namespace rules_topo_100 {

class ImageReader : public brisco::IImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    // Load and validation errors of the XML are raised (PelnaCoreException); after the load every
    // failure answers false.
    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string mediumFolder, std::string workFolder, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaMax) override;
    unsigned getSchemaType() override;
    bool createConvertList(std::string path, ConvertList& out) override;
    bool readConvertFile(ConvertList& sections, std::string path, bool flag) override;

protected:
    void addMediaRole(brisco::ReadFileMap& files) override;
    brisco::TreeNode* getBaseNode() override;
    // The kind's schema in the version its management XML declares ("1.1" for this kind).
    brisco::SchemaMaster* getSchemaMaster() override;
    // The XML under the schema's own name in the kind folder below `folder`; "" when it fails.
    virtual std::string copyXML(std::string source, std::string folder);
    virtual bool copyDTD(std::string folder);

    // Renames subdivision folders and file names by the kind's conversion entries.
    virtual bool exchangeTag(XcsXmlDOMDocument* document);
    // 1.00: the section types of a record's class folder (DATA, OTHRS) or, in WORK, of the first
    // subdivision class of the class master its subdivision folder name holds; false for a class
    // folder of no kind's result or a subdivision of no class.
    virtual bool getPelnaID(std::string element, std::string value, unsigned& entryType, unsigned& fileType);
    // 1.00: the plain files of the medium's WORK folder below `imageRoot`, registered into WORK.
    void registManualFiles(const std::string& imageRoot);
    // Each file entry of the record gets an element `tagName` naming its file below `folder` (the
    // delivered kind folder); a name that would leave the folder or that is a link gets none.
    void addFilePathTag(XcsXmlDOMDocument* document, XcsXmlNode& record, const std::string& folder,
                        std::string tagName);
    // The same on a whole medium: the path of the medium's file, or `absentFilePath`.
    void addFilePathTag(XcsXmlDOMDocument* document, XcsXmlNode& record, brisco::ReadFileMap& files,
                        std::string tagName);
    // The path of a listed file the medium lacks: its path from the medium's root (`key`), which
    // the registration reports as missing. `relative` is its path from the kind folder.
    virtual std::string absentFilePath(brisco::ReadFileMap& files, const std::string& key, const std::string& relative,
                                       const std::string& name);
    // The leaf values from `first` on into the section document, up to the first file entry,
    // which it answers.
    XcsXmlNode SetChildData(XcsXmlNode& first, XcsXmlDOMDocument* document, bool descend);
    // The subdivision information of a DATA or OTHRS record that has none.
    void addSaikubunTag(brisco::TreeNode* node);

private:
    // The validated working copy's records prepared and read, then the records' subdivisions.
    bool readPrepared(XcsXmlDOMDocument* document, const std::string& folder, bool flag);
    // The records outside the class folders (DATA's own and OTHRS's; `othrsOnly`: OTHRS's).
    void addSubdivisions(bool othrsOnly);
    // The names of the version's record and file entries.
    const char* recordTag();
    const char* fileEntryTag();
    // 1.00: the delivered number of result kinds back on the management file, whose registrations
    // counted anew.
    void keepKindCount(XcsXmlNode& root);
    bool createConvertList100(XcsXmlDOMDocument* source, ConvertList& out);
    std::string kindFolderBelow(const std::string& folder);
    // The XML copied with this version's DTD into the reader's working folder; "" when it fails.
    std::string workCopy(const std::string& path);

    brisco::TreeNode* m_baseNode = nullptr;
};

}  // namespace rules_topo_100
