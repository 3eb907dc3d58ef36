// The data check of the kind folder in each version: clean data gives nothing, each broken piece
// gives its finding with the texts of the check, the run hands findings over object by object,
// and the date test reads both forms of a date.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/idatachecker.h"
#include "core/rules/irule.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "rules/rules_topo_100/datachecker.h"
#include "rules/rules_topo_100/topotypes.h"
#include "topofixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_topo_100;

namespace {

// Each finding of a run as "object: category|message|element|mark".
using Findings = std::vector<std::string>;

// The using-declaration makes the date test callable from the test, and the inherited constructor
// lets the probe be built from the rule as the checker is.
class DateProbe : public rules_topo_100::DataChecker {
public:
    using DataChecker::CheckDateTime;
    using DataChecker::DataChecker;
};

class TopoCheck : public topotest::TopoEditions {
protected:
    // One subdivision of the first work class with a record and its file, and a DATA record with
    // its file, all filled as a user fills them.
    void SetUp() override
    {
        // The base class sets up the project first; the objects below are added to it.
        TopoEditions::SetUp();
        subdivision = addSubdivision("GENCHI_A");
        folder = addClassFolder(6039, "GENCHI_A");
        record = addResult(folder, subdivision, "現地測量記録", {"one.dat"});
        // Taking the front is enough because this is the one file of its type so far; the same
        // holds for the DATA file below.
        file = all(6041).front();
        dataRecord = addResult(data(), subdivision, "数値地形図データ", {"map.dat"});
        dataFile = all(CHIKEI_KIND.dataFile).front();
        // The two result records below the management file.
        if (oneHundred())
            set(first(CHIKEI_KIND.xml), "測量成果種類数", "2");
    }

    // Collects a whole run. A true answer means that the checker stands on an object with
    // findings, so its results and its name have to be read before checkNextData moves on.
    Findings run()
    {
        std::unique_ptr<IDataChecker> checker(rule()->createDataChecker());
        Findings found;
        for (bool more = checker->checkData(); more; more = checker->checkNextData()) {
            for (const CheckResult& result : checker->getCheckResults())
                found.push_back(checker->getCurrentObject()->getName() + ": " + result.kind + "|" + result.message + "|" +
                                result.item + "|" + result.mark);
        }
        return found;
    }

    IPelna* subdivision = nullptr;
    IPelna* folder = nullptr;
    IPelna* record = nullptr;
    IPelna* file = nullptr;
    IPelna* dataRecord = nullptr;
    IPelna* dataFile = nullptr;
};

// The DATA record carries no subdivision and is not reported for it.
TEST_P(TopoCheck, cleanDataGivesNoFinding)
{
    // The baseline for the tests below: since the filled project gives nothing, a finding there
    // comes from the piece that was broken.
    EXPECT_EQ(run(), Findings{});
}

TEST_P(TopoCheck, eachBrokenPieceGivesItsFinding)
{
    // A step that breaks one thing, the step that puts it right and the findings expected in
    // between. The cases share one project and run in order, so a mend has to leave the data free
    // of findings for the next case.
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        std::function<void()> mend;
        Findings want;
    };
    // In 1.00 the category text names the survey class folder, later the result class folder. The
    // element reported stays "測量区分フォルダ名" in both, which is why the category alone is a variable.
    const std::string areaCategory = oneHundred() ? "測量区分フォルダ名" : "測量成果区分フォルダ名";
    const std::string detailMessage = oneHundred() ? "入力した測量細区分情報は存在しません。" : "入力した測量細区分は存在しません。";
    const fs::path map = root / "source" / "map.dat";
    // Declared outside the table because one lambda sets each pointer and another uses it later;
    // both capture by reference.
    IPelna* twin = nullptr;
    IPelna* bare = nullptr;
    const std::vector<Case> cases = {
        {"unknown survey class folder", [&] { set(record, "測量区分フォルダ名", "NOKIND"); },
         [&] { set(record, "測量区分フォルダ名", "CHIKEI"); },
         {"現地測量記録: " + areaCategory + "|入力した成果区分は存在しません。|測量区分フォルダ名|×"}},
        {"unknown subdivision folder", [&] { set(record, "測量細区分フォルダ名", "NONE_A"); },
         [&] { set(record, "測量細区分フォルダ名", "GENCHI_A"); },
         {"現地測量記録: 測量細区分フォルダ名|" + detailMessage + "|測量細区分フォルダ名|×"}},
        {"result name left empty", [&] { set(record, "測量成果名称", ""); },
         [&] { set(record, "測量成果名称", "現地測量記録"); },
         {"現地測量記録: 入力必須|必須項目に入力されていません。|測量成果名称|×"}},
        {"subdivision of a work record left empty", [&] { set(record, "測量細区分情報", ""); },
         [&] { set(record, "測量細区分情報", "GENCHI_A"); },
         {"現地測量記録: 入力必須|必須項目に入力されていません。|測量細区分情報|×"}},
        {"a registered file gone", [&] { fs::rename(map, map.string() + ".away"); },
         [&] { fs::rename(map.string() + ".away", map); }, {"map.dat: ファイル整合|登録時のパスにファイルがありません。||×"}},
        {"two files of one name in a result the class master does not know",
         [&] {
             // A result name of the user's own has no pattern in the class master, so the naming
             // rule answers the recorded name. That lets two files carry the same one, where a
             // known result would number them apart.
             IPelna* own = addRecord(folder, "自由な成果");
             set(own, "測量成果名称", "自由な成果");
             for (const char* source : {"x1.dat", "x2.dat"}) {
                 // After the loop this points to the second file, x2.dat, which is the one the
                 // finding names and the one the mend renames.
                 twin = addFile(own, source);
                 set(twin, "測量成果ファイル名", "SAME01.DAT");
                 // The recorded element and the image name are set alike, here and in the mend, so
                 // that the two do not contradict each other.
                 twin->setImageName("SAME01.DAT");
             }
         },
         [&] {
             set(twin, "測量成果ファイル名", "SAME02.DAT");
             twin->setImageName("SAME02.DAT");
         },
         {"x2.dat: 重複ファイル名|ファイル名が重複してつけられています。||×"}},
        // The management file lists a result only with its files: the image would refuse it.
        {"a result without a file",
         [&] {
             // Created with an empty file list, so the record exists without a file until the mend
             // adds one.
             bare = addResult(data(), subdivision, "地形図データ", {});
             if (oneHundred())
                 set(first(CHIKEI_KIND.xml), "測量成果種類数", "4");
         },
         [&] { ASSERT_NE(addFile(bare, "bare.dat"), nullptr); },
         {"地形図データ: 成果ファイル|成果「地形図データ」にファイルが登録されていません。ファイルのない成果は納品媒体のCHIKEI.XMLに記載されません。||×"}},
        {"one path twice in a folder",
         [&] {
             // The last case has an empty mend and leaves the doubled path behind; a case added
             // after it would start with this finding.
             IPelna* other = addFile(record, "two.dat");
             dynamic_cast<PelnaRealFile&>(other->getRole(ROLE_REALFILE))
                 .setPath(dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath());
             // The finding is listed by object name, and the new name tells this file from the
             // others in the expected text.
             other->getName() = "second";
         },
         [] {}, {"second: 重複ファイル|フォルダ内に同じパスのファイルが含まれています。||×"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // EXPECT_EQ does not end the test, so the mend runs even after a mismatch. An ASSERT that
        // fails inside a lambda leaves that lambda alone, and the loop goes on to the next case.
        c.breakIt();
        EXPECT_EQ(run(), c.want);
        c.mend();
    }
}

TEST_P(TopoCheck, theDeclaredNumberOfResultKindsIsCheckedIn100Only)
{
    set(first(CHIKEI_KIND.xml), "測量成果種類数", "3");
    // Three kinds are declared while SetUp made two result records. The later versions are given
    // the same value and must stay silent about it.
    EXPECT_EQ(run(), oneHundred() ? Findings{"CHIKEI.XML: 測量成果種類数|登録数が一致していません。|測量成果種類数|×"}
                                  : Findings{});
}

TEST_P(TopoCheck, anOthrsRecordWithoutSubdivisionIsReportedIn200)
{
    // Made with addRecord, which is given no subdivision, unlike the records of SetUp that go
    // through addResult.
    IPelna* other = addRecord(othrs(), "その他資料");
    set(other, "測量成果名称", "その他資料");
    IPelna* otherFile = addFile(other, "other.pdf");
    ASSERT_NE(otherFile, nullptr) << "a result the image delivers holds a file";
    set(otherFile, "測量成果ファイル名", "OTHR01.PDF");
    otherFile->setImageName("OTHR01.PDF");
    // This record is the third beside the two of SetUp; without the new number the 1.00 run would
    // also report a count that does not match.
    if (oneHundred())
        set(first(CHIKEI_KIND.xml), "測量成果種類数", "3");
    // From 1.10 on the file's delivery name takes the subdivision's letter: without one the image
    // cannot name it, which the check says in 1.10 too.
    const std::string unnamed = "other.pdf: ファイル名|ファイル名を作成できません。成果「その他資料」の名前を成果名称の一覧にある"
                                "名前にし、「測量細区分情報」を選んでください。|測量成果ファイル名|×";
    // In 2.00 the missing subdivision is reported on the record and again through the file without
    // a name; in 1.10 the file alone is reported. In 1.00 neither appears, as the naming rule
    // there leaves the mark in the pattern when it has no letter.
    const Findings want = twoHundred()
                              ? Findings{"その他資料: 入力必須|必須項目に入力されていません。|測量細区分情報|×", unnamed}
                              : (oneHundred() ? Findings{} : Findings{unnamed});
    EXPECT_EQ(run(), want);
}

TEST_P(TopoCheck, theRunGoesOnAfterTheObjectWithFindingsAndChecksNoObjectTwice)
{
    set(record, "測量成果名称", "");
    set(dataRecord, "測量成果名称", "");
    // One checker serves the whole run, because checkNextData goes on from the place where the
    // previous call stopped.
    std::unique_ptr<IDataChecker> checker(rule()->createDataChecker());
    std::vector<IPelna*> stops;
    for (bool more = checker->checkData(); more; more = checker->checkNextData())
        stops.push_back(checker->getCurrentObject());
    // Comparing the complete list shows both the order, the WORK record before the DATA record,
    // and that neither object is stopped at twice.
    EXPECT_EQ(stops, (std::vector<IPelna*>{record, dataRecord}));
    // Once the run has answered false, the findings of the last stop must be gone.
    EXPECT_TRUE(checker->getCheckResults().empty());
}

TEST_P(TopoCheck, theDateTestReadsEightDigitsAndHyphenatedDates)
{
    DateProbe probe(rule());
    struct Date {
        const char* value;
        bool valid;
    };
    // The leap years cover the whole rule: 2004 divides by 4 and has a 29 February, 1900 divides
    // by 100 but not by 400 and has none, 2000 divides by 400 and has one. Year 0000 counts as
    // divisible by 400 and is accepted.
    for (const Date& d : {Date{"2004-02-29", true}, Date{"20040229", true}, Date{"2003-02-29", false},
                          Date{"20030229", false}, Date{"2000-02-29", true}, Date{"1900-02-29", false},
                          Date{"2004-13-01", false}, Date{"2004-00-10", false}, Date{"2004-04-31", false},
                          Date{"0000-02-29", true}, Date{"2004-12-31", true}}) {
        // The preset text shows that the message is written for valid and invalid dates alike.
        std::string message = "unchanged";
        EXPECT_EQ(probe.CheckDateTime(d.value, message), d.valid) << d.value;
        EXPECT_EQ(message, d.valid ? "実際に存在する日付です。" : "実際に存在する日付ではありません。") << d.value;
    }
    std::string message = "unchanged";
    // An empty value passes without being tested as a date, so the preset message must survive.
    EXPECT_TRUE(probe.CheckDateTime("", message));
    EXPECT_EQ(message, "unchanged");
}

INSTANTIATE_TEST_SUITE_P(Topo, TopoCheck, ::testing::ValuesIn(topotest::EDITIONS), topotest::editionName);

}  // namespace
