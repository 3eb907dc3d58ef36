#pragma once
// The BORING section of a project file read back in guideline 1.50. Each file is found again by
// its path below its folder before it is registered, so that importing into a project that has
// it only fills it. A BED file that carries another name in this project than in the file read
// keeps this project's name and takes the serial number of its position; the renumbered borings
// and the names given to new BED files are left in the project-file master for the soil-test
// section, which is read later. What the read changes goes to the log tab.

#include <memory>
#include <string>

#include "rules/rules_boring_130/assistfilereader.h"

namespace brisco {
class CommonMasterOperator;
class TreeNode;
}  // namespace brisco

namespace rules_boring_150 {

class AssistFileReader : public rules_boring_130::AssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    bool action(XcsXmlNode& section, bool overwrite) override;
    // Imports the section of another project file: mode 1 keeps what the project has, mode 2
    // does not overwrite values; answers true.
    bool actionTaking(XcsXmlNode& section, int mode) override;

protected:
    void setLogOutput(brisco::PelnaXmlData* data, const std::string& element) override;
    bool setBoringUnregData(XcsXmlNode& node) override;
    // Searched below the BORING folder.
    brisco::IPelna* getIPelna(unsigned typeId) override;
    brisco::IPelna* getIPelnabyObjID(unsigned objectId) override;

    // The management record's values from `node` and its following siblings.
    virtual bool setBoringData(XcsXmlNode& node, bool overwrite);
    // One "ボーリング情報" record: its BED file found or registered, then its values and logs.
    virtual bool setBoringInfo(XcsXmlNode& record, bool overwrite);
    virtual bool setBoringFileData(unsigned& objectId, XcsXmlNode& record, bool overwrite);
    // Registers the file into the folder as a read does; its object id in `objectId`.
    virtual bool doFileRegister(brisco::IPelna* folder, std::string path, unsigned& objectId);
    // One log record of a boring: its file found or registered in `folder` and related to the boring.
    virtual bool setRegData(brisco::IPelna* folder, XcsXmlNode& record, unsigned boringId, bool overwrite,
                            unsigned fileType);

    bool createAssistFileMaster();
    bool closeAssistFileMaser();
    brisco::TreeNode* getBaseNode();
    // The id of the file of that type below the folder whose path is `path` (case ignored); 0 when none.
    unsigned IsExistFile(brisco::IPelna* folder, const std::string& path, unsigned type);
    // The position, from 1, of the node among the main nodes of its type under its parent.
    std::string getCurBoringNo(brisco::TreeNode* node);
    bool appendCommonMaster(const std::string& data, const std::string& display, const std::string& condition);
    brisco::IPelna* findIPelna(brisco::TreeNode* node, unsigned type, unsigned n);
    brisco::PelnaXmlData* findPelnaXmlData(brisco::TreeNode* node, unsigned type, unsigned n);

private:
    void rememberNewName(brisco::IPelna* bedFile);

    std::unique_ptr<brisco::CommonMasterOperator> m_master;
};

}  // namespace rules_boring_150
