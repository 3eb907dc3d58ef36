// The survey class master files of the four editions, read through the class-master operator.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/imaster.h"
#include "core/runtime/pelnacoreexception.h"
#include "rules/rules_survey_100/surveyclassmasteroperator.h"

namespace fs = std::filesystem;
using rules_survey_100::SurveyClassMasterOperator;

namespace {

// The files are read from the source tree through a path set at build time, so the tests check the
// masters as they are kept there.
fs::path confFolder()
{
    return fs::path(PELNA_SOURCE_DIR) / "master" / "1009" / "conf";
}

// The default id 101 is the one the class-master operator accepts; the failure test passes 5 to
// see it refused. A failed load is only reported, and the master is still returned. Callers give
// the operator a raw pointer, so they must keep this owner alive as long as the operator.
std::unique_ptr<brisco::IMaster> loadMaster(const fs::path& file, unsigned id = 101)
{
    auto master = std::make_unique<brisco::IMaster>(brisco::MASTER_TYPE{1009, id});
    EXPECT_TRUE(master->load(file.string(), true)) << file;
    return master;
}

// Exposes the level-list parser.
class LevelParser : public SurveyClassMasterOperator {
public:
    using SurveyClassMasterOperator::SurveyClassMasterOperator;
    using SurveyClassMasterOperator::m_createLevelNameList;
};

// One master file and the survey classes expected at its first level, in file order.
struct ClassMasterEdition {
    const char* file;
    std::vector<std::string> surveyClasses;
};

// The first three editions name the same seven classes; the last one adds 地籍調査 in front of ドキュメント.
const ClassMasterEdition EDITIONS[] = {
    {"surveyclass_def_2002_7.xml", {"基準点測量", "水準測量", "地形測量", "路線測量", "河川測量", "用地測量", "ドキュメント"}},
    {"surveyclass_def_2003_3.xml", {"基準点測量", "水準測量", "地形測量", "路線測量", "河川測量", "用地測量", "ドキュメント"}},
    {"surveyclass_def_2004_6.xml", {"基準点測量", "水準測量", "地形測量", "路線測量", "河川測量", "用地測量", "ドキュメント"}},
    {"surveyclass_def_2005_4.xml",
     {"基準点測量", "水準測量", "地形測量", "路線測量", "河川測量", "用地測量", "地籍調査", "ドキュメント"}},
};

// Runs the same questions against each edition, so whatever is asserted outside the table must
// hold in all four files.
TEST(SurveyClassMaster, eachEditionNamesItsLevelsSurveyClassesAndDocumentKinds)
{
    for (const ClassMasterEdition& edition : EDITIONS) {
        SCOPED_TRACE(edition.file);
        auto master = loadMaster(confFolder() / edition.file);
        SurveyClassMasterOperator classes(master.get(), false);
        // initData has to succeed before the lookups mean anything, so a failure ends the test
        // here.
        ASSERT_TRUE(classes.initData());
        std::vector<std::string> levels;
        EXPECT_EQ(classes.getLevelList(levels), 4u);
        EXPECT_EQ(levels, (std::vector<std::string>{"測量種類", "測量細区分", "成果種類", "成果名"}));
        EXPECT_EQ(classes.getLevelName(2), "測量細区分");
        // Levels are numbered from 1 to 4; the numbers just outside, 0 and 5, give an empty name
        // and raise nothing.
        EXPECT_EQ(classes.getLevelName(0), "");
        EXPECT_EQ(classes.getLevelName(5), "");

        std::vector<std::string> surveyClasses;
        classes.getClassName("SURVEY", SurveyClassMasterOperator::SVY_LEVEL_1, surveyClasses);
        EXPECT_EQ(surveyClasses, edition.surveyClasses);

        std::vector<std::string> documents{"kept"};
        // The return value counts the names added, 5, and not the size of the vector, which is 6
        // with the entry it already held.
        EXPECT_EQ(classes.getClassName("SURVEY/DOC", SurveyClassMasterOperator::SVY_LEVEL_4, documents), 5u);
        EXPECT_EQ(documents, (std::vector<std::string>{"kept", "実施報告書", "協議書", "特記仕様書", "精度管理表", "その他資料"}))
            << "appended after what the vector held";
        // The regulation name in the master carries a placeholder for the serial number, so a
        // concrete file name such as MEETS001 finds its class.
        EXPECT_EQ(classes.findClassNameByRegulation("MEETS001"), "協議書");
        EXPECT_EQ(classes.findClassName("SURVEY/KITEN/KITEN_A", "1"), "基準点測量");
        EXPECT_TRUE(classes.hasRegulationName("KITEN_B", 2));
    }
}

// Pins down what sets the editions apart: route subdivisions from the second file on, photo maps
// from the third and the cadastral survey in the last only.
TEST(SurveyClassMaster, onlyTheLaterEditionsDivideRouteRiverAndLandSurveysAndOnlyHnbHasCadastre)
{
    struct Case {
        const char* file;
        bool routeSubdivisions;
        bool cadastre;
        bool photoMap;
    };
    const Case cases[] = {{"surveyclass_def_2002_7.xml", false, false, false},
                          {"surveyclass_def_2003_3.xml", true, false, false},
                          {"surveyclass_def_2004_6.xml", true, false, true},
                          {"surveyclass_def_2005_4.xml", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto master = loadMaster(confFolder() / c.file);
        SurveyClassMasterOperator classes(master.get(), false);
        ASSERT_TRUE(classes.initData());
        EXPECT_EQ(classes.hasRegulationName("ROSEN_A", 2), c.routeSubdivisions);
        EXPECT_EQ(classes.hasClassName("地籍調査", 1), c.cadastre);
        // Two truth values are compared, so for the first two files the test passes when any other
        // text, such as an empty one, comes back.
        EXPECT_EQ(classes.getLevel_1_ClassName("PHOTOMAP") == "写真地図データ", c.photoMap);
    }
}

// Loads one edition for the lookup tests and wraps it in LevelParser, so that the level-list
// parser can be called beside the public lookups.
class ClassMasterLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        master = loadMaster(confFolder() / "surveyclass_def_2003_3.xml");
        classes = std::make_unique<LevelParser>(master.get(), false);
        ASSERT_TRUE(classes->initData());
    }

    // Declared before the operator that points to it: members are destroyed in reverse order, so
    // the operator goes first.
    std::unique_ptr<brisco::IMaster> master;
    std::unique_ptr<LevelParser> classes;
};

// The index is the place in the sequence A to Z, then 1 to 9: Z is 26, 1 is 27 and 9 is 35. Zero
// means that the character is not in the sequence, which holds for the digit 0 and for small
// letters.
TEST_F(ClassMasterLookups, questionIndexCountsCapitalsThenDigitsOneToNine)
{
    const std::pair<char, unsigned> cases[] = {{'A', 1}, {'B', 2}, {'Z', 26}, {'1', 27}, {'9', 35},
                                               {'0', 0}, {'a', 0}, {'_', 0}, {'?', 0}};
    for (auto [ch, index] : cases)
        EXPECT_EQ(SurveyClassMasterOperator::getQuestionIndex(ch), index) << ch;
}

// Index 27 turns KITEN_? into KITEN_1. An index outside 1 to 35, or a name without a question
// mark, gives an empty string and not the unchanged name. In A?B? only the first mark is filled.
TEST_F(ClassMasterLookups, questionReplaceFillsTheFirstQuestionMarkInEitherWidth)
{
    struct Case {
        const char* regulation;
        unsigned index;
        bool halfWidth;
        const char* expected;
    };
    const Case cases[] = {
        {"KITEN_?", 1, true, "KITEN_A"},   {"KITEN_?", 27, true, "KITEN_1"}, {"KITEN_?", 35, true, "KITEN_9"},
        {"KITEN_?", 36, true, ""},         {"KITEN_?", 0, true, ""},         {"KITEN", 1, true, ""},
        {"KITEN_?", 2, false, "KITEN_Ｂ"}, {"A?B?", 26, true, "AZB?"},     {"KITEN_?", 28, false, "KITEN_２"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classes->getQuestionReplace(c.regulation, c.index, c.halfWidth), c.expected)
            << c.regulation << " " << c.index;
        // The extended form is given 99 as its extra argument and must agree with the plain form
        // in each of these cases.
        EXPECT_EQ(classes->getQuestionReplaceEx(c.regulation, c.index, 99, c.halfWidth), c.expected);
    }
}

// A name matches when one character of the index sequence stands in place of the question mark.
// KITEN_B fits KITEN_? at level 2, but KITEN_0, KITEN_a and KITEN_BB do not, and the part before
// the mark is compared with regard to case.
TEST_F(ClassMasterLookups, regulationNamesMatchOnlyASingleLetterOrDigitSuffixOfTheLevel)
{
    struct Case {
        const char* name;
        unsigned level;
        bool expected;
    };
    const Case cases[] = {
        {"KITEN_B", 2, true},  {"kiten_b", 2, false}, {"KITEN_9", 2, true},   {"KITEN_0", 2, false},
        {"KITEN_a", 2, false}, {"KITEN_BB", 2, false}, {"KITEN", 2, false},   {"KITEN_B", 1, false},
        {"SUIJUN_C", 2, true}, {"DOC_A", 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classes->hasRegulationName(c.name, c.level), c.expected) << c.name << " " << c.level;
}

// The serial must have exactly the expected three digits: MEETS001 is found, while MEETS0001 and
// MEETS12 give an empty name. SUVRP is found without any serial.
TEST_F(ClassMasterLookups, classNamesByRegulationSkipTheQuestionMarkAndCutAtTheSerial)
{
    const std::pair<const char*, const char*> cases[] = {
        {"MEETS001", "協議書"}, {"MEETS0001", ""},           {"MEETS12", ""},   {"SUVRP", "実施報告書"},
        {"KITEN_C", "基準点測量細区分"}, {"KITEN_CC", ""}, {"OTHRS999", "その他資料"}, {"NOTHING", ""},
    };
    for (auto [name, expected] : cases)
        EXPECT_EQ(classes->findClassNameByRegulation(name), expected) << name;
}

// The level counts the segments after the first: in SURVEY/KITEN/KITEN_A level 1 looks at KITEN
// and level 2 at KITEN_A. A path too short for its level gives an empty name, as does one that
// starts with a slash.
TEST_F(ClassMasterLookups, classNamesByPathTakeTheSegmentOfTheLevel)
{
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"SURVEY/KITEN/KITEN_A", "1", "基準点測量"},
        {"SURVEY/DOC", "1", "ドキュメント"},
        {"SURVEY/KITEN/KITEN_?", "2", "基準点測量細区分"},
        {"SURVEY", "1", ""},
        {"SURVEY/KITEN", "2", ""},
        {"/SURVEY/KITEN", "1", ""},
    };
    for (auto [path, level, expected] : cases)
        EXPECT_EQ(classes->findClassName(path, level), expected) << path << " " << level;
}

TEST_F(ClassMasterLookups, pathsAndParentsAreFoundByTheirParts)
{
    EXPECT_EQ(classes->findRegulationNameByParentPath("SURVEY", "1"), "KITEN");
    // Several document kinds lie below this path, and the first of them in the file is returned.
    // At level 3 the same path holds none.
    EXPECT_EQ(classes->findRegulationNameByParentPath("SURVEY/DOC", "4"), "SUVRP");
    EXPECT_EQ(classes->findRegulationNameByParentPath("SURVEY/DOC", "3"), "");
    EXPECT_EQ(classes->findFirstParentPathByRegulation("MEETS"), "SURVEY/DOC");
    EXPECT_EQ(classes->findFirstParentPathByRegulation("NOWHERE"), "");
    EXPECT_TRUE(classes->hasParentPathName("doc", 4)) << "the last segment, ignoring case";
    EXPECT_FALSE(classes->hasParentPathName("DOC", 1));
    EXPECT_TRUE(classes->hasClassName("協議書", 4));
    EXPECT_FALSE(classes->hasClassName("協議書", 3));
    std::vector<brisco::MasterData> entries;
    // The two result kinds below KITEN_?, and the sub-folders of the kind's WORK and DATA folders.
    EXPECT_EQ(classes->getMasterData("KITEN", SurveyClassMasterOperator::SVY_LEVEL_3, entries), 4u);
    // The number 6010 is the type that CheckFixture uses for its result-kind records.
    EXPECT_EQ(entries.front().getParam(SurveyClassMasterOperator::SVY_PELNAID).toUInt(), 6010u);
}

// Steps run along A to Z and then 1 to 9, so Z is followed by 1, and at either end the text stays
// as it is. A small letter is treated as its capital, so kiten_b becomes kiten_C. A last character
// outside the sequence, or an empty text, is returned unchanged.
TEST_F(ClassMasterLookups, suffixShiftsStepAlongTheSequenceAndStopAtItsEnds)
{
    struct Case {
        const char* text;
        bool halfWidth;
        const char* next;
        const char* previous;
    };
    const Case cases[] = {
        {"KITEN_A", true, "KITEN_B", "KITEN_A"}, {"KITEN_Z", true, "KITEN_1", "KITEN_Y"},
        {"KITEN_1", true, "KITEN_2", "KITEN_Z"}, {"KITEN_9", true, "KITEN_9", "KITEN_8"},
        {"kiten_b", true, "kiten_C", "kiten_A"}, {"KITEN_0", true, "KITEN_0", "KITEN_0"},
        {"", true, "", ""},                       {"区分Ａ", false, "区分Ｂ", "区分Ａ"},
        {"区分Ｚ", false, "区分１", "区分Ｙ"},     {"区分", false, "区分", "区分"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classes->getNextShiftString(c.text, c.halfWidth), c.next) << c.text;
        EXPECT_EQ(classes->getShiftString(c.text, c.halfWidth), c.previous) << c.text;
    }
}

// Entries are divided by a bar, and the name is what follows the semicolon. In "1;A|2;" the second
// entry has its key and semicolon, so it counts with an empty name; "no keys" has no semicolon and
// yields no entry.
TEST_F(ClassMasterLookups, levelListsNeedAKeyAndSemicolonPerEntry)
{
    const std::tuple<const char*, unsigned, std::vector<std::string>> cases[] = {
        {"1;A|2;B|3;C", 3, {"A", "B", "C"}},
        {"1;測量種類", 1, {"測量種類"}},
        {"", 0, {}},
        {"no keys", 0, {}},
        {"1;A|2;", 2, {"A", ""}},
    };
    for (const auto& [text, count, names] : cases) {
        std::vector<std::string> out;
        EXPECT_EQ(classes->m_createLevelNameList(text, out), count) << text;
        EXPECT_EQ(out, names) << text;
    }
}

// Two stages of failure are kept apart: a null master or a wrong id raises in the constructor,
// while a file of the right id that lacks the template is loaded and refused only by initData.
TEST(SurveyClassMasterFailures, aMissingMasterOrAnotherIdRaisesAndAFileWithoutTemplateDoesNotInitialise)
{
    EXPECT_THROW(SurveyClassMasterOperator(nullptr, false), brisco::PelnaCoreException);
    auto other = loadMaster(confFolder() / "surveyclass_def_2003_3.xml", 5);
    EXPECT_THROW(SurveyClassMasterOperator(other.get(), false), brisco::PelnaCoreException);

    const fs::path bare = fs::temp_directory_path() / "surveyclass_no_example.xml";
    // The temporary stream is closed when the statement ends, so the file is complete before it is
    // loaded.
    std::ofstream(bare) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                           "<surveyclass><classItem><className>x</className></classItem></surveyclass>";
    auto master = loadMaster(bare);
    SurveyClassMasterOperator classes(master.get(), false);
    EXPECT_FALSE(classes.initData());
    // After the failed initialisation getCount raises, whereas getLevelList just reports zero
    // levels.
    EXPECT_THROW(classes.getCount(), brisco::PelnaCoreException);
    std::vector<std::string> levels;
    EXPECT_EQ(classes.getLevelList(levels), 0u);
    fs::remove(bare);
}

}  // namespace
