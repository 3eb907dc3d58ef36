/*
 * Chooses the name an object gets in the delivery image: the regulation name for folders,
 * PHOTO.XML and its DTD, the recorded name for photos and drawings, and an empty string for other
 * types.
 */
#include "rules/rules_photo_100/namingrule.h"

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_photo_100/photorecords.h"
#include "rules/rules_photo_100/phototypes.h"

namespace rules_photo_100 {

NamingRule::NamingRule(brisco::IRule* rule) : INamingRule(rule) {}

NamingRule::~NamingRule() = default;

std::string NamingRule::getImageFileName(brisco::IPelna* object)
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
        case DRAWING_FILE: {
            brisco::PelnaXmlData* record = recordOf(object);
            // The element holding the name is looked up per object; without a record, element or
            // value, the object's own name is used.
            const std::string element = specialElementOf(object, SPECIAL_FILE_NAME);
            const std::string name = record && !element.empty() ? record->getData(element) : std::string();
            return name.empty() ? object->getName() : name;
        }
        default:
            return std::string();
        }
    } catch (...) {
        return std::string();
    }
}

bool NamingRule::setImageFileName(brisco::IPelna*, std::string)
{
    // Accepts every name without storing it.
    return true;
}

}  // namespace rules_photo_100
