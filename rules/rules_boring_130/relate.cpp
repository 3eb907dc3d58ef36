/*
 * Carries values from a boring's record into the records related to it. An item id is turned into
 * an element name for each record separately, so the two records may name the item differently.
 * The free functions write directly, while Relate saves the former value through keepFormer before
 * it copies. Relating a photo saves and copies; unrelating it only saves, and both walk the same
 * item list.
 */
#include "rules/rules_boring_130/relate.h"

#include <iterator>
#include <new>
#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/editdatamement.h"
#include "framework/kernel/commandutils.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_boring_100/boringtypes.h"

namespace rules_boring_130 {

using brisco::IPelna;

bool copySpecialItem(IPelna* from, IPelna* to, unsigned id)
{
    // The casts to a reference throw when a role is of another class; like any other exception
    // here, that becomes false.
    try {
        if (!from->hasRole(brisco::ROLE_XMLDATA) || !to->hasRole(brisco::ROLE_XMLDATA))
            return false;
        auto& source = dynamic_cast<brisco::PelnaXmlData&>(from->getRole(brisco::ROLE_XMLDATA));
        auto& target = dynamic_cast<brisco::PelnaXmlData&>(to->getRole(brisco::ROLE_XMLDATA));
        const std::string value = source.getData(vanto::DesignCommonFunction::getXMLSpecialElement(from, id));
        return target.setData(vanto::DesignCommonFunction::getXMLSpecialElement(to, id), value);
    } catch (...) {
        return false;
    }
}

IPelna* firstRelated(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    auto& relate = dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE));
    // The order of the relation list decides: with several related objects, the first one supplies
    // the values.
    return relate.getRelateList().empty() ? nullptr : relate.getRelateList().front();
}

void fillDataSheetFolders(IPelna* boring, std::span<const unsigned> ids)
{
    if (!boring || !boring->hasRole(brisco::ROLE_RELATE))
        return;
    brisco::PelnaRelate::RelateList folders;
    dynamic_cast<brisco::PelnaRelate&>(boring->getRole(brisco::ROLE_RELATE))
        .getRelateByPelnaID(rules_boring_100::DATASHEET_FOLDER, folders);
    for (IPelna* folder : folders) {
        for (unsigned id : ids) {
            // Only an item the folder's record names but holds empty is filled. A folder that has
            // its name but no altitude keeps the name and takes the altitude. The copy's result is
            // ignored, so one failed item does not stop the others.
            if (!vanto::DesignCommonFunction::getXMLSpecialElement(folder, id).empty() &&
                vanto::DesignCommonFunction::getXMLSpecialData(folder, id).empty())
                copySpecialItem(boring, folder, id);
        }
    }
}

Relate::Relate(brisco::IRule* rule, IPelna* acceptor) : rules_boring_100::Relate(rule, acceptor) {}

Relate::~Relate() = default;

bool Relate::action(unsigned typeId)
{
    return typeId != rules_boring_100::DATASHEET_FOLDER;
}

// The relation must already stand when this runs, because the boring is found through the photo's
// own relation list.
bool Relate::afterRelateAction(IPelna* sender)
{
    if (sender->getType().pelnaID == rules_boring_100::PIC_FILE)
        return refrectCommonData(sender);
    return true;
}

void Relate::makeRefrectCommonDataList(std::list<unsigned>& ids)
{
    ids.assign(std::begin(PHOTO_COMMON_DATA), std::end(PHOTO_COMMON_DATA));
}

bool Relate::afterUnRelateAction(IPelna* sender)
{
    // Its undo relates the photo again, which copies the boring's values over those the photo
    // held, which the user may have left apart from the boring's.
    if (sender->getType().pelnaID != rules_boring_100::PIC_FILE)
        return true;
    std::list<unsigned> ids;
    makeRefrectCommonDataList(ids);
    for (unsigned id : ids) {
        // Saves only; the photo's values stay as they are. The first item that cannot be saved
        // ends the walk with false.
        if (!keepFormer(sender, id))
            return false;
    }
    return true;
}

bool Relate::keepFormer(IPelna* object, unsigned id)
{
    const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(object, id);
    // An empty element name means the record has no such item, so there is nothing to save.
    if (element.empty())
        return false;
    auto* former = new (std::nothrow)
        veltro::EditDataMement(element, vanto::DesignCommonFunction::getXMLSpecialData(object, id), object->getID());
    return veltro::CommandUtils::keepOldest(former);
}

// The former value is saved first, and a failed save skips the copy, so nothing is overwritten
// without its undo record. For a photo with serial 3 related to boring 1, the record holds 3
// before the photo takes 1.
bool Relate::refrectCommonData(IPelna* from, IPelna* to, unsigned id)
{
    // The relation's undo gives the photo its own value back after all else it takes back: for a
    // photo moved over from another boring it first relates the photo to that one again, which
    // copies that boring's value once more.
    return keepFormer(to, id) && copySpecialItem(from, to, id);
}

bool Relate::refrectCommonData(IPelna* object)
{
    IPelna* boring = firstRelated(object);
    if (!boring)
        return false;
    std::list<unsigned> ids;
    makeRefrectCommonDataList(ids);
    for (unsigned id : ids) {
        // A failure does not take back earlier items: if the serial number was copied and the name
        // fails, the new serial number stays and the result is false.
        if (!refrectCommonData(boring, object, id))
            return false;
    }
    return true;
}

}  // namespace rules_boring_130
