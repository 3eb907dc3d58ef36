// The survey part of an import in the running program, in a control-point project of guideline
// 2.00: locations, results with their sub-class records, result names and result files found in
// the project or created there, the report tree, and Cancel, which leaves the project as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "addins/survimport/dataexchangethread.h"
#include "addins/survimport/surveydataexchangesubject.h"
#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandprogress.h"
#include "framework/kernel/observer.h"
#include "framework/kernel/statusbarwithprogress.h"
#include "framework/kernel/veltroextension.h"
#include "rules/designbase/designcommonfunction.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "apptestenvironment.h"
#include "roadfixture.h"
#include "sheetstandin.h"

namespace importresults {

using namespace apptest;
namespace fs = std::filesystem;

// The two folder types go to newProject(); the record types below are what the tests look up with
// records(). A new project has no location, sub-class or result name record, so the tests can
// expect exact numbers.
constexpr unsigned SURVEY_FOLDER = 6000;
constexpr unsigned KITEN_FOLDER = 6004;
constexpr unsigned LOCATION = 6003;
constexpr unsigned SUBCLASS = 6007;
constexpr unsigned RESULT_NAME = 6010;
constexpr unsigned RESULT_DATA = 6014;

// One survey result of an exchange file; an empty field is left out of the file.
struct Result {
    // The defaults describe a result that imports without an error row, provided location 1 exists
    // and the file lies in the load folder. A test changes just the fields it is about.
    std::string kind = "基準点測量";
    std::string subClass = "基準点測量細区分";
    std::string location = "1";
    std::string grade = "11";
    std::string level;
    std::string name = "観測手簿";
    std::string file = "観測手簿1.pdf";
};

// An empty value leaves out the whole element instead of writing an empty one. Values are not
// escaped, so they must not contain markup characters.
std::string element(const std::string& name, const std::string& value)
{
    return value.empty() ? std::string() : "<" + name + ">" + value + "</" + name + ">";
}

// Without a name the file gives only the number, and the import makes up the name itself: number 2
// becomes 2番目の地区.
std::string location(const std::string& number, const std::string& name = {})
{
    return "<測量場所情報>" + element("測量区域番号", number) + element("測量区域名", name) + "</測量場所情報>";
}

// Nests the elements of one result; the format and the software fields are the same for all, as no
// test varies them. Grade and level are both left out when empty, which is the case the import
// notes in a row.
std::string result(const Result& r)
{
    return "<測量成果情報>" + element("測量区分", r.kind) + element("測量細区分", r.subClass) +
           element("測量区域No", r.location) + element("等級", r.grade) + element("地図情報レベル", r.level) +
           element("測量成果名称", r.name) + element("測量成果ファイル形式", "PDF") +
           element("測量成果作成ソフトウェア名", "測量ソフト") + element("測量成果作成ソフトウェアバージョン情報", "1.0") +
           element("測量成果作成ソフトウェアメーカ名", "測量社") + element("測量成果作成ソフトウェアメーカ連絡先", "03-0000-0000") +
           element("測量成果ファイル名", r.file) + "</測量成果情報>";
}

// The project's objects with their values, the undo count and every file below the home.
struct ProjectState {
    // Files are kept by their path relative to the home with their size, so a file counts as
    // changed when its size differs, not when only its content does.
    Snapshot tree;
    std::map<std::string, std::uintmax_t> files;
    unsigned undo = 0;
    bool operator==(const ProjectState&) const = default;
};

// GoogleTest finds this by the type's namespace when it has to print a state, so it must stay in
// the namespace of ProjectState.
void PrintTo(const ProjectState& state, std::ostream* out)
{
    PrintTo(state.tree, out);
    *out << "\n  " << state.files.size() << " files, undo " << state.undo;
}

// The path of a test is startImport(), read(), then a look at the project through records(),
// errors() and reportTree(). Starting is left to the tests, so that they can lay out files and
// take the state beforehand.
class SurveyImportResults : public RoadTest {
protected:
    // The base goes first, as it provides the home and the program that all the following lines
    // use.
    void SetUp() override
    {
        RoadTest::SetUp();
        fs::create_directories(home / "exchange");
        // Only the control-point folder is defined under the survey folder. A result of another
        // kind, such as 水準測量, has no folder to go to and is refused.
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {SURVEY_FOLDER, "DEF_2004_6"}, {KITEN_FOLDER, "DEF_2004_6"}}));
        // What the receiver loads for an import (the add-in loaded master 401 at its load).
        const fs::path masterFolder = brisco::CoreMain::getMasterPath(PRODUCT);
        ASSERT_NE(masters()->getMaster({PRODUCT, 401}), nullptr);
        // The class definition has to match the project's DEF_2004_6. Results are resolved by it;
        // without it no sub-class record is created.
        masters()->setMasterType(110, (masterFolder / "conf/surveyclass_def_2004_6.xml").string());
    }
    void TearDown() override
    {
        // The import ends first, while the masters it reads and the change manager that owns it
        // are still there; the base, which ends the program, comes last.
        endImport();
        // SetUp loaded this master, so it is unloaded here. In the test that unloads it during the
        // run this is the second call.
        masters()->unloadMaster({PRODUCT, 110});
        RoadTest::TearDown();
    }

    static brisco::CommonMasterManager* masters()
    {
        return brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    }
    static veltro::ChangeManager* changes()
    {
        return brisco::fetchActiveManager<veltro::ChangeManager>(veltro::ChangeManager::MANAGER_ID);
    }
    static veltro::CommandManager* commands()
    {
        return brisco::fetchActiveManager<veltro::CommandManager>(veltro::CommandManager::MANAGER_ID);
    }

    // The model as the receiver makes it: registered with the change manager, which owns it.
    void startImport()
    {
        // Tags and load path are set before initUpdate(), and the model is registered last. From
        // then on it belongs to the change manager and may only be destroyed through
        // removeSubject().
        model = new survimport::SurveyDataExchangeSubject(PRODUCT);
        model->SetSpecIndexTag("DEF_2004_6");
        model->SetSpecSurveyTag("DEF_2004_6");
        // The result files named in an exchange file are looked for below this folder, and names
        // that lead out of it are refused.
        model->SetLoadPath((home / "exchange").string());
        model->attachObserver(new SheetStandIn(&seen));
        ASSERT_TRUE(model->initUpdate());
        ASSERT_TRUE(changes()->appendSubject(model));
    }
    // Removing the subject destroys the model, so the pointer is cleared with it. That makes a
    // second call harmless, which is needed where a test ends the import itself and TearDown calls
    // this again.
    void endImport()
    {
        if (model)
            changes()->removeSubject(model);
        model = nullptr;
    }
    // Writes an exchange file of the survey groups into the load folder; answers its path.
    std::string exchangeFile(const std::string& name, const std::string& survey)
    {
        // The survey text is inserted as it is, and there is no index data in the file. A second
        // call with the same name overwrites the first file.
        const fs::path path = home / "exchange" / name;
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SurveyExchangeData version=\"2003_06_18\">"
                               "<softInfo><soft_name>測量ソフト</soft_name><soft_version>1.0</soft_version></softInfo>"
                               "<SURVEY>"
                            << survey << "</SURVEY></SurveyExchangeData>\n";
        return path.string();
    }
    fs::path resultFile(const std::string& name)
    {
        return writeDeliverablePdf(home / "exchange" / name);
    }
    void read(const std::vector<std::string>& files)
    {
        // The model itself receives the reader's calls here, as the survey groups are what is
        // tested; the index part is switched off before the first file.
        survimport::DataExchangeThread reader(*model);
        reader.setIndexDataEnabled(false);
        for (const std::string& file : files)
            reader.importFile(file);
        // Run once after the last file, so the tests look at the project only when the work left
        // by the import has been done.
        settle();
    }
    std::vector<survimport::ERROR_INFO> errors()
    {
        std::vector<survimport::ERROR_INFO> rows;
        model->GetErrorLogList(rows);
        return rows;
    }
    // Reads one value of a record by its number. The tests use 1071 for a location's number; 1073,
    // 1076 and 1094 for a sub-class record's name, location and grade; and 1089 for the result
    // name.
    static std::string special(brisco::IPelna* object, unsigned id)
    {
        return vanto::DesignCommonFunction::getXMLSpecialData(object, id);
    }
    // The records of a type in tree order, each once (a related record shows twice in the tree).
    std::vector<brisco::IPelna*> records(unsigned type)
    {
        // A set would lose the tree order the tests compare, so each object is searched for in the
        // list already collected.
        std::vector<brisco::IPelna*> out;
        for (brisco::IPelna* object : all(type)) {
            if (std::find(out.begin(), out.end(), object) == out.end())
                out.push_back(object);
        }
        return out;
    }
    // The report tree as "element NAME" lines, indented by depth.
    std::vector<std::string> reportTree()
    {
        // Each line also ends with the ICON attribute, as in "区域名 本町地区 VIRTUAL". Two blanks are
        // added per level, and the document's root itself is not listed.
        std::vector<std::string> lines;
        // A std::function, because the visitor has to call itself by name for the children.
        std::function<void(const XcsXmlNode&, const std::string&)> visit = [&](const XcsXmlNode& node, const std::string& indent) {
            for (XcsXmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
                // Type 1 is an element in the DOM; text between the elements is skipped.
                if (child.getNodeType() != 1)
                    continue;
                lines.push_back(indent + child.getValue() + " " + child.getAttribute("NAME") + " " + child.getAttribute("ICON"));
                visit(child, indent + "  ");
            }
        };
        visit(model->getTreeData()->getDocument().getDocumentElement(), "");
        return lines;
    }
    ProjectState state()
    {
        // The undo count is that of the stack active at the moment. Two states are comparable in
        // full only if both are taken outside an import.
        ProjectState out{snapshot(), {}, commands()->getUndoListCount()};
        // Walks the whole home, so the exchange folder counts as well as the project's own files;
        // files a test lays out must exist before the first state is taken.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home, fs::directory_options::follow_directory_symlink)) {
            // The program's own log is no part of the project.
        if (entry.is_regular_file() && entry.path().filename() != "Pelna.log")
                out.files[fs::relative(entry.path(), home).string()] = entry.file_size();
        }
        return out;
    }

    // Owned by the change manager once startImport() has registered it; null means that no import
    // is running, which endImport() relies on.
    survimport::SurveyDataExchangeSubject* model = nullptr;
    std::vector<unsigned> seen;
};

// Location 4 is refused because 3 would be next, and gives the only row. The second 1 renames the
// existing record, and 01 matches no number as text but is not ahead of the sequence, so it is
// stored as 3.
TEST_F(SurveyImportResults, locationsAreCreatedInOrderUpdatedByNumberAndRefusedOutOfSequence)
{
    startImport();
    read({exchangeFile("A.xml", location("1", "本町地区") + location("2") + location("4", "飛び地") +
                                    location("1", "改めた名") + location("01", "零付き"))});
    std::vector<std::string> numbers;
    std::vector<std::string> areaNames;
    for (brisco::IPelna* area : records(LOCATION)) {
        numbers.push_back(special(area, 1071));
        areaNames.push_back(recordOf(area).getData("測量区域名"));
    }
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}))
        << "1 and 2 created, 1 found again, and 01 (1 read as a number, unknown as text) follows 2";
    // The first name is the one given later for number 1. The second location had none in the file
    // and got its name from its number.
    EXPECT_EQ(areaNames, (std::vector<std::string>{"改めた名", "2番目の地区", "零付き"}));
    const std::vector<survimport::ERROR_INFO> rows = errors();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].kind, "不明なエラー");
    EXPECT_EQ(rows[0].item, "測量区域番号");
    EXPECT_EQ(rows[0].remarks, "測量区域番号が１から始まる連番とならないため測量区域の登録ができませんでした。");
    EXPECT_EQ(rows[0].application, "測量ソフト");
    // One refused location does not invalidate the run; the others were taken.
    EXPECT_TRUE(model->IsSurveyExchangeValidate());
}

// A level of the report tree found again shows the name its last file gave, whether that name
// is the same as before or another.
TEST_F(SurveyImportResults, theReportTreeShowsTheNameEachLocationWasLastGiven)
{
    // Location 1 is named 本町地区 twice, then 改めた名 twice across the two files. It must keep one line
    // in its first place, with the last name.
    startImport();
    read({exchangeFile("A.xml", location("1", "本町地区") + location("1", "本町地区") + location("2", "西")),
          exchangeFile("B.xml", location("1", "改めた名") + location("2", "西") + location("1", "改めた名"))});
    EXPECT_EQ(reportTree(), (std::vector<std::string>{"区域名 改めた名 VIRTUAL", "区域名 西 VIRTUAL"}));
    EXPECT_TRUE(errors().empty()) << (errors().empty() ? "" : errors()[0].kind + " " + errors()[0].remarks);
}

// While an import's batch runs, the status bar's progress counts its commands up to its upper end
// and stays there, shown; it is hidden after the batch, and the next batch shows it again.
TEST_F(SurveyImportResults, theStatusBarCountsTheCommandsOfABatchUpToItsEndAndHidesAfterIt)
{
    StatusBarWithProgress* status = veltro::VeltroExtension::instance().getStatusBar();
    ASSERT_NE(status, nullptr);
    startImport();
    for (const char* run : {"1", "2"}) {
        // The bar starts empty, with room for more steps than one command's.
        status->progress().SetPos(0);
        {
            // The batch ends with this block. The range, position and visibility are read inside
            // it, and the hidden bar is checked only after it.
            const veltro::commandprogress::Batch batch;
            veltro::commandprogress::begin(3);
            // The run's number is part of every name, so the second run writes new values over the
            // same locations and has commands to count as well.
            read({exchangeFile(std::string("A") + run + ".xml",
                               location("1", std::string("本町") + run) + location("2", std::string("西") + run) +
                                   location("1", std::string("改めた名") + run))});
            int lower = 0;
            int upper = 0;
            status->getProgressRange(lower, upper);
            EXPECT_TRUE(status->isProgressShown()) << run;
            EXPECT_EQ(upper, 4) << run;
            EXPECT_EQ(status->getProgressPos(), upper) << run;
        }
        EXPECT_FALSE(status->isProgressShown()) << run;
    }
}

// Four results lead to two sub-class records, two 観測手簿 records, one 成果表 and three files. The
// first, second and fourth share a sub-class record; only the third differs in grade.
TEST_F(SurveyImportResults, resultsFindOrCreateTheirSubClassRecordResultNameAndFile)
{
    resultFile("観測手簿1.pdf");
    resultFile("観測手簿2.pdf");
    resultFile("成果表.pdf");
    startImport();
    Result notebook;
    Result table = notebook;
    table.name = "成果表";
    table.file = "成果表.pdf";
    Result otherGrade = notebook;
    otherGrade.grade = "12";
    otherGrade.file = "観測手簿2.pdf";
    Result again = notebook;
    // Only the letter case differs from the file on disk. It must resolve to the file already
    // registered, while the report tree takes over the spelling given last.
    again.file = "観測手簿1.PDF";
    read({exchangeFile("A.xml", location("1", "本町地区") + result(notebook) + result(table) + result(otherGrade) + result(again))});

    std::vector<std::string> subClasses;
    // The sub-class name alone cannot tell the records apart, as both start from 基準点測量細区分. The
    // import adds A and B, and grades 11 and 12 show which is which.
    for (brisco::IPelna* record : records(SUBCLASS))
        subClasses.push_back(special(record, 1073) + "/" + special(record, 1076) + "/" + special(record, 1094));
    EXPECT_EQ(subClasses, (std::vector<std::string>{"基準点測量細区分A/1/11", "基準点測量細区分B/1/12"}))
        << "one record per combination of sub-class, location and grade, told apart by the suffix";
    std::vector<std::string> resultNames;
    for (brisco::IPelna* record : records(RESULT_NAME))
        resultNames.push_back(special(record, 1089));
    // 観測手簿 appears under both grades and so twice. 成果表 is kept as another record type and is
    // checked separately below.
    EXPECT_EQ(resultNames, (std::vector<std::string>{"観測手簿", "観測手簿"})) << "one per sub-class folder";
    ASSERT_EQ(records(RESULT_DATA).size(), 1u);
    EXPECT_EQ(special(records(RESULT_DATA)[0], 1089), "成果表");
    std::vector<std::string> files;
    std::set<brisco::IPelna*> seenFiles;
    for (brisco::IPelna* object : objects()) {
        // An object can show more than once in the tree, so the set lets it through just the first
        // time. Only real files directly below a virtual file count, which leaves out the
        // project's other files, and every link on the way may be null.
        if (seenFiles.insert(object).second && object->hasRole(brisco::ROLE_REALFILE) && object->getTreeMainRef() && object->getTreeMainRef()->getParentNode() &&
            object->getTreeMainRef()->getParentNode()->getReference() &&
            object->getTreeMainRef()->getParentNode()->getReference()->hasRole(brisco::ROLE_VIRTUALFILE))
            files.push_back(object->getTreeMainRef()->getParentNode()->getReference()->getName() + ":" +
                            fs::path(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath())
                                .filename()
                                .string());
    }
    EXPECT_EQ(files.size(), 3u) << "the file given again in other letter case is not registered twice";
    // Grades 11 and 12 appear as 1等基準点 and 2等基準点. The fourth result adds no line; it only changes
    // the file name shown in the first entry.
    EXPECT_EQ(reportTree(), (std::vector<std::string>{
                                "区域名 本町地区 VIRTUAL",
                                "  測量区分名 基準点測量 VIRTUAL",
                                "    等級精度名 等級：1等基準点 VIRTUAL",
                                "      成果種類名 観測手簿 VIRTUAL",
                                "        成果ファイル名 観測手簿1.PDF FILE",
                                "      成果種類名 成果表 VIRTUAL",
                                "        成果ファイル名 成果表.pdf FILE",
                                "    等級精度名 等級：2等基準点 VIRTUAL",
                                "      成果種類名 観測手簿 VIRTUAL",
                                "        成果ファイル名 観測手簿2.pdf FILE",
                            }));
    EXPECT_TRUE(errors().empty()) << (errors().empty() ? "" : errors()[0].kind + " " + errors()[0].remarks);
}

// Each case must stop before a sub-class or result name record exists and leave exactly one row.
// The named result file does not exist either, but the refusal comes first, so no second row
// appears.
TEST_F(SurveyImportResults, refusedResultsAreLoggedAndCreateNothing)
{
    startImport();
    struct Case {
        const char* what;
        Result result;
        const char* kind;
        const char* item;
        std::string remarks;
    };
    // Starts from the accepted default result and applies one change, so the field changed is what
    // causes the refusal.
    auto with = [](auto change) {
        Result r;
        change(r);
        return r;
    };
    // The rows keep two situations apart: a sub-class that belongs to another kind is 関連付けエラー,
    // while one found nowhere is 不明なエラー. The same holds for a kind the guideline lacks and a kind
    // whose folder is absent.
    const Case cases[] = {
        {"no such location", with([](Result& r) { r.location = "7"; }), "関連付けエラー", "測量区域No", "7"},
        {"a class of no kind", with([](Result& r) { r.kind = "未知の測量"; }), "要領の不整合エラー", "測量区分",
         "取込み先の要領が一致していません。測量区分[未知の測量]の取込みをキャンセルしました。"},
        {"a class without its folder", with([](Result& r) { r.kind = "水準測量"; r.subClass = "水準測量細区分"; }),
         "不明なエラー", "測量区分", "測量細区分を登録する規定フォルダがみつかりません。"},
        {"a sub-class of another kind", with([](Result& r) { r.subClass = "水準基標測量"; }), "関連付けエラー",
         "測量細区分", "水準基標測量"},
        {"a sub-class of none", with([](Result& r) { r.subClass = "謎の細区分"; }), "不明なエラー", "測量細区分", "謎の細区分"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The model is shared by all cases and its rows add up, so each case is measured against
        // the count before it.
        const std::size_t before = errors().size();
        // Location 1 is in every file: created by the first, found again by the others. Only the
        // case about location 7 lacks the location it refers to.
        read({exchangeFile("A.xml", location("1") + result(c.result))});
        EXPECT_TRUE(records(SUBCLASS).empty());
        EXPECT_TRUE(records(RESULT_NAME).empty());
        const std::vector<survimport::ERROR_INFO> rows = errors();
        ASSERT_EQ(rows.size(), before + 1);
        EXPECT_EQ(rows.back().kind, c.kind);
        EXPECT_EQ(rows.back().item, c.item);
        EXPECT_EQ(rows.back().remarks, c.remarks);
    }
}

TEST_F(SurveyImportResults, aResultNameOfNoClassOrOfTheOtherFolderIsLoggedAndTheGradeIsOnlyNoted)
{
    startImport();
    Result ungraded;
    // The level is empty by default, so clearing the grade leaves the result with neither, which
    // gives the information row but does not stop the import.
    ungraded.grade.clear();
    Result unknownName;
    unknownName.name = "謎の成果";
    Result otherKindName;
    otherKindName.name = "地形図";
    read({exchangeFile("A.xml", location("1") + result(ungraded) + result(unknownName) + result(otherKindName))});
    std::vector<std::string> rows;
    for (const survimport::ERROR_INFO& row : errors())
        rows.push_back(row.kind + "|" + row.item + "|" + row.remarks);
    // Just the first two rows are fixed, in the order of the results in the file.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], "情報:その他|等級精度|等級精度として、「等級」か「地図情報レベル」の何れも入力されていません。");
    EXPECT_EQ(rows[1], "警告:成果種類未定義エラー|測量成果名称|謎の成果");
    // The unknown name and 地形図, which belongs elsewhere, create no record, so the one counted is
    // that of the ungraded result.
    EXPECT_EQ(records(RESULT_NAME).size(), 1u) << "the ungraded result is still imported";
}

TEST_F(SurveyImportResults, aResultFileOutsideTheLoadFolderIsNotTaken)
{
    // The file exists, so the refusal comes from its place outside the load folder and not from a
    // missing file.
    const fs::path outside = writeDeliverablePdf(home / "secret.pdf");
    startImport();
    Result r;
    r.file = "../secret.pdf";
    read({exchangeFile("A.xml", location("1") + result(r))});
    for (brisco::IPelna* object : objects()) {
        EXPECT_FALSE(object->hasRole(brisco::ROLE_REALFILE) && object->getName().find("secret") != std::string::npos);
    }
    const std::vector<survimport::ERROR_INFO> rows = errors();
    // A single row: the refused file adds no further error for the result that named it. The row
    // repeats the name as the exchange file gave it.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].item, "測量成果ファイル名");
    EXPECT_EQ(rows[0].remarks, "../secret.pdf");
}

// A result file named plainly that is a link in the load folder is taken as what it leads to:
// into the folder it is registered, out of it it is refused as any other name that leads out.
TEST_F(SurveyImportResults, aResultFileThatIsALinkIsTakenOnlyWhenItLeadsIntoTheLoadFolder)
{
    const fs::path outside = writeDeliverablePdf(home / "secret.pdf");
    fs::create_directories(home / "exchange" / "sub");
    const fs::path inside = writeDeliverablePdf(home / "exchange" / "sub" / "本物.pdf");
    // The first argument is the target, the second the link. Both links lie in the load folder
    // under plain names, so only following them tells the two apart.
    fs::create_symlink(outside, home / "exchange" / "外.pdf");
    fs::create_symlink(inside, home / "exchange" / "内.pdf");
    resultFile("観測手簿1.pdf");
    startImport();
    Result out;
    out.file = "外.pdf";
    // The three results have grades 11, 12 and 13 and so go to separate sub-class records; the
    // refused file cannot affect the other two.
    Result in;
    in.file = "内.pdf";
    in.grade = "12";
    Result plain;
    plain.grade = "13";
    read({exchangeFile("A.xml", location("1") + result(out) + result(in) + result(plain))});
    // Collects the names of the paths the project holds. The accepted link appears under its
    // target's name, 本物.pdf.
    std::set<std::string> registered;
    for (brisco::IPelna* object : objects()) {
        if (object->hasRole(brisco::ROLE_REALFILE))
            registered.insert(fs::path(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath())
                                  .filename()
                                  .string());
    }
    EXPECT_EQ(registered.count("secret.pdf"), 0u);
    EXPECT_EQ(registered.count("外.pdf"), 0u);
    EXPECT_EQ(registered.count("本物.pdf"), 1u) << "the link into the folder is taken as its file";
    EXPECT_EQ(registered.count("観測手簿1.pdf"), 1u);
    const std::vector<survimport::ERROR_INFO> rows = errors();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].item, "測量成果ファイル名");
    EXPECT_EQ(rows[0].remarks, "外.pdf");
}

// The load folder is resolved once for the run; a folder that cannot be resolved (a link to
// itself) holds no result file, not even one named by its whole path.
TEST_F(SurveyImportResults, aLoadFolderThatCannotBeResolvedTakesNoResultFile)
{
    const fs::path outside = writeDeliverablePdf(home / "secret.pdf");
    // A link to itself can never be followed to an end, so resolving it yields an error and no
    // folder.
    fs::create_symlink(home / "loop", home / "loop");
    startImport();
    // Set before the first file is read, since the folder is resolved once for the run. The
    // exchange file stays readable, as read() gets its whole path.
    model->SetLoadPath((home / "loop").string());
    Result r;
    // An absolute path, which needs no load folder to be found on disk. It must still be refused,
    // because nothing can be shown to lie in an unresolved folder.
    r.file = outside.string();
    read({exchangeFile("A.xml", location("1") + result(r))});
    for (brisco::IPelna* object : objects())
        EXPECT_FALSE(object->hasRole(brisco::ROLE_REALFILE) && object->getName().find("secret") != std::string::npos);
    const std::vector<survimport::ERROR_INFO> rows = errors();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].item, "測量成果ファイル名");
    EXPECT_EQ(rows[0].remarks, outside.string());
}

// What the import reads of its class master stands for the master as it is: a class master that
// goes away during the run ends the next result's resolution without a row and creates nothing.
TEST_F(SurveyImportResults, aClassMasterThatGoesAwayDuringTheRunIsSeenAtTheNextResult)
{
    resultFile("観測手簿1.pdf");
    resultFile("観測手簿2.pdf");
    startImport();
    // The first result succeeds and makes the model read the class master, so there is something
    // it could wrongly keep using after the unload.
    read({exchangeFile("A.xml", location("1") + result(Result{}))});
    ASSERT_TRUE(errors().empty());
    const std::size_t subClasses = records(SUBCLASS).size();
    ASSERT_EQ(subClasses, 1u);
    masters()->unloadMaster({PRODUCT, 110});
    Result other;
    // Grade 12 would need a sub-class record of its own. With the earlier grade the existing
    // record might be found again, and the unchanged count would prove nothing.
    other.grade = "12";
    other.file = "観測手簿2.pdf";
    read({exchangeFile("B.xml", result(other))});
    EXPECT_EQ(records(SUBCLASS).size(), subClasses) << "no sub-class record without the class master";
    EXPECT_TRUE(errors().empty());
}

TEST_F(SurveyImportResults, aTruncatedOrHostileFileImportsNothingOfItself)
{
    startImport();
    const fs::path folder = home / "exchange";
    // The location's number is complete and only its name breaks off. Still no location may be
    // created from it.
    std::ofstream(folder / "TRUNC.xml") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SurveyExchangeData version=\"2003_06_18\">"
                                           "<SURVEY><測量場所情報><測量区域番号>1</測量区域番号><測量区域名>途中";
    // An entity that would pull another file of the machine into the location's name.
    const fs::path secret = home / "secret.txt";
    std::ofstream(secret) << "secret";
    // The entity stands in the location number. Whatever it reads as, no location may be created
    // and no row may repeat the file's text.
    std::ofstream(folder / "ENTITY.xml")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE SurveyExchangeData [<!ENTITY ext SYSTEM \"file://" << secret.string()
        << "\">]>\n<SurveyExchangeData version=\"2003_06_18\"><softInfo><soft_name>S</soft_name><soft_version>1</soft_version>"
           "</softInfo><SURVEY><測量場所情報><測量区域番号>&ext;</測量区域番号></測量場所情報></SURVEY></SurveyExchangeData>";
    read({(folder / "TRUNC.xml").string(), (folder / "ENTITY.xml").string()});
    EXPECT_TRUE(records(LOCATION).empty());
    EXPECT_FALSE(model->IsValidateStack()) << "no command ran";
    EXPECT_FALSE(model->IsExchangeValidate());
    const std::vector<survimport::ERROR_INFO> rows = errors();
    // Only the first row is fixed, that of the truncated file; the other file may add rows of its
    // own, and all of them are searched below.
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].fileName, (folder / "TRUNC.xml").string());
    EXPECT_EQ(rows[0].kind, "XML構造エラー");
    for (const survimport::ERROR_INFO& row : rows) {
        EXPECT_EQ(row.remarks.find("secret"), std::string::npos);
    }
}

TEST_F(SurveyImportResults, cancelLeavesTheTreeTheRecordsAndTheFilesOnDiskAsTheyWere)
{
    ASSERT_NE(first(SURVEY_FOLDER), nullptr);
    resultFile("観測手簿1.pdf");
    resultFile("成果表.pdf");
    Result notebook;
    Result table = notebook;
    table.name = "成果表";
    table.file = "成果表.pdf";
    Result second = notebook;
    second.location = "2";
    const std::string file =
        exchangeFile("A.xml", location("1", "本町地区") + location("2") + result(notebook) + result(table) + result(second));
    // Taken after all input files are written, since every file below the home counts, and before
    // startImport(), while the undo count is still that of the application's stack.
    const ProjectState before = state();
    startImport();
    read({file});
    // Makes sure there is something to cancel: two locations, and two sub-class records because
    // the first two results share location 1 and grade 11 while the third goes to location 2.
    ASSERT_EQ(records(LOCATION).size(), 2u);
    ASSERT_EQ(records(SUBCLASS).size(), 2u);
    ASSERT_NE(state().tree, before.tree);
    EXPECT_TRUE(model->stackCancel());
    // The model has to go before the second state is taken, so that the undo count is again read
    // from the application's stack.
    endImport();
    settle();
    const ProjectState after = state();
    EXPECT_EQ(after.tree, before.tree);
    EXPECT_EQ(after.undo, before.undo);
    // Lists the differences by name instead of comparing the maps, so a failure shows which file
    // is concerned: "+" for a new one or another size, "-" for one that is gone.
    std::vector<std::string> changed;
    for (const auto& [file, size] : after.files) {
        if (!before.files.contains(file) || before.files.at(file) != size)
            changed.push_back("+" + file);
    }
    for (const auto& [file, size] : before.files) {
        if (!after.files.contains(file))
            changed.push_back("-" + file);
    }
    EXPECT_EQ(changed, std::vector<std::string>{}) << "the files on disk as before";
}

}  // namespace importresults
