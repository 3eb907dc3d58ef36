#pragma once
// The detail columns of the file dialog as the rest of the program speaks: sizes and dates in the
// program's default locale (Qt's file model formats them with the system's, which may be C), and
// each column at least as wide as its title and the texts it shows.

class QFileDialog;

namespace pelna::mfc {

// Call once the dialog has its directory and view mode; the columns widen whenever rows arrive.
void localiseFileColumns(QFileDialog& dialog);

}  // namespace pelna::mfc
