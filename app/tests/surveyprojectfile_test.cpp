// A survey project of each edition in the running program saved as a project file and opened
// again: its location records and the documents registered into DOC come back with their values.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/tests/testids.h"
#include "apptestenvironment.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "roadfixture.h"

namespace {

using brisco::IPelna;
using namespace apptest;

using apptest::SURVEY_FOLDER;
using apptest::LOCATION_RECORD;
using apptest::DOC_FOLDER;
using apptest::DOCUMENT_FILE;
using apptest::VIRTUAL_REGISTER;
// Text that stands in the snapshot taken before saving wherever the reopened project shows an
// area's name.
const char* const DEFAULT_AREA_NAME = "新規場所情報";

// One edition under test: `guideline` selects the survey folder's definition in newProject, `name`
// only labels the test and its failure output.
struct ProjectFileEdition {
    const char* guideline;
    const char* name;
    // 1.00: the project file counts the survey kinds, and the count comes back with it.
    bool countsKinds;
};

// GoogleTest finds this by argument-dependent lookup and prints the edition in place of its raw
// bytes.
void PrintTo(const ProjectFileEdition& edition, std::ostream* out) { *out << "SURVEY " << edition.name; }

class SurveyProjectFile : public RoadTest, public ::testing::WithParamInterface<ProjectFileEdition> {
protected:
    // Makes one location record through the menu, then types its name and four bounds. Gives null
    // when the project holds no location record afterwards.
    IPelna* addArea(const std::string& name)
    {
        selectInTree(first(SURVEY_FOLDER));
        menuCommand(VIRTUAL_REGISTER);
        settle();
        // Relies on a new record being listed after the earlier ones.
        IPelna* area = all(LOCATION_RECORD).empty() ? nullptr : all(LOCATION_RECORD).back();
        if (!area)
            return nullptr;
        edit(area, "測量区域名", name);
        // The values are text, so the leading zero of the latitudes is kept.
        const std::pair<const char*, const char*> bounds[] = {{"西側境界座標経度", "1393000"},
                                                              {"東側境界座標経度", "1394500"},
                                                              {"北側境界座標緯度", "0354500"},
                                                              {"南側境界座標緯度", "0353000"}};
        for (const auto& [element, value] : bounds)
            edit(area, element, value);
        return area;
    }
};

TEST_P(SurveyProjectFile, locationRecordsAndDocumentsComeBackWithTheirValues)
{
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {INDEX_FOLDER, "DEF_2004_6"}, {SURVEY_FOLDER, GetParam().guideline}}));
    ASSERT_NE(first(DOC_FOLDER), nullptr);
    ASSERT_NE(addArea("本町地区"), nullptr);
    ASSERT_NE(addArea("新町地区"), nullptr);
    ASSERT_TRUE(registerFileInto(first(DOC_FOLDER), home / "source" / "実施報告書.pdf"));
    ASSERT_TRUE(registerFileInto(first(DOC_FOLDER), home / "source" / "協議書.pdf"));
    ASSERT_EQ(all(DOCUMENT_FILE).size(), 2u);
    // Index 0 is the file registered first; the path check at the end relies on the same order.
    edit(all(DOCUMENT_FILE)[0], "ドキュメント種類", "実施報告書");
    edit(all(DOCUMENT_FILE)[1], "ドキュメント種類", "協議書");
    // Opened again, a location record stands under the name of its area.
    Snapshot before = snapshot();
    const char* const areas[] = {"本町地区", "新町地区"};
    // Rows and records are separate lists, so the count starts afresh for each: the first line
    // holding the default name gets 本町地区, the second 新町地区. The bound of 2 keeps `next` inside
    // `areas`.
    for (std::vector<std::string>* lines : {&before.rows, &before.records}) {
        std::size_t next = 0;
        for (std::string& line : *lines) {
            const std::size_t at = line.find(DEFAULT_AREA_NAME);
            if (at != std::string::npos && next < 2)
                line.replace(at, std::string(DEFAULT_AREA_NAME).size(), areas[next++]);
        }
    }
    // The expected records gain the kinds line directly after the area count. The 2 in the
    // searched text is the two areas added above, so adding another means changing it too.
    if (GetParam().countsKinds) {
        const std::string areaCount = "場所情報/測量区域数=2\n";
        for (std::string& record : before.records) {
            if (const std::size_t at = record.find(areaCount); at != std::string::npos)
                record.insert(at + areaCount.size(), "測量情報/測量種類数=0\n");
        }
    }

    // A fatal failure inside the helper only leaves the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(saveAndReopen(home / "out" / "project.qds"));
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(all(DOCUMENT_FILE).size(), 2u);
    // The reopened document must still point to the source file it was registered from.
    EXPECT_EQ(dynamic_cast<brisco::PelnaRealFile&>(all(DOCUMENT_FILE)[1]->getRole(brisco::ROLE_REALFILE)).getPath(),
              (home / "source" / "協議書.pdf").string());
    closeProject();
}

// GoogleTest allows only letters, digits and underscores in these names, hence "100" for 1.00.
INSTANTIATE_TEST_SUITE_P(Editions, SurveyProjectFile,
                         ::testing::Values(ProjectFileEdition{"DEF_2002_7", "100", true}, ProjectFileEdition{"DEF_2003_3", "110", false},
                                           ProjectFileEdition{"DEF_2004_6", "200", false}, ProjectFileEdition{"DEF_2005_4", "HNB", false}),
                         [](const auto& info) { return std::string("SURVEY_") + info.param.name; });

}  // namespace
