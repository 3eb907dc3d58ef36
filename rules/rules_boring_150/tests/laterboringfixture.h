#pragma once
// The boring-log tests of the editions 1.40 and 1.50: the shipped master set with the edition
// chosen, BED files registered as the user does, coordinates in degrees, minutes and seconds.

#include <string>
#include <utility>
#include <vector>

#include "platform/text/cp932.h"
#include "rules/rules_boring_130/tests/boringfixture.h"

namespace boringtest {

inline const Edition LATER_EDITIONS[] = {
    {"BORING_140", "DEF_2005_4", "BRG0140.DTD", "ボーリング情報"},
    {"BORING_150", "DEF_2008_5", "BRG0150.DTD", "ボーリング情報"},
};

class LaterBoring : public BoringRoad {
protected:
    bool v150() const { return std::string(GetParam().name) == "BORING_150"; }

    std::string bedFixture() override
    {
        return readFile(fs::path(PELNA_SOURCE_DIR) / "rules/borecheck/tests/data/BED" /
                        (v150() ? "V210/BED210.XML" : "V201/BED201.XML"));
    }

    // Two borings, each with a log and a drawing related in the order the 1.30 writer keeps and
    // the values the image wants: an image of them is valid throughout.
    void deliverableBorings()
    {
        bed1 = addBoring("data1.xml", "1");
        bed2 = addBoring("data2.XML", "2");
        ASSERT_NE(bed1, nullptr);
        ASSERT_NE(bed2, nullptr);
        log1 = registerInto(LOG_FOLDER, "log1.pdf", "%PDF-1.4\n%%EOF\n");
        IPelna* log2 = registerInto(LOG_FOLDER, "log2.pdf", "%PDF-1.4\n%%EOF\n");
        IPelna* drawing1 = registerInto(DRA_FOLDER, "plan1.p21", "ISO-10303-21;\nEND-ISO-10303-21;\n");
        drawing2 = registerInto(DRA_FOLDER, "plan2.p21", "ISO-10303-21;\nEND-ISO-10303-21;\n");
        for (auto [bed, file] :
             std::vector<std::pair<IPelna*, IPelna*>>{{bed1, log1}, {bed1, drawing1}, {bed2, log2}, {bed2, drawing2}}) {
            ASSERT_NE(file, nullptr);
            ASSERT_TRUE(relate(bed, file));
        }
        for (IPelna* file : {log1, log2, drawing1, drawing2})
            recordOf(file).setData(file->getType().pelnaID == LOG_FILE ? "電子柱状図作成ソフトウェア名"
                                                                       : "電子簡略柱状図作成ソフトウェア名",
                                   "柱状図ソフト");
        for (IPelna* bed : {bed1, bed2}) {
            recordOf(bed).setData("孔口標高", "12.50");
            recordOf(bed).setData("掘進長", "20.00");
            recordOf(bed).setData("ボーリング交換用データ作成ソフトウェア名", "柱状図ソフト");
        }
    }

    static void replace(std::string& content, const std::string& from, const std::string& to)
    {
        const std::string a = cp932::fromUtf8(from).value_or("");
        ASSERT_NE(content.find(a), std::string::npos) << from;
        content.replace(content.find(a), a.size(), cp932::fromUtf8(to).value_or(""));
    }

    // In degrees, minutes and seconds, with the datum; and the log division.
    void fillCoordinates(PelnaXmlData& record) override
    {
        BoringRoad::fillCoordinates(record);
        record.setData("柱状図区分", "土質");
    }
};

}  // namespace boringtest
