// Default bodies of the hook operators: each lets the framework's operation go on.

#include "core/rules/idataeditvalidatation.h"
#include "core/rules/ifilemover.h"
#include "core/rules/ifileregister.h"
#include "core/rules/ifileremover.h"
#include "core/rules/irepeatparentelement.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"

namespace brisco {

// The constructors of these operators hand the rule to IRuleOperator and add nothing of their own.
IFileRegister::IFileRegister(IRule* rule) : IRuleOperator(rule) {}
IFileRegister::~IFileRegister() = default;
// The three hooks look at neither the object nor the parameters, so an operator that overrides one
// of them leaves the other two stages open.
bool IFileRegister::action(IPelna*, veltro::CommandParameter*) { return true; }
bool IFileRegister::afterAction(IPelna*, veltro::CommandParameter*) { return true; }
bool IFileRegister::beforeAction(IPelna*, veltro::CommandParameter*) { return true; }

IFileRemover::IFileRemover(IRule* rule) : IRuleOperator(rule) {}
IFileRemover::~IFileRemover() = default;
bool IFileRemover::action(IPelna*, veltro::CommandParameter*) { return true; }
bool IFileRemover::afterAction(IPelna*, unsigned, veltro::CommandParameter*) { return true; }
// Takes a list of objects where the other hooks take one. The list is neither read nor changed
// here.
bool IFileRemover::ActionEx(std::list<IPelna*>&, unsigned, veltro::CommandParameter*) { return true; }
bool IFileRemover::beforeAction(IPelna*, veltro::CommandParameter*) { return true; }

IPelna* IFileRemover::getIPelna(unsigned id)
{
    // The manager is fetched on each call instead of being held, so the lookup goes to the one
    // active at that moment.
    return fetchActiveManager<ObjectManager>(ObjectManager::MANAGER_ID)->getIPelna(id);
}

IFileMover::IFileMover(IRule* rule) : IRuleOperator(rule) {}
IFileMover::~IFileMover() = default;
// The forms with and without a parameter do not call each other. An operator that has to act in
// both cases must supply both.
bool IFileMover::action(IPelna*, IPelna*) { return true; }
bool IFileMover::actionParam(IPelna*, IPelna*, veltro::CommandParameter*) { return true; }
bool IFileMover::afterAction(IPelna*, IPelna*) { return true; }
bool IFileMover::afterActionParam(IPelna*, IPelna*, veltro::CommandParameter*) { return true; }

IDataEditValidatation::IDataEditValidatation(IRule* rule) : IRuleOperator(rule) {}
IDataEditValidatation::~IDataEditValidatation() = default;
// The overloads differ in the number of strings they take and do not forward to one another, so
// overriding one has no effect on the rest.
bool IDataEditValidatation::action(IPelna*, const std::string&, veltro::CommandParameter*) { return true; }
bool IDataEditValidatation::action(IPelna*, const std::string&, const std::string&, veltro::CommandParameter*)
{
    return true;
}
bool IDataEditValidatation::beforeAction(IPelna*, const std::string&, veltro::CommandParameter*) { return true; }
bool IDataEditValidatation::beforeAction(IPelna*, const std::string&, const std::string&, const std::string&,
                                         veltro::CommandParameter*)
{
    return true;
}
bool IDataEditValidatation::actionCheck(IPelna*, const std::string&, const std::string&, void*) { return true; }
// Both lists come by reference and are left as the caller filled them.
bool IDataEditValidatation::checkEndDialog(std::list<unsigned>&, std::list<std::string>&) { return true; }

IRepeatParentElement::IRepeatParentElement(IRule* rule) : IRuleOperator(rule) {}
IRepeatParentElement::~IRepeatParentElement() = default;
// The one default here that answers false; the string is left unchanged.
bool IRepeatParentElement::action(IPelna*, std::string&, int) { return false; }
// True is returned without writing to the string, the vector or the number, so a caller sees its
// own initial values in them.
bool IRepeatParentElement::checkEndDialog(IPelna*, std::string&, std::vector<std::string>&, long&) { return true; }
bool IRepeatParentElement::checkEndDialog(IPelna*, std::string&, long, long, std::vector<std::string>&,
                                          std::vector<std::string>&, long&)
{
    return true;
}

} // namespace brisco
