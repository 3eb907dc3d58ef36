// What follows a registration into the kind folder, through the program's own commands: the
// subdivision folder's class and subdivision, the class folder's relation, the record's folder
// names and subdivision, the result files' names and counts; each registration is one undo step.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/ifileregister.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/tests/refusedchange.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_topo_100/topotypes.h"
#include "topofixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_topo_100;

namespace {

using topotest::PRODUCT;

class TopoRegister : public topotest::TopoEditions {
protected:
    std::vector<IPelna*> relatedOf(IPelna* object)
    {
        const PelnaRelate::RelateList& list = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateList();
        return {list.begin(), list.end()};
    }
};

TEST_P(TopoRegister, aSubdivisionFolderTakesTheKindsSurveyClassAndItsDeliveryName)
{
    IPelna* subdivision = addSubdivision("GENCHI_A");
    ASSERT_NE(subdivision, nullptr);
    EXPECT_EQ(value(subdivision, "測量区分"), "地形測量");
    EXPECT_EQ(value(subdivision, "測量細区分"), "GENCHI_A");
}

// The subdivision folder's registration names it by a nested XML update, whose follow-up makes its
// class folders: when that update fails, the registration fails and leaves the project as it was.
// The first update (the survey class) passes, so the one refusal meets the folder's own; the
// take-back's updates pass.
TEST_P(TopoRegister, aSubdivisionFolderWhoseSubdivisionUpdateFailsIsNotRegistered)
{
    ASSERT_NE(addSubdivision("GENCHI_A"), nullptr);
    const std::vector<std::string> before = snapshot();
    auto* bag = new veltro::CommandParameter({PRODUCT, 24707, 1});
    bag->setTarget(new unsigned(kind()->getID()));
    bag->setParameter("Rename", new std::string("GENCHI_B"), nullptr);
    {
        fwtest::RefusedChange refused(PRODUCT, 32771, 1, 1);
        EXPECT_FALSE(veltro::processCommandWithParameter(24707, bag));
        EXPECT_EQ(refused.refused(), 1u);
    }
    EXPECT_EQ(snapshot(), before);
    EXPECT_NE(addSubdivision("GENCHI_B"), nullptr);
}

TEST_P(TopoRegister, aClassFolderIsRelatedToTheSubdivisionFolderNamingItsPath)
{
    // Each subdivision folder's registration makes its class folder and relates it.
    IPelna* other = addSubdivision("HYOTEI_A");
    IPelna* subdivision = addSubdivision("GENCHI_A");
    IPelna* later = addSubdivision("GENCHI_B");
    ASSERT_TRUE(other && subdivision && later);
    ASSERT_EQ(relatedOf(subdivision).size(), 1u);
    IPelna* own = relatedOf(subdivision).front();
    EXPECT_EQ(own->getName(), "GENCHI_A");
    const std::vector<IPelna*> others = relatedOf(other);
    const std::vector<IPelna*> laters = relatedOf(later);
    // A class folder registered by hand goes to the first folder naming its path; a later one
    // naming it in its data path stays apart.
    set(subdivision, "測量記録フォルダパス名", "SURVEY/CHIKEI/WORK/SANKAK_X");
    set(later, "測量成果フォルダパス名", "SURVEY/CHIKEI/WORK/SANKAK_X");
    IPelna* folder = addClassFolder(6048, "SANKAK_X");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(relatedOf(subdivision), (std::vector<IPelna*>{own, folder}));
    EXPECT_EQ(relatedOf(other), others);
    EXPECT_EQ(relatedOf(later), laters);
    // A folder whose path no subdivision folder names is related to none.
    addClassFolder(6042, "SATSUE_X");
    EXPECT_EQ(relatedOf(subdivision), (std::vector<IPelna*>{own, folder}));
}

// The relate of a class folder registered by hand to the subdivision folder naming its path runs
// inside the registration: when it fails, the registration fails and leaves the project as it was.
TEST_P(TopoRegister, aClassFolderWhoseRelateFailsIsNotRegistered)
{
    IPelna* subdivision = addSubdivision("GENCHI_A");
    ASSERT_NE(subdivision, nullptr);
    set(subdivision, "測量記録フォルダパス名", "SURVEY/CHIKEI/WORK/SANKAK_X");
    const std::vector<std::string> before = snapshot();
    {
        fwtest::RefusedChange refused(PRODUCT, 32772);
        EXPECT_EQ(addClassFolder(6048, "SANKAK_X"), nullptr);
        EXPECT_GT(refused.refused(), 0u);
    }
    EXPECT_EQ(snapshot(), before);
}

TEST_P(TopoRegister, aRecordTakesTheFolderNamesOfItsPlaceAndItsSubdivision)
{
    addSubdivision("GENCHI_A");
    IPelna* folder = addClassFolder(6039, "GENCHI_A");
    IPelna* record = addRecord(folder, "現地測量記録");
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(record->getType().pelnaID, 6040u);
    EXPECT_EQ(value(record, "測量区分フォルダ名"), "CHIKEI");
    EXPECT_EQ(value(record, "測量成果区分フォルダ名"), "WORK");
    EXPECT_EQ(value(record, "測量細区分フォルダ名"), "GENCHI_A");
    EXPECT_EQ(value(record, "測量細区分情報"), "GENCHI_A");
    // DATA has no subdivision folder in its path and no subdivision.
    IPelna* dataRecord = addRecord(data(), "数値地形図データ");
    EXPECT_EQ(value(dataRecord, "測量区分フォルダ名"), "CHIKEI");
    EXPECT_EQ(value(dataRecord, "測量成果区分フォルダ名"), "DATA");
    EXPECT_EQ(value(dataRecord, "測量細区分フォルダ名"), "");
    EXPECT_EQ(value(dataRecord, "測量細区分情報"), "");
}

TEST_P(TopoRegister, aRecordInAFolderNoSubdivisionStandsForGetsNoSubdivision)
{
    addSubdivision("GENCHI_A");
    IPelna* folder = addClassFolder(6039, "GENCHI_B");
    IPelna* record = addRecord(folder, "現地測量記録");
    EXPECT_EQ(value(record, "測量細区分フォルダ名"), "GENCHI_B");
    EXPECT_EQ(value(record, "測量細区分情報"), "");
}

TEST_P(TopoRegister, resultFilesCarryTheirNamesAndThe100RecordItsFileCount)
{
    IPelna* subdivision = addSubdivision("GENCHI_A");
    IPelna* folder = addClassFolder(6039, "GENCHI_A");
    IPelna* record = addRecord(folder, "現地測量記録");
    relate(subdivision, record);
    IPelna* one = addFile(record, "one.dat");
    IPelna* two = addFile(record, "two.dat");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(one->getImageName(), "GNAREC01.DAT");
    EXPECT_EQ(two->getImageName(), "GNAREC02.DAT");
    if (oneHundred()) {
        EXPECT_EQ(value(record, "測量成果ファイル数"), "2");
    }
}

TEST_P(TopoRegister, aRegistrationAndItsFollowUpsAreOneUndoStep)
{
    addSubdivision("GENCHI_A");
    IPelna* folder = addClassFolder(6039, "GENCHI_A");
    const std::vector<std::string> before = snapshot();
    IPelna* record = addRecord(folder, "現地測量記録");
    ASSERT_NE(record, nullptr);
    addFile(record, "one.dat");
    const std::vector<std::string> after = snapshot();
    ASSERT_NE(after, before);
    ASSERT_TRUE(undo());
    ASSERT_TRUE(undo());
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(redo());
    ASSERT_TRUE(redo());
    EXPECT_EQ(snapshot(), after);
}

// The menu's registration of one file and of several is one step whose undo gives everything
// back, the 1.00 file count with it.
TEST_P(TopoRegister, filesRegisteredByTheMenuAreOneStepThatGivesTheFileCountBack)
{
    IPelna* subdivision = addSubdivision("GENCHI_A");
    IPelna* record = addResult(addClassFolder(6039, "GENCHI_A"), subdivision, "現地測量記録", {"one.dat"});
    ASSERT_NE(record, nullptr);
    using Names = std::vector<std::string>;
    for (const Names& names : {Names{"m1.dat"}, Names{"m2.dat", "m3.dat"}}) {
        const Names paths = sourceFiles(names);
        const std::vector<std::string> before = snapshot();
        ASSERT_TRUE(registerByMenu(record, paths));
        if (oneHundred()) {
            EXPECT_EQ(value(record, "測量成果ファイル数"), std::to_string(1 + names.size()));
        }
        const std::vector<std::string> after = snapshot();
        ASSERT_TRUE(undo());
        EXPECT_EQ(snapshot(), before) << names.size() << " files";
        ASSERT_TRUE(redo());
        EXPECT_EQ(snapshot(), after);
        ASSERT_TRUE(undo());
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_P(TopoRegister, aRefusedRegistrationChangesNothingAndTheStepBeforeStillUndoes)
{
    addSubdivision("GENCHI_A");
    IPelna* folder = addClassFolder(6039, "GENCHI_A");
    const std::vector<std::string> before = snapshot();
    IPelna* record = addRecord(folder, "現地測量記録");
    ASSERT_NE(record, nullptr);
    const std::vector<std::string> registered = snapshot();
    // A class folder takes no files of its own: the registration is refused.
    const fs::path file = root / "source" / "refused.dat";
    fs::create_directories(file.parent_path());
    reporttest::writeFile(file, "refused");
    auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
    bag->setParameter("Path", new std::string(file.string()), nullptr);
    bag->setTarget(new unsigned(folder->getID()));
    EXPECT_FALSE(veltro::processCommandWithParameter(24682, bag));
    EXPECT_EQ(snapshot(), registered);
    EXPECT_TRUE(fs::exists(file));
    ASSERT_TRUE(undo());
    EXPECT_EQ(snapshot(), before);
    ASSERT_TRUE(redo());
    EXPECT_EQ(snapshot(), registered);
}

TEST_P(TopoRegister, anObjectWithoutItsGroupsRoleRunsNoHook)
{
    std::unique_ptr<IFileRegister> registration(rule()->createFileRegister());
    IPelna* bare = make(CHIKEI_KIND.subdivision, ROLE_XMLDATA, kind(), "GENCHI_A", work());
    IPelna* file = make(6041, ROLE_XMLDATA, kind(), "x");
    veltro::CommandParameter bag({PRODUCT, 24682, 1});
    const std::vector<std::string> before = snapshot();
    EXPECT_TRUE(registration->action(bare, &bag));
    // 1.00 answers the count of the result kinds.
    EXPECT_TRUE(registration->afterAction(bare, &bag));
    EXPECT_TRUE(registration->afterAction(file, &bag));
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Topo, TopoRegister, ::testing::ValuesIn(topotest::EDITIONS), topotest::editionName);

}  // namespace
