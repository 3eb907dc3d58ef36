/*
 * Builds the list of user folders and files for an image, weighing each file's size before it is
 * listed. One setDefaultData overload takes the chosen folders found below a given object type and
 * strikes them off info->userFolderIDs; the other lists the folders whose ids are still there.
 * Both rely on listFolder, which keeps the current folder in m_userFolder for checkMediaSize. A
 * file that fails the size check ends the run with false, and the entries made before it stay in
 * the list.
 */
#include "rules/rules_default_100/imagecreater.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/rules_default_100/defaulttypes.h"

namespace rules_default_100 {

using brisco::IPelna;
using brisco::TreeNode;

namespace {

// The type of each folder and file entry; the null entry made by checkMediaSize has type 0.
constexpr brisco::IMAGETYPE LISTED = 2;

brisco::ObjectManager& objects()
{
    return *brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
}

}  // namespace

ImageCreater::ImageCreater(brisco::IRule* rule) : IImageCreater(rule) {}

ImageCreater::~ImageCreater() = default;

// This override and those below up to createImageList do no work and leave their arguments
// untouched; the list is built by the functions after them.
bool ImageCreater::action(std::string&) { return false; }
bool ImageCreater::createXMLData(XcsXmlDOMDocument*) { return false; }
bool ImageCreater::setImageData(brisco::ImageList&, std::int64_t, std::int64_t&, brisco::IMAGE_INFO*)
{
    return false;
}
unsigned ImageCreater::getXMLID() { return 0; }
bool ImageCreater::remakeXML() { return false; }
bool ImageCreater::remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned) { return false; }
bool ImageCreater::saveXMLFile(XcsXmlDOMDocument*, std::string, brisco::IMAGE_INFO*) { return false; }
unsigned ImageCreater::getSchemaType() { return 0; }
bool ImageCreater::createImageList(std::list<IPelna*>&) { return false; }

bool ImageCreater::listFolder(brisco::ImageList& list, std::int64_t usable, std::int64_t& remaining,
                              brisco::IMAGE_INFO* info, IPelna* folder)
{
    // Set for as long as the files are listed and cleared on both ways out, so that checkMediaSize
    // can name the folder again.
    m_userFolder = folder;
    list.emplace_back(folder, LISTED);
    // Only direct children are listed; a user folder inside this one needs an id of its own in the
    // selection.
    for (TreeNode* child = folder->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
        IPelna* file = child->getReference();
        if (!file || file->getType().pelnaID != USER_FILE)
            continue;
        const std::string path =
            dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
        // A file rejected by isFile is skipped without failing the folder.
        if (!isFile(path, info->ignoreMissingFiles))
            continue;
        const std::int64_t size = getFileSize(path);
        if (!checkFileSize(file, usable, size)) {
            m_userFolder = nullptr;
            return false;
        }
        // Runs before the file is added, so entries appended to the list by checkMediaSize at this
        // point come ahead of the file. For folder F with files A and B and such a call before B,
        // the list reads F, A, null, F, B.
        checkRestSize(list, usable, remaining, size);
        list.emplace_back(file, LISTED);
    }
    m_userFolder = nullptr;
    return true;
}

bool ImageCreater::setDefaultData(brisco::ImageList& list, std::int64_t usable, std::int64_t& remaining,
                                  brisco::IMAGE_INFO* info, unsigned folderTypeId)
{
    TreeNode* start = firstNodeOfType(folderTypeId);
    // Having no object of this type, or nothing below it, counts as success, and the chosen ids
    // stay as they are.
    if (!start || !start->getFirstChild())
        return true;
    // The folders are gathered in tree order first and listed after the walk. checkCreateFolder
    // removes each one's id as it is chosen, so the overload without a type doesn't list it again.
    std::list<IPelna*> chosen;
    walkSubtree(start, [&](TreeNode* node) {
        IPelna* object = node->getReference();
        if (object && object->getType().pelnaID == USER_FOLDER && checkCreateFolder(info, object))
            chosen.push_back(object);
        return true;
    });
    for (IPelna* folder : chosen) {
        if (!listFolder(list, usable, remaining, info, folder))
            return false;
    }
    return true;
}

bool ImageCreater::setDefaultData(brisco::ImageList& list, std::int64_t usable, std::int64_t& remaining,
                                  brisco::IMAGE_INFO* info)
{
    brisco::ObjectManager& manager = objects();
    for (unsigned id : info->userFolderIDs) {
        IPelna* folder = manager.getIPelna(id);
        // An id that no longer leads to an object is passed over.
        if (folder && !listFolder(list, usable, remaining, info, folder))
            return false;
    }
    return true;
}

// Answers whether the folder is among the chosen ids, and uses up the id on a match. With the ids
// 5 and 9 and the object of 9, only 5 remains.
bool ImageCreater::checkCreateFolder(brisco::IMAGE_INFO* info, IPelna* folder)
{
    brisco::ObjectManager& manager = objects();
    for (auto it = info->userFolderIDs.begin(); it != info->userFolderIDs.end(); ++it) {
        if (manager.getIPelna(*it) == folder) {
            // Erasing makes `it` invalid, so the function has to return without another step of
            // the loop.
            info->userFolderIDs.erase(it);
            return true;
        }
    }
    return false;
}

// Appends a null entry and then the current folder once more, so the files that follow again stand
// below their folder.
bool ImageCreater::checkMediaSize(brisco::ImageList& list)
{
    list.emplace_back(nullptr, 0);
    list.emplace_back(m_userFolder, LISTED);
    return true;
}

}  // namespace rules_default_100
