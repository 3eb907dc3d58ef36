// The 2.00 control-point kind in the image: nothing of it without a result file, a valid
// KITEN.XML with one, and a new medium that repeats the path down from the survey folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/ipelna.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_control_110/tests/controlfixture.h"
#include "rules/rules_control_200/rule.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace controltest;

namespace {

// The using declaration makes the protected createImageList public, so a test can call it without
// running a whole image.
class OpenCreater200 : public rules_control_200::ImageCreater {
public:
    OpenCreater200() : ImageCreater(rules_control_200::Rule::getInstance()) {}
    using ImageCreater::createImageList;
};

class Control200Image : public ControlFixture {
protected:
    Control200Image() : ControlFixture("DEF_2004_6") {}

    // Gives one result with two files below a WORK sub-folder, or null as soon as a step fails.
    IPelna* twoFiles()
    {
        if (!addEntry("基準点測量細区分A"))
            return nullptr;
        IPelna* result = addResult(first(WORK_SUB), "観測手簿");
        if (!result || !addFile(result, "one.pdf") || !addFile(result, "two.pdf"))
            return nullptr;
        return result;
    }
};

// An entry alone is not a result file, so the call must succeed and still leave the list empty.
TEST_F(Control200Image, aKindWithoutResultFilesPlacesNothing)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    OpenCreater200 creater;
    std::list<IPelna*> objects;
    ASSERT_TRUE(creater.createImageList(objects));
    EXPECT_TRUE(objects.empty());
}

TEST_F(Control200Image, aNewMediumRepeatsTheSurveyFolderAndBothManagementFiles)
{
    ASSERT_NE(twoFiles(), nullptr);
    OpenCreater200 creater;
    IMAGE_INFO image = imageInfo({1, 2});
    image.specIDs = {1001, 2000, 6000, KITEN_FOLDER};
    ImageList list;
    std::int64_t rest = 1000;
    // With no options, neither DTD nor style sheet entries appear in the list.
    image.optionIDs = {};
    // 8 bytes a file: the first fits in what is left after the management file, the second not.
    creater.setXMLFileSize(1000 - 12);
    ASSERT_TRUE(creater.setImageData(list, 1000, rest, &image));
    std::vector<unsigned> types;
    for (const auto& [object, kind] : list)
        types.push_back(object ? object->getType().pelnaID : kind);
    // After the 0, the four types from 6000 to the second KITEN_XML come from openResultMedium;
    // the WORK folders and the second file follow it.
    EXPECT_EQ(types, (std::vector<unsigned>{KITEN_FOLDER, KITEN_XML, WORK, WORK_SUB, WORK_FILE, 0, 6000, 6001,
                                            KITEN_FOLDER, KITEN_XML, WORK, WORK_SUB, WORK_FILE}));
}

TEST_F(Control200Image, theWrittenKitenXmlIsValidAgainstItsDtd)
{
    ASSERT_NE(twoFiles(), nullptr);
    ASSERT_TRUE(locateEntries());
    IMAGE_INFO image = imageInfo();
    image.specIDs = {1001, 2000, 6000, KITEN_FOLDER};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).createImage(&image, written));
    const fs::path kiten = root / "out" / "DISK01" / "SURVEY" / "KITEN";
    for (const char* name : {"KITEN.XML", "KITEN03.DTD", "KITEN03.XSL"})
        EXPECT_TRUE(fs::exists(kiten / name)) << name;
    // The command runs inside the folder so that a DTD named relative to KITEN.XML is found. A
    // missing xmllint also gives a non-zero status and fails the test.
    const std::string command = "cd '" + kiten.string() + "' && xmllint --noout --valid KITEN.XML 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << reporttest::readFile(kiten / "KITEN.XML");
}

}  // namespace
