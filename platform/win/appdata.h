#pragma once
// The per-user folders of the XDG base directories.

#include <string>

namespace pelna {

// $XDG_DATA_HOME, else $HOME/.local/share; "" when neither is known (an XDG variable that is
// not an absolute path is ignored, as the XDG rules say).
std::string appDataFolder();
// $XDG_CONFIG_HOME, else $HOME/.config; "" when neither is known.
std::string configFolder();
// $XDG_RUNTIME_DIR, else the temporary folder (without trailing '/').
std::string runtimeFolder();
// $XDG_CACHE_HOME, else $HOME/.cache; "" when neither is known.
std::string cacheFolder();
// Whether `folder` is a real folder (not a link) of this user that no one else may enter.
bool isPrivateFolder(const std::string& folder);

}  // namespace pelna
