#pragma once
// Registering a boring exchange data file (guideline 1.30): its BED 2.00 items are read into its
// record as in 1.20; then the soil-test module creates the boring's data-sheet folder (command
// 36869), which is related to the file and takes the boring's name, position and altitude.
// Without the soil-test module the folder is not made and the registration stands. Every BED
// file's delivery name is renewed as in 1.00 (a read names every file as it stood).

#include <list>

#include "rules/rules_boring_120/fileregister.h"

namespace rules_boring_130 {

class FileRegister : public rules_boring_120::FileRegister {
public:
    explicit FileRegister(brisco::IRule* rule);
    ~FileRegister() override;

    bool afterAction(brisco::IPelna* object, veltro::CommandParameter* parameter) override;

protected:
    virtual bool registBoringFolder(brisco::IPelna* object, veltro::CommandParameter* parameter);
    virtual bool refrectCommonData(brisco::IPelna* object);
    bool readBoringFile(brisco::IPelna* object, std::string& refusal) override;

    // Whether the caller handles the boring's data-sheet folder ("BRG_TEST_DATAFOLDER").
    bool existTestFolder(veltro::CommandParameter* parameter);
    // The object of the first "ObjectID" of the bag; null without one.
    brisco::IPelna* getSender(veltro::CommandParameter* parameter);
    bool relateProc(brisco::IPelna* object, brisco::IPelna* folder);
    // The boring's items its data-sheet folder takes over, in copy order.
    virtual void makeRefrectCommonDataList(std::list<unsigned>& ids);
};

}  // namespace rules_boring_130
