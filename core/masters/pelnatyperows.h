#pragma once
// The records of the object-type master by type id, read once for each
// revision of the master. Registering a file asks its type's name, schema,
// section and limit several times, each through a reader of its own.

#include <memory>
#include <string>
#include <unordered_map>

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

    // The first record of that type; null when none.
    const Row* find(unsigned pelnaId) const;

private:
    std::unordered_map<unsigned, Row> m_rows;
};

} // namespace brisco
