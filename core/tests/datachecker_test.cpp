// The data checker over a small project: the findings of a whole run, and
// the single checks that modules combine.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <tuple>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/rules/checkdata.h"
#include "core/rules/datacheckpxdoperator.h"
#include "core/rules/idatachecker.h"
#include "core/masters/schemaversions.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "checkfixture.h"
#include "interfaces/verikit/verikit.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace checktest;

namespace {

// A checker as a guideline module writes one: one object a step, the
// value checks, the file, the file name, the serial number, a number
// range and the code files.
class StepChecker : public IDataChecker {
public:
    // The targets are taken by value, so the caller's list survives the run. An empty list gives a
    // checker for calling single checks directly.
    StepChecker(IRule* rule, std::list<IPelna*> targets) : IDataChecker(rule) { m_targets = std::move(targets); }

    // First and next call do the same step, so the first call already handles the first target.
    bool checkData() override { return step(); }
    bool checkNextData() override { return step(); }
    // The three maps are made empty on first request and live as long as the checker. Duplicates
    // are therefore found per object type and across all steps of one checker, but not between two
    // checkers.
    KeyMap& getSerialMap(unsigned typeId) override { return m_serials[typeId]; }
    KeyMap& getFileMap(unsigned typeId) override { return m_files[typeId]; }
    KeyMap& getFileNameMap(unsigned typeId) override { return m_names[typeId]; }

    using IDataChecker::checkXmlData;
    using IDataChecker::getXmlDataRole;
    // Checks that take only an element name, such as checkNumRange, read the current object. Tests
    // that call them without a step have to set it first.
    void setCurrent(IPelna* object) { m_currentObject = object; }

private:
    // Takes one target off the front and runs the checks on it. True means that an object was
    // handled, not that it passed; false means the list was empty.
    bool step()
    {
        // Findings last for one step only, so a caller has to read them before asking for the next
        // object.
        m_results.clear();
        if (m_targets.empty())
            return false;
        m_currentObject = m_targets.front();
        m_targets.pop_front();
        // The order of these calls is the order of the findings within a record. Record f, for
        // instance, gets its date finding from here before the page range finding of
        // checkNumRange.
        checkXmlData(m_currentObject);
        checkFileExist(m_currentObject);
        checkOverLapFileName(m_currentObject);
        checkSerialHeadZero(m_currentObject);
        // The 3 is the width of the limits in the message, which reads 001～500 for 1 and 500.
        checkNumRange("頁数", 1, 500, 3, false);
        checkDataByCodeFile();
        return true;
    }

    std::map<unsigned, KeyMap> m_serials, m_files, m_names;
};

using Row = std::tuple<std::string, std::string, std::string, std::string, std::string, unsigned>;

// The expected text comes from the check function itself, so the table of findings holds whatever
// the wording is. The value must really fail, or the helper reports a test failure.
std::string lengthMessage(const std::string& value, unsigned length)
{
    std::string message;
    EXPECT_FALSE(CheckDataLenChar(value, length, message));
    return message;
}

std::string kindMessage(const std::string& value, unsigned kind)
{
    std::string message;
    EXPECT_FALSE(CheckDataExpChar(value, kind, message));
    return message;
}

std::string prohibitedMessage(const std::string& value)
{
    std::string message;
    EXPECT_FALSE(CheckProhibitionChar(value, message));
    return message;
}

std::string dateMessage(const std::string& value)
{
    std::string message;
    EXPECT_FALSE(CheckDateTime(value, message));
    return message;
}

class DataCheckerTest : public CheckProduct {
protected:
    // Makes a report that would pass, then lets the given values replace the defaults. A record
    // that names no file name keeps REPORT01.PDF and so collides with the others that keep it.
    IPelna* record(const std::string& label, const std::map<std::string, std::string>& values)
    {
        IPelna* object = report(label + ".pdf", folderNode);
        // Findings are later named by this label, looked up by object ID.
        labels[object->getID()] = label;
        std::map<std::string, std::string> all = {{"報告書名", "報告書類一"}, {"通し番号", "1"},
                                                  {"ファイル名", "REPORT01.PDF"}};
        for (const auto& [name, value] : values)
            all[name] = value;
        for (const auto& [name, value] : all)
            set(object, name, value);
        // The run visits the records in the order in which they were made.
        targets.push_back(object);
        return object;
    }

    // Runs the checker as the data-check worker does and names each finding's object.
    std::vector<Row> run(IDataChecker& checker)
    {
        std::vector<Row> rows;
        // Results and current object are read inside the loop body, because the next step clears
        // the first and replaces the second.
        for (bool more = checker.checkData(); more; more = checker.checkNextData()) {
            for (const CheckResult& result : checker.getCheckResults())
                rows.emplace_back(labels[checker.getCurrentObject()->getID()], result.kind, result.message,
                                  result.item, result.mark, result.repeatIndex);
        }
        return rows;
    }

    // Casting to a reference throws when the role is of another class, so a wrong record ends the
    // test instead of handing on a null pointer.
    PelnaXmlData& data(IPelna* object) { return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)); }

    std::map<unsigned, std::string> labels;
    std::list<IPelna*> targets;
};

TEST_F(DataCheckerTest, RunOverProjectGivesTheExpectedFindings)
{
    // Fills the optional elements with valid values and must not appear among the findings. It
    // also claims REPORT01.PDF and serial number 1 first.
    record("a", {{"略称", "ABC"}, {"作成日", "2004-06-01"}, {"頁数", "10"}, {"水系コード", "0101"}});
    record("b", {{"報告書名", ""}, {"通し番号", "2"}, {"ファイル名", "REPORT02.PDF"}});
    record("c", {{"略称", "ABCDEFGHI"}, {"通し番号", "3"}, {"ファイル名", "REPORT03.PDF"}});
    // Half-width katakana breaks two rules at once, the kind of characters and the prohibited
    // ones, hence two findings for one value. The full-width ＡＢ breaks only the first.
    record("d", {{"報告書名", "ﾎｳｺｸ"}, {"略称", "ＡＢ"}, {"通し番号", "4"}, {"ファイル名", "REPORT04.PDF"}});
    // 𠮷 lies outside the Basic Multilingual Plane, so it needs four bytes in UTF-8 and a surrogate
    // pair in UTF-16.
    record("e", {{"報告書名", "報告𠮷"}, {"通し番号", "5"}, {"ファイル名", "REPORT05.PDF"}});
    record("f", {{"作成日", "2004-02-30"}, {"頁数", "600"}, {"通し番号", "6"}, {"ファイル名", "REPORT06.PDF"}});
    record("g", {{"水系コード", "0199"}, {"通し番号", "7"}, {"ファイル名", "REPORT07.PDF"}});
    // Keeps the default file name that record a already uses. Only the later of the two is
    // reported.
    record("h", {{"通し番号", "8"}});
    record("i", {{"通し番号", "09"}, {"ファイル名", "REPORT09.PDF"}});
    IPelna* gone = record("j", {{"通し番号", "10"}, {"ファイル名", "REPORT10.PDF"}});
    IPelna* keywords = record("k", {{"通し番号", "11"}, {"ファイル名", "REPORT11.PDF"}});
    // Only the second keyword exceeds the limit of 6, so the finding must carry repeat index 1 and
    // not 0.
    ASSERT_TRUE(data(keywords).setData("キーワード", std::list<std::string>{"短い", "長すぎるキーワード"}));
    // The file goes after the record was registered, so the record still holds its path while
    // nothing is there.
    fs::remove(files / "j.pdf");
    (void)gone;

    StepChecker checker(&rule, targets);
    // Rows stand in the order of the records, and within a record in the order of the checks in
    // step(). Comparing whole lists also catches a finding too many, such as one for record a.
    const std::vector<Row> expected = {
        {"b", "入力必須", "必須項目に入力されていません。", "報告書名", "×", 0},
        {"c", "データ長", lengthMessage("ABCDEFGHI", 8), "略称", "×", 0},
        {"d", "データ表現", kindMessage("ﾎｳｺｸ", 4), "報告書名", "×", 0},
        {"d", "禁則文字", prohibitedMessage("ﾎｳｺｸ"), "報告書名", "×", 0},
        {"d", "データ表現", kindMessage("ＡＢ", 2), "略称", "×", 0},
        {"e", "データ表現", kindMessage("報告𠮷", 4), "報告書名", "×", 0},
        {"e", "禁則文字", prohibitedMessage("報告𠮷"), "報告書名", "×", 0},
        {"f", "日付", dateMessage("2004-02-30"), "作成日", "×", 0},
        {"f", "データ内容", "「頁数」は、001～500の値を記入しなければなりません。", "頁数", "×", 0},
        {"g", "データ内容", "「0199」は定義されていない値です。", "水系コード", "×", 0},
        {"h", "重複ファイル名", "ファイル名が重複してつけられています。", "", "×", 0},
        {"i", "データ内容", "先頭文字に0を付けてはいけません。", "シリアル番号", "×", 0},
        {"j", "ファイル整合", "登録時のパスにファイルがありません。", "", "×", 0},
        {"k", "データ長", lengthMessage("長すぎるキーワード", 6), "キーワード", "×", 1},
    };
    EXPECT_EQ(run(checker), expected);
}

TEST_F(DataCheckerTest, CheckableValuesCountRunsAndParents)
{
    IPelna* object = record("a", {});
    ASSERT_TRUE(data(object).setData("キーワード", std::list<std::string>{"x", "y", "z"}));
    auto* schema = data(object).getSchemaMaster();
    // Opened with false, since the walker only reads the schema; the tests that edit a master pass
    // true. initData has to succeed before the operator is used.
    SchemaMasterOperator op(schema, false);
    ASSERT_TRUE(op.initData());
    std::list<CheckData> entries;
    DataCheckPXDOperator walker(&data(object), op);
    const unsigned count = walker.getCheckData(entries);
    EXPECT_EQ(count, entries.size());
    // Collects the run numbers of the repeated element in the order met. Three values must give 0,
    // 1, 2.
    std::vector<unsigned> runs;
    std::string before;
    for (const CheckData& entry : entries) {
        if (entry.name == "キーワード") {
            runs.push_back(entry.run);
        } else if (entry.name == "通し番号") {
            // An element with a single value stays at run 0.
            EXPECT_EQ(entry.run, 0u);
        }
        EXPECT_NE(entry.name, "報告書ファイル") << "data type 0 is not checkable";
        EXPECT_EQ(entry.parentName, "報告書ファイル");
        EXPECT_EQ(entry.parentIndex, 0u);
        EXPECT_FALSE(entry.definition.isNull());
    }
    EXPECT_EQ(runs, (std::vector<unsigned>{0, 1, 2}));
}

TEST_F(DataCheckerTest, FreshFindingAndLookupBasics)
{
    CheckResult fresh;
    EXPECT_EQ(std::tie(fresh.objectID, fresh.number, fresh.repeatIndex, fresh.parentIndex),
              std::make_tuple(0u, 0u, 0u, 0u));
    EXPECT_TRUE(fresh.kind.empty() && fresh.message.empty() && fresh.item.empty() && fresh.mark.empty()
                && fresh.note.empty() && fresh.repeatParent.empty());

    StepChecker checker(&rule, {});
    // With no targets the step returns before it touches the current object.
    EXPECT_FALSE(checker.checkData());
    EXPECT_FALSE(checker.isResultFalse());
    EXPECT_FALSE(checker.findFile(""));
    EXPECT_TRUE(checker.findFile((masters / "conf" / "*.TXT").string()));
    EXPECT_FALSE(checker.isRepeatData(1));
    EXPECT_TRUE(checker.isRepeatData(2));
    EXPECT_TRUE(checker.isRepeatData(3));
    // No current object was set, and the lookup answers with an empty text.
    EXPECT_EQ(checker.getXmlData("報告書名"), "");
    std::vector<MasterData>* section = checker.getSectionInfo(T_REPORT);
    ASSERT_NE(section, nullptr);
    // Asking again returns the same vector, not a new copy.
    EXPECT_EQ(checker.getSectionInfo(T_REPORT), section);
    EXPECT_EQ(checker.getSectionInfo(T_PLAIN), nullptr);
    // An unknown element gives a null row, so callers test isNull() before they read a parameter.
    EXPECT_TRUE(checker.getSectionInfo(T_REPORT, "無い項目").isNull());
    EXPECT_FALSE(checker.getSectionInfo(T_REPORT, "略称").isNull());
}

// Each check makes its checker, which reads the type's schema and section through the object-type
// master: an edit of the master or its load again is seen by the next checker.
TEST_F(DataCheckerTest, SectionsFollowTheObjectTypeMasterFromOneCheckerToTheNext)
{
    using P = PelnaTypeMasterOperator;
    IMaster* types = fetchActiveManager<CommonMasterManager>(CommonMasterManager::MANAGER_ID)
                         ->getMaster({PRODUCT, MT_PELNATYPE});
    ASSERT_NE(types, nullptr);
    // Only the number of rows leaves the block below; the checker that handed out the section ends
    // with it.
    std::size_t rows = 0;
    {
        StepChecker first(&rule, {});
        ASSERT_NE(first.getSectionInfo(T_REPORT), nullptr);
        rows = first.getSectionInfo(T_REPORT)->size();
    }
    struct Case {
        const char* step;
        const char* column;  // the column of T_REPORT's record set before the checks; null: none
        unsigned value;
        bool section;  // the type has a section with rows
        bool element;  // its schema knows "略称"
    };
    // The rows build on one another, because an edit stays in the master until a later row undoes
    // it: schema 1 to 0 and back, then section 2 to 9 and back. Section 9 shows that the two
    // lookups are separate: no section comes back, yet the element is still found through the
    // schema.
    const Case cases[] = {
        {"as loaded", nullptr, 0, true, true},
        {"no schema", P::PRT_SCHEMAID, 0, false, false},
        {"its schema again", P::PRT_SCHEMAID, 1, true, true},
        {"a section without rows", P::PRT_SCHEMASECTIONID, 9, false, true},
        {"its section again", P::PRT_SCHEMASECTIONID, 2, true, true},
    };
    for (const Case& c : cases) {
        if (c.column) {
            // The editor ends with this block, before the next checker is made.
            P editor(types, true);
            ASSERT_TRUE(editor.initData()) << c.step;
            ASSERT_TRUE(editor.getPelnaType(T_REPORT).setParam(c.column, MasterItem(c.value))) << c.step;
        }
        StepChecker checker(&rule, {});
        std::vector<MasterData>* section = checker.getSectionInfo(T_REPORT);
        // A type without schema or without rows gives a null pointer, not an empty vector.
        EXPECT_EQ(section != nullptr, c.section) << c.step;
        if (section) {
            EXPECT_EQ(section->size(), rows) << c.step;
        }
        EXPECT_EQ(!checker.getSectionInfo(T_REPORT, "略称").isNull(), c.element) << c.step;
        // The other types stay as they were.
        EXPECT_NE(checker.getSectionInfo(T_OTHER), nullptr) << c.step;
        EXPECT_EQ(checker.getSectionInfo(T_PLAIN), nullptr) << c.step;
    }
    {
        // Takes the schema away once more without saving, so that only the load from the file can
        // bring it back.
        P editor(types, true);
        ASSERT_TRUE(editor.initData());
        ASSERT_TRUE(editor.getPelnaType(T_REPORT).setParam(P::PRT_SCHEMAID, MasterItem(0u)));
    }
    EXPECT_EQ(StepChecker(&rule, {}).getSectionInfo(T_REPORT), nullptr);
    // Loaded again from its file, which still holds the type's schema and section.
    ASSERT_TRUE(types->load(types->getPath(), true));
    // Needs a new checker, since the promise holds from one checker to the next and not for one
    // already in use.
    StepChecker reloaded(&rule, {});
    ASSERT_NE(reloaded.getSectionInfo(T_REPORT), nullptr);
    EXPECT_EQ(reloaded.getSectionInfo(T_REPORT)->size(), rows);
    EXPECT_FALSE(reloaded.getSectionInfo(T_REPORT, "略称").isNull());
    // An unknown type has neither.
    EXPECT_EQ(reloaded.getSectionInfo(12345), nullptr);
    EXPECT_TRUE(reloaded.getSectionInfo(12345, "略称").isNull());
}

// The row of an element follows edits of the schema master from one checker to the next: a row
// changed, a row renamed, and the master loaded again from its file.
TEST_F(DataCheckerTest, ElementRowsFollowTheSchemaMasterFromOneCheckerToTheNext)
{
    using S = SchemaMasterOperator;
    SchemaVersions* schema = fetchActiveManager<SchemaMasterManager>(SchemaMasterManager::MANAGER_ID)->getSchema(1);
    ASSERT_NE(schema, nullptr);
    // Makes a new checker for each question, so no answer can come from what an earlier checker
    // remembered.
    auto length = [&](const char* element) {
        const MasterData row = StepChecker(&rule, {}).getSectionInfo(T_REPORT, element);
        return row.isNull() ? std::string("none") : row.getParam(S::SCM_DATALENGTH).toString();
    };
    const std::string loaded = length("略称");
    ASSERT_NE(loaded, "none");
    struct Case {
        const char* step;
        const char* column;  // the column of the row of `row` set before the checks
        const char* row;
        const char* value;
        const char* element;  // the element asked for
        std::string length;   // its data length, "none" without a row
    };
    // Order matters here too. The length 7 is set under 略称, moves with the row when it is renamed
    // to 略号, and is still 7 when the old name returns. While the row is renamed, the old name must
    // find nothing.
    const Case cases[] = {
        {"as loaded", nullptr, nullptr, nullptr, "略称", loaded},
        {"a length changed", S::SCM_DATALENGTH, "略称", "7", "略称", "7"},
        {"renamed", S::SCM_NAME, "略称", "略号", "略称", "none"},
        {"by its new name", nullptr, nullptr, nullptr, "略号", "7"},
        {"its name again", S::SCM_NAME, "略号", "略称", "略称", "7"},
    };
    for (const Case& c : cases) {
        if (c.column) {
            // Edits the current version in memory only; the file keeps the loaded length.
            S editor(schema->getCurVersion(), true);
            ASSERT_TRUE(editor.initData()) << c.step;
            MasterData row = editor.getElement(c.row);
            ASSERT_FALSE(row.isNull()) << c.step;
            ASSERT_TRUE(row.setParam(c.column, MasterItem(c.value))) << c.step;
        }
        EXPECT_EQ(length(c.element), c.length) << c.step;
    }
    // Reading the file again drops the edits above, so the length is the first one and no longer
    // 7.
    ASSERT_TRUE(schema->getCurVersion()->load(schema->getCurVersion()->getPath(), true));
    EXPECT_EQ(length("略称"), loaded) << "loaded again from its file";
}

TEST_F(DataCheckerTest, OnlyStarAndQuestionMarkAreWildcardsInAFileSearch)
{
    const fs::path folder = root / "search";
    fs::create_directories(folder);
    for (const char* name : {"a[1].txt", "b1.txt"})
        std::ofstream(folder / name) << "x";
    struct Case {
        const char* name;
        bool found;
    };
    // With brackets read as a character set, "b[1].txt" and "b[a-z1].txt" would both match the
    // existing b1.txt. They must not be found, while "a[1].txt" is found by its literal name and
    // "a[?].txt" by the question mark between literal brackets.
    const Case cases[] = {{"a[1].txt", true}, {"b[1].txt", false}, {"b[a-z1].txt", false}, {"a*.txt", true},
                          {"?1.txt", true},   {"a[?].txt", true},  {"c*.txt", false}};
    StepChecker checker(&rule, {});
    for (const Case& c : cases)
        EXPECT_EQ(checker.findFile((folder / c.name).string()), c.found) << c.name;
}

TEST_F(DataCheckerTest, RequiredValueOfRecordReadFromImage)
{
    StepChecker checker(&rule, {});
    IPelna* registered = record("a", {});
    // Input form 2: the system fills it in, so only a record read from an image must have it.
    EXPECT_TRUE(checker.checkRequired(registered, "", "ファイル名", 1, 2));
    // Input form 0 is the user's to fill in, so an empty value is a finding even for a registered
    // record.
    EXPECT_FALSE(checker.checkRequired(registered, "", "報告書名", 1, 0));
    // Created directly, without the fixture's report(), so this object has no real file behind it
    // and counts as read from an image.
    IPelna* read = objects->create({PRODUCT, T_REPORT, 0x71}, 0);
    hierarchy->appendChild(read, folderNode);
    EXPECT_FALSE(checker.checkRequired(read, "", "ファイル名", 1, 2));
    // Single checks add to the findings and do not clear them: index 0 is 報告書名 of the registered
    // record, index 1 the file name of the one read.
    ASSERT_EQ(checker.getCheckResults().size(), 2u);
    EXPECT_EQ(checker.getCheckResults()[1].item, "ファイル名");
}

TEST_F(DataCheckerTest, FileNameFormatOfRecordReadFromImage)
{
    IPelna* read = objects->create({PRODUCT, T_REPORT, 0x71}, 0);
    hierarchy->appendChild(read, folderNode);
    set(read, "ファイル名", "BAD01.PDF");
    StepChecker checker(&rule, {});
    // True says that the element was found and checked, not that its value is good; the finding is
    // in the results.
    EXPECT_TRUE(checker.checkXmlData(read, "ファイル名"));
    ASSERT_EQ(checker.getCheckResults().size(), 1u);
    EXPECT_EQ(checker.getCheckResults()[0].kind, "ファイル命名規則");
    // The same bad name gives a finding without an item here, but one that names the element for
    // the registered record below.
    EXPECT_EQ(checker.getCheckResults()[0].item, "");

    IPelna* registered = record("a", {{"ファイル名", "BAD01.PDF"}});
    // A second checker starts with no findings, so the count of 1 below belongs to the registered
    // record alone.
    StepChecker second(&rule, {});
    EXPECT_TRUE(second.checkXmlData(registered, "ファイル名"));
    ASSERT_EQ(second.getCheckResults().size(), 1u);
    EXPECT_EQ(second.getCheckResults()[0].kind, "入力書式");
    EXPECT_EQ(second.getCheckResults()[0].item, "ファイル名");
}

TEST_F(DataCheckerTest, OneElementOfRepeatedValuesAndUnknownElement)
{
    IPelna* object = record("a", {});
    // The first and third values have eight characters each and are over the limit of 6, while the
    // middle one fits. The findings must skip index 1.
    ASSERT_TRUE(data(object).setData("キーワード", std::list<std::string>{"長すぎる値その一", "可", "長すぎる値その三"}));
    StepChecker checker(&rule, {});
    EXPECT_TRUE(checker.checkXmlData(object, "キーワード"));
    // checkXmlData sets the current object itself, so setCurrent was not needed.
    EXPECT_EQ(checker.getCurrentObject(), object);
    std::vector<unsigned> indexes;
    for (const CheckResult& result : checker.getCheckResults())
        indexes.push_back(result.repeatIndex);
    EXPECT_EQ(indexes, (std::vector<unsigned>{0, 2}));
    // False means that the record's schema has no such element.
    EXPECT_FALSE(checker.checkXmlData(object, "無い項目"));
}

TEST_F(DataCheckerTest, NumberRangeAndOrder)
{
    IPelna* object = record("a", {{"頁数", "-5"}, {"通し番号", "7"}});
    StepChecker checker(&rule, {});
    // Without a current object there is no value to read, so the check returns false and adds
    // nothing.
    EXPECT_FALSE(checker.checkNumRange("頁数", 0, 10, 2, true));
    checker.setCurrent(object);
    // With the last argument true, -5 is let through although it lies below 0. With false, the
    // same value and limits give a finding, and the return value is still true.
    EXPECT_TRUE(checker.checkNumRange("頁数", 0, 10, 2, true));
    EXPECT_TRUE(checker.getCheckResults().empty());
    EXPECT_TRUE(checker.checkNumRange("頁数", 0, 10, 2, false));
    ASSERT_EQ(checker.getCheckResults().size(), 1u);
    EXPECT_EQ(checker.getCheckResults()[0].message, "「頁数」は、00～10の値を記入しなければなりません。");
    // Comparing an element with itself shows that equal values are in order: 7 against 7 passes.
    EXPECT_TRUE(checker.checkNumCompare("通し番号", "通し番号", false));
    // The second element must not be below the first. -5 against 7 fails, and the finding names
    // the second element.
    EXPECT_FALSE(checker.checkNumCompare("通し番号", "頁数", false));
    EXPECT_EQ(checker.getCheckResults().back().message, "頁数は通し番号より大きい値でなければいけません。");
    EXPECT_EQ(checker.getCheckResults().back().item, "頁数");
    EXPECT_TRUE(checker.checkNumCompare2("a", "b", 3, 3, true));
}

TEST_F(DataCheckerTest, DuplicatesCountPerObjectType)
{
    // Three records share one file path, two of them under the same type.
    IPelna* first = report("same.pdf", folderNode);
    IPelna* second = report("same.pdf", folderNode);
    IPelna* otherType = report("same.pdf", folderNode, T_OTHER);
    StepChecker checker(&rule, {});
    EXPECT_TRUE(checker.checkOverLapFile(first));
    // The other type has its own map, so the path is new there. Only the second T_REPORT record
    // finds its key taken.
    EXPECT_TRUE(checker.checkOverLapFile(otherType));
    EXPECT_FALSE(checker.checkOverLapFile(second));
    ASSERT_EQ(checker.getCheckResults().size(), 1u);
    EXPECT_EQ(checker.getCheckResults()[0].kind, "重複ファイル");
    // An empty serial number is no key and no finding.
    EXPECT_FALSE(checker.checkOverLapSerial(first));
    // False without a finding: with no serial number there is nothing to judge, so the return
    // value alone does not mean an error.
    EXPECT_FALSE(checker.checkSerialHeadZero(first));
    EXPECT_EQ(checker.getCheckResults().size(), 1u);
    set(first, "通し番号", "10");
    // Only a leading zero counts, so 10 passes.
    EXPECT_TRUE(checker.checkSerialHeadZero(first));
}

// The serial number's element is asked for twice a record; a schema loaded again gives the new one.
TEST_F(DataCheckerTest, SerialNumberFollowsTheSchemaLoadedAgain)
{
    IPelna* object = record("a", {{"通し番号", "07"}, {"頁数", "12"}});
    StepChecker checker(&rule, {});
    EXPECT_FALSE(checker.checkSerialHeadZero(object));
    // The repeat must give a second finding, also when the checker has kept the element from the
    // first call.
    EXPECT_FALSE(checker.checkSerialHeadZero(object));
    ASSERT_EQ(checker.getCheckResults().size(), 2u);

    const fs::path schemaFile = masters / "schema" / "CHK" / "V100" / "SCHEMAMST.XML";
    std::string schema = readText(schemaFile);
    // The value 10 in スペシャル is what marks an element as the serial number. The test moves this
    // mark from 通し番号 to 頁数.
    const std::string serial = "<表現>1</表現><スペシャル>10</スペシャル>";
    const std::string pages = "<項目名>頁数</項目名>";
    ASSERT_NE(schema.find(serial), std::string::npos);
    schema.replace(schema.find(serial), serial.size(), "<表現>1</表現>");
    schema.replace(schema.find(pages), pages.size(), pages + "<スペシャル>10</スペシャル>");
    writeText(schemaFile, schema);
    // The file has to be written before this call, as the schemas are read from it again.
    freshSchemas();
    // The same checker now looks at the pages, 12, which have no leading zero; the old element
    // with 07 is no longer asked.
    EXPECT_TRUE(checker.checkSerialHeadZero(object)) << "the pages are the serial number now";
    EXPECT_EQ(checker.getCheckResults().size(), 2u);
}

// A check reads each element's rule once, and again when the schema is loaded again.
TEST_F(DataCheckerTest, ValueRulesFollowTheSchemaLoadedAgain)
{
    IPelna* first = record("a", {{"略称", "ABCDEFGHI"}});
    IPelna* second = record("b", {{"略称", "ABCDEFGHI"}, {"通し番号", "2"}, {"ファイル名", "REPORT02.PDF"}});
    StepChecker checker(&rule, {});
    checker.setCurrent(first);
    ASSERT_TRUE(checker.checkXmlData(first));
    ASSERT_TRUE(checker.checkXmlData(second));
    // ABCDEFGHI has nine bytes against a limit of 8, so both records add one finding.
    ASSERT_EQ(checker.getCheckResults().size(), 2u);

    const fs::path schemaFile = masters / "schema" / "CHK" / "V100" / "SCHEMAMST.XML";
    std::string schema = readText(schemaFile);
    const std::string shortName = "<項目名>略称</項目名>";
    // The search starts at the element's name, because other elements may have the same length and
    // the first match in the file could be one of theirs.
    const std::size_t at = schema.find("<データ長>8</データ長>", schema.find(shortName));
    ASSERT_NE(at, std::string::npos);
    schema.replace(at, std::string("<データ長>8</データ長>").size(), "<データ長>12</データ長>");
    writeText(schemaFile, schema);
    freshSchemas();
    checker.setCurrent(second);
    ASSERT_TRUE(checker.checkXmlData(second));
    // Nine bytes fit into 12, so the count stays at the two findings from before the reload.
    EXPECT_EQ(checker.getCheckResults().size(), 2u) << "12 bytes are allowed now";
    ASSERT_TRUE(checker.checkXmlData(first));
    EXPECT_EQ(checker.getCheckResults().size(), 2u);
}

TEST_F(DataCheckerTest, FileOfRecordReadFromImage)
{
    IPelna* read = objects->create({PRODUCT, T_REPORT, 0x71}, 0);
    hierarchy->appendChild(read, folderNode);
    StepChecker checker(&rule, {});
    EXPECT_FALSE(checker.checkFileExist(read)) << "no path: no finding";
    EXPECT_TRUE(checker.getCheckResults().empty());
    // Now there is a path, but no file at it.
    dynamic_cast<PelnaRealFile&>(read->getRole(ROLE_REALFILE)).setPath("/nowhere/x.pdf");
    EXPECT_FALSE(checker.checkFileExist(read));
    ASSERT_EQ(checker.getCheckResults().size(), 1u);
    EXPECT_EQ(checker.getCheckResults()[0].message, "ファイルが存在しません。");
    dynamic_cast<PelnaMedia&>(read->getRole(ROLE_MEDIA)).setMediaNum(1);
    // Once a media number is set, the same missing path is no finding.
    EXPECT_TRUE(checker.checkFileExist(read));
}

TEST_F(DataCheckerTest, RelationsRequiredByTheType)
{
    IPelna* acceptor = record("a", {});
    IPelna* other = report("o.pdf", folderNode, T_OTHER);
    StepChecker checker(&rule, {});
    // The type asks for a relation and the record has none, so both the main and the sub check
    // report it, with different messages.
    EXPECT_FALSE(checker.checkRelateMain(acceptor));
    ASSERT_EQ(checker.getCheckResults().size(), 1u);
    // The finding says whom to select and which command relates.
    EXPECT_EQ(checker.getCheckResults()[0].message,
              "付属資料と関連付けされていません。「" + acceptor->getName() + "」を選び、編集 > 関連付け で付属資料を関連付けてください。");
    EXPECT_FALSE(checker.checkRelateSub(acceptor));
    EXPECT_EQ(checker.getCheckResults().back().mark, "△");
    EXPECT_EQ(checker.getCheckResults().back().message, "このファイルは関連付けされていません。");
    // The relation is added on the acceptor's side only, and that satisfies both checks for it.
    dynamic_cast<PelnaRelate&>(acceptor->getRole(ROLE_RELATE)).addRelate(other);
    EXPECT_TRUE(checker.checkRelateMain(acceptor));
    EXPECT_TRUE(checker.checkRelateSub(acceptor));
    // A type without required relations needs nothing.
    EXPECT_TRUE(checker.checkRelateMain(other));
}

TEST_F(DataCheckerTest, NamingElementsAndFileName)
{
    IPelna* object = record("a", {{"ファイル名", ""}});
    StepChecker checker(&rule, {});
    EXPECT_TRUE(checker.checkImageName(object));
    // Both naming elements are empty but only the first is reported: one call names one missing
    // element.
    ASSERT_EQ(checker.getCheckResults().size(), 1u);
    EXPECT_EQ(checker.getCheckResults()[0].item, "命名1");
    set(object, "命名1", "x");
    EXPECT_FALSE(checker.checkNamingTag(object));
    // With 命名1 filled in, the check moves on to 命名2.
    EXPECT_EQ(checker.getCheckResults().back().item, "命名2");
    set(object, "命名2", "y");
    EXPECT_TRUE(checker.checkNamingTag(object));
    EXPECT_EQ(checker.getNameData(object), "");
    set(object, "ファイル名", "REPORT01.PDF");
    EXPECT_EQ(checker.getNameData(object), "REPORT01.PDF");
    checker.setCurrent(object);
    // Asks for the element by its special number instead of its name, and on the current object,
    // hence setCurrent just before.
    EXPECT_EQ(checker.getTargetSpecialValue(1), "REPORT01.PDF");
}

// Stands for a module that judges some codes itself before the code file is consulted.
class VerdictChecker : public StepChecker {
public:
    using StepChecker::StepChecker;
    RET_CODE FindDataInCodeFileEx(const std::string&, const std::string& value, const std::string&) override
    {
        // 0101 is rejected although the file lists it, 7777 is accepted without being looked up,
        // and for other values the file decides.
        return value == "0101" ? RET_REJECT : value == "7777" ? RET_ACCEPT : RET_UNDECIDED;
    }
};

TEST_F(DataCheckerTest, CodeFileVerdicts)
{
    const std::string path = (masters / "conf" / "SUIKEI.TXT").string();
    IPelna* object = record("a", {{"水系コード", "0101"}});
    VerdictChecker checker(&rule, {});
    checker.setCurrent(object);
    // The return value stays true for a rejected code; the rejection shows only in the findings.
    EXPECT_TRUE(checker.checkByCodeFile("水系コード", "SUIKEI.TXT", ""));
    ASSERT_EQ(checker.getCheckResults().size(), 1u) << "the module's rejection overrides the file";
    set(object, "水系コード", "7777");
    EXPECT_TRUE(checker.checkByCodeFile("水系コード", "SUIKEI.TXT", ""));
    set(object, "水系コード", "9999");
    // The third argument names a value that is allowed besides those in the file, so 9999 passes.
    EXPECT_TRUE(checker.checkByCodeFile("水系コード", "SUIKEI.TXT", "9999"));
    set(object, "水系コード", "0102 ");
    // Without the code file nothing can be compared, so even the value with a trailing blank gives
    // no finding. The same value against the existing file does.
    EXPECT_TRUE(checker.checkByCodeFile("水系コード", "MISSING.TXT", ""));
    EXPECT_EQ(checker.getCheckResults().size(), 1u);
    EXPECT_TRUE(checker.checkByCodeFile("水系コード", "SUIKEI.TXT", ""));
    EXPECT_EQ(checker.getCheckResults().size(), 2u) << "trailing blank";

    EXPECT_TRUE(checker.FindDataInCodeFile("0102", path));
    writeText(masters / "conf" / "WIDE.TXT", "ＡＢ\r\n");
    // The file holds full-width ＡＢ and the search is for half-width AB, so a match means that
    // width was ignored.
    EXPECT_TRUE(checker.checkFindDataInFileIgnoreWidthChar("AB", (masters / "conf" / "WIDE.TXT").string()));
    EXPECT_FALSE(checker.checkFindDataInFileIgnoreWidthChar("AB", path));
    // No copy stays behind in the temporary folder.
    for (const auto& entry : fs::directory_iterator(root / "tmp"))
        EXPECT_NE(entry.path().filename().string().rfind("XQN", 0), 0u) << entry.path();
}

}  // namespace

namespace {

// A boundary block appended to the record's document by hand.
void addBoundary(PelnaXmlData& record, const std::vector<std::pair<std::string, std::string>>& values)
{
    // The nodes are made by and appended to the record's own document, so the checks below see
    // them without a further step.
    XcsXmlDocument document = record.getXmlDocument()->getDocument();
    XcsXmlNode block = document.createElement("境界座標情報");
    for (const auto& [name, value] : values) {
        XcsXmlNode element = document.createElement(name);
        element.appendChild(document.createTextNode(value));
        block.appendChild(element);
    }
    // Each call adds another block and leaves earlier ones in place; the tests count on their
    // order.
    document.getDocumentElement().appendChild(block);
}

TEST_F(DataCheckerTest, LocationData)
{
    IPelna* object = record("a", {});
    StepChecker checker(&rule, {});
    EXPECT_TRUE(checker.checkLocation(object)) << "no location block";
    // The angles are written as degrees, minutes and seconds in one number: 1393000 is 139°30′00″.
    // West lies below east and south below north, so the block passes.
    addBoundary(data(object), {{"西側境界座標経度", "1393000"}, {"東側境界座標経度", "1394500"},
                               {"北側境界座標緯度", "354000"}, {"南側境界座標緯度", "353000"}});
    EXPECT_TRUE(checker.checkLocation(object));
    // Here west, 139°50′, lies beyond east, 139°45′. The first block is still fine, so the single
    // finding comes from this one. The latitudes are left out and bring no finding.
    addBoundary(data(object), {{"西側境界座標経度", "1395000"}, {"東側境界座標経度", "1394500"}});
    EXPECT_FALSE(checker.checkLocation(object));
    ASSERT_EQ(checker.getCheckResults().size(), 1u);
    EXPECT_EQ(checker.getCheckResults()[0].kind, "場所情報");
    EXPECT_EQ(checker.getCheckResults()[0].mark, "△");
    EXPECT_EQ(checker.getCheckResults()[0].item, "西側境界座標経度");
    // The number picks the block, counted from 0 in the order added: the first passes, the second
    // fails.
    EXPECT_TRUE(checker.checkDrawingLocation(object, 0));
    EXPECT_FALSE(checker.checkDrawingLocation(object, 1));
    addBoundary(data(object), {{"北側境界座標緯度", "356000"}});
    EXPECT_FALSE(checker.checkDrawingLocation(object, 2)) << "60 minutes is no angle";
    EXPECT_TRUE(checker.checkDrawingStandard(object, 0)) << "no control point";
}

}  // namespace
