/*
 * Runs ahead of the removal and issues one nested XML_UPDATE command per boring item, each writing
 * into the photo's record the value it already holds. Objects that need no such step are let
 * through, while a command that cannot be created or run answers false.
 */
#include "rules/rules_corephoto_100/fileremover.h"

#include <memory>
#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarelate.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/frameworkids.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_corephoto_100/corephototypes.h"

namespace rules_corephoto_100 {

namespace {

bool relatedToBedFile(brisco::IPelna* photo)
{
    if (!photo->hasRole(brisco::ROLE_RELATE))
        return false;
    brisco::PelnaRelate::RelateList beds;
    return dynamic_cast<brisco::PelnaRelate&>(photo->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(BED_FILE, beds) > 0;
}

}  // namespace

FileRemover::FileRemover(brisco::IRule* rule) : IFileRemover(rule) {}

FileRemover::~FileRemover() = default;

bool FileRemover::beforeAction(brisco::IPelna* object, veltro::CommandParameter*)
{
    // Without a relation to an exchange data file the undo copies no boring values over the
    // photo's own, so there is nothing to keep.
    if (!object || object->getType().pelnaID != PIC_FILE || !relatedToBedFile(object))
        return true;
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    for (unsigned id : {rules_boring_100::BORING_SERIAL, rules_boring_100::BORING_NAME}) {
        const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(object, id);
        // An item whose element name comes back empty is passed over; the other one is still
        // recorded.
        if (element.empty())
            continue;
        // keep owns the command through the whole pass and deletes it when the pass ends, after
        // runNested has returned.
        std::unique_ptr<veltro::ICommand> keep(utils->createCommand(frameworkids::XML_UPDATE));
        if (!keep)
            return false;
        keep->setParameter(new veltro::CommandParameter(keep->getType()));
        keep->getParameter()->setTarget(new unsigned(object->getID()));
        keep->getParameter()->setParameter("ElementName", new std::string(element), nullptr);
        keep->getParameter()->setParameter(
            "ElementData", new std::string(vanto::DesignCommonFunction::getXMLSpecialData(object, id)), nullptr);
        if (!utils->runNested(keep.get()))
            return false;
    }
    return true;
}

}  // namespace rules_corephoto_100
