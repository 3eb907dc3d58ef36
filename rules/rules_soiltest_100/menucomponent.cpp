/*
 * Prunes a tree node's context menu by removing the register and remove commands that do not fit
 * the node. adjustTreeMenu() looks first for the folder role, then for the name "TEST", then for
 * the kind stored in the folder's XML record. The tests answer false on an exception, so a folder
 * that cannot be read falls through to the branch that removes all four commands.
 */
#include "rules/rules_soiltest_100/menucomponent.h"

#include "core/masters/masterdata.h"
#include "core/masters/schemaversions.h"
#include "core/masters/schemamasteroperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/menuseparators.h"
#include "platform/win/menu.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

namespace {

// Items go by command id, not by position, so removing one does not shift the others.
void removeItems(HMENU menu, std::initializer_list<UINT> ids)
{
    for (UINT id : ids)
        ::RemoveMenu(menu, id, MF_BYCOMMAND);
}

}  // namespace

bool MenuComponent::adjustTreeMenu(brisco::IPelna* object, HMENU menu)
{
    if (object && object->hasRole(brisco::ROLE_FOLDER)) {
        if (isTestFolder(object)) {
            removeItems(menu, {REMOVE_EXISTING_HOLE, REMOVE_SITE});
            return true;
        }
        if (isBoringAFolder(object)) {
            removeItems(menu, {REGIST_EXISTING_HOLE, REGIST_SITE, REMOVE_SITE});
            return true;
        }
        if (isSiteFolder(object)) {
            removeItems(menu, {REGIST_EXISTING_HOLE, REGIST_SITE, REMOVE_EXISTING_HOLE});
            return true;
        }
    }
    // Objects that are no folder and folders of no known kind end here. With all four items gone,
    // separators may be left side by side, hence the tidying.
    removeItems(menu, {REGIST_EXISTING_HOLE, REGIST_SITE, REMOVE_EXISTING_HOLE, REMOVE_SITE});
    veltro::tidyMenuSeparators(menu);
    return true;
}

bool MenuComponent::isTestFolder(brisco::IPelna* object)
{
    try {
        return object->getName() == "TEST";
    } catch (...) {
        return false;
    }
}

bool MenuComponent::isSiteFolder(brisco::IPelna* object)
{
    return isFolderOfKind(object, "3");
}

bool MenuComponent::isBoringAFolder(brisco::IPelna* object)
{
    return isFolderOfKind(object, "2");
}

bool MenuComponent::isFolderOfKind(brisco::IPelna* object, const char* kind)
{
    try {
        if (!object->hasRole(brisco::ROLE_XMLDATA))
            return false;
        auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        if (!data.getSchemaMaster())
            return false;
        brisco::SchemaMasterOperator schema(data.getSchemaMaster(), false);
        if (!schema.initData())
            return false;
        // The schema names the element that holds the kind, so a record whose schema lacks such an
        // element is of no kind.
        const brisco::MasterData item = schema.getSpecialElement(FOLDER_KIND);
        if (item.isNull())
            return false;
        return data.getData(std::string(item.getParam(brisco::SchemaMasterOperator::SCM_NAME))) == kind;
    } catch (...) {
        return false;
    }
}

}  // namespace rules_soiltest_100
