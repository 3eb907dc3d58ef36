/*
 * Defines the constructors and destructors of the marker roles, which hand their type and core
 * object to IPelnaCoreRole.
 */
#include "core/runtime/pelnamarkerroles.h"

namespace brisco {

// A role declared in the header also needs its line in the list below, or its members stay
// undefined at link time.
#define BRISCO_MARKER_ROLE_BODY(Name)                                          \
    Name::Name(PELNA_TYPE type, IPelna* core) : IPelnaCoreRole(type, core) {} \
    Name::Name(PELNA_TYPE type) : IPelnaCoreRole(type) {}                      \
    Name::~Name() = default;

BRISCO_MARKER_ROLE_BODY(PelnaControlFile)
BRISCO_MARKER_ROLE_BODY(PelnaRegurationFolder)
BRISCO_MARKER_ROLE_BODY(PelnaRootFolder)
BRISCO_MARKER_ROLE_BODY(PelnaThumbnailFolder)
BRISCO_MARKER_ROLE_BODY(PelnaCanRegisterFolder)
BRISCO_MARKER_ROLE_BODY(PelnaIndexControlFile)
BRISCO_MARKER_ROLE_BODY(PelnaUserFile)
BRISCO_MARKER_ROLE_BODY(PelnaDynamicRegulationFolder)

#undef BRISCO_MARKER_ROLE_BODY

} // namespace brisco
