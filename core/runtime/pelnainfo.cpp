/*
 * Answers size, time, name and count questions about objects of the delivery tree. A LocalFileInfo
 * takes the path from the object's real-file role and passes it to FileInfoGetter, while a
 * FolderInfo walks the tree nodes below the folder's main node and sums what it finds. Both hold
 * the object by plain pointer, so it must outlive the info made for it.
 */
#include "core/runtime/pelnainfo.h"

#include <sys/stat.h>

#include "core/runtime/classcast.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treenode.h"

namespace brisco {

namespace {

PelnaRealFile& realFile(IPelna* object)
{
    return classCast<PelnaRealFile>(object->getRole(ROLE_REALFILE));
}

// A file that is missing or unreadable counts 0 bytes; a file of 2 GiB or more counts whole.
std::int64_t nodeSize(TreeNode* node)
{
    IPelna* object = node->getReference();
    // A node that refers to nothing, or to an object without a file such as a folder, adds 0
    // itself; sumSizes visits its children separately.
    if (object == nullptr || !object->hasRole(ROLE_REALFILE))
        return 0;
    struct stat status {};
    if (::stat(realFile(object).getPath().c_str(), &status) != 0)
        return 0;
    return static_cast<std::int64_t>(status.st_size);
}

bool isRealFile(TreeNode* node)
{
    IPelna* object = node->getReference();
    return object != nullptr && object->hasRole(ROLE_REALFILE);
}

bool hasAnyRole(TreeNode* node, unsigned bits)
{
    IPelna* object = node->getReference();
    if (object == nullptr)
        return false;
    // One matching bit is enough: ROLE_FOLDER | ROLE_VIRTUALFILE is 0x82, so hasRole is asked for
    // 0x2 and then 0x80. The test for 0 ends the loop once the shift passes the top bit, which
    // `bit <= bits` alone would not do for a mask that has that bit set.
    for (unsigned bit = 1; bit != 0 && bit <= bits; bit <<= 1) {
        if ((bits & bit) != 0 && object->hasRole(bit))
            return true;
    }
    return false;
}

TreeNode* mainNode(IPelna* object)
{
    return object == nullptr ? nullptr : object->getTreeMainRef();
}

}  // namespace

IPelnaInfo::IPelnaInfo(IPelna* object) : m_object(object) {}
IPelnaInfo::~IPelnaInfo() = default;

FileInfo::FileInfo(IPelna* object) : IPelnaInfo(object) {}
FileInfo::~FileInfo() = default;

LocalFileInfo::LocalFileInfo(IPelna* object) : FileInfo(object) {}

void LocalFileInfo::setPath(const std::string& path)
{
    realFile(m_object).setPath(path);
}

std::string LocalFileInfo::getPath()
{
    return realFile(m_object).getPath();
}

long LocalFileInfo::getUpdateTime()
{
    // Core exceptions pass through to the caller; any other exception becomes -1.
    try {
        return FileInfoGetter::getUpdateTime(getPath());
    } catch (const PelnaCoreException&) {
        throw;
    } catch (...) {
        return -1;
    }
}

std::int64_t LocalFileInfo::getFileSize()
{
    // Failures are split as in getUpdateTime, so an error can show as -1 here where nodeSize
    // counts 0.
    try {
        return FileInfoGetter::getFileSize(getPath());
    } catch (const PelnaCoreException&) {
        throw;
    } catch (...) {
        return -1;
    }
}

std::string LocalFileInfo::getFileName()
{
    return FileInfoGetter::getName(getPath());
}

FolderInfo::FolderInfo(IPelna* object) : IPelnaInfo(object) {}

void FolderInfo::sumSizes(TreeNode* first)
{
    for (TreeNode* node = first; node != nullptr; node = node->getNextSibling()) {
        m_total += nodeSize(node);
        // Sizes below a virtual file count too, whereas countFiles descends into folders alone, so
        // a deep size can include files that the deep count leaves out.
        if (hasAnyRole(node, ROLE_FOLDER | ROLE_VIRTUALFILE))
            sumSizes(node->getFirstChild());
    }
}

std::int64_t FolderInfo::countFiles(TreeNode* first)
{
    std::int64_t count = 0;
    for (TreeNode* node = first; node != nullptr; node = node->getNextSibling()) {
        if (isRealFile(node))
            ++count;
        if (hasAnyRole(node, ROLE_FOLDER))
            count += countFiles(node->getFirstChild());
    }
    return count;
}

std::int64_t FolderInfo::getSize(bool deep)
{
    TreeNode* folder = mainNode(m_object);
    if (folder == nullptr)
        return 0;
    // sumSizes adds to this member through its whole recursion, so it must start from 0 or a
    // second call would add to the first result.
    m_total = 0;
    if (deep) {
        sumSizes(folder->getFirstChild());
    } else {
        // Direct children only: a subfolder's files are left out.
        for (TreeNode* node = folder->getFirstChild(); node != nullptr; node = node->getNextSibling())
            m_total += nodeSize(node);
    }
    return m_total;
}

std::int64_t FolderInfo::getFileCount(bool deep)
{
    TreeNode* folder = mainNode(m_object);
    if (folder == nullptr)
        return 0;
    if (deep)
        return countFiles(folder->getFirstChild());
    std::int64_t count = 0;
    for (TreeNode* node = folder->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
        if (isRealFile(node))
            ++count;
    }
    return count;
}

}  // namespace brisco
