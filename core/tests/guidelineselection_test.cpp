// Guideline selection: the object-type master built from a selection, the rule
// modules loaded for it, and the rules factory answering their operators.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/rules/iassistfilecreater.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/iimagecreater.h"
#include "core/rules/inamingrule.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "deliveryfixture.h"
#include "testreset/testshared.h"

using namespace brisco;
using namespace deliverytest;

namespace {

// Helpers shared by the tests below. Each one asks CoreMain for the state of PRODUCT at the moment
// of the call and keeps nothing, so the same helper called before and after selectGuidelines
// compares two builds.
class GuidelineSelection : public DeliveryFixture {
protected:
    // A missing manager, or one of another class, comes out as null from the cast. Tests that call
    // through the result directly rely on the fixture having registered the factory.
    RulesFactory* factory()
    {
        return dynamic_cast<RulesFactory*>(CoreMain::getManager({PRODUCT, RulesFactory::MANAGER_ID}));
    }
    // Gives the type ids in the order the master holds them. Callers compare that order too, so
    // the result must not be sorted here.
    std::vector<unsigned> typeIds()
    {
        PelnaTypeMasterOperator types(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE}),
                                      false);
        // ASSERT_TRUE would not compile here, as it returns without a value and this function
        // returns a vector.
        EXPECT_TRUE(types.initData());
        std::vector<unsigned> ids;
        // indexOf is asked for positions 1 to getCount(), not from 0, hence the inclusive upper
        // bound.
        for (unsigned i = 1; i <= types.getCount(); ++i)
            ids.push_back(types.indexOf(i).getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt());
        return ids;
    }
    // Gives the guideline recorded for a type id. The tests expect the word NONE, not an empty
    // string, where no guideline was selected.
    std::string specOf(unsigned id)
    {
        SpecDefMasterOperator specDef(CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_SPECDEF}),
                                      false);
        EXPECT_TRUE(specDef.initData());
        return specDef.getSpecDataByPelnaID(id).getParam(SpecDefMasterOperator::MFM_SPEC).toString();
    }
};

TEST_F(GuidelineSelection, LoadsTheModuleFromRulesAndGoesOnWithoutAMissingOne)
{
    selectGuidelines(REPORT_200);
    EXPECT_NE(CoreMain::getSpecLibraryHandle(PRODUCT, REPORT_FOLDER), nullptr);
    EXPECT_EQ(CoreMain::getSpecLibraryHandle(PRODUCT, INDEX_FOLDER), nullptr);
    // The whole log is compared, so an unload or a second load during a single build would fail
    // here as well.
    EXPECT_EQ(readLines(logFile), (std::vector<std::string>{"load 1009"}));

    // Both guidelines' types are in the master, in the order of the guideline definitions, index types before the report's.
    const std::vector<unsigned> ids = typeIds();
    const auto report = std::find(ids.begin(), ids.end(), REPORT_FOLDER);
    ASSERT_NE(report, ids.end());
    // The search ends at the report folder and returns that end when nothing is found. A result
    // other than report therefore means that the index folder stands before it.
    EXPECT_NE(std::find(ids.begin(), report, INDEX_FOLDER), report);
    // The slice starts at the report folder itself, so these six ids must follow one another with
    // no foreign type between them.
    EXPECT_EQ(std::vector<unsigned>(report, report + 6), (std::vector<unsigned>{2000, 2001, 2002, 2003, 2004, 2005}));

    EXPECT_EQ(specOf(REPORT_FOLDER), REPORT_200);
    EXPECT_EQ(specOf(0), "NONE");
    // The version named by the first type of a schema becomes current.
    SchemaVersions* schema = CoreMain::getSchemaMasterManager(PRODUCT)->getSchema(2);
    ASSERT_NE(schema, nullptr);
    EXPECT_EQ(schema->getSchemaName(), "REP03.DTD");
}

TEST_F(GuidelineSelection, RebuildingReplacesTheModuleOfTheSpec)
{
    selectGuidelines(REPORT_200);
    // Selects another guideline for the same folder while the first module is still loaded. The
    // log further down shows that the old one goes before the new one comes.
    selectGuidelines("DEF_2001_8");
    EXPECT_NE(CoreMain::getSpecLibraryHandle(PRODUCT, REPORT_FOLDER), nullptr);
    SchemaVersions* schema = CoreMain::getSchemaMasterManager(PRODUCT)->getSchema(2);
    EXPECT_EQ(schema->getSchemaName(), "REP01.DTD");

    // The report folder without guideline has no module afterwards.
    selectGuidelines("NONE");
    EXPECT_EQ(CoreMain::getSpecLibraryHandle(PRODUCT, REPORT_FOLDER), nullptr);
    // The first selection gives load, the second unload and load, the third only unload. Loads and
    // unloads stay paired, with no module left over.
    EXPECT_EQ(readLines(logFile), (std::vector<std::string>{"load 1009", "unload", "load 1009", "unload"}));
    const std::vector<unsigned> ids = typeIds();
    // Type 2003 belongs to the structure of the report guideline, so it must leave the master
    // together with the guideline.
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 2003u), ids.end());
}

TEST_F(GuidelineSelection, ABuildOverUnchangedMastersIsTheSameAndAsksTheModuleAgain)
{
    selectGuidelines(REPORT_200);
    const std::vector<unsigned> first = typeIds();
    selectGuidelines(REPORT_200);
    EXPECT_EQ(typeIds(), first);
    EXPECT_NE(CoreMain::getSpecLibraryHandle(PRODUCT, REPORT_FOLDER), nullptr);
    // The second build is not skipped for being equal to the first: it adds its own unload and
    // load to the log, although the type ids come out the same.
    EXPECT_EQ(readLines(logFile), (std::vector<std::string>{"load 1009", "unload", "load 1009"}));
}

TEST_F(GuidelineSelection, AStructureFileChangedBetweenBuildsGivesItsNewTypesAndModule)
{
    selectGuidelines(REPORT_200);
    std::vector<unsigned> ids = typeIds();
    // Makes sure that 2003 was there before the edit. Without this, its absence later on would
    // prove nothing.
    ASSERT_NE(std::find(ids.begin(), ids.end(), 2003u), ids.end());
    const std::filesystem::path structure = userMaster("schema/REPORT/STRUCT.XML");
    const std::string renamed = pelnatest::replaced(readFile(structure), "<pelnaID>2003</pelnaID",
                                                   "<pelnaID>2093</pelnaID");
    // The second pattern matches the lib attribute whatever module it names, so the test does not
    // depend on the name in the delivered file. The new name has no module behind it.
    writeFile(structure, pelnatest::replaced(renamed, R"(lib="[^"]*")", "lib=\"missing_rules.so\""));
    selectGuidelines(REPORT_200);
    ids = typeIds();
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 2003u), ids.end());
    EXPECT_NE(std::find(ids.begin(), ids.end(), 2093u), ids.end());
    EXPECT_EQ(CoreMain::getSpecLibraryHandle(PRODUCT, REPORT_FOLDER), nullptr);
    // The old module is unloaded although its successor cannot be loaded. Keeping it would leave
    // the rules of the former structure answering for the new one.
    EXPECT_EQ(readLines(logFile), (std::vector<std::string>{"load 1009", "unload"}));
}

// Whether the schema folder's SPECDEF.XML loads decides a build; a file read
// before and spoilt, removed or mended since is looked at again at each build.
TEST_F(GuidelineSelection, ASpecDefinitionFileThatNoLongerLoadsStopsTheBuildUntilMended)
{
    const std::filesystem::path specDef = userMaster("schema/SPECDEF.XML");
    // The good text is kept in memory, as each case below destroys the file and has to put it back
    // for the next one.
    const std::string good = readFile(specDef);
    selectGuidelines(REPORT_200);
    const std::vector<unsigned> ids = typeIds();
    struct Case {
        const char* what;
        // The lambdas hold specDef and good by reference. Both are declared before the table and
        // outlive it.
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"cut short", [&] { writeFile(specDef, good.substr(0, good.size() / 2)); }},
        {"not well-formed, of the same size", [&] { writeFile(specDef, std::string(good.size(), '<')); }},
        {"removed", [&] { std::filesystem::remove(specDef); }},
        {"a folder in its place",
         [&] {
             // A directory cannot be created while a file holds the name, so the file goes first.
             std::filesystem::remove(specDef);
             std::filesystem::create_directory(specDef);
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        each.spoil();
        {
            PelnaTypeMasterInitializer initializer(PRODUCT);
            // Asks for a guideline other than the one in force. If the refused build had taken
            // over any part of the selection, specOf below would show DEF_2001_8 instead of
            // REPORT_200.
            EXPECT_FALSE(initializer.initData({{REPORT_FOLDER, "DEF_2001_8"}}));
        }
        EXPECT_EQ(specOf(REPORT_FOLDER), REPORT_200);
        EXPECT_EQ(typeIds(), ids);
        // Covers every case alike: a spoilt file, a folder, or nothing at all, since remove_all
        // does not treat a missing path as an error.
        std::filesystem::remove_all(specDef);
        writeFile(specDef, good);
        // Building the other guideline first proves that the mended file is really used. Going
        // straight back to REPORT_200 would look the same as a build that did nothing. The second
        // selection then restores the state the next case starts from.
        selectGuidelines("DEF_2001_8");
        EXPECT_EQ(specOf(REPORT_FOLDER), "DEF_2001_8");
        selectGuidelines(REPORT_200);
        EXPECT_EQ(typeIds(), ids);
    }
}

TEST_F(GuidelineSelection, AModuleThatRefusesToLoadLeavesTheSpecWithoutOne)
{
    ::setenv("FIXTURE_RULES_REFUSE", "1", 1);
    // The variable has to be set before this call, because the module is loaded during the build.
    selectGuidelines(REPORT_200);
    EXPECT_EQ(CoreMain::getSpecLibraryHandle(PRODUCT, REPORT_FOLDER), nullptr);
    // A folder without a module is an ordinary state for the factory: it answers null, and its
    // callers have to check for that.
    std::unique_ptr<IImageCreater> creater(factory()->createImageCreater(REPORT_FOLDER));
    EXPECT_EQ(creater, nullptr);
}

TEST_F(GuidelineSelection, FirstItemOfASpecWinsAndUnnamedSpecsGetNone)
{
    PelnaTypeMasterInitializer initializer(PRODUCT);
    // The list names the report folder twice and adds an id that gets no check of its own. Neither
    // makes initData fail, and the later DEF_2001_8 does not overwrite REPORT_200.
    ASSERT_TRUE(initializer.initData({{REPORT_FOLDER, REPORT_200}, {REPORT_FOLDER, "DEF_2001_8"}, {4711, "X"}}));
    // The build takes two steps, and the order matters: initData says whether the selection can be
    // built, and the master is made only after it agreed.
    initializer.makePelnaTypeMaster();
    EXPECT_EQ(specOf(REPORT_FOLDER), REPORT_200);
    EXPECT_EQ(specOf(INDEX_FOLDER), "NONE");
}

TEST_F(GuidelineSelection, FactoryAnswersTheModulesOperatorsForItsFolderTypeOnly)
{
    selectGuidelines(REPORT_200);
    RulesFactory* rules = factory();
    ASSERT_NE(rules, nullptr);

    // The create functions hand over a raw pointer that the caller owns, so each operator goes
    // into a unique_ptr at once.
    std::unique_ptr<IImageCreater> creater(rules->createImageCreater(REPORT_FOLDER));
    ASSERT_NE(creater, nullptr);
    EXPECT_EQ(creater->getXMLID(), 2001u);
    std::unique_ptr<IAssistFileCreater> section(rules->createAssistFileCreater(REPORT_FOLDER));
    std::unique_ptr<IAssistFileReader> reader(rules->createAssistFileReader(REPORT_FOLDER));
    std::unique_ptr<IPelnaSequenceOperator> sequence(rules->createPelnaSequenceOperator(REPORT_FOLDER));
    EXPECT_NE(section, nullptr);
    EXPECT_NE(reader, nullptr);
    ASSERT_NE(sequence, nullptr);
    // The operator must answer for the folder type it was asked for, which is more than being
    // non-null.
    EXPECT_EQ(sequence->getSpecFolderID(), REPORT_FOLDER);
    std::unique_ptr<INamingRule> naming(rules->createNamingRule(REPORT_FOLDER));
    EXPECT_NE(naming, nullptr);

    // A module that has no such operator, one that throws, and a folder type without module.
    EXPECT_EQ(rules->createRelater(REPORT_FOLDER, nullptr), nullptr);
    // These results are compared without an owner, since no object is expected.
    EXPECT_EQ(rules->createDataChecker(REPORT_FOLDER), nullptr);
    EXPECT_EQ(rules->createExtensionRule(REPORT_FOLDER, 3), nullptr);
    EXPECT_EQ(rules->createImageCreater(INDEX_FOLDER), nullptr);
    EXPECT_EQ(rules->createAssistFileCreater(INDEX_FOLDER), nullptr);
    EXPECT_EQ(rules->createPelnaSequenceOperator(0), nullptr);
}

TEST_F(GuidelineSelection, ModulesAreKeptPerProductAndUnloadedByAnEmptyName)
{
    selectGuidelines(REPORT_200);
    // The folder id is the same and only the product differs, so a table keyed by folder alone
    // would fail here.
    EXPECT_EQ(CoreMain::getSpecLibraryHandle(PRODUCT + 1, REPORT_FOLDER), nullptr);
    RulesFactory other({PRODUCT + 1, RulesFactory::MANAGER_ID});
    EXPECT_EQ(other.createImageCreater(REPORT_FOLDER), nullptr);

    // An empty name is a request to unload and counts as success.
    EXPECT_TRUE(CoreMain::loadRuleLibrary(PRODUCT, REPORT_FOLDER, ""));
    EXPECT_EQ(CoreMain::getSpecLibraryHandle(PRODUCT, REPORT_FOLDER), nullptr);
    // The factory asks the module that is loaded now, none after its unload.
    EXPECT_EQ(CoreMain::getSpecLibraryRules(PRODUCT, REPORT_FOLDER), nullptr);
    EXPECT_EQ(std::unique_ptr<IImageCreater>(factory()->createImageCreater(REPORT_FOLDER)), nullptr);
    // Unloading again with nothing loaded is still a success, unlike the name of an absent module
    // on the next line.
    EXPECT_TRUE(CoreMain::loadRuleLibrary(PRODUCT, REPORT_FOLDER, ""));
    EXPECT_FALSE(CoreMain::loadRuleLibrary(PRODUCT, REPORT_FOLDER, "absent.so"));
    // A name never reaches outside RULES.
    EXPECT_FALSE(CoreMain::loadRuleLibrary(PRODUCT, REPORT_FOLDER, std::string("../RULES/") + RULE_MODULE));
    // The same module loads under its plain name, so the refusal before it was due to the path and
    // not to the file.
    EXPECT_TRUE(CoreMain::loadRuleLibrary(PRODUCT, REPORT_FOLDER, RULE_MODULE));
    EXPECT_NE(CoreMain::getSpecLibraryHandle(PRODUCT, REPORT_FOLDER), nullptr);
    // The factory answers again without a new build, as it looks up the loaded module when it is
    // asked.
    EXPECT_NE(std::unique_ptr<IImageCreater>(factory()->createImageCreater(REPORT_FOLDER)), nullptr);
}

}  // namespace
