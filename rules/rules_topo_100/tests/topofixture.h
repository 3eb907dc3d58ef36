#pragma once
// A project with the SURVEY guideline and the topographic kind of one version chosen (or another
// kind of the family: route, land), as a new project has them (the core loads the kind's module from
// RULES), with helpers that register the kind's objects through the program's commands, as the
// user's commands do.

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "design/tests/recordingmainwindow.h"
#include "platform/mfc/afxwin.h"
#include "rules/rules_survey_100/tests/surveyfixture.h"
#include "rules/rules_topo_100/topotypes.h"

namespace brisco {
class IPelna;
class IRule;
class PelnaXmlData;
}  // namespace brisco

namespace topotest {

using surveytest::PRODUCT;

struct TopoEdition {
    const char* name;  // "1.00"
    const char* tag;   // the guideline edition of SURVEY and the kind
    const char* module;
    const rules_topo_100::TopoKind* kind = &rules_topo_100::CHIKEI_KIND;
};

extern const TopoEdition EDITIONS[3];

void PrintTo(const TopoEdition& edition, std::ostream* out);

class TopoFixture : public surveytest::SurveyFixture {
protected:
    explicit TopoFixture(const TopoEdition& edition) : m_edition(edition) {}

    void SetUp() override;

    // The kind's rule as the core loaded it.
    brisco::IRule* rule();
    bool oneHundred() const;
    bool twoHundred() const;
    // The kind folder and its folders of the new project.
    brisco::IPelna* kind();
    brisco::IPelna* work();
    brisco::IPelna* data();
    brisco::IPelna* othrs();

    // A subdivision folder in the kind folder named `name` (24707), its WORK path set to
    // SURVEY/<kind>/WORK/<name>.
    brisco::IPelna* addSubdivision(const std::string& name);
    // A class folder of the type in WORK (or in `parent`) (32872), named `name`; null when the
    // registration fails.
    brisco::IPelna* addClassFolder(unsigned type, const std::string& name);
    brisco::IPelna* addClassFolder(brisco::IPelna* parent, unsigned type, const std::string& name);
    // The WORK class folder of the type named `name` that a subdivision's registration made, else
    // a new one (32872).
    brisco::IPelna* classFolder(unsigned type, const std::string& name);
    // What SURVEY.XML needs for a delivery: a location record of area 1 with its bounds, and every
    // subdivision of the kind in it.
    bool locateSubdivisions();
    // A virtual management file in the folder (24707), named `name`.
    brisco::IPelna* addRecord(brisco::IPelna* folder, const std::string& name);
    // A file of `bytes` bytes written to the source folder and registered into the record (24682).
    brisco::IPelna* addFile(brisco::IPelna* record, const std::string& fileName, std::size_t bytes = 16);
    // A record of the folder named after its result, related to the subdivision folder, its result
    // name filled and the files registered into it (16 bytes each).
    brisco::IPelna* addResult(brisco::IPelna* folder, brisco::IPelna* subdivision, const std::string& name,
                              const std::vector<std::string>& files);
    // Relates `related` to `owner` through the relate commands, without the relate dialog.
    bool relate(brisco::IPelna* owner, brisco::IPelna* related);

    // The kind folder's tree as lines: depth, type, name, delivery name, related objects' names and
    // every element of the record with its text.
    std::vector<std::string> snapshot();
    bool undo();
    bool redo();

    static brisco::PelnaXmlData& recordOf(brisco::IPelna* object);
    static std::string value(brisco::IPelna* object, const std::string& element);
    static void set(brisco::IPelna* object, const std::string& element, const std::string& text);

    CWinApp app;
    designtest::RecordingMainWindow window;
    const TopoEdition& m_edition;
};

// The case of each edition: a fixture parameterised with it.
class TopoEditions : public TopoFixture, public ::testing::WithParamInterface<TopoEdition> {
protected:
    TopoEditions() : TopoFixture(GetParam()) {}
};

std::string editionName(const ::testing::TestParamInfo<TopoEdition>& info);

}  // namespace topotest
