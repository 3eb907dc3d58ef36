/*
 * Keeps a font's full name and reads up to two numbers from its dashed tail; a number that is
 * missing leaves the earlier value in place.
 */
#include "cad/model/cgtfont.h"

#include <cstdlib>
#include <cstring>

CGtFont::CGtFont(long id, const char* name) : id_(id) {
  SetType(GT_FONT);
  if (name) SetName(name);
}

CGtObject* CGtFont::CreateObject() const { return new CGtFont(*this); }

void CGtFont::SetName(const char* name) {
  name_ = name;
  const char* text = name_;
  const char* first = std::strchr(text, '-');
  // A leading dash leaves no face before it, so nothing is read.
  if (!first || first == text) return;
  ascent_ = std::strtod(first, nullptr);
  if (const char* second = std::strchr(first + 1, '-')) descent_ = std::strtod(second, nullptr);
}
