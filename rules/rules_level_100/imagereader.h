#pragma once
// Reads the levelling kind of a delivery image back: the survey kinds' reading over the levelling
// model, with what the levelling guideline does otherwise. A management file with a name that would
// lead out of the kind folder is refused whole; the subdivision codes are converted by the kind's
// section reader; the OTHRS result entries take their subdivision record by the number the first
// file's name gives; in 1.00 the files directly in WORK are registered too, and the 1.00 management
// file is cut into one section document per record. The 1.10 and 2.00 readers derive from this one
// and state what differs.

#include <string>

#include "rules/surveykind/imagereader.h"

namespace rules_level_100 {

class ImageReader : public surveykind::ImageReader {
public:
    using surveykind::ImageReader::ImageReader;

    // A project file that does not load is read not at all, with no message of its own.
    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    // A medium of the delivery without the levelling kind has nothing of it to read.
    bool readAllImage(std::string mediaFolder, std::string tempFolder, brisco::ReadFileMap& files, unsigned first,
                      unsigned second) override;
    bool createConvertList(std::string path, ConvertList& list) override;
    // Nothing of another version is read into a 1.00 project.
    bool readConvertFile(ConvertList& list, std::string path, bool flag) override;

    // The types a division folder name gives its result entry and files; false (types left)
    // for a division that is no levelling folder, true (types left) for another element.
    virtual bool getPelnaID(std::string name, std::string value, unsigned& entryType, unsigned& fileType);
    // Renames the subdivision codes of the document's entries by the kind's exchange entries, which
    // it consumes; false when the project-file master or the class master cannot be opened.
    bool exchangeTag(XcsXmlDOMDocument* document);

protected:
    // "1.0"; the 1.10 and 2.00 readers name theirs.
    std::string schemaVersion() const override;
    // The subdivision record at the number the first file's name gives at the "?" of the class.
    void addSaikubunTag(brisco::TreeNode* entry) override;
    // By the module's section reader; until 1.10 the subdivision information stays as it is.
    void exchange(XcsXmlNode& root, XcsXmlNodeList& entries, brisco::IAssistFileReader& reader) override;
    // A division, subdivision or file name that would leave its folder ("..", a separator): true,
    // with a log-tab entry naming it.
    bool refusesNames(XcsXmlNode& root) override;
    // Every file directly in the medium's SURVEY/SUIJUN/WORK registered into the WORK folder.
    void registManualFiles(const std::string& mediumFolder) override;
};

}  // namespace rules_level_100
