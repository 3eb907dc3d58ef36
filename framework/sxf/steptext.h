#pragma once
// Text of STEP physical files (P21 drawings): strings hold only ASCII, every other
// character is a "\X2\" run of four hexadecimal digits per character closed by "\X0\".

#include <string>

namespace veltro {

// Mode "FromJIS" turns our text into STEP string text, "ToJIS" turns STEP string text
// back; only the first 7 or 5 characters of the mode are compared, "FromJIS" first.
// The characters are those of code page 932: a character that code page does not hold
// is left out. Another mode leaves `destination` untouched; otherwise it is replaced.
// Answers 0 when it converted, -1 for an unknown mode.
int convertStepText(const char* mode, const char* source, std::string& destination);

}  // namespace veltro
