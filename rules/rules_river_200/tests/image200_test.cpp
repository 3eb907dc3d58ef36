// The 2.00 river kind in the image: nothing of it without a result file, a WORK sub-folder of a
// second sub-folder kind placed for its files, and a new medium that repeats the path down from
// the survey folder to the file's sub-folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <vector>

#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnatype.h"
#include "riverfixture.h"
#include "rules/rules_river_200/rule.h"

using namespace brisco;
using namespace rivertest;

namespace {

class OpenRiverCreater200 : public rules_river_200::ImageCreater {
public:
    OpenRiverCreater200() : ImageCreater(rules_river_200::Rule::getInstance()) {}
    using ImageCreater::createImageList;
};

class River200Image : public RiverFixture {
protected:
    River200Image() : RiverFixture("DEF_2004_6") {}

    // A 定期縦断測量 result in WORK with two files.
    bool twoJudanFiles()
    {
        if (!addSubdivision("定期縦断測量A"))
            return false;
        IPelna* result = addResult(first(WORK_JUDAN), "観測手簿");
        return result && addFile(result, "one.pdf") && addFile(result, "two.pdf");
    }

    static std::vector<unsigned> typesOf(const std::list<IPelna*>& objects)
    {
        std::vector<unsigned> types;
        for (IPelna* object : objects)
            types.push_back(object->getType().pelnaID);
        return types;
    }
};

TEST_F(River200Image, aKindWithoutResultFilesPlacesNothing)
{
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    OpenRiverCreater200 creater;
    std::list<IPelna*> objects;
    ASSERT_TRUE(creater.createImageList(objects));
    EXPECT_TRUE(objects.empty());
}

TEST_F(River200Image, aSubFolderOfTheSecondKindIsPlacedForItsFilesAndAnEmptyOneIsNot)
{
    ASSERT_NE(addSubdivision("水準基標測量A"), nullptr);
    ASSERT_TRUE(twoJudanFiles());
    OpenRiverCreater200 creater;
    std::list<IPelna*> objects;
    ASSERT_TRUE(creater.createImageList(objects));
    EXPECT_EQ(typesOf(objects), (std::vector<unsigned>{KASEN_FOLDER, KASEN_XML, 6122, WORK, WORK_JUDAN, WORK_JUDAN + 2,
                                                       WORK_JUDAN + 2}));
}

TEST_F(River200Image, aNewMediumRepeatsTheSurveyFolderAndBothManagementFilesDownToTheSubFolder)
{
    ASSERT_TRUE(twoJudanFiles());
    OpenRiverCreater200 creater;
    IMAGE_INFO image = imageInfo({1, 2});
    image.specIDs = {1001, 2000, 6000, KASEN_FOLDER};
    image.optionIDs = {};
    ImageList list;
    std::int64_t rest = 1000;
    // 8 bytes a file: the first fits in what is left after the management file, the second not.
    creater.setXMLFileSize(1000 - 12);
    ASSERT_TRUE(creater.setImageData(list, 1000, rest, &image));
    std::vector<unsigned> types;
    for (const auto& [object, kind] : list)
        types.push_back(object ? object->getType().pelnaID : kind);
    EXPECT_EQ(types, (std::vector<unsigned>{KASEN_FOLDER, KASEN_XML, WORK, WORK_JUDAN, WORK_JUDAN + 2, 0, 6000, 6001,
                                            KASEN_FOLDER, KASEN_XML, WORK, WORK_JUDAN, WORK_JUDAN + 2}));
}

}  // namespace
