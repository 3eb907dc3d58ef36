/*
 * Ends an execution by sending the command's bag to the change manager of the product named in the
 * bag's type. The undo list is required at construction, while a missing bag raises only once the
 * product is asked for.
 */
#include "framework/kernel/reciver.h"

#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandparameter.h"

namespace veltro {

Reciver::Reciver(MacroMement* records, CommandParameter* bag) : m_mement(records), m_parameter(bag)
{
    if (!records)
        throw brisco::PelnaCoreException();
}

unsigned Reciver::getProductID()
{
    if (!m_parameter)
        throw brisco::PelnaCoreException();
    return m_parameter->getType().productId;
}

bool Reciver::action()
{
    const unsigned productId = getProductID();
    auto* changes = brisco::fetchManager<ChangeManager>(productId, ChangeManager::MANAGER_ID);
    return changes->change(m_parameter);
}

}  // namespace veltro
