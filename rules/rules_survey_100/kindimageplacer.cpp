#include "rules/rules_survey_100/kindimageplacer.h"

#include <cstddef>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"

namespace rules_survey_100 {

using brisco::IPelna;

namespace {

constexpr unsigned PLACER_OPTION_DTD = 1;
constexpr unsigned PLACER_OPTION_STYLESHEET = 2;
constexpr brisco::IMAGETYPE PLACER_OBJECT = 2;

}  // namespace

KindImagePlacer::KindImagePlacer(brisco::IRule* rule) : KindImageCreater(rule) {}

const KindImagePlacer::PlacedKind& KindImagePlacer::kindPlaced()
{
    if (!m_kind)
        m_kind = placedKind();
    return *m_kind;
}

unsigned KindImagePlacer::getXMLID()
{
    return kindPlaced().managementFile;
}

unsigned KindImagePlacer::getSchemaType()
{
    return kindPlaced().schemaType;
}

bool KindImagePlacer::remakeXMLFile(XcsXmlDOMDocument*, IPelna*, unsigned, unsigned)
{
    return false;
}

bool KindImagePlacer::hasSeikaFile(brisco::TreeNode* node)
{
    for (brisco::TreeNode* child = node ? node->getFirstChild() : nullptr; child; child = child->getNextSibling()) {
        IPelna* object = child->getReference();
        if ((object && kindPlaced().resultFiles.count(object->getType().pelnaID)) || hasSeikaFile(child))
            return true;
    }
    return false;
}

bool KindImagePlacer::checkMediaSize(brisco::ImageList&)
{
    return true;
}

bool KindImagePlacer::setImageData(brisco::ImageList& list, std::int64_t mediaSize, std::int64_t& rest,
                                   brisco::IMAGE_INFO* info)
{
    const std::size_t from = list.size();
    std::list<IPelna*> objects;
    if (!createImageList(objects))
        return false;
    const PlacedKind& kind = kindPlaced();
    bool ignore = false;
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        if (type == kind.managementDtd) {
            if (checkImageOption(info->optionIDs, PLACER_OPTION_DTD)) {
                charge(getSchemaFileSize(), mediaSize, rest, [&] { checkMediaSize(list, info); });
                list.emplace_back(object, PLACER_OBJECT);
            }
            if (checkImageOption(info->optionIDs, PLACER_OPTION_STYLESHEET)) {
                charge(getStyleSheetSize(), mediaSize, rest, [&] { checkMediaSize(list, info); });
                list.emplace_back(nullptr, brisco::STYLE_SHEET);
            }
        } else if (type == kind.managementFile) {
            const std::int64_t size = getXMLFileSize();
            if (!checkFileSize(object, mediaSize, size))
                return false;
            charge(size, mediaSize, rest, [&] { checkMediaSize(list, info); });
            list.emplace_back(object, PLACER_OBJECT);
        } else if (kind.resultFiles.count(type)) {
            const std::string path = object->hasRole(brisco::ROLE_REALFILE)
                                         ? dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath()
                                         : std::string();
            if (!placesFile(object, path, info, ignore))
                continue;
            const std::int64_t size = getFileSize(path);
            if (!checkFileSize(object, mediaSize, size))
                return false;
            charge(size, mediaSize, rest, [&] { openMediumFor(list, object, info); });
            list.emplace_back(object, PLACER_OBJECT);
        } else {
            list.emplace_back(object, PLACER_OBJECT);
        }
    }
    return namesPlacedFolders(list, from);
}

}  // namespace rules_survey_100
