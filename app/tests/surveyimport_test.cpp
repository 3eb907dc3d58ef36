// The survey results import model in the running program: the index data of exchange files,
// read by the exchange file reader, merged into the INDEX_D record on the import's own command
// stack; Cancel takes everything back, Finish keeps it and drops the older undo history.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "addins/survimport/dataexchangethread.h"
#include "addins/survimport/exchangemodel.h"
#include "addins/survimport/surveydataexchangesubject.h"
#include "core/masters/commonmastermanager.h"
#include "core/runtime/coremain.h"
#include "core/runtime/exportlookup.h"
#include "core/runtime/iaddin.h"
#include "core/runtime/managerfetch.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandprogress.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/observer.h"
#include "platform/mfc/ccmdtarget.h"
#include "platform/win/scriptedmessagebox.h"
#include "programfixture.h"
#include "refusedundo.h"
#include "sheetstandin.h"

namespace {

using namespace apptest;
namespace fs = std::filesystem;

// The type under which newProject gets the survey folder's definition. The index definition goes
// beside it under 1001, the same type the ExchangeTag calls below pass as "1001".
constexpr unsigned IMPORT_SURVEY_FOLDER = 6000;

// Hands the reader's index data and error rows to the import model; the survey groups are
// not read (the reader's survey part is switched off).
class IndexOnly : public survimport::ExchangeModel
{
public:
    // Holds a reference only, so the model must outlive the adapter; read() makes a new adapter
    // for each call and drops it on return.
    explicit IndexOnly(survimport::SurveyDataExchangeSubject& model) : m_model(model) {}
    // The model's answer goes back to the reader unchanged. It is the number of rows after the
    // append: 1 for the first row, 2 for the second.
    int SetErrorLog(const char* f, const char* k, const char* i, const char* a, const char* r) override
    {
        return m_model.SetErrorLog(f, k, i, a, r);
    }
    void SetErrorTitle(const std::string& f, const std::string& a) override { m_model.SetErrorTitle(f, a); }
    void SetSaikubunErrorIndex(int index) override { m_model.SetSaikubunErrorIndex(index); }
    void SetFileList(const std::string& path) override { m_model.SetFileList(path); }
    int GetFileList(std::vector<std::string>& out) override { return m_model.GetFileList(out); }
    // The index calls are passed on with their answers, so the model sees them as if the reader
    // were bound to it directly.
    void BeginIndexD() override { m_model.BeginIndexD(); }
    bool SetIndexD(const std::string& t, const std::string& v) override { return m_model.SetIndexD(t, v); }
    void EndIndexD() override { m_model.EndIndexD(); }
    // From here on a call means that the reader entered the survey groups although they are
    // switched off. The calls with an answer refuse the value, the others drop it, and each marks
    // the test as failed.
    bool SetSurveyKiso(const std::string&, const std::string&) override { return fail(); }
    void BeginBasyo() override { fail(); }
    bool SetSurveyBasyo(const std::string&, const std::string&) override { return fail(); }
    void EndBasyo() override { fail(); }
    void BeginSeika() override { fail(); }
    bool SetSurveySeika(const std::string&, const std::string&) override { return fail(); }
    void EndSeika() override { fail(); }

private:
    // ADD_FAILURE does not end the test, so the reader finishes the file and the later
    // expectations still report. The constant false lets the bool overrides return the call
    // directly.
    static bool fail()
    {
        ADD_FAILURE() << "the survey part is not read";
        return false;
    }
    survimport::SurveyDataExchangeSubject& m_model;
};

// The import is not started in SetUp but by startImport() in each test. A test can therefore first
// record the undo count, push an older command or unload the master, while the application's own
// command stack is still the active one.
class SurveyImportModel : public ProgramTest {
protected:
    // The order matters: the home must exist before the program starts in it, and a project can
    // only be made in a running program. A failed ASSERT here keeps the test body from running,
    // but TearDown still runs, with a null model.
    void SetUp() override
    {
        // The "exchange" folder is made here because exchangeFile() only opens a stream in it, and
        // a stream creates no folder.
        makeHome("/tmp/pelna-surveyimport-XXXXXX", {"exchange"});
        startProgram();
        ASSERT_TRUE(newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {IMPORT_SURVEY_FOLDER, "DEF_2004_6"}}));
        // survimport.so copied the exchange definition into the user's masters at load and
        // loaded it as master 401.
        const fs::path definition = fs::path(brisco::CoreMain::getMasterPath(PRODUCT)) / "conf/surveydataexchangedef.xml";
        ASSERT_TRUE(fs::exists(definition));
        // Without master 401 each tag gives an error row and writes nothing, so its absence would
        // make the other tests fail in misleading places.
        ASSERT_NE(masters()->getMaster({PRODUCT, 401}), nullptr);
        // The object whose record the tests compare before and after an import; it is dereferenced
        // without a check later on, hence the assertion.
        index = first(INDEX_FOLDER);
        ASSERT_NE(index, nullptr);
    }
    void TearDown() override
    {
        // Destroying the model makes the application's command stack active again, so it has to
        // happen while the program still runs. After a test that has reset the model itself this
        // does nothing.
        model.reset();
        ProgramTest::TearDown();
    }

    // This lookup and the two after it ask the program at each call and keep nothing. Their
    // results are used unchecked, so they may be called only after startProgram().
    static brisco::CommonMasterManager* masters()
    {
        return brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    }
    static veltro::CommandManager* commands()
    {
        return brisco::fetchActiveManager<veltro::CommandManager>(veltro::CommandManager::MANAGER_ID);
    }
    // modified() reads the project's changed flag and modified(bool) sets it. Tests that look for
    // a true flag clear it first, so that it cannot be left over from making the project.
    static veltro::CommandUtils* utils()
    {
        return brisco::fetchActiveManager<veltro::CommandUtils>(veltro::CommandUtils::MANAGER_ID);
    }

    // Once initUpdate() has succeeded, commands() answers for the import's own stack. Undo counts
    // meant for the application's stack must be taken before this call or after model.reset().
    void startImport(const std::string& indexTag = "DEF_2004_6")
    {
        model = std::make_unique<survimport::SurveyDataExchangeSubject>(PRODUCT);
        // The index tag chooses the definition by which the index tags are translated. With one
        // the master does not know, such as DEF_2009_9, a keyword in a file is written nowhere.
        model->SetSpecIndexTag(indexTag);
        model->SetSpecSurveyTag("DEF_2004_6");
        model->attachObserver(new SheetStandIn(&seen));
        ASSERT_TRUE(model->initUpdate());
        // The model must have found the very object the fixture holds; otherwise the tests would
        // compare a record the import never writes.
        ASSERT_EQ(model->getIndexDIPelna(), index);
    }
    // Reads the exchange files into the model as the worker does, in order.
    void read(const std::vector<std::string>& files)
    {
        // Declared before the reader, which refers to it, and therefore destroyed after it.
        IndexOnly adapter(*model);
        survimport::DataExchangeThread reader(adapter);
        // Has to be set before the first importFile(). The files made here carry an empty SURVEY
        // element as well, and the adapter fails the test if the reader hands over anything of
        // that part.
        reader.setSurveyDataEnabled(false);
        for (const std::string& file : files)
            reader.importFile(file);
    }
    // The text goes into the file as it is, so the caller supplies the gyomudata element itself
    // and well-formed content. An empty text gives a file without index data. The soft_name
    // written here comes back as the application of an error row.
    std::string exchangeFile(const std::string& name, const std::string& gyomudata)
    {
        const fs::path path = home / "exchange" / name;
        // The stream is a temporary and closes at the end of the statement, so the file is
        // complete on disk before its path is returned. A second call with the same name replaces
        // the file.
        std::ofstream(path) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SurveyExchangeData version=\"2003_06_18\">"
                               "<softInfo><soft_name>測量ソフト</soft_name><soft_version>1.0</soft_version></softInfo>"
                            << gyomudata << "<SURVEY/></SurveyExchangeData>\n";
        return path.string();
    }
    // Gives all occurrences of an element in record order, where getData() with one argument
    // answers a single string. The copy into a vector only serves the comparison with expected
    // lists.
    std::vector<std::string> values(const char* element)
    {
        std::list<std::string> found;
        recordOf(index).getData(element, found);
        return {found.begin(), found.end()};
    }
    // Asks the model anew at each call, so a list taken earlier does not grow with later rows.
    std::vector<survimport::ERROR_INFO> errors()
    {
        std::vector<survimport::ERROR_INFO> rows;
        model->GetErrorLogList(rows);
        return rows;
    }

    brisco::IPelna* index = nullptr;
    // Declared before the model and so destroyed after it; the observer attached to the model
    // keeps writing into this vector for as long as it is notified.
    std::vector<unsigned> seen;
    std::unique_ptr<survimport::SurveyDataExchangeSubject> model;
};

// Two files go through one model, so this covers merging across files as well as within one. A
// single element takes the last value written, while a repeated element is replaced as a whole, in
// file order.
TEST_F(SurveyImportModel, indexValuesOfTheFilesAreMergedIntoTheIndexRecord)
{
    // Taken from the new project instead of assuming a value, so the later comparison holds
    // whatever a project starts with.
    const std::vector<std::string> addressesBefore = values("住所");
    startImport();
    // B.XML gives only the name. The four keywords of A.XML must survive it, which shows that
    // replacing works per element given and not per file.
    read({exchangeFile("A.XML", "<gyomudata><業務名称>基準点測量業務</業務名称>"
                                "<業務キーワード>基準点</業務キーワード><業務キーワード>GPS</業務キーワード>"
                                "<業務キーワード>基準点</業務キーワード><業務キーワード>観測</業務キーワード>"
                                "<未知の項目>x</未知の項目><業務概要></業務概要></gyomudata>"),
          exchangeFile("B.XML", "<gyomudata><業務名称>二度目の名称</業務名称></gyomudata>")});
    EXPECT_EQ(recordOf(index).getData("業務名称"), "二度目の名称") << "the second write wins";
    EXPECT_EQ(values("業務キーワード"), (std::vector<std::string>{"基準点", "GPS", "基準点", "観測"}))
        << "the repeated element replaced in file order, the repeated value twice";
    EXPECT_EQ(values("住所"), addressesBefore) << "an element the files do not give keeps its occurrences";
    std::map<std::string, std::string> imported;
    // The list has one entry per element, and a repeated element leaves its last value. Four
    // keywords thus give the single entry 観測, and with the name that makes 2.
    EXPECT_EQ(model->GetIndexDList(imported), 2);
    EXPECT_EQ(imported, (std::map<std::string, std::string>{{"業務名称", "二度目の名称"}, {"業務キーワード", "観測"}}))
        << "an empty value and an unknown tag leave no entry";
    // The two flags are separate: the index part has taken values, the survey part was switched
    // off and stays unset.
    EXPECT_TRUE(model->IsExchangeValidate());
    EXPECT_FALSE(model->IsSurveyExchangeValidate());
    EXPECT_TRUE(model->IsValidateStack());
    EXPECT_TRUE(errors().empty());
}

// A cancel has to undo more than a hundred commands, put back the changed flag and, once the model
// is gone, show the application's stack with its former count.
TEST_F(SurveyImportModel, cancelTakesBackEveryCommandAndTheModifiedFlag)
{
    const std::string before = recordValues(index);
    // Read before startImport(), when the count is still that of the application's stack; the 122
    // expected further down belongs to the import's.
    const unsigned undoBefore = commands()->getUndoListCount();
    const bool modifiedBefore = utils()->modified();
    startImport();
    std::string body = "<gyomudata>";
    // Many single writes and a repeated one: the own stack drops none of them.
    for (int i = 0; i < 120; ++i)
        body += "<業務名称>名称" + std::to_string(i) + "</業務名称>";
    // Three more elements but two more commands, as the two 住所 are written together: 120 for the
    // name, one for the addresses and one for the code make 122.
    body += "<住所>東京都</住所><住所>大阪府</住所><業務分野コード>0101</業務分野コード></gyomudata>";
    read({exchangeFile("A.XML", body)});
    // Proves that the import changed the record; without a change the equality after the cancel
    // would say nothing.
    ASSERT_NE(recordValues(index), before);
    EXPECT_EQ(commands()->getUndoListCount(), 122u) << "every command on the import's own stack";
    EXPECT_TRUE(model->stackCancel());
    EXPECT_EQ(recordValues(index), before) << "the index record as before the import";
    EXPECT_EQ(utils()->modified(), modifiedBefore);
    EXPECT_FALSE(model->IsValidateStack());
    // The import's stack stays active after the cancel until the model is destroyed, so the
    // application's count can only be compared from here on.
    model.reset();
    EXPECT_EQ(commands()->getUndoListCount(), undoBefore) << "the application's stack is active again, unchanged";
}

// A step of the import whose undo is refused stops the cancel there: what is left of the import
// stays in the project, so the project counts as changed and the user is told.
TEST_F(SurveyImportModel, aCancelThatCannotUndoEverythingSaysSoAndLeavesTheProjectModified)
{
    // Starts from an unchanged project, the state a complete cancel would restore. The true flag
    // at the end then shows that the stopped cancel did not put it back.
    utils()->modified(false);
    const std::string before = recordValues(index);
    startImport();
    read({exchangeFile("A.XML", "<gyomudata><業務名称>最初の名称</業務名称></gyomudata>")});
    // The state the stopped cancel has to return to: with A.XML in the record and without B.XML.
    // The local name hides the fixture's first() for the rest of the test.
    const std::string first = recordValues(index);
    ASSERT_NE(first, before);
    // Pushed between the two files, so the cancel first undoes the commands of B.XML, then meets
    // the refusal and never reaches those of A.XML.
    ASSERT_TRUE(RefusedUndo::push(*commands(), PRODUCT));
    // Counts the commands of A.XML and the refused one; whatever B.XML adds lies above this number
    // and is what the cancel can still remove.
    const unsigned steps = commands()->getUndoListCount();
    read({exchangeFile("B.XML", "<gyomudata><業務名称>次の名称</業務名称></gyomudata>")});
    ASSERT_GT(commands()->getUndoListCount(), steps);
    // Has to exist before stackCancel(), since it receives the message that the failed cancel
    // shows.
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(model->stackCancel());
    EXPECT_EQ(recordValues(index), first) << "undone down to the refused step, no further";
    EXPECT_EQ(commands()->getUndoListCount(), steps) << "the refused step and the older ones stay";
    EXPECT_TRUE(utils()->modified()) << "the project differs from its file: closing asks to save";
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown().front().text.find("元に戻すことができませんでした"), std::string::npos);
}

TEST_F(SurveyImportModel, finishKeepsTheImportAndDropsTheOlderHistory)
{
    utils()->modified(false);
    // Writes 業務概要 into the index record through the ordinary command. Run before startImport(), it
    // lands on the application's stack and stands for the user's earlier work.
    auto* older = new veltro::CommandParameter({PRODUCT, 32771, 1});
    older->setTarget(new unsigned(index->getID()));
    older->setParameter("ElementName", new std::string("業務概要"), nullptr);
    older->setParameter("ElementData", new std::string("以前の概要"), nullptr);
    ASSERT_TRUE(veltro::processCommandWithParameter(32771, older)) << "an older undoable step";
    // Without this check the zero at the end could come from a stack that was empty all along.
    ASSERT_GT(commands()->getUndoListCount(), 0u);
    startImport();
    read({exchangeFile("A.XML", "<gyomudata><業務名称>取込んだ名称</業務名称></gyomudata>")});
    // This clears the history, but the result is read only after model.reset(), when commands()
    // answers for the application's stack again.
    EXPECT_TRUE(model->assistStackClear());
    model.reset();
    EXPECT_EQ(recordOf(index).getData("業務名称"), "取込んだ名称");
    EXPECT_EQ(commands()->getUndoListCount(), 0u) << "the older history no longer fits the project";
}

// One file breaks off and one is well formed with an external entity. Neither changes the record,
// but only the first leaves a row: the entity's value is empty, and an empty value is passed over
// silently.
TEST_F(SurveyImportModel, aBrokenOrHostileFileIsLoggedAndImportsNothingOfItself)
{
    const std::string before = recordValues(index);
    startImport();
    const fs::path folder = home / "exchange";
    // Ends inside 業務名称 without any closing tag. The text begun there must not be written as a
    // value.
    std::ofstream(folder / "TRUNC.XML") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SurveyExchangeData version=\"2003_06_18\">"
                                           "<gyomudata><業務名称>途中";
    // An entity that would pull another file of the machine into the project.
    const fs::path secret = home / "secret.txt";
    // The file really exists with known content, so the search for that text below would find it
    // if the entity were resolved.
    std::ofstream(secret) << "secret";
    // Written by hand because the DOCTYPE has to stand before the root element, where
    // exchangeFile() leaves no room for it.
    std::ofstream(folder / "ENTITY.XML")
        << "<?xml version=\"1.0\"?>\n<!DOCTYPE SurveyExchangeData [<!ENTITY ext SYSTEM \"file://" << secret.string()
        << "\">]>\n<SurveyExchangeData version=\"2003_06_18\"><softInfo><soft_name>S</soft_name><soft_version>1</soft_version>"
           "</softInfo><gyomudata><業務名称>&ext;</業務名称></gyomudata><SURVEY/></SurveyExchangeData>";
    read({(folder / "TRUNC.XML").string(), (folder / "ENTITY.XML").string()});
    EXPECT_EQ(recordValues(index), before);
    EXPECT_FALSE(model->IsValidateStack()) << "no command ran";
    EXPECT_FALSE(model->IsExchangeValidate());
    EXPECT_EQ(recordValues(index).find("secret"), std::string::npos);
    const std::vector<survimport::ERROR_INFO> rows = errors();
    ASSERT_EQ(rows.size(), 1u) << "the entity outside the file's folder reads as nothing";
    EXPECT_EQ(rows[0].fileName, (folder / "TRUNC.XML").string());
    EXPECT_EQ(rows[0].kind, "XML構造エラー");
}

// ExchangeTag() gets type and definition as arguments, so the table does not depend on the tag
// given to startImport(). Only the file read at the end does.
TEST_F(SurveyImportModel, tagsTranslateByTypeAndDefinitionThroughTheExchangeMaster)
{
    startImport("DEF_2009_9");
    // An empty element means that the master has no entry for that combination of type, definition
    // and tag.
    struct Case {
        const char* type;
        const char* definition;
        const char* tag;
        const char* element;
    };
    // All three parts choose the entry. 測量細区分 under 6007 becomes 地籍調査細区分 in DEF_2005_4 but stays
    // itself in DEF_2004_6, and 業務キーワード is known under 1001 but not under 6003.
    const Case cases[] = {
        {"1001", "DEF_2004_6", "業務キーワード", "業務キーワード"},
        {"1001", "DEF_2004_6", "未知の項目", ""},
        {"1001", "DEF_2009_9", "業務キーワード", ""},
        {"6007", "DEF_2005_4", "測量細区分", "地籍調査細区分"},
        {"6007", "DEF_2004_6", "測量細区分", "測量細区分"},
        {"6010", "DEF_2005_4", "測量成果名称", "地籍調査成果名称"},
        {"6003", "DEF_2003_3", "測量区域名", "測量区域名"},
        {"6003", "DEF_2003_3", "業務キーワード", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.definition + " " + c.tag);
        EXPECT_EQ(model->ExchangeTag(c.type, c.definition, c.tag), c.element);
    }
    // An unknown index definition: the repeated elements have no name, so a keyword is written
    // nowhere as repeated, and the tag itself has no element in the master either.
    read({exchangeFile("A.XML", "<gyomudata><業務キーワード>基準点</業務キーワード></gyomudata>")});
    // A tag without an entry in a readable master is passed over without a row, unlike the
    // unreadable master of the next test.
    EXPECT_FALSE(model->IsValidateStack());
    EXPECT_TRUE(errors().empty());
}

TEST_F(SurveyImportModel, anUnreadableExchangeMasterGivesARowPerTagAndWritesNothing)
{
    // Unloaded before the import starts, so the model never sees the master that SetUp found
    // loaded.
    masters()->unloadMaster({PRODUCT, 401});
    startImport();
    read({exchangeFile("A.XML", "<gyomudata><業務名称>名称</業務名称><業務キーワード>基準点</業務キーワード></gyomudata>")});
    EXPECT_FALSE(model->IsValidateStack());
    const std::vector<survimport::ERROR_INFO> rows = errors();
    // Two tags in the file give two rows in file order. The first tag's failure does not keep the
    // second from being tried.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].kind, "不明なエラー");
    EXPECT_EQ(rows[0].item, "業務名称");
    EXPECT_EQ(rows[0].application, "測量ソフト");
    EXPECT_EQ(rows[0].remarks, "測量成果情報の交換用マスタファイルを正常に取込めませんでした。");
    EXPECT_EQ(rows[1].item, "業務キーワード");
}

// The tags are read once for the master as it is: a master loaded again with other entries
// translates by those from the next tag on, and one that goes away gives its row again.
TEST_F(SurveyImportModel, tagsFollowTheExchangeMasterAsItIsLoadedAgainOrUnloaded)
{
    startImport();
    // A first answer from the original master, so that what the model may hold from it has to give
    // way after the reload.
    EXPECT_EQ(model->ExchangeTag("1001", "DEF_2004_6", "業務キーワード"), "業務キーワード");
    const fs::path other = home / "otherdefinition.xml";
    // Maps the keyword to 業務分野コード, which the original does not, so the answer alone tells which
    // master was read. The leading example entry has empty fields.
    std::ofstream(other) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<codemaster><example><masteritem><対象/>"
                            "<条件/><データ/><表示/></masteritem></example><masteritem><対象>1001</対象>"
                            "<条件>DEF_2004_6</条件><データ>業務キーワード</データ><表示>業務分野コード</表示></masteritem>"
                            "</codemaster>\n";
    // The same master object gets new content here, so the change cannot be noticed by a different
    // object alone.
    ASSERT_TRUE(masters()->getMaster({PRODUCT, 401})->load(other.string(), true));
    EXPECT_EQ(model->ExchangeTag("1001", "DEF_2004_6", "業務キーワード"), "業務分野コード");
    EXPECT_EQ(model->ExchangeTag("1001", "DEF_2004_6", "業務名称"), "") << "a tag the new master lacks";
    EXPECT_TRUE(errors().empty());
    masters()->unloadMaster({PRODUCT, 401});
    // Asked twice, because one call could not show whether the failure is remembered: two calls
    // must give two rows.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(model->ExchangeTag("1001", "DEF_2004_6", "業務キーワード"), "");
    const std::vector<survimport::ERROR_INFO> rows = errors();
    ASSERT_EQ(rows.size(), 2u) << "a row for each tag asked";
    EXPECT_EQ(rows[1].remarks, "測量成果情報の交換用マスタファイルを正常に取込めませんでした。");
}

// Within an import's batch of commands a tag's element is held for the batch, never past it; a
// master that cannot be read is asked again at each tag and gives a row each time.
TEST_F(SurveyImportModel, tagsAreHeldForTheImportsBatchAndReadAgainAfterIt)
{
    startImport();
    const fs::path other = home / "otherdefinition.xml";
    std::ofstream(other) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<codemaster><example><masteritem><対象/>"
                            "<条件/><データ/><表示/></masteritem></example><masteritem><対象>1001</対象>"
                            "<条件>DEF_2004_6</条件><データ>業務キーワード</データ><表示>業務分野コード</表示></masteritem>"
                            "</codemaster>\n";
    // Fixes type and definition, so that the calls below differ only in the tag.
    auto tag = [&](const char* name) { return model->ExchangeTag("1001", "DEF_2004_6", name); };
    {
        // The batch lasts as long as this object, so the braces decide which calls fall into it
        // and the reload below comes after its end.
        const veltro::commandprogress::Batch batch;
        EXPECT_EQ(tag("業務キーワード"), "業務キーワード");
        EXPECT_EQ(tag("業務名称"), "業務名称");
        EXPECT_EQ(tag("未知のタグ"), "") << "a tag the master lacks";
    }
    ASSERT_TRUE(masters()->getMaster({PRODUCT, 401})->load(other.string(), true));
    {
        const veltro::commandprogress::Batch batch;
        EXPECT_EQ(tag("業務キーワード"), "業務分野コード") << "the next batch reads the master loaded meanwhile";
        EXPECT_EQ(tag("業務名称"), "");
        // Asked right after the same tag was answered under DEF_2004_6. An element held by tag
        // alone would come back here as 業務分野コード.
        EXPECT_EQ(model->ExchangeTag("1001", "OTHER", "業務キーワード"), "") << "held by definition too";
    }
    EXPECT_TRUE(errors().empty());
    masters()->unloadMaster({PRODUCT, 401});
    {
        const veltro::commandprogress::Batch batch;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(tag("業務キーワード"), "");
    }
    EXPECT_EQ(errors().size(), 2u) << "an unreadable master is not held: a row for each tag asked";
}

TEST_F(SurveyImportModel, errorRowsFileListAndFileRemoval)
{
    startImport();
    // Null pointers are accepted and stored as empty strings, as the joined fields below show.
    EXPECT_EQ(model->SetErrorLog("F", nullptr, "I", nullptr, "R"), 1);
    EXPECT_EQ(model->SetErrorLog(nullptr, "K", nullptr, "A", nullptr), 2);
    std::vector<survimport::ERROR_INFO> rows(5);
    EXPECT_EQ(model->GetErrorLogList(rows), 2);
    ASSERT_EQ(rows.size(), 2u) << "the rows given replace what the vector held";
    // Order is file, kind, item, application, remarks. "F||I||R" therefore means that the null
    // kind and the null application came out empty.
    EXPECT_EQ(rows[0].fileName + "|" + rows[0].kind + "|" + rows[0].item + "|" + rows[0].application + "|" + rows[0].remarks,
              "F||I||R");
    EXPECT_EQ(rows[1].fileName + "|" + rows[1].kind + "|" + rows[1].application, "|K|A");
    EXPECT_TRUE(model->IsErrorLog());

    const std::string a = exchangeFile("A.XML", "");
    const std::string b = exchangeFile("B.XML", "");
    model->SetFileList(a);
    // Never written to disk, and placed between two real files so that the removal has to get past
    // it to reach B.XML.
    model->SetFileList((home / "exchange" / "GONE.XML").string());
    model->SetFileList(b);
    std::vector<std::string> files{"old"};
    // The old entry is replaced and not added to, as with the rows above: three paths were set,
    // and the first one is in front.
    EXPECT_EQ(model->GetFileList(files), 3);
    EXPECT_EQ(files.front(), a);
    const std::string kept = exchangeFile("C.XML", "");
    model->SetFileList(kept);
    // Only exempts the file from the removal; it remains in the list, which therefore still counts
    // 4 at the end, the missing file included.
    model->KeepFile(kept);
    model->FileAllRemove();
    EXPECT_FALSE(fs::exists(a));
    EXPECT_FALSE(fs::exists(b)) << "a missing file is passed over";
    EXPECT_TRUE(fs::exists(kept)) << "a file the close could not file stays";
    EXPECT_EQ(model->GetFileList(files), 4) << "the list itself stays";
}

}  // namespace

namespace {

// Calls update() directly, as a notification would. Of the nine ids five reach the sheet, in the
// order sent; the exact comparison also shows that startImport() had noted none before.
TEST_F(SurveyImportModel, theSheetSeesTheImportCommandAndItsOwnNotificationsOnly)
{
    startImport();
    for (const unsigned id : {25157u, 34817u, 34822u, 34823u, 34824u, 34829u, 34830u, 32800u, 32771u}) {
        veltro::CommandParameter bag({PRODUCT, id, 0});
        model->update(&bag);
    }
    EXPECT_EQ(seen, (std::vector<unsigned>{25157, 34817, 34822, 34824, 34829}));
}

// The add-in as the running program loads it: the exchange definition it copies and loads, the
// products it takes, the command its library makes, the sheet notifications its controller
// passes on, and when the Tools-menu item is enabled.
constexpr unsigned IMPORT_COMMAND_ID = 25157;

// No project is made here, since one test needs the state without a project window. These tests
// use no model and go through the library's exports and the program's controllers.
class SurveyImportAddIn : public ProgramTest {
protected:
    void SetUp() override
    {
        makeHome("/tmp/pelna-importaddin-XXXXXX");
        // A failed ASSERT inside startProgram() would return only from that function; the wrapper
        // ends SetUp as well, before the library is looked up.
        ASSERT_NO_FATAL_FAILURE(startProgram());
        module = brisco::CoreMain::getAddInLibraryHandle("survimport.so");
        ASSERT_NE(module, nullptr) << "survimport.so is loaded";
    }

    static CCmdTarget* controllers()
    {
        return dynamic_cast<CCmdTarget*>(brisco::CoreMain::getManager({PRODUCT, 104}));
    }

    // The state the controllers leave an enabled item of 25157 in.
    static bool importEnabled()
    {
        // The item starts as enabled and changes only if a handler calls Enable(). A false answer
        // therefore proves that a handler switched it off, while an unhandled command would read
        // as enabled.
        struct State : CCmdUI {
            void Enable(BOOL on) override { enabled = on; }
            BOOL enabled = TRUE;
        } state;
        state.m_nID = IMPORT_COMMAND_ID;
        // In MFC a null last argument makes OnCmdMsg run the handler instead of just reporting
        // which one it found.
        controllers()->OnCmdMsg(IMPORT_COMMAND_ID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        return state.enabled;
    }

    HINSTANCE module = nullptr;
};

TEST_F(SurveyImportAddIn, loadsTheExchangeDefinitionAndRefusesOtherProducts)
{
    const fs::path copy = fs::path(brisco::CoreMain::getMasterPath(PRODUCT)) / "conf/surveydataexchangedef.xml";
    EXPECT_TRUE(fs::exists(copy)) << "the add-in copied the definition into the user's masters";
    auto* masters = brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
    EXPECT_NE(masters->getMaster({PRODUCT, 401}), nullptr);
    auto get = brisco::lookupExport<brisco::GetAddInFunc>(module, "getAddIn");
    ASSERT_NE(get, nullptr);
    // The instance the program has already loaded: it answers with PRODUCT below although this
    // test only calls load() with other products.
    brisco::IAddIn* addIn = get();
    EXPECT_EQ(addIn->getName(), "survimport");
    EXPECT_EQ(addIn->getComment(), "測量成果取込");
    for (const unsigned product : {999u, 2000u}) {
        EXPECT_FALSE(addIn->load(product)) << product;
    }
    EXPECT_EQ(addIn->getProductID(), PRODUCT) << "a refused product changes nothing";
}

TEST_F(SurveyImportAddIn, makesOnlyItsOwnCommandAndPassesOnTheSheetsNotifications)
{
    using Create = veltro::ICommand* (*)(unsigned);
    auto create = brisco::lookupExport<Create>(module, "createExtentionCommand");
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create(25158), nullptr);
    // The caller owns the command the library makes, so the pointer frees it at the end of the
    // test.
    std::unique_ptr<veltro::ICommand> command(create(IMPORT_COMMAND_ID));
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->getType().productId, PRODUCT);
    EXPECT_FALSE(command->getType().isUndoable()) << "the import is never a step of the undo list";

    struct Case {
        unsigned id;
        bool passed;
    };
    // Not the same set as the sheet accepts from the model: 34817 reaches the sheet there, but the
    // controller does not pass it on.
    const Case cases[] = {{34817, false}, {34818, true}, {34822, true}, {34823, false},
                          {34824, true},  {34829, true}, {34830, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(request(c.id) != 0, c.passed) << c.id;
    }
}

// Asks before and after the project is made in the same program, so the change in the answer comes
// from the project.
TEST_F(SurveyImportAddIn, isEnabledInAProjectWhoseGuidelinesHaveAnExchangeDefinition)
{
    EXPECT_FALSE(importEnabled()) << "no project window";
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {6000, "DEF_2004_6"}}));
    EXPECT_TRUE(importEnabled());
}

TEST_F(SurveyImportAddIn, isDisabledUnderGuidelinesWithoutAnExchangeDefinition)
{
    // The index follows DEF_2001_8 and no survey folder is defined. A project is open, so the
    // disabled item is not due to a missing window.
    ASSERT_TRUE(newProject({{0, "DEFAULT"}, {1001, "DEF_2001_8"}}));
    EXPECT_FALSE(importEnabled());
}

}  // namespace
