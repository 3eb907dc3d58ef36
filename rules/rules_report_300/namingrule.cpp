/*
 * Works out the delivery names of report and original files from the name stored in the record,
 * the position in the tree and the related report file. A name has six leading characters, then
 * two number characters, then the extension. getImageFileName prefers the stored name and falls
 * back to updateImageFileName, which computes one; getSpecialImageName passes a changed name on to
 * the object behind it or to a related original file. New numbers come from getParentIndexString,
 * which adds one to the number of the file in front.
 */
#include "rules/rules_report_300/libraryids.h"
#include "rules/rules_report_300/namingrule.h"

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "rules/rules_report_100/reporttypes.h"
#include "rules/rules_report_300/numbercharacters.h"

namespace rules_report_300 {

using brisco::IPelna;
using rules_report_100::ORG_FILE;
using rules_report_100::REPORT_FILE;

namespace {

using report300ids::SPECIAL_FILE_NAME;

// Takes the first entry of the relate list, which for an original file is used as its report file.
// The object must not be null.
IPelna* firstRelated(IPelna* object)
{
    if (!object->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    auto& relate = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
    return relate.getRelateCount() == 0 ? nullptr : relate.getRelateList().front();
}

}  // namespace

std::string NamingRule::getNameType(IPelna* object)
{
    // An empty result stands for every case without a name element: no object, no XML data, no
    // schema, or a schema that fails to load.
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return std::string();
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
    if (!data.getSchemaMaster())
        return std::string();
    brisco::SchemaMasterOperator master(data.getSchemaMaster(), false);
    if (!master.initData())
        return std::string();
    return master.getElementName(data.getSectionType(), SPECIAL_FILE_NAME);
}

std::string NamingRule::getNameTypeData(IPelna* object)
{
    const std::string element = getNameType(object);
    if (element.empty())
        return std::string();
    // Needs no check of its own: a non-empty element name proves that the object exists and has
    // the XML data role.
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA)).getData(element);
}

std::string NamingRule::getIndexString(IPelna* object)
{
    if (!object)
        return std::string();
    // An object that is not in the tree has no place to count from and gets the first number.
    if (!object->getTreeMainRef())
        return "01";
    return numberCharacters(getNameTypeData(object));
}

std::string NamingRule::getParentIndexString(brisco::TreeNode* node, std::string seed)
{
    // The number stays 1 when there is no file in front, when the sibling is of another type, or
    // when its name is too short to hold a number. In the first two cases the seed is not used
    // either.
    unsigned number = 1;
    brisco::TreeNode* previous = node ? node->getPreviousSibling() : nullptr;
    IPelna* object = node ? node->getReference() : nullptr;
    IPelna* before = previous ? previous->getReference() : nullptr;
    if (object && before && before->getType().pelnaID == object->getType().pelnaID) {
        const std::string digits = numberCharacters(seed.empty() ? getNameTypeData(before) : seed);
        // The first character counts tens and may be a letter, so 09 gives 0*10+9+1 = 10 and A0
        // gives 10*10+0+1 = 101. The highest pair, Z9, stands for 359.
        if (!digits.empty())
            number = Name2Num(digits.substr(0, 1)) * 10 + Name2Num(digits.substr(1, 1)) + 1;
    }
    return changeFileNumber(number);
}

std::string NamingRule::getParentIndexString(IPelna* object, std::string seed)
{
    return getParentIndexString(object ? object->getTreeMainRef() : nullptr, seed);
}

std::string NamingRule::getRelateIndexString(IPelna* owner, IPelna* related)
{
    // The number must come from the place below this owner, so the node is searched among the
    // owner's children by ID instead of taking the main node of the related object. If it is not
    // found, the null node leads to number 1.
    brisco::TreeNode* found = nullptr;
    brisco::TreeNode* main = owner && related ? owner->getTreeMainRef() : nullptr;
    for (brisco::TreeNode* child = main ? main->getFirstChild() : nullptr; child && !found;
         child = child->getNextSibling()) {
        if (child->getReference() && child->getReference()->getID() == related->getID())
            found = child;
    }
    return getParentIndexString(found, std::string());
}

std::string NamingRule::getMainFileImageName(IPelna* object, std::string seed)
{
    return getFixedString(object) + getParentIndexString(object, seed) + "." + getExtString(object);
}

std::string NamingRule::getOrgFileImageName(IPelna* object, std::string seed)
{
    IPelna* main = firstRelated(object);
    if (!main)
        return std::string();
    // The seed is a complete report name, not a number: REPORT02.PDF gives 02. It takes the place
    // of the stored report name when that is about to change.
    const std::string report = seed.empty() ? getIndexString(main) : numberCharacters(seed);
    return getFixedString(object) + report + "_" + getRelateIndexString(main, object) + "." + getExtString(object);
}

unsigned NamingRule::Name2Num(std::string character)
{
    return numberValue(character);
}

std::string NamingRule::updateImageFileName(IPelna* object)
{
    // Computes the name without looking at the object's own stored one. An exception on the way,
    // such as a failed role cast, ends as an empty name.
    try {
        switch (object->getType().pelnaID) {
        case REPORT_FILE:
            return getMainFileImageName(object, std::string());
        case ORG_FILE:
            return getOrgFileImageName(object, std::string());
        case rules_report_100::REPORT_FOLDER:
        case rules_report_100::REPORT_XML:
        case rules_report_100::REPORT_DTD:
        case rules_report_100::ORG_FOLDER:
            return getRegulationName(object);
        default:
            return std::string();
        }
    } catch (...) {
        return std::string();
    }
}

std::string NamingRule::getImageFileName(IPelna* object)
{
    const unsigned type = object->getType().pelnaID;
    // An original file without a report file has no name, even if its record stores one.
    if (type == ORG_FILE && !firstRelated(object))
        return std::string();
    std::string name;
    if (type == REPORT_FILE || type == ORG_FILE) {
        try {
            name = getNameTypeData(object);
        } catch (...) {
            // A stored name that cannot be read is treated as none, so the computed name is used.
            name.clear();
        }
    }
    return name.empty() ? updateImageFileName(object) : name;
}

bool NamingRule::getSpecialImageName(IPelna* object, std::string element, std::string& name)
{
    switch (object->getType().pelnaID) {
    case ORG_FILE:
        // The changed element is the object's own kind of name, so name belongs to the original
        // file in front. Otherwise it is the name of a report file, and only its number goes into
        // the new name.
        if (element == getNameType(object)) {
            const std::string stored = getNameTypeData(object);
            // Numbering continues only within the same six leading characters. With REP01_02.DOC
            // stored and REP01_04.DOC in front, the object continues with number 5; with
            // REP02_04.DOC in front, name stays as it was passed in.
            if (stored.substr(0, 6) == name.substr(0, 6))
                name = stored.substr(0, 6) + getParentIndexString(object, name) + "." + getExtString(object);
        } else {
            name = getOrgFileImageName(object, name);
        }
        break;
    case REPORT_FILE:
        name = getMainFileImageName(object, name);
        break;
    default:
        break;
    }
    return true;
}

std::string NamingRule::getFixedName(IPelna* object, std::string, std::string second)
{
    switch (object->getType().pelnaID) {
    case REPORT_FILE:
        return "REPORT";
    case ORG_FILE:
        // Includes the report number, so REP01_01.DOC gives REP01_ and only the last two number
        // characters remain open.
        return second.substr(0, 6);
    default:
        return std::string();
    }
}

}  // namespace rules_report_300
