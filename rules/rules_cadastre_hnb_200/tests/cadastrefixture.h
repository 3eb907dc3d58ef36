#pragma once
// A project of the HNB survey guideline with its cadastral kind chosen: the TISEKI folder with
// WORK, DATA, OTHRS and its management file, made as a new project makes them.

#include <string>
#include <vector>

#include "design/tests/recordingmainwindow.h"
#include "rules/rules_survey_100/tests/surveyfixture.h"

namespace cadastretest {

using surveytest::PRODUCT;

class CadastreFixture : public surveytest::SurveyFixture {
protected:
    void SetUp() override;

    // A virtual record registered into the folder with 24707, as the user does.
    brisco::IPelna* addRecord(brisco::IPelna* folder, const std::string& name = {});
    // A file of the test's source folder registered below the record with 24682.
    brisco::IPelna* addFile(brisco::IPelna* record, const std::string& name);
    // A folder of the type made below the parent by hand (as the subdivision edit makes one).
    brisco::IPelna* addFolder(unsigned type, brisco::IPelna* parent, const std::string& name);
    // Sets an element through the XML update command, as the input view does.
    bool edit(brisco::IPelna* object, const std::string& element, const std::string& value);
    // Relates `object` to `target` with the relate command.
    bool relate(brisco::IPelna* target, brisco::IPelna* object);
    std::string value(brisco::IPelna* object, const std::string& element);
    // The tree below the kind folder as lines "name [type]" indented by depth, with every record's
    // element values: what an undo must give back.
    std::vector<std::string> kindState();
    bool undo();
    bool redo();

    CWinApp app;
    designtest::RecordingMainWindow window;
};

}  // namespace cadastretest
