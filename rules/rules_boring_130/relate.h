#pragma once
// The relations of the BORING folder in guideline 1.30: those of 1.00; an object of type 5011
// related to a boring takes the boring's serial number and name, which the relation's undo gives
// back as they were (and so does the undo of its unrelation, which relates it again), and a
// data-sheet folder is never related through the relate dialog.

#include <list>
#include <span>

#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/relate.h"

namespace rules_boring_130 {

// What a core photo related to a boring takes from the boring's record.
inline constexpr unsigned PHOTO_COMMON_DATA[] = {rules_boring_100::BORING_SERIAL, rules_boring_100::BORING_NAME};
// What a boring's data-sheet folder takes from the boring's record: name, longitude and latitude
// in degrees, altitude.
inline constexpr unsigned FOLDER_COMMON_DATA[] = {rules_boring_100::BORING_NAME, rules_boring_100::LONGITUDE,
                                                  rules_boring_100::LATITUDE, rules_boring_100::ALTITUDE};

class Relate : public rules_boring_100::Relate {
public:
    Relate(brisco::IRule* rule, brisco::IPelna* acceptor);
    ~Relate() override;

    bool afterRelateAction(brisco::IPelna* sender) override;
    // A core photo keeps its serial number and name for the undo, which relates it again.
    bool afterUnRelateAction(brisco::IPelna* sender) override;
    // False for the data-sheet folder (5018).
    bool action(unsigned typeId) override;

protected:
    // Copies the items of the list from the object's first related object into its record.
    virtual bool refrectCommonData(brisco::IPelna* object);
    // Copies one item, with the undo record that gives the object its former value back after
    // everything the relating command did (veltro::CommandUtils::keepOldest); false when the
    // object's record has no such item or the record cannot be kept.
    bool refrectCommonData(brisco::IPelna* from, brisco::IPelna* to, unsigned id);
    // The undo record that gives the object its value of the item after everything the command
    // executing now did is taken back; false when the record has no such item or cannot be kept.
    static bool keepFormer(brisco::IPelna* object, unsigned id);
    void makeRefrectCommonDataList(std::list<unsigned>& ids);
};

// Copies one special item between two records directly (no command, no undo record); false
// when a record is missing or the value cannot be written.
bool copySpecialItem(brisco::IPelna* from, brisco::IPelna* to, unsigned id);
// The first object related to the object; null when none.
brisco::IPelna* firstRelated(brisco::IPelna* object);
// The boring's data-sheet folders, which its registration made, take each of the items `ids` of
// the boring's record that they do not hold yet: a read of a medium gives a folder only what the
// delivered GRNDTST.XML names, and that names no folder without data sheets.
void fillDataSheetFolders(brisco::IPelna* boring, std::span<const unsigned> ids);

}  // namespace rules_boring_130
