#pragma once
// Qt's own texts (the file dialog, standard buttons, context menus of edits) in Japanese, as the
// rest of the program speaks, from the translations the desktop installs.

namespace pelna::mfc {

// Loads Qt's Japanese catalogues into the running application once; false when none is installed.
bool installQtTranslations();

}  // namespace pelna::mfc
