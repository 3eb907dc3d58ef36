// A property set stream as the summary object reads it, written back and read again; a
// compound file (by its signature) has its directory walked instead.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "addins/officeprops/compounddirectory.h"
#include "addins/officeprops/propertyset.h"
#include "addins/officeprops/summaryinfo.h"
#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static const uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    if (size >= 8 && std::memcmp(data, signature, 8) == 0) {
        const officeprops::CompoundReader read = [data, size](std::uint64_t offset, std::size_t length, std::uint8_t* out) {
            if (offset > size || length > size - offset)
                return false;
            std::memcpy(out, data + offset, length);
            return true;
        };
        officeprops::directoryHasLoop(read, size);
        return 0;
    }
    officeprops::PropertyStream stream(std::vector<std::uint8_t>(data, data + size));
    officeprops::CPropertySet set;
    if (!set.readFromStream(stream))
        return 0;
    // The texts the editor sets: the author of a summary, the company of a document summary.
    const std::pair<const officeprops::FormatId*, std::uint32_t> edits[] = {
        {&officeprops::FMTID_SummaryInformation, 4}, {&officeprops::FMTID_DocSummaryInformation, 15}};
    for (const auto& [formatId, id] : edits) {
        officeprops::CPropertySection* section = set.getSection(*formatId);
        if (!section)
            continue;
        std::size_t length = 0;
        for (const auto& property : section->properties())
            property.get(length);
        for (const auto& entry : section->dictionary())
            length += entry.stored.size();
        section->set(id, "text", officeprops::VT_LPSTR);
    }
    officeprops::PropertyStream out;
    if (set.writeToStream(out)) {
        officeprops::PropertyStream again(out.bytes());
        officeprops::CPropertySet reread;
        reread.readFromStream(again);
    }
    return 0;
}
