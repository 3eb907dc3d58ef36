// What the check-result subject keeps of the notifications it sees.

#include <gtest/gtest.h>

#include <memory>

#include "core/rules/checkresult.h"
#include "framework/commands/datacheckresultsubject.h"
#include "framework/kernel/commandparameter.h"

namespace {

// Each bag carries a check result, even where the subject should not keep it, so only the command
// ID and the element mark decide. The caller owns the bag, and the bag owns the result.
std::unique_ptr<veltro::CommandParameter> notification(unsigned id, const char* message, bool elementEnd)
{
    auto bag = std::make_unique<veltro::CommandParameter>(veltro::COMMAND_TYPE{1009, id, 0});
    auto* result = new brisco::CheckResult();
    result->message = message;
    bag->setParameter("CheckResult", result, veltro::CommandParameter::defaultDeleteFunc);
    if (elementEnd)
        bag->setParameter("CheckElement", new bool(true), nullptr);
    return bag;
}

TEST(DataCheckResultSubject, keepsTheFindingsOfCheckNotificationsAndPassesEveryNotificationOn)
{
    veltro::DataCheckResultSubject subject(1009);
    subject.setFilter(subject.createFilter());
    struct Case {
        unsigned id;
        const char* message;
        bool elementEnd;
        bool kept;
    };
    // The ID 32848 comes twice: with the element mark it only reports an end, without it it brings
    // a finding.
    const Case cases[] = {
        {32793, "finding", false, true},
        {32848, "element end", true, false},
        {32848, "element finding", false, true},
        {24682, "other command", false, false},
    };
    std::vector<std::string> kept;
    for (const Case& c : cases) {
        auto bag = notification(c.id, c.message, c.elementEnd);
        // Asking the filter is also what stores the finding. The answer is true for dropped
        // notifications as well, and only a null one gets false.
        EXPECT_TRUE(subject.getFilter()->get(bag.get())) << c.message;
        if (c.kept)
            kept.push_back(c.message);
    }
    ASSERT_EQ(subject.getObjects().size(), kept.size());
    // The findings are kept in the order in which they came.
    for (std::size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(subject.getObjects()[i].message, kept[i]);
    EXPECT_FALSE(subject.getFilter()->get(nullptr));
}

}  // namespace
