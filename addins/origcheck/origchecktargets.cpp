/*
 * Collects the files to check from an object of the folder tree and tests file names for the
 * covered extensions. An object with the real-file role stands for itself; one without it is taken
 * as a folder, and its direct children are walked as siblings. The lists hold plain pointers and
 * own none of the files.
 */
#include "addins/origcheck/origchecktargets.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "platform/text/cp932.h"

namespace OrgCheck {

namespace {

brisco::PelnaRealFile* realFileOf(brisco::IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_REALFILE))
        return nullptr;
    // The cast gives null for a role of another class, and targetFiles then leaves that object
    // out.
    return dynamic_cast<brisco::PelnaRealFile*>(&object->getRole(brisco::ROLE_REALFILE));
}

}  // namespace

std::vector<brisco::PelnaRealFile*> targetFiles(brisco::IPelna* object)
{
    std::vector<brisco::PelnaRealFile*> files;
    if (!object)
        return files;
    if (object->hasRole(brisco::ROLE_REALFILE)) {
        if (brisco::PelnaRealFile* file = realFileOf(object))
            files.push_back(file);
        return files;
    }
    brisco::TreeNode* folder = object->getTreeIterator().getFirst();
    for (brisco::TreeNode* child = folder ? folder->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        if (brisco::PelnaRealFile* file = realFileOf(child->getReference()))
            files.push_back(file);
    }
    return files;
}

std::string fileNameOf(brisco::PelnaRealFile& file)
{
    return file.getName();
}

bool isTargetName(const std::string& name)
{
    // The last dot counts: "archive.doc.zip" gives "zip" and is refused. A name ending in a dot
    // gives an empty extension, which matches nothing.
    const std::string::size_type dot = name.rfind('.');
    if (name.empty() || dot == std::string::npos)
        return false;
    const std::string ext = name.substr(dot + 1);
    for (const char* target : {"doc", "xls", "jtd", "txt", "pdf"}) {
        if (cp932::equalsNoCase(ext, target))
            return true;
    }
    return false;
}

}  // namespace OrgCheck
