// The core-photo folder of a delivery image of guideline 1.00 read back by its walk: photos
// registered from beside COREPIC.XML, related to the boring their name numbers, filled with their
// kind and values, the software data and comments in the management record; a whole medium's
// medium numbers; the split into conversion sections; broken and hostile media.

#include <unistd.h>

#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "design/tests/recordingmainwindow.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "rules/rules_boring_130/tests/boringfixture.h"
#include "rules/rules_corephoto_100/corephototypes.h"
#include "rules/rules_corephoto_100/imagereader.h"

namespace {

using namespace boringtest;
namespace pic100 = rules_corephoto_100;

// A single edition, since this walk belongs to guideline 1.00; it is still a parameter because the
// fixture takes its guideline tag from GetParam().
const Edition PIC_100[] = {{"COREPIC_100", "DEF_2004_6", "CPIC0100.DTD", "デジタルコア写真情報"}};

// The root element is left open on purpose: each test appends its records and comments and then
// closes COREPICTURE itself.
const char* const HEAD_100 = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!DOCTYPE COREPICTURE SYSTEM \"CPIC0100.DTD\">"
                             "<COREPICTURE DTD_version=\"1.00\"><ソフトウェア情報><ソフトウェア名>測量ソフト</ソフトウェア名>"
                             "</ソフトウェア情報>";

// One photo record as text. An empty place leaves the 撮影箇所 element out, while an empty name still
// writes an empty 写真ファイル名, which is how a record without a file name is made. The serial is 1
// whatever the name says, so a photo related to the second boring can owe that only to the number
// in its name.
std::string photoRecord(const std::string& name, const std::string& place = "")
{
    return "<デジタルコア写真情報><写真ファイル名>" + name + "</写真ファイル名><ボーリング名>B</ボーリング名><ボーリング連番>1"
           "</ボーリング連番><コア上端深度>0.00</コア上端深度><コア下端深度>5.00</コア下端深度>" +
           (place.empty() ? "" : "<撮影箇所>" + place + "</撮影箇所>") + "</デジタルコア写真情報>";
}

class CorePhotoRead100 : public BoringRoad {
protected:
    // Calls ReportFixture's set-up directly instead of BoringRoad's, with the guidelines of both
    // folders filled in first. The path of the medium is built from root only after that set-up
    // has run.
    void SetUp() override
    {
        moreGuidelines = {{BORING_FOLDER, GetParam().tag}, {pic100::PIC_FOLDER, GetParam().tag}};
        reporttest::ReportFixture::SetUp();
        pic = root / "source" / "PIC";
    }

    // Each call creates a new reader owned by the caller, so two reads in one test share nothing
    // but the project.
    std::unique_ptr<IImageReader> reader()
    {
        return std::unique_ptr<IImageReader>(factory()->createImageReader(pic100::PIC_FOLDER));
    }

    // Writes COREPIC.XML and the named photos beside it. Files of an earlier call stay in the
    // folder unless they are overwritten, so a test that needs a photo to be absent must clear the
    // folder itself.
    fs::path writeMedium(const std::string& text, const std::vector<std::string>& photos)
    {
        writeFile(pic / "COREPIC.XML", text);
        for (const std::string& photo : photos)
            writeFile(pic / photo, "\xff\xd8\xff\xe0 " + photo);
        return pic / "COREPIC.XML";
    }

    // Reads the one XML file the way a single-folder import does; info.flag carries the overwrite
    // choice and is the only field set here.
    bool readOne(const fs::path& xml, bool overwrite)
    {
        READIMAGE_INFO info;
        info.flag = overwrite;
        return reader()->readImageXMLFile(xml.string(), &info);
    }

    // One line per registered photo in tree order: name, three record values, the number of
    // relations and, if there is one, the name of the first related object.
    std::vector<std::string> photos()
    {
        std::vector<std::string> rows;
        for (IPelna* photo : all(pic100::PIC_FILE)) {
            std::string row = photo->getName();
            for (const char* element : {"コア写真種類", "コア下端深度", "撮影箇所"})
                row += std::string(" ") + element + "=" + recordOf(photo).getData(element);
            auto& relation = dynamic_cast<PelnaRelate&>(photo->getRole(ROLE_RELATE));
            row += " related " + std::to_string(relation.getRelateCount());
            // front() may only be called on a list that holds something, so an unrelated photo
            // ends its line with "related 0".
            if (relation.getRelateCount() > 0)
                row += " to " + relation.getRelateList().front()->getName();
            rows.push_back(row);
        }
        return rows;
    }

    // The software name and comments of the management record in one line. Empty comments are left
    // out, so a record that holds only blank ones compares equal to a record with none.
    std::string managementValues()
    {
        PelnaXmlData& record = recordOf(first(pic100::PIC_RECORD));
        std::list<std::string> comments;
        record.getData("コメント", comments);
        std::string text = "ソフトウェア名=" + record.getData("ソフトウェア名");
        for (const std::string& comment : comments) {
            if (!comment.empty())
                text += " コメント=" + comment;
        }
        return text;
    }

    fs::path pic;
};

// Each photo comes from beside COREPIC.XML, related to the boring of the number in its name (none
// for a number of no boring), its kind told from its first letter; a record without a file name
// is reported and skipped, and what follows it is still read.
TEST_P(CorePhotoRead100, AMediumReadsBackPhotosRelatedByTheirNumberWithTheirKindValuesAndComments)
{
    bed1 = addBoring("DATA/BED0001.XML", "1");
    bed2 = addBoring("DATA/BED0002.XML", "2");
    ASSERT_NE(bed2, nullptr);
    // The four characters after the first letter select the boring: "0001" gives BED0001.XML,
    // "0002" gives BED0002.XML, and "0009" finds nothing because only two borings exist. The
    // nameless record stands second, so the photos after it show that the read went on.
    const std::string text = std::string(HEAD_100) + photoRecord("C0001001.JPG", "倉庫") + photoRecord("") +
                             photoRecord("R0002001.JPG") + photoRecord("C0009001.JPG") +
                             "<コメント>一</コメント><コメント>二</コメント></COREPICTURE>";
    const fs::path xml = writeMedium(text, {"C0001001.JPG", "R0002001.JPG", "C0009001.JPG"});
    CWinApp app;
    designtest::RecordingMainWindow window;
    ASSERT_TRUE(readOne(xml, true));
    EXPECT_EQ(photos(), (std::vector<std::string>{
                            "C0001001.JPG コア写真種類=デジタルコア写真ファイル コア下端深度=5.00 撮影箇所=倉庫 related 1 to BED0001.XML",
                            "R0002001.JPG コア写真種類=デジタルコア写真整理結果ファイル コア下端深度=5.00 撮影箇所= related 1 to BED0002.XML",
                            "C0009001.JPG コア写真種類=デジタルコア写真ファイル コア下端深度=5.00 撮影箇所= related 0"}));
    // The registered path must be the file in the medium's own folder, not merely one of the same
    // name.
    for (IPelna* photo : all(pic100::PIC_FILE)) {
        EXPECT_EQ(dynamic_cast<PelnaRealFile&>(photo->getRole(ROLE_REALFILE)).getPath(), (pic / photo->getName()).string());
    }
    EXPECT_EQ(managementValues(), "ソフトウェア名=測量ソフト コメント=一 コメント=二");
}

TEST_P(CorePhotoRead100, WithoutOverwriteTheSoftwareDataTheProjectHasStay)
{
    ASSERT_NE(addBoring("DATA/BED0001.XML", "1"), nullptr);
    recordOf(first(pic100::PIC_RECORD)).setData("ソフトウェア名", "手元のソフト");
    // The same medium is read twice into the same project: the first read must leave the software
    // name set above, the second must replace it.
    const fs::path xml = writeMedium(std::string(HEAD_100) + photoRecord("C0001001.JPG") + "</COREPICTURE>", {"C0001001.JPG"});
    ASSERT_TRUE(readOne(xml, false));
    EXPECT_EQ(managementValues(), "ソフトウェア名=手元のソフト");
    ASSERT_TRUE(readOne(xml, true));
    EXPECT_EQ(managementValues(), "ソフトウェア名=測量ソフト");
}

// A whole read registers each photo where the core found it and gives it that medium's number,
// the others 0; a second record naming a photo already read registers nothing.
TEST_P(CorePhotoRead100, AWholeMediumGivesThePhotosTheirMediumNumbers)
{
    ASSERT_NE(addBoring("DATA/BED0001.XML", "1"), nullptr);
    // The XML lies in the work folder while the photos lie elsewhere, so their paths must come
    // from the file map or the image folder.
    const fs::path work = root / "work";
    writeFile(work / "BORING" / "PIC" / "COREPIC.XML",
              std::string(HEAD_100) + photoRecord("C0001001.JPG") + photoRecord("C0001001.JPG") +
                  photoRecord("C0001002.JPG") + "</COREPICTURE>");
    const fs::path disc2 = root / "disc2" / "BORING" / "PIC" / "C0001001.JPG";
    writeFile(disc2, "\xff\xd8 one");
    writeFile(root / "image" / "BORING" / "PIC" / "C0001002.JPG", "\xff\xd8 two");
    // The 2 is the medium number expected back on the photo. The map stores a pointer to this
    // local, which therefore has to outlive the read. C0001002.JPG gets no entry, so it is found
    // under the image folder and keeps medium number 0.
    READFILE_INFO one{disc2.string(), 0, 0, 2, false};
    ReadFileMap files = {{"BORING/PIC/C0001001.JPG", &one}};
    ASSERT_TRUE(reader()->readAllImage((root / "image").string(), work.string(), files, 1, 2));
    std::vector<std::string> rows;
    for (IPelna* photo : all(pic100::PIC_FILE))
        rows.push_back(dynamic_cast<PelnaRealFile&>(photo->getRole(ROLE_REALFILE)).getPath() + " " +
                       std::to_string(dynamic_cast<PelnaMedia&>(photo->getRole(ROLE_MEDIA)).getMediaNum()));
    // Three records give two rows, because C0001001.JPG is named twice and registered once.
    EXPECT_EQ(rows, (std::vector<std::string>{disc2.string() + " 2",
                                              (root / "image" / "BORING" / "PIC" / "C0001002.JPG").string() + " 0"}));
    // The work folder named here was never written, so it has no COREPIC.XML; that is answered
    // with false and not with an exception.
    EXPECT_FALSE(reader()->readAllImage(root.string(), (root / "empty").string(), files, 1, 2));
}

// For a newer guideline: the base part (its version on the root, the software data and comment),
// then one section per photo record; converted data are not read into a 1.00 project.
TEST_P(CorePhotoRead100, ItSplitsIntoTheBasePartAndOneSectionPerPhotoAndRefusesConvertedData)
{
    // No photo files are written: splitting works from the XML alone.
    const fs::path xml = writeMedium(std::string(HEAD_100) + photoRecord("C0001001.JPG", "倉庫") +
                                         photoRecord("R0001001.JPG") + "<コメント>一</コメント></COREPICTURE>",
                                     {});
    IImageReader::ConvertList list;
    ASSERT_TRUE(reader()->createConvertList(xml.string(), list));
    std::vector<std::string> sections;
    // The number paired with each document is the object type its section is for, 5026 for the
    // management record and 5011 for a photo. The documents belong to the caller, and each is
    // deleted only after its row is built, because top refers into it.
    for (auto& [document, type] : list) {
        const XcsXmlNode top = document->getDocument().getDocumentElement();
        std::string row = std::to_string(type) + " " + top.getValue();
        if (top.hasAttribute("DTD_version"))
            row += " DTD_version=" + top.getAttribute("DTD_version");
        for (const char* element : {"ソフトウェア名", "コメント", "写真ファイル名", "撮影箇所"}) {
            // An element that is missing, has no child or has empty text adds nothing to the row,
            // so the expected rows show just the items that carry a value.
            const XcsXmlNodeList found = top.getElementsByTagName(element);
            if (found.getLength() > 0 && !found.item(0).getFirstChild().isNull() &&
                !found.item(0).getFirstChild().getValue().empty())
                row += std::string(" ") + element + "=" + found.item(0).getFirstChild().getValue();
        }
        sections.push_back(row);
        delete document;
    }
    EXPECT_EQ(sections, (std::vector<std::string>{
                            "5026 COREPICTURE DTD_version=1.00 ソフトウェア名=測量ソフト コメント=一",
                            "5011 デジタルコア写真情報 写真ファイル名=C0001001.JPG 撮影箇所=倉庫",
                            "5011 デジタルコア写真情報 写真ファイル名=R0001001.JPG"}));
    // The scripted box takes the refusal message, which appears even though the list passed in is
    // empty.
    pelna::ScriptedMessageBox boxes;
    IImageReader::ConvertList none;
    EXPECT_FALSE(reader()->readConvertFile(none, xml.string(), false));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "平成１６年６月 地質・土質調査成果電子納品要領（案）には変換できません。");
    EXPECT_TRUE(all(pic100::PIC_FILE).empty());
}

TEST_P(CorePhotoRead100, BrokenOrHostileMediaLeaveTheProjectAsItWas)
{
    ASSERT_NE(addBoring("DATA/BED0001.XML", "1"), nullptr);
    const std::string good = std::string(HEAD_100) + photoRecord("C0001001.JPG") + "</COREPICTURE>";
    // Each text fails in its own way: no markup at all, a document cut off halfway, well-formed
    // XML with an element the DTD lacks, and a file without content.
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"not XML", "\x01\x02 no xml"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"a record the DTD does not allow", std::string(HEAD_100) + "<x/></COREPICTURE>"},
        {"empty", ""},
    };
    for (const auto& [what, text] : refused) {
        SCOPED_TRACE(what);
        // The photo does exist beside the XML, so a refusal can only come from the XML itself.
        const fs::path xml = writeMedium(text, {"C0001001.JPG"});
        bool read = true;
        // The read may refuse by returning false or by throwing, and both count. The split below
        // has to throw, and must leave its list empty, since nothing here would delete documents
        // left in it.
        try {
            read = readOne(xml, true);
        } catch (const PelnaCoreException&) {
            read = false;
        }
        EXPECT_FALSE(read);
        EXPECT_TRUE(all(pic100::PIC_FILE).empty());
        IImageReader::ConvertList list;
        EXPECT_THROW(reader()->createConvertList(xml.string(), list), PelnaCoreException);
        EXPECT_TRUE(list.empty());
    }
    // A photo that is a link leading out of the medium, and a name leaving the folder: reported,
    // nothing registered from where they lead.
    const fs::path outside = root / "secret.jpg";
    writeFile(outside, "secret");
    // The loop left a real C0001001.JPG here, and symlink() fails when its target name exists. The
    // folder is therefore removed, then created again by writing the XML, before the link is made.
    fs::remove_all(pic);
    const fs::path xml = writeMedium(good, {});
    ASSERT_EQ(symlink(outside.c_str(), (pic / "C0001001.JPG").c_str()), 0);
    CWinApp app;
    designtest::RecordingMainWindow window;
    EXPECT_TRUE(readOne(xml, true));
    // From source/PIC the name leads up two folders to the secret.jpg written above, so the file
    // exists and its absence cannot be why it is not registered. Both reads still answer true: a
    // photo that is refused does not fail the medium.
    EXPECT_TRUE(readOne(writeMedium(std::string(HEAD_100) + photoRecord("../../secret.jpg") + "</COREPICTURE>", {}), true));
    EXPECT_TRUE(all(pic100::PIC_FILE).empty());
    // The link is named; each refused photo also fails its record.
    EXPECT_EQ(window.links(),
              std::vector<std::string>{"「" + (pic / "C0001001.JPG").string() + "」はリンクのため読み込みません。"});
    // One entry for the link plus one failed record from each of the two reads makes three.
    EXPECT_EQ(window.log.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Editions, CorePhotoRead100, ::testing::ValuesIn(PIC_100),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
