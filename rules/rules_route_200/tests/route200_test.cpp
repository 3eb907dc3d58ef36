// The route module of 2.00: the rule the core loads for "ROSEN" on the survey base 2.00, the route
// classes of 1.00 made by it over the 2.00 version with the topographic 2.00 reader, and a
// subdivision folder that keeps its OTHRS path, and the names of a new record's files and of a result
// of no subdivision.

#include <memory>
#include <string>
#include <typeinfo>

#include "core/rules/iimagecreater.h"
#include "core/rules/iimagereader.h"
#include "core/rules/inamingrule.h"
#include "core/rules/irelate.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "routefixture.h"
#include "rules/rules_topo_100/tests/editfixture.h"
#include "rules/rules_route_100/routetypes.h"
#include "rules/rules_route_200/rule.h"
#include "rules/rules_survey_200/rule.h"

using namespace brisco;

namespace {

// Differs from the 1.00 constant in the edition part only: type ids, subdivision and record names
// are the same, and KIND is the same object, so the inherited helpers work on both editions.
const topotest::SidesKind ROUTE_200 = {{"200", "DEF_2004_6", "rules_route_200", &rules_route_100::KIND},
                                       "SENKEI_A",
                                       6095,
                                       6107,
                                       "線形決定記録",
                                       "線形決定データ"};

// Hands ROUTE_200 to the fixture in place of its default, so the whole project is built with the
// 2.00 module.
class Route200 : public routetest::RouteFixture {
protected:
    Route200() : RouteFixture(ROUTE_200) {}
};

TEST_F(Route200, theModuleLoadsOnTheSurveyBaseOf200AndMakesTheRouteClassesOverItsVersion)
{
    IRule* loaded = rule();
    // Comparing addresses shows that the core uses the module's single instance and not another
    // rule of the same class.
    EXPECT_EQ(loaded, rules_route_200::Rule::getInstance());
    EXPECT_EQ(&rules_survey_100::editionOf(loaded), &rules_survey_200::EDITION);
    EXPECT_EQ(rules_topo_100::topoOf(loaded).topoVersion().dtdVersion, "2.0");
    EXPECT_TRUE(rules_topo_100::topoOf(loaded).topoVersion().twoHundred);
    std::unique_ptr<IRelate> relate(loaded->createRelater(kind()));
    std::unique_ptr<IImageCreater> image(loaded->createImageCreater());
    std::unique_ptr<IImageReader> reader(loaded->createImageReader());
    // Checked together, because the lines below dereference all three.
    ASSERT_TRUE(relate && image && reader);
    EXPECT_EQ(relate->getIRule(), loaded);
    EXPECT_EQ(image->getXMLID(), rules_route_100::KIND.xml);
    EXPECT_EQ(image->getSchemaType(), 15u);
    EXPECT_EQ(reader->getSchemaType(), 15u);
    // typeid of a reference to a polymorphic object gives the class actually made, not the
    // interface.
    IImageReader& made = *reader;
    EXPECT_EQ(typeid(made), typeid(rules_topo_200::ImageReader));
}

TEST_F(Route200, aSubdivisionFolderHasItsOthrsPathElement)
{
    EXPECT_EQ(vanto::DesignCommonFunction::getXMLSpecialElement(subdivision, 1103), "その他データフォルダパス名");
}

TEST_F(Route200, aNewRecordAndAResultOfNoSubdivisionGiveTheirFilesNoName)
{
    std::unique_ptr<INamingRule> naming(rule()->createNamingRule());
    // The fixture's own file serves as the contrast: it already has a name, which is given back
    // unchanged.
    IPelna* file = workRecord->getTreeMainRef()->getFirstChild()->getReference();
    EXPECT_EQ(naming->getImageFileName(file), "SNAREC01.DAT");
    // A record added by hand brings no names for its files, so the rule answers with an empty
    // string and not with a made-up name.
    IPelna* fresh = addRecord(workFolder, "新規線形決定記録");
    EXPECT_EQ(naming->getImageFileName(addFile(fresh, "FRESH.DAT")), "");
    // This class folder is added directly and not through addSubdivision, so its record belongs to
    // no subdivision.
    IPelna* loose = addRecord(addClassFolder(6098, "CHUSIN_A"), "中心線測量記録");
    EXPECT_EQ(naming->getImageFileName(addFile(loose, "LOOSE.DAT")), "");
}

class Route200Removal : public topotest::KindEdits<Route200> {};

// A class folder that stood last (the dragged subdivision's before it) comes back last.
TEST_F(Route200Removal, undoingTheFirstSubdivisionsRemovalPutsItsClassFoldersBackWhereTheyStood)
{
    IPelna* second = addSubdivision("SENKEI_B");
    ASSERT_NE(second, nullptr);
    // Runs the drag as the program's command: `second` is the target, the fixture's subdivision
    // the object. Afterwards `second` must stand first under the kind folder.
    auto* bag = new veltro::CommandParameter({pelnatest::PRODUCT, 32803, 1});
    bag->setTarget(new unsigned(second->getID()));
    bag->setParameter("ObjectID", new unsigned(subdivision->getID()), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32803, bag));
    // Searches by type, so children of the kind folder that are no subdivisions are passed over;
    // the search stops at the first hit.
    IPelna* first = nullptr;
    for (brisco::TreeNode* child = kind()->getTreeMainRef()->getFirstChild(); child && !first; child = child->getNextSibling()) {
        if (child->getReference()->getType().pelnaID == subdivision->getType().pelnaID)
            first = child->getReference();
    }
    ASSERT_EQ(first, second);
    // These lists must be taken after the drag, because the order it left is the one that undo has
    // to restore.
    const topotest::Lines workBefore = children(work());
    const topotest::Lines dataBefore = children(data());
    const topotest::Lines before = state();

    ASSERT_TRUE(remove(first));
    // Kept for the redo check: redo must arrive at the state the removal itself produced.
    const topotest::Lines after = state();
    ASSERT_TRUE(undo());
    EXPECT_EQ(children(work()), workBefore);
    EXPECT_EQ(children(data()), dataBefore);
    EXPECT_EQ(changes(before, state()), topotest::Lines{});
    ASSERT_TRUE(redo());
    EXPECT_EQ(changes(after, state()), topotest::Lines{});
}

}  // namespace
