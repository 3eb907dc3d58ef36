#pragma once
// The report fixture's started core with the framework's controller managers beside it, and
// survey objects made by hand below a SURVEY folder at the end of the project tree.

#include <string>
#include <vector>

#include "rules/rules_report_100/tests/reportfixture.h"

namespace brisco {
class IPelna;
class IRule;
}  // namespace brisco

namespace surveytest {

using reporttest::PRODUCT;

class SurveyFixture : public reporttest::ReportFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void installManagers() override;

    // A new object of the type with the roles, named `name`, appended below `parent` (the tree's
    // root when null) or inserted before `before`.
    brisco::IPelna* make(unsigned pelnaId, unsigned roles, brisco::IPelna* parent, const std::string& name = {},
                         brisco::IPelna* before = nullptr);
    // The SURVEY folder, made on first use.
    brisco::IPelna* survey();
    std::vector<unsigned> typesOf(const std::vector<brisco::IPelna*>& objects) const;
    // The files registered into `folder` as the menu's file registration does: one undoable
    // registration macro holding a registration of each file, run as one step.
    static bool registerByMenu(brisco::IPelna* folder, const std::vector<std::string>& paths);
    // Files of the names written into the source folder; their paths.
    std::vector<std::string> sourceFiles(const std::vector<std::string>& names);
    // A location record's area number, its name "区域<number>" and its bounds, as a delivery needs them.
    static void fillLocation(brisco::IPelna* area, const std::string& number);

    // Rules loaded by the test, unloaded before the managers go.
    std::vector<brisco::IRule*> loaded;

private:
    void appendControllerManagers();

    brisco::IPelna* m_survey = nullptr;
};

}  // namespace surveytest
