#pragma once
// The removal of a data-sheet folder of guideline 1.20: as in 1.00, the undo record bringing the
// sample-photo folder back under its id.

#include <string>

#include "rules/rules_soiltest_100/removereciver.h"
#include "rules/rules_soiltest_120/registreciver.h"
#include "rules/rules_soiltest_120/soiltesttypes.h"

namespace rules_soiltest_120 {

template <class Base>
class PhotoFolderRemove : public Base {
public:
    using Base::Base;

protected:
    veltro::Mement* createFolderRegistMemento(brisco::IPelna* folder) override;
    unsigned getSubFolderType() override { return PHOTO_FOLDER; }
    bool updateSiblingFolderName(brisco::IPelna* start, const std::string& kindValue, unsigned kind) override
    {
        return renumberFolders(start, kindValue, kind);
    }
};

using BoringARemoveReciver = PhotoFolderRemove<rules_soiltest_100::BoringARemoveReciver>;
using SiteRemoveReciver = PhotoFolderRemove<rules_soiltest_100::SiteRemoveReciver>;
using BoringRemoveReciver = PhotoFolderRemove<rules_soiltest_100::BoringRemoveReciver>;

using BoringARemoveCommand = rules_soiltest_100::OwningRemoveCommand<BoringARemoveReciver>;
using SiteRemoveCommand = rules_soiltest_100::OwningRemoveCommand<SiteRemoveReciver>;

// The boring's removal leaves its removed objects to the command that runs it.
class BoringRemoveCommand : public veltro::ICommand {
public:
    explicit BoringRemoveCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override { return new BoringRemoveReciver(getMement(), getParameter()); }
};

}  // namespace rules_soiltest_120
