#pragma once

namespace brisco { class IPelna; }

namespace veltro {

class CommandParameter;

enum class FileRegisterHook { BEFORE, ACTION, AFTER };

// Calls one hook of the file register of the guideline that governs `start`;
// false when the guideline's module has none or the hook refuses.
bool callFileRegisterHook(unsigned productId, brisco::IPelna* start, FileRegisterHook hook, CommandParameter* bag);

}  // namespace veltro
