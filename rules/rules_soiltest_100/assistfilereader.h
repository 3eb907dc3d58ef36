#pragma once
// The section "GRNDTEST" of a project file read back into the soil-test folder: the management
// record's items and comments, the result list registered again, existing-hole and site folders
// made again by their commands, each folder's items, its data sheets registered and filled, their
// exchange files registered into the folder's "ORG" folder and related to them, and the unrelated
// exchange files registered. What was read before a failing step stays.

#include <string>

#include "core/rules/iassistfilereader.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace rules_soiltest_100 {

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    bool action(XcsXmlNode& section, bool overwrite) override;

protected:
    // Moves the node on; true only at the end of the section.
    virtual bool checkEnd(XcsXmlNode& node);
    virtual bool setBoringTestBaseData(XcsXmlNode& node, bool overwrite);
    virtual bool setBoringTestStListData(XcsXmlNode& node, bool overwrite);
    // One folder entry "試験情報".
    virtual bool setBoringTestInfo(XcsXmlNode& node, bool overwrite);
    // One test entry "各種試験情報" of the data sheet `fileId`; the entry moves to its next sibling.
    virtual bool setBoringTestFileData(std::string path, unsigned& fileId, XcsXmlNode& testEntry, bool overwrite);
    virtual bool doFileRegister(brisco::IPelna* folder, std::string path, unsigned& newId);
    // A run of repeated elements as one list; the node is left on the run's last element.
    virtual bool setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node, bool overwrite);
    // The first data-sheet folder of that name.
    virtual brisco::IPelna* getIPelna(std::string name);
    // The first object of the type in tree order.
    virtual brisco::IPelna* getIPelna(unsigned type);
    virtual bool doFileRelater(unsigned objectId, unsigned targetId);
    virtual bool setBoringTestCommentData(XcsXmlNode& node, bool overwrite);
    virtual bool setBoringTestUnregData(XcsXmlNode& node);
    // One exchange-file entry of three elements inside a test entry; the entry moves past it.
    virtual bool setBoringTestRegData(XcsXmlNode& entry, unsigned fileId, bool overwrite);
    // The "ORG" folder of a data-sheet folder.
    virtual brisco::IPelna* getOrgFolderPelna(brisco::IPelna* folder);
    // Makes an existing-hole (2) or site (3) folder for the entry by its command.
    virtual bool customs(XcsXmlNode folderEntry);

private:
    // An item set from the element's text under the overwrite rule.
    static void setItem(brisco::PelnaXmlData& data, const XcsXmlNode& element, bool overwrite);
};

}  // namespace rules_soiltest_100
