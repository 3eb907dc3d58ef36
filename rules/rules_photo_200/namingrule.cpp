/*
 * Builds the file names of photos and drawings from a letter, a seven-digit number and an
 * extension, and hands the folders and control files to the names laid down in the regulation. The
 * number is not stored: it is the object's position among counted objects of its type in the
 * project tree, so it changes when the tree or a drawing's relations change.
 */
#include "rules/rules_photo_200/namingrule.h"

#include <cstdio>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_200 {

using brisco::IPelna;
using namespace rules_photo_100;

namespace {

// Leaves a drawing that is related to nothing out of the numbering, while objects of other types
// count in any case. The role is tested first because it is fetched and cast by reference
// afterwards.
bool counted(IPelna* object)
{
    if (object->getType().pelnaID != DRAWING_FILE)
        return true;
    return object->hasRole(brisco::ROLE_RELATE) &&
           dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateCount() > 0;
}

}  // namespace

NamingRule::NamingRule(brisco::IRule* rule) : INamingRule(rule) {}

NamingRule::~NamingRule() = default;

std::string NamingRule::getImageFileName(IPelna* object)
{
    if (!object)
        return std::string();
    try {
        switch (object->getType().pelnaID) {
        case PHOTO_FILE:
        case DRAWING_FILE: {
            const std::string index = getParentIndexString(object);
            // A photo with the index string "0000012" and the extension "JPG" becomes
            // "P0000012.JPG". Without an index there is no name, rather than one that lacks its
            // number.
            return index.empty() ? std::string() : getFixedString(object) + index + "." + getExtString(object);
        }
        case PHOTO_FOLDER:
        case PHOTO_XML:
        case PHOTO_DTD:
        case PIC_FOLDER:
        case DRA_FOLDER:
            return getRegulationName(object);
        default:
            return std::string();
        }
    } catch (...) {
        return std::string();
    }
}

bool NamingRule::setImageFileName(IPelna*, std::string)
{
    // Accepts any name and ignores it, as the name follows from the position.
    return true;
}

std::string NamingRule::getFixedString(IPelna* object)
{
    switch (object ? object->getType().pelnaID : 0) {
    case PHOTO_FILE: return "P";
    case DRAWING_FILE: return "D";
    default: return std::string();
    }
}

unsigned NamingRule::getParentIndex(IPelna* object)
{
    if (!object || !counted(object))
        return 0;
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::PelnaIDFilter filter(object->getType().pelnaID, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    // Counts from 1, which leaves 0 free for "no number". If the first drawing of the tree is
    // unrelated and the next two are related, those two get 1 and 2.
    unsigned position = 0;
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* other = node->getReference();
        if (!other || !counted(other))
            continue;
        ++position;
        if (other == object)
            return position;
    }
    return 0;
}

std::string NamingRule::getParentIndexString(IPelna* object)
{
    const unsigned index = getParentIndex(object);
    if (index == 0)
        return std::string();
    char digits[16];
    // Pads to at least seven digits, so 12 gives "0000012"; a longer number is written in full and
    // still fits the buffer.
    std::snprintf(digits, sizeof digits, "%07u", index);
    return digits;
}

}  // namespace rules_photo_200
