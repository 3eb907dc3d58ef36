#pragma once
// The section "OTHERFILES" of a project file read back into the folder of other files: the base
// group, comments and maker tag into the management record (a guideline standard set back to
// this edition's), each file found again by its path or registered, and filled. Importing logs
// what it overwrote and the files it met again; mode 1 leaves what the project has.

#include <string>

#include "core/rules/iassistfilereader.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace rules_boreother_100 {

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    bool action(XcsXmlNode& section, bool overwrite) override;
    // Imports the section of another project file: mode 1 keeps what the project has, mode 2
    // does not overwrite values; answers true.
    bool actionTaking(XcsXmlNode& section, int mode) override;

protected:
    void setLogOutput(brisco::PelnaXmlData* data, const std::string& element) override;

    virtual bool setBaseData(XcsXmlNode& node, bool overwrite);
    virtual bool setBoringOthersInfo(XcsXmlNode& record, unsigned folderType, bool overwrite);
    virtual bool doFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    // The first object of the type in the whole hierarchy.
    virtual brisco::IPelna* getIPelna(unsigned type);
    // The management record's group that holds its base items.
    virtual const char* baseGroup();

    // The node of the folder of other files.
    brisco::TreeNode* getBaseNode();
    // The id of the main-node object of the type below `parent` whose file is `path` (case
    // ignored); 0 when none.
    unsigned IsExistFile(brisco::IPelna* parent, const std::string& path, unsigned type);
    brisco::IPelna* findIPelna(brisco::TreeNode* node, unsigned type, unsigned n);
    brisco::PelnaXmlData* findPelnaXmlData(brisco::TreeNode* node, unsigned type, unsigned n);
};

}  // namespace rules_boreother_100
