#include "rules/rules_survey_100/followuprecords.h"

#include "framework/kernel/commandstate.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/recordholder.h"

namespace rules_survey_100 {

FollowUpRecords::FollowUpRecords()
{
    // Only a removal that runs inside another command: what the outermost one updates last holds
    // values in between its earlier records' and is undone first, as everything else it did.
    veltro::ICommand* removal = veltro::CommandUtils::nestingCommand();
    if (!removal || removal == veltro::CommandState::getInstance().getRunning())
        return;
    m_records = std::make_unique<veltro::OldestRecords>();
}

FollowUpRecords::~FollowUpRecords() = default;

bool FollowUpRecords::keep()
{
    return !m_records || m_records->keep();
}

}  // namespace rules_survey_100
