// Delivery names and choice lists of the PHOTO folder in 3.00.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "core/rules/icomboselectdatacreater.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/rules_photo_100/tests/photofixture.h"
#include "rules/rules_photo_300/namingrule.h"
#include "rules/rules_photo_300/rule.h"

using namespace brisco;
using namespace phototest;

namespace {

// A file name with the head and the number expected from it. The number is compared as text, so
// its leading zeros count.
struct DivideCase {
    const char* name;
    const char* head;
    const char* number;
};

void PrintTo(const DivideCase& c, std::ostream* out)
{
    *out << c.name;
}

class DivideName : public ::testing::TestWithParam<DivideCase> {};

TEST_P(DivideName, SplitsTheBaseIntoHeadAndTrailingDigits)
{
    // Preset to a value no case expects, so the cases with an empty head or number fail if
    // divideName() leaves an argument untouched.
    std::string head = "?";
    std::string number = "?";
    rules_photo_300::NamingRule::divideName(GetParam().name, head, number);
    EXPECT_EQ(head, GetParam().head);
    EXPECT_EQ(number, GetParam().number);
}

// Only the last extension is cut off: "P1.X.JPG" leaves "P1.X", which ends in a letter and so has
// no number. Only digits at the very end count, hence "A1B22" gives "A1B" and "22". A name of
// digits alone has an empty head.
INSTANTIATE_TEST_SUITE_P(Names, DivideName,
                         ::testing::Values(DivideCase{"P0000012.JPG", "P", "0000012"},
                                           DivideCase{"PHOTO12.JPG", "PHOTO", "12"},
                                           DivideCase{"ABC.JPG", "ABC", ""}, DivideCase{"0012.JPG", "", "0012"},
                                           DivideCase{"A1B22", "A1B", "22"}, DivideCase{"P1.X.JPG", "P1.X", ""},
                                           DivideCase{"", "", ""}));

// Asks the naming rule for names in a project with photos and drawings. The answer depends on the
// object's place in its folder and on the name stored for the one in front, so the tests set up
// both before calling next().
class Photo300Naming : public PhotoFixture {
protected:
    Photo300Naming() { photoTag = "DEF_2008_5"; }

    std::string next(IPelna* object)
    {
        // A new rule object for each call, so a name can follow only from the project and not from
        // an earlier call.
        rules_photo_300::NamingRule naming(rules_photo_300::Rule::getInstance());
        return naming.updateImageFileName(object);
    }
};

// The name of the second photo after the first was given `previous`.
struct FollowCase {
    const char* previous;
    const char* expected;
};

void PrintTo(const FollowCase& c, std::ostream* out)
{
    *out << c.previous;
}

class Photo300Follow : public Photo300Naming, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(Photo300Follow, ContinuesTheNumberOfTheFileInFront)
{
    // The order of registration decides which photo stands in front of the other.
    IPelna* first = addPhoto("a.jpg");
    IPelna* second = addPhoto("b.jpg");
    ASSERT_NE(second, nullptr);
    // Replaces whatever name the first photo has, so the second one's number must come from this
    // stored value.
    recordOf(first).setData("写真ファイル名", GetParam().previous);
    EXPECT_EQ(next(second), GetParam().expected);
}

// The width is kept while the number fits: 0000099 becomes 0000100. A head without digits starts
// at 1, so "ABC" gives "ABC1". After 9999999 comes 10000000, which makes "P10000000.JPG" too long,
// and the rule answers with an empty name.
INSTANTIATE_TEST_SUITE_P(Names, Photo300Follow,
                         ::testing::Values(FollowCase{"P0000001.JPG", "P0000002.JPG"},
                                           FollowCase{"PHOTO12.JPG", "PHOTO13.JPG"},
                                           FollowCase{"ABC.JPG", "ABC1.JPG"},
                                           FollowCase{"P0000099.JPG", "P0000100.JPG"},
                                           // Thirteen characters would not fit a delivery name.
                                           FollowCase{"P9999999.JPG", ""}));

TEST_F(Photo300Naming, TheFirstFileOfItsFolderIsNumberedByItsPlaceAmongPhotos)
{
    IPelna* photo = addPhoto("first.jpg");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(next(photo), "P0000001.JPG");
    // Folders get their fixed names without number or extension.
    EXPECT_EQ(next(first(PIC_FOLDER)), "PIC");
    EXPECT_EQ(next(first(DRA_FOLDER)), "DRA");
}

// A reference drawing is numbered by its place as a photo is, from its registration on: the one
// after it continues its number, and relating it to a photo keeps it.
TEST_F(Photo300Naming, EveryReferenceDrawingIsNumberedByItsPlaceAsPhotosAre)
{
    IPelna* photo = addPhoto("photo.jpg");
    IPelna* loose = addDrawing("loose.jpg");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(next(loose), "D0000001.JPG") << "a drawing related to no photo yet";
    IPelna* second = addDrawing("second.jpg");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(next(second), "D0000002.JPG");
    ASSERT_TRUE(relate(photo, loose));
    // Still number 1 after the relation is made, although another drawing has been registered in
    // between.
    EXPECT_EQ(next(loose), "D0000001.JPG");
}

TEST_F(Photo300Naming, AStoredNameIsTheDeliveryName)
{
    IPelna* photo = addPhoto("photo.jpg");
    ASSERT_NE(photo, nullptr);
    recordOf(photo).setData("写真ファイル名", "P0000042.JPG");
    rules_photo_300::NamingRule naming(rules_photo_300::Rule::getInstance());
    EXPECT_EQ(naming.getImageFileName(photo), "P0000042.JPG");
    // Emptying the stored name brings back the one the rule builds from the photo's place, here
    // number 1 and not 42.
    recordOf(photo).setData("写真ファイル名", "");
    EXPECT_EQ(naming.getImageFileName(photo), "P0000001.JPG");
}

// The value goes in as the serial given last and comes out as the next one. The record's current
// serial decides only whether it is changed.
TEST_F(Photo300Naming, TheSerialAfterARenumberedOneIsOneMore)
{
    IPelna* photo = addPhoto("photo.jpg");
    ASSERT_NE(photo, nullptr);
    rules_photo_300::NamingRule naming(rules_photo_300::Rule::getInstance());
    std::string value = "0012";
    recordOf(photo).setData("シリアル番号", "");
    naming.getSpecialImageName(photo, "シリアル番号", value);
    EXPECT_EQ(value, "0012") << "no current value: unchanged";
    recordOf(photo).setData("シリアル番号", "5");
    naming.getSpecialImageName(photo, "シリアル番号", value);
    // Counted on from the value passed, 12 + 1, and not from the record's 5, which would give 6.
    // The leading zeros are dropped.
    EXPECT_EQ(value, "13");
    std::string other = "7";
    naming.getSpecialImageName(photo, "写真タイトル", other);
    // Only the serial number is counted on; for another field the value stays as passed.
    EXPECT_EQ(other, "7");
}

TEST_F(Photo300Naming, PhotoCategoriesAreOfferedOnlyForConstruction)
{
    IPelna* photo = addPhoto("photo.jpg");
    ASSERT_NE(photo, nullptr);
    std::unique_ptr<IComboSelectDataCreater> lists(rules_photo_300::Rule::getInstance()->createComboSelectDataCreater());
    ASSERT_NE(lists, nullptr);
    // Starts with an entry that belongs to no list, to show that the call empties the list even
    // when it has nothing to offer.
    std::list<SelectListItem> choices{{"stale", "stale"}};
    recordOf(photo).setData("写真-大分類", "測量");
    EXPECT_EQ(lists->getSelectList(photo, "写真区分", choices), 0u);
    EXPECT_TRUE(choices.empty());
    // The same photo and list again: the choices follow the category stored in the record at the
    // time of the call.
    recordOf(photo).setData("写真-大分類", "工事");
    EXPECT_GT(lists->getSelectList(photo, "写真区分", choices), 0u);
    EXPECT_EQ(choices.front().data, "着手前及び完成写真");
}

}  // namespace
