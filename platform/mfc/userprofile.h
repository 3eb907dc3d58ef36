#pragma once
// The user's own settings of the program: text values below
// HKEY_CURRENT_USER\Software\<registry key>\<application name>\<section>, as the application
// object names them.

#include <string>

namespace pelna::mfc {

// The key of a section below HKEY_CURRENT_USER; empty without an application object.
std::string profileKey(const std::string& section);
// The key the section had while the program had no name of its own: settings kept there are
// still read where the section itself lacks them.
std::string earlierProfileKey(const std::string& section);

// The value; `fallback` when it is missing or there is no application object.
std::string profileString(const std::string& section, const std::string& entry, const std::string& fallback = {});
bool writeProfileString(const std::string& section, const std::string& entry, const std::string& value);

}  // namespace pelna::mfc
