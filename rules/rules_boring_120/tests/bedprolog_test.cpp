// What a BED file's start says of itself: the DTD its DOCTYPE names and the version of its root,
// found past declarations, comments and an internal subset; and where a DTD's name points.

#include <gtest/gtest.h>

#include "rules/rules_boring_120/bedprolog.h"

namespace {

using rules_boring_120::DtdPlace;

TEST(BedProlog, theDoctypesDtdAndTheRootsVersionAreFoundPastWhatComesBefore)
{
    struct Case {
        const char* text;
        const char* dtd;  // null: no DOCTYPE
        const char* version;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE \x83{\x81[\x83\x8A\x83\x93\x83O SYSTEM \"BED0210.DTD\">\r\n"
         "<\x83{\x81[\x83\x8A\x83\x93\x83O DTD_version=\"2.10\">",
         "BED0210.DTD", "2.10"},
        {"<!-- <!DOCTYPE x SYSTEM \"no.dtd\"> --><!DOCTYPE b PUBLIC \"-//x//y\" 'B.DTD'><b DTD_version = '2.01'/>", "B.DTD", "2.01"},
        {"<!DOCTYPE b [<!ELEMENT b ANY><!ATTLIST b DTD_version CDATA \"9\">]><b x=\"1\" DTD_version=\"2.00\">", "", "2.00"},
        {"<!DOCTYPE b SYSTEM \"B.DTD\"><b XDTD_version=\"1\">", "B.DTD", ""},
        {"<b DTD_version=\"2.10\"><!DOCTYPE c SYSTEM \"C.DTD\"></b>", nullptr, "2.10"},
        {"not xml", nullptr, ""},
        {"<!DOCTYPE b SYSTEM \"unclosed", "", ""},
        {"", nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const rules_boring_120::BedProlog prolog = rules_boring_120::readBedProlog(c.text);
        EXPECT_EQ(prolog.dtd.has_value(), c.dtd != nullptr);
        if (c.dtd && prolog.dtd) {
            EXPECT_EQ(*prolog.dtd, c.dtd);
        }
        EXPECT_EQ(prolog.version, c.version);
    }
}

TEST(BedProlog, aDtdNamedOutsideTheFilesFolderIsToldByHowItLeaves)
{
    const std::pair<const char*, DtdPlace> cases[] = {
        {"BED0210.DTD", DtdPlace::Beside},         {"dtd/BED0210.DTD", DtdPlace::Beside},
        {"a..b.DTD", DtdPlace::Beside},            {"http://example.org/B.DTD", DtdPlace::Remote},
        {"HTTPS://example.org/B.DTD", DtdPlace::Remote}, {"file:///tmp/B.DTD", DtdPlace::FileUrl},
        {"FILE:B.DTD", DtdPlace::FileUrl},         {"/tmp/B.DTD", DtdPlace::Absolute},
        {"\\\\server\\B.DTD", DtdPlace::Absolute}, {"C:\\B.DTD", DtdPlace::Absolute},
        {"../B.DTD", DtdPlace::Outside},           {"dtd\\..\\..\\B.DTD", DtdPlace::Outside},
    };
    for (const auto& [id, place] : cases)
        EXPECT_EQ(rules_boring_120::placeOfDtd(id), place) << id;
}

}  // namespace
