#pragma once
// Reads the folder of other boring files BORING\OTHRS of a delivery image (guideline 1.10) back:
// OTHRFLS.XML, validated, gets the path of each record's file and goes whole to the module's
// section reader. Sections that the 1.01 module split and the core converted are put together
// first, the records before the comments.

#include <string>

#include "rules/rules_boring_100/folderimagereader.h"

namespace rules_boreother_110 {

class ImageReader : public rules_boring_100::FolderImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);

    void addPathElements(XcsXmlDOMDocument& document, const std::string& folder,
                         const brisco::ReadFileMap* files) override;

protected:
    bool readSection(XcsXmlNode& section, bool overwrite) override;
    // The OTHRS folder the management file stands in.
    std::string mediumFolderOf(const std::string& xmlPath) override;
    // Records go before the first comment.
    XcsXmlNode recordAnchor(const XcsXmlNode& root) override;

private:
    void addOrgFilePathTag(XcsXmlDocument document, XcsXmlNode record, const std::string& folder,
                           const brisco::ReadFileMap* files);
};

}  // namespace rules_boreother_110
