#include "rules/rules_soiltest_120/filemover.h"

#include <memory>
#include <string>
#include <vector>

#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/treenode.h"
#include "framework/commands/restoredfile.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_boring_100/filemover.h"
#include "rules/rules_soiltest_120/dataeditvalidatation.h"
#include "rules/rules_soiltest_120/soiltesttree.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

using brisco::IPelna;

namespace {

constexpr unsigned FILE_MOVE = 32803;
constexpr unsigned RECORDED_SHEET_NAME = 1110;

}  // namespace

bool renewSheetNames(brisco::IRule* rule)
{
    std::unique_ptr<brisco::IDataEditValidatation> made(rule ? rule->createDataEditValidation() : nullptr);
    auto* validation = dynamic_cast<DataEditValidatation*>(made.get());
    std::vector<IPelna*> sheets;
    for (IPelna* sheet : rules_soiltest_100::unlockedSheets()) {
        if (sheet->hasRole(brisco::ROLE_XMLDATA))
            sheets.push_back(sheet);
    }
    // The store folders and exchange files first: they are told apart by the name still recorded.
    for (IPelna* sheet : sheets) {
        const std::string element = vanto::DesignCommonFunction::getXMLSpecialElement(sheet, RECORDED_SHEET_NAME);
        const std::string recorded = vanto::DesignCommonFunction::getXMLSpecialData(sheet, RECORDED_SHEET_NAME);
        const std::string delivery = sheet->getImageName();
        if (validation && recorded != delivery) {
            validation->modiFolderName(sheet, element, delivery, nullptr);
            validation->modiDataSheetExFileName(sheet, element, delivery, nullptr);
        }
    }
    return rules_boring_100::renewDeliveryNamesOf(sheets);
}

FileMover::FileMover(brisco::IRule* rule) : rules_soiltest_100::FileMover(rule) {}

FileMover::~FileMover() = default;

bool FileMover::afterActionParam(IPelna*, IPelna*, veltro::CommandParameter* parameter)
{
    m_restoring = veltro::isRestoring(parameter);
    return true;
}

bool FileMover::afterAction(IPelna* moved, IPelna* target)
{
    if (!moved || moved->getType().pelnaID != DATASHEET_FILE)
        return true;
    // A move over several sheets renames each one in between, not only the moved one and its new
    // neighbours, and a move out of a folder renames the sheets it left.
    const bool renewed = renewSheetNames(getIRule());
    // The move back of an undo finds the store folder where the move's records put it back.
    if (!m_restoring)
        moveTSFolder(moved, target);
    return renewed;
}

IPelna* FileMover::getRelateFolder(IPelna* object)
{
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    brisco::PelnaRelate::RelateList stores;
    dynamic_cast<brisco::PelnaRelate&>(object->getRole(brisco::ROLE_RELATE)).getRelateByPelnaID(STORE_FOLDER, stores);
    return stores.empty() ? nullptr : stores.front();
}

bool FileMover::moveTSFolder(IPelna* moved, IPelna* target)
{
    IPelna* own = getRelateFolder(moved);
    // The store folder goes before that of the first sheet from the target on that has one (a
    // sheet without one does not stop the folders from following their sheets, or a move taken
    // back would leave them out of order); with none, before the sample-photo folder.
    IPelna* dest = nullptr;
    for (brisco::TreeNode* node = target ? target->getTreeMainRef() : nullptr; node && !dest; node = node->getNextSibling()) {
        IPelna* sheet = node->getReference();
        if (sheet && sheet->getType().pelnaID == DATASHEET_FILE)
            dest = getRelateFolder(sheet);
    }
    if (!dest)
        dest = firstOfType(moved->getTreeMainRef(), PHOTO_FOLDER);
    // Dropped on a folder, the sheet stands last, after the sample-photo folder: its store folder
    // follows it to the end, still after its sheet, so that removing the folder with everything
    // in it (last child first) takes the store folder before the sheet that would take it along.
    brisco::TreeNode* parent = moved->getTreeMainRef() ? moved->getTreeMainRef()->getParentNode() : nullptr;
    IPelna* into = !dest && parent ? parent->getReference() : nullptr;
    if (!own || (!dest && !into))
        return false;
    auto* utils = brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    std::unique_ptr<veltro::ICommand> command(utils->createCommand(FILE_MOVE));
    if (!command)
        throw brisco::PelnaCoreException();
    auto* bag = new veltro::CommandParameter(command->getType());
    command->setParameter(bag);
    bag->setTarget(new unsigned(own->getID()));
    if (dest)
        bag->setParameter("ObjectID", new unsigned(dest->getID()), nullptr);
    else
        bag->setParameter("ParentObjectID", new unsigned(into->getID()), nullptr);
    // Its record goes to the move, whose undo puts the store folder back before the sheet, so
    // that the sheet finds the place it left: the folder that followed it may be this one.
    return utils->runNested(command.get());
}

}  // namespace rules_soiltest_120
