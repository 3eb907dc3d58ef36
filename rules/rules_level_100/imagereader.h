#pragma once
// Reads the levelling kind of a delivery image back: its management file SUIJUN.XML (from a
// medium folder, a whole medium the core has listed, a project file, or the section documents of
// an older version) is given the path of each result file and handed to the section reader; the
// OTHRS result entries then get their subdivision and, in 1.00, the files directly in WORK are
// registered. The 1.10 and 2.00 readers derive from this one and state what differs.

#include <set>
#include <string>
#include <vector>

#include "rules/rules_survey_100/kindimagereader.h"

namespace rules_level_100 {

class ImageReader : public rules_survey_100::KindImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string mediaFolder, std::string tempFolder, brisco::ReadFileMap& files, unsigned first,
                      unsigned second) override;
    bool createConvertList(std::string path, ConvertList& list) override;

    // The types a division folder name gives its result entry and files; false (types left)
    // for a division that is no levelling folder, true (types left) for another element.
    virtual bool getPelnaID(std::string name, std::string value, unsigned& entryType, unsigned& fileType);
    // Renames the subdivision codes of the entries by the kind's exchange entries, which it
    // consumes; false when the project-file master or the class master cannot be opened.
    virtual bool exchangeTag(XcsXmlDOMDocument* document);

protected:
    // "1.0"; the 1.10 and 2.00 readers name their schema masters.
    std::string schemaVersion() const override;
    ReadKind readKind() override;
    bool readSection(XcsXmlNode& section, bool overwrite) override;
    // The OTHRS result entry's subdivision information from the class master and its first file.
    void addSaikubunTag(brisco::TreeNode* entry) override;
    // The temporary kind folder "SURVEY/SUIJUN" joined to the root as named.
    std::string kindFolderIn(const std::string& root) override;

    // The element names of this version's result entries and their file records.
    virtual const char* entryElement() const;
    virtual const char* fileElement() const;

    // Each file record of the entry gets `tag` with its file's path below `folder` (the folder
    // of the management file); a name that would leave that folder gets an empty path.
    void addFilePathTag(XcsXmlDOMDocument* document, XcsXmlNode& entry, const std::string& folder, std::string tag);
    // Each file record of the entry gets "filepath" with the path the medium's file map gives it.
    void addFilePathTag(XcsXmlDOMDocument* document, XcsXmlNode& entry, brisco::ReadFileMap& files);
    // Where a file the map does not hold is looked for: its key relative to the medium.
    virtual std::string unlistedFilePath(brisco::ReadFileMap& files, const std::string& relative,
                                         const std::string& name);

    // Every file directly in the medium's SURVEY/SUIJUN/WORK registered into the WORK folder.
    virtual void registManualFiles(const std::string& mediumFolder);

    // The management file of `path` copied into a new temporary folder of the core and loaded
    // with validation; raises PelnaCoreException when it cannot be.
    XcsXmlDOMDocument* loadCopy(const std::string& path);
    // Path elements, conversion, the section reader and the OTHRS subdivisions over a loaded
    // management document whose result files lie below `folder`; false when a step throws.
    bool readDocument(XcsXmlDOMDocument* document, const std::string& folder, bool flag);
    // A document whose entries name a folder or file outside their folder ("..", a separator) is
    // read not at all: true, with a log-tab entry naming it.
    bool refusesNames(const std::vector<XcsXmlNode>& entries);
    // The entries of the document, in document order.
    std::vector<XcsXmlNode> entriesOf(XcsXmlDOMDocument* document);
};

}  // namespace rules_level_100
