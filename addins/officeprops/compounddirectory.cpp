/*
 * Walks the directory tree of a compound file from its raw sectors and tells whether some entry is
 * reached twice. load() checks the header, collects the numbers of the FAT sectors, then follows
 * the directory chain through them and joins its sectors into one buffer. hasLoop() works on that
 * buffer alone and touches entry 0 at once, so it may run only after load() has returned true.
 * Chain walks are bounded by the number of sectors in the file, so a chain that bites its own tail
 * ends in false.
 */
#include "addins/officeprops/compounddirectory.h"

#include <vector>

namespace officeprops {

namespace {

constexpr std::uint32_t kNoEntry = 0xFFFFFFFFu;
constexpr std::uint32_t kLastSector = 0xFFFFFFFAu;  // above this: end of chain, free, special
constexpr std::size_t kEntrySize = 128;
constexpr std::uint8_t kStorageType = 1;

std::uint32_t le32(const std::uint8_t* b)
{
    return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
}

class Directory {
public:
    Directory(const CompoundReader& read, std::uint64_t fileSize) : read_(read), fileSize_(fileSize) {}

    // Fills the entries; false when the file cannot be followed that far.
    bool load()
    {
        std::uint8_t header[512];
        if (fileSize_ < sizeof header || !read_(0, sizeof header, header))
            return false;
        const unsigned shift = std::uint32_t{header[0x1E]} | std::uint32_t{header[0x1F]} << 8;
        if (shift != 9 && shift != 12)
            return false;
        sectorSize_ = std::size_t{1} << shift;
        // Rounds up, so a cut-off last sector still counts: with 512-byte sectors, 1536 bytes give
        // 2 sectors and 1537 give 3. Reading the partial one is then left to the reader to refuse.
        sectors_ = (fileSize_ - 1) / sectorSize_;  // the header takes the first sector's place
        if (!loadFatSectors(header))
            return false;
        // Each step of the directory chain reads a new sector; more steps than sectors is a cycle.
        std::vector<std::uint8_t> sector(sectorSize_);
        std::uint32_t at = le32(header + 0x30);
        for (std::uint64_t steps = 0; at <= kLastSector; ++steps) {
            if (steps >= sectors_ || !readSector(at, sector.data()))
                return false;
            entries_.insert(entries_.end(), sector.begin(), sector.end());
            if (!next(at, at))
                return false;
        }
        // An empty chain must fail here, because hasLoop() marks entry 0 without looking at the
        // count.
        return !entries_.empty();
    }

    bool hasLoop() const
    {
        const std::size_t count = entries_.size() / kEntrySize;
        std::vector<bool> seen(count, false);
        seen[0] = true;
        // The walk keeps its own stack, so a deep tree cannot exhaust the call stack. It starts at
        // the root's child link; the root's sibling links are not followed.
        std::vector<std::uint32_t> pending{link(0, 0x4C)};
        while (!pending.empty()) {
            const std::uint32_t id = pending.back();
            pending.pop_back();
            if (id == kNoEntry || id >= count)
                continue;  // a link past the directory is libgsf's to judge
            if (seen[id])
                return true;
            seen[id] = true;
            pending.push_back(link(id, 0x44));
            pending.push_back(link(id, 0x48));
            // The child link counts only for a storage; in other entries it is ignored.
            if (entries_[id * kEntrySize + 0x42] == kStorageType)
                pending.push_back(link(id, 0x4C));
        }
        return false;
    }

private:
    std::uint32_t link(std::size_t id, std::size_t field) const { return le32(&entries_[id * kEntrySize + field]); }

    bool readSector(std::uint32_t sector, std::uint8_t* out) const
    {
        // Sector 0 lies right after the header, hence the + 1. Widening to 64 bits first keeps
        // large sector numbers from wrapping.
        return sector < sectors_ && read_((std::uint64_t{sector} + 1) * sectorSize_, sectorSize_, out);
    }

    bool loadFatSectors(const std::uint8_t* header)
    {
        const std::uint32_t fatCount = le32(header + 0x2C);
        if (fatCount > sectors_)
            return false;
        // The header holds up to 109 FAT sector numbers. Further ones come from chained sectors
        // whose last four bytes name the next: 127 numbers and a link in 512 bytes.
        for (std::size_t i = 0; i < 109 && fatSectors_.size() < fatCount; ++i)
            fatSectors_.push_back(le32(header + 0x4C + 4 * i));
        std::vector<std::uint8_t> sector(sectorSize_);
        std::uint32_t at = le32(header + 0x44);
        const std::size_t perSector = sectorSize_ / 4 - 1;
        for (std::uint64_t steps = 0; fatSectors_.size() < fatCount; ++steps) {
            if (at > kLastSector || steps >= sectors_ || !readSector(at, sector.data()))
                return false;
            for (std::size_t i = 0; i < perSector && fatSectors_.size() < fatCount; ++i)
                fatSectors_.push_back(le32(sector.data() + 4 * i));
            at = le32(sector.data() + 4 * perSector);
        }
        return true;
    }

    // Looks up the successor of a sector in the FAT. With 512-byte sectors, sector 200 is found in
    // the second FAT sector (200 / 128 = 1) at slot 72, byte 288.
    bool next(std::uint32_t sector, std::uint32_t& out) const
    {
        const std::size_t perSector = sectorSize_ / 4;
        const std::size_t index = sector / perSector;
        if (index >= fatSectors_.size())
            return false;
        std::uint8_t value[4];
        if (fatSectors_[index] >= sectors_
            || !read_((std::uint64_t{fatSectors_[index]} + 1) * sectorSize_ + (sector % perSector) * 4, 4, value))
            return false;
        out = le32(value);
        return true;
    }

    const CompoundReader& read_;
    std::uint64_t fileSize_;
    std::size_t sectorSize_ = 512;
    std::uint64_t sectors_ = 0;
    std::vector<std::uint32_t> fatSectors_;
    std::vector<std::uint8_t> entries_;
};

}  // namespace

bool directoryHasLoop(const CompoundReader& read, std::uint64_t fileSize)
{
    Directory directory(read, fileSize);
    return directory.load() && directory.hasLoop();
}

}  // namespace officeprops
