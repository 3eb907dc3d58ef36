#pragma once
// Reads the soil-test folder BORING\TEST of a delivery image (guideline 1.20) back: GRNDTST.XML,
// validated, has its data-sheet folders renumbered to fit beside the project's (a boring's folder
// after the number the boring-log read gave its BED file), gets the working elements the section
// reader needs (each file's path on the medium, the folder's kind, each exchange file's DTD, the
// graph and sketch images of each sheet's store folder, the result lists) and goes whole to the
// module's section reader. Records converted from an older guideline are put together first.
// Names from the file never lead out of their folder, nor through a link.

#include <functional>
#include <map>
#include <string>

#include "rules/rules_boring_100/folderimagereader.h"
#include "rules/rules_soiltest_120/folderrenumbering.h"

class XcsXmlDocument;

namespace rules_soiltest_120 {

class ImageReader : public rules_boring_100::FolderImageReader {
public:
    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool readImageXMLFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readConvertFile(ConvertList& list, std::string path, bool flag) override;
    // Medium numbers are the core's: the folder names no objects for them.
    void setPelnaID(std::set<unsigned>& ids) override;
    bool IsXMLorDTD(unsigned pelnaId) override;
    std::string getRegFolder() override;
    unsigned getRegPelnaID() override;

    // Every "試験情報" renumbered, with its sheets' paths, DTDs and store folders, then the
    // result lists: below `folder` (BORING/TEST of the medium) or, with `files`, from the map.
    void addPathElements(XcsXmlDOMDocument& document, const std::string& folder,
                         const brisco::ReadFileMap* files) override;

    // The kind of a store folder's file by its title: 1 a graph image (GR and four digits),
    // 2 a sketch image (four characters, the last two digits, or SH and a test-method code),
    // 0 anything else.
    static int getFileType(const std::string& title);

    const FolderRenumbering& renumbering() const { return m_renumbering; }
    // The name on the medium of each data-sheet folder by its name in the project.
    const std::map<std::string, std::string>& folderNames() const { return m_folderNames; }

protected:
    bool readSection(XcsXmlNode& section, bool overwrite) override;
    // The medium's BORING/TEST folder: the path up to its last "TEST" folder.
    std::string mediumFolderOf(const std::string& xmlPath) override;
    // Converted folder records follow the base information.
    XcsXmlNode recordAnchor(const XcsXmlNode& root) override;

    // The BED files the boring-log read renamed and the project's folders of each kind, which the
    // renumbering starts from.
    void takeProjectNumbers();
    // The entry's folder name in the project, written into it with the kind as its first child;
    // "" when the entry has no folder name.
    std::string addSheetFolder(XcsXmlDocument document, XcsXmlNode entry);

    void appendNode(XcsXmlDocument document, XcsXmlNode parent, const std::string& name, const std::string& text);
    void addFolderName(XcsXmlDocument document, XcsXmlNode element, const std::string& folderName);
    // The path element of the file each `nameTag` below `element` names in `folder` of the
    // medium's TEST folder; false when none names a file that may be read.
    bool addFilePathTag(XcsXmlDocument document, XcsXmlNode element, const std::string& testFolder,
                        const std::string& folder, const std::string& nameTag, const std::string& pathTag);
    // The same with the file found in the map of a whole read.
    bool addFilePathTag(XcsXmlDocument document, XcsXmlNode element, const std::string& folder,
                        const brisco::ReadFileMap& files, const std::string& nameTag, const std::string& pathTag);
    // The path element of each `nameTag` below `element` whose file `pathOf` finds ("" for none).
    bool putFilePaths(XcsXmlDocument document, XcsXmlNode element, const std::string& nameTag, const std::string& pathTag,
                      const std::function<std::string(const std::string&)>& pathOf);
    bool addDataSheetDTDName(XcsXmlDocument document, XcsXmlNode sheet);
    // The graph and sketch images of the store folder beside the sheet's file; a part read
    // (`nameLinks`) names the links it leaves out, a whole read's walk has named them.
    bool addStoreTag(XcsXmlDocument document, XcsXmlNode sheet, bool nameLinks);
    // STLIST.XML and STLIST.PDF of the TEST folder unless the project holds a list of that kind.
    bool addStListTag(XcsXmlDocument document, const std::string& testFolder);
    bool addStListTag(XcsXmlDocument document, const brisco::ReadFileMap& files);

private:
    FolderRenumbering m_renumbering;
    std::map<std::string, std::string> m_folderNames;
};

}  // namespace rules_soiltest_120
