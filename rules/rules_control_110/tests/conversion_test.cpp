// A KITEN medium of 1.00 read into a project of 1.10 and of 2.00: the 1.00 module splits its
// management file into one document per record, the core converts each through the kind's
// conversion files, and the project's module joins them and reads every value and file back.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "controlfixture.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "platform/win/scriptedmessagebox.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace controltest;

namespace {

// Writes a small medium by hand under root/medium, reads it with ImageOperator::readPartImage and
// compares the resulting tree and records with literal text. Each ProjectEdition gives the tag
// handed to ControlFixture and the values the management record must hold afterwards. medium100()
// produces the input, results() flattens the result entries into lines, and the single
// parameterised test joins the two. The subdivision entry must be registered before the read,
// because its name stands nowhere on the medium, which knows only the folder name KITEN_A.
struct ProjectEdition {
    const char* tag;
    // What the management record keeps of the delivered software information.
    std::vector<std::string> management;
};

class ControlConversion : public ControlFixture, public ::testing::WithParamInterface<ProjectEdition> {
protected:
    // GetParam() may be used this early because gtest sets the parameter before it constructs the
    // fixture.
    ControlConversion() : ControlFixture(GetParam().tag) {}

    // A 1.00 medium's kind folder with results in WORK, DATA and OTHRS; its management file.
    fs::path medium100()
    {
        const fs::path kiten = root / "medium" / "SURVEY" / "KITEN";
        // These names must match the ones passed to entry() below. Each file holds its own
        // relative path, so no two have the same content.
        for (const char* file : {"WORK/KITEN_A/W1A001.PDF", "WORK/KITEN_A/W1A002.PDF", "DATA/KITEN_A/D1A001.PDF",
                                 "OTHRS/OZ0001.PDF"})
            reporttest::writeFile(kiten / file, std::string(file) + "\n");
        // Builds one result record. An empty subdivision or date leaves its element out instead of
        // writing it empty, which is how the OTHRS record is made.
        const auto entry = [](const std::string& category, const std::string& subdivision, const std::string& name,
                              const std::string& date, const std::vector<std::string>& files) {
            std::string text = "<測量成果詳細情報><測量区分フォルダ名>KITEN</測量区分フォルダ名><測量成果区分フォルダ名>" +
                               category + "</測量成果区分フォルダ名>";
            if (!subdivision.empty())
                text += "<測量細区分フォルダ名>" + subdivision + "</測量細区分フォルダ名>";
            text += "<測量成果名称>" + name + "</測量成果名称>";
            if (!date.empty())
                text += "<測量年月日>" + date + "</測量年月日>";
            // Taken from the vector, so the count cannot disagree with the file elements that
            // follow: the WORK record gets 2, the others 1.
            text += "<測量成果ファイル数>" + std::to_string(files.size()) + "</測量成果ファイル数>";
            for (const std::string& file : files)
                text += "<測量成果ファイル情報><測量成果ファイル名>" + file + "</測量成果ファイル名></測量成果ファイル情報>";
            return text + "</測量成果詳細情報>";
        };
        const fs::path xml = kiten / "KITEN.XML";
        // The literal 3 counts the entry() calls below and has to change with them.
        reporttest::writeFile(
            xml, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE KITEN SYSTEM \"KITEN01.DTD\">\n"
                 "<KITEN DTD_version=\"1.0\"><ソフトウェア情報><ソフトウェア名>測量ソフト</ソフトウェア名>"
                 "<バージョン情報>2.1</バージョン情報><ソフトウェアメーカ名>測量社</ソフトウェアメーカ名></ソフトウェア情報>"
                 "<測量成果情報><測量成果種類数>3</測量成果種類数>" +
                     entry("WORK", "KITEN_A", "観測手簿", "2002-07-01", {"W1A001.PDF", "W1A002.PDF"}) +
                     entry("DATA", "KITEN_A", "成果表", "2002-07-02", {"D1A001.PDF"}) +
                     entry("OTHRS", "", "基準点網図", "", {"OZ0001.PDF"}) +
                     "</測量成果情報><その他><受注者説明文>基準点の説明</受注者説明文></その他></KITEN>\n");
        return xml;
    }

    // Each result entry of the kind with its values and its files (delivery name and place).
    std::vector<std::string> results()
    {
        // Lines come out grouped by type, WORK then DATA then OTHRS, and the expected list relies
        // on that order.
        std::vector<std::string> lines;
        for (unsigned type : {WORK_RESULT, DATA_RESULT, OTHRS_RESULT}) {
            for (IPelna* result : all(type)) {
                PelnaXmlData& record = reporttest::recordOf(result);
                std::string line = result->getName() + " " + record.getData("測量成果区分フォルダ名") + "/" +
                                   record.getData("測量細区分フォルダ名") + " " + record.getData("測量年月日");
                // Relies on each file type being numbered one above its result type: 6010 and
                // 6011, 6014 and 6015, 6017 and 6018.
                for (IPelna* file : all(type + 1)) {
                    // all() is asked by type alone, so the parent decides which result a file
                    // belongs to. Without this a second result of the same type would list its
                    // neighbour's files as well.
                    if (file->getTreeMainRef()->getParentNode() != result->getTreeMainRef())
                        continue;
                    const std::string path =
                        dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
                    // The path is made relative to the medium, which keeps the expectation
                    // independent of root and shows that the file is registered where it lies on
                    // the medium.
                    line += " " + file->getImageName() + "@" + fs::relative(path, root / "medium").string();
                }
                lines.push_back(line);
            }
        }
        return lines;
    }
};

TEST_P(ControlConversion, aMediumOfOneHundredReadsWithEveryValueAndFile)
{
    ASSERT_NE(addEntry("基準点測量細区分A"), nullptr);
    READIMAGE_INFO info;
    info.files = {{KITEN_FOLDER, medium100().string()}};
    info.flag = true;
    pelna::ScriptedMessageBox boxes;
    // The last argument names the edition of the medium, while the project has the edition of
    // GetParam(); the two differ in both parameter sets.
    ASSERT_TRUE(ImageOperator(PRODUCT).readPartImage(KITEN_FOLDER, &info, "DEF_2002_7"));

    // The OTHRS line has two spaces after the slash because the empty subdivision and the empty
    // date still leave their separators.
    EXPECT_EQ(results(), (std::vector<std::string>{
                             "観測手簿 WORK/KITEN_A 2002-07-01 W1A001.PDF@SURVEY/KITEN/WORK/KITEN_A/W1A001.PDF "
                             "W1A002.PDF@SURVEY/KITEN/WORK/KITEN_A/W1A002.PDF",
                             "成果表 DATA/KITEN_A 2002-07-02 D1A001.PDF@SURVEY/KITEN/DATA/KITEN_A/D1A001.PDF",
                             "基準点網図 OTHRS/  OZ0001.PDF@SURVEY/KITEN/OTHRS/OZ0001.PDF",
                         }));
    // The OTHRS result is left out here since its record names no subdivision.
    for (IPelna* result : {first(WORK_RESULT), first(DATA_RESULT)})
        EXPECT_EQ(special(result, 1091), "基準点測量細区分A") << result->getName();
    PelnaXmlData& management = reporttest::recordOf(first(KITEN_XML));
    std::vector<std::string> values;
    for (const char* element : {"ソフトウェア名", "バージョン情報", "ソフトウェアメーカ名", "受注者説明文"}) {
        // Empty values are skipped, so the same four elements serve both editions: four values for
        // DEF_2003_3, one for DEF_2004_6.
        if (!management.getData(element).empty())
            values.push_back(management.getData(element));
    }
    EXPECT_EQ(values, GetParam().management);
    EXPECT_EQ(takeLog(), std::vector<std::string>{});
}

const ProjectEdition kEditions[] = {
    {"DEF_2003_3", {"測量ソフト", "2.1", "測量社", "基準点の説明"}},
    // 2.00 keeps no software information.
    {"DEF_2004_6", {"基準点の説明"}},
};

INSTANTIATE_TEST_SUITE_P(Projects, ControlConversion, ::testing::ValuesIn(kEditions),
                         [](const ::testing::TestParamInfo<ProjectEdition>& info) {
                             // gtest accepts only letters, digits and underscores in a parameter
                             // name, so a new tag has to keep to these.
                             return std::string(info.param.tag);
                         });

}  // namespace
