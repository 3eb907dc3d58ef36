#pragma once
// The BORING section of a project file (guideline 1.00) read back into the tree: the base-data
// groups and the first value of "ボーリングファイル情報" into the management record, each boring
// as a new BED file in DATA with its data and its logs and drawings (registered into LOG and DRA
// and related to it), the PIC and TEST records, and the unrelated logs and drawings. Files are
// registered as a read registers them. The 1.20 reader replaces the walk and the boring step.

#include <string>

#include "core/rules/iassistfilereader.h"
#include "rules/rules_boring_100/savedplaces.h"

namespace brisco {
class IPelna;
}

namespace rules_boring_100 {

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    bool action(XcsXmlNode& section, bool overwrite) override;
    // The files that stood outside their kind's folder go back to their places.
    bool afterAction() override;

protected:
    virtual bool checkEnd(XcsXmlNode& node);
    virtual bool setBoringBaseData(XcsXmlNode& node, bool overwrite);
    virtual bool setBoringInfo(XcsXmlNode& node, unsigned folderType);
    virtual bool setBoringFileData(unsigned& objectId, XcsXmlNode& node);
    virtual bool doBoringFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    // Registers the file the element names into the folder and relates it to the boring; the
    // node is not moved.
    virtual bool setRegData(brisco::IPelna* folder, unsigned boringId, XcsXmlNode& node);
    virtual bool setRegFileData(unsigned objectId, XcsXmlNode node);
    virtual bool setUnregData(XcsXmlNode& node);
    virtual bool doUnregFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    virtual bool setUnregFileData(unsigned& objectId, XcsXmlNode& node, std::string elementName);
    virtual brisco::IPelna* getIPelna(unsigned typeId);
    virtual bool setBoringFileInfo(XcsXmlNode& node);
    virtual brisco::IPelna* getLogFolder();
    virtual brisco::IPelna* getDraFolder();

    // The file registered from the entry goes, after the read, into the folder its "folder"
    // names, when that is one of the BORING folder's own.
    void placeAsSaved(const XcsXmlNode& entry, unsigned fileId);
    // The entries of "boring_pic" (into PIC) or "boring_test" (into TEST).
    bool setPicTestData(XcsXmlNode& node);
    // The steps of the walk that 1.00 and 1.20 share; true ends the walk.
    bool readFolderRecords(XcsXmlNode& node);
    bool readUnregistered(XcsXmlNode& node);

    brisco::IPelna* m_logFolder = nullptr;
    brisco::IPelna* m_draFolder = nullptr;
    SavedPlaces m_savedPlaces;
};

}  // namespace rules_boring_100
