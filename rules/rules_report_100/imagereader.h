#pragma once
// Reads the REPORT folder of a delivery image back: REPORT.XML's base data
// into the project's REPORT.XML record, every report file beside it and
// every original file in "ORG" registered with its record values, and each
// file given the number of the medium it came from.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/rules/iimagereader.h"

class XcsXmlDOMDocument;
class XcsXmlNode;

namespace brisco {
class Filter;
class IPelna;
class PelnaXmlData;
}

namespace rules_report_100 {

class ImageReader : public brisco::IImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ImageReader(const ImageReader&) = default;
    ImageReader& operator=(const ImageReader&) = default;
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    // The management file is read below workRoot, the files registered from below sourceRoot.
    bool readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    unsigned getSchemaType() override;
    // The REPORT.XML as section documents of the record (2001), each report file (2003) and each
    // of its original files (2005), in document order, for a conversion to a newer version.
    bool createConvertList(std::string xmlPath, ConvertList& list) override;
    // Converted section documents read into the project; the files lie beside xmlPath.
    bool readConvertFile(ConvertList& list, std::string xmlPath, bool overwrite) override;

    // Gives every report and original file below the REPORT folder the medium of its file.
    void addMediaRoleToAll(brisco::ReadFileMap& files);
    using brisco::IImageReader::addMediaRole;
    void addMediaRole(brisco::TreeNode* node, brisco::Filter& filter, brisco::ReadFileMap& files);

protected:
    brisco::SchemaMaster* getSchemaMaster() override;
    // The report schema master of that version; null when it is not loaded.
    brisco::SchemaMaster* schemaOfVersion(const char* version);

    // A project file's section, read by the section reader of this reader's rule.
    virtual bool readAssistFile(brisco::READIMAGE_INFO* info, XcsXmlNode& item);
    // A child of REPORT.XML's root that holds the base data of the REPORT.XML record.
    virtual bool isBaseData(const XcsXmlNode& child);
    virtual bool setReportBaseData(XcsXmlNode& element, bool overwrite);
    virtual bool setReportFileData(XcsXmlNode& element, std::string xmlPath);
    virtual bool doReportFileRegister(brisco::IPelna* target, std::string path, unsigned& id);
    virtual bool setPDFFileData(unsigned id, XcsXmlNode& element, std::string xmlPath);
    virtual bool setReportOrgData(brisco::PelnaXmlData* target, XcsXmlNode& element, std::string xmlPath);
    virtual bool doOrgFileRegister(brisco::IPelna* target, std::string path, unsigned& id);
    virtual bool setOrgFileData(unsigned& id, XcsXmlNode& element);
    // The management file copied into workRoot's "REPORT" folder; "" when it cannot be.
    virtual std::string copyXML(std::string source, std::string workRoot);
    // The version's DTD beside the working copy, unless one of that name is there.
    virtual bool copyDTD(std::string workRoot);
    // The 2005 documents of one report-file record.
    virtual bool setNewOrgData(std::string folder, XcsXmlNode& element, brisco::SchemaMaster* schema,
                               ConvertList& list);
    // The base data of a converted 2001 document, `first` being its first block.
    virtual bool setConvertedBaseData(XcsXmlNode& first, bool overwrite);
    // Registers the report file of a converted 2003 document; its id in `id`.
    virtual bool setReportFileData(XcsXmlNode& element, std::string xmlPath, unsigned& id);
    // The management file copied into the read folder with its DTD, loaded and validated.
    std::unique_ptr<XcsXmlDOMDocument> loadWorkCopy(const std::string& path);
    // The working copy of xmlPath loaded, its root cut into sections by `cut` with the version's
    // schema; false when it cannot be loaded or `cut` fails, a core exception raised again.
    bool cutIntoSections(const std::string& xmlPath,
                         const std::function<void(XcsXmlNode root, brisco::SchemaMaster& schema)>& cut);

    brisco::IPelna* firstOfType(unsigned pelnaId);

private:
    // The file that a record names below the folder of REPORT.XML (`below`: its name, or "ORG"
    // and its name): in a whole read the file as it was found on whichever medium holds it,
    // otherwise beside the management file; found without regard to case and through no link.
    // "" when the name leaves its folder or leads to a link.
    std::string namedFile(const std::string& xmlPath, const std::string& subfolder, const std::string& name) const;
    // The children of REPORT.XML's root: base data and report files.
    void readElements(XcsXmlNode root, bool overwrite, const std::string& xmlPath);

    // The file name element of the type: while readElements walks the records, asked once and
    // held for the walk (every record asks it), otherwise asked each time.
    std::string fileNameTag(unsigned pelnaId);

    // The files of every medium of a whole read, while it runs.
    brisco::ReadFileMap* m_files = nullptr;
    // The file name elements of report and original files, held while readElements walks.
    bool m_walking = false;
    std::optional<std::string> m_reportFileTag;
    std::optional<std::string> m_orgFileTag;
};

}  // namespace rules_report_100
