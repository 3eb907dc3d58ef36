// The reader of boring exchange data files: the seven items of a BED file reach the boring
// record through XML updates (32771) that the registering command can undo, the values are made
// as the record wants them, and every copy is gone afterwards, also when the file is broken.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/logmanager.h"
#include "framework/kernel/reciver.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "platform/win/registry.h"
#include "rules/borecheck/tests/boremasters.h"
#include "rules/rules_boring_120/bedinfo.h"
#include "rules/rules_boring_120/boringfilereader.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace boretest;

namespace {

// The reader as a later module makes it: the same steps over another BED version.
class VersionedReader : public rules_boring_120::BoringFileReader {
public:
    // The base constructor takes just the object, so the version is set in the body; the plain
    // BoringFileReader, which a later test uses without one, refuses even a good file.
    VersionedReader(IPelna* object, const std::string& version) : BoringFileReader(object) { m_version = version; }
};

// A user command whose work is the read, as registering a BED file runs it.
class ReadCommand : public veltro::ICommand {
public:
    // The answer is written through the caller's pointer when the action runs, so the bool has to
    // outlive that run.
    ReadCommand(IPelna* object, std::string version, bool* answer)
        : ICommand({PRODUCT, 24682, 1}), m_object(object), m_version(std::move(version)), m_answer(answer)
    {
        // The receiver's constructor passes getParameter() on, so the parameter has to be set
        // before a receiver is made.
        setParameter(new veltro::CommandParameter(getType()));
    }
    // The command keeps no pointer to the receiver, so whoever asks for one owns it; the receiver
    // points back to the command and must not outlive it.
    veltro::Reciver* createReceiver() override { return new Receiver(this); }

private:
    class Receiver : public veltro::Reciver {
    public:
        explicit Receiver(ReadCommand* command) : Reciver(command->getMement(), command->getParameter()), m_c(command) {}
        bool action() override
        {
            // The reader is local to the action, so its destructor has run before the test looks
            // for leftover copies.
            VersionedReader reader(m_c->m_object, m_c->m_version);
            *m_c->m_answer = reader.setBoringFileXmlData();
            // True even when the read failed: the command's own success and the reader's answer
            // are checked separately by the tests.
            return true;
        }

    private:
        ReadCommand* m_c;
    };
    IPelna* m_object;
    std::string m_version;
    bool* m_answer;
};

// Gives every test a folder tree, masters and managers of its own under a fresh temporary root, so
// that leftovers can be counted exactly.
class BedReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkdtemp replaces the six X characters in place.
        char pattern[] = "/tmp/bedreader-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
        ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
        fs::create_directories(root / "config");
        fs::create_directories(root / "tmp");
        // Runs after the variables are set and the config folder exists, so that what is reloaded
        // belongs to this test and not to the one before it.
        pelna::reloadRegistry();
        const fs::path masters = CoreMain::getMasterPath(PRODUCT);
        // The masters must be on disk before startProduct, which is given their folder.
        writeMasters(masters);
        product = startProduct(masters);
        utils = install<veltro::CommandUtils>();
        stack = install<veltro::CommandManager>();
        install<veltro::ChangeManager>();
        install<veltro::LogManager>();
    }

    void TearDown() override
    {
        // Managers go in the reverse order of their installation, LogManager first and
        // CommandUtils last; a null manager is handed in under the id each was installed with.
        for (auto it = installed.rbegin(); it != installed.rend(); ++it)
            CoreMain::appendManager({PRODUCT, *it}, nullptr);
        // The tree is emptied before the objects, since its nodes refer to them.
        product.hierarchy->removeAll();
        product.objects->removeAll();
        std::error_code ignored;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        fs::remove_all(root, ignored);
    }

    // T needs a MANAGER_ID and a constructor from product and id. The id is remembered so that
    // TearDown can withdraw the manager.
    template <typename T>
    T* install()
    {
        auto* manager = new T({PRODUCT, T::MANAGER_ID});
        CoreMain::appendManager({PRODUCT, T::MANAGER_ID}, manager);
        installed.push_back(T::MANAGER_ID);
        return manager;
    }

    // Takes raw bytes, so the caller picks the encoding. Calls that keep the default name share
    // one path, and a later case in a loop takes over the file of the earlier one.
    IPelna* bed(const std::string& bytes, const std::string& name = "BED0001.XML")
    {
        const fs::path path = root / "files" / name;
        writeFile(path, bytes);
        return makeBed(product, path, name);
    }

    // The cast is to a reference, so a role of another class throws std::bad_cast instead of
    // giving null.
    PelnaXmlData& record(IPelna* object) { return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA)); }

    std::map<std::string, std::string> items(IPelna* object)
    {
        std::map<std::string, std::string> out;
        for (const char* name : ITEMS)
            out[name] = record(object).getData(name);
        return out;
    }

    // Lists folders as well as files, so even an empty working folder left behind in TMPDIR makes
    // a test fail.
    std::vector<std::string> temporaryEntries() const
    {
        std::vector<std::string> out;
        for (const auto& entry : fs::recursive_directory_iterator(root / "tmp"))
            out.push_back(entry.path().string());
        return out;
    }

    // The maps compared with items() must hold exactly these seven keys, or the comparison fails
    // whatever the values are.
    static constexpr const char* ITEMS[] = {"ボーリング連番", "ボーリング名", "緯度", "経度", "孔口標高", "掘進長", "柱状図区分"};

    // The application and the main window stand before product, so they are constructed first and
    // destroyed after it.
    CWinApp app;
    designtest::RecordingMainWindow main;
    fs::path root;
    Product product;
    veltro::CommandUtils* utils = nullptr;
    veltro::CommandManager* stack = nullptr;
    std::vector<unsigned> installed;
};

// Replaces the first match alone. A pattern that is not found fails the test and leaves the text
// unchanged, so a case cannot pass unnoticed with an edit that did nothing.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Runs the read as a user command, then undo and redo, once for each of the three BED versions,
// comparing the full set of items after every step.
TEST_F(BedReader, theSevenItemsArriveInTheBoringRecordAndUndoRestoresThem)
{
    // Every value differs from the one in the file, so an item that the read or the undo left out
    // shows up. They are set directly on the record, outside the command, and are therefore the
    // state undo must return to.
    const std::map<std::string, std::string> before = {{"ボーリング連番", "9"}, {"ボーリング名", "旧名"}, {"緯度", "1"},
                                                       {"経度", "2"}, {"孔口標高", "3"}, {"掘進長", "4"}, {"柱状図区分", "その他"}};
    // Angles come out as decimal degrees with eight places: 35 degrees, 30 minutes and 0.0 seconds
    // give 35 + 30/60 = 35.50000000.
    const std::map<std::string, std::string> read = {{"ボーリング連番", "1"},       {"ボーリング名", "BH-1"},
                                                     {"緯度", "35.50000000"},       {"経度", "139.50000000"},
                                                     {"孔口標高", "12.50"},         {"掘進長", "20.00"},
                                                     {"柱状図区分", "土質"}};
    for (const char* version : {"2.00", "2.01", "2.10"}) {
        IPelna* object = bed(toShiftJis(cleanBed(version)));
        for (const auto& [item, value] : before)
            ASSERT_TRUE(record(object).setData(item, value));
        bool answer = false;
        ASSERT_TRUE(utils->processCommand(new ReadCommand(object, version, &answer))) << version;
        EXPECT_TRUE(answer) << version;
        EXPECT_EQ(items(object), read) << version;
        // Checked before undo, so the copies must be gone as soon as the command has ended.
        EXPECT_EQ(temporaryEntries(), std::vector<std::string>()) << version;
        ASSERT_TRUE(stack->undo()) << version;
        EXPECT_EQ(items(object), before) << version;
        ASSERT_TRUE(stack->redo()) << version;
        EXPECT_EQ(items(object), read) << version;
    }
}

// The edits are applied in order to a clean file; expected names just the items that the case is
// about.
struct ValueCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    std::map<std::string, std::string> expected;
};

// The first case works out as 139 + 45/60 + 36/3600 = 139.76. Zero minutes are a value, while
// empty minutes leave the whole latitude empty. The division is compared as a number, so 01 equals
// 1, and code 4 gives an empty text where 9 gives その他.
TEST_F(BedReader, valuesAreMadeAsTheRecordWantsThem)
{
    const std::vector<ValueCase> cases = {
        {"degrees, minutes and seconds", {{"<経度_分>30</経度_分>", "<経度_分>45</経度_分>"}, {"<経度_秒>0.0</経度_秒>", "<経度_秒>36</経度_秒>"}},
         {{"経度", "139.76000000"}}},
        {"minutes of 0 count", {{"<緯度_分>30</緯度_分>", "<緯度_分>0</緯度_分>"}}, {{"緯度", "35.00000000"}}},
        {"empty minutes give no latitude", {{"<緯度_分>30</緯度_分>", "<緯度_分></緯度_分>"}}, {{"緯度", ""}}},
        {"division 2", {{"<柱状図様式>1</柱状図様式>", "<柱状図様式>2</柱状図様式>"}}, {{"柱状図区分", "岩盤"}}},
        {"division with a leading zero", {{"<柱状図様式>1</柱状図様式>", "<柱状図様式>01</柱状図様式>"}}, {{"柱状図区分", "土質"}}},
        {"division 4", {{"<柱状図様式>1</柱状図様式>", "<柱状図様式>4</柱状図様式>"}}, {{"柱状図区分", ""}}},
        {"division 9", {{"<柱状図様式>1</柱状図様式>", "<柱状図様式>9</柱状図様式>"}}, {{"柱状図区分", "その他"}}},
        {"empty element clears the item", {{"<孔口標高>12.50</孔口標高>", "<孔口標高></孔口標高>"}}, {{"孔口標高", ""}}},
    };
    for (const ValueCase& c : cases) {
        std::string text = cleanBed("2.00");
        // The patterns are matched in the source's own encoding, so the edits come before the
        // conversion to Shift_JIS.
        for (const auto& [from, to] : c.edits)
            text = replaced(text, from, to);
        IPelna* object = bed(toShiftJis(text));
        // Without an old value, the case of the empty element would pass even if the reader
        // skipped that element.
        record(object).setData("孔口標高", "old");
        bool answer = false;
        ASSERT_TRUE(utils->processCommand(new ReadCommand(object, "2.00", &answer))) << c.name;
        EXPECT_TRUE(answer) << c.name;
        for (const auto& [item, value] : c.expected)
            EXPECT_EQ(record(object).getData(item), value) << c.name << ": " << item;
        // Takes the object out of the tree so that the next case does not find it beside its own.
        product.hierarchy->remove(object->getTreeMainRef());
    }
}

// The reader runs directly here, without a command, since nothing is undone; the record is
// compared with a name set beforehand.
TEST_F(BedReader, aBrokenOrHostileFileLeavesTheRecordAndNoCopies)
{
    const std::string clean = cleanBed("2.00");
    const std::string head = "<!DOCTYPE ボーリング情報 SYSTEM \"BED0200.DTD\">";
    // The file lies beside the folder of the BED file, not in it, and its content is a word that
    // occurs nowhere else in the input.
    const std::string secret = (root / "secret.txt").string();
    writeFile(secret, "SECRET");
    struct HostileCase {
        const char* name;
        // The file's bytes.
        std::string text;
        // A file that does not load leaves the record as it was; an entity that names a file
        // outside is left unread, and the rest of the file is read.
        bool loads;
    };
    // In the last case each entity repeats the one before it ten times: a is 10 characters, b is
    // 100, and g would be 10,000,000.
    const std::vector<HostileCase> cases = {
        {"not well-formed", toShiftJis(clean.substr(0, clean.size() / 2)), false},
        // Well-formed, but no BED file as the guideline writes it: refused as the broken ones are.
        {"UTF-16", toUtf16File(replaced(clean, "encoding=\"Shift_JIS\"", "encoding=\"UTF-16\"")), false},
        {"invalid against its DTD",
         toShiftJis(replaced(clean, "<ボーリング名>BH-1</ボーリング名>", "<ボーリング名>BH-1</ボーリング名><余計>1</余計>")), false},
        {"external entity",
         toShiftJis(replaced(replaced(clean, head, "<!DOCTYPE ボーリング情報 SYSTEM \"BED0200.DTD\" [<!ENTITY x SYSTEM \"" + secret + "\">]>"),
                  "<ボーリング名>BH-1</ボーリング名>", "<ボーリング名>&x;</ボーリング名>")),
         true},
        {"billion laughs",
         toShiftJis(replaced(replaced(clean, head,
                           "<!DOCTYPE ボーリング情報 SYSTEM \"BED0200.DTD\" [<!ENTITY a \"aaaaaaaaaa\">"
                           "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                           "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
                           "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"),
                  "<ボーリング名>BH-1</ボーリング名>", "<ボーリング名>&g;</ボーリング名>")),
         false},
    };
    for (const auto& [name, text, loads] : cases) {
        IPelna* object = bed(text);
        record(object).setData("ボーリング名", "そのまま");
        VersionedReader reader(object, "2.00");
        const bool answer = reader.setBoringFileXmlData();
        const std::string kept = record(object).getData("ボーリング名");
        // Refused files must leave the name untouched. The external entity case may change it, so
        // that case is judged by the search for the secret's text.
        if (!loads) {
            EXPECT_FALSE(answer) << name;
            EXPECT_EQ(kept, "そのまま") << name;
        }
        EXPECT_EQ(kept.find("SECRET"), std::string::npos) << name;
        // The reader is still alive at this point, so the copies have to be removed by the read
        // itself and not by the destructor.
        EXPECT_EQ(temporaryEntries(), std::vector<std::string>()) << name;
        product.hierarchy->remove(object->getTreeMainRef());
    }
}

TEST_F(BedReader, aReadOnlyFileIsReadThroughAWritableCopyAndAnOldCopyIsReplaced)
{
    IPelna* object = bed(toShiftJis(cleanBed("2.10")));
    // Replaces the permissions with owner read alone, so it has to follow bed(), which writes the
    // file. The folder stays writable, and TearDown can still delete the file.
    fs::permissions(root / "files" / "BED0001.XML", fs::perms::owner_read);
    VersionedReader reader(object, "2.10");
    EXPECT_TRUE(reader.setBoringFileXmlData());
    EXPECT_EQ(record(object).getData("ボーリング名"), "BH-1");
    EXPECT_EQ(temporaryEntries(), std::vector<std::string>());
}

TEST_F(BedReader, theDocumentIsHandedToCallersThatSearchTheFileThemselves)
{
    IPelna* object = bed(toShiftJis(cleanBed("2.00")));
    VersionedReader reader(object, "2.00");
    rules_boring_120::BoringFileReader::Document* document = reader.getDocument();
    ASSERT_NE(document, nullptr);
    // The same pointer comes back on the second call: the reader keeps the document, and callers
    // must not delete it.
    EXPECT_EQ(reader.getDocument(), document);
    // The document is searched while the reader is alive, and it has to work without the temporary
    // copy, which is gone by then.
    EXPECT_EQ(document->getDocument().getElementsByTagName("試料採取_試料番号").item(0).getFirstChild().getValue(), "T-1");
    EXPECT_EQ(temporaryEntries(), std::vector<std::string>());
}

TEST_F(BedReader, anObjectWithoutAFileOrAVersionWithoutASchemaIsRefused)
{
    // Created without makeBed, so the object stands in the tree but has no file behind it.
    IPelna* noFile = product.objects->create({PRODUCT, T_BED, 0x60}, 0);
    product.hierarchy->appendChild(noFile, product.boringNode);
    EXPECT_FALSE(VersionedReader(noFile, "2.00").setBoringFileXmlData());
    IPelna* object = bed(toShiftJis(cleanBed("2.00")));
    // The file is a good one, which leaves the unset version as the reason for the refusal.
    EXPECT_FALSE(rules_boring_120::BoringFileReader(object).setBoringFileXmlData());
    EXPECT_EQ(temporaryEntries(), std::vector<std::string>());
}

// Ids 1008 to 1014 give an item; the neighbours 1007 and 1015 check both ends of that range.
TEST(BedInfoFactory, makesTheItemsOfTheBoringAndNothingElse)
{
    rules_boring_120::BEDInfoFactory factory;
    for (unsigned id : {1008u, 1009u, 1010u, 1011u, 1012u, 1013u, 1014u}) {
        // The factory returns a plain pointer that the caller has to delete.
        std::unique_ptr<rules_boring_120::BEDInfo> item(factory.createBEDInfo(static_cast<rules_boring_120::SpecialId>(id)));
        EXPECT_NE(item, nullptr) << id;
    }
    for (unsigned id : {1007u, 1015u, 1050u})
        EXPECT_EQ(factory.createBEDInfo(static_cast<rules_boring_120::SpecialId>(id)), nullptr) << id;
    std::unique_ptr<rules_boring_120::BEDInfo> latitude(factory.createBEDInfo(static_cast<rules_boring_120::SpecialId>(1010)));
    EXPECT_NE(dynamic_cast<rules_boring_120::BEDInfo_Latitude*>(latitude.get()), nullptr);
    std::unique_ptr<rules_boring_120::BEDInfo> division(factory.createBEDInfo(static_cast<rules_boring_120::SpecialId>(1014)));
    EXPECT_NE(dynamic_cast<rules_boring_120::BEDInfo_Division*>(division.get()), nullptr);
}

}  // namespace
