/*
 * Fills one object's record from a template chosen by settings. The target's record type leads to
 * a template name in the settings master, the name to a template, and each template entry to one
 * update command inside a single macro. A missing target, setting or template ends the action with
 * true and no change, while master data that cannot be loaded ends it with false. The base action
 * runs only after the macro has been processed.
 */
#include "framework/commands/templateapplyreceiver.h"

#include <cstdlib>
#include <list>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/templatemaster.h"
#include "core/masters/templatemastermanager.h"
#include "core/masters/templatemasteroperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using namespace brisco;

namespace {

using frameworkids::XML_UPDATE;
constexpr const char* APPLIED = "テンプレート適用";

}  // namespace

bool TemplateApplyReceiver::action()
{
    const unsigned product = CoreMain::getActiveProductID();
    auto* objects = fetchManager<ObjectManager>(product, ObjectManager::MANAGER_ID);
    const unsigned* id = getFirstParameter<unsigned>(getParameter(), "Target");
    IPelna* object = id ? objects->getIPelna(*id) : nullptr;
    // Each lookup passes null on, so a missing target id, an unknown object and one without a tree
    // node all end at the one check below.
    TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    TreeNode* parent = node ? node->getParentNode() : nullptr;
    // Only a registered object inside a folder has a record type to fill.
    if (!parent || !parent->getReference())
        return true;

    auto* masters = fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID);
    CommonMasterOperator settings(masters->getMaster({product, MT_TEMPLATEAPPLY}), false);
    if (!settings.initData())
        return false;
    // The object's own record type: the first XML type below its folder may be the folder's
    // management file (REPORT.XML below REPORT), whose template is not the file's.
    const unsigned xmlType = object->hasRole(ROLE_XMLDATA) ? object->getType().pelnaID
                                                            : getXmlPelnaID(parent->getReference()->getType().pelnaID);
    std::vector<MasterData> applied;
    settings.getData(applied, APPLIED, "");
    std::string name;
    bool found = false;
    for (const MasterData& entry : applied) {
        const std::string shown = entry.getParam(CommonMasterOperator::PRT_DISP).toString();
        // The setting holds the type as decimal text, so "120" matches type 120. The first
        // matching row decides and later ones for the same type are ignored.
        if (static_cast<unsigned>(std::strtoul(shown.c_str(), nullptr, 10)) == xmlType) {
            name = entry.getParam(CommonMasterOperator::PRT_DATA).toString();
            found = true;
            break;
        }
    }
    // No setting for this type is a normal case, not an error: the record stays as it is.
    if (!found)
        return true;

    auto* templates = fetchManager<TemplateMasterManager>(product, TemplateMasterManager::MANAGER_ID);
    if (!templates->load())
        return false;
    std::list<TemplateMaster*> candidates;
    templates->getTemplateByPelnaID(xmlType, candidates);
    TemplateMaster* chosen = nullptr;
    for (TemplateMaster* candidate : candidates) {
        // The candidates already fit the record type; the name must match exactly, including case.
        if (candidate->getName() == name) {
            chosen = candidate;
            break;
        }
    }
    // A setting that names a template this type does not have also leaves the record unchanged.
    if (!chosen)
        return true;
    TemplateMasterOperator entries(chosen, false);
    if (!entries.initData())
        return false;

    CommandUtils* utils = fetchManager<CommandUtils>(product, CommandUtils::MANAGER_ID);
    MacroCommand* macro = createMacroCommandWithParameter(XML_UPDATE, true);
    if (!macro)
        throw PelnaCoreException();
    // Entries count from 1, so three entries are read at 1, 2 and 3. Each becomes its own update
    // of the same object, in template order.
    for (unsigned i = 1; i <= entries.getCount(); ++i) {
        const MasterData entry = entries.indexOf(i);
        auto* bag = new CommandParameter({product, XML_UPDATE, 0});
        bag->setTarget(new unsigned(object->getID()));
        bag->setParameter("ElementName",
                          new std::string(entry.getParam(TemplateMasterOperator::TMP_NAME).toString()), nullptr);
        bag->setParameter("ElementData",
                          new std::string(entry.getParam(TemplateMasterOperator::TMP_DATA).toString()), nullptr);
        bag->setParameter("GeneralInt", new int(0), nullptr);
        ICommand* update = utils->createCommand(XML_UPDATE);
        // The bag is not attached to a command yet, so it has to be deleted here along with the
        // macro. Nothing has been processed at this point, so the record is untouched.
        if (!update) {
            delete bag;
            delete macro;
            throw PelnaCoreException();
        }
        update->setParameter(bag);
        macro->appendCommand(update);
    }
    // All updates run here together; if this fails, the base action is skipped.
    if (!utils->processCommand(macro))
        return false;
    return Reciver::action();
}

// Depends on the row order of the object-type master. With rows 10, 11 and 12, where only 12 has
// the XML role, folder 10 gives 12. A folder that is not in the master gives 0, as does a master
// that cannot be read.
unsigned TemplateApplyReceiver::getXmlPelnaID(unsigned folderPelnaID)
{
    const unsigned product = CoreMain::getActiveProductID();
    auto* masters = fetchManager<CommonMasterManager>(product, CommonMasterManager::MANAGER_ID);
    PelnaTypeMasterOperator types(masters->getMaster({product, MT_PELNATYPE}), false);
    if (!types.initData())
        return 0;
    bool past = false;
    for (unsigned i = 1; i <= types.getCount(); ++i) {
        const MasterData entry = types.indexOf(i);
        const unsigned type = entry.getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
        if (!past) {
            // The folder's own row only switches the search on; its role is not tested, so a
            // folder is never returned as its own file type.
            past = type == folderPelnaID;
            continue;
        }
        // Roles are bit flags, so a type that has other roles besides XML data matches too.
        if (entry.getParam(PelnaTypeMasterOperator::PRT_ROLETYPE).toUInt() & ROLE_XMLDATA)
            return type;
    }
    return 0;
}

}  // namespace veltro
