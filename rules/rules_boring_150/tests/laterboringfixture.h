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
