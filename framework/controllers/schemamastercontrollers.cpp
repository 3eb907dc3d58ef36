/*
 * Opens the schema master dialog and turns one grid request into a macro of master edits. For the
 * grid request, OnCommand stores the sender's bag in m_parameter, onGridEvent builds the macro,
 * and the getters read their values from that bag. The getters are therefore meaningful only while
 * OnCommand runs. The new commands get bags filled with copies, so they do not depend on the
 * sender's bag after the call.
 */
#include "framework/controllers/schemamastercontrollers.h"

#include <memory>

#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "platform/mfc/ccmdtarget.h"

namespace veltro {

namespace {

constexpr unsigned SCHEMA_MASTER_COMMAND = 24588;
constexpr unsigned GRID_CHECK = 32841;
constexpr unsigned ITEM_APPEND = 32830;
constexpr unsigned ITEM_REMOVE = 32831;
constexpr unsigned NONE = static_cast<unsigned>(-1);

// Returns a copy of the first value under the key, or the fallback when the key is absent. T has
// to be the type the sender stored, since a bag keeps its values as untyped pointers.
template <typename T>
T valueOf(CommandParameter* bag, const char* key, T fallback)
{
    const T* value = getFirstParameter<T>(bag, key);
    return value ? *value : fallback;
}

}  // namespace

int SchemaMasterController::OnCommand(unsigned id, void*)
{
    return id == SCHEMA_MASTER_COMMAND && doModal() ? 1 : 0;
}

int SchemaMasterController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != SCHEMA_MASTER_COMMAND)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

bool SchemaMasterController::doModal()
{
    processCommandWithParameter(SCHEMA_MASTER_COMMAND, new CommandParameter(COMMAND_TYPE{}));
    return true;
}

int SchemaDlgGridCheckController::OnCommand(unsigned id, void* extra)
{
    // Has to be set before onGridEvent, because isAppend, isRemove and the getters take no bag and
    // read this one.
    m_parameter = static_cast<CommandParameter*>(extra);
    return id == GRID_CHECK && onGridEvent() ? 1 : 0;
}

int SchemaDlgGridCheckController::OnUpdateCmdUI(CCmdUI* cmdUI)
{
    if (cmdUI->m_nID != GRID_CHECK)
        return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

// Builds up to two edits from the optional indexes. With MasterIndex_Add 3 and MasterIndex_Del 5
// the macro holds an append for index 3, then a remove for index 5; with only MasterIndex_Add it
// holds the append alone. A command that cannot be created throws, and nothing has run by then.
bool SchemaDlgGridCheckController::onGridEvent()
{
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(GRID_CHECK, true));
    if (!macro)
        throw brisco::PelnaCoreException();
    macro->setName(loadShortName(GRID_CHECK, "pelnaui.so"));
    // Both edits read their index under the same key, MasterIndex, so the command id alone tells
    // them apart. The bag is deleted before the throw because no command has taken it over.
    auto append = [&](unsigned commandId, unsigned index) {
        auto* bag = new CommandParameter({getProductID(), commandId, 1});
        setCommonParam(bag);
        bag->setParameter("MasterIndex", new unsigned(index), nullptr);
        ICommand* command = createCommandWithParameter(commandId, bag);
        if (!command) {
            delete bag;
            throw brisco::PelnaCoreException();
        }
        macro->appendCommand(command);
    };
    if (isAppend())
        append(ITEM_APPEND, getIndex_Add());
    if (isRemove())
        append(ITEM_REMOVE, getIndex_Del());
    // The macro is given up only here; until this point an exception destroys it.
    runProcessCommand(macro.release());
    return true;
}

unsigned SchemaDlgGridCheckController::getMasterID()
{
    return valueOf<unsigned>(m_parameter, "MasterID", 0);
}

unsigned SchemaDlgGridCheckController::getIndex_Add()
{
    return valueOf<unsigned>(m_parameter, "MasterIndex_Add", NONE);
}

unsigned SchemaDlgGridCheckController::getIndex_Del()
{
    return valueOf<unsigned>(m_parameter, "MasterIndex_Del", NONE);
}

unsigned SchemaDlgGridCheckController::getSectionID()
{
    return valueOf<unsigned>(m_parameter, "ScetionType", 0);
}

std::string SchemaDlgGridCheckController::getElementName()
{
    return valueOf<std::string>(m_parameter, "ElementName", {});
}

std::string SchemaDlgGridCheckController::getSchemaVerNo()
{
    return valueOf<std::string>(m_parameter, "SchemaVersion", {});
}

// NONE, the largest unsigned value, means that the sender gave no index. Index 0 is therefore a
// valid entry and still leads to an append.
bool SchemaDlgGridCheckController::isAppend()
{
    return getIndex_Add() != NONE;
}

bool SchemaDlgGridCheckController::isRemove()
{
    return getIndex_Del() != NONE;
}

// Allocates new values for each bag, so the append and the remove never share a pointer with each
// other or with the sender. The key spelling ScetionType matches the one getSectionID reads.
void SchemaDlgGridCheckController::setCommonParam(CommandParameter* bag)
{
    bag->setParameter("MasterID", new unsigned(getMasterID()), nullptr);
    bag->setParameter("ElementName", new std::string(getElementName()), nullptr);
    bag->setParameter("ElementData", new std::string("15"), nullptr);
    bag->setParameter("ScetionType", new unsigned(getSectionID()), nullptr);
    bag->setParameter("SchemaVersion", new std::string(getSchemaVerNo()), nullptr);
}

}  // namespace veltro
