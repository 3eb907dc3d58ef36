// The PHOTO folder of a 3.00 delivery image: the photos spread over the media with their medium
// numbers, PHOTO.XML without what only the project keeps, and a delivered PHOTO.XML read back.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/rules/iimagereader.h"
#include "core/rules/imageinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "design/tests/recordingmainwindow.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/mfc/cwinapp.h"
#include "platform/text/cp932.h"
#include "rules/rules_photo_100/tests/photofixture.h"
#include "rules/rules_photo_300/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace phototest;

namespace {

using Entries = std::vector<std::pair<unsigned, IMAGETYPE>>;

// The cast is to a reference, so an object whose role is of another type throws std::bad_cast and
// ends the test instead of giving an empty path.
std::string pathOf(IPelna* object)
{
    return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
}

// Lays the PHOTO folder out as the image builder does, after the opening of DISK01.
class Layout : public rules_photo_300::ImageCreater {
public:
    using rules_photo_300::ImageCreater::ImageCreater;
    using rules_photo_300::ImageCreater::createXMLData;
};

// Gives each test a fresh project and a way to lay it out without writing a medium. Tests register
// files through the inherited helpers, call layout() to get the list of entries, then read the
// medium numbers back from the records with mediumOf(). The reader and structure fixtures below
// build on it and share its project and message window.
class Photo300Image : public PhotoFixture {
protected:
    // Set in the constructor body, so after PhotoFixture's own constructor and before googletest
    // runs any SetUp.
    Photo300Image() { photoTag = "DEF_2008_5"; }

    // Runs the image creater on the current project and returns the image list as pairs of object
    // type and image type. The default options 1 and 2 bring in the {PHOTO_DTD, 2} and {0, 1}
    // entries; with an empty list neither appears.
    Entries layout(std::int64_t capacity, std::list<unsigned> options = {1, 2})
    {
        Layout creater(rules_photo_300::Rule::getInstance());
        // PHOTO.XML is charged at a fixed 100 bytes, which keeps the capacities in the tests easy
        // to add up: 700 is this file plus one photo of 600.
        creater.setXMLFileSize(100);
        // The list starts with the opening of the first medium, an entry without an object. It
        // comes back as the {0, 0} at the head of every expected list, and it is all that remains
        // when nothing is laid out.
        ImageList list{{nullptr, 0}};
        // Nothing lies on the medium yet, so the space left starts equal to the capacity.
        std::int64_t rest = capacity;
        IMAGE_INFO info = photoImage(capacity, std::move(options));
        // This has to be EXPECT_TRUE: the ASSERT macros return without a value and do not compile
        // in a function that returns Entries.
        EXPECT_TRUE(creater.setImageData(list, capacity, rest, &info));
        return reporttest::entries(list);
    }

    // Gives the number as the text held in the record, so tests compare it with "1" and not with
    // 1. Call it after layout(), which is what spreads the photos over the media.
    std::string mediumOf(IPelna* photo) { return recordOf(photo).getData("メディア番号"); }

    // Declared before the window, so it is constructed first and destroyed last.
    CWinApp app;
    designtest::RecordingMainWindow window;
};

// With PHOTO.XML at 100 bytes and each photo at 600, the first photo fills the medium to the last
// byte and the second must open another one.
TEST_F(Photo300Image, AFullMediumRepeatsTheFolderAndTheManagementFile)
{
    IPelna* one = registerInto(PIC_FOLDER, "one.jpg", std::string(600, 'a'));
    IPelna* two = registerInto(PIC_FOLDER, "two.jpg", std::string(600, 'b'));
    IPelna* drawing = registerInto(DRA_FOLDER, "plan.jpg", std::string(100, 'c'));
    ASSERT_TRUE(one && two && drawing);
    // The relation is what gets the drawing delivered at all; it belongs to the second photo, so
    // it comes after that photo on DISK02.
    ASSERT_TRUE(relate(two, drawing));
    // The DTD and style sheet are charged too: one medium holds PHOTO.XML and one photo only.
    const std::int64_t capacity = 700 + static_cast<std::int64_t>(fs::file_size(
                                      userSet / "schema" / "PHOTO" / "V300" / "PHOTO03.DTD")) +
                                  static_cast<std::int64_t>(fs::file_size(userSet / "schema" / "PHOTO" / "V300" / "PHOTO03.XSL"));
    // Laid out before the medium numbers are checked below, because the second photo only gets its
    // "2" when it is placed on DISK02.
    const Entries entries = layout(capacity);
    // Both media begin with the same run: opening, PHOTO folder, management file, DTD, the {0, 1}
    // entry and the PIC folder. Order matters, since the vectors are compared element by element.
    const Entries expected = {
        {0, 0},          {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PHOTO_DTD, 2},    {0, 1},
        {PIC_FOLDER, 2}, {PHOTO_FILE, 2},
        // The second photo opens DISK02, which holds no DRA folder until a drawing is placed.
        {0, 0},          {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PHOTO_DTD, 2},    {0, 1},
        {PIC_FOLDER, 2}, {PHOTO_FILE, 2},   {DRA_FOLDER, 2}, {DRAWING_FILE, 2},
    };
    EXPECT_EQ(entries, expected);
    EXPECT_EQ(mediumOf(one), "1");
    EXPECT_EQ(mediumOf(two), "2");
}

// The capacity of 700 is exactly 100 for PHOTO.XML plus 600 for the photo. Charging even one byte
// for the DTD or style sheet would leave the photo no room on the first medium and change the
// list.
TEST_F(Photo300Image, WithoutOptionsTheDtdIsNeitherCopiedNorCounted)
{
    ASSERT_NE(registerInto(PIC_FOLDER, "one.jpg", std::string(600, 'a')), nullptr);
    const Entries expected = {{0, 0}, {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PIC_FOLDER, 2}, {PHOTO_FILE, 2}};
    EXPECT_EQ(layout(700, {}), expected);
}

// Checks the two sides of one rule in a single project: first a lone drawing, then the same
// drawing beside a photo it is not related to.
TEST_F(Photo300Image, DrawingsWithoutPhotosAddNothingAndUnrelatedOnesAreNotDelivered)
{
    ASSERT_NE(addDrawing("loose.jpg"), nullptr);
    // The capacity of 1048576 bytes is far more than the files need, so an entry can be absent
    // only because of the rule and not for lack of space. Without a photo not even the PHOTO
    // folder is listed.
    EXPECT_EQ(layout(1 << 20), (Entries{{0, 0}}));
    ASSERT_NE(addPhoto("one.jpg"), nullptr);
    // One photo is enough to bring in the whole folder structure, DRA included, yet no
    // DRAWING_FILE entry follows because the drawing is still unrelated.
    const Entries expected = {{0, 0},          {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PHOTO_DTD, 2}, {0, 1},
                              {PIC_FOLDER, 2}, {PHOTO_FILE, 2},   {DRA_FOLDER, 2}};
    EXPECT_EQ(layout(1 << 20), expected);
}

// Builds the project's own section, moves it into a document of its own and lets the image creater
// strip it, so the elements can be counted before and after on the same tree.
TEST_F(Photo300Image, TheDeliveredFileLosesWhatOnlyTheProjectKeeps)
{
    IPelna* photo = addPhoto("one.jpg");
    ASSERT_NE(photo, nullptr);
    std::unique_ptr<IAssistFileCreater> creater(rules_photo_300::Rule::getInstance()->createAssistFileCreater());
    // The management record has to stand before the photo in this list; a photo listed ahead of it
    // is not written to the section.
    XcsXmlNode section = creater->action({first(PHOTO_XML), photo}, PHOTO_FOLDER);
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    XcsXmlDocument made = document->createDocument("photodata");
    // This local node hides the fixture's path of the same name for the rest of the test.
    XcsXmlNode root = made.getDocumentElement();
    // The section's nodes belong to another document, so each child is imported, with its whole
    // subtree, before it is appended here.
    for (XcsXmlNode child = section.getFirstChild(); !child.isNull(); child = child.getNextSibling())
        root.appendChild(made.importNode(child, true));
    // Makes sure the element is there to begin with; otherwise the count of zero after the call
    // would prove nothing.
    ASSERT_EQ(root.getElementsByTagName("参考図フォルダ名").getLength(), 1);
    Layout writer(rules_photo_300::Rule::getInstance());
    ASSERT_TRUE(writer.createXMLData(document.get()));
    for (const char* gone : {"unreg", "filepath", "参考図filepath", "参考図フォルダ名"})
        EXPECT_EQ(root.getElementsByTagName(gone).getLength(), 0) << gone;
    // The photo folder name is part of the delivery and stays, although its drawing counterpart is
    // removed.
    EXPECT_EQ(root.getElementsByTagName("写真フォルダ名").getLength(), 1);
}

// Goes the full way round: fill a project, write the medium, throw the project away, read the
// medium into a new one. Whatever the checks after the read find can then only come from the
// delivered files.
TEST_F(Photo300Image, TheImageReadsBackWithItsRelationsAndMedia)
{
    IPelna* photo = addPhoto("one.jpg");
    IPelna* drawing = addDrawing("plan.jpg");
    ASSERT_TRUE(photo && drawing);
    ASSERT_TRUE(relate(photo, drawing));
    fillManagement();
    fillPhoto(photo, 1, "着手前");
    recordOf(drawing).setData("参考図タイトル", "平面図");
    ASSERT_TRUE(writePhotoImage(photoImage()));
    const fs::path medium = root / "out" / "DISK01";
    ASSERT_TRUE(fs::exists(medium / "PHOTO" / "PHOTO.XML"));
    const std::string delivered = readFile(medium / "PHOTO" / "PHOTO.XML");
    // One search covers 参考図filepath too, because that name ends in the same letters.
    EXPECT_EQ(delivered.find("filepath"), std::string::npos);
    EXPECT_NE(delivered.find("PHOTO03.DTD"), std::string::npos);
    // Copied while the first project still exists. After removeProject() the test uses only values
    // and paths from it, never the photo or drawing pointers.
    const std::string name = recordOf(photo).getData("写真ファイル名");
    EXPECT_TRUE(fs::exists(medium / "PHOTO" / "PIC" / name)) << name;

    // A new project makes the counts of one meaningful: a photo left from the first project would
    // otherwise be counted as read.
    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    ASSERT_EQ(all(PHOTO_FILE).size(), 1u);
    ASSERT_EQ(all(DRAWING_FILE).size(), 1u);
    IPelna* read = all(PHOTO_FILE)[0];
    EXPECT_EQ(recordOf(read).getData("写真タイトル"), "着手前");
    EXPECT_EQ(recordOf(read).getData("写真ファイル名"), name);
    // The relation was made only in the first project, so a count of one shows that the delivered
    // PHOTO.XML carries it.
    EXPECT_EQ(dynamic_cast<PelnaRelate&>(all(DRAWING_FILE)[0]->getRole(ROLE_RELATE)).getRelateCount(), 1u);
    EXPECT_EQ(recordOf(all(DRAWING_FILE)[0]).getData("参考図タイトル"), "平面図");
    // The photo read is registered at its place on the medium, not at the path it had before
    // delivery.
    EXPECT_EQ(fs::path(pathOf(read)).parent_path(), medium / "PHOTO" / "PIC");
}

// Feeds hand-written PHOTO.XML files to the image reader. A test writes the file with writeXml(),
// puts photos, links or nothing beside it, and calls readXml(); the outcome shows in the project's
// objects and the message window.
class Photo300Reader : public Photo300Image {
protected:
    // A PHOTO.XML in Shift-JIS in the folder, its DTD version and photo names as given.
    fs::path writeXml(const fs::path& folder, const std::string& version, const std::vector<std::string>& names,
                      const std::string& dtd = "PHOTO03.DTD")
    {
        // All records share serial number 1, medium 1, title and date; only the file name differs,
        // so a test tells photos apart by name or path.
        std::string photos;
        for (const std::string& name : names)
            photos += "<写真情報><写真ファイル情報><シリアル番号>1</シリアル番号><写真ファイル名>" + name +
                      "</写真ファイル名><メディア番号>1</メディア番号></写真ファイル情報><撮影工種区分><写真-大分類>工事"
                      "</写真-大分類><写真タイトル>題</写真タイトル></撮影工種区分><撮影情報><撮影年月日>2008-05-01"
                      "</撮影年月日></撮影情報></写真情報>";
        // The DOCTYPE names a DTD, but no such file is written beside PHOTO.XML; the version that
        // decides acceptance is the DTD_version attribute.
        const std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE photodata SYSTEM \"" + dtd +
                                 "\">\n<photodata DTD_version=\"" + version +
                                 "\"><基礎情報><写真フォルダ名>PHOTO/PIC</写真フォルダ名><適用要領基準>土木200805-01"
                                 "</適用要領基準></基礎情報>" + photos + "</photodata>\n";
        const fs::path path = folder / "PHOTO.XML";
        // The converted text is used straight away, so the names and the version passed in must
        // have a Shift-JIS form.
        writeFile(path, *cp932::fromUtf8(text));
        return path;
    }

    // Makes a new reader for each call, so no reader state carries over between two reads. A wrong
    // DTD version reaches the caller as a PelnaCoreException, not as false.
    bool readXml(const fs::path& path)
    {
        std::unique_ptr<IImageReader> reader(rules_photo_300::Rule::getInstance()->createImageReader());
        READIMAGE_INFO info;
        info.flag = true;
        return reader->readImageXMLFile(path.string(), &info);
    }
};

TEST_F(Photo300Reader, AnotherDtdVersionIsRefusedNamingIt)
{
    const fs::path path = writeXml(root / "in", "02", {"P0000001.JPG"});
    try {
        readXml(path);
        // Reached only when no exception came; FAIL() then ends the test at once.
        FAIL() << "read";
    } catch (const PelnaCoreException& e) {
        // The version in the message is the file's own "02", the one the user has to switch to,
        // and not the "03" of these rules.
        EXPECT_STREQ(e.what(), "現在設定中のDTDバージョンと読込んだXMLファイルのDTDバージョンが違います。\n"
                               "使用するDTDバージョンを02にして読込んでください。");
    }
    EXPECT_TRUE(all(PHOTO_FILE).empty());
}

// No photo file is created at all. The read still succeeds and registers both photos, and it is
// left to the data checker to report that the files are absent.
TEST_F(Photo300Reader, AbsentPhotosAreRegisteredWhereTheFileNamesThemAndTheCheckFindsThem)
{
    const fs::path path = writeXml(root / "in", "03", {"P0000001.JPG", "P0000002.JPG"});
    EXPECT_TRUE(readXml(path));
    const std::vector<IPelna*> photos = all(PHOTO_FILE);
    ASSERT_EQ(photos.size(), 2u);
    // The path is formed from the folder holding PHOTO.XML plus PIC. The "PHOTO/" in the recorded
    // folder name PHOTO/PIC is not added again.
    EXPECT_EQ(pathOf(photos[0]), (root / "in" / "PIC" / "P0000001.JPG").string());
    EXPECT_EQ(recordOf(photos[1]).getData("写真ファイル名"), "P0000002.JPG");
    std::unique_ptr<IDataChecker> checker(rules_photo_300::Rule::getInstance()->createDataChecker());
    std::vector<std::string> missing;
    bool more = checker->checkData();
    // The checker works in steps: checkData() runs the first, checkNextData() each further one,
    // and true means more follow. Results are gathered before the test for the end, so those of
    // the last step count too. The limit of 20 ends the loop if the checker keeps asking for more.
    for (int guard = 0; guard < 20; ++guard) {
        for (const CheckResult& result : checker->getCheckResults())
            if (result.kind == "ファイル整合")
                missing.push_back(result.message);
        if (!more)
            break;
        more = checker->checkNextData();
    }
    // Two copies of the same message, one for each absent photo.
    EXPECT_EQ(missing, std::vector<std::string>(2, "登録時のパスにファイルがありません。"));
}

TEST_F(Photo300Reader, ANameLeavingThePhotoFolderRegistersNothing)
{
    // Seen from root/in/PIC, "../../secret.jpg" is exactly this file. It exists, so it is the name
    // that keeps it out of the project and not a failed lookup. Absence would not explain it
    // anyway, as absent photos are registered.
    writeFile(root / "secret.jpg", jpegBytes());
    const fs::path path = writeXml(root / "in", "03", {"../../secret.jpg", "/etc/passwd"});
    EXPECT_TRUE(readXml(path));
    EXPECT_TRUE(all(PHOTO_FILE).empty());
}

// On a file system that tells letter case apart, PIC/P0000001.JPG does not exist here. The photo
// is found all the same and registered under the spelling on disk, not the one in PHOTO.XML.
TEST_F(Photo300Reader, PhotosAreFoundInAnyLetterCase)
{
    writeFile(root / "in" / "pic" / "p0000001.jpg", jpegBytes());
    const fs::path path = writeXml(root / "in", "03", {"P0000001.JPG"});
    EXPECT_TRUE(readXml(path));
    ASSERT_EQ(all(PHOTO_FILE).size(), 1u);
    EXPECT_EQ(pathOf(all(PHOTO_FILE)[0]), (root / "in" / "pic" / "p0000001.jpg").string());
}

// A photo or the photo folder linked out of the medium: nothing behind the link is registered,
// and the read names the link.
TEST_F(Photo300Reader, ALinkedPhotoOrPhotoFolderIsNamedAndNothingBehindItIsRegistered)
{
    // Lies beside the "in" folder and holds a real JPEG, so both links lead to something readable.
    const fs::path outside = root / "outside";
    writeFile(outside / "P0000001.JPG", jpegBytes());
    struct Case {
        const char* what;
        bool folder;
    };
    for (const Case c : {Case{"linked photo", false}, Case{"linked photo folder", true}}) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty folder, a new project and an empty log. remove_all
        // deletes a link itself and does not follow it, so the outside folder survives for the
        // second case.
        fs::remove_all(root / "in");
        removeProject();
        buildProject();
        window.log.clear();
        const fs::path path = writeXml(root / "in", "03", {"P0000001.JPG"});
        const fs::path link = c.folder ? root / "in" / "PIC" : root / "in" / "PIC" / "P0000001.JPG";
        // A link to the photo needs its parent folder first. In the folder case PIC itself becomes
        // the link, so the directory just made is removed again, since a link cannot be created
        // over an existing entry.
        fs::create_directories(root / "in" / "PIC");
        if (c.folder) {
            fs::remove_all(link);
            fs::create_directory_symlink(outside, link);
        } else {
            fs::create_symlink(outside / "P0000001.JPG", link);
        }
        EXPECT_TRUE(readXml(path));
        // The loop also passes when no photo is registered; one that is registered must not have a
        // path under in/PIC.
        for (IPelna* photo : all(PHOTO_FILE))
            EXPECT_EQ(pathOf(photo).find((root / "in" / "PIC").string()), std::string::npos) << pathOf(photo);
        // Exactly one message per case, naming the link itself: the photo in the first case, the
        // PIC folder in the second.
        EXPECT_EQ(window.links(), std::vector<std::string>{"「" + link.string() + "」はリンクのため読み込みません。"});
    }
}

// What is put on the medium, and the findings expected in the order they are reported, each as
// "kind: message". An entry ending in a slash is made as a folder, any other as a file.
struct StructCase {
    std::vector<const char*> present;
    std::vector<std::string> findings;
};

// Googletest finds this by argument lookup and shows the entries when a case fails; the empty
// medium prints nothing.
void PrintTo(const StructCase& c, std::ostream* out)
{
    for (const char* entry : c.present)
        *out << entry << " ";
}

class Photo300Structure : public Photo300Reader, public ::testing::WithParamInterface<StructCase> {};

TEST_P(Photo300Structure, ReportsWhatTheMediumLacks)
{
    const fs::path medium = root / "medium";
    fs::create_directories(medium);
    for (const char* entry : GetParam().present) {
        const std::string name = entry;
        // back() needs at least one character, so an entry must not be an empty string.
        if (name.back() == '/')
            fs::create_directories(medium / name);
        else
            writeFile(medium / name, "x");
    }
    std::unique_ptr<IImageReader> reader(rules_photo_300::Rule::getInstance()->createImageReader());
    std::vector<CheckResult> results;
    // Findings do not make the call fail: it returns true for the empty medium as well, and what
    // is lacking is told only through results.
    EXPECT_TRUE(reader->checkStruct(results, medium.string()));
    std::vector<std::string> found;
    for (const CheckResult& result : results)
        found.push_back(result.kind + ": " + result.message);
    EXPECT_EQ(found, GetParam().findings);
}

// The first case has files holding just "x" and no PHOTO03.XSL, and yet no finding, so neither the
// content nor the style sheet is checked here. In the last case PHOTO/PIC is reported besides
// PHOTO, and folders come before files.
INSTANTIATE_TEST_SUITE_P(
    Media, Photo300Structure,
    ::testing::Values(StructCase{{"PHOTO/PIC/", "PHOTO/PHOTO.XML", "PHOTO/PHOTO03.DTD"}, {}},
                      StructCase{{"PHOTO/PIC/", "PHOTO/PHOTO.XML"}, {"ファイル構成: PHOTO03.DTDがありません。"}},
                      StructCase{{"PHOTO/PHOTO.XML", "PHOTO/PHOTO03.DTD"}, {"フォルダ構成: PHOTO/PICフォルダがありません。"}},
                      StructCase{{},
                                 {"フォルダ構成: PHOTOフォルダがありません。", "フォルダ構成: PHOTO/PICフォルダがありません。",
                                  "ファイル構成: PHOTO.XMLがありません。", "ファイル構成: PHOTO03.DTDがありません。"}}));

}  // namespace

namespace {

// A photo and the drawing related to it are laid out in tree order, not kept together: when the
// drawing does not fit beside the photo it opens DISK02. DISK01 still holds the (empty) DRA folder,
// listed before the drawing, and every medium carries the same complete PHOTO.XML, in which each
// photo names its own medium.
TEST_F(Photo300Image, ADrawingThatDoesNotFitBesideItsPhotoOpensTheNextMediumAndTheFirstKeepsItsDraFolder)
{
    IPelna* photo = registerInto(PIC_FOLDER, "one.jpg", std::string(600, 'a'));
    IPelna* drawing = registerInto(DRA_FOLDER, "plan.jpg", std::string(600, 'c'));
    ASSERT_TRUE(photo && drawing);
    ASSERT_TRUE(relate(photo, drawing));
    // Room for PHOTO.XML at 100 and one file of 600, so the drawing, also 600, cannot follow the
    // photo on DISK01.
    const std::int64_t capacity = 700 + static_cast<std::int64_t>(fs::file_size(
                                      userSet / "schema" / "PHOTO" / "V300" / "PHOTO03.DTD")) +
                                  static_cast<std::int64_t>(fs::file_size(userSet / "schema" / "PHOTO" / "V300" / "PHOTO03.XSL"));
    // DISK02 lists its PIC folder too, although no photo lies there.
    const Entries expected = {
        {0, 0},          {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PHOTO_DTD, 2},    {0, 1},
        {PIC_FOLDER, 2}, {PHOTO_FILE, 2},   {DRA_FOLDER, 2},
        {0, 0},          {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PHOTO_DTD, 2},    {0, 1},
        {PIC_FOLDER, 2}, {DRA_FOLDER, 2},   {DRAWING_FILE, 2},
    };
    EXPECT_EQ(layout(capacity), expected);
    EXPECT_EQ(mediumOf(photo), "1");
}

}  // namespace
