#pragma once
// Rebuilds the user folders and their files from the section "userfolders" of a project
// file, finding by path what the project holds already.

#include <string>

#include "core/rules/iassistfilereader.h"

namespace brisco {
class IPelna;
}

namespace rules_default_100 {

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    bool action(XcsXmlNode& node, bool flag) override;
    bool actionTaking(XcsXmlNode& node, int mode) override;

protected:
    virtual bool setUserFolder(XcsXmlNode userfolder);
    virtual bool createUserFolder(brisco::IPelna* parent, unsigned& newId, const std::string& name);
    virtual bool setUserFolderData(unsigned folderId, XcsXmlNode node);
    virtual bool setUserFileData(unsigned& fileId, XcsXmlNode& node);
    virtual bool setUserFileData(brisco::IPelna* folder, XcsXmlNode node);
    virtual bool registUserFile(brisco::IPelna* folder, const std::string& path, unsigned& fileId);
    virtual bool checkEnd(XcsXmlNode& node);
    virtual unsigned IsSameFolder(const std::string& path);
    virtual unsigned IsSameFile(brisco::IPelna* folder, const std::string& path);
};

}  // namespace rules_default_100
