// A property set stream as the summary object reads it, written back and read again.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "addins/officeprops/propertyset.h"
#include "addins/officeprops/summaryinfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    officeprops::PropertyStream stream(std::vector<std::uint8_t>(data, data + size));
    officeprops::CPropertySet set;
    if (!set.readFromStream(stream))
        return 0;
    officeprops::CPropertySection* section = set.getSection(officeprops::FMTID_SummaryInformation);
    if (section) {
        std::size_t length = 0;
        for (const auto& property : section->properties())
            property.get(length);
        section->set(4, "author", officeprops::VT_LPSTR);
    }
    officeprops::PropertyStream out;
    if (set.writeToStream(out)) {
        officeprops::PropertyStream again(out.bytes());
        officeprops::CPropertySet reread;
        reread.readFromStream(again);
    }
    return 0;
}
