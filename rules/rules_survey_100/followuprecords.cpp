#include "rules/rules_survey_100/followuprecords.h"

#include <memory>
#include <new>
#include <utility>

#include "framework/kernel/commandstate.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/mement.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace rules_survey_100 {

FollowUpRecords::FollowUpRecords()
{
    // Only a removal that runs inside another command: what the outermost one updates last holds
    // values in between its earlier records' and is undone first, as everything else it did.
    veltro::ICommand* removal = veltro::CommandUtils::nestingCommand();
    if (!removal || removal == veltro::CommandState::getInstance().getRunning())
        return;
    m_holder.reset(veltro::getManagerAs<veltro::CommandUtils>()->createMacroCommand(XML_UPDATE_COMMAND, true));
    if (m_holder)
        m_scope = std::make_unique<veltro::ExecutingScope>(m_holder.get());
}

FollowUpRecords::~FollowUpRecords()
{
    try {
        keep();
    } catch (...) {
    }
}

bool FollowUpRecords::keep()
{
    if (!m_holder)
        return true;
    m_scope.reset();
    std::unique_ptr<veltro::MacroCommand> holder = std::move(m_holder);
    veltro::MacroMement* collected = holder->getMement();
    if (collected->empty())
        return true;
    auto* records = new (std::nothrow) veltro::MacroMement;
    if (!records || !records->transmit(*collected)) {
        // Taken back, so that nothing is left changed without its undo.
        delete records;
        veltro::rollBack(*holder);
        return false;
    }
    return veltro::CommandUtils::keepOldest(records);
}

}  // namespace rules_survey_100
