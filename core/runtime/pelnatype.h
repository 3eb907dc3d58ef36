#pragma once
// The type of a delivery object: product, object-type id and role bits.

namespace brisco {

struct PELNA_TYPE {
    unsigned productID = 0;
    unsigned pelnaID = 0;
    unsigned roleType = 0;
};

// Role bits and the role class that serves each.
enum PelnaRoleBit : unsigned {
    ROLE_REALFILE = 0x1,
    ROLE_VIRTUALFILE = 0x2,
    ROLE_CONTROLFILE = 0x4,
    ROLE_SCHEMA = 0x8,
    ROLE_MEDIA = 0x10,
    ROLE_XMLDATA = 0x20,
    ROLE_RELATE = 0x40,
    ROLE_FOLDER = 0x80,
    ROLE_REGULATIONFOLDER = 0x100,
    ROLE_ROOTFOLDER = 0x200,
    ROLE_USERFOLDER = 0x400,
    ROLE_THUMBNAILFOLDER = 0x800,
    ROLE_CANREGISTERFOLDER = 0x1000,
    ROLE_INDEXCONTROLFILE = 0x2000,
    ROLE_USERFILE = 0x4000,
    ROLE_DYNAMICREGULATIONFOLDER = 0x8000,
    ROLE_HASCADREFFILE = 0x10000,
};

} // namespace brisco
