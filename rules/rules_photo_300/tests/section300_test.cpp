// The "photodata" section of the project file in 3.00: written from the photos and reference
// drawings, read back into a project (files registered again or found, drawings related again),
// stored delivery names reconciled with the names the rules give now, and the log entries.

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/iassistfilecreater.h"
#include "core/rules/iassistfilereader.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
#include "platform/mfc/cwinapp.h"
#include "rules/rules_photo_100/tests/photofixture.h"
#include "rules/rules_photo_300/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace phototest;

namespace {

// Lists direct children only, in document order. For an element getValue() gives the tag name; for
// the text inside it, the text.
std::vector<std::string> childNames(const XcsXmlNode& element)
{
    std::vector<std::string> names;
    for (XcsXmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        names.push_back(child.getValue());
    return names;
}

// Counts relations from either side, for a photo as for a drawing. The reference cast throws
// std::bad_cast if the role is of another type.
unsigned relations(IPelna* object)
{
    return dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE)).getRelateCount();
}

std::string sectionPath(IPelna* object)
{
    return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
}

// Covers both directions of the project file. write() turns the project's objects into a section
// node; read() turns XML text into a node and hands it to readNode(), which picks opening or
// importing. Tests compare the project's objects before and after, and the log kept by the window.
class Photo300Section : public PhotoFixture {
protected:
    Photo300Section() { photoTag = "DEF_2008_5"; }

    // The section as the core's project-file writer builds it.
    XcsXmlNode write()
    {
        // The sequence operator supplies the order in which the objects are written. That order
        // matters, since the creater skips photos that come before the management record.
        std::unique_ptr<IPelnaSequenceOperator> sequence(
            rules_photo_300::Rule::getInstance()->createPelnaSequenceOperator());
        std::list<IPelna*> objects;
        sequence->getSequenceList(objects);
        std::unique_ptr<IAssistFileCreater> creater(rules_photo_300::Rule::getInstance()->createAssistFileCreater());
        return creater->action(objects, PHOTO_FOLDER);
    }

    // Reads `inner` as the body of a "photodata" section: as a project file is opened when
    // `kind` is negative, else imported with that kind.
    bool read(const std::string& inner, int kind = -1, const std::string& attributes = " DTD_version=\"03\"")
    {
        // The document is held by the fixture and not by this function, so it stays alive until
        // the next read() or the end of the test.
        holder.reset(XmlDocumentFactory::createDocument());
        const fs::path file = root / "section.xml";
        writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<photodata" + attributes + ">" + inner +
                            "</photodata>");
        // Goes through a file because the document is loaded by path, as a stored section would
        // be.
        EXPECT_TRUE(holder->load(file.string(), false));
        XcsXmlNode section = holder->getDocument().getDocumentElement();
        return readNode(section, kind);
    }

    // Kind -1 opens the section as part of a project file; 0 and above import it, and the tests
    // use 0 and 1, which differ in what they leave alone.
    bool readNode(XcsXmlNode section, int kind = -1)
    {
        std::unique_ptr<IAssistFileReader> reader(rules_photo_300::Rule::getInstance()->createAssistFileReader());
        // Also fails if no reader is made, since a null pointer stays null through the cast.
        EXPECT_NE(dynamic_cast<rules_photo_300::AssistFileReader*>(reader.get()), nullptr);
        return kind < 0 ? reader->action(section, true) : reader->actionTaking(section, kind);
    }

    // Creates a real JPEG but does not register it, so a later read has to do so. Objects already
    // in the project come from addPhoto() and addDrawing() instead.
    fs::path photoFile(const std::string& name)
    {
        const fs::path path = root / "source" / name;
        writeFile(path, jpegBytes());
        return path;
    }

    // The drawings go in front of 撮影情報, the place where the writer puts them as well. Serial and
    // medium number are the same in every record.
    static std::string photoRecord(const fs::path& path, const std::string& name, const std::string& title,
                                   const std::string& drawings = std::string())
    {
        return "<写真情報><filepath>" + path.string() + "</filepath><写真ファイル情報><シリアル番号>1</シリアル番号>"
               "<写真ファイル名>" + name + "</写真ファイル名><メディア番号>1</メディア番号></写真ファイル情報>"
               "<撮影工種区分><写真-大分類>工事</写真-大分類><写真タイトル>" + title + "</写真タイトル></撮影工種区分>" +
               drawings + "<撮影情報><撮影年月日>2008-05-01</撮影年月日></撮影情報></写真情報>";
    }

    // Takes the place of a drawing inside a photo record or in "unreg". Empty arguments give a
    // group whose elements are all present but empty.
    static std::string drawingRecord(const fs::path& path, const std::string& name, const std::string& title)
    {
        return "<付加情報><参考図ファイル名>" + name + "</参考図ファイル名><参考図filepath>" + path.string() +
               "</参考図filepath><参考図タイトル>" + title + "</参考図タイトル></付加情報>";
    }

    // Joins title and content so a whole log can be compared at once, order included.
    std::vector<std::string> logged()
    {
        std::vector<std::string> out;
        for (const designtest::LogEntry& entry : window.log)
            out.push_back(entry.title + ": " + entry.content);
        return out;
    }

    CWinApp app;
    designtest::RecordingMainWindow window;
    // Declared last, so the document is released before the window and the application object.
    std::unique_ptr<XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>> holder;
};

TEST_F(Photo300Section, HoldsEachPhotoWithItsDrawingsAndTheUnrelatedOnesApart)
{
    IPelna* photo = addPhoto("one.jpg");
    IPelna* drawing = addDrawing("plan.jpg");
    IPelna* loose = addDrawing("loose.jpg");
    ASSERT_TRUE(photo && drawing && loose);
    ASSERT_TRUE(relate(photo, drawing));
    recordOf(photo).setData("写真タイトル", "着手前");
    recordOf(drawing).setData("参考図タイトル", "平面図");

    XcsXmlNode section = write();
    ASSERT_FALSE(section.isNull());
    EXPECT_EQ(section.getValue(), "photodata");
    EXPECT_EQ(section.getAttribute("DTD_version"), "03");
    EXPECT_EQ(childNames(section), (std::vector<std::string>{"基礎情報", "写真情報", "ソフトメーカ用TAG", "unreg"}));
    XcsXmlNode record = section.getElementsByTagName("写真情報").item(0);
    const std::vector<std::string> parts = childNames(record);
    ASSERT_GE(parts.size(), 4u);
    EXPECT_EQ(parts[0], "filepath");
    EXPECT_EQ(record.getFirstChild().getFirstChild().getValue(), sectionPath(photo));
    // Looks for the first drawing group so that the element right after it can be checked.
    const auto attached = std::find(parts.begin(), parts.end(), "付加情報");
    ASSERT_NE(attached, parts.end());
    EXPECT_EQ(*(attached + 1), "撮影情報") << "a related drawing goes before the photo's 撮影情報";
    // The unrelated drawing is not lost: it is kept under "unreg", and only that one, as the
    // related drawing already stands in its photo's record.
    XcsXmlNode unreg = section.getElementsByTagName("unreg").item(0);
    ASSERT_EQ(childNames(unreg), std::vector<std::string>{"付加情報"});
    EXPECT_EQ(unreg.getFirstChild().getElementsByTagName("参考図filepath").item(0).getFirstChild().getValue(),
              sectionPath(loose));

    // Read into a new project: the files registered again, the relation made again.
    const std::string photoPath = sectionPath(photo);
    // The section is an XML tree of its own and outlives the project it was written from. The
    // photo's path was copied before, as the old objects are not used from here on.
    removeProject();
    buildProject();
    EXPECT_TRUE(readNode(section));
    ASSERT_EQ(all(PHOTO_FILE).size(), 1u);
    ASSERT_EQ(all(DRAWING_FILE).size(), 2u);
    IPelna* photoRead = all(PHOTO_FILE)[0];
    EXPECT_EQ(sectionPath(photoRead), photoPath);
    EXPECT_EQ(recordOf(photoRead).getData("写真タイトル"), "着手前");
    // Tells the drawings apart by path, so the check does not depend on the order in which they
    // were read.
    for (IPelna* each : all(DRAWING_FILE)) {
        const bool isPlan = sectionPath(each).find("plan.jpg") != std::string::npos;
        EXPECT_EQ(relations(each), isPlan ? 1u : 0u) << sectionPath(each);
        if (isPlan) {
            EXPECT_EQ(recordOf(each).getData("参考図タイトル"), "平面図");
        }
    }
}

// The creater walks the list once in the order given, and photos count only after the management
// record. Here the order is turned round on purpose, and the section has no photo record.
TEST_F(Photo300Section, APhotoListedBeforeTheManagementRecordIsNotWritten)
{
    IPelna* photo = addPhoto("one.jpg");
    ASSERT_NE(photo, nullptr);
    std::unique_ptr<IAssistFileCreater> creater(rules_photo_300::Rule::getInstance()->createAssistFileCreater());
    XcsXmlNode section = creater->action({photo, first(PHOTO_XML)}, PHOTO_FOLDER);
    EXPECT_EQ(section.getElementsByTagName("写真情報").getLength(), 0);
}

// Both records name the same file. On opening, the second record finds the drawing registered by
// the first and is related to it too, giving two relations. On import the drawing found is logged
// and left with the one relation.
TEST_F(Photo300Section, TwoPhotosNamingOneDrawingShareItWhenReadAndNotWhenImported)
{
    const fs::path drawing = photoFile("shared.jpg");
    const std::string body = photoRecord(photoFile("a.jpg"), "P0000001.JPG", "一", drawingRecord(drawing, "D0000001.JPG", "図")) +
                             photoRecord(photoFile("b.jpg"), "P0000002.JPG", "二", drawingRecord(drawing, "D0000001.JPG", "図"));
    EXPECT_TRUE(read(body));
    ASSERT_EQ(all(DRAWING_FILE).size(), 1u);
    EXPECT_EQ(relations(all(DRAWING_FILE)[0]), 2u);
    EXPECT_TRUE(logged().empty()) << logged().front();

    // The import starts from a new project and an empty log; otherwise the files of the first read
    // would be found as already registered.
    removeProject();
    buildProject();
    window.log.clear();
    EXPECT_TRUE(read(body, 0));
    ASSERT_EQ(all(DRAWING_FILE).size(), 1u);
    EXPECT_EQ(relations(all(DRAWING_FILE)[0]), 1u);
    // One entry for the drawing found (the fixture loads no framework texts, so only the entry shows).
    EXPECT_EQ(window.log.size(), 1u);
}

// The path in the record is the registered photo's own, so the import finds it instead of adding a
// second one, and the title in the section replaces the one in the project.
TEST_F(Photo300Section, ImportingAPhotoAlreadyRegisteredLogsItAndUpdatesItsRecord)
{
    IPelna* photo = addPhoto("one.jpg");
    ASSERT_NE(photo, nullptr);
    recordOf(photo).setData("写真ファイル名", "P0000001.JPG");
    recordOf(photo).setData("写真タイトル", "前");
    EXPECT_TRUE(read(photoRecord(sectionPath(photo), "P0000001.JPG", "後"), 0));
    EXPECT_EQ(all(PHOTO_FILE).size(), 1u);
    EXPECT_EQ(recordOf(photo).getData("写真タイトル"), "後");
    // One entry for the photo found and one for the replaced title (the framework's texts are not
    // loaded here).
    EXPECT_EQ(window.log.size(), 2u);
}

TEST_F(Photo300Section, APathInAnotherLetterCaseFindsTheRegisteredPhoto)
{
    IPelna* photo = addPhoto("Case.jpg");
    ASSERT_NE(photo, nullptr);
    std::string other = sectionPath(photo);
    // "Case.jpg" is eight characters long, so only the file name at the end changes and the folder
    // part keeps its spelling.
    other.replace(other.size() - 8, 8, "CASE.JPG");
    EXPECT_TRUE(read(photoRecord(other, "P0000001.JPG", "t")));
    EXPECT_EQ(all(PHOTO_FILE).size(), 1u);
}

// The name the section holds for a photo read again, against the name the project holds.
struct NameCase {
    const char* held;    // the photo's stored name before the read
    const char* read;    // the name in the section
    const char* stored;  // the name afterwards
    std::vector<std::string> log;
};

void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << c.held << " " << c.read;
}

class Photo300Names : public Photo300Section, public ::testing::WithParamInterface<NameCase> {};

TEST_P(Photo300Names, ANumberNeverFallsBelowTheOneTheProjectGives)
{
    IPelna* photo = addPhoto("one.jpg");
    ASSERT_NE(photo, nullptr);
    // Set before the read, because the reader compares the name in the section with the one it
    // finds here.
    recordOf(photo).setData("写真ファイル名", GetParam().held);
    EXPECT_TRUE(read(photoRecord(sectionPath(photo), GetParam().read, "t")));
    EXPECT_EQ(recordOf(photo).getData("写真ファイル名"), GetParam().stored);
    EXPECT_EQ(logged(), GetParam().log);
}

// The higher number wins: held 5 against read 3 stays 5 and is logged, held 3 against read 5
// becomes 5 in silence. With nothing held, the rule gives 1, which beats 0 but not 9. X0000000
// stays although 0 is below 1, because its head differs from P.
INSTANTIATE_TEST_SUITE_P(
    Names, Photo300Names,
    ::testing::Values(NameCase{"P0000005.JPG", "P0000003.JPG", "P0000005.JPG",
                               {"更新: 写真ファイル名\"P0000003.JPG\"は\"P0000005.JPG\"として取込みました。"}},
                      NameCase{"P0000003.JPG", "P0000005.JPG", "P0000005.JPG", {}},
                      NameCase{"P0000004.JPG", "P0000004.JPG", "P0000004.JPG", {}},
                      // A fresh record takes the rule's next number when it is above the one read.
                      NameCase{"", "P0000000.JPG", "P0000001.JPG",
                               {"更新: 写真ファイル名\"P0000000.JPG\"は\"P0000001.JPG\"として取込みました。"}},
                      NameCase{"", "P0000009.JPG", "P0000009.JPG", {}},
                      NameCase{"", "X0000000.JPG", "X0000000.JPG", {}}));

// The photo in front holds P9999999.JPG, so no name can be built for the one after it. The name
// from the section is then not kept either: the field ends up empty, and the entry is a warning,
// not an update.
TEST_F(Photo300Section, ANameTheRulesCannotBuildIsClearedWithAWarning)
{
    IPelna* front = addPhoto("front.jpg");
    ASSERT_NE(front, nullptr);
    recordOf(front).setData("写真ファイル名", "P9999999.JPG");
    const fs::path second = photoFile("second.jpg");
    EXPECT_TRUE(read(photoRecord(second, "P0000002.JPG", "t")));
    ASSERT_EQ(all(PHOTO_FILE).size(), 2u);
    EXPECT_EQ(recordOf(all(PHOTO_FILE)[1]).getData("写真ファイル名"), "");
    EXPECT_EQ(logged(), std::vector<std::string>{"警告: 写真ファイル名\"P0000002.JPG\"は命名できませんでした。"});
}

// A later revision of the edition is kept; an older edition is corrected with a warning.
TEST_F(Photo300Section, AnOlderAppliedGuidelineIsCorrectedToTheSchemasAndLogged)
{
    const std::string base = "<基礎情報><写真フォルダ名>PHOTO/PIC</写真フォルダ名><適用要領基準>%s</適用要領基準></基礎情報>";
    // Puts the guideline in place of the two characters "%s"; the template itself is left
    // unchanged for the next call.
    auto withStandard = [&](const std::string& standard) {
        std::string text = base;
        text.replace(text.find("%s"), 2, standard);
        return text;
    };
    // The three reads run on one project. 200805 equals the schema's edition and 200812 is later,
    // so both pass unlogged; 200406 is earlier and is replaced. The log names the section's old
    // value, not the 200812 the project held by then.
    EXPECT_TRUE(read(withStandard("土木200805-01")));
    EXPECT_TRUE(logged().empty());
    EXPECT_TRUE(read(withStandard("土木200812-01")));
    EXPECT_TRUE(logged().empty());
    EXPECT_EQ(recordOf(first(PHOTO_XML)).getData("適用要領基準"), "土木200812-01");
    EXPECT_TRUE(read(withStandard("土木200406-01") + "<工事情報><工事名>x</工事名></工事情報>"));
    EXPECT_EQ(logged(),
              std::vector<std::string>{"更新: 適用要領基準を\"土木200406-01\"から\"土木200805-01\"に変更して取込みました。"});
    EXPECT_EQ(recordOf(first(PHOTO_XML)).getData("適用要領基準"), "土木200805-01");
}

// Both values in the section differ from what is acceptable or stored, so a changed folder name or
// a log entry would show that the record had been read.
TEST_F(Photo300Section, AnImportOfKindOneLeavesTheManagementRecordAlone)
{
    recordOf(first(PHOTO_XML)).setData("写真フォルダ名", "PHOTO/PIC");
    EXPECT_TRUE(read("<基礎情報><写真フォルダ名>OTHER</写真フォルダ名><適用要領基準>x</適用要領基準></基礎情報>", 1));
    EXPECT_EQ(recordOf(first(PHOTO_XML)).getData("写真フォルダ名"), "PHOTO/PIC");
    EXPECT_TRUE(logged().empty());
}

// Reads the same two drawings twice, the first of them already registered. An import of kind 1
// ends at that one; opening a project file passes over it and goes on to the second.
TEST_F(Photo300Section, AnImportOfKindOneStopsAtTheFirstUnrelatedDrawingPresent)
{
    IPelna* present = addDrawing("present.jpg");
    ASSERT_NE(present, nullptr);
    const fs::path later = photoFile("later.jpg");
    EXPECT_TRUE(read("<unreg>" + drawingRecord(sectionPath(present), "D0000001.JPG", "a") +
                         drawingRecord(later, "D0000002.JPG", "b") + "</unreg>",
                     1));
    EXPECT_EQ(all(DRAWING_FILE).size(), 1u) << "the drawings after the present one are not read";
    EXPECT_EQ(window.log.size(), 1u) << "one entry for the drawing found";

    window.log.clear();
    EXPECT_TRUE(read("<unreg>" + drawingRecord(sectionPath(present), "D0000001.JPG", "a") +
                         drawingRecord(later, "D0000002.JPG", "b") + "</unreg>"));
    ASSERT_EQ(all(DRAWING_FILE).size(), 2u);
    // A drawing from "unreg" belongs to no photo, so it is registered without a relation.
    EXPECT_EQ(relations(all(DRAWING_FILE)[1]), 0u);
    EXPECT_EQ(recordOf(all(DRAWING_FILE)[1]).getData("参考図タイトル"), "b");
}

// Two different outcomes: a section with another root element is refused with false, while a photo
// record with an empty path is skipped and the read still returns true.
TEST_F(Photo300Section, OtherSectionsAndRecordsWithoutAPathReadNothing)
{
    holder.reset(XmlDocumentFactory::createDocument());
    const fs::path file = root / "other.xml";
    writeFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<reportdata/>");
    ASSERT_TRUE(holder->load(file.string(), false));
    EXPECT_FALSE(readNode(holder->getDocument().getDocumentElement()));
    EXPECT_TRUE(read("<写真情報><filepath/><写真ファイル情報/></写真情報>"));
    EXPECT_TRUE(all(PHOTO_FILE).empty());
}

// Empty drawing groups are tried both inside a photo record and under "unreg". The photo is
// registered as usual, and the groups leave no drawing, relation or log entry.
TEST_F(Photo300Section, DrawingGroupsWithoutAFileRegisterNothing)
{
    const fs::path photo = photoFile("a.jpg");
    EXPECT_TRUE(read(photoRecord(photo, "P0000001.JPG", "一", drawingRecord("", "", "")) + "<unreg>" +
                     drawingRecord("", "", "") + "</unreg>"));
    ASSERT_EQ(all(PHOTO_FILE).size(), 1u);
    EXPECT_EQ(relations(all(PHOTO_FILE)[0]), 0u);
    EXPECT_TRUE(all(DRAWING_FILE).empty());
    EXPECT_TRUE(logged().empty()) << logged().front();
}

}  // namespace

namespace {

// The three elements stand side by side in the section and must all arrive, in document order;
// keeping just the first or the last would lose tags when the project is written again.
TEST_F(Photo300Section, ARunOfMakerTagsIsReadAsOneListOfEveryTag)
{
    ASSERT_TRUE(read("<ソフトメーカ用TAG>一</ソフトメーカ用TAG><ソフトメーカ用TAG>二</ソフトメーカ用TAG>"
                     "<ソフトメーカ用TAG>三</ソフトメーカ用TAG>"));
    std::list<std::string> tags;
    ASSERT_TRUE(recordOf(first(PHOTO_XML)).getData("ソフトメーカ用TAG", tags));
    EXPECT_EQ(tags, (std::list<std::string>{"一", "二", "三"}));
}

}  // namespace
