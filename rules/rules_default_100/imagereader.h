#pragma once
// Turns the directories of a medium that no guideline claims into user folders of the
// project, with the files that lie directly in them, after a part or a whole image is read.

#include <list>
#include <map>
#include <string>
#include <utility>

#include "core/rules/iimagereader.h"

namespace rules_default_100 {

class ImageReader : public brisco::IImageReader {
public:
    using FolderList = std::list<std::pair<brisco::IPelna*, std::string>>;

    explicit ImageReader(brisco::IRule* rule);
    ~ImageReader() override;

    bool readImageAssistFile(std::string path, brisco::READIMAGE_INFO* info) override;
    bool readPartUserFolder(unsigned typeId, std::string path) override;
    bool readAllUserFolder(unsigned typeId, std::string dir, brisco::ReadFileMap& files, unsigned mediaNo) override;
    unsigned getSchemaType() override;

protected:
    virtual bool getRegFolderName(unsigned typeId);
    virtual bool findRegurationFolder(unsigned typeId, FolderList& out);
    virtual bool addFolder(const FolderList& folders, unsigned folderId, const std::string& dir);
    virtual bool addFolderForAll(const FolderList& folders, unsigned folderId, const std::string& dir);
    virtual bool isFolderName(const FolderList& folders, const std::string& name, unsigned& folderId);
    virtual unsigned getTargetFolderObjID(const std::string& dir);
    virtual unsigned getTargetFolderObjIDForAll(const std::string& dir);
    virtual bool createUserFolder(unsigned parentId, unsigned& newId, const std::string& name);
    virtual bool setUserFile(const std::string& dir, unsigned folderId);
    virtual bool registUserFile(unsigned folderId, const std::string& path, unsigned unused);

    std::string m_regFolderName;
    std::string m_baseDir;

private:
    bool scan(const FolderList& folders, unsigned folderId, const std::string& dir, bool whole);
    unsigned folderOfPath(const std::string& path);
};

}  // namespace rules_default_100
