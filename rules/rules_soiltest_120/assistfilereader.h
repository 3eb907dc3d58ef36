#pragma once
// The section "GRNDTEST" of a 1.20 project file read back into the soil-test folder: the
// management record's base data, the result lists registered again, each data-sheet folder found
// or made again with its items, its data sheets registered and filled with their exchange files,
// store folder name, graph and sketch images and sample photos, and the photos not yet related.
// An import gives the folders numbers of their own beside the project's and logs what it changed.

#include <string>
#include <vector>

#include "core/rules/iassistfilereader.h"
#include "rules/rules_soiltest_120/folderrenumbering.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace rules_soiltest_120 {

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    bool action(XcsXmlNode& section, bool flag) override;
    // Always true; what the import changed or left out is in the log.
    bool actionTaking(XcsXmlNode& section, int mode) override;

protected:
    // "unreg" and "test_stlist" end a record's values.
    bool IsEndTag(std::string& element) override;

    virtual bool setBaseData(XcsXmlNode& node, bool flag);
    virtual bool setBoringTestStListData(XcsXmlNode& node, bool flag);
    virtual bool setBoringTestInfo(XcsXmlNode& folderElement, bool flag);
    // The new object's record, null on failure; its id in `id`.
    virtual brisco::PelnaXmlData* doFileRegister(brisco::IPelna* folder, std::string path, unsigned& id);
    virtual brisco::IPelna* getIPelna(std::string name, unsigned typeId, brisco::IPelna* parent);
    virtual brisco::IPelna* getIPelna(std::string name, unsigned typeId);
    virtual brisco::IPelna* getIPelna(brisco::IPelna* parent, unsigned typeId);
    // The data-sheet folder of that name.
    virtual brisco::IPelna* getIPelna(std::string name);
    virtual brisco::IPelna* getIPelna(unsigned typeId);
    virtual bool doFileRelater(unsigned fileId, unsigned targetId);
    // Moves the node on past "unreg".
    virtual bool setBoringTestUnregData(XcsXmlNode& unreg);

    unsigned IsExistSTListFile(brisco::IPelna* folder, const std::string& path, unsigned typeId);
    unsigned IsExistFile(brisco::IPelna* parent, const std::string& path, unsigned typeId);
    // The id of the folder the entry stands for when reading; in an import the entry gets its new
    // name and the answer is 0.
    unsigned IsExistBrgFolder(XcsXmlNode& folderElement);

    bool doVirtualFileRegister(brisco::IPelna* tsFolder, unsigned virtualType, unsigned& id);
    bool renameTSFolder(brisco::IPelna* dataSheet, const XcsXmlNode& testItem);
    static brisco::IPelna* getTSFolder(brisco::IPelna* dataSheet);
    bool setTestPicFile(brisco::IPelna* folder, const std::string& dataSheetPath, const XcsXmlNode& testItem);
    bool setImageFile(brisco::IPelna* dataSheet, const XcsXmlNode& testItem, unsigned virtualType,
                      const std::string& virtualTag, const std::string& fileTag);
    // Makes the folder the entry describes; its id in `folderId`.
    bool customs(const XcsXmlNode& testEntry, unsigned& folderId);
    bool isRelateBrgFolder(const XcsXmlNode& testEntry, unsigned& folderId);
    // Renumbers a boring folder's name as the boring-log read renumbered its boring; always false.
    bool IsExchange(std::string& folderName);
    brisco::TreeNode* getBaseNode();

private:
    FolderRenumbering m_renumbering;
};

}  // namespace rules_soiltest_120
