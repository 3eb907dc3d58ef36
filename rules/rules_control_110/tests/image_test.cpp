// The control-point kind in the delivery image: KITEN.XML pruned to the result entries with files,
// valid against its DTD, the result files at their class folders, and the kind's folders repeated
// when a file opens a new medium.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controlfixture.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/ipelna.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_control_110/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace controltest;

namespace {

// Tests the image at two levels. Some tests run ImageOperator::createImage and inspect what lands
// in out/DISK01; the others call the kind's ImageCreater directly, with a hand-written document
// for createXMLData or with media sizes of a few bytes for setImageData, so that the result can be
// worked out by hand. OpenKindCreater binds the creater to the 1.10 rule and makes createImageList
// callable from a test. ControlImage supplies the shared project content, the image settings and
// the reduction of an image list to type ids.
class OpenKindCreater : public surveykind::ImageCreater {
public:
    OpenKindCreater() : ImageCreater(rules_control_110::Rule::getInstance()) {}
    using ImageCreater::createImageList;
};

class ControlImage : public ControlFixture {
protected:
    ControlImage() : ControlFixture("DEF_2003_3") {}

    // A subdivision with two result files in WORK; answers the result entry.
    IPelna* twoResultFiles()
    {
        // Failures are answered with null because gtest's ASSERT macros cannot be used in a
        // function that returns a value; the callers assert on the result.
        if (!addEntry("基準点測量細区分A"))
            return nullptr;
        IPelna* result = addResult(first(WORK_SUB), "観測手簿");
        if (!result || !addFile(result, "one.pdf") || !addFile(result, "two.pdf"))
            return nullptr;
        return result;
    }

    // The default is 650 MiB, 681,574,400 bytes, so the tiny test files stay on one medium; the
    // placing tests pass 1000 or 4 instead.
    IMAGE_INFO kindImage(std::int64_t mediaSize = 650LL * 1024 * 1024)
    {
        IMAGE_INFO image = imageInfo();
        image.specIDs = {1001, 2000, 6000, KITEN_FOLDER};
        image.mediaSize = mediaSize;
        return image;
    }

    // The written management file; null when it is missing or broken.
    std::unique_ptr<XcsXmlDOMDocument> load(const fs::path& file)
    {
        // The unique_ptr also releases the document when the load fails and null is returned.
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        if (!document->load(file.string(), false))
            return nullptr;
        return document;
    }

    static std::vector<unsigned> typesOf(const ImageList& list)
    {
        std::vector<unsigned> types;
        for (const auto& [object, kind] : list)
            types.push_back(object ? object->getType().pelnaID : kind == NEW_MEDIUM ? 0u : 1u);
        return types;
    }
};

TEST_F(ControlImage, theImageHoldsAValidKitenXmlWithItsDtdAndTheResultFilesAtTheirClassFolders)
{
    IPelna* result = twoResultFiles();
    ASSERT_NE(result, nullptr);
    // A result entry without files stops the image, naming it, until it is removed.
    IPelna* empty = addResult(first(DATA_SUB), "成果表");
    ASSERT_NE(empty, nullptr);
    // Without a location record SURVEY.XML would fail its DTD, so this has to come before
    // createImage for the empty result to be what stops the first attempt.
    ASSERT_TRUE(locateEntries());

    IMAGE_INFO image = kindImage();
    ImageResultList written;
    {
        // The inner block ends this box before the second attempt creates its own, so the two
        // never overlap.
        pelna::ScriptedMessageBox boxes;
        EXPECT_FALSE(ImageOperator(PRODUCT).createImage(&image, written));
        ASSERT_FALSE(boxes.shown().empty());
        // rfind with position 0 matches only at the start, so the test fixes the beginning of the
        // message and leaves the rest open.
        EXPECT_EQ(boxes.shown().front().text.rfind("成果「成果表」にファイルが登録されていません。", 0), 0u)
            << boxes.shown().front().text;
        // A refused image must not leave a management file behind.
        EXPECT_FALSE(fs::exists(root / "out" / "DISK01" / "SURVEY" / "KITEN" / "KITEN.XML"));
    }
    ASSERT_TRUE(run(24684, empty));
    // The list is used for both attempts, so it is emptied to keep the first from showing in the
    // second.
    written.clear();
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&image, written));

    const fs::path kiten = root / "out" / "DISK01" / "SURVEY" / "KITEN";
    for (const char* name : {"KITEN.XML", "KITEN02.DTD", "KITEN02.XSL"})
        EXPECT_TRUE(fs::exists(kiten / name)) << name;
    const std::string command = "cd '" + kiten.string() + "' && xmllint --noout --valid KITEN.XML 2>/dev/null";
    // The exit code is 0 only if xmllint runs and finds the file valid, so a machine without
    // xmllint fails here too. The file's text is printed because the command discards the tool's
    // own messages.
    EXPECT_EQ(std::system(command.c_str()), 0) << reporttest::readFile(kiten / "KITEN.XML");

    std::unique_ptr<XcsXmlDOMDocument> document = load(kiten / "KITEN.XML");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getDocument().getDocumentElement().getValue(), "SURV_DATA");
    // Both elements must be gone from the delivered file, although a subdivision entry exists in
    // the project.
    for (const char* name : {"測量細区分情報", "filepath"})
        EXPECT_EQ(document->getDocument().getElementsByTagName(name).getLength(), 0) << name;
    // One result with two files makes one result element holding two file names, which is why two
    // names but a single folder are expected below.
    EXPECT_EQ(document->getDocument().getElementsByTagName("測量成果情報").getLength(), 1);
    std::list<std::string> names;
    document->getXmlData("測量成果ファイル名", names);
    ASSERT_EQ(names.size(), 2u);
    std::list<std::string> folders;
    document->getXmlData("測量成果区分フォルダ名", folders);
    std::list<std::string> subFolders;
    document->getXmlData("測量細区分フォルダ名", subFolders);
    ASSERT_EQ(folders.size(), 1u);
    for (const std::string& name : names) {
        // The place of each file is rebuilt from the XML alone, here WORK and then KITEN_A, which
        // proves that the document and the folders on the medium agree. The sub-folder is optional
        // because an OTHRS result has none.
        fs::path file = kiten / folders.front();
        if (!subFolders.empty() && !subFolders.front().empty())
            file /= subFolders.front();
        EXPECT_TRUE(fs::exists(file / name)) << (file / name).string();
    }
}

// Without a location record SURVEY.XML is one its DTD refuses: the image fails and says so.
TEST_F(ControlImage, anImageWithoutALocationFailsNamingSurveyXml)
{
    // locateEntries() is left out on purpose; otherwise the project is one that can be delivered.
    ASSERT_NE(twoResultFiles(), nullptr);
    IMAGE_INFO image = kindImage();
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    // The operator is kept in a variable because failure() is read from it after the call.
    ImageOperator operation(PRODUCT);
    EXPECT_FALSE(operation.createImage(&image, written));
    EXPECT_EQ(operation.failure().rfind("DISK01/SURVEY/SURVEY.XMLはDTDに合いません", 0), 0u) << operation.failure();
}

TEST_F(ControlImage, withoutAnyResultEntryWithFilesTheMessageShowsOnceAndNoManagementFileIsMade)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    ASSERT_NE(addResult(first(WORK_SUB), "観測手簿"), nullptr);
    // Neither entry names a file: the first has only a filepath, the second only nested elements
    // of another kind, and such children must not count as files.
    reporttest::writeFile(root / "in.xml",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SURV_DATA DTD_version=\"1.1\">"
              "<測量細区分情報><測量細区分>A</測量細区分></測量細区分情報>"
              "<測量成果情報><測量成果名称>観測手簿</測量成果名称><filepath>/x</filepath></測量成果情報>"
              "<測量成果情報><測量成果名称>成果表</測量成果名称><x><y/></x></測量成果情報>"
              "<その他/></SURV_DATA>\n");
    std::unique_ptr<XcsXmlDOMDocument> document = load(root / "in.xml");
    ASSERT_NE(document, nullptr);
    OpenKindCreater creater;
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(creater.createXMLData(document.get()));
    // Two entries lack files, yet a single message is expected, about the whole kind and not about
    // each entry.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown().front().text,
              "有効な測量成果情報が１つも登録されていません。イメージの作成が出来ません。");
    // The document is pruned even though the call fails: both result elements are gone as well.
    for (const char* name : {"測量細区分情報", "filepath", "測量成果情報"})
        EXPECT_EQ(document->getDocument().getElementsByTagName(name).getLength(), 0) << name;
}

// A result file nested at any depth keeps its entry; beside it an entry without files is never
// left out without a word: the image stops, naming it.
TEST_F(ControlImage, aResultFileNestedAtAnyDepthKeepsItsEntry)
{
    // The file name lies two levels below its entry, inside x, so a search among direct children
    // would miss it.
    const std::string nested = "<測量成果情報><測量成果名称>観測手簿</測量成果名称><x><成果ファイル情報><測量成果ファイル名>"
                               "W1A001.PDF</測量成果ファイル名></成果ファイル情報></x></測量成果情報>";
    const std::string empty = "<測量成果情報><測量成果名称>成果表</測量成果名称></測量成果情報>";
    struct EntriesCase {
        const char* name;
        std::string entries;
        bool made;
        std::list<std::string> kept;
        std::string said;
    };
    // With at least one usable entry, an empty one stops the image but stays in the document, so
    // both names are kept in the second case. When no entry has a file, as in the test above, all
    // are removed.
    const std::vector<EntriesCase> cases = {
        {"nested file", nested, true, {"観測手簿"}, ""},
        {"and an entry without files", nested + empty, false, {"観測手簿", "成果表"},
         "成果「成果表」にファイルが登録されていません。ファイルのない成果は管理ファイル「KITEN.XML」に書けないため、"
         "イメージの作成が出来ません。\n成果にファイルを登録するか、成果を削除してください。"},
    };
    for (const EntriesCase& c : cases) {
        reporttest::writeFile(root / "in.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SURV_DATA DTD_version=\"1.1\">" +
                                                   c.entries + "</SURV_DATA>\n");
        std::unique_ptr<XcsXmlDOMDocument> document = load(root / "in.xml");
        ASSERT_NE(document, nullptr) << c.name;
        OpenKindCreater creater;
        // Created anew for each case, so the count of messages starts from zero.
        pelna::ScriptedMessageBox boxes;
        EXPECT_EQ(creater.createXMLData(document.get()), c.made) << c.name;
        std::list<std::string> kept;
        document->getXmlData("測量成果名称", kept);
        EXPECT_EQ(kept, c.kept) << c.name;
        if (c.made) {
            EXPECT_TRUE(boxes.shown().empty()) << c.name;
        } else {
            ASSERT_EQ(boxes.shown().size(), 1u) << c.name;
            EXPECT_EQ(boxes.shown().front().text, c.said) << c.name;
        }
    }
}

TEST_F(ControlImage, aKindWithoutResultFilesPlacesItsFoldersButNotItsManagementFile)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    OpenKindCreater creater;
    std::list<IPelna*> objects;
    ASSERT_TRUE(creater.createImageList(objects));
    std::vector<unsigned> types;
    for (IPelna* object : objects)
        types.push_back(object->getType().pelnaID);
    // The sub-folders that addEntry() made under WORK and DATA are missing from the list as well,
    // since they hold no files; only the fixed folders are placed.
    EXPECT_EQ(types, (std::vector<unsigned>{KITEN_FOLDER, WORK, DATA, OTHRS}));
}

TEST_F(ControlImage, aFileThatDoesNotFitOpensANewMediumWithTheKindFolderWorkAndItsSubFolder)
{
    IPelna* result = twoResultFiles();
    ASSERT_NE(result, nullptr);
    OpenKindCreater creater;
    IMAGE_INFO image = kindImage(1000);
    image.optionIDs = {};
    // No management file is written in this test, so its size is set by hand for the placing to
    // count.
    creater.setXMLFileSize(10);
    ImageList list;
    // 8 bytes a file ("one.pdf\n"): after the management file the first fits, the second does not.
    std::int64_t rest = 10 + 12;
    // The 22 bytes left shrink to 12 after the management file and to 4 after the first result
    // file. The second needs 8, so it opens a new medium.
    ASSERT_TRUE(creater.setImageData(list, 1000, rest, &image));
    // After the marker 0 the folders leading to the second file are repeated, but KITEN_XML is
    // not: the management file stays on the first medium. DATA and OTHRS follow once, after the
    // files.
    EXPECT_EQ(typesOf(list), (std::vector<unsigned>{KITEN_FOLDER, KITEN_XML, WORK, WORK_SUB, WORK_FILE, 0,
                                                    KITEN_FOLDER, WORK, WORK_SUB, WORK_FILE, DATA, OTHRS}));
    // The new medium starts at the full 1000 and loses only the 8 bytes of the second file; the
    // repeated folders take nothing, leaving 992.
    EXPECT_EQ(rest, 1000 - 8);
}

TEST_F(ControlImage, aFileLargerThanOneMediumStopsThePlacing)
{
    ASSERT_NE(twoResultFiles(), nullptr);
    OpenKindCreater creater;
    IMAGE_INFO image = kindImage(4);
    image.optionIDs = {};
    ImageList list;
    std::int64_t rest = 4;
    pelna::ScriptedMessageBox boxes;
    // Each file has 8 bytes and even an empty medium holds 4, so opening another cannot help and
    // the call must fail.
    EXPECT_FALSE(creater.setImageData(list, 4, rest, &image));
}

}  // namespace
