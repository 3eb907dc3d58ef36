// checkSTListFile over a soil-test result list of any content, beside a soil-test folder and a
// test record that the clean list agrees with.
#include <cstddef>
#include <cstdint>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/pelnatype.h"
#include "rules/borecheck/borecheck.h"
#include "rules/borecheck/fuzz/borehome.h"
#include "fuzz/fuzzreached.h"

namespace {

struct ListHome {
    borefuzz::Home home;
    brisco::IPelna* list = nullptr;

    ListHome()
    {
        list = boretest::makeObject(home.product, boretest::T_LIST, 0x21, home.product.boringNode, home.file("STLIST.XML"),
                                    "STLIST.XML");
        brisco::IPelna* folder =
            boretest::makeObject(home.product, boretest::T_TESTFOLDER, 0x10a0, home.product.boringNode, {}, "BRG0001");
        brisco::IPelna* test =
            boretest::makeObject(home.product, boretest::T_TEST, 0x61, folder->getTreeMainRef(), {}, "TS001A01.XML");
        auto& site = dynamic_cast<brisco::PelnaXmlData&>(folder->getRole(brisco::ROLE_XMLDATA));
        site.setData("フォルダ名", "BRG0001");
        site.setData("標高", "12.50");
        auto& record = dynamic_cast<brisco::PelnaXmlData&>(test->getRole(brisco::ROLE_XMLDATA));
        record.setData("電子データシートファイル名", "TS001A01.XML");
        record.setData("試料採取情報", "乱さない試料");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static ListHome home;
    FuzzFolder::writeFile(home.home.file("STLIST.XML"), data, size);
    borefuzz::Collector collector;
    try {
        checkSTListFile(home.list, &collector, "2.10", 10);
    } catch (const brisco::PelnaCoreException&) {
        // A temporary copy that cannot be made or removed.
    }
    return 0;
}
