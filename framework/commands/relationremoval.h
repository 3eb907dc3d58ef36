#pragma once

namespace brisco { class IPelna; }

namespace veltro {

// Whether the object has related objects.
bool hasRelations(brisco::IPelna* object);

// Drops every relation of the object with the unrelate command (32773), the
// relation master telling which side of each pair accepts the other; each runs
// nested in the command executing now, which takes its undo records. False when
// the relation master cannot be read, there is no unrelate command or one fails
// (what it did taken back).
bool removeRelations(unsigned productId, brisco::IPelna* object);

}  // namespace veltro
