#pragma once
// File-system view of an object of the delivery tree: a registered file or a folder.

#include <cstdint>
#include <string>

namespace brisco {

class IPelna;
class TreeNode;

class IPelnaInfo {
public:
    virtual ~IPelnaInfo();

protected:
    explicit IPelnaInfo(IPelna* object);
    IPelna* m_object;
};

class FileInfo : public IPelnaInfo {
public:
    ~FileInfo() override;
    virtual void setPath(const std::string& path) = 0;
    virtual std::string getPath() = 0;
    virtual long getUpdateTime() = 0;
    virtual std::int64_t getFileSize() = 0;
    virtual std::string getFileName() = 0;

protected:
    explicit FileInfo(IPelna* object);
};

// On the object's real-file role.
class LocalFileInfo : public FileInfo {
public:
    explicit LocalFileInfo(IPelna* object);
    void setPath(const std::string& path) override;
    std::string getPath() override;
    long getUpdateTime() override;
    std::int64_t getFileSize() override;
    std::string getFileName() override;
};

// Adds up the files below a folder object's main tree node.
class FolderInfo : public IPelnaInfo {
public:
    explicit FolderInfo(IPelna* object);
    virtual std::int64_t getSize(bool deep);
    virtual std::int64_t getFileCount(bool deep);

private:
    void sumSizes(TreeNode* first);
    std::int64_t countFiles(TreeNode* first);

    std::int64_t m_total = 0;
};

}  // namespace brisco
