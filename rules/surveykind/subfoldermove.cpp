/*
 * Pairs the folders of a moved entry with those of the entry it now precedes, by object type, and
 * runs one nested move command for each pair. A moved entry that is null or has no relations
 * counts as success, since there is nothing to take along. The first command that cannot be
 * created or run ends the work with false.
 */
#include "rules/surveykind/subfoldermove.h"

#include <memory>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace surveykind {

using brisco::IPelna;

namespace {

// The folders the entry is related to, in the order of its relations.
std::vector<IPelna*> subFoldersOf(IPelna* entry)
{
    // A separate list, so the moves do not run while the relation list itself is being walked.
    std::vector<IPelna*> folders;
    if (!entry || !entry->hasRole(brisco::ROLE_RELATE))
        return folders;
    for (IPelna* related : dynamic_cast<brisco::PelnaRelate&>(entry->getRole(brisco::ROLE_RELATE)).getRelateList()) {
        if (related->hasRole(brisco::ROLE_FOLDER))
            folders.push_back(related);
    }
    return folders;
}

}  // namespace

bool takeSubFoldersAlong(IPelna* moved, IPelna* before)
{
    if (!moved || !moved->hasRole(brisco::ROLE_RELATE))
        return true;
    const brisco::PelnaRelate::RelateList& relations =
        dynamic_cast<brisco::PelnaRelate&>(moved->getRole(brisco::ROLE_RELATE)).getRelateList();
    // The first relation went along already.
    IPelna* taken = relations.empty() ? nullptr : relations.front();
    // Empty when there is no entry to stand before; each folder is then moved with the object id
    // 0.
    const std::vector<IPelna*> places = subFoldersOf(before);
    auto* utils = veltro::getManagerAs<veltro::CommandUtils>();
    for (IPelna* folder : subFoldersOf(moved)) {
        // With moved related to W1, D1 and before to W2, D2, where the letters stand for types, W1
        // is passed over and D1 goes in front of D2.
        if (folder == taken)
            continue;
        IPelna* place = nullptr;
        for (IPelna* candidate : places) {
            // The first folder of the same type decides, in the order of the relations.
            if (candidate->getType().pelnaID == folder->getType().pelnaID) {
                place = candidate;
                break;
            }
        }
        std::unique_ptr<veltro::ICommand> command(utils->createCommand(rules_survey_100::FILE_MOVE_COMMAND));
        if (!command)
            return false;
        auto* bag = new veltro::CommandParameter(command->getType());
        command->setParameter(bag);
        bag->setTarget(folder);
        bag->setParameter("ObjectID", new unsigned(place ? place->getID() : 0), nullptr);
        if (!utils->runNested(command.get()))
            return false;
    }
    return true;
}

}  // namespace surveykind
