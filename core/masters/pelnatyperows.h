#pragma once
// The records of the object-type master, in its order and by type id, read
// once for each revision of the master. Registering a file asks its type's
// name, schema, section and limit several times, each through a reader of its
// own, and walks the records after its folder's type for the file's type.

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace brisco {

class IMaster;

class PelnaTypeRows {
public:
    struct Row {
        std::string name;
        unsigned roleType = 0;
        unsigned schemaId = 0;
        unsigned sectionId = 0;
        unsigned registMax = 0;
    };

    // What the master holds now; null when its records cannot be read. Raises
    // PelnaCoreException, as its reader does, for a master not loaded or not of object types.
    static std::shared_ptr<const PelnaTypeRows> of(IMaster* master);

    // Type id and record, every record of the master in its order.
    using Record = std::pair<unsigned, Row>;
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    // The first record of that type; null when none.
    const Row* find(unsigned pelnaId) const;
    const std::vector<Record>& records() const;
    // Where the first record of that type is in records(); NONE when none.
    std::size_t positionOf(unsigned pelnaId) const;

private:
    std::vector<Record> m_records;
    std::unordered_map<unsigned, std::size_t> m_first;
};

} // namespace brisco
