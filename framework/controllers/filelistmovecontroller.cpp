/*
 * Moves the selected rows of the file list up or down within their folder, or writes the sorted
 * order of the list back to the folder. Both paths build one macro: first a FILE_MOVE per file
 * with its relations renewed, then the updates of the names that depend on position. Moving is
 * offered only while the list is unsorted, the transfer of the order only while it is sorted.
 * Names and relations are read while the macro is being built, so they show the state before the
 * move. A move is handed to runProcessCommand, whereas the transfer runs in place and its macro is
 * freed here.
 */
#include "framework/controllers/filelistmovecontroller.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/relatemasteroperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/rules/checkermasters.h"
#include "core/runtime/coremain.h"
#include "core/runtime/fileinfogetter.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/commands/filelistsubject.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/panes/filelistobserver.h"
#include "platform/mfc/ccmdtarget.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

using brisco::IPelna;
using brisco::RelateMasterOperator;

namespace {

constexpr unsigned SEQUENCE_UPDATE = 32802;
using frameworkids::FILE_MOVE;
constexpr unsigned MOVE_UP = 32804;
constexpr unsigned MOVE_DOWN = 32805;
using frameworkids::XML_UPDATE;
using frameworkids::RELATE;
using frameworkids::UNRELATE;
using frameworkids::IMAGE_NAME_UPDATE;
// Used in moveProc: the first finds the schema element that holds a file's name, the second, if
// set on that element, makes names stay with the positions instead of travelling with the files.
constexpr unsigned NAMING_SPECIAL = 1;
constexpr unsigned EXCHANGED_SPECIAL = 24;

brisco::ObjectManager* objectsOf(unsigned productId)
{
    return brisco::fetchManager<brisco::ObjectManager>(productId, brisco::ObjectManager::MANAGER_ID);
}

// Relations between types are read from the object-type master. The operator comes back unloaded,
// so a caller has to get true from initData before asking it anything.
RelateMasterOperator relations()
{
    auto* masters = getManagerAs<brisco::CommonMasterManager>();
    return RelateMasterOperator(masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE}));
}

brisco::PelnaRelate* relateOf(IPelna* object)
{
    // The role is checked first because getRole returns a reference and so cannot answer with null
    // for a missing one.
    if (!object || !object->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    return dynamic_cast<brisco::PelnaRelate*>(&object->getRole(brisco::ROLE_RELATE));
}

using brisco::checker::xmlDataOf;

// Never returns null: a failed creation deletes the bag and throws, so callers can append the
// result without a check and must not free the bag themselves.
ICommand* commandOf(unsigned id, CommandParameter* bag)
{
    ICommand* command = createCommandWithParameter(id, bag);
    if (!command) {
        delete bag;
        throw brisco::PelnaCoreException();
    }
    return command;
}

// Steps through the folder's tree nodes, not through the rows of the list, so the neighbour may be
// a sub-folder that the list does not show. Null at either end.
IPelna* siblingOf(IPelna* object, bool next)
{
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* sibling = node ? (next ? node->getNextSibling() : node->getPreviousSibling()) : nullptr;
    return sibling ? sibling->getReference() : nullptr;
}

}  // namespace

FileListSubject* FileListMoveController::listSubject()
{
    Observer* view = getTargetObserver();
    return view ? dynamic_cast<FileListSubject*>(view->getSubject()) : nullptr;
}

int FileListMoveController::OnCommand(unsigned id, void*)
{
    switch (id) {
    case MOVE_UP: return onUp() ? 1 : 0;
    case MOVE_DOWN: return onDown() ? 1 : 0;
    case SEQUENCE_UPDATE: return onSquenceUpdate() ? 1 : 0;
    default: return 0;
    }
}

int FileListMoveController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    switch (cmdUI->m_nID) {
    case MOVE_UP: return onUpdateUp(cmdUI) ? 1 : 0;
    case MOVE_DOWN: return onUpdateDown(cmdUI) ? 1 : 0;
    case SEQUENCE_UPDATE: return onUpdateSquence(cmdUI) ? 1 : 0;
    default: return 0;
    }
}

bool FileListMoveController::onUpdateUp(CCmdUI* cmdUI)
{
    if (!isActive())
        return false;
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    FileListSubject* subject = listSubject();
    // While a sort is active the row above is not the file's neighbour in the folder, so moving by
    // one row would have no clear meaning; the same holds for moving down.
    const bool sorted = subject && subject->getSortDirection() != FileListSubject::NO_SORT;
    cmdUI->Enable(view && !view->isSelectFirstFile() && !sorted ? TRUE : FALSE);
    return true;
}

bool FileListMoveController::onUpdateDown(CCmdUI* cmdUI)
{
    if (!isActive())
        return false;
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    FileListSubject* subject = listSubject();
    const bool sorted = subject && subject->getSortDirection() != FileListSubject::NO_SORT;
    cmdUI->Enable(view && !view->isSelectLastFile() && !sorted ? TRUE : FALSE);
    return true;
}

bool FileListMoveController::onUpdateSquence(CCmdUI* cmdUI)
{
    if (!isActive())
        return false;
    FileListSubject* subject = listSubject();
    if (subject) {
        // The reverse of the move entries: an unsorted list has no new order to transfer. Without
        // a subject the entry's state is left as it was.
        switch (subject->getSortDirection()) {
        case FileListSubject::NO_SORT: cmdUI->Enable(FALSE); break;
        case FileListSubject::ASCENDING:
        case FileListSubject::DESCENDING: cmdUI->Enable(TRUE); break;
        }
    }
    return true;
}

// Finds the object before which the whole selection is to be placed; null stands for the end of
// the folder. With rows 10, 20, 30, 40 and 30 selected, UP gives 20. With 20 selected, DOWN passes
// over 30 and gives the tree sibling behind it, which is 40 if no sub-folder stands between them.
// The selection is expected in row order, since UP looks at its first id and DOWN at its last.
IPelna* FileListMoveController::getDestination(MOVE_DIRECTION direction, const std::list<unsigned>* selected)
{
    brisco::ObjectManager* objects = objectsOf(getProductID());
    if (!objects)
        throw brisco::PelnaCoreException();
    FileListSubject* subject = listSubject();
    if (!subject || !selected || selected->empty())
        return nullptr;
    const std::vector<unsigned>& files = subject->getFileList();
    if (direction == UP) {
        auto first = std::find(files.begin(), files.end(), selected->front());
        if (first == files.end())
            return nullptr;
        if (first != files.begin())
            return objects->getIPelna(*(first - 1));
        // A selection that starts the list goes before the first row after its leading run.
        auto entry = files.begin() + 1;
        // With rows 10, 20, 30, 40 and a selection of 10 and 20, the walk compares 20 with 20,
        // steps on and stops at 30 because the selection is used up. If every row is selected it
        // runs off the list and the result is null.
        auto next = std::next(selected->begin());
        while (entry != files.end() && next != selected->end() && *entry == *next) {
            ++entry;
            ++next;
        }
        return entry == files.end() ? nullptr : objects->getIPelna(*entry);
    }
    if (direction == DOWN) {
        // Right behind the row passed over, before whatever follows it in the folder: a sub-folder
        // may stand between two rows of the list (a sheet dropped on its folder stands behind them).
        IPelna* passed = listedAfter(selected->back());
        return passed ? siblingOf(passed, true) : nullptr;
    }
    return nullptr;
}

IPelna* FileListMoveController::listedAfter(unsigned id)
{
    FileListSubject* subject = listSubject();
    // Id 0 means that no row follows. The object manager is used unchecked, as both callers here
    // have already made sure that it exists.
    const unsigned next = subject ? subject->listedAfter(id) : 0;
    return next ? objectsOf(getProductID())->getIPelna(next) : nullptr;
}

ICommand* FileListMoveController::createRelateCommand(unsigned target, unsigned object)
{
    auto* bag = new CommandParameter({getProductID(), RELATE, 0});
    bag->setTarget(new unsigned(target));
    bag->setParameter("ObjectID", new unsigned(object), nullptr);
    return commandOf(RELATE, bag);
}

ICommand* FileListMoveController::createUnRelateCommand(unsigned target, unsigned object)
{
    auto* bag = new CommandParameter({getProductID(), UNRELATE, 0});
    bag->setTarget(new unsigned(target));
    bag->setParameter("ObjectID", new unsigned(object), nullptr);
    return commandOf(UNRELATE, bag);
}

// Renews the relations of an object whose type is the sub side: each one to an owner is removed
// and made again. For other types it returns false and queues nothing, which the callers take as
// normal.
bool FileListMoveController::appendRelateCommand(MacroCommand* macro, IPelna* object)
{
    RelateMasterOperator types = relations();
    const unsigned type = object->getType().pelnaID;
    brisco::PelnaRelate* relate = relateOf(object);
    if (!types.initData() || types.isOwner(type) != RelateMasterOperator::RELATE_SUB)
        return false;
    std::vector<unsigned> owners;
    types.getRelateList(type, RelateMasterOperator::RELATE_SUB, owners);
    for (unsigned owner : owners) {
        brisco::PelnaRelate::RelateList related;
        if (relate)
            relate->getRelateByPelnaID(owner, related);
        for (IPelna* other : related) {
            // The order matters: with the two swapped, the pair would end up unrelated. The owner
            // is the target and the sub object goes in as ObjectID.
            macro->appendCommand(createUnRelateCommand(other->getID(), object->getID()));
            macro->appendCommand(createRelateCommand(other->getID(), object->getID()));
        }
    }
    return true;
}

bool FileListMoveController::appendNameUpdate(MacroCommand* macro, IPelna* object)
{
    auto* bag = new CommandParameter({getProductID(), IMAGE_NAME_UPDATE, 0});
    bag->setTarget(new unsigned(object->getID()));
    ICommand* command = getCommandUtils()->createCommand(IMAGE_NAME_UPDATE);
    if (!command) {
        delete bag;
        throw brisco::PelnaCoreException();
    }
    command->setParameter(bag);
    macro->appendCommand(command);
    return true;
}

// Queues name updates on the sub side of a relation. A sub object gets its own update; an owner
// passes it on to each related object that has XML data. An object without relations needs nothing
// and counts as success. A locked related object ends the walk with false, while the updates
// queued before it stay in the macro.
bool FileListMoveController::appendRelateImageNameUpdateCommand(MacroCommand* macro, IPelna* object)
{
    brisco::PelnaRelate* relate = relateOf(object);
    if (!relate)
        return true;
    getCommandUtils();
    RelateMasterOperator types = relations();
    if (!types.initData())
        return false;
    const unsigned type = object->getType().pelnaID;
    if (types.isOwner(type) == RelateMasterOperator::RELATE_SUB)
        return appendNameUpdate(macro, object);
    std::vector<unsigned> subs;
    types.getRelateList(type, RelateMasterOperator::RELATE_OWNER, subs);
    for (unsigned sub : subs) {
        brisco::PelnaRelate::RelateList related;
        relate->getRelateByPelnaID(sub, related);
        for (IPelna* other : related) {
            if (!other->hasRole(brisco::ROLE_XMLDATA))
                continue;
            if (other->isLock())
                return false;
            appendNameUpdate(macro, other);
        }
    }
    return true;
}

// Tells whether the name taken over from one file should get the other's extension (true) or be
// copied whole (false). Files without relations and types that are not the sub side give true. Two
// sub objects give true only if they share the same last related owner.
bool FileListMoveController::isChangeImageName(IPelna* from, IPelna* to)
{
    if (!relateOf(from))
        return true;
    RelateMasterOperator types = relations();
    if (!types.initData())
        return false;
    const unsigned type = from->getType().pelnaID;
    if (types.isOwner(type) != RelateMasterOperator::RELATE_SUB)
        return true;
    std::vector<unsigned> owners;
    types.getRelateList(type, RelateMasterOperator::RELATE_SUB, owners);
    auto lastRelated = [&owners](IPelna* object) {
        // Ends up as the id of the last related object of the last owner type that has one. It
        // stays 0 without any, so two files that both lack an owner compare as equal.
        unsigned id = 0;
        brisco::PelnaRelate* relate = relateOf(object);
        for (unsigned owner : owners) {
            brisco::PelnaRelate::RelateList related;
            if (relate)
                relate->getRelateByPelnaID(owner, related);
            for (IPelna* other : related)
                id = other->getID();
        }
        return id;
    };
    return lastRelated(from) == lastRelated(to);
}

bool FileListMoveController::xmlUpdateData(MacroCommand* macro, IPelna* object, std::string elementName,
                                           std::string elementData)
{
    auto* bag = new CommandParameter({getProductID(), XML_UPDATE, 0});
    bag->setTarget(new unsigned(object->getID()));
    bag->setParameter("ElementName", new std::string(std::move(elementName)), nullptr);
    bag->setParameter("ElementData", new std::string(std::move(elementData)), nullptr);
    macro->appendCommand(commandOf(XML_UPDATE, bag));
    return true;
}

// Gives the target the name that the source holds now. The value is read here and not when the
// macro runs, so a chain of exchanges can pass names along without one overwriting what the next
// still needs.
void FileListMoveController::exchange(MacroCommand* macro, IPelna* from, IPelna* to, const std::string& element,
                                      bool keep)
{
    brisco::PelnaXmlData* data = xmlDataOf(from);
    const std::string value = data ? data->getData(element) : std::string();
    // An empty name is never written, and keep set to false suppresses the write as well. The name
    // update of the related objects below is queued in either case.
    if (!value.empty() && keep) {
        if (isChangeImageName(from, to)) {
            // The name part comes from the source and the extension from the target's own image,
            // because the image file itself does not change its format by being moved.
            xmlUpdateData(macro, to, element,
                          brisco::FileInfoGetter::getFileName(value) + "." +
                              brisco::FileInfoGetter::getExt(to->getImageName()));
        } else {
            xmlUpdateData(macro, to, element, value);
        }
    }
    appendRelateImageNameUpdateCommand(macro, to);
}

bool FileListMoveController::moveProc(MOVE_DIRECTION direction)
{
    if (!isActive())
        return false;
    brisco::ObjectManager* objects = objectsOf(getProductID());
    if (!objects)
        throw brisco::PelnaCoreException();
    // Held by a unique_ptr until the end, so each early return below drops the half-built macro
    // and nothing has been moved.
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(direction == UP ? MOVE_UP : MOVE_DOWN, true));
    if (!macro)
        throw brisco::PelnaCoreException();
    setCommandName(macro.get(), "pelnaui.so", FILE_MOVE);
    auto* view = dynamic_cast<FileListObserver*>(getTargetObserver());
    std::list<unsigned> ids;
    if (!view || !view->getSelectFiles(ids) || ids.empty())
        return false;
    std::vector<IPelna*> selected;
    for (unsigned id : ids) {
        if (IPelna* object = objects->getIPelna(id))
            selected.push_back(object);
    }
    if (selected.empty())
        return false;
    // One destination serves the whole selection, which keeps its order: with 1, 2, 3, 4 and a
    // selection of 2 and 3 going up, 2 is put before 1, then 3 before 1, giving 2, 3, 1, 4.
    IPelna* destination = getDestination(direction, &ids);
    for (IPelna* object : selected) {
        auto* bag = new CommandParameter({getProductID(), FILE_MOVE, 0});
        bag->setTarget(new unsigned(object->getID()));
        // None is the folder's end (no place at all would be before its first sub-folder there).
        bag->setParameter("ObjectID", new unsigned(destination ? destination->getID() : 0), nullptr);
        macro->appendCommand(commandOf(FILE_MOVE, bag));
        appendRelateCommand(macro.get(), object);
    }
    // From here on the row that the selection jumps over.
    IPelna* displaced = direction == DOWN ? listedAfter(ids.back()) : destination;

    // The first selected file speaks for all: its schema decides how the names of the whole
    // selection are treated. Without XML data or a loadable schema the move is given up.
    brisco::PelnaXmlData* data = xmlDataOf(selected.front());
    brisco::SchemaMasterOperator schema(data ? data->getSchemaMaster() : nullptr, false);
    if (!data || !data->getSchemaMaster() || !schema.initData())
        return false;
    const std::string element = schema.getElementName(data->getSectionType(), NAMING_SPECIAL);
    brisco::MasterData item = element.empty() ? brisco::MasterData() : schema.getElement(element);
    // Without a naming element, or with one that lacks the exchange mark, the files keep their
    // stored names and only name updates are queued.
    if (!element.empty() && !item.isNull() && schema.isIncludeSpecial(item, EXCHANGED_SPECIAL)) {
        // The names stay with the positions: each file takes its neighbour's.
        if (direction == DOWN && displaced) {
            const bool keep = isChangeImageName(selected.front(), displaced);
            exchange(macro.get(), selected.front(), displaced, element, keep);
        }
        // Going down with files 1 and 2 selected above 3, the new order is 3, 1, 2: file 3 has
        // taken the name of 1 above, 1 takes that of 2, and 2 that of 3. Going up with 2 and 3
        // selected below 1, file 2 takes the name of 1, 3 that of 2, and 1 that of 3 at the end.
        // Each position thus keeps its name.
        for (std::size_t i = 0; i < selected.size(); ++i) {
            IPelna* neighbour = displaced;
            if (direction == UP && i > 0)
                neighbour = selected[i - 1];
            else if (direction == DOWN && i + 1 < selected.size())
                neighbour = selected[i + 1];
            if (neighbour)
                exchange(macro.get(), neighbour, selected[i], element, true);
        }
        if (direction == UP && displaced)
            exchange(macro.get(), selected.back(), displaced, element, true);
    } else {
        // Updates are queued from top to bottom of the new order: after a move down the displaced
        // row stands above the selection and comes first, after a move up it stands below and
        // comes last.
        if (direction == DOWN && displaced) {
            appendNameUpdate(macro.get(), displaced);
            appendRelateImageNameUpdateCommand(macro.get(), displaced);
        }
        for (IPelna* object : selected) {
            appendNameUpdate(macro.get(), object);
            appendRelateImageNameUpdateCommand(macro.get(), object);
        }
        if (direction == UP && displaced) {
            appendNameUpdate(macro.get(), displaced);
            appendRelateImageNameUpdateCommand(macro.get(), displaced);
        }
    }
    runProcessCommand(macro.release());
    return true;
}

bool FileListMoveController::onSquenceUpdate()
{
    if (!isActive())
        return false;
    brisco::ObjectManager* objects = objectsOf(getProductID());
    if (!objects)
        throw brisco::PelnaCoreException();
    FileListSubject* subject = listSubject();
    if (!subject)
        return false;
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(SEQUENCE_UPDATE, true));
    if (!macro)
        throw brisco::PelnaCoreException();
    const std::vector<unsigned> files = subject->getFileList();
    for (unsigned id : files) {
        IPelna* object = objects->getIPelna(id);
        if (!object)
            continue;
        auto* bag = new CommandParameter({getProductID(), FILE_MOVE, 0});
        bag->setTarget(new unsigned(id));
        // No ObjectID is given here, as no single neighbour is the goal; the flag marks the move
        // as part of the transfer of the whole order.
        bag->setParameter("SQUENCE_UPDATE", new int(1), nullptr);
        macro->appendCommand(commandOf(FILE_MOVE, bag));
        appendRelateCommand(macro.get(), object);
    }
    // A second pass, so that every move stands in the macro before the first name update. In a
    // single loop, a name would be updated while later files still had their old places.
    for (unsigned id : files) {
        IPelna* object = objects->getIPelna(id);
        if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
            continue;
        appendNameUpdate(macro.get(), object);
        appendRelateImageNameUpdateCommand(macro.get(), object);
    }
    // The transfer is not undoable.
    runInProcessCommand(macro.get());
    return true;
}

}  // namespace veltro
