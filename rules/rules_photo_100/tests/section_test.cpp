// The PHOTO 1.00 section of the project file: written from the sequence of records and read back
// into a new project tree.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/rules/ipelnasequenceoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "photofixture.h"
#include "rules/rules_photo_100/assistfilecreater.h"
#include "rules/rules_photo_100/assistfilereader.h"
#include "rules/rules_photo_100/rule.h"

using namespace brisco;
using namespace phototest;

namespace {

// Names of the direct child elements in document order. Text and other nodes between them are
// passed over, and for an element getValue gives its tag name.
std::vector<std::string> childNames(const XcsXmlNode& node)
{
    std::vector<std::string> names;
    for (XcsXmlNode c = node.getFirstChild(); !c.isNull(); c = c.getNextSibling())
        if (c.getNodeType() == XcsXmlNode::ELEMENT_NODE)
            names.push_back(c.getValue());
    return names;
}

// The order of relations is kept, since the tests expect drawings in the sequence they were
// related.
std::vector<IPelna*> sectionRelatedOf(IPelna* object)
{
    auto& relate = dynamic_cast<PelnaRelate&>(object->getRole(ROLE_RELATE));
    return {relate.getRelateList().begin(), relate.getRelateList().end()};
}

std::string sectionPath(IPelna* object)
{
    return dynamic_cast<PelnaRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
}

// The two halves of the round trip. What write returns is held in memory and goes straight to
// readBack, so no project file is involved.
class PhotoSection : public PhotoFixture {
protected:
    XcsXmlNode write()
    {
        IRule* rule = rules_photo_100::Rule::getInstance();
        std::unique_ptr<IPelnaSequenceOperator> sequence(rule->createPelnaSequenceOperator());
        std::list<IPelna*> objects;
        // The sequence puts each photo before its drawings and the loose drawings last, and the
        // creator gets the records in that order.
        sequence->getSequenceList(objects);
        return rules_photo_100::AssistFileCreater(rule).action(objects, PHOTO_FOLDER);
    }

    // A new project tree, then the section read into it.
    void readBack(XcsXmlNode section, bool overwrite = true)
    {
        // All object pointers taken before this call are void afterwards; tests have to fetch the
        // photos and drawings again from the new tree.
        removeProject();
        buildProject();
        rules_photo_100::AssistFileReader reader(rules_photo_100::Rule::getInstance());
        EXPECT_TRUE(reader.action(section, overwrite));
    }
};

// The second drawing is shared by both photos, which makes it the critical one: it is written
// under each of them but must come back as one object with two relations.
TEST_F(PhotoSection, aPhotoWithTwoDrawingsAndALooseDrawingComeBackRelatedAsTheyWere)
{
    fillManagement();
    recordOf(first(PHOTO_XML)).setData("受注者名", "○○建設");
    IPelna* a = addPhoto("a.jpg");
    IPelna* b = addPhoto("b.jpg");
    IPelna* d1 = addDrawing("d1.jpg");
    IPelna* d2 = addDrawing("d2.jpg");
    IPelna* loose = addDrawing("loose.jpg");
    ASSERT_TRUE(a && b && d1 && d2 && loose);
    fillPhoto(a, 1, "着手前");
    fillPhoto(b, 2, "完成");
    recordOf(a).setData("撮影箇所", "測点1");
    ASSERT_TRUE(relate(a, d1));
    ASSERT_TRUE(relate(a, d2));
    ASSERT_TRUE(relate(b, d2));
    // A name unlike the file's own shows that the entered value and the path are stored apart:
    // after the read the record says 位置図.jpg while the path still ends in d1.jpg.
    recordOf(d1).setData("参考図", "位置図.jpg");

    XcsXmlNode section = write();
    EXPECT_EQ(section.getValue(), "photodata");
    // PHOTO01.DTD fixes the version and the reader wants it
    EXPECT_EQ(section.getAttribute("DTD_version"), "1.0");
    EXPECT_EQ(childNames(section),
              (std::vector<std::string>{"基礎情報", "工事情報", "写真情報", "写真情報", "unreg"}));
    XcsXmlNode photoA = section.getElementsByTagName("写真情報").item(0);
    // Each drawing name is followed directly by its path, under the same element name for every
    // number, so only the position ties a path to its drawing. The MIME elements stand at the end
    // and carry the number.
    EXPECT_EQ(childNames(photoA),
              (std::vector<std::string>{"filepath", "シリアル番号", "写真ファイル名", "写真-MIME", "メディア番号",
                                        "写真-大分類", "写真タイトル", "参考図1", "参考図filepath", "参考図2",
                                        "参考図filepath", "撮影箇所", "撮影年月日", "請負者説明文", "参考図1-MIME",
                                        "参考図2-MIME"}));
    // Only the drawing without a photo lands here; d1 and d2 are already written with theirs.
    EXPECT_EQ(childNames(section.getElementsByTagName("unreg").item(0)), std::vector<std::string>{"参考図情報"});

    readBack(section);
    const auto photos = all(PHOTO_FILE);
    const auto drawings = all(DRAWING_FILE);
    ASSERT_EQ(photos.size(), 2u);
    ASSERT_EQ(drawings.size(), 3u);
    EXPECT_EQ(sectionPath(photos[0]), (root / "source" / "a.jpg").string());
    EXPECT_EQ(recordOf(photos[0]).getData("写真タイトル"), "着手前");
    EXPECT_EQ(recordOf(photos[0]).getData("撮影箇所"), "測点1");
    EXPECT_EQ(recordOf(photos[1]).getData("写真タイトル"), "完成");
    EXPECT_EQ(recordOf(first(PHOTO_XML)).getData("工事件名"), "国道改良工事");
    EXPECT_EQ(recordOf(first(PHOTO_XML)).getData("受注者名"), "○○建設");
    // each drawing once in DRA, the shared one related to both photos, the loose one to none
    IPelna* r1 = nullptr;
    IPelna* r2 = nullptr;
    IPelna* rLoose = nullptr;
    for (IPelna* d : drawings) {
        const std::string path = sectionPath(d);
        (path.ends_with("d1.jpg") ? r1 : path.ends_with("d2.jpg") ? r2 : rLoose) = d;
    }
    ASSERT_TRUE(r1 && r2 && rLoose);
    EXPECT_EQ(sectionRelatedOf(photos[0]), (std::vector<IPelna*>{r1, r2}));
    EXPECT_EQ(sectionRelatedOf(photos[1]), std::vector<IPelna*>{r2});
    EXPECT_TRUE(sectionRelatedOf(rLoose).empty());
    EXPECT_EQ(recordOf(r1).getData("参考図"), "位置図.jpg");
    EXPECT_EQ(recordOf(r1).getData("参考図-MIME"), "image/jpeg");
    EXPECT_EQ(recordOf(r1).getData("参考図filepath"), (root / "source" / "d1.jpg").string());
    EXPECT_EQ(recordOf(rLoose).getData("参考図filepath"), (root / "source" / "loose.jpg").string());
    EXPECT_EQ(recordOf(rLoose).getData("参考図-MIME"), "image/jpeg");

    // and written again, the section is the same
    const XcsXmlNode again = write();
    // photoA still refers to the first section, so the comparison is between what was written
    // before and after the round trip.
    EXPECT_EQ(childNames(again.getElementsByTagName("写真情報").item(0)), childNames(photoA));
}

// Two fields in opposite states: 工事件名 holds a different value in the new project and keeps it,
// while 工事番号 is empty and takes the value from the section.
TEST_F(PhotoSection, baseDataReadWithoutOverwriteFillsOnlyWhatIsEmpty)
{
    fillManagement();
    XcsXmlNode section = write();
    removeProject();
    buildProject();
    recordOf(first(PHOTO_XML)).setData("工事件名", "別の工事");
    recordOf(first(PHOTO_XML)).setData("工事番号", "");
    XcsXmlNode number = section.getElementsByTagName("工事番号").item(0);
    // All children are removed before the new text is added, so that R01-9 is the whole content of
    // the element.
    while (!number.getFirstChild().isNull())
        number.removeChild(number.getFirstChild());
    // The text node is created by the document that owns the section, as a DOM node belongs to its
    // document.
    number.appendChild(section.getOwner().createTextNode("R01-9"));
    rules_photo_100::AssistFileReader reader(rules_photo_100::Rule::getInstance());
    EXPECT_TRUE(reader.action(section, false));
    EXPECT_EQ(recordOf(first(PHOTO_XML)).getData("工事件名"), "別の工事");
    EXPECT_EQ(recordOf(first(PHOTO_XML)).getData("工事番号"), "R01-9");
}

// The emptied MIME element stands before the title and the explanation in the photo's record. A
// reader that stopped at it would lose both.
TEST_F(PhotoSection, anEmptyElementOfAPhotoIsPassedOverAndWhatFollowsIsRead)
{
    fillManagement();
    IPelna* a = addPhoto("a.jpg");
    ASSERT_NE(a, nullptr);
    fillPhoto(a, 1, "着手前");
    recordOf(a).setData("写真-MIME", "");
    recordOf(a).setData("請負者説明文", "説明");
    readBack(write());
    ASSERT_EQ(all(PHOTO_FILE).size(), 1u);
    EXPECT_EQ(recordOf(first(PHOTO_FILE)).getData("写真タイトル"), "着手前");
    EXPECT_EQ(recordOf(first(PHOTO_FILE)).getData("請負者説明文"), "説明");
}

TEST_F(PhotoSection, aPhotoWhoseFileCannotBeRegisteredIsSkippedAndTheNextIsRead)
{
    fillManagement();
    IPelna* a = addPhoto("a.jpg");
    IPelna* b = addPhoto("b.jpg");
    ASSERT_TRUE(a && b);
    fillPhoto(b, 2, "二枚目");
    XcsXmlNode section = write();
    // The first filepath of the section belongs to photo a, since photos are written in their
    // order and the path is the first child of each. Its text node is emptied, which leaves the
    // element in place without a usable path.
    XcsXmlNode path = section.getElementsByTagName("filepath").item(0).getFirstChild();
    path.setValue("");
    // The reader has to return true here as well, which readBack checks: a skipped photo does not
    // make the read fail.
    readBack(section);
    ASSERT_EQ(all(PHOTO_FILE).size(), 1u);
    EXPECT_EQ(recordOf(first(PHOTO_FILE)).getData("写真タイトル"), "二枚目");
}

}  // namespace
