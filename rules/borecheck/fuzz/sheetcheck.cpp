// checkDataSheetFile over a data sheet of any content, below its test and site records, with the
// test's TS folder holding one graph image.
#include <cstddef>
#include <cstdint>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/pelnaxmldata.h"
#include "rules/borecheck/borecheck.h"
#include "rules/borecheck/fuzz/borehome.h"
#include "fuzz/fuzzreached.h"

namespace {

// The cast is to a reference, so an object whose role is of another class throws std::bad_cast
// instead of giving null.
brisco::PelnaXmlData& recordOf(brisco::IPelna* object)
{
    return dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
}

// The object tree around the sheet. home is declared first, so the product exists before the
// constructor body hangs objects below it.
struct SheetHome {
    borefuzz::Home home;
    brisco::IPelna* sheet = nullptr;

    SheetHome()
    {
        boretest::Product& p = home.product;
        brisco::IPelna* site = boretest::makeObject(p, boretest::T_TESTFOLDER, 0x10a0, p.boringNode, {}, "BRG0001");
        brisco::IPelna* test = boretest::makeObject(p, boretest::T_TEST, 0x61, site->getTreeMainRef(), {}, "TS001A01");
        // The sheet sits two levels below its test: site, test, holder, sheet. Only the sheet is
        // given a file path.
        brisco::IPelna* holder = boretest::makeObject(p, boretest::T_SHEETHOLDER, 0x80, test->getTreeMainRef(), {}, "DATA");
        sheet = boretest::makeObject(p, boretest::T_SHEET, 0x21, holder->getTreeMainRef(), home.file("TS001A01.XML"),
                                     "TS001A01.XML");
        brisco::IPelna* ts = boretest::makeObject(p, boretest::T_TSFOLDER, 0x80, site->getTreeMainRef(), {}, "TS001A01");
        brisco::IPelna* graph = boretest::makeObject(p, boretest::T_GRAPH, 0x21, ts->getTreeMainRef(), {}, "G001.JPG");
        // The TS folder lies beside the test, below the same site, and shares its name; this
        // relation links the test to it.
        dynamic_cast<brisco::PelnaRelate&>(test->getRole(brisco::ROLE_RELATE)).addRelate(ts);
        recordOf(sheet).setData("datasheet_dtd_filename", "A1205_02.DTD");
        recordOf(graph).setData("グラフイメージファイル名", "G001.JPG");
        // Gives the site and the test one known value each, so a sheet can either agree or
        // disagree with them.
        recordOf(site).setData("地点名", "BH-1");
        recordOf(test).setData("試験者", "試験太郎");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    // Built on the first input and kept for the process: later inputs meet the same objects and
    // records, and only the file's content changes.
    static SheetHome home;
    // Must come before the check, which reads the sheet from this path.
    FuzzFolder::writeFile(home.home.file("TS001A01.XML"), data, size);
    borefuzz::Collector collector;
    try {
        checkDataSheetFile(home.sheet, &collector, "2.00", 20);
    } catch (const brisco::PelnaCoreException&) {
        // A temporary copy that cannot be made or removed.
    }
    return 0;
}
