#pragma once
// What the readers of the sub-folders of BORING delivered from guideline 1.10 on share (core
// photos in PIC, other files in OTHRS): the management file copied and read with validation, the
// paths of its records' files added to the document, and the document handed whole to the
// module's section reader; a medium's whole read gives the read objects their medium numbers,
// and sections that an older module split and the core converted are put together first.

#include <memory>
#include <set>
#include <string>

#include "rules/rules_boring_100/folderreader.h"

class XcsXmlDOMDocument;
class XcsXmlDocument;

namespace rules_boring_100 {

class FolderImageReader : public FolderReader {
public:
    using FolderReader::FolderReader;
    ~FolderImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readAllImage(std::string sourceRoot, std::string workRoot, brisco::ReadFileMap& files, unsigned mediaNum,
                      unsigned mediaCount) override;
    bool readConvertFile(ConvertList& list, std::string path, bool flag) override;
    void setPelnaID(std::set<unsigned>& ids) override;
    bool IsXMLorDTD(unsigned pelnaId) override;
    std::string getRegFolder() override;
    unsigned getRegPelnaID() override;

    // The path elements of every record: of its files below `folder` (a folder of the medium),
    // or, with `files`, as a whole read found them on whichever medium.
    virtual void addPathElements(XcsXmlDOMDocument& document, const std::string& folder,
                                 const brisco::ReadFileMap* files) = 0;

protected:
    // The folder of the medium the paths of a partial read or a conversion start from.
    virtual std::string mediumFolderOf(const std::string& xmlPath) = 0;
    // Where a converted base part puts the records: before the node answered (null: at the end).
    virtual XcsXmlNode recordAnchor(const XcsXmlNode& root) = 0;

    // The map's file under `key` (medium root, '/', any case); "" when it has none.
    static std::string mapped(const brisco::ReadFileMap& files, const std::string& key);
    // The management file's path in the map; "" when it is not there.
    std::string mappedManagementFile(const brisco::ReadFileMap& files);

private:
    bool readDocument(XcsXmlDOMDocument& document, const std::string& folder, const brisco::ReadFileMap* files,
                      bool overwrite, bool report);
};

// The path element `tag` of `parent`: the first one below it takes the path (`update`), or a new
// one is put before `before` (the parent's first child when null).
void putPathElement(XcsXmlDocument document, XcsXmlNode parent, const std::string& tag, const std::string& path,
                    bool update, XcsXmlNode before = XcsXmlNode());
// Text of the first child of the first `tag` element below `node`; "" (and the element error
// reported when `report`) when there is none.
std::string elementText(const XcsXmlNode& node, const std::string& tag, bool report);

}  // namespace rules_boring_100
