// What a BED file's start says of itself: the DTD its DOCTYPE names and the version of its root,
// found past declarations, comments and an internal subset; and where a DTD's name points.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

// What tells a file that is no XML, or one cut before its root, from a BED file; a lead byte as
// the last byte is read past no further than the text's end.
TEST(BedProlog, aTextCutBeforeItsRootOrNoMarkupAtAllIsToldAndTheDoctypesLineFound)
{
    struct Case {
        std::string_view text;
        bool markup;
        bool cut;
        unsigned doctypeLine;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE \x83"sv, true, true, 2},
        {"<!DOCTYPE \x83"sv, true, true, 1},
        {"<!DOCTYPE b SYSTEM \"B.DTD\"\x83"sv, true, true, 1},
        {"<!DOCTYPE b SYSTEM \"B.DTD\""sv, true, true, 1},
        {"<!DOCTYPE b [<!ELEMENT b ANY>"sv, true, true, 1},
        {"<?xml version=\"1.0\"?>\r\n<!-- a\nb --><!DOCTYPE b SYSTEM \"B.DTD\">\n<b/>"sv, true, false, 3},
        {"\xEF\xBB\xBF \r\n<b/>"sv, true, false, 0},
        {"<?xml version=\"1.0\"?><!-- open"sv, true, true, 0},
        {"%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>"sv, false, false, 0},
        {"\x89PNG\r\n"sv, false, true, 0},
        {""sv, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const rules_boring_120::BedProlog prolog = rules_boring_120::readBedProlog(c.text);
        EXPECT_EQ(prolog.markup, c.markup);
        EXPECT_EQ(prolog.cut, c.cut);
        EXPECT_EQ(prolog.doctypeLine, c.doctypeLine);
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
