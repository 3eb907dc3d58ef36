#pragma once
// The choice list of an element's input rule (32788) as the input grids give it to their grid:
// "#value;text|" per entry, led by "|" where the user may also type. A value chosen from a list
// only is shown by its entry's name, while the record keeps the value.

#include <string>

namespace veltro {

class CommandParameter;

// The input form of an element whose value is chosen from its list only.
inline constexpr int LIST_ONLY_FORM = 1;

// The list of an answered input-rule query; empty where it holds no list of matching values and
// texts.
std::string choiceListOf(CommandParameter& answered);

// The list that a list-only element's cells show their values by; empty for any other element.
std::string listOnlyChoices(unsigned objectId, const std::string& element);

}  // namespace veltro
