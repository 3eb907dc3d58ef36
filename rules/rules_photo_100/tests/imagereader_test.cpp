// A delivered PHOTO 1.00 folder read back: a whole medium, a single PHOTO.XML, the refusals and
// findings of what does not fit, and PHOTO.XML cut into section documents for a newer version.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/checkresult.h"
#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnamedia.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "design/tests/recordingmainwindow.h"
#include "photofixture.h"
#include "platform/text/cp932.h"
#include "rules/rules_photo_100/datachecker.h"
#include "rules/rules_photo_100/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace phototest;

namespace {

// The cast is to a reference, so an object whose role is of another class throws std::bad_cast
// instead of handing back a null pointer.
std::string pathOf(IPelna* object)
{
    return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
}

// Copies the relation list in its own order. The tests compare the copy with ==, so they fix the
// order of the related objects as well as which ones they are.
std::vector<IPelna*> relatedOf(IPelna* object)
{
    auto& relate = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
    return {relate.getRelateList().begin(), relate.getRelateList().end()};
}

// A PHOTO.XML 1.00 of the given photo elements.
std::string photoXml(const std::string& photos, const std::string& attribute = "")
{
    // The attribute text is put directly behind the element name, so it has to bring its own
    // leading space, as in ` DTD_version="02"`. Left empty, the root element carries no version at
    // all, which the other tests read without refusal. The string is still UTF-8 here although the
    // declaration says Shift_JIS; writeMedium converts it.
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE photodata SYSTEM \"PHOTO01.DTD\">\n"
           "<photodata" + attribute + "><基礎情報><写真フォルダ名>./PIC</写真フォルダ名>"
           "<参考図フォルダ名>./DRA</参考図フォルダ名><適用要領基準>土木200108-01</適用要領基準></基礎情報>"
           "<工事情報><工事件名>読込工事</工事件名></工事情報>" + photos + "</photodata>\n";
}

// The serial number and the medium number are 1 in every record made here, so two photos of one
// PHOTO.XML share a serial number until a test changes it. The drawing names stand before the date
// and their MIME elements after it, which is why they come as two arguments.
std::string photoElement(const std::string& file, const std::string& title, const std::string& drawings = "",
                         const std::string& mimes = "")
{
    return "<写真情報><シリアル番号>1</シリアル番号><写真ファイル名>" + file +
           "</写真ファイル名><写真-MIME>image/jpeg</写真-MIME><メディア番号>1</メディア番号>"
           "<写真-大分類>工事</写真-大分類><写真タイトル>" + title + "</写真タイトル>" + drawings +
           "<撮影年月日>2001-10-01</撮影年月日>" + mimes + "</写真情報>";
}

class PhotoRead : public PhotoFixture {
protected:
    // Made with the fixture object, before SetUp has built the project, and used for all reads of
    // one test. The rule hands over ownership, so the pointer deletes it.
    std::unique_ptr<IImageReader> reader{rules_photo_100::Rule::getInstance()->createImageReader()};

    // PHOTO.XML, its DTD and the named files in PIC and DRA of a medium folder.
    fs::path writeMedium(const std::string& xml, const std::vector<std::string>& files)
    {
        const fs::path photo = root / "medium" / "PHOTO";
        // The bytes have to match the Shift_JIS declaration. The result of the conversion is
        // dereferenced at once, so the XML given may hold only characters that CP932 has.
        writeFile(photo / "PHOTO.XML", *cp932::fromUtf8(xml));
        // copy_file creates no folders, so it needs the PHOTO folder made by the write above.
        // Overwriting is allowed because a test may write the same medium several times, as the
        // loop over the DTD versions does; without it the second copy would throw.
        fs::copy_file(fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/PHOTO/V100/PHOTO01.DTD", photo / "PHOTO01.DTD",
                      fs::copy_options::overwrite_existing);
        // The names are taken relative to PHOTO and must bring their folder, for example
        // PIC/P0000001.JPG. A file the XML names but this list leaves out is simply absent from
        // the medium.
        for (const std::string& name : files)
            writeFile(photo / name, jpegBytes());
        return photo / "PHOTO.XML";
    }

    // The overwrite argument travels in the flag of the info structure and decides whether base
    // data already entered in the project gives way to that of the XML. A refusal arrives as an
    // exception and not as false, so callers that expect one must catch it.
    bool readOne(const fs::path& xml, bool overwrite = true)
    {
        READIMAGE_INFO info;
        info.mode = 1;
        info.flag = overwrite;
        return reader->readImageXMLFile(xml.string(), &info);
    }
};

// A round trip: two photos sharing one drawing are written to a medium, the project is thrown
// away, and the medium is read into a new one. Everything compared at the end has therefore passed
// through the files.
TEST_F(PhotoRead, aWholeMediumComesBackWithItsPhotosDrawingsRelationsValuesAndMediumNumbers)
{
    fillManagement();
    IPelna* a = addPhoto("a.jpg");
    IPelna* b = addPhoto("b.jpg");
    IPelna* d1 = addDrawing("d1.jpg");
    ASSERT_TRUE(a && b && d1);
    fillPhoto(a, 1, "着手前");
    fillPhoto(b, 2, "完成");
    ASSERT_TRUE(relate(a, d1));
    ASSERT_TRUE(relate(b, d1));
    // The records carry the delivered names before the image is written, because the files on the
    // medium are looked up under these names and not under a.jpg or b.jpg.
    recordOf(a).setData("写真ファイル名", "P0000001.JPG");
    recordOf(b).setData("写真ファイル名", "P0000002.JPG");
    recordOf(d1).setData("参考図", "D0000001.JPG");
    ASSERT_TRUE(writePhotoImage(photoImage()));
    const fs::path medium = root / "out" / "DISK01";
    ASSERT_TRUE(fs::exists(medium / "PHOTO" / "PIC" / "P0000002.JPG"));

    // The new tree is empty, so whatever is found after the read comes from the medium. The object
    // pointers taken above belong to the removed project and must not be used from here on.
    removeProject();
    buildProject();
    ASSERT_TRUE(readImage(medium));
    const auto photos = all(PHOTO_FILE);
    const auto drawings = all(DRAWING_FILE);
    ASSERT_EQ(photos.size(), 2u);
    // Both photos name D0000001.JPG, yet it is registered once and related twice.
    ASSERT_EQ(drawings.size(), 1u);
    EXPECT_EQ(pathOf(photos[0]), (medium / "PHOTO" / "PIC" / "P0000001.JPG").string());
    EXPECT_EQ(recordOf(photos[0]).getData("写真タイトル"), "着手前");
    EXPECT_EQ(recordOf(photos[1]).getData("写真タイトル"), "完成");
    EXPECT_EQ(relatedOf(photos[0]), std::vector<IPelna*>{drawings[0]});
    EXPECT_EQ(relatedOf(photos[1]), std::vector<IPelna*>{drawings[0]});
    EXPECT_EQ(recordOf(drawings[0]).getData("参考図"), "D0000001.JPG");
    EXPECT_EQ(recordOf(drawings[0]).getData("参考図-MIME"), "image/jpeg");
    EXPECT_EQ(recordOf(first(PHOTO_XML)).getData("工事件名"), "国道改良工事");
    // Reading the whole medium gives photos and drawings alike a media role. The read of a single
    // PHOTO.XML in the next test leaves the photo without one.
    for (IPelna* object : {photos[0], photos[1], drawings[0]}) {
        ASSERT_TRUE(object->hasRole(ROLE_MEDIA));
        EXPECT_EQ(dynamic_cast<PelnaMedia&>(object->getRole(ROLE_MEDIA)).getMediaNum(), 1);
    }
}

// The two records name three drawings between them, but D0000001.JPG is named twice, so two
// drawing objects are expected. The second photo is related to both, in the order of its numbered
// elements.
TEST_F(PhotoRead, oneFileIsReadFromBesideItsPhotoXmlAndKeepsEnteredBaseDataWithoutOverwrite)
{
    const fs::path xml = writeMedium(
        photoXml(photoElement("P0000001.JPG", "一枚目", "<参考図1>D0000001.JPG</参考図1>",
                              "<参考図1-MIME>image/jpeg</参考図1-MIME>") +
                 photoElement("P0000002.JPG", "二枚目", "<参考図1>D0000001.JPG</参考図1><参考図2>D0000002.JPG</参考図2>",
                              "<参考図1-MIME>image/jpeg</参考図1-MIME>")),
        {"PIC/P0000001.JPG", "PIC/P0000002.JPG", "DRA/D0000001.JPG", "DRA/D0000002.JPG"});
    // Entered before the read, so that with overwrite off it has to win over the 読込工事 of the XML.
    recordOf(first(PHOTO_XML)).setData("工事件名", "入力済み");
    ASSERT_TRUE(readOne(xml, false));
    EXPECT_EQ(recordOf(first(PHOTO_XML)).getData("工事件名"), "入力済み");
    const auto photos = all(PHOTO_FILE);
    const auto drawings = all(DRAWING_FILE);
    ASSERT_EQ(photos.size(), 2u);
    ASSERT_EQ(drawings.size(), 2u);
    // The ./PIC of the base data is resolved against the folder that holds PHOTO.XML, not against
    // the working directory.
    EXPECT_EQ(pathOf(photos[1]), (xml.parent_path() / "PIC" / "P0000002.JPG").string());
    EXPECT_EQ(relatedOf(photos[0]), std::vector<IPelna*>{drawings[0]});
    EXPECT_EQ(relatedOf(photos[1]), (std::vector<IPelna*>{drawings[0], drawings[1]}));
    // 参考図2 has no MIME element: related, but a file read from a medium gets no value the
    // medium does not hold
    EXPECT_EQ(recordOf(drawings[1]).getData("参考図-MIME"), "");
    EXPECT_EQ(recordOf(drawings[0]).getData("参考図"), "D0000001.JPG");
    EXPECT_FALSE(photos[0]->hasRole(ROLE_MEDIA));
}

TEST_F(PhotoRead, aPhotoXmlOfAnotherDtdVersionIsRefusedNamingItsVersion)
{
    // The version goes into the attribute and must return unchanged in the message, leading zero
    // included: 02 in the file gives 02 in the text.
    for (const char* version : {"02", "03"}) {
        SCOPED_TRACE(version);
        const fs::path xml =
            writeMedium(photoXml(photoElement("P0000001.JPG", "一枚目"), std::string(" DTD_version=\"") + version + "\""),
                        {"PIC/P0000001.JPG"});
        try {
            readOne(xml);
            // Reached only when the read did not throw. Without it a reader that accepted the file
            // would pass the test unnoticed.
            ADD_FAILURE() << "read";
        } catch (const PelnaCoreException& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("現在設定中のDTDバージョンと読込んだXMLファイルのDTDバージョンが違います。\n"
                                  "使用するDTDバージョンを") + version + "にして読込んでください。");
        }
        // The refusal comes before anything is registered. This also lets the second version start
        // from an empty tree without building the project again.
        EXPECT_TRUE(all(PHOTO_FILE).empty());
    }
}

TEST_F(PhotoRead, aPhotoXmlNamingAbsentPhotosRegistersThemAsNamedAndTheCheckReportsThem)
{
    fillManagement();
    // Two records are named but only the first file is written, so the second photo has a path
    // with nothing behind it.
    const fs::path xml = writeMedium(photoXml(photoElement("P0000001.JPG", "ある") + photoElement("P0000009.JPG", "ない")),
                                     {"PIC/P0000001.JPG"});
    ASSERT_TRUE(readOne(xml));
    const auto photos = all(PHOTO_FILE);
    ASSERT_EQ(photos.size(), 2u);
    EXPECT_EQ(pathOf(photos[1]), (xml.parent_path() / "PIC" / "P0000009.JPG").string());
    // the example records share a serial number; only the absent file is to be found
    recordOf(photos[1]).setData("シリアル番号", "2");
    rules_photo_100::DataChecker checker(rules_photo_100::Rule::getInstance());
    std::vector<std::pair<IPelna*, std::vector<CheckResult>>> batches;
    // The first call starts the check and each further one moves on to the next object with
    // findings. The object and its results are those of the current step and are collected before
    // the checker advances.
    for (bool more = checker.checkData(); more; more = checker.checkNextData())
        batches.emplace_back(checker.getCurrentObject(), checker.getCheckResults());
    // One batch means that the present photo, the management record and the folders gave no
    // findings; the absent photo is the only object reported.
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].first, photos[1]);
    std::vector<std::string> messages;
    for (const CheckResult& r : batches[0].second)
        messages.push_back(r.kind + " " + r.message);
    EXPECT_EQ(messages, std::vector<std::string>{"ファイル整合 登録時のパスにファイルがありません。"});
}

// Three records are read: one without a file name, one whose name climbs out with ../, and one
// that is in order but names a drawing that climbs out. The first two are dropped whole. The third
// stays, and only its drawing is left out. The read still reports success.
TEST_F(PhotoRead, anEmptyFileNameOrOneLeadingOutsideThePhotoFolderRegistersNothingAndTheRestIsRead)
{
    const fs::path secret = root / "secret.JPG";
    writeFile(secret, jpegBytes());
    const fs::path xml = writeMedium(
        photoXml(photoElement("", "名無し") + photoElement("../../secret.JPG", "外") +
                 photoElement("P0000001.JPG", "中", "<参考図1>../../secret.JPG</参考図1>",
                              "<参考図1-MIME>image/jpeg</参考図1-MIME>")),
        {"PIC/P0000001.JPG"});
    ASSERT_TRUE(readOne(xml));
    const auto photos = all(PHOTO_FILE);
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(recordOf(photos[0]).getData("写真タイトル"), "中");
    EXPECT_TRUE(all(DRAWING_FILE).empty());
}

// A photo or the drawing folder linked out of the medium: a part read registers nothing behind
// the link and names it.
TEST_F(PhotoRead, aLinkedPhotoOrDrawingFolderIsNamedAndNothingBehindItIsRegistered)
{
    const fs::path outside = root / "outside";
    writeFile(outside / "P0000001.JPG", jpegBytes());
    writeFile(outside / "DRA" / "D0000001.JPG", jpegBytes());
    const fs::path photo = root / "medium" / "PHOTO";
    struct Case {
        const char* what;
        fs::path link;
        fs::path target;
    };
    const Case cases[] = {
        {"linked photo", photo / "PIC" / "P0000001.JPG", outside / "P0000001.JPG"},
        {"linked drawing folder", photo / "DRA", outside / "DRA"},
    };
    // Each case builds its own medium and project, so a photo registered in the first round cannot
    // be mistaken for one of the second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all deletes a symbolic link itself and does not follow it, so the files in the
        // outside folder survive the first round and can serve as targets again.
        fs::remove_all(photo);
        removeProject();
        buildProject();
        const fs::path xml = writeMedium(photoXml(photoElement("P0000001.JPG", "中", "<参考図1>D0000001.JPG</参考図1>",
                                                               "<参考図1-MIME>image/jpeg</参考図1-MIME>")),
                                         {"PIC/P0000001.JPG", "DRA/D0000001.JPG"});
        // The real file or folder has to go first, since creating a link under an existing name
        // throws. The medium is thus complete except that one entry now leads elsewhere.
        fs::remove_all(c.link);
        if (fs::is_directory(c.target))
            fs::create_directory_symlink(c.target, c.link);
        else
            fs::create_symlink(c.target, c.link);
        // The application and the recording window have to exist before the read, as the window
        // collects the names of the links that are passed over.
        CWinApp app;
        designtest::RecordingMainWindow window;
        readOne(xml);
        // rfind with start position 0 matches only at the beginning of the path, so a result of 0
        // would mean a registered file at or below the link.
        for (unsigned type : {PHOTO_FILE, DRAWING_FILE})
            for (IPelna* file : all(type))
                EXPECT_NE(pathOf(file).rfind(c.link.string(), 0), 0u) << pathOf(file);
        // Exactly one message is expected per case, naming the link itself and not its target.
        EXPECT_EQ(window.links(), std::vector<std::string>{"「" + c.link.string() + "」はリンクのため読み込みません。"});
    }
}

TEST_F(PhotoRead, theStructureCheckNamesEachMissingFolderAndFile)
{
    struct Case {
        const char* what;
        std::vector<std::string> present;  // below the medium; a name ending in / is a folder
        std::vector<std::string> findings;
    };
    // The order of the findings counts: folders come first, then files. The second case lacks only
    // DRA and yields one finding, and the complete medium yields an empty list.
    const Case cases[] = {
        {"nothing",
         {},
         {"フォルダ構成|PHOTOフォルダがありません。", "フォルダ構成|PHOTO/PICフォルダがありません。",
          "フォルダ構成|PHOTO/DRAフォルダがありません。", "ファイル構成|PHOTO.XMLがありません。",
          "ファイル構成|PHOTO01.DTDがありません。"}},
        {"no DRA", {"PHOTO/PIC/", "PHOTO/PHOTO.XML", "PHOTO/PHOTO01.DTD"}, {"フォルダ構成|PHOTO/DRAフォルダがありません。"}},
        {"complete", {"PHOTO/PIC/", "PHOTO/DRA/", "PHOTO/PHOTO.XML", "PHOTO/PHOTO01.DTD"}, {}},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A numbered folder per case, medium0 to medium2, keeps what one case created from filling
        // the gaps of the next.
        const fs::path medium = root / ("medium" + std::to_string(index++));
        fs::create_directories(medium);
        for (const std::string& name : c.present) {
            if (name.back() == '/')
                fs::create_directories(medium / name);
            else
                writeFile(medium / name, "x");
        }
        std::vector<CheckResult> results;
        // The return value is true even when folders are missing; what is wrong is told by the
        // results alone.
        EXPECT_TRUE(reader->checkStruct(results, medium.string()));
        std::vector<std::string> found;
        for (const CheckResult& result : results) {
            found.push_back(result.kind + "|" + result.message);
            EXPECT_EQ(result.mark, "");
        }
        EXPECT_EQ(found, c.findings);
    }
}

TEST_F(PhotoRead, photoXmlIsCutIntoOneSectionPerRecordWithTheDrawingsAfterTheirPhoto)
{
    // The empty 参考図2 yields no section, while 参考図3 behind it does and keeps the MIME value of its
    // own number. The medium holds only the first photo, so the cut does not depend on the named
    // files being there.
    const fs::path xml = writeMedium(
        photoXml(photoElement("P0000001.JPG", "一枚目", "<参考図1>D0000001.JPG</参考図1><参考図2></参考図2>"
                                                     "<参考図3>D0000003.JPG</参考図3>",
                              "<参考図1-MIME></参考図1-MIME><参考図3-MIME>image/gif</参考図3-MIME>") +
                 photoElement("P0000002.JPG", "二枚目")),
        {"PIC/P0000001.JPG"});
    IImageReader::ConvertList list;
    ASSERT_TRUE(reader->createConvertList(xml.string(), list));
    std::vector<unsigned> ids;
    for (const auto& [document, id] : list)
        ids.push_back(id);
    // The list is flat: a drawing belongs to the nearest photo before it. Five entries come from
    // one management record, the first photo with two drawings, and the second photo with none.
    EXPECT_EQ(ids, (std::vector<unsigned>{PHOTO_XML, PHOTO_FILE, DRAWING_FILE, DRAWING_FILE, PHOTO_FILE}));
    // The list has no index access, so the iterator walks from the start. n must be below the size
    // checked just above, as the iterator is dereferenced without a test.
    auto at = [&](std::size_t n) {
        auto it = list.begin();
        std::advance(it, static_cast<long>(n));
        return it->first;
    };
    EXPECT_EQ(at(0)->getXmlData("工事件名"), "読込工事");
    EXPECT_EQ(at(0)->getXmlData("写真フォルダ名"), "./PIC");
    EXPECT_EQ(at(1)->getXmlData("写真タイトル"), "一枚目");
    EXPECT_EQ(at(1)->getXmlData("filepath"), (xml.parent_path() / "PIC" / "P0000001.JPG").string());
    EXPECT_EQ(at(2)->getXmlData("参考図"), "D0000001.JPG");
    EXPECT_EQ(at(2)->getXmlData("参考図-MIME"), "");
    EXPECT_EQ(at(2)->getXmlData("参考図filepath"), (xml.parent_path() / "DRA" / "D0000001.JPG").string());
    EXPECT_EQ(at(3)->getXmlData("参考図"), "D0000003.JPG");
    EXPECT_EQ(at(3)->getXmlData("参考図-MIME"), "image/gif");
    EXPECT_EQ(at(4)->getXmlData("写真タイトル"), "二枚目");
    // The documents are handed over to the caller, who has to delete each one; clearing the list
    // would not do it.
    for (auto& entry : list)
        delete entry.first;
}

}  // namespace
