/*
 * Gives photos and reference drawings their delivery names. getImageFileName prefers the name
 * stored in the object's record and falls back on updateImageFileName, which adds one to the
 * number of the sibling in front or, without such a sibling, builds the name from the object's
 * place among all objects of its type. An empty string is the common sign that no name can be
 * given, and failures inside these two methods end in it as well. Nothing is cached or written
 * here, so a computed name can change when the tree changes.
 */
#include "rules/rules_photo_300/libraryids.h"
#include "rules/rules_photo_300/namingrule.h"

#include <cstdio>
#include <cstdlib>

#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "platform/text/cp932.h"
#include "rules/rules_photo_300/phototypes.h"

namespace rules_photo_300 {

using brisco::IPelna;

namespace {

using photo300ids::SPECIAL_FILE_NAME;
using photo300ids::SPECIAL_SERIAL;
// A delivery name of the photo folder is at most "P0000001.JPG" long.
using photo300ids::NAME_LENGTH;

// Compares against ASCII digits directly, which works for negative char values and does not depend
// on the locale.
bool isDigitChar(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

std::string NamingRule::extensionOf(IPelna* object)
{
    // A delivery name is upper case, whatever the case of the file registered.
    return cp932::toUpper(getExtString(object));
}

std::string NamingRule::getNameType(IPelna* object)
{
    // Every photo's name asks for it several times an image: the name is kept for the schema's revision.
    return vanto::DesignCommonFunction::getXMLSpecialElement(object, SPECIAL_FILE_NAME);
}

// An object without XML data makes the reference cast throw; getImageFileName catches that and
// treats it as no stored name.
std::string NamingRule::getNameTypeData(IPelna* object)
{
    const std::string element = getNameType(object);
    if (element.empty())
        return std::string();
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getData(element);
}

// A null object gets type 0, skips the record and receives the empty name from
// updateImageFileName.
std::string NamingRule::getImageFileName(IPelna* object)
{
    std::string name;
    const unsigned type = object ? object->getType().pelnaID : 0;
    if (type == PHOTO_FILE || type == DRAWING_FILE) {
        try {
            name = getNameTypeData(object);
        } catch (...) {
            name.clear();
        }
    }
    return name.empty() ? updateImageFileName(object) : name;
}

// Reports success without storing the name, so a later getImageFileName is not affected by this
// call.
bool NamingRule::setImageFileName(IPelna*, std::string)
{
    return true;
}

// Only the last dot starts the extension, and only digits directly before it count as the number:
// "PA000009.JPG" gives "PA" and "000009", while "P000012A.JPG" gives "P000012A" and an empty
// number.
void NamingRule::divideName(const std::string& name, std::string& head, std::string& number)
{
    const std::size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    std::size_t start = base.size();
    while (start > 0 && isDigitChar(base[start - 1]))
        --start;
    head = base.substr(0, start);
    number = base.substr(start);
}

std::string NamingRule::updateImageFileName(IPelna* object)
{
    if (!object)
        return std::string();
    try {
        switch (object->getType().pelnaID) {
        case PHOTO_FOLDER:
        case PHOTO_XML:
        case PHOTO_DTD:
        case PIC_FOLDER:
        case DRA_FOLDER:
            return getRegulationName(object);
        case PHOTO_FILE:
        case DRAWING_FILE:
            break;
        default:
            return std::string();
        }
        brisco::TreeNode* main = object->getTreeMainRef();
        brisco::TreeNode* previous = main ? main->getPreviousSibling() : nullptr;
        IPelna* before = previous ? previous->getReference() : nullptr;
        // The first object among its siblings has no number to continue and takes its place in the
        // whole tree: the third photo found there becomes "P0000003" plus its own extension.
        if (!before) {
            const std::string index = getParentIndexString(object);
            return index.empty() ? std::string() : getFixedString(object) + index + "." + extensionOf(object);
        }
        std::string head;
        std::string number;
        divideName(before->getImageName(), head, number);
        // More digits than a name can hold end in a name that is too long anyway.
        if (number.size() >= NAME_LENGTH)
            return std::string();
        // At most eleven digits get this far, so neither the conversion nor the text buffer below
        // can overflow. An empty number reads as 0 and continues with 1.
        const unsigned long long next = std::strtoull(number.c_str(), nullptr, 10) + 1;
        char digits[32];
        // The old digit count is the minimum width, which keeps leading zeros: "0000007" becomes
        // "0000008". "9999999" grows to "10000000", and the length test below then refuses
        // "P10000000.JPG" with its 13 characters.
        std::snprintf(digits, sizeof digits, "%0*llu", static_cast<int>(number.size()), next);
        const std::string name = head + digits + "." + extensionOf(object);
        return name.size() > NAME_LENGTH ? std::string() : name;
    } catch (...) {
        return std::string();
    }
}

// Returns a place counted from 1, so 0 is free to mean that there is none. The object must not be
// null; updateImageFileName checks this before it gets here.
unsigned NamingRule::getParentIndex(IPelna* object)
{
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    const unsigned type = object->getType().pelnaID;
    if (type != PHOTO_FILE && type != DRAWING_FILE)
        return 0;
    // A reference drawing is numbered by its place as a photo is, whether or not a photo has it
    // yet: numbered among the related ones only, it had no name until related, and the next one
    // continued that empty name ("1.JPG").
    brisco::PelnaIDFilter filter(type, true);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, &filter);
    unsigned count = 0;
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        IPelna* each = node->getReference();
        if (!each)
            continue;
        ++count;
        // Matched by ID, after counting, so the object itself is included in its number.
        if (each->getID() == object->getID())
            return count;
    }
    return 0;
}

// Pads to seven digits, 3 giving "0000003", and turns the missing place 0 into an empty string so
// that no name is built from it.
std::string NamingRule::getParentIndexString(IPelna* object)
{
    const unsigned index = getParentIndex(object);
    if (index == 0)
        return std::string();
    char text[16];
    std::snprintf(text, sizeof text, "%07u", index);
    return text;
}

std::string NamingRule::getFixedString(IPelna* object)
{
    switch (object->getType().pelnaID) {
    case PHOTO_FILE:
        return "P";
    case DRAWING_FILE:
        return "D";
    default:
        return std::string();
    }
}

// Changes value in place, "9" to "10", when element is the serial element, value is filled and the
// object already has a serial; otherwise value stays as it came. The result is true either way.
bool NamingRule::getSpecialImageName(IPelna* object, std::string element, std::string& value)
{
    const std::string serial = vanto::DesignCommonFunction::getXMLSpecialElement(object, SPECIAL_SERIAL);
    if (!serial.empty() && element == serial && !value.empty() &&
        !vanto::DesignCommonFunction::getXMLSpecialData(object, SPECIAL_SERIAL).empty())
        value = std::to_string(std::atoi(value.c_str()) + 1);
    return true;
}

}  // namespace rules_photo_300
