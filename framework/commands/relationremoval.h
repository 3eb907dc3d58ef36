#pragma once

namespace brisco { class IPelna; }

namespace veltro {

class MacroMement;

// Whether the object has related objects.
bool hasRelations(brisco::IPelna* object);

// Drops every relation of the object with the unrelate command (32773), the
// relation master telling which side of each pair accepts the other; the
// commands' undo records go into `records`. False when the relation master
// cannot be read or there is no unrelate command.
bool removeRelations(unsigned productId, brisco::IPelna* object, MacroMement& records);

}  // namespace veltro
