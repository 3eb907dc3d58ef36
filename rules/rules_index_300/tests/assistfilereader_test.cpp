// The 3.00 index section of a project file: values go into the instance of their group, repeated
// groups get further instances, and taking over another project's index logs what it replaces.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/masters/imaster.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/iimagereader.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/rules/readfileinfo.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "design/tests/recordingmainwindow.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "platform/mfc/cwinapp.h"
#include "rules/rules_index_100/tests/indexfixture.h"
#include "rules/rules_index_300/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace indextest;

namespace {

// Fixture for reading a 3.00 index section: section() parses an XML fragment into the node a
// reader starts from, reader() supplies the reader, and the recording window counts log entries.
// The parsed document belongs to the fixture, so the node is used only while `holder` still keeps
// that document.
class Index300Section : public IndexModule {
protected:
    Index300Section()
    {
        // Set in the constructor, which gtest runs before SetUp(), so both tags are in place when
        // the base fixture sets itself up.
        indexTag = "DEF_2008_5";
        reportTag = "NONE";
    }

    // The record root of a project-file item holding `xml`.
    XcsXmlNode section(const std::string& xml)
    {
        // Replaces the document of an earlier call, so a node from that call must not be used
        // after this one.
        holder.reset(XmlDocumentFactory::createDocument());
        const fs::path file = root / "section.xml";
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // load() opens the file.
        std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnaitem pelnaid=\"1001\"><gyomudata>"
                            << xml << "</gyomudata></pelnaitem>";
        EXPECT_TRUE(holder->load(file.string(), false));
        // The text has no whitespace between `<pelnaitem>` and `<gyomudata>`, so the first child
        // is the `<gyomudata>` element and not a text node.
        return holder->getDocument().getDocumentElement().getFirstChild();
    }

    void SetUp() override
    {
        IndexModule::SetUp();
        // The application object exists before the window and, in TearDown(), outlives it.
        app = std::make_unique<CWinApp>();
        window = std::make_unique<designtest::RecordingMainWindow>();
    }

    void TearDown() override
    {
        // Undoes SetUp() in reverse: window, application, then the base fixture.
        window.reset();
        app.reset();
        IndexModule::TearDown();
    }

    std::unique_ptr<IAssistFileReader> reader()
    {
        // The factory returns a raw pointer that the caller owns. The cast proves that the 3.00
        // reader was registered and not one inherited from an older edition; it is an EXPECT
        // because a gtest ASSERT cannot be used in a function that returns a value.
        std::unique_ptr<IAssistFileReader> made(factory()->createAssistFileReader(INDEX));
        EXPECT_NE(dynamic_cast<rules_index_300::AssistFileReader*>(made.get()), nullptr);
        return made;
    }

    // Fetches the whole list of a repeated element, where getData() with the name alone gives a
    // single string.
    std::list<std::string> values(const std::string& element)
    {
        std::list<std::string> out;
        record().getData(element, out);
        return out;
    }

    // The log entries go to the application's main window.
    std::unique_ptr<CWinApp> app;
    std::unique_ptr<designtest::RecordingMainWindow> window;
    std::unique_ptr<XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>> holder;
};

// One import of another project's index into the open one, with the state expected afterwards.
struct TakingCase {
    int mode;
    const char* held;      // 業務名称 of the open project
    const char* imported;  // 業務名称 of the project file taken over
    const char* name;      // 業務名称 afterwards
    const char* summary;   // 業務概要 afterwards; the open project holds none
    std::list<std::string> keywords;  // 業務キーワード afterwards; the open project holds "河川"
    unsigned logged;  // entries of replaced values
};

// Found by gtest through argument-dependent lookup; it makes a failing case readable by its mode
// and the two names.
void PrintTo(const TakingCase& c, std::ostream* out)
{
    *out << "mode " << c.mode << " " << c.held << " <- " << c.imported;
}

class Index300Taking : public Index300Section, public ::testing::WithParamInterface<TakingCase> {};

// The open project starts with a name and one keyword but no summary, so a single import shows a
// replaced value, a replaced list and a filled gap together.
TEST_P(Index300Taking, theModeDecidesWhatIsReplacedAndEachReplacedValueIsLogged)
{
    const TakingCase& c = GetParam();
    record().setData("業務名称", c.held);
    record().setData("業務キーワード", std::list<std::string>{"河川"});
    XcsXmlNode root = section(std::string("<業務件名等><業務名称>") + c.imported
                              + "</業務名称></業務件名等><業務情報><業務キーワード>河川</業務キーワード>"
                                "<業務キーワード>治水</業務キーワード><業務概要>概要</業務概要></業務情報>");
    EXPECT_TRUE(reader()->actionTaking(root, c.mode));
    EXPECT_EQ(record().getData("業務名称"), c.name);
    EXPECT_EQ(record().getData("業務概要"), c.summary);
    EXPECT_EQ(values("業務キーワード"), c.keywords);
    // The fixture loads no framework library, so an entry shows by its count only.
    EXPECT_EQ(window->log.size(), c.logged);
}

// Mode 0 takes everything over and logs only values that were replaced: name and keywords give 2,
// an identical name or an empty held one leaves just the keywords, 1. Mode 2 only fills gaps: the
// summary arrives, while the name and the one-entry keyword list stay. Mode 1 changes nothing, so
// even the empty summary stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, Index300Taking,
    ::testing::Values(TakingCase{0, "前の業務", "次の業務", "次の業務", "概要", {"河川", "治水"}, 2},
                      TakingCase{0, "同じ業務", "同じ業務", "同じ業務", "概要", {"河川", "治水"}, 1},
                      TakingCase{0, "", "次の業務", "次の業務", "概要", {"河川", "治水"}, 1},
                      TakingCase{2, "前の業務", "次の業務", "前の業務", "概要", {"河川"}, 0},
                      TakingCase{1, "前の業務", "次の業務", "前の業務", "", {"河川"}, 0}));

// The counterpart of actionTaking(): action() overwrites the held name too, but must leave the log
// empty.
TEST_F(Index300Section, openingAProjectFileReplacesValuesWithoutALogEntry)
{
    record().setData("業務名称", "前の業務");
    XcsXmlNode root = section("<業務件名等><業務名称>次の業務</業務名称></業務件名等>");
    EXPECT_TRUE(reader()->action(root, true));
    EXPECT_EQ(record().getData("業務名称"), "次の業務");
    EXPECT_TRUE(window->log.empty());
}

TEST_F(Index300Section, aRepeatedGroupMetAgainGetsAFurtherInstanceForItsValues)
{
    XcsXmlNode root = section("<業務件名等><業務名称>業務</業務名称>"
                              "<住所情報><住所コード>12204</住所コード><住所>船橋市</住所></住所情報>"
                              "<住所情報><住所コード>12205</住所コード><住所>館山市</住所></住所情報>"
                              "<履行期間-着手>2008-08-01</履行期間-着手></業務件名等>");
    ASSERT_TRUE(reader()->action(root, true));
    // Each `<住所情報>` must open an instance of its own; with a single shared instance the second
    // address would overwrite the first.
    ASSERT_EQ(record().getCompositeElementCount("住所情報"), 2u);
    EXPECT_EQ(record().getData("住所情報", 0, "住所コード"), "12204");
    EXPECT_EQ(record().getData("住所情報", 0, "住所"), "船橋市");
    EXPECT_EQ(record().getData("住所情報", 1, "住所コード"), "12205");
    EXPECT_EQ(record().getData("住所情報", 1, "住所"), "館山市");
    // This element follows the repeated groups inside the same parent, so it shows that the walk
    // returns to the parent's level after them.
    EXPECT_EQ(record().getData("履行期間-着手"), "2008-08-01");
}

// The inner group is counted over the whole record, not per route: two routes with two points each
// give four instances, numbered in document order, so 0 and 1 come from route 11000 and 2 and 3
// from route 12000.
TEST_F(Index300Section, aGroupRepeatedInsideEachInstanceOfARepeatedGroupStaysWithItsOwnInstance)
{
    const auto route = [](const char* code, const char* first, const char* second) {
        return std::string("<水系-路線情報><対象水系路線コード>") + code + "</対象水系路線コード><測点情報><起点側測点-n>" + first
               + "</起点側測点-n></測点情報><測点情報><起点側測点-n>" + second + "</起点側測点-n></測点情報></水系-路線情報>";
    };
    XcsXmlNode root = section("<場所情報><測地系>01</測地系>" + route("11000", "1", "2") + route("12000", "3", "4")
                              + "</場所情報>");
    ASSERT_TRUE(reader()->action(root, true));
    ASSERT_EQ(record().getCompositeElementCount("水系-路線情報"), 2u);
    EXPECT_EQ(record().getData("水系-路線情報", 0, "対象水系路線コード"), "11000");
    EXPECT_EQ(record().getData("水系-路線情報", 1, "対象水系路線コード"), "12000");
    ASSERT_EQ(record().getCompositeElementCount("測点情報"), 4u);
    std::vector<std::string> points;
    for (unsigned i = 0; i < 4; ++i)
        points.push_back(record().getData("測点情報", i, "起点側測点-n"));
    EXPECT_EQ(points, (std::vector<std::string>{"1", "2", "3", "4"}));
}

// The empty fourth keyword adds no entry, so the list holds three values and no blank one; the
// summary behind it must still be read.
TEST_F(Index300Section, aRunOfARepeatedElementEndsAtAnEmptyOneAndTheWalkGoesOn)
{
    XcsXmlNode root = section("<業務情報><業務キーワード>河川</業務キーワード><業務キーワード>治水</業務キーワード>"
                              "<業務キーワード>計画</業務キーワード><業務キーワード/><業務概要>概要</業務概要></業務情報>");
    ASSERT_TRUE(reader()->action(root, true));
    EXPECT_EQ(values("業務キーワード"), (std::list<std::string>{"河川", "治水", "計画"}));
    EXPECT_EQ(record().getData("業務概要"), "概要");
}

// A failed read is not rolled back: the name before the unknown element stays written, and the
// date after it is never reached.
TEST_F(Index300Section, anElementTheSchemaDoesNotKnowEndsTheReadAndKeepsWhatCameBefore)
{
    XcsXmlNode root = section("<業務件名等><業務名称>業務</業務名称><不明な項目>x</不明な項目>"
                              "<履行期間-着手>2008-08-01</履行期間-着手></業務件名等>");
    EXPECT_FALSE(reader()->action(root, true));
    EXPECT_EQ(record().getData("業務名称"), "業務");
    EXPECT_EQ(record().getData("履行期間-着手"), "");
}

// An empty root counts as success, and values already in the record are not cleared.
TEST_F(Index300Section, aRecordRootWithoutChildrenWritesNothing)
{
    record().setData("業務名称", "そのまま");
    XcsXmlNode root = section("");
    EXPECT_TRUE(reader()->action(root, true));
    EXPECT_EQ(record().getData("業務名称"), "そのまま");
}

// Here the values come through the image reader, from a file whose root is `<gyomudata>` itself
// without the project file's `<pelnaitem>` around it.
TEST_F(Index300Section, aMediumsIndexFileKeepsEveryInstanceOfARepeatedGroup)
{
    std::unique_ptr<MasterDocument> document(XmlDocumentFactory::createDocument());
    const fs::path file = root / "INDEX_D.XML";
    std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gyomudata><業務件名等><業務名称>媒体</業務名称>"
                           "<住所情報><住所コード>12204</住所コード><住所>船橋市</住所></住所情報>"
                           "<住所情報><住所コード>12205</住所コード><住所>館山市</住所></住所情報>"
                           "</業務件名等></gyomudata>";
    ASSERT_TRUE(document->load(file.string(), false));
    IImageReader::ConvertList list;
    // release() passes the document to the list as a raw pointer. The test deletes it after
    // readConvertFile() has finished with it; until this line the unique_ptr covers an early exit
    // by a failed ASSERT.
    list.emplace_back(document.release(), INDEX);
    std::unique_ptr<IImageReader> reader(factory()->createImageReader(INDEX));
    EXPECT_TRUE(reader->readConvertFile(list, "", true));
    for (auto& entry : list)
        delete entry.first;
    EXPECT_EQ(record().getData("業務名称"), "媒体");
    ASSERT_EQ(record().getCompositeElementCount("住所情報"), 2u);
    EXPECT_EQ(record().getData("住所情報", 1, "住所"), "館山市");
}

}  // namespace

namespace {

// Reading a whole image gives the index record and its DTD object their medium, as every
// guideline's objects get theirs.
TEST_F(Index300Section, readingAWholeImageGivesTheIndexObjectsAMediumRole)
{
    // The same directory is filled here and handed to readAllImage() below as the place to read
    // from.
    const fs::path work = ImageReadDataCreater(PRODUCT).getTemporaryPath();
    fs::create_directories(work);
    fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/tests/examples/INDEX/V300/INDEX_D.XML", work / "INDEX_D.XML");
    std::unique_ptr<IImageReader> reader(factory()->createImageReader(INDEX));
    ReadFileMap files;
    ASSERT_TRUE(reader->readAllImage("", work.string(), files, 1, 1));
    for (unsigned type : {1001u, 1002u}) {
        IPelna* object = nullptr;
        // Looks only at the direct children of the project's main node, where both objects are
        // expected after the read.
        for (TreeNode* node = project->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling())
            if (node->getReference()->getType().pelnaID == type)
                object = node->getReference();
        // Must be an ASSERT, since the next line dereferences the pointer; the streamed type tells
        // which of the two objects was missing.
        ASSERT_NE(object, nullptr) << type;
        EXPECT_TRUE(object->hasRole(ROLE_MEDIA)) << type;
    }
}

}  // namespace
