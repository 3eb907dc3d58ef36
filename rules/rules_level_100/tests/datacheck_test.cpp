// The levelling data check over a project built as the user builds it: clean data gives no
// finding, and each broken fixture gives the finding of its rule, with the texts word for word
// (the duplicate checks report under the core's check items).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "rules/designbase/designcommonfunction.h"
#include "levelfixture.h"
#include "rules/rules_level_100/datachecker.h"
#include "rules/rules_survey_100/surveytypes.h"

namespace fs = std::filesystem;
using namespace brisco;
using leveltest::PRODUCT;

namespace {

using Findings = std::vector<std::string>;

// A levelling project with one subdivision, a WORK and a DATA entry with a file each and an
// OTHRS entry of the subdivision with its file: nothing to report.
class LevelCheckProject : public leveltest::LevelFixture {
public:
    // The cases break the project through these.
    using LevelFixture::addEntry;
    using LevelFixture::addFile;
    using LevelFixture::addSubdivision;
    using LevelFixture::edit;
    using LevelFixture::first;
    using LevelFixture::folder;
    using LevelFixture::root;

protected:
    using LevelFixture::LevelFixture;

public:

    // Builds the project from the outside in: the area, the subdivision record, the three entries
    // and then a file for each. A failed ASSERT leaves only this function, so the tests call it
    // inside ASSERT_NO_FATAL_FAILURE to stop as well.
    void build()
    {
        ASSERT_NE(addArea(), nullptr);
        record = addSubdivision();
        ASSERT_NE(record, nullptr);
        work = addEntry(folder(6024), "観測手簿");
        data = addEntry(folder(6028), "成果表");
        othrs = addEntry(folder(6031), "精度管理表");
        ASSERT_TRUE(work && data && othrs);
        // The OTHRS folder serves all subdivisions, so its entry has to be told which one it
        // belongs to. In 2.00 an entry without it is a finding, and the project would not start
        // out clean.
        ASSERT_TRUE(edit(othrs, "測量細区分情報", "水準測量A"));
        workFile = addFile(work, "w.pdf");
        dataFile = addFile(data, "d.pdf");
        othrsFile = addFile(othrs, "o.pdf");
        ASSERT_TRUE(workFile && dataFile && othrsFile);
    }

    // Every finding of a run as "check item|message|element", object by object.
    Findings check()
    {
        // The core hands out the entry function of the module that serves type 6019, and the cast
        // gives it back its signature. The checker it creates belongs to the caller, hence the
        // unique_ptr.
        auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
        std::unique_ptr<IDataChecker> checker(getRules()->createDataChecker());
        Findings found;
        // checkData starts a run and checkNextData carries it on. True means the run stopped at an
        // object with findings, and false means it reached the end, so a clean project leaves the
        // loop at the first call.
        for (bool more = checker->checkData(); more; more = checker->checkNextData()) {
            // A stop without results would add nothing to the list and go unnoticed in the
            // comparison, so it is reported here.
            EXPECT_FALSE(checker->getCheckResults().empty());
            for (const CheckResult& result : checker->getCheckResults())
                found.push_back(result.kind + "|" + result.message + "|" + result.item);
        }
        return found;
    }

    // Writes one value straight into the object's record without sending a command, so a case can
    // store a value that disagrees with the rest of the project.
    void setData(IPelna* object, const std::string& element, const std::string& value)
    {
        reporttest::recordOf(object).setData(element, value);
    }

    // Null until build() has run. The fixture only refers to these objects and does not delete
    // them.
    IPelna* record = nullptr;
    IPelna* work = nullptr;
    IPelna* data = nullptr;
    IPelna* othrs = nullptr;
    IPelna* workFile = nullptr;
    IPelna* dataFile = nullptr;
    IPelna* othrsFile = nullptr;
};

// One row of the table: the edition to build in, the one change made to the clean project, and the
// findings expected afterwards in the order the run meets them.
struct FindingCase {
    const char* what;
    leveltest::Edition edition;
    std::function<void(LevelCheckProject&)> breakIt;
    Findings expected;
};

class LevelCheckFindings : public LevelCheckProject, public ::testing::WithParamInterface<FindingCase> {
protected:
    // GetParam() is static and its value is set before the fixture is made, so it can be read here
    // although WithParamInterface is constructed after LevelCheckProject.
    LevelCheckFindings() : LevelCheckProject(GetParam().edition) {}
};

TEST_P(LevelCheckFindings, eachRuleReportsItsFindingWithItsTexts)
{
    ASSERT_NO_FATAL_FAILURE(build());
    // Shows that the findings compared below come from the change alone; a project that already
    // has some ends the test here.
    ASSERT_EQ(check(), Findings{}) << "the clean project";
    GetParam().breakIt(*this);
    EXPECT_EQ(check(), GetParam().expected);
}

// A second subdivision record, then the first one's subdivision typed into it.
void giveFirstSubdivision(LevelCheckProject& p)
{
    // A new record comes with a subdivision of its own, the next letter, so the duplicate arises
    // only with the edit below.
    IPelna* second = p.addSubdivision();
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(p.edit(second, "測量細区分", "水準測量A"));
}

// Expected findings have the form check() builds, with nothing after the second bar when a finding
// names no element. Some rows form pairs that hold both sides of a rule: an OTHRS entry without
// its subdivision is a finding in 2.00 and none in 1.10, and equal file names count within DATA
// but not between WORK and DATA.
const FindingCase CASES[] = {
    {"nothing broken", leveltest::LEVEL_110, [](LevelCheckProject&) {}, {}},
    {"a kind folder name the class master does not know", leveltest::LEVEL_110,
     [](LevelCheckProject& p) { p.setData(p.work, "測量区分フォルダ名", "SUIJUNX"); },
     {"測量成果区分フォルダ名|入力した成果区分は存在しません。|測量区分フォルダ名"}},
    {"a subdivision folder without a code", leveltest::LEVEL_200,
     [](LevelCheckProject& p) { p.setData(p.data, "測量細区分フォルダ名", "SUIJUN_0"); },
     {"測量細区分フォルダ名|入力した測量細区分は存在しません。|測量細区分フォルダ名"}},
    {"2.00: an OTHRS entry without its subdivision", leveltest::LEVEL_200,
     [](LevelCheckProject& p) { p.setData(p.othrs, "測量細区分情報", ""); },
     {"入力必須|必須項目に入力されていません。|測量細区分情報"}},
    {"1.10: an OTHRS entry needs no subdivision", leveltest::LEVEL_110,
     [](LevelCheckProject& p) { p.setData(p.othrs, "測量細区分情報", ""); }, {}},
    {"a WORK entry needs its subdivision", leveltest::LEVEL_110,
     [](LevelCheckProject& p) { p.setData(p.work, "測量細区分情報", ""); },
     {"入力必須|必須項目に入力されていません。|測量細区分情報"}},
    {"two DATA files of one delivery name", leveltest::LEVEL_110,
     [](LevelCheckProject& p) {
         // Both files get the name outright, so the case does not depend on the numbers that
         // registration gave them. The pair yields one finding, not one for each file.
         IPelna* twin = p.addFile(p.data, "d2.pdf");
         p.setData(twin, "測量成果ファイル名", "SDASH001.PDF");
         p.setData(p.dataFile, "測量成果ファイル名", "SDASH001.PDF");
     },
     {"重複ファイル名|ファイル名が重複してつけられています。|"}},
    {"a WORK and a DATA file of one name are no duplicates", leveltest::LEVEL_110,
     [](LevelCheckProject& p) { p.setData(p.dataFile, "測量成果ファイル名", "SKAKB001.PDF"); },
     {}},
    {"two files of one path in one entry", leveltest::LEVEL_110,
     [](LevelCheckProject& p) {
         // The twin is registered from a file of its own and then pointed at the path of w.pdf
         // through its real-file role. Here too the pair yields one finding.
         IPelna* twin = p.addFile(p.work, "w2.pdf");
         auto& file = dynamic_cast<PelnaRealFile&>(twin->getRole(ROLE_REALFILE));
         file.setPath(dynamic_cast<PelnaRealFile&>(p.workFile->getRole(ROLE_REALFILE)).getPath());
     },
     {"重複ファイル|フォルダ内に同じパスのファイルが含まれています。|"}},
    {"a registered file that is gone", leveltest::LEVEL_100,
     [](LevelCheckProject& p) { fs::remove(p.root / "source" / "o.pdf"); },
     {"ファイル整合|登録時のパスにファイルがありません。|"}},
    {"an empty required result name", leveltest::LEVEL_200,
     [](LevelCheckProject& p) { p.setData(p.data, "測量成果名称", ""); },
     {"入力必須|必須項目に入力されていません。|測量成果名称"}},
    {"a file the program cannot name (its result name has no class, its recorded name empty), which the image refuses",
     leveltest::LEVEL_110,
     [](LevelCheckProject& p) { p.addFile(p.addEntry(p.folder(6024), "独自の成果"), "x.pdf"); },
     {"ファイル名|ファイル名を作成できません。成果「独自の成果」の名前を成果名称の一覧にある名前にし、「測量細区分情報」を選んでください。|測量成果ファイル名",
      "入力必須|必須項目に入力されていません。|測量成果ファイル名"}},
    {"2.00: a file of an entry still named as it was made, with a recorded name the image does not deliver it under",
     leveltest::LEVEL_200,
     [](LevelCheckProject& p) { p.setData(p.addFile(p.addEntry(p.folder(6024), "新規成果"), "x.pdf"), "測量成果ファイル名", "X.PDF"); },
     {"ファイル名|ファイル名を作成できません。成果「新規成果」の名前を成果名称の一覧にある名前にし、「測量細区分情報」を選んでください。|測量成果ファイル名"}},
    {"1.00: a second record given the first one's subdivision", leveltest::LEVEL_100, giveFirstSubdivision,
     {"重複測量細区分|測量細区分「水準測量A」が重複してつけられています。|測量細区分"}},
    {"1.10: a second record given the first one's subdivision", leveltest::LEVEL_110, giveFirstSubdivision,
     {"重複測量細区分|測量細区分「水準測量A」が重複してつけられています。|測量細区分"}},
    {"2.00: a second record given the first one's subdivision", leveltest::LEVEL_200, giveFirstSubdivision,
     {"重複測量細区分|測量細区分「水準測量A」が重複してつけられています。|測量細区分"}},
    {"a WORK entry whose record names another subdivision's folder", leveltest::LEVEL_110,
     [](LevelCheckProject& p) { p.setData(p.work, "測量細区分フォルダ名", "SUIJUN_B"); },
     {"測量細区分フォルダ名|測量細区分フォルダ名「SUIJUN_B」が成果のあるフォルダ「SUIJUN_A」と異なります。SUIJUN.XMLにはこの成果が「SUIJUN_B」にあると書かれます。|測量細区分フォルダ名"}},
    {"1.00: a result-kind count that differs from the entries", leveltest::LEVEL_100,
     [](LevelCheckProject& p) { p.setData(p.first(6020), "測量成果種類数", "7"); },
     {"測量成果種類数|登録数が一致していません。|測量成果種類数"}},
};

// GoogleTest allows only letters, digits and underscores in these names, so a case is named by its
// index and not by its description. A row inserted in the middle renumbers the ones after it.
INSTANTIATE_TEST_SUITE_P(Cases, LevelCheckFindings, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A step whose current object is not in the checked list (another check made an object current)
// starts again at the list's first object instead of ending the run.
class LevelCheckRestart : public LevelCheckProject {
protected:
    LevelCheckRestart() : LevelCheckProject(leveltest::LEVEL_110) {}
};

TEST_F(LevelCheckRestart, aStepAfterAnotherObjectWasMadeCurrentStartsAgain)
{
    ASSERT_NO_FATAL_FAILURE(build());
    // With its source gone the DATA file is the first object that has a finding: the management
    // file, the WORK entry and its file come earlier in the tree and are in order.
    fs::remove(root / "source" / "d.pdf");
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
    std::unique_ptr<IDataChecker> checker(getRules()->createDataChecker());
    ASSERT_TRUE(checker->checkData());
    EXPECT_EQ(checker->getCurrentObject(), dataFile);
    // The subdivision record is no object of the list.
    checker->checkXmlData(record, "測量細区分");
    // The walk goes on from the management file; the first file already stands in the maps.
    ASSERT_TRUE(checker->checkNextData()) << "the run ended";
    // The file was entered during the first pass, so the restarted walk reports it although
    // nothing about it is broken. Had the walk gone on from the DATA file instead, it would not
    // have come back here.
    EXPECT_EQ(checker->getCurrentObject(), workFile);
}

// Three subdivision records, each with a WORK, a DATA and an OTHRS entry of one file: the last one
// dragged before the first leaves the check as it was, and undo and redo give each state back.
class LevelMoveChecked : public LevelCheckProject, public ::testing::WithParamInterface<leveltest::Edition> {
protected:
    LevelMoveChecked() : LevelCheckProject(GetParam()) {}

    // Adds a subdivision with its three entries and files, or returns null when a step fails. The
    // letters must be asked for in order, "B" and then "C" after build(): the letter is not passed
    // to addSubdivision, yet the folders are looked up under it.
    IPelna* fill(const std::string& letter)
    {
        IPelna* subdivision = addSubdivision();
        IPelna* workEntry = addEntry(folder(6024, "SUIJUN_" + letter), "観測手簿");
        IPelna* dataEntry = addEntry(folder(6028, "SUIJUN_" + letter), "成果表");
        IPelna* othrsEntry = addEntry(folder(6031), "精度管理表");
        if (!subdivision || !workEntry || !dataEntry || !othrsEntry || !edit(othrsEntry, "測量細区分情報", "水準測量" + letter))
            return nullptr;
        for (IPelna* entry : {workEntry, dataEntry, othrsEntry}) {
            // Letter and entry name together make each source file distinct, for example
            // "B観測手簿.pdf" and "C観測手簿.pdf", so the files do not share a path, which the check would
            // report.
            IPelna* file = addFile(entry, letter + entry->getName() + ".pdf");
            if (!file)
                return nullptr;
            // The order is WORK, DATA, OTHRS for each letter, which lets the lists of two letters
            // be compared place by place.
            registered[letter].push_back(file);
        }
        return subdivision;
    }

    // The stored delivery names of the files registered for the letter, in registration order.
    std::vector<std::string> deliveryNames(const std::string& letter)
    {
        std::vector<std::string> found;
        for (IPelna* file : registered[letter])
            found.push_back(vanto::DesignCommonFunction::getXMLSpecialData(file, rules_survey_100::RESULT_FILE_NAME));
        return found;
    }

    bool drag(IPelna* moved, IPelna* before)
    {
        // The move is sent as a command so that undo and redo have a step to act on. Both objects
        // are named by id: the target is the one that moves, and "ObjectID" is the one it is put
        // before.
        auto* bag = new veltro::CommandParameter({PRODUCT, 32803, 1});
        bag->setTarget(new unsigned(moved->getID()));
        bag->setParameter("ObjectID", new unsigned(before->getID()), nullptr);
        return veltro::processCommandWithParameter(32803, bag);
    }

    // Files under the letter they were registered with; a later move does not change the key.
    // Those of build() are not entered, so asking for "A" gives an empty list.
    std::map<std::string, std::vector<IPelna*>> registered;
};

TEST_P(LevelMoveChecked, aRecordDraggedFirstLeavesTheCheckAsItWasAndUndoesExactly)
{
    ASSERT_NO_FATAL_FAILURE(build());
    ASSERT_NE(fill("B"), nullptr);
    IPelna* last = fill("C");
    ASSERT_NE(last, nullptr);
    // The state before the move is the yardstick, so the test asks for equal findings and not for
    // none.
    const Findings findings = check();
    const std::string before = snapshot();

    ASSERT_TRUE(drag(last, record));
    // The names still read A, B, C from the top while the first object is now the one that was C.
    // The letters thus belong to the places: the dragged record becomes A, and the former A and B
    // become B and C.
    EXPECT_EQ(names(6022), (std::vector<std::string>{"水準測量A", "水準測量B", "水準測量C"}));
    EXPECT_EQ(all(6022).front(), last);
    EXPECT_EQ(check(), findings);
    const std::string after = snapshot();

    ASSERT_TRUE(undo());
    // Equal findings could hide a leftover change, so the snapshots are compared too; an empty
    // difference means that undo restored what they record.
    EXPECT_EQ(difference(before, snapshot()), "") << "undone";
    EXPECT_EQ(check(), findings);
    ASSERT_TRUE(redo());
    EXPECT_EQ(difference(after, snapshot()), "") << "redone";
    EXPECT_EQ(check(), findings);
}

// The files of a dragged record and of the one it passes are named as a registration at their new
// letters names them, in the move's one step.
TEST_P(LevelMoveChecked, theFilesOfADraggedRecordTakeTheDeliveryNamesOfTheirNewLetter)
{
    ASSERT_NO_FATAL_FAILURE(build());
    IPelna* second = fill("B");
    IPelna* third = fill("C");
    ASSERT_TRUE(second && third);
    const std::vector<std::string> atB = deliveryNames("B");
    const std::vector<std::string> atC = deliveryNames("C");
    // With equal lists the exchange checked below would hold even if no file were renamed.
    ASSERT_NE(atB, atC);

    // C goes before B and A keeps its place, so the two records swap letters. The files registered
    // under "C" must now bear the names that those of "B" had, and the other way round.
    ASSERT_TRUE(drag(third, second));
    EXPECT_EQ(deliveryNames("C"), atB);
    EXPECT_EQ(deliveryNames("B"), atC);
    ASSERT_TRUE(undo());
    EXPECT_EQ(deliveryNames("C"), atC) << "undone";
    EXPECT_EQ(deliveryNames("B"), atB) << "undone";
    ASSERT_TRUE(redo());
    EXPECT_EQ(deliveryNames("C"), atB) << "redone";
    EXPECT_EQ(deliveryNames("B"), atC) << "redone";
}

// Runs both move tests in each of the three editions. The edition's name becomes part of the test
// name, so it has to keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, LevelMoveChecked,
                         ::testing::Values(leveltest::LEVEL_100, leveltest::LEVEL_110, leveltest::LEVEL_200),
                         [](const auto& info) { return std::string(info.param.name); });

// The dates of 1.00 and 1.10 are read leniently and judged as calendar days.
class DateChecker : public rules_level_100::DataChecker {
public:
    using DataChecker::CheckDateTime;
    using DataChecker::DataChecker;
};

// No project is built here, but the rule that the checker needs comes from the module the core has
// loaded, so the fixture is still used.
class LevelDates : public leveltest::LevelFixture {
protected:
    LevelDates() : LevelFixture(leveltest::LEVEL_110) {}
};

TEST_F(LevelDates, aValueIsARealDayOrNot)
{
    auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
    // Made directly and not through createDataChecker, because the test calls CheckDateTime
    // through the subclass that exposes it.
    DateChecker checker(getRules());
    struct Case {
        const char* value;
        bool real;
        const char* message;
    };
    // 2004 is a leap year and 2005 is not, so February 29 is real only in the first. The value is
    // read with and without hyphens, a month 13 is refused, and an empty value passes without a
    // message being written.
    for (const Case& c : {Case{"2005-02-29", false, "実際に存在する日付ではありません。"},
                          Case{"20050229", false, "実際に存在する日付ではありません。"},
                          Case{"2004-02-29", true, "実際に存在する日付です。"},
                          Case{"20041231", true, "実際に存在する日付です。"},
                          Case{"2004-13-01", false, "実際に存在する日付ではありません。"},
                          Case{"", true, "unchanged"}}) {
        // Set anew for each case, so that a message left alone can be told from one that was
        // written; the empty value is judged by this.
        std::string message = "unchanged";
        EXPECT_EQ(checker.CheckDateTime(c.value, message), c.real) << c.value;
        EXPECT_EQ(message, c.message) << c.value;
    }
}

}  // namespace
