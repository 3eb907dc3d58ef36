// Master documents, records, the operator base, the typed operators and the master managers.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/fileregistchecker.h"
#include "core/masters/imaster.h"
#include "core/masters/masterdataex.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/pelnatyperows.h"
#include "core/masters/replacestring.h"
#include "core/masters/schemadefstype.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/masters/templatemaster.h"
#include "core/masters/templatemastermanager.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "objectmodelfixture.h"

namespace {

using namespace brisco;
using namespace objectmodeltest;
namespace fs = std::filesystem;

// The text is UTF-8 in this source although its declaration says Shift_JIS, so it must go through
// toShiftJis before it is written. The appdata inside example is the template and no record. The
// second real record holds three ext values with a kind between them, which the tests on runs of
// equal parameters depend on.
const char* const APPMASTER =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<app><example><appdata><ext kind=\"t\">x</ext><name/></appdata>"
    "</example><list>"
    "<appdata><ext>PDF</ext><name>閲覧</name></appdata>"
    "<appdata><ext>A</ext><ext>A</ext><kind>k</kind><ext>A</ext><name>複</name></appdata>"
    "</list></app>\n";

// A plain common master (type 2, target "appdata") read through the operator base.
class AppOperator : public IMasterOperator {
public:
    // The target name must be set before initData, which finds the records by it. The base refuses
    // a master that is null, not loaded or of a type other than MT_APPLICATION by throwing, so a
    // failed construction leaves no operator and no lock.
    AppOperator(IMaster* master, bool editable) : IMasterOperator(master, MT_APPLICATION, editable)
    {
        setTargetName("appdata");
    }
    using IMasterOperator::importData;
};

// Each test starts with its own copy of APPMASTER on disk and one IMaster that has loaded it.
// Tests make operators on that master, one editor at a time, and may write the file again and load
// it anew.
class MasterFiles : public TempFolder {
protected:
    void SetUp() override
    {
        TempFolder::SetUp();
        file = root / "APPMASTER.XML";
        writeFile(file, toShiftJis(APPMASTER));
        master = std::make_unique<IMaster>(MASTER_TYPE{PRODUCT, MT_APPLICATION});
        ASSERT_TRUE(master->load(file.string(), true));
    }

    static std::string toShiftJis(const std::string& utf8)
    {
        // The master files are Shift_JIS on disk; the test text is UTF-8.
        const fs::path in = fs::temp_directory_path() / ("masters-sjis-" + std::to_string(getpid()));
        // The process id in the name keeps test processes running at once from writing each
        // other's input.
        writeFile(in, utf8);
        const std::string command = "iconv -f UTF-8 -t CP932 '" + in.string() + "'";
        std::string out;
        if (FILE* pipe = popen(command.c_str(), "r")) {
            char buffer[4096];
            std::size_t n;
            // The output is appended by byte count, not as a C string, so a zero byte would not
            // cut it. When the command cannot be started, the result is an empty string, which the
            // load in SetUp then refuses.
            while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0)
                out.append(buffer, n);
            // pclose waits for iconv to end, so the input file is removed only after it has been
            // read.
            pclose(pipe);
        }
        fs::remove(in);
        return out;
    }

    fs::path file;
    std::unique_ptr<IMaster> master;
};

// A key/value table read by target and condition, in master order, as it stands after each edit
// or load: the entries of a target are found without reading the others.
// A common master the manager answers from a kept reading is edited and saved
// as one loaded from its file: declaration, encoding, doctype, comments and
// instructions come out the same.
TEST_F(MasterFiles, AManagersMasterSavesAsOneLoadedFromItsFile)
{
    // The second text carries what a plain element tree would lose: the standalone flag, an
    // internal doctype with an entity, comments before, inside and after the root, and an
    // instruction.
    const std::string texts[] = {
        APPMASTER,
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\" standalone=\"no\"?>\n"
        "<!DOCTYPE app [<!ELEMENT app ANY><!ENTITY co \"株式\">]>\n<!-- 前 -->\n<?note 処理?>\n"
        "<app><example><appdata><name/></appdata></example><list>\n  <appdata><name>&co;会社</name></appdata>\n"
        "  <!-- 中 --></list></app>\n<!-- 後 -->\n",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const fs::path own = root / "OWN.XML";
        const fs::path managed = root / "MANAGED.XML";
        writeFile(own, toShiftJis(text));
        writeFile(managed, toShiftJis(text));
        settle(managed);
        // This master reads its own file directly and serves as the measure. The managed one
        // starts from the same bytes in another file, so the two saves can be compared as wholes.
        IMaster loaded({PRODUCT, MT_APPLICATION});
        ASSERT_TRUE(loaded.load(own.string(), true));
        // The second manager's master copies the reading the first one left kept.
        CommonMasterManager first({PRODUCT, 3});
        CommonMasterManager second({PRODUCT, 3});
        for (CommonMasterManager* manager : {&first, &second})
            manager->setMasterType(MT_APPLICATION, managed.string());
        // The order matters: the first manager has to ask before the second, so that a reading is
        // there for the second to copy.
        ASSERT_NE(first.getMaster({PRODUCT, MT_APPLICATION}), nullptr);
        IMaster* answered = second.getMaster({PRODUCT, MT_APPLICATION});
        ASSERT_NE(answered, nullptr);
        // Both masters get the same edit through the same operator class, so a difference in the
        // files can only come from how each master was loaded. In the second text the edited name
        // holds the entity reference &co;, which the new value replaces.
        for (IMaster* master : {&loaded, answered}) {
            AppOperator op(master, true);
            ASSERT_TRUE(op.initData());
            MasterData record = op.indexOf(1);
            ASSERT_TRUE(record.setParam("name", MasterItem("新しい名")));
            ASSERT_TRUE(master->save());
        }
        // The files are compared byte for byte. The search that follows makes sure the edit is in
        // them, since two files that both stayed unsaved would be equal as well.
        EXPECT_EQ(readFile(managed), readFile(own));
        EXPECT_NE(readFile(own).find(toShiftJis("新しい名")), std::string::npos);
    }
}

TEST_F(MasterFiles, CommonEntriesByTargetAndConditionFollowEditsAndLoads)
{
    // Builds one record: a target, any number of conditions (also none), the data and an empty
    // display element.
    auto entry = [](const char* target, std::vector<const char*> conditions, const char* data) {
        std::string text = std::string("<masteritem><対象>") + target + "</対象>";
        for (const char* condition : conditions)
            text += std::string("<条件>") + condition + "</条件>";
        return text + "<データ>" + data + "</データ><表示/></masteritem>";
    };
    auto table = [&](const std::string& entries) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<codemaster><example><masteritem><対象/><条件/><データ/>"
               "<表示/></masteritem></example>" + entries + "</codemaster>\n";
    };
    const fs::path path = root / "OPTIONS.XML";
    // In master order the entries are A/x/1, B/x/2, A/y and x/3, and A without a condition/4. A's
    // entries are not next to each other, and the third answers to two conditions.
    writeFile(path, table(entry("A", {"x"}, "1") + entry("B", {"x"}, "2") + entry("A", {"y", "x"}, "3")
                          + entry("A", {}, "4")));
    IMaster options({PRODUCT, 7});
    ASSERT_TRUE(options.load(path.string(), true));
    // Each call makes a new reader, so an answer never comes from what one operator object holds.
    // The list starts with one empty record, which shows that getData adds to the list and returns
    // the number added, not the size. The result is the data of the added entries in order, as in
    // "134".
    auto data = [&](const char* target, const char* condition) {
        CommonMasterOperator reader(&options, false);
        EXPECT_TRUE(reader.initData());
        std::vector<MasterData> found{MasterData()};
        const unsigned appended = reader.getData(found, target, condition);
        EXPECT_EQ(appended, found.size() - 1) << "appended after what it held";
        std::string out;
        for (std::size_t i = 1; i < found.size(); ++i)
            out += found[i].getParam(CommonMasterOperator::PRT_DATA).toString();
        return out;
    };
    struct Case {
        const char* target;
        const char* condition;
        const char* data;
    };
    auto check = [&](const std::vector<Case>& cases) {
        for (const Case& c : cases)
            EXPECT_EQ(data(c.target, c.condition), c.data) << c.target << " " << c.condition;
    };
    // An empty condition takes all entries of the target: 1, 3 and 4. With x, entry 4 drops out
    // because it has no condition, which leaves "13". An unknown target or condition gives nothing
    // and is no error.
    check({{"A", "", "134"}, {"A", "x", "13"}, {"A", "y", "3"}, {"B", "x", "2"}, {"B", "y", ""}, {"C", "", ""}});
    {
        CommonMasterOperator editor(&options, true);
        ASSERT_TRUE(editor.initData());
        // The second entry moves from B to A and keeps its place, so its data appears between the
        // others: "134" becomes "1234", and "13" for x becomes "123". B is left with no entry at
        // all, which must not answer from before.
        ASSERT_TRUE(editor.indexOf(2).setParam(CommonMasterOperator::PRT_TARGET, MasterItem("A")));
        MasterData added = editor.appendData();
        added.setParam(CommonMasterOperator::PRT_TARGET, MasterItem("C"));
        added.setParam(CommonMasterOperator::PRT_DATA, MasterItem("5"));
    }
    check({{"A", "", "1234"}, {"A", "x", "123"}, {"B", "", ""}, {"C", "", "5"}});
    // The same IMaster now holds one entry. Targets A and C had answers a moment ago and must have
    // none after the load.
    writeFile(path, table(entry("B", {"x"}, "6")));
    ASSERT_TRUE(options.load(path.string(), true));
    check({{"A", "", ""}, {"B", "x", "6"}, {"C", "", ""}});
}

// A failed load has two outcomes. A master that was loaded before still says it is loaded, but
// asking for its document throws; one that never loaded stays not loaded, and its save returns
// false. Code that relies on isLoad alone can therefore still meet the exception.
TEST_F(MasterFiles, LoadFailureKeepsTheLoadState)
{
    writeFile(root / "BROKEN.XML", "<app><example>");
    EXPECT_FALSE(master->load((root / "BROKEN.XML").string(), false));
    EXPECT_TRUE(master->isLoad());
    EXPECT_THROW(master->getMasterDocument(), PelnaCoreException);
    IMaster fresh({PRODUCT, MT_APPLICATION});
    EXPECT_FALSE(fresh.load((root / "BROKEN.XML").string(), true));
    EXPECT_FALSE(fresh.isLoad());
    EXPECT_FALSE(fresh.save());
}

// Records are counted from 1 and the template is not one of them: the file has three appdata
// elements and getCount gives 2. Index 0 and an index past the count throw rather than give an
// empty record, while a parameter that is not there reads as empty text.
TEST_F(MasterFiles, RecordsAreReadAfterTheExample)
{
    AppOperator op(master.get(), false);
    ASSERT_TRUE(op.initData());
    ASSERT_EQ(op.getCount(), 2u);
    EXPECT_EQ(op.indexOf(1).getParam("name").toString(), "閲覧");
    std::list<MasterItem> values;
    // The list receives all three ext values, also the one behind kind, so a parameter's values
    // need not stand side by side.
    EXPECT_EQ(op.indexOf(2).getParam("ext", values).toString(), "A");
    EXPECT_EQ(values.size(), 3u);
    EXPECT_EQ(op.indexOf(2).getParam("missing").toString(), "");
    EXPECT_THROW(op.indexOf(0), PelnaCoreException);
    EXPECT_THROW(op.indexOf(3), PelnaCoreException);
    EXPECT_EQ(op.getIndexByData(op.indexOf(2)), 2u);
    MasterData record = op.indexOf(1);
    // Neither move has an effect here and both answer 0, the one downwards too although a second
    // record follows.
    EXPECT_EQ(op.dataPosUp(record), 0u);
    EXPECT_EQ(op.dataPosDown(record), 0u);
}

// Readers do not hold the lock, so any number can exist beside the editor. A second editor throws
// in its constructor. The holder may ask for the lock again, and another operator cannot release
// it. When the block ends the editor releases the lock, which lets the next one be made.
TEST_F(MasterFiles, OneEditorManyReaders)
{
    AppOperator reader1(master.get(), false);
    AppOperator reader2(master.get(), false);
    {
        AppOperator editor(master.get(), true);
        EXPECT_THROW(AppOperator(master.get(), true), PelnaCoreException);
        EXPECT_TRUE(master->getLock(&editor));
        EXPECT_FALSE(master->unLock(&reader1));
    }
    AppOperator next(master.get(), true);
    EXPECT_TRUE(next.isEditable());
}

TEST_F(MasterFiles, WrongMasterIsRefused)
{
    IMaster notLoaded({PRODUCT, MT_APPLICATION});
    EXPECT_THROW(AppOperator(&notLoaded, false), PelnaCoreException);
    EXPECT_THROW(AppOperator(nullptr, false), PelnaCoreException);
    // The file loads well under the other type, so the refusal rests on the master's type and not
    // on its content.
    IMaster other({PRODUCT, MT_EXTENSION});
    ASSERT_TRUE(other.load(file.string(), true));
    EXPECT_THROW(AppOperator(&other, false), PelnaCoreException);
}

// Reading works through a read-only operator, but each way of changing throws, also on a record it
// handed out. The last line checks that the refused write left the value alone.
TEST_F(MasterFiles, ReadOnlyRecordsRefuseWrites)
{
    AppOperator op(master.get(), false);
    ASSERT_TRUE(op.initData());
    MasterData record = op.indexOf(1);
    EXPECT_THROW(record.setParam("name", MasterItem("x")), PelnaCoreException);
    EXPECT_THROW(op.appendData(), PelnaCoreException);
    EXPECT_THROW(op.removeData(1), PelnaCoreException);
    EXPECT_EQ(op.indexOf(1).getParam("name").toString(), "閲覧");
}

TEST_F(MasterFiles, AppendInsertRemoveAndSave)
{
    {
        AppOperator op(master.get(), true);
        ASSERT_TRUE(op.initData());
        // A new record is a copy of the template placed behind the last one. The ext values now
        // read PDF, A and an empty one, which becomes DOC.
        MasterData blank = op.appendData();
        EXPECT_EQ(op.getCount(), 3u);
        // Blank records keep the template's parameters and attributes, without text.
        EXPECT_EQ(blank.getParam("ext").toString(), "");
        EXPECT_EQ(blank.getParamAttribute("ext", "kind").toString(), "t");
        blank.setParam("ext", MasterItem("DOC"));
        EXPECT_EQ(op.indexOf(3).getParam("ext").toString(), "DOC");

        // first refers to the record itself and not to index 1: after the insertion before it, it
        // still is the PDF record, now at index 2. importData makes a separate copy to place, so
        // blank stays where it was and the order is DOC, PDF, A, DOC.
        MasterData first = op.indexOf(1);
        MasterData moved = op.importData(blank);
        op.insertBeforeData(moved, first);
        EXPECT_EQ(op.getCount(), 4u);
        EXPECT_EQ(op.indexOf(1).getParam("ext").toString(), "DOC");
        // The copy of PDF goes behind the PDF at index 2, which gives DOC, PDF, PDF, A, DOC.
        // Removing index 4 takes out A, and DOC moves up to its place.
        MasterData copy = op.importData(first);
        MasterData second = op.indexOf(2);
        op.insertAfterData(copy, second);
        EXPECT_EQ(op.indexOf(3).getParam("ext").toString(), "PDF");

        ASSERT_TRUE(op.removeData(4));
        EXPECT_EQ(op.getCount(), 4u);
        EXPECT_EQ(op.indexOf(4).getParam("ext").toString(), "DOC");
        ASSERT_TRUE(master->save());
    }
    // A second master reads the file again, so the order checked is the one on disk and not the
    // one in memory.
    IMaster reread({PRODUCT, MT_APPLICATION});
    ASSERT_TRUE(reread.load(file.string(), true));
    AppOperator op(&reread, false);
    ASSERT_TRUE(op.initData());
    std::vector<std::string> exts;
    for (unsigned i = 1; i <= op.getCount(); ++i)
        exts.push_back(op.indexOf(i).getParam("ext").toString());
    EXPECT_EQ(exts, (std::vector<std::string>{"DOC", "PDF", "PDF", "DOC"}));
    // Written back in the encoding it was read with.
    EXPECT_NE(readFile(file).find("Shift_JIS"), std::string::npos);
}

// The template is no record, so removing until the count is 0 leaves it in place and new records
// can still be made from it. Removing from an empty master answers false instead of throwing.
TEST_F(MasterFiles, RemovingEveryRecordKeepsTheTemplate)
{
    AppOperator op(master.get(), true);
    ASSERT_TRUE(op.initData());
    while (op.getCount() > 0)
        ASSERT_TRUE(op.removeData(1));
    EXPECT_FALSE(op.removeData(1));
    MasterData first = op.appendData();
    EXPECT_EQ(op.getCount(), 1u);
    // With no record left there is none to append behind, so the first new record goes directly
    // below the root element, neither into the old list nor into example. The next one follows it.
    EXPECT_EQ(first.getNode().getParentNode().getValue(), "app");
    op.appendData();
    EXPECT_EQ(op.getCount(), 2u);
}

// A record is appended after the last element of the target name and removed by its place, also
// when other elements follow the records, or one of them holds an element of that name.
TEST_F(MasterFiles, RecordsAreFoundByPlaceWhateverFollowsThem)
{
    // The notes element follows the list and has an ext of its own inside it. Appending at the end
    // of the document or counting ext elements would therefore go wrong.
    writeFile(file, toShiftJis("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<app><example><appdata><ext/></appdata>"
                               "</example><list><appdata><ext>PDF</ext></appdata><appdata><ext>A</ext></appdata>"
                               "</list><notes><note><ext>N</ext></note></notes></app>\n"));
    ASSERT_TRUE(master->load(file.string(), true));
    AppOperator op(master.get(), true);
    ASSERT_TRUE(op.initData());
    MasterData added = op.appendData();
    added.setParam("ext", MasterItem("NEW"));
    // The new record joins the others in list, although notes is the root's last child. Removing
    // index 2 then takes out A and leaves PDF and NEW.
    EXPECT_EQ(added.getNode().getParentNode().getValue(), "list");
    ASSERT_EQ(op.getCount(), 3u);
    ASSERT_TRUE(op.removeData(2));
    std::vector<std::string> exts;
    for (unsigned i = 1; i <= op.getCount(); ++i)
        exts.push_back(op.indexOf(i).getParam("ext").toString());
    EXPECT_EQ(exts, (std::vector<std::string>{"PDF", "NEW"}));
    // The document still counts the template: one template and two records make 3. This list
    // counts from 0, so item 2 is the record that indexOf calls 2.
    XcsXmlNodeList elements = master->getMasterDocument().getDocument().getElementsByTagName("appdata");
    ASSERT_EQ(elements.getLength(), 3);
    EXPECT_EQ(elements.item(2), added.getNode());
    EXPECT_EQ(master->getMasterDocument().getDocument().getElementsByTagName("note").getLength(), 1);
}

// The record holds ext, ext, kind, ext, name. Appending puts the value at the end of the first
// unbroken run of ext and not behind the last ext. Removing by value takes out each ext with that
// value, wherever it stands; removing by name alone takes out all that are left, so kind comes
// first.
TEST_F(MasterFiles, ParameterRunsAndRemoval)
{
    AppOperator op(master.get(), true);
    ASSERT_TRUE(op.initData());
    MasterData record = op.indexOf(2);
    record.appendParam("ext", MasterItem("NEW"));
    std::vector<std::string> order;
    // Walks the direct children and writes each as name=text, since the order among different
    // parameters cannot be seen through getParam. An element without a child gives an empty text.
    for (XcsXmlNode c = record.getNode().getFirstChild(); !c.isNull(); c = c.getNextSibling())
        order.push_back(c.getValue() + "=" + (c.getFirstChild().isNull() ? "" : c.getFirstChild().getValue()));
    EXPECT_EQ(order, (std::vector<std::string>{"ext=A", "ext=A", "ext=NEW", "kind=k", "ext=A", "name=複"}));
    EXPECT_TRUE(record.removeParam("ext", MasterItem("A")));
    std::list<MasterItem> left;
    record.getParam("ext", left);
    EXPECT_EQ(left.size(), 1u);
    EXPECT_TRUE(record.removeParam("ext"));
    EXPECT_EQ(record.getParam("ext").toString(), "");
    EXPECT_EQ(record.getNode().getFirstChild().getValue(), "kind");
}

TEST_F(MasterFiles, SaveOfAReadOnlyFileClearsTheFlag)
{
    // A file set to read only does not stop save: it succeeds, and the owner's write permission is
    // set afterwards.
    chmod(file.c_str(), 0444);
    EXPECT_TRUE(master->save());
    struct stat info {};
    stat(file.c_str(), &info);
    EXPECT_NE(info.st_mode & S_IWUSR, 0u);
}

TEST_F(MasterFiles, FailedSaveLeavesTheOldFileWhole)
{
    // The edit is in memory when save fails. What is checked is the disk: the old content stays
    // whole under its new name, the folder in the way stays, and nothing extra is left behind.
    const std::string before = readFile(file);
    {
        AppOperator op(master.get(), true);
        ASSERT_TRUE(op.initData());
        op.indexOf(1).setParam("name", MasterItem("新しい名前"));
    }
    // The file's place is taken by a folder that cannot be replaced.
    const fs::path moved = root / "moved.xml";
    fs::rename(file, moved);
    fs::create_directories(file / "inside");
    EXPECT_FALSE(master->save());
    EXPECT_TRUE(fs::is_directory(file / "inside"));
    EXPECT_EQ(readFile(moved), before);
    // data, config, the moved file and the folder: no temporary file is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 4);
}

// Readers keep what they found in a master only while it stays as it was:
// a master loaded again from another file is read afresh.
TEST_F(MasterFiles, ReadersOfAReloadedMasterSeeTheNewFile)
{
    {
        // The first reader only exists to leave something kept for this state of the master; the
        // second then reads the same state.
        AppOperator reader(master.get(), false);
        ASSERT_TRUE(reader.initData());
        ASSERT_EQ(reader.getCount(), 2u);
    }
    AppOperator again(master.get(), false);
    ASSERT_TRUE(again.initData());
    EXPECT_EQ(again.indexOf(1).getParam("name").toString(), "閲覧");

    // The new file differs in count, in names and in where the template stands: example is now
    // inside list, directly before the record. Anything kept from the old file would show as a
    // second record or as the old name.
    writeFile(file, toShiftJis("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<app><list><example><appdata>"
                               "<ext/><name/></appdata></example><appdata><ext>TXT</ext><name>表示</name></appdata>"
                               "</list></app>\n"));
    ASSERT_TRUE(master->load(file.string(), true));
    // Two rounds, because the first reader after a load may read the document itself while the
    // second may answer from what the first one left.
    for (int i = 0; i < 2; ++i) {
        AppOperator reader(master.get(), false);
        ASSERT_TRUE(reader.initData());
        ASSERT_EQ(reader.getCount(), 1u);
        EXPECT_EQ(reader.indexOf(1).getParam("name").toString(), "表示");
        EXPECT_EQ(reader.createDataByExample().getValue(), "appdata");
    }
    // Loading again from its own remembered path, which load clears on the way.
    ASSERT_TRUE(master->load(master->getPath(), true));
    EXPECT_EQ(master->getPath(), file.string());
    AppOperator reloaded(master.get(), false);
    ASSERT_TRUE(reloaded.initData());
    EXPECT_EQ(reloaded.getCount(), 1u);
}

// Readers and editors keep what they built under a revision: an editor that
// only looks leaves it, and each change, whatever it goes through, ends it.
TEST_F(MasterFiles, TheRevisionFollowsTheContentNotTheLock)
{
    // what names the step in a failure message, changes says whether the revision must move, and
    // run does the step on the fixture's master. Each step opens and closes its own operator, so
    // the lock is free for the next one.
    struct Step {
        const char* what;
        bool changes;
        std::function<void(IMaster&)> run;
    };
    const fs::path other = root / "OTHER.XML";
    writeFile(other, toShiftJis(APPMASTER));
    // The steps run in this order on one master and build on each other: the file has two records,
    // the appended one is the third, and only then is there an index 3 to remove.
    const Step steps[] = {
        {"a reader", false, [](IMaster& m) { AppOperator reader(&m, false); reader.initData(); }},
        {"an editor that only reads", false,
         [](IMaster& m) {
             // Read while the editor still holds the master, so taking the lock does not move the
             // revision either, not only giving it back.
             const unsigned long long before = m.getRevision();
             AppOperator editor(&m, true);
             ASSERT_TRUE(editor.initData());
             editor.indexOf(1).getParam("name");
             EXPECT_EQ(m.getRevision(), before);
         }},
        {"a parameter written", true,
         [](IMaster& m) {
             AppOperator editor(&m, true);
             ASSERT_TRUE(editor.initData());
             ASSERT_TRUE(editor.indexOf(1).setParam("name", MasterItem("表示")));
         }},
        {"a parameter appended", true,
         [](IMaster& m) {
             AppOperator editor(&m, true);
             ASSERT_TRUE(editor.initData());
             editor.indexOf(1).appendParam("ext", MasterItem("TXT"));
         }},
        {"a record appended", true,
         [](IMaster& m) {
             AppOperator editor(&m, true);
             ASSERT_TRUE(editor.initData());
             editor.appendData();
         }},
        {"a blank record made but not placed", false,
         [](IMaster& m) {
             AppOperator editor(&m, true);
             ASSERT_TRUE(editor.initData());
             editor.createDataByExample();
         }},
        {"a record removed", true,
         [](IMaster& m) {
             AppOperator editor(&m, true);
             ASSERT_TRUE(editor.initData());
             ASSERT_TRUE(editor.removeData(3));
         }},
        {"the same file loaded again", true, [this](IMaster& m) { ASSERT_TRUE(m.load(file.string(), true)); }},
        {"another file loaded", true, [&other](IMaster& m) { ASSERT_TRUE(m.load(other.string(), true)); }},
    };
    // Holds each revision met so far. A changed master must bring a number that is not in it, so a
    // return to an earlier revision would fail too and not only one equal to the last. Otherwise
    // something kept under the old number would be taken for current. 0 is no revision of a loaded
    // master.
    std::set<unsigned long long> seen{master->getRevision()};
    ASSERT_NE(master->getRevision(), 0u);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const unsigned long long before = master->getRevision();
        step.run(*master);
        const unsigned long long after = master->getRevision();
        ASSERT_NE(after, 0u);
        if (step.changes)
            EXPECT_TRUE(seen.insert(after).second);
        else
            EXPECT_EQ(after, before);
    }
    // Another master never answers a revision of this one.
    IMaster second({PRODUCT, MT_APPLICATION});
    ASSERT_TRUE(second.load(other.string(), true));
    EXPECT_EQ(seen.count(second.getRevision()), 0u);
}

// Readers on several threads at once, and copies that share the master, read
// one revision while nothing changes and the new one after a change.
TEST_F(MasterFiles, ReadersOnSeveralThreadsReadOneRevision)
{
    // The copy is made before any edit and is the object the threads ask. The edit below goes
    // through master, so the copy has to show a change it did not make itself.
    const IMaster copy(*master);
    // The vector has its four places before a thread starts, so the references stay valid, and
    // each thread writes only its own place. All are joined before the vector is returned.
    auto readAll = [&copy] {
        std::vector<unsigned long long> read(4);
        std::vector<std::thread> readers;
        for (unsigned long long& revision : read) {
            readers.emplace_back([&copy, &revision] {
                for (int i = 0; i < 200; ++i)
                    revision = copy.getRevision();
            });
        }
        for (std::thread& reader : readers)
            reader.join();
        return read;
    };
    const unsigned long long before = master->getRevision();
    EXPECT_EQ(readAll(), std::vector<unsigned long long>(4, before));
    {
        // The editor is closed before the threads read again, so the change happens while no
        // reader is running.
        AppOperator editor(master.get(), true);
        ASSERT_TRUE(editor.initData());
        ASSERT_TRUE(editor.indexOf(1).setParam("name", MasterItem("表示")));
    }
    const std::vector<unsigned long long> after = readAll();
    EXPECT_NE(after.front(), before);
    // Comparing with the first value shows that the four threads agree; the line before shows that
    // they agree on a new number.
    EXPECT_EQ(after, std::vector<unsigned long long>(4, after.front()));
    EXPECT_EQ(master->getRevision(), after.front());
}

// A number is read from the start of the text, after blanks and up to the first character that is
// no digit: " 7x" is 7 and therefore true, "abc" is 0 and therefore false. An item compares with a
// number as well as with a text.
TEST(MasterItem, NumbersAndFlags)
{
    EXPECT_EQ(MasterItem(12u).toString(), "12");
    EXPECT_EQ(MasterItem("abc").toUInt(), 0u);
    EXPECT_FALSE(MasterItem("abc").toBool());
    EXPECT_TRUE(MasterItem(" 7x").toBool());
    EXPECT_TRUE(MasterItem("12") == 12u);
    EXPECT_TRUE(MasterItem("12") == std::string("12"));
}

// The search goes on behind each replaced piece, so "aaaa" holds "aa" twice and not three times.
// It knows nothing of paths: the T in the extension is replaced as well, and DTP becomes DUP. An
// empty search text changes nothing.
TEST(ReplaceString, EveryOccurrenceWithoutOverlap)
{
    EXPECT_EQ(replaceString("aaaa", "aa", "b"), "bb");
    EXPECT_EQ(replaceString("/T/T_x.DTP", "T", "U"), "/U/U_x.DUP");
    EXPECT_EQ(replaceString("abc", "", "z"), "abc");
}

// The schema master of the fixture, through its version set.
class SchemaMasters : public ProductFixture {
protected:
    // The REPORT structure, kept while its records are used, and the two
    // object types its first spec lists.
    void loadReportTypes()
    {
        ASSERT_TRUE(structure.load((masters / "schema" / "REPORT" / "STRUCT.XML").string(), true));
        // The operator ends with this method, while the records it found stay in use; they belong
        // to the document of structure, which lives as long as the fixture. The first record has
        // id 2100, the second 2200.
        StructMasterOperator spec(&structure, false);
        ASSERT_EQ(spec.getPelnaTypeList("DEF_2004_6", reportTypes), 2u);
    }

    // Puts a copy of the type ahead of the master's first record, as id and name (and under
    // the parent, when one is given).
    static void importAhead(IMaster* types, const MasterData& type, unsigned id, const char* name, unsigned parent = 0)
    {
        using P = PelnaTypeMasterOperator;
        // The editor, and with it the lock, is let go when the method returns, so a caller must
        // not hold an editor on the same master when it calls this.
        P editor(types, true);
        ASSERT_TRUE(editor.initData());
        ASSERT_TRUE(editor.importType(type, editor.indexOf(1)));
        // The record is fetched again after the import, because index 1 is now the copy and no
        // longer the record it was put before. Parent 0 means that the copy keeps the parent it
        // came with.
        MasterData front = editor.indexOf(1);
        ASSERT_TRUE(front.setParam(P::PRT_PELNAID, MasterItem(id)));
        ASSERT_TRUE(front.setParam(P::PRT_NAME, MasterItem(name)));
        if (parent != 0) {
            ASSERT_TRUE(front.setParam(P::PRT_PARENTID, MasterItem(parent)));
        }
    }

    IMaster structure{{PRODUCT, MT_STRUCT}};
    std::vector<MasterData> reportTypes;
};

// A set without a current version can still be asked: its version is null and its XML name is
// empty.
TEST_F(SchemaMasters, VersionSetsFromSchemaver)
{
    EXPECT_EQ(schemas->getComment(), "試験");
    SchemaVersions* report = schemas->getSchema(1);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->getVerName(), "REPORT");
    EXPECT_FALSE(report->isSchemaEditable());
    // Two folders carry 1.00: the one listed first stays.
    int versions = 0;
    for (auto it = report->begin(); it != report->end(); ++it)
        ++versions;
    EXPECT_EQ(versions, 2);
    EXPECT_EQ(report->getSchemaVersion(""), nullptr);
    ASSERT_NE(schemas->getSchema(2), nullptr);
    EXPECT_TRUE(schemas->getSchema(2)->isSchemaEditable());
    EXPECT_EQ(schemas->getSchema(2)->getCurVersion(), nullptr);
    EXPECT_EQ(schemas->getSchema(2)->getXMLName(), "");

    // Id 42 is listed without a usable set. getSchema gives null for it as for an id that is not
    // listed, but the iteration does visit it, so whoever walks the sets has to expect a null
    // pointer.
    EXPECT_EQ(schemas->getSchema(42), nullptr);
    bool listed = false;
    for (auto it = schemas->begin(); it != schemas->end(); ++it)
        listed = listed || (it->first == 42 && it->second == nullptr);
    EXPECT_TRUE(listed);
}

// The set passes each question on to its current version, 1.00 at first, so the same calls answer
// for 2.00 after the change. As its own parent the set returns itself.
TEST_F(SchemaMasters, CurrentVersionAnswersForTheSet)
{
    SchemaVersions* report = schemas->getSchema(1);
    EXPECT_EQ(report->getXMLName(), "REPORT.XML");
    EXPECT_EQ(report->getVerData(), "1.00-data");
    EXPECT_TRUE(report->existVozFile());
    EXPECT_TRUE(report->existSchemaFile());
    EXPECT_FALSE(report->existXSLFile());
    EXPECT_EQ(report->getParent(), report);
    report->setCurVersion("2.00");
    EXPECT_EQ(report->getVerNo(), "2.00");
    EXPECT_NE(report->getPath().find("200"), std::string::npos);
    // Choosing a version that does not exist returns true all the same and leaves the set without
    // a current version. The return value does not tell whether the version was found;
    // getCurVersion does.
    EXPECT_TRUE(report->setCurVersion("9.99"));
    EXPECT_EQ(report->getCurVersion(), nullptr);
    EXPECT_FALSE(report->isLoad());
}

// The version number and the path come from the source, but the XML name set on the target before
// stays. After an assignment the target can thus hold one version's header with its own file name.
TEST_F(SchemaMasters, AssignmentCopiesTheHeaderButNotTheFileNames)
{
    SchemaVersions* report = schemas->getSchema(1);
    SchemaMaster* v1 = report->getSchemaVersion("1.00");
    SchemaMaster* v2 = report->getSchemaVersion("2.00");
    v2->setXMLName("OTHER.XML");
    *v2 = *v1;
    EXPECT_EQ(v2->getVerNo(), "1.00");
    EXPECT_EQ(v2->getXMLName(), "OTHER.XML");
    EXPECT_EQ(v2->getPath(), v1->getPath());
}

TEST_F(SchemaMasters, BrokenSchemaverRaises61235)
{
    writeFile(root / "bad" / "SCHEMAVER.XML", "<schemaver>\n<folder>\n");
    try {
        schemas->load((root / "bad").string());
        FAIL() << "no exception";
    } catch (const PelnaCoreException& e) {
        const std::string text = e.what();
        // rfind with position 0 can only match at the start, so this checks that the message
        // begins with the file's path and the load error.
        EXPECT_EQ(text.rfind((root / "bad" / "SCHEMAVER.XML").string() + "\nファイルのロードに失敗しました。\n", 0), 0u)
            << text;
        EXPECT_NE(text.find("行: 3行目"), std::string::npos) << text;
    }
    // The failed load also drops the sets that were there before, so no version of the earlier
    // file goes on answering.
    EXPECT_EQ(schemas->getSchema(1), nullptr);
}

// Names must match exactly: a blank at the end finds nothing. A lookup that finds nothing gives an
// empty name or a null record, but an empty list of codes throws.
TEST_F(SchemaMasters, ElementLookups)
{
    SchemaMasterOperator op(schemas->getSchema(1), false);
    ASSERT_TRUE(op.initData());
    using S = SchemaMasterOperator;
    EXPECT_EQ(op.getElement("報告書名").getParam(S::SCM_DEFAULT).toString(), "既定");
    EXPECT_TRUE(op.getElement("報告書名 ").isNull());
    EXPECT_EQ(op.getElementName(2, 1), "ファイル名");
    EXPECT_EQ(op.getElementName(3, 1), "");
    // The list {1, 5} finds the element that 1 alone finds, while {1, 6} finds none, so one
    // matching code of a list is not enough.
    EXPECT_EQ(op.getElementName(2, std::vector<unsigned>{1, 5}), "ファイル名");
    EXPECT_TRUE(op.getSpecialElement(std::vector<unsigned>{1, 6}).isNull());
    EXPECT_EQ(op.getSpecialElement(10u).getParam(S::SCM_NAME).toString(), "通し番号");
    EXPECT_THROW(op.getSpecialElement(std::vector<unsigned>{}), PelnaCoreException);

    // The list starts with three empty records and section 1 has one, and the answer is 4.
    // getSection thus returns the size of the list after adding, not the number added as
    // CommonMasterOperator::getData does.
    std::vector<MasterData> out(3);
    EXPECT_EQ(op.getSection(1, out), 4u);
    EXPECT_EQ(op.getFirstElement().getParam(S::SCM_NAME).toString(), "基礎情報");
    EXPECT_EQ(op.getEndElement().getParam(S::SCM_NAME).toString(), "通し番号");
    // Both ends of the record order give a null record and no exception, so a walk can go on until
    // isNull. The sibling lookups do the same for the head, which stands alone in its section.
    EXPECT_TRUE(op.getBeforeElement(op.getFirstElement()).isNull());
    EXPECT_TRUE(op.getAfterElement(op.getEndElement()).isNull());
    MasterData head = op.getFirstElement();
    EXPECT_TRUE(op.getBeforeSiblingElement(head).isNull());
    EXPECT_TRUE(op.getAfterSiblingElement(head).isNull());
    MasterData fileName = op.getElement("ファイル名");
    EXPECT_EQ(op.getBeforeSiblingElement(fileName).getParam(S::SCM_NAME).toString(), "関連名");
    EXPECT_EQ(op.getExampleElement().getParam(S::SCM_NAME).toString(), "");
}

TEST_F(SchemaMasters, ElementLookupsFollowTheEditor)
{
    using S = SchemaMasterOperator;
    SchemaVersions* report = schemas->getSchema(1);
    {
        // Asks for the old and for the new name before the edit, so that a hit and a miss may both
        // be kept. After the edit each of them has to turn round.
        SchemaMasterOperator reader(report, false);
        ASSERT_TRUE(reader.initData());
        ASSERT_FALSE(reader.getElement("報告書名").isNull());
        EXPECT_TRUE(reader.getElement("報告題名").isNull());
    }
    {
        SchemaMasterOperator editor(report, true);
        ASSERT_TRUE(editor.initData());
        MasterData row = editor.getElement("報告書名");
        ASSERT_TRUE(row.setParam(S::SCM_NAME, MasterItem(std::string("報告題名"))));
        // The editor sees its own change while it is still open; the reader made after it must see
        // the same.
        EXPECT_TRUE(editor.getElement("報告書名").isNull());
    }
    SchemaMasterOperator reader(report, false);
    ASSERT_TRUE(reader.initData());
    EXPECT_TRUE(reader.getElement("報告書名").isNull());
    // The default is unchanged, which shows that the same record answers under its new name. The
    // other name checks that records the edit did not touch are still found.
    EXPECT_EQ(reader.getElement("報告題名").getParam(S::SCM_DEFAULT).toString(), "既定");
    EXPECT_EQ(reader.getElement("ファイル名").getParam(S::SCM_NAME).toString(), "ファイル名");
}

TEST_F(SchemaMasters, SectionLookupsFollowTheEditor)
{
    using S = SchemaMasterOperator;
    SchemaVersions* report = schemas->getSchema(1);
    // For one section: the names of its records in order, and the name of the element that the
    // code 1, alone or with 5, finds in it, empty when there is none.
    struct Expected {
        unsigned section;
        std::vector<std::string> names;
        std::string fileName;
    };
    auto expectSections = [report](const char* step, const std::vector<Expected>& sections) {
        // Twice: the first reader of a state may answer by walking, the second from what it kept.
        for (int round = 0; round < 2; ++round) {
            S reader(report, false);
            ASSERT_TRUE(reader.initData()) << step;
            for (const Expected& e : sections) {
                std::vector<MasterData> out;
                reader.getSection(e.section, out);
                std::vector<std::string> names;
                for (const MasterData& record : out)
                    names.push_back(record.getParam(S::SCM_NAME).toString());
                EXPECT_EQ(names, e.names) << step << " " << e.section;
                EXPECT_EQ(reader.getElementName(e.section, 1u), e.fileName) << step << " " << e.section;
                EXPECT_EQ(reader.getElementName(e.section, std::vector<unsigned>{1, 5}), e.fileName) << step << " " << e.section;
            }
        }
    };
    // The eight names of section 2 in master order. ファイル名 is at index 6, the place the erase below
    // counts on.
    const std::vector<std::string> reportRecord = {"報告書ファイル", "DTD_version", "報告書名", "キーワード",
                                                   "関連情報", "関連名", "ファイル名", "通し番号"};
    expectSections("as loaded", {{1, {"基礎情報"}, ""}, {2, reportRecord, "ファイル名"}, {3, {}, ""}});
    {
        S editor(report, true);
        ASSERT_TRUE(editor.initData());
        // Changing the section moves a record from one lookup to another without moving it in the
        // file. Section 1 gains the name and section 2 loses it, so the lookup by code must find
        // it in section 1 and nothing in section 2.
        ASSERT_TRUE(editor.getElement("ファイル名").setParam(S::SCM_SECTION, MasterItem(1u)));
        // Section 3 had no records before, so the answer kept for it was an empty one, which has
        // to end as well.
        MasterData added = editor.appendData();
        ASSERT_TRUE(added.setParam(S::SCM_NAME, MasterItem("追加")));
        ASSERT_TRUE(added.setParam(S::SCM_SECTION, MasterItem(3u)));
    }
    std::vector<std::string> withoutFileName = reportRecord;
    withoutFileName.erase(withoutFileName.begin() + 6);
    expectSections("moved and added",
                   {{1, {"基礎情報", "ファイル名"}, "ファイル名"}, {2, withoutFileName, ""}, {3, {"追加"}, ""}});
}

TEST_F(SchemaMasters, OperatorsOnTheVersionSetShareOneReadingOfTheRecords)
{
    SchemaVersions* report = schemas->getSchema(1);
    // The first operator stays open while the others are made, read and closed, and each of them
    // must count the same records.
    SchemaMasterOperator first(report, false);
    ASSERT_TRUE(first.initData());
    const unsigned count = first.getCount();
    ASSERT_GT(count, 0u);
    for (int i = 0; i < 3; ++i) {
        SchemaMasterOperator again(report, false);
        ASSERT_TRUE(again.initData());
        EXPECT_EQ(again.getCount(), count);
    }
}

// The texts are what a user reads for a column's code; the code for no input type has a text of
// its own and is not shown as empty.
TEST_F(SchemaMasters, DisplayTextsOfTheColumnCodes)
{
    EXPECT_EQ(SchemaDefsType::getInputTypeString(SchemaDefsType::INPUT_HALF_DIGIT_HYPHEN), "半角数字 -(HYPHEN-MINUS)");
    EXPECT_EQ(SchemaDefsType::getInputTypeString(SchemaDefsType::INPUT_NONE), "無し");
    EXPECT_EQ(SchemaDefsType::getRequiredDataString(SchemaDefsType::REQUIRED_MUST), "必須項目");
}

TEST_F(SchemaMasters, ObjectTypeLookups)
{
    PelnaTypeMasterOperator op(common->getMaster({PRODUCT, MT_PELNATYPE}), false);
    ASSERT_TRUE(op.initData());
    EXPECT_EQ(op.getName(T_FOLDER), "REPORT");
    EXPECT_EQ(op.getRoleType(T_ROOT), 0x280u);
    EXPECT_EQ(op.getParentID(T_FILE), T_FOLDER);
    EXPECT_EQ(op.getSchemaType(T_RECORD), 1u);
    EXPECT_EQ(op.getSchemaVersion(T_RECORD), "1.00");
    EXPECT_EQ(op.getSchemaSectionID(T_RECORD), 2u);
    // For an id the master does not have, the lookups differ: the name is empty, the schema type
    // is 0 and the record is null, while the section and the file limit throw. A caller that is
    // not sure of the id has to ask for the record first.
    EXPECT_EQ(op.getName(12345), "");
    EXPECT_EQ(op.getSchemaType(12345), 0u);
    EXPECT_THROW(op.getSchemaSectionID(12345), PelnaCoreException);
    EXPECT_THROW(op.getFileRegistMax(12345), PelnaCoreException);
    EXPECT_TRUE(op.getPelnaType(12345).isNull());
    // The role is a set of bits: 0x280 is 0x200 and 0x80 together, so asking for 0x200 is true.
    // Asking for 0 is false, since no bit is named.
    EXPECT_TRUE(op.existRoleType(T_ROOT, 0x200));
    EXPECT_FALSE(op.existRoleType(T_ROOT, 0));
    std::vector<MasterData> out(1);
    // getCategory adds to the list and returns how many it added: the one empty record and one
    // found make 2. getPelnaIDbySectionType starts the list afresh, so exactly its one result is
    // left of what the calls before had put there.
    EXPECT_EQ(op.getCategory(1, out), 1u);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(op.getCategory(100, out), 1u);
    EXPECT_EQ(op.getPelnaIDbySectionType(2, out), 1u);
    EXPECT_EQ(out.size(), 1u);
}

TEST_F(SchemaMasters, ObjectTypeLookupsFollowTheEditor)
{
    using P = PelnaTypeMasterOperator;
    IMaster* types = common->getMaster({PRODUCT, MT_PELNATYPE});
    ASSERT_NO_FATAL_FAILURE(loadReportTypes());
    const std::vector<MasterData>& list = reportTypes;
    // An unknown id is expected as an empty name with parent 0, the way 2100 is before it is
    // imported.
    struct Lookup {
        unsigned id;
        std::string name;
        unsigned parent;
    };
    auto expectLookups = [types](const char* step, const std::vector<Lookup>& lookups) {
        // Twice: the first reader of a state may answer by walking, the second from what it kept.
        for (int round = 0; round < 2; ++round) {
            P reader(types, false);
            ASSERT_TRUE(reader.initData()) << step;
            for (const Lookup& l : lookups) {
                EXPECT_EQ(reader.getName(l.id), l.name) << step << " " << l.id;
                EXPECT_EQ(reader.getParentID(l.id), l.parent) << step << " " << l.id;
            }
        }
    };
    expectLookups("as loaded", {{T_FOLDER, "REPORT", T_ROOT}, {T_FILE, "報告書ファイル", T_FOLDER}, {2100, "", 0}});
    {
        P editor(types, true);
        ASSERT_TRUE(editor.initData());
        // One edit changes a record in place and the other adds one at the end, since importType
        // without a second record appends. Both are made under one editor, which is closed before
        // the readers ask.
        ASSERT_TRUE(editor.getPelnaType(T_FOLDER).setParam(P::PRT_NAME, MasterItem("報告書フォルダ")));
        ASSERT_TRUE(editor.importType(list[0]));
    }
    expectLookups("renamed and appended", {{T_FOLDER, "報告書フォルダ", T_ROOT}, {2100, "報告書2", 0}});
    // A second record of a type's id ahead of the first: the first record of an id answers.
    ASSERT_NO_FATAL_FAILURE(importAhead(types, list[1], T_FILE, "先の記録", T_ROOT));
    expectLookups("an earlier record of an id", {{T_FILE, "先の記録", T_ROOT}, {T_FOLDER, "報告書フォルダ", T_ROOT}});
    {
        P editor(types, true);
        ASSERT_TRUE(editor.initData());
        // Index 1 is the record just put ahead. With it gone, the older record of the same id must
        // answer again, with its own name and parent.
        ASSERT_TRUE(editor.removeData(1));
    }
    expectLookups("that record removed", {{T_FILE, "報告書ファイル", T_FOLDER}, {2100, "報告書2", 0}});
}

// An editor answers from what it keeps as readers do, and each of its own
// edits is in its next answer.
TEST_F(SchemaMasters, AnEditorsLookupsFollowItsOwnEdits)
{
    using P = PelnaTypeMasterOperator;
    IMaster* types = common->getMaster({PRODUCT, MT_PELNATYPE});
    ASSERT_NO_FATAL_FAILURE(loadReportTypes());
    const std::vector<MasterData>& list = reportTypes;
    {
        // This reader goes first so that something is kept for the revision the editor starts
        // from.
        P reader(types, false);
        ASSERT_TRUE(reader.initData());
        EXPECT_EQ(reader.getName(T_FOLDER), "REPORT");
    }
    P editor(types, true);
    ASSERT_TRUE(editor.initData());
    EXPECT_EQ(editor.getName(T_FOLDER), "REPORT");
    // The miss is asked for on purpose before the import: an editor that kept "not there" for 2100
    // would fail after it.
    EXPECT_EQ(editor.getName(2100), "");
    ASSERT_TRUE(editor.getPelnaType(T_FOLDER).setParam(P::PRT_NAME, MasterItem("報告書フォルダ")));
    EXPECT_EQ(editor.getName(T_FOLDER), "報告書フォルダ");
    ASSERT_TRUE(editor.importType(list[0]));
    EXPECT_EQ(editor.getName(2100), "報告書2");
    // An imported type is appended, so the count is also its index. It is used twice: to give the
    // record another id, and to remove it.
    const unsigned imported = editor.getCount();
    // With the new id the old one must stop answering and 2199 must start, although no record was
    // added or removed.
    ASSERT_TRUE(editor.indexOf(imported).setParam(P::PRT_PELNAID, MasterItem(2199u)));
    EXPECT_EQ(editor.getName(2100), "");
    EXPECT_EQ(editor.getName(2199), "報告書2");
    ASSERT_TRUE(editor.removeData(imported));
    EXPECT_EQ(editor.getName(2199), "");
    EXPECT_EQ(editor.getName(T_FOLDER), "報告書フォルダ");
}

// The rows kept for a revision answer as a reader of the master does, through
// edits, an editor's own edits and a reload.
TEST_F(SchemaMasters, ObjectTypeRowsFollowTheMaster)
{
    using P = PelnaTypeMasterOperator;
    IMaster* types = common->getMaster({PRODUCT, MT_PELNATYPE});
    ASSERT_NO_FATAL_FAILURE(loadReportTypes());
    const std::vector<MasterData>& list = reportTypes;
    // Four types of the fixture, 2100 which comes and goes during the test, and two ids that no
    // record bears at any step, so misses are compared as well as hits.
    const std::vector<unsigned> ids = {T_ROOT, T_FOLDER, T_FILE, T_RECORD, 2100, 2199, 12345};
    auto expectRows = [&](const char* step) {
        P reader(types, false);
        ASSERT_TRUE(reader.initData()) << step;
        // Twice: the first ask of a revision reads the master, the second answers from what it kept.
        for (int round = 0; round < 2; ++round) {
            const auto rows = PelnaTypeRows::of(types);
            ASSERT_TRUE(rows) << step;
            for (unsigned id : ids) {
                const PelnaTypeRows::Row* row = rows->find(id);
                // The rows and the reader must agree on whether an id exists before any value is
                // compared.
                ASSERT_EQ(row != nullptr, !reader.getPelnaType(id).isNull()) << step << " " << id;
                // The rest must be skipped for an unknown id: there is no row to read, and
                // getSchemaSectionID and getFileRegistMax throw for it.
                if (!row)
                    continue;
                EXPECT_EQ(row->name, reader.getName(id)) << step << " " << id;
                EXPECT_EQ(row->roleType, reader.getRoleType(id)) << step << " " << id;
                EXPECT_EQ(row->schemaId, reader.getSchemaType(id)) << step << " " << id;
                EXPECT_EQ(row->sectionId, reader.getSchemaSectionID(id)) << step << " " << id;
                EXPECT_EQ(row->registMax, reader.getFileRegistMax(id)) << step << " " << id;
            }
            // Every record in the master's order, an id's first record where the reader finds it.
            ASSERT_EQ(rows->records().size(), reader.getCount()) << step;
            for (unsigned i = 1; i <= reader.getCount(); ++i) {
                const MasterData record = reader.indexOf(i);
                // The rows are counted from 0 and the master's records from 1. This comparison
                // also covers a second record of an id, which find never returns.
                const auto& [id, row] = rows->records()[i - 1];
                EXPECT_EQ(id, record.getParam(P::PRT_PELNAID).toUInt()) << step << " " << i;
                EXPECT_EQ(row.roleType, record.getParam(P::PRT_ROLETYPE).toUInt()) << step << " " << i;
                EXPECT_EQ(row.name, record.getParam(P::PRT_NAME).toString()) << step << " " << i;
            }
            for (unsigned id : ids) {
                const unsigned index = reader.indexOfType(id);
                // The two sides say "not there" differently: the reader's index is 0, the rows'
                // position is NONE. A type at index 3 has position 2.
                EXPECT_EQ(rows->positionOf(id), index == 0 ? PelnaTypeRows::NONE : index - 1) << step << " " << id;
            }
        }
    };
    expectRows("as loaded");
    ASSERT_TRUE(PelnaTypeRows::of(types)->find(T_RECORD));
    EXPECT_EQ(PelnaTypeRows::of(types)->find(T_RECORD)->sectionId, 2u);
    EXPECT_EQ(PelnaTypeRows::of(types)->find(12345), nullptr);
    {
        P editor(types, true);
        ASSERT_TRUE(editor.initData());
        ASSERT_TRUE(editor.getPelnaType(T_RECORD).setParam(P::PRT_SCHEMASECTIONID, MasterItem(3u)));
        // The editor's own edit is in the next answer while it still holds the master.
        EXPECT_EQ(PelnaTypeRows::of(types)->find(T_RECORD)->sectionId, 3u);
        ASSERT_TRUE(editor.importType(list[0]));
        ASSERT_TRUE(PelnaTypeRows::of(types)->find(2100));
    }
    expectRows("section changed and a type appended");
    // A second record of an id ahead of the first: the first record answers.
    ASSERT_NO_FATAL_FAILURE(importAhead(types, list[1], T_FILE, "先の記録"));
    expectRows("an earlier record of an id");
    EXPECT_EQ(PelnaTypeRows::of(types)->find(T_FILE)->name, "先の記録");
    {
        P editor(types, true);
        ASSERT_TRUE(editor.initData());
        ASSERT_TRUE(editor.removeData(1));
    }
    expectRows("that record removed");
    // The path is copied first, as load clears the remembered path while it runs. The edits were
    // not saved, so the load brings back the file's content: section 2 for the record type, and no
    // type 2100.
    const std::string file = types->getPath();
    ASSERT_TRUE(types->load(file, true));
    expectRows("reloaded");
    EXPECT_EQ(PelnaTypeRows::of(types)->find(T_RECORD)->sectionId, 2u);
    EXPECT_EQ(PelnaTypeRows::of(types)->find(2100), nullptr);
}

// The limit admits as many files of the type below the new file's parent,
// sub-folders included, as it says; files under another folder do not count.
TEST_F(SchemaMasters, RegistrationLimitCountsTheFilesBelowTheParent)
{
    using P = PelnaTypeMasterOperator;
    IMaster* types = common->getMaster({PRODUCT, MT_PELNATYPE});
    // The checked file is in the tree already and counts itself, so limit 1 admits it when it is
    // alone. With limit 4, 2 direct and 2 nested files make 4 and are admitted; 3 and 2 make 5 and
    // are refused. Limit 0 means no limit: 7 and 3 files pass.
    struct Case {
        unsigned limit;
        unsigned direct;  // files of the folder, the checked one last
        unsigned nested;  // files of its sub-folder
        bool admitted;
    };
    const Case cases[] = {
        {0, 7, 3, true},  {1, 1, 0, true},  {1, 2, 0, false}, {1, 1, 1, false}, {4, 2, 2, true},
        {4, 3, 2, false}, {5, 5, 0, true},  {5, 6, 0, false}, {9, 4, 5, true},  {9, 5, 5, false},
    };
    for (const Case& c : cases) {
        {
            P editor(types, true);
            ASSERT_TRUE(editor.initData());
            ASSERT_TRUE(editor.getPelnaType(T_FILE).setParam(P::PRT_REGISTMAX, MasterItem(c.limit)));
        }
        // The tree is built anew for each case, or the files of the case before would be counted
        // with this one's.
        hierarchy->removeAll();
        TreeNode* rootNode = add(make(T_ROOT, 0x280), nullptr);
        TreeNode* folder = add(make(T_FOLDER, 0x180), rootNode);
        TreeNode* sub = add(make(T_FOLDER, 0x180), folder);
        TreeNode* other = add(make(T_FOLDER, 0x180), rootNode);
        // Four files of the same type under a neighbouring folder. If they were counted, the cases
        // at their limit, such as limit 1 with one file, would be refused.
        for (int i = 0; i < 4; ++i)
            add(make(T_FILE, 0x1), other);
        for (unsigned i = 0; i < c.nested; ++i)
            add(make(T_FILE, 0x1), sub);
        // Every case has at least one direct file, so checked is set when it is used; it is the
        // last file added to the folder.
        IPelna* checked = nullptr;
        for (unsigned i = 0; i < c.direct; ++i) {
            checked = make(T_FILE, 0x1);
            add(checked, folder);
        }
        EXPECT_EQ(FileRegistChecker::checkRegistMax(checked), c.admitted)
            << "limit " << c.limit << ", " << c.direct << " + " << c.nested << " files";
    }
    EXPECT_FALSE(FileRegistChecker::checkRegistMax(nullptr));
}

TEST_F(SchemaMasters, ImportingTypesNeedsTheEditor)
{
    IMaster* types = common->getMaster({PRODUCT, MT_PELNATYPE});
    ASSERT_NO_FATAL_FAILURE(loadReportTypes());
    const std::vector<MasterData>& list = reportTypes;
    {
        // The types come from another master's document, so being able to read both is not enough:
        // the target's operator must be its editor.
        PelnaTypeMasterOperator reader(types, false);
        ASSERT_TRUE(reader.initData());
        EXPECT_THROW(reader.importType(list[0]), PelnaCoreException);
    }
    PelnaTypeMasterOperator editor(types, true);
    ASSERT_TRUE(editor.initData());
    const unsigned before = editor.getCount();
    EXPECT_TRUE(editor.importType(list[0]));
    // Given a record, importType puts the copy before it. The root type is the first record, so
    // the copy with id 2200 becomes index 1, while the type before went to the end.
    EXPECT_TRUE(editor.importType(list[1], editor.getPelnaType(T_ROOT)));
    EXPECT_EQ(editor.getCount(), before + 2);
    EXPECT_EQ(editor.getName(2100), "報告書2");
    EXPECT_EQ(editor.indexOf(1).getParam("pelnaID").toUInt(), 2200u);
}

TEST_F(SchemaMasters, StructureMaster)
{
    IMaster structure({PRODUCT, MT_STRUCT});
    ASSERT_TRUE(structure.load((masters / "schema" / "REPORT" / "STRUCT.XML").string(), true));
    StructMasterOperator op(&structure, false);
    // initData answers false for this master, yet the lookups below work without it; a false here
    // does not mean that the master is unusable.
    EXPECT_FALSE(op.initData());
    EXPECT_EQ(op.getSpecCount(), 3u);
    EXPECT_EQ(op.getSpecTag(0), "DEF_2004_6");
    EXPECT_EQ(op.getSpecName(1), "報告書 1.00");
    // The names and the tags are bounded separately: the name at index 2 throws although the
    // master counts three specs, while for the tag the first index that throws is 3.
    EXPECT_THROW(op.getSpecName(2), PelnaCoreException);
    EXPECT_THROW(op.getSpecTag(3), PelnaCoreException);
    EXPECT_EQ(op.getSpecTagIndex("DEF_2003_3"), 1u);
    // An unknown tag gives 0, which is also the index of the first spec, so this answer alone does
    // not tell a miss.
    EXPECT_EQ(op.getSpecTagIndex("UNKNOWN"), 0u);
    EXPECT_EQ(op.getRulesLibrary("DEF_2004_6"), "rules_report_200.so");
    EXPECT_TRUE(op.isTarget("DEF_2004_6"));
    EXPECT_FALSE(op.isTarget("DEF_2003_3"));
    EXPECT_FALSE(op.isTarget("UNKNOWN"));
    EXPECT_EQ(op.getDependency("DEF_2004_6"), 1001u);
    // The spec can be named by its tag or by its index; index 1 is DEF_2003_3. An unknown tag has
    // dependency 0 and is not loaded.
    EXPECT_EQ(op.getDependency(1u), 7u);
    EXPECT_EQ(op.getDependency("NONE"), 0u);
    EXPECT_TRUE(op.isLoadDependency("DEF_2004_6"));
    EXPECT_FALSE(op.isLoadDependency("DEF_2003_3"));
    EXPECT_FALSE(op.isLoadDependency("NONE"));
    std::vector<StructMasterOperator::DependSpec> deps;
    EXPECT_EQ(op.getDependency("DEF_2004_6", deps), 2u);
    EXPECT_EQ(deps[1].id, 1002u);
    EXPECT_EQ(deps[1].defname, "X");

    // A structure without any spec is a valid master: it loads and counts 0, and then index 0 is
    // already out of range.
    IMaster bare({PRODUCT, MT_STRUCT});
    writeFile(root / "BARE.XML", "<struct><head/></struct>");
    ASSERT_TRUE(bare.load((root / "BARE.XML").string(), true));
    StructMasterOperator empty(&bare, false);
    EXPECT_EQ(empty.getSpecCount(), 0u);
    EXPECT_THROW(empty.getSpecTag(0), PelnaCoreException);
}

TEST_F(SchemaMasters, SpecDefinitionMaster)
{
    SpecDefMasterOperator op(common->getMaster({PRODUCT, MT_SPECDEF}), false);
    ASSERT_TRUE(op.initData());
    EXPECT_EQ(op.getSpecDataByPelnaID(200).getParam(SpecDefMasterOperator::MFM_FOLDERNAME).toString(), "REPORT");
    EXPECT_TRUE(op.getSpecDataByPelnaID(1).isNull());
    // getStructMaster hands over a new master that the caller must delete, hence the unique_ptr.
    // It gives null for an id without a record.
    std::unique_ptr<IMaster> structure(op.getStructMaster(200));
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(structure->getType().masterTypeID, MT_STRUCT);
    EXPECT_EQ(op.getStructMaster(1), nullptr);
    // A structure folder that would leave the schema folder is not followed.
    EXPECT_EQ(op.getStructMaster(900), nullptr);
    // The settings are added behind the one entry the list already has, so 4 means three found,
    // and the first of them is at index 1.
    std::vector<SpecDefItem> settings(1);
    EXPECT_TRUE(op.getCurrentSettings(settings));
    ASSERT_EQ(settings.size(), 4u);
    EXPECT_EQ(settings[1].id, 200u);
    EXPECT_EQ(settings[1].spec, "DEF_2004_6");
}

// A guideline's record is found by its id as the master stands at each ask: after an edit of the
// ids, the first record now bearing an id, never one that bore it before.
TEST_F(SchemaMasters, SpecDefinitionLookUpFollowsAnEditOfTheIds)
{
    SpecDefMasterOperator op(common->getMaster({PRODUCT, MT_SPECDEF}), true);
    ASSERT_TRUE(op.initData());
    const auto folderOf = [&op](unsigned id) {
        const MasterData record = op.getSpecDataByPelnaID(id);
        return record.isNull() ? std::string("none") : record.getParam(SpecDefMasterOperator::MFM_FOLDERNAME).toString();
    };
    const auto setId = [&op](unsigned index, const char* id) {
        op.indexOf(index).setParam(SpecDefMasterOperator::MFM_PELNAID, MasterItem(id));
    };
    // At the start records 1 and 2 both have id 200, with the folders REPORT and X, and record 3
    // has id 900 with the folder Y. Asking first lets an answer be kept before the first edit.
    EXPECT_EQ(folderOf(200), "REPORT") << "the first of two";
    setId(1, "201");
    EXPECT_EQ(folderOf(200), "X");
    EXPECT_EQ(folderOf(201), "REPORT");
    // Records 1 and 3 now share id 201 and the earlier one answers. Id 900 has no record left.
    setId(3, "201");
    EXPECT_EQ(folderOf(201), "REPORT");
    EXPECT_EQ(folderOf(900), "none");
    // Record 1 takes 200 back and is again ahead of record 2. For 201 only record 3 is left, so
    // the answer changes to Y although that record was not touched by this edit.
    setId(1, "200");
    EXPECT_EQ(folderOf(200), "REPORT");
    EXPECT_EQ(folderOf(201), "Y");
}

TEST_F(SchemaMasters, CommonMastersLoadOnFirstRequest)
{
    CommonMasterManager manager({PRODUCT, 3});
    writeFile(root / "A.XML", "<a><example><masteritem/></example></a>");
    writeFile(root / "B.XML", "<b><example><masteritem/></example></b>");
    writeFile(root / "BAD.XML", "<b>");
    // Two files are given for one type. The first answers as long as it is not unloaded, and
    // repeated requests return the same object; after unloadMaster the next request loads the
    // second file.
    manager.setMasterType(81, (root / "A.XML").string());
    manager.setMasterType(81, (root / "B.XML").string());
    manager.setMasterType(7, (root / "BAD.XML").string());
    IMaster* first = manager.getMaster({PRODUCT, 81});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPath(), (root / "A.XML").string());
    EXPECT_EQ(manager.getMaster({PRODUCT, 81}), first);
    // A file that does not load and a type that was never set both answer null. A type of another
    // product is a caller's mistake and throws.
    EXPECT_EQ(manager.getMaster({PRODUCT, 7}), nullptr);
    EXPECT_EQ(manager.getMaster({PRODUCT, 99}), nullptr);
    EXPECT_THROW(manager.getMaster({PRODUCT + 1, 81}), PelnaCoreException);
    manager.unloadMaster({PRODUCT, 81});
    IMaster* second = manager.getMaster({PRODUCT, 81});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPath(), (root / "B.XML").string());
    auto* inMemory = new IMaster({PRODUCT, 11});
    // A master made in memory is given as it is: it has no file and the same pointer comes back.
    // The test does not delete it after handing it over.
    manager.setMasterType(11, inMemory);
    EXPECT_EQ(manager.getMaster({PRODUCT, 11}), inMemory);
    // unload also forgets the files that were set, so a later request finds nothing to load.
    EXPECT_TRUE(manager.unload());
    EXPECT_EQ(manager.getMaster({PRODUCT, 81}), nullptr);
}

// A master let go and asked for again is what its file is then: an edit not
// saved is gone, a saved one stays, a change made on disk in between is read
// (also one in the clock tick of the last read, or with its times put back),
// and a file that no longer loads answers none. Managers asking for the same
// file each hold their own master.
TEST_F(SchemaMasters, ACommonMasterAskedForAgainHoldsItsFileAsItIsThen)
{
    const fs::path file = root / "C.XML";
    const auto text = [](const std::string& name) {
        return "<c><example><masteritem><name>" + name + "</name></masteritem></example></c>";
    };
    const MASTER_TYPE type{PRODUCT, 42};
    // Lets a master that did not load be compared like the others, as the text "(none)".
    const auto nameIn = [](IMaster* master) { return master ? master->getMasterDocument().getXmlData("name") : "(none)"; };
    // meanwhile runs after both managers have loaded the file and before the first one lets its
    // master go; expected is the name the first manager must then read.
    struct Case {
        const char* what;
        std::function<void(IMaster&)> meanwhile;
        std::string expected;
    };
    const Case cases[] = {
        {"an edit not saved", [](IMaster& m) { ASSERT_TRUE(m.getMasterDocument().setXmlData("name", "EDIT", true)); }, "FIRST"},
        {"an edit saved",
         [](IMaster& m) {
             ASSERT_TRUE(m.getMasterDocument().setXmlData("name", "SAVED", true));
             ASSERT_TRUE(m.save());
         },
         "SAVED"},
        {"changed on disk in place, its times put back",
         [&](IMaster&) {
             struct stat before {};
             ASSERT_EQ(::stat(file.c_str(), &before), 0);
             // OTHER is as long as FIRST, and the times are put back afterwards, so neither the
             // size nor the modification time shows that the content changed.
             writeFile(file, text("OTHER"));
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
         },
         "OTHER"},
        {"changed on disk at once", [&](IMaster&) { writeFile(file, text("LONGER_NAME")); }, "LONGER_NAME"},
        {"no longer loading", [&](IMaster&) { writeFile(file, "<c>"); }, "(none)"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        writeFile(file, text("FIRST"));
        settle(file);
        CommonMasterManager manager({PRODUCT, 3});
        CommonMasterManager other({PRODUCT, 3});
        for (CommonMasterManager* m : {&manager, &other})
            m->setMasterType(type.masterTypeID, file.string());
        IMaster* first = manager.getMaster(type);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getPath(), file.string());
        // The second manager never lets its master go. It must keep FIRST through whatever happens
        // to the first manager's master and to the file, which it would not if both shared one
        // document.
        IMaster* untouched = other.getMaster(type);
        ASSERT_NE(untouched, nullptr);
        each.meanwhile(*first);
        EXPECT_EQ(nameIn(untouched), "FIRST");
        manager.unloadMaster(type);
        // unloadMaster uses up the file that was set, so the path has to be given again before the
        // next request.
        manager.setMasterType(type.masterTypeID, file.string());
        IMaster* again = manager.getMaster(type);
        EXPECT_EQ(nameIn(again), each.expected);
        if (again) {
            EXPECT_EQ(again->getPath(), file.string());
        }
        EXPECT_EQ(nameIn(untouched), "FIRST");
    }
}

// The files are named by product, type id and name. Folder A has two usable templates, one of
// another product and one that does not parse; folder B is empty until a test writes to it.
class Templates : public TempFolder {
protected:
    void SetUp() override
    {
        TempFolder::SetUp();
        folderA = root / "A";
        folderB = root / "B";
        writeTemplate(folderA / "1009_400_標準.DTP", "標準", 400);
        writeTemplate(folderA / "1009_500_別.DTP", "別", 500);
        writeTemplate(folderA / "1010_400_他製品.DTP", "他製品", 400);
        writeFile(folderA / "1009_400_壊れ.DTP", "<template>");
        fs::create_directories(folderB);
    }

    static void writeTemplate(const fs::path& path, const std::string& name, unsigned pelnaId)
    {
        // The content gives product 1009 also for the file whose name starts with 1010. As that
        // one is not listed, the file name decides which product a template belongs to.
        writeFile(path, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<template><templatename>" + name
                            + "</templatename><pelnaID>" + std::to_string(pelnaId)
                            + "</pelnaID><productID>1009</productID><example><templatedata><itemname/><itemdata/>"
                              "</templatedata></example></template>\n");
    }

    fs::path folderA;
    fs::path folderB;
};

TEST_F(Templates, FolderAndListing)
{
    TemplateMasterManager manager({PRODUCT, 5});
    manager.setMasterType(4, folderA.string());
    manager.setTemplateFolderPath(folderB.string());
    EXPECT_EQ(manager.getDefaultTemplateFolderPath(), folderA.string());
    EXPECT_EQ(manager.getTemplateFolderPath(), folderB.string());
    // unload gives up the chosen folder and goes back to the default one. The list is null, not
    // empty, until a load has run, so it must be checked before it is used.
    EXPECT_TRUE(manager.unload());
    EXPECT_EQ(manager.getTemplateFolderPath(), folderA.string());
    EXPECT_EQ(manager.getMasterList(), nullptr);
    ASSERT_TRUE(manager.load());
    // Of the four files two are listed: the one of product 1010 and the broken one are left out,
    // and the broken one does not make the load fail.
    ASSERT_EQ(manager.getMasterList()->size(), 2u);
    std::list<TemplateMaster*> out;
    EXPECT_EQ(manager.getTemplateByPelnaID(400, out), 1u);
    EXPECT_EQ(out.front()->getName(), "標準");
    EXPECT_EQ(manager.getMasterByName(400, "標準"), out.front());
    // The name exists, but under type 400: both the id and the name must fit.
    EXPECT_EQ(manager.getMasterByName(500, "標準"), nullptr);
    EXPECT_TRUE(manager.updateData("標準", "", ""));
    EXPECT_FALSE(manager.updateData("無い", "", ""));
    EXPECT_FALSE(manager.updateData("", "", ""));

    // A load while the templates are loaded returns true but does not read the folder again, so
    // the new file stays unseen. It takes an unload first.
    writeTemplate(folderA / "1009_400_後.DTP", "後", 400);
    EXPECT_TRUE(manager.load());
    EXPECT_EQ(manager.getMasterList()->size(), 2u);
}

// A folder set before the first load, or between an unload and the next load (the template
// dialog's folder choice), is the one the templates are read from.
TEST_F(Templates, LoadReadsTheFolderSetBeforeIt)
{
    // Folder B has one template and folder A two, so the size of the list alone tells which folder
    // was read.
    writeTemplate(folderB / "1009_400_別の場所.DTP", "別の場所", 400);
    TemplateMasterManager manager({PRODUCT, 5});
    manager.setMasterType(4, folderA.string());
    manager.setTemplateFolderPath(folderB.string());
    ASSERT_TRUE(manager.load());
    EXPECT_EQ(manager.getTemplateFolderPath(), folderB.string());
    ASSERT_EQ(manager.getMasterList()->size(), 1u);
    EXPECT_EQ(manager.getMasterList()->front()->getName(), "別の場所");

    ASSERT_TRUE(manager.unload());
    // The folder is set after the unload, because the unload resets it.
    manager.setTemplateFolderPath(folderA.string());
    ASSERT_TRUE(manager.load());
    EXPECT_EQ(manager.getMasterList()->size(), 2u);
    EXPECT_NE(manager.getMasterByName(400, "標準"), nullptr);
}

TEST_F(Templates, CopyAndRemove)
{
    TemplateMasterManager manager({PRODUCT, 5});
    manager.setMasterType(4, folderA.string());
    ASSERT_TRUE(manager.load());
    ASSERT_TRUE(manager.copyMaster("標準", "複製"));
    // The copy is in the list at once, under the type id of its original, and its file name is
    // built from the product, that id and the new name.
    TemplateMaster* copy = manager.getMasterByName(400, "複製");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(fs::exists(folderA / "1009_400_複製.DTP"));
    EXPECT_FALSE(manager.copyMaster("無い", "x"));
    // removeMaster takes the template out of the list and deletes its file, but not the object;
    // from then on the caller owns it and has to delete it.
    ASSERT_TRUE(manager.removeMaster(copy));
    delete copy;
    EXPECT_FALSE(fs::exists(folderA / "1009_400_複製.DTP"));
    EXPECT_FALSE(manager.removeMaster(nullptr));
    EXPECT_TRUE(manager.save());
}

}  // namespace
