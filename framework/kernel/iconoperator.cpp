/*
 * Maps an object to an index in the shared icon list. The object's roles are tried in a fixed
 * order; a real file goes on to a lookup by extension, then by the file itself, and ends at the
 * default file icon. The list is borrowed from the product's resource manager and is not deleted
 * here.
 */
#include "framework/kernel/iconoperator.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/iconimagelist.h"
#include "framework/kernel/resourcemanager.h"

IconOperator::IconOperator()
    : m_icons(brisco::fetchActiveManager<veltro::ResourceManager>(veltro::ResourceManager::MANAGER_ID)->getImageList())
{
}

unsigned IconOperator::getImageIndex(brisco::IPelna* object)
{
    if (!object)
        return 0;
    struct RoleIcon {
        unsigned role;
        const char* key;
    };
    // The order decides, as the first role found wins: an object that is both root folder and
    // folder gets "ROOT". A null key marks real files, whose icon depends on the file.
    const RoleIcon order[] = {{brisco::ROLE_ROOTFOLDER, "ROOT"}, {brisco::ROLE_SCHEMA, "SCHEMA"},
                              {brisco::ROLE_CONTROLFILE, "CONTROL"}, {brisco::ROLE_REALFILE, nullptr},
                              {brisco::ROLE_USERFOLDER, "USERDIR"}, {brisco::ROLE_FOLDER, "DIR"},
                              {brisco::ROLE_VIRTUALFILE, "VIRTUAL"}};
    for (const RoleIcon& entry : order) {
        if (!object->hasRole(entry.role))
            continue;
        return entry.key ? m_icons->getIconIndex(entry.key) : getRealIconIndex(object);
    }
    return 0;
}

unsigned IconOperator::getRealIconIndex(brisco::IPelna* object)
{
    auto* file = dynamic_cast<brisco::PelnaRealFile*>(&object->getRole(brisco::ROLE_REALFILE));
    if (!file)
        return m_icons->getDefaultFileIcon();
    const std::string path = file->getPath();
    const std::string::size_type dot = path.rfind('.');
    const std::string extension = dot == std::string::npos ? std::string() : path.substr(dot + 1);
    unsigned index = m_icons->getIconIndex(extension);
    // The registry knew no icon, so the file itself is asked. addIcon stores the result under the
    // extension, and the next file of that type finds it in the map.
    if (index == 0)
        index = m_icons->addIcon(path, std::string());
    return index == 0 ? m_icons->getDefaultFileIcon() : index;
}

unsigned IconOperator::getImageIndex(unsigned objectId)
{
    auto* objects = brisco::fetchActiveManager<brisco::ObjectManager>(brisco::ObjectManager::MANAGER_ID);
    return getImageIndex(objects->getIPelna(objectId));
}

unsigned IconOperator::getImageIndex(const std::string& extension)
{
    const unsigned index = m_icons->getIconIndex(extension);
    return index != 0 ? index : m_icons->addIcon(std::string(), extension);
}

// A null object still gets an icon, the blank one at index 0; the result is null when the list
// cannot be built.
HICON IconOperator::getHicon(brisco::IPelna* object)
{
    CImageList* list = m_icons->getImageList();
    return list ? list->ExtractIcon(static_cast<int>(getImageIndex(object))) : nullptr;
}

CImageList* IconOperator::getImageList()
{
    return m_icons->getImageList();
}
