#pragma once
// The BORING section of a project file (guideline 1.30) read back into the tree: the management
// record's software values and comments, each boring as a new BED file in DATA with its data,
// each of its logs and drawings registered into LOG or DRA, filled and related to it, and the
// unrelated ones. Files are registered as a read registers them, so the boring file register
// leaves their data to this reader. Later boring-log modules derive their readers from this one
// and replace single steps.

#include <list>
#include <string>

#include "core/rules/iassistfilereader.h"
#include "rules/rules_boring_100/savedplaces.h"

namespace brisco {
class IPelna;
}

namespace rules_boring_130 {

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
    virtual bool setBoringCommentData(XcsXmlNode& node);
    virtual bool setBoringUnregData(XcsXmlNode& node);
    virtual bool doBoringFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    virtual bool setRegData(brisco::IPelna* folder, XcsXmlNode& node, unsigned boringId);
    virtual bool doRegFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    virtual bool doRegFileRelater(unsigned boringId, unsigned fileId);
    virtual bool setRegFileData(unsigned objectId, XcsXmlNode& node);
    virtual bool doUnregFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    virtual bool setUnregFileData(unsigned& objectId, XcsXmlNode& node, std::string elementName);
    virtual bool setRepeatData(brisco::PelnaXmlData* data, XcsXmlNode& node);
    // The first object of the type in tree order; null when none.
    virtual brisco::IPelna* getIPelna(unsigned typeId);
    virtual brisco::IPelna* getIPelnabyObjID(unsigned objectId);
    // The file registered from the entry goes, after the read, back into the BORING folder's own
    // folder that its "folder" names, when it stood outside its kind's.
    void placeAsSaved(const XcsXmlNode& entry, unsigned fileId);

private:
    // The unrelated files of "unreg", then on with what follows it.
    bool readUnregistered(XcsXmlNode& node);
    // Stores every element with a first child from `node` on; the node ends null.
    bool storeFollowing(unsigned objectId, XcsXmlNode& node);

    rules_boring_100::SavedPlaces m_savedPlaces;
};

}  // namespace rules_boring_130
