// A CHIKEI medium of an older version read into a newer project: the medium's module cuts its
// management file into one document per record, the core converts each through the kind's
// conversion files, and the project's module joins them and reads every value and file back.

#include <filesystem>
#include <string>
#include <vector>

#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_report_100/tests/reportfixture.h"
#include "rules/rules_topo_100/topotypes.h"
#include "topofixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace rules_topo_100;

namespace {

using Lines = std::vector<std::string>;
using topotest::PRODUCT;

// One pairing of a medium's version with a project's. The tag tells the core which version the
// medium has, while the flag picks the XML layout that medium() writes, so the two must agree in a
// row.
struct MediumInProject {
    const char* name;
    const topotest::TopoEdition* project;
    const char* mediumTag;
    bool mediumOneHundred;
    // What the management record keeps of the delivered software information and explanation.
    Lines management;
};

// GoogleTest finds this by argument-dependent lookup and shows the row's name in its messages;
// without it the struct would be printed as raw bytes.
void PrintTo(const MediumInProject& row, std::ostream* out)
{
    *out << row.name;
}

class TopoConversion : public topotest::TopoFixture, public ::testing::WithParamInterface<MediumInProject> {
protected:
    // GetParam() can be used here because GoogleTest sets the parameter before it constructs the
    // fixture. The project's edition is thus fixed before SetUp runs.
    TopoConversion() : TopoFixture(*GetParam().project) {}

    // The medium's kind folder with results in WORK, DATA and OTHRS; its management file.
    fs::path medium()
    {
        const bool old = GetParam().mediumOneHundred;
        const fs::path chikei = root / "medium" / "SURVEY" / "CHIKEI";
        for (const char* file : {"WORK/GENCHI_A/GNAREC01.PDF", "WORK/GENCHI_A/GNAREC02.PDF", "DATA/DMADAT01.PDF",
                                 "OTHRS/OTADOC01.PDF"})
            reporttest::writeFile(chikei / file, std::string(file) + "\n");
        // The same element name sits on different levels: "測量成果情報" is the wrapper around all
        // records in the 1.00 layout and a single record in the 1.10 layout. Both names therefore
        // switch together.
        const std::string recordTag = old ? "測量成果詳細情報" : "測量成果情報";
        const std::string fileTag = old ? "測量成果ファイル情報" : "成果ファイル情報";
        // Writes one record with its file entries in the order given. The lambda reads both tag
        // names by reference, so they must be set before it is called.
        const auto entry = [&](const std::string& category, const std::string& subdivision, const std::string& name,
                               const std::vector<std::string>& files) {
            std::string text = "<" + recordTag + "><測量区分フォルダ名>CHIKEI</測量区分フォルダ名><測量成果区分フォルダ名>" +
                               category + "</測量成果区分フォルダ名>";
            // DATA and OTHRS records pass an empty subdivision and get no such element, which
            // leaves the reader to supply their subdivision information.
            if (!subdivision.empty())
                text += "<測量細区分フォルダ名>" + subdivision + "</測量細区分フォルダ名>";
            text += "<測量成果名称>" + name + "</測量成果名称>";
            // The file count belongs to the 1.00 layout; the WORK record, with its two files, gets
            // 2.
            if (old)
                text += "<測量成果ファイル数>" + std::to_string(files.size()) + "</測量成果ファイル数>";
            for (const std::string& file : files)
                text += "<" + fileTag + "><測量成果ファイル名>" + file + "</測量成果ファイル名></" + fileTag + ">";
            return text + "</" + recordTag + ">";
        };
        // Three records over the four files written above. A record added here also needs its file
        // on the medium and a higher "測量成果種類数" in the 1.00 text below, which states 3.
        const std::string records = entry("WORK", "GENCHI_A", "現地測量記録", {"GNAREC01.PDF", "GNAREC02.PDF"}) +
                                    entry("DATA", "", "数値地形図データ", {"DMADAT01.PDF"}) +
                                    entry("OTHRS", "", "その他資料", {"OTADOC01.PDF"});
        const std::string software = "<ソフトウェア情報><ソフトウェア名>測量ソフト</ソフトウェア名><バージョン情報>2.1"
                                     "</バージョン情報><ソフトウェアメーカ名>測量社</ソフトウェアメーカ名></ソフトウェア情報>";
        const std::string other = "<その他><受注者説明文>地形の説明</受注者説明文></その他>";
        const fs::path xml = chikei / "CHIKEI.XML";
        // The 1.00 form nests the number of kinds and the records in one wrapper below CHIKEI,
        // while the 1.10 form puts the records straight below SURV_DATA. The software information
        // and the explanation are the same in both, so the expected values differ by the project's
        // version alone.
        reporttest::writeFile(xml, old ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE CHIKEI SYSTEM \"CHIKEI01.DTD\">\n"
                                         "<CHIKEI DTD_version=\"1.0\">" +
                                             software + "<測量成果情報><測量成果種類数>3</測量成果種類数>" + records +
                                             "</測量成果情報>" + other + "</CHIKEI>\n"
                                       : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE SURV_DATA SYSTEM "
                                         "\"CHIKEI02.DTD\">\n<SURV_DATA DTD_version=\"1.1\">" +
                                             software + records + other + "</SURV_DATA>\n");
        return xml;
    }

    // Each record of the kind with its values and its files (name and place on the medium).
    Lines results()
    {
        Lines lines;
        // The order of the types fixes the order of the lines, and the expected list in the test
        // follows it: the WORK record, then DATA, then OTHRS.
        for (unsigned type : {6040u, CHIKEI_KIND.dataRecord, CHIKEI_KIND.othrsRecord}) {
            for (IPelna* result : all(type)) {
                PelnaXmlData& record = reporttest::recordOf(result);
                // Category and subdivision folder are joined by a slash, followed by the
                // subdivision information. An absent folder element shows as nothing after the
                // slash, as in "DATA/ GENCHI_A".
                std::string line = result->getName() + " " + record.getData("測量成果区分フォルダ名") + "/" +
                                   record.getData("測量細区分フォルダ名") + " " + record.getData("測量細区分情報");
                // The children of a record are taken to be files; one without the real file role
                // would make the cast below throw.
                for (TreeNode* child = result->getTreeMainRef()->getFirstChild(); child; child = child->getNextSibling()) {
                    IPelna* file = child->getReference();
                    const std::string path = dynamic_cast<PelnaRealFile&>(file->getRole(ROLE_REALFILE)).getPath();
                    // The path relative to the medium's root keeps the test's own folder out of
                    // the expected text and shows that the file is referenced at its place on the
                    // medium.
                    line += " " + reporttest::recordOf(file).getData("測量成果ファイル名") + "@" +
                            fs::relative(path, root / "medium").string();
                }
                lines.push_back(line);
            }
        }
        return lines;
    }
};

TEST_P(TopoConversion, anOlderMediumReadsIntoTheProjectsVersionWithEveryValueAndFile)
{
    // The subdivision has to exist before the reading: the DATA and OTHRS lines below expect
    // "GENCHI_A" as their information although the medium states none for them.
    ASSERT_NE(addSubdivision("GENCHI_A"), nullptr);
    READIMAGE_INFO info;
    info.files = {{CHIKEI_KIND.folder, medium().string()}};
    info.flag = true;
    // Lives through the reading call, so that a message box raised there meets the script and not
    // a user.
    pelna::ScriptedMessageBox boxes;
    ASSERT_TRUE(ImageOperator(PRODUCT).readPartImage(CHIKEI_KIND.folder, &info, GetParam().mediumTag));

    EXPECT_EQ(results(), (Lines{
                             "現地測量記録 WORK/GENCHI_A GENCHI_A GNAREC01.PDF@SURVEY/CHIKEI/WORK/GENCHI_A/GNAREC01.PDF "
                             "GNAREC02.PDF@SURVEY/CHIKEI/WORK/GENCHI_A/GNAREC02.PDF",
                             "数値地形図データ DATA/ GENCHI_A DMADAT01.PDF@SURVEY/CHIKEI/DATA/DMADAT01.PDF",
                             "その他資料 OTHRS/ GENCHI_A OTADOC01.PDF@SURVEY/CHIKEI/OTHRS/OTADOC01.PDF",
                         }));
    PelnaXmlData& management = reporttest::recordOf(first(CHIKEI_KIND.xml));
    Lines values;
    // Empty elements are left out, so one list serves both project versions: in 2.00 the three
    // software elements give nothing and "地形の説明" alone remains. The order of this list is the
    // order of the expected values.
    for (const char* element : {"ソフトウェア名", "バージョン情報", "ソフトウェアメーカ名", "受注者説明文"}) {
        if (!management.getData(element).empty())
            values.push_back(management.getData(element));
    }
    EXPECT_EQ(values, GetParam().management);
}

// The three pairs of an older medium in a newer project. The indexes rely on the order of
// EDITIONS, where 1 is 1.10 and 2 is 2.00.
const MediumInProject kMedia[] = {
    {"V100InV110", &topotest::EDITIONS[1], "DEF_2002_7", true, {"測量ソフト", "2.1", "測量社", "地形の説明"}},
    // 2.00 keeps no software information.
    {"V100InV200", &topotest::EDITIONS[2], "DEF_2002_7", true, {"地形の説明"}},
    {"V110InV200", &topotest::EDITIONS[2], "DEF_2003_3", false, {"地形の説明"}},
};

// The row names become part of the test names, so they must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Media, TopoConversion, ::testing::ValuesIn(kMedia),
                         [](const ::testing::TestParamInfo<MediumInProject>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
