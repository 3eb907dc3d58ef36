#pragma once
// The section "COREPICTURE" of a project file read back into a core-photo folder of guideline
// 1.10: the base items, comments and maker tag into the management record (the guideline
// standard set back to this edition's), each photo found again by its path or registered,
// related to its exchange data file and filled, keeping the serial number it has here. Importing
// logs what it overwrote and the files it met again; mode 1 leaves what the project has.

#include <string>

#include "core/rules/iassistfilereader.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
class TreeNode;
}  // namespace brisco

namespace rules_corephoto_110 {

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
    virtual bool setBoringPicInfo(XcsXmlNode& record, unsigned folderType, bool overwrite);
    virtual bool doFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    // Relates the photo to the registered exchange data file of that path.
    virtual bool doFileRelater(unsigned photoId, std::string bedPath);

    // The core-photo folder's node.
    brisco::TreeNode* getBaseNode();
    // The id of the main-node object of the type below `parent` whose file is `path` (case
    // ignored); 0 when none.
    unsigned IsExistFile(brisco::IPelna* parent, const std::string& path, unsigned type);
    brisco::IPelna* findIPelna(brisco::TreeNode* node, unsigned type, unsigned n);
    brisco::PelnaXmlData* findPelnaXmlData(brisco::TreeNode* node, unsigned type, unsigned n);
};

}  // namespace rules_corephoto_110
