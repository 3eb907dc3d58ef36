// The PHOTO 1.00 part of the delivery image: delivery names, the objects placed over the media with
// their medium numbers, and PHOTO.XML as delivered.

#include <algorithm>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/imageinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "photofixture.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_photo_100/imagecreater.h"
#include "rules/rules_photo_100/namingrule.h"
#include "rules/rules_photo_100/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace phototest;

namespace {

class PhotoImage : public PhotoFixture {
protected:
    void SetUp() override
    {
        PhotoFixture::SetUp();
        // A complete management record is the common starting point, as PHOTO.XML is built from it
        // and has to satisfy its DTD.
        fillManagement();
    }

    // Makes a square photo of size by size pixels with a filled record. The tests that measure
    // space on a medium ask for 64 to get a larger file. A failure is reported here and null is
    // returned, so callers assert on the result.
    IPelna* photo(const std::string& name, unsigned serial, int size = 8)
    {
        IPelna* made = addPhoto(name, size, size);
        EXPECT_NE(made, nullptr) << name;
        if (made)
            fillPhoto(made, serial);
        return made;
    }

    // The delivered PHOTO.XML of DISK01 read without validation; null when there is none.
    std::unique_ptr<XcsXmlDOMDocument> delivered(const std::string& disk = "DISK01")
    {
        const fs::path file = root / "out" / disk / "PHOTO" / "PHOTO.XML";
        // A missing file is answered with null, which keeps it apart from a file that exists but
        // does not load; the latter fails the expectation below.
        if (!fs::exists(file))
            return nullptr;
        std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(document->load(file.string(), true)) << "PHOTO.XML is valid against its DTD";
        return document;
    }

    // The element names of the n-th photo of a document, in order.
    static std::vector<std::string> photoChildren(XcsXmlDOMDocument& document, int n)
    {
        std::vector<std::string> names;
        XcsXmlNodeList photos = document.getDocument().getElementsByTagName("写真情報");
        // n counts from zero: with two photos, n = 2 is already out of range and gives an empty
        // list.
        if (photos.getLength() <= n)
            return names;
        // Text nodes between the elements are skipped. For an element getValue answers the tag
        // name, which is what gets collected.
        for (XcsXmlNode c = photos.item(n).getFirstChild(); !c.isNull(); c = c.getNextSibling())
            if (c.getNodeType() == XcsXmlNode::ELEMENT_NODE)
                names.push_back(c.getValue());
        return names;
    }
};

TEST_F(PhotoImage, photosAndDrawingsKeepTheNamesTheirRecordsHoldAndFoldersTheirTypesNames)
{
    IPelna* a = photo("a.jpg", 1);
    IPelna* plan = addDrawing("plan.jpg");
    ASSERT_TRUE(a && plan);
    rules_photo_100::NamingRule naming(rules_photo_100::Rule::getInstance());
    // registration fills the name element with the file's name in capitals
    EXPECT_EQ(naming.getImageFileName(a), "A.JPG");
    // The record now differs from the registered file name, which shows that the record wins and
    // not the file.
    recordOf(a).setData("写真ファイル名", "P0000001.JPG");
    recordOf(plan).setData("参考図", "PLAN.JPG");
    EXPECT_EQ(naming.getImageFileName(a), "P0000001.JPG");
    EXPECT_EQ(naming.getImageFileName(plan), "PLAN.JPG");
    // an empty name element: the object's own name
    recordOf(a).setData("写真ファイル名", "");
    EXPECT_EQ(naming.getImageFileName(a), "a.jpg");
    const std::vector<std::pair<unsigned, std::string>> fixed = {
        {PHOTO_FOLDER, "PHOTO"}, {PHOTO_XML, "PHOTO.XML"}, {PHOTO_DTD, "PHOTO01.DTD"}, {PIC_FOLDER, "PIC"},
        {DRA_FOLDER, "DRA"}};
    for (const auto& [type, name] : fixed)
        EXPECT_EQ(naming.getImageFileName(first(type)), name) << type;
    // Type 1001 is not among this guideline's types, so the object exists but gets no name, the
    // same answer as for null.
    EXPECT_EQ(naming.getImageFileName(first(1001)), "");
    EXPECT_EQ(naming.getImageFileName(nullptr), "");
    EXPECT_TRUE(naming.setImageFileName(a, "OTHER.JPG"));
}

TEST_F(PhotoImage, withoutPhotosOnlyTheThreeFoldersAreListed)
{
    // A drawing that no photo refers to does not count: neither it nor PHOTO.XML appears in the
    // list.
    addDrawing("plan.jpg");
    rules_photo_100::ImageCreater creater(rules_photo_100::Rule::getInstance());
    IMAGE_INFO info = photoImage();
    // The list starts with one entry without an object, which stands for the medium already open.
    // The entries helper shows it as {0, 0}, and the same pair marks each further medium.
    ImageList list{{nullptr, 0}};
    std::int64_t rest = info.mediaSize;
    ASSERT_TRUE(creater.setImageData(list, info.mediaSize, rest, &info));
    EXPECT_EQ(reporttest::entries(list), (std::vector<std::pair<unsigned, IMAGETYPE>>{
                                             {0, 0}, {PHOTO_FOLDER, 2}, {PIC_FOLDER, 2}, {DRA_FOLDER, 2}}));
    // Folders take no space, so the rest is untouched.
    EXPECT_EQ(rest, info.mediaSize);
}

TEST_F(PhotoImage, theDtdAndStyleSheetAreListedWhereTheDtdStandsAsTheOptionsAsk)
{
    ASSERT_NE(photo("a.jpg", 1), nullptr);
    rules_photo_100::ImageCreater creater(rules_photo_100::Rule::getInstance());
    // Without options neither file is listed, 1 adds the DTD and 2 the style sheet. The style
    // sheet has no object of its own and shows as {0, 1}, directly behind the DTD and before PIC.
    const std::pair<std::list<unsigned>, std::vector<std::pair<unsigned, IMAGETYPE>>> cases[] = {
        {{}, {{0, 0}, {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PIC_FOLDER, 2}, {PHOTO_FILE, 2}, {DRA_FOLDER, 2}}},
        {{1}, {{0, 0}, {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PHOTO_DTD, 2}, {PIC_FOLDER, 2}, {PHOTO_FILE, 2}, {DRA_FOLDER, 2}}},
        {{1, 2},
         {{0, 0}, {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PHOTO_DTD, 2}, {0, 1}, {PIC_FOLDER, 2}, {PHOTO_FILE, 2},
          {DRA_FOLDER, 2}}},
    };
    for (const auto& [options, expected] : cases) {
        SCOPED_TRACE(options.size());
        IMAGE_INFO info = photoImage(650LL * 1024 * 1024, options);
        // List, info and rest are set up anew for each case; otherwise entries and charges of the
        // previous options would be counted again.
        ImageList list{{nullptr, 0}};
        std::int64_t rest = info.mediaSize;
        ASSERT_TRUE(creater.setImageData(list, info.mediaSize, rest, &info));
        EXPECT_EQ(reporttest::entries(list), expected);
        // The sum names what uses up space: the DTD with any option, the style sheet with both,
        // and the photo's file. PHOTO.XML and the folders are listed but charged nothing.
        const std::int64_t charged = (options.empty() ? 0 : creater.getSchemaFileSize()) +
                                     (options.size() == 2 ? creater.getStyleSheetSize() : 0) +
                                     static_cast<std::int64_t>(fs::file_size(root / "source" / "a.jpg"));
        EXPECT_EQ(info.mediaSize - rest, charged);
    }
    // With sizes of zero the sums above would agree even if neither file were charged.
    EXPECT_GT(creater.getSchemaFileSize(), 0);
    EXPECT_GT(creater.getStyleSheetSize(), 0);
}

TEST_F(PhotoImage, aFileThatDoesNotFitOpensTheNextMediumAndAPhotoRecordsItsNumber)
{
    IPelna* a = photo("a.jpg", 1, 64);
    IPelna* b = photo("b.jpg", 2, 64);
    IPelna* plan = addDrawing("plan.jpg");
    ASSERT_TRUE(a && b && plan);
    ASSERT_TRUE(relate(b, plan));
    const std::int64_t largest = static_cast<std::int64_t>(
        std::max(fs::file_size(root / "source" / "a.jpg"), fs::file_size(root / "source" / "plan.jpg")));
    // each file needs a medium of its own
    const std::int64_t medium = largest + 1;
    rules_photo_100::ImageCreater creater(rules_photo_100::Rule::getInstance());
    // The options are empty because a DTD or style sheet would be charged too and would upset this
    // tight size.
    IMAGE_INFO info = photoImage(medium, {});
    ImageList list{{nullptr, 0}};
    std::int64_t rest = medium;
    // Three files fill three media. The drawing follows its photo b but no longer fits beside it,
    // so it opens the third, where the PHOTO folder, PHOTO.XML and PIC are listed again.
    ASSERT_TRUE(creater.setImageData(list, medium, rest, &info));
    // a medium opened by a photo has no DRA; the one the drawing opens has
    EXPECT_EQ(reporttest::entries(list),
              (std::vector<std::pair<unsigned, IMAGETYPE>>{
                  {0, 0}, {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PIC_FOLDER, 2}, {PHOTO_FILE, 2},
                  {0, 0}, {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PIC_FOLDER, 2}, {PHOTO_FILE, 2}, {DRA_FOLDER, 2},
                  {0, 0}, {PHOTO_FOLDER, 2}, {PHOTO_XML, 2}, {PIC_FOLDER, 2}, {DRA_FOLDER, 2}, {DRAWING_FILE, 2}}));
    EXPECT_EQ(recordOf(a).getData("メディア番号"), "1");
    // b keeps the number of the medium that holds its own file, although its drawing went on to
    // medium 3.
    EXPECT_EQ(recordOf(b).getData("メディア番号"), "2");
    // The rest is that of the last medium alone, which holds nothing but the drawing; the space
    // left on the first two is not added.
    EXPECT_EQ(rest, medium - static_cast<std::int64_t>(fs::file_size(root / "source" / "plan.jpg")));
}

TEST_F(PhotoImage, aFileLargerThanAMediumStopsTheListing)
{
    ASSERT_NE(photo("a.jpg", 1, 64), nullptr);
    rules_photo_100::ImageCreater creater(rules_photo_100::Rule::getInstance());
    IMAGE_INFO info = photoImage(16, {});
    ImageList list{{nullptr, 0}};
    // Each medium offers the same 16 bytes, so opening another would not help. The listing has to
    // give up with false instead of opening media without end.
    std::int64_t rest = 16;
    pelna::ScriptedMessageBox boxes;
    EXPECT_FALSE(creater.setImageData(list, 16, rest, &info));
}

TEST_F(PhotoImage, relatedDrawingsAreNumberedIntoTheirPhotoAndWorkingElementsAreNotDelivered)
{
    IPelna* a = photo("a.jpg", 1);
    IPelna* b = photo("b.jpg", 2);
    ASSERT_TRUE(a && b);
    // Gives the photo an element that belongs behind the drawings, so the order below shows the
    // numbered names inserted before it and not just appended.
    recordOf(a).setData("撮影箇所", "測点1");
    std::vector<IPelna*> drawings;
    // The drawings are related one by one, and this order decides their numbers: d2.jpg, the
    // second, becomes 参考図2.
    for (const char* name : {"d1.jpg", "d2.jpg", "d3.jpg"}) {
        drawings.push_back(addDrawing(name));
        ASSERT_NE(drawings.back(), nullptr);
        ASSERT_TRUE(relate(a, drawings.back()));
    }
    // Registered but related to no photo, so its file must stay out of the delivered DRA folder.
    IPelna* loose = addDrawing("loose.jpg");
    ASSERT_NE(loose, nullptr);
    ASSERT_TRUE(writePhotoImage(photoImage()));
    auto document = delivered();
    ASSERT_NE(document, nullptr);
    // The numbered names stand right after the title, while their MIME elements form a group of
    // their own at the end of the photo.
    EXPECT_EQ(photoChildren(*document, 0),
              (std::vector<std::string>{"シリアル番号", "写真ファイル名", "写真-MIME", "メディア番号", "写真-大分類",
                                        "写真タイトル", "参考図1", "参考図2", "参考図3", "撮影箇所", "撮影年月日",
                                        "参考図1-MIME", "参考図2-MIME", "参考図3-MIME"}));
    EXPECT_EQ(document->getXmlData("参考図2"), "D2.JPG");
    EXPECT_EQ(document->getXmlData("参考図3-MIME"), "image/jpeg");
    // Counted over the whole document, so a working element left in either photo or outside them
    // would show.
    for (const char* working : {"unreg", "filepath", "参考図filepath"})
        EXPECT_EQ(document->getDocument().getElementsByTagName(working).getLength(), 0) << working;
    // b has no drawing and is still delivered with an entry of its own.
    EXPECT_EQ(document->getDocument().getElementsByTagName("写真情報").getLength(), 2);
    const fs::path photoFolder = root / "out" / "DISK01" / "PHOTO";
    EXPECT_TRUE(fs::exists(photoFolder / "PIC" / "A.JPG"));
    EXPECT_TRUE(fs::exists(photoFolder / "DRA" / "D3.JPG"));
    EXPECT_FALSE(fs::exists(photoFolder / "DRA" / "LOOSE.JPG"));
    // The default options of photoImage ask for both files, and they lie beside PHOTO.XML and not
    // in a subfolder.
    EXPECT_TRUE(fs::exists(photoFolder / "PHOTO01.DTD"));
    EXPECT_TRUE(fs::exists(photoFolder / "PHOTO01.XSL"));
}

}  // namespace
