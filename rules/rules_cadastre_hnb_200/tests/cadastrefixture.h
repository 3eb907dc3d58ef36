#pragma once
// A project of the HNB survey guideline with its cadastral kind chosen: the TISEKI folder with
// WORK, DATA, OTHRS and its management file, made as a new project makes them.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "design/tests/recordingmainwindow.h"
#include "rules/rules_survey_100/tests/surveyfixture.h"

namespace rules_cadastre_hnb_200 {
class Rule;
}

namespace cadastretest {

using surveytest::PRODUCT;

class CadastreFixture : public surveytest::SurveyFixture {
protected:
    void SetUp() override;

    // The loaded cadastral module's rule.
    static rules_cadastre_hnb_200::Rule* cadastral();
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
    std::vector<std::string> kindState(bool ids = true);
    // A survey-info record "一筆地調査A" with its folders, a WORK result record "調査図素図" with two
    // files and an OTHRS record "一筆地調査写真" of that subdivision with one photo.
    void buildKind();
    // The image of SURVEY and its cadastral kind in root/out; its first medium.
    std::filesystem::path writeKindImage(std::int64_t mediaSize = 650LL * 1024 * 1024);
    // The project file written, the project rebuilt empty and the file read into it.
    bool saveAndReopen();
    bool undo();
    bool redo();

    CWinApp app;
    designtest::RecordingMainWindow window;
};

}  // namespace cadastretest
