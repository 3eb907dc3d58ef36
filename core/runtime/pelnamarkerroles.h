#pragma once
// The marker roles: their presence classifies the object; they add nothing.

#include "core/runtime/ipelnacorerole.h"

namespace brisco {

#define BRISCO_MARKER_ROLE(Name)                                   \
    class Name : public IPelnaCoreRole {                           \
    public:                                                        \
        Name(PELNA_TYPE type, IPelna* core);                       \
        explicit Name(PELNA_TYPE type);                            \
        ~Name() override;                                          \
    };

BRISCO_MARKER_ROLE(PelnaControlFile)              // 0x4
BRISCO_MARKER_ROLE(PelnaRegurationFolder)         // 0x100
BRISCO_MARKER_ROLE(PelnaRootFolder)               // 0x200
BRISCO_MARKER_ROLE(PelnaThumbnailFolder)          // 0x800
BRISCO_MARKER_ROLE(PelnaCanRegisterFolder)        // 0x1000
BRISCO_MARKER_ROLE(PelnaIndexControlFile)         // 0x2000
BRISCO_MARKER_ROLE(PelnaUserFile)                 // 0x4000
BRISCO_MARKER_ROLE(PelnaDynamicRegulationFolder)  // 0x8000

#undef BRISCO_MARKER_ROLE

} // namespace brisco
