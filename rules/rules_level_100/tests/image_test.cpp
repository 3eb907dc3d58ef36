// The levelling folder in the delivery image: what goes on the media and where a new medium
// opens with the folders a file needs, and the delivered form of the management file.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/iimagecreater.h"
#include "core/rules/imageinfo.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "levelfixture.h"
#include "platform/win/messagebox.h"

using namespace brisco;
using leveltest::PRODUCT;

namespace {

using Entries = std::vector<std::pair<unsigned, IMAGETYPE>>;

// Runs each test below once per levelling edition, with the edition's name deciding what is
// expected. Tests build a small project through the fixture or load a hand-written management
// file, then put the rule library's image creater to work on it.
class LevelImage : public leveltest::LevelFixture, public ::testing::WithParamInterface<leveltest::Edition> {
protected:
    LevelImage() : LevelFixture(GetParam()) {}

    // The library hands out its rules through an untyped entry point, so the cast must match the
    // signature IRule* (). Each call makes a new creater that the caller owns, so no state carries
    // over from one placement to the next.
    std::unique_ptr<IImageCreater> creater()
    {
        auto getRules = reinterpret_cast<IRule* (*)()>(CoreMain::getSpecLibraryRules(PRODUCT, 6019));
        return std::unique_ptr<IImageCreater>(getRules()->createImageCreater());
    }

    // Runs one placement and returns the list as pairs of type and image type. `rest` goes in as
    // the bytes free on the current medium and comes back as the bytes free on the last one used.
    Entries place(std::int64_t media, std::int64_t& rest, std::list<unsigned> options = {1, 2})
    {
        ImageList list;
        IMAGE_INFO info;
        info.optionIDs = std::move(options);
        // EXPECT rather than ASSERT, since a fatal assertion cannot stand in a function that
        // returns a value.
        EXPECT_TRUE(creater()->setImageData(list, media, rest, &info));
        return reporttest::entries(list);
    }

    std::string version() const { return GetParam().name; }
};

// The project holds no entry and no file here, and the whole medium is free, so no new medium is
// expected in any edition. 1.10 places the three division folders below the kind folder, 1.00 the
// kind folder alone.
TEST_P(LevelImage, aKindFolderWithoutResultFilesPlacesItsFoldersOrNothing)
{
    std::int64_t rest = 1000000;
    const Entries placed = place(1000000, rest);
    if (version() == "V200")
        EXPECT_EQ(placed, Entries{});
    else if (version() == "V110")
        EXPECT_EQ(placed, (Entries{{6019, 2}, {6023, 2}, {6027, 2}, {6031, 2}}));
    else
        EXPECT_EQ(placed, (Entries{{6019, 2}}));
}

TEST_P(LevelImage, aFileThatDoesNotFitOpensAMediumWithTheFoldersItNeeds)
{
    // The subdivision comes first: the entry is registered in the folder 6024 that it brings.
    ASSERT_NE(addSubdivision(), nullptr);
    IPelna* entry = addEntry(folder(6024), "観測手簿");
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(addFile(entry, "w.pdf", 150), nullptr);
    // 100 bytes left of a 1000-byte medium: the 150-byte file opens a new one (the management
    // file, of size 0 here, and the folders need no room).
    std::int64_t tight = 100;
    const Entries placed = place(1000, tight, {});
    // The new medium starts with its full 1000 bytes and the file takes 150, so 850 stay free; the
    // 100 left on the old one are not carried over.
    EXPECT_EQ(tight, 850);
    // The pair {0, 0} marks where a new medium begins; what follows it lies on that medium.
    const auto opened = std::find(placed.begin(), placed.end(), std::pair<unsigned, IMAGETYPE>{0, 0});
    ASSERT_NE(opened, placed.end());
    // The folders come before the file (6026) they hold. The result entry, type 6025, takes no
    // place in the list.
    const Entries expected = version() == "V200"
                                 ? Entries{{0, 0}, {6000, 2}, {6001, 2}, {6019, 2}, {6020, 2}, {6023, 2}, {6024, 2}, {6026, 2}}
                                 : Entries{{0, 0}, {6019, 2}, {6023, 2}, {6024, 2}, {6026, 2}};
    // Keeps the range built next inside the list. Only that many pairs are compared, so further
    // ones after the file would not fail the test.
    ASSERT_GE(static_cast<std::size_t>(placed.end() - opened), expected.size());
    EXPECT_EQ(Entries(opened, opened + static_cast<long>(expected.size())), expected);
}

// The delivered file keeps the entries with files; one without beside them is never left out
// without a word: the file is not made, and the message names it.
TEST_P(LevelImage, theDeliveredFileKeepsEntriesWithFilesAndNamesThoseWithout)
{
    std::vector<std::string> shown;
    // Answers each message box with OK and keeps its text, so the test needs no user and can count
    // the messages.
    auto previous = pelna::setMessageBoxAnswerer([&shown](const pelna::MessageBoxRequest& request) {
        shown.push_back(request.text);
        return IDOK;
    });
    const bool oneHundred = version() == "V100";
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    const auto file = root / "kind.xml";
    const std::string entry = oneHundred ? "測量成果詳細情報" : "測量成果情報";
    // Builds one result entry. `count` reaches the XML in 1.00 only; the other editions ignore it.
    const auto record = [&](const std::string& count, bool withFile) {
        std::string text = "<" + entry + "><測量成果名称>観測手簿</測量成果名称><測量細区分情報>水準測量A</測量細区分情報>";
        if (oneHundred)
            text += "<測量成果ファイル数>" + count + "</測量成果ファイル数>";
        if (withFile)
            text += oneHundred ? "<測量成果ファイル情報><filepath>/x</filepath><測量成果ファイル名>A</測量成果ファイル名></測量成果ファイル情報>"
                               : "<成果ファイル情報><filepath>/x</filepath><測量成果ファイル名>A</測量成果ファイル名></成果ファイル情報>";
        return text + "</" + entry + ">";
    };
    // One entry with a file between or before two without. In 1.00 those two differ in their file
    // count, "0" and empty, and both must be taken as having no file.
    const std::string mixed = oneHundred ? "<SUIJUN><測量成果情報><測量成果種類数>3</測量成果種類数>" + record("2", true) +
                                               record("0", false) + record("", false) + "</測量成果情報></SUIJUN>"
                                         : "<SURV_DATA>" + record("", false) + record("", true) + record("", false) +
                                               "</SURV_DATA>";
    reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + mixed);
    std::list<std::string> errors;
    ASSERT_TRUE(document->load(file.string(), errors, false));
    EXPECT_FALSE(creater()->createXMLData(document.get()));
    ASSERT_EQ(shown.size(), 1u);
    // rfind with position 0 matches at the start only, so this checks the beginning of the
    // message. The name stands twice because both entries without files carry it.
    EXPECT_EQ(shown.front().rfind("成果「観測手簿」「観測手簿」にファイルが登録されていません。ファイルのない成果は管理ファイル「", 0), 0u)
        << shown.front();
    EXPECT_EQ(document->getDocument().getDocumentElement().getElementsByTagName(entry).getLength(), 3)
        << "no entry is taken out";
    // Emptied so that the check for no message further down sees the second run alone.
    shown.clear();

    // The 1.00 document still claims 3 kinds while holding one entry; the creater must correct the
    // number to 1.
    const std::string body = oneHundred ? "<SUIJUN><測量成果情報><測量成果種類数>3</測量成果種類数>" + record("2", true) +
                                              "</測量成果情報></SUIJUN>"
                                        : "<SURV_DATA>" + record("", true) + "</SURV_DATA>";
    reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body);
    ASSERT_TRUE(document->load(file.string(), errors, false));
    EXPECT_TRUE(creater()->createXMLData(document.get()));
    // From here `root` is the document's root element and hides the fixture's folder of that name;
    // `file` was built from the folder before.
    XcsXmlNode root = document->getDocument().getDocumentElement();
    EXPECT_EQ(root.getElementsByTagName(entry).getLength(), 1);
    // The subdivision information and the file path are in the loaded document but must be gone
    // from the delivered one.
    EXPECT_EQ(root.getElementsByTagName("測量細区分情報").getLength(), 0);
    EXPECT_EQ(root.getElementsByTagName("filepath").getLength(), 0);
    if (oneHundred) {
        EXPECT_EQ(root.getElementsByTagName("測量成果種類数").item(0).getFirstChild().getValue(), "1");
    }
    EXPECT_TRUE(shown.empty());

    // No entry with a file left: the file cannot be made (1.10 on), with the message.
    if (!oneHundred) {
        // A lone entry without a file gives the message that no valid entry is registered, not the
        // one naming entries, which the mixed document got.
        reporttest::writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SURV_DATA>" + record("", false) + "</SURV_DATA>");
        ASSERT_TRUE(document->load(file.string(), errors, false));
        EXPECT_FALSE(creater()->createXMLData(document.get()));
        EXPECT_EQ(shown, std::vector<std::string>{"有効な測量成果情報が１つも登録されていません。イメージの作成が出来ません。"});
    }
    pelna::setMessageBoxAnswerer(previous);
}

// The edition's name becomes the suffix of each test's name, so it has to be a plain identifier
// such as V110.
INSTANTIATE_TEST_SUITE_P(Editions, LevelImage,
                         ::testing::Values(leveltest::LEVEL_100, leveltest::LEVEL_110, leveltest::LEVEL_200),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
