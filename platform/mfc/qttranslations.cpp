#include "platform/mfc/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <cstring>

namespace pelna::mfc {

namespace {

// Qt 6 asks for the kinds of the file dialog's entries ("Folder", "Drive", ...) under the icon
// provider's name, while the installed Japanese catalogue still holds them under the file
// dialog's: those texts are answered from there.
class IconProviderTexts : public QTranslator {
 public:
  IconProviderTexts(const QTranslator& catalogue, QObject* parent) : QTranslator(parent), catalogue_(catalogue) {}

  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    if (!context || std::strcmp(context, "QAbstractFileIconProvider") != 0) return {};
    QString text = catalogue_.translate("QFileDialog", source, disambiguation, n);
    if (text.isEmpty()) text = catalogue_.translate("QFileDialog", source, nullptr, n);
    return text;
  }

 private:
  const QTranslator& catalogue_;
};

}  // namespace

bool installQtTranslations() {
  // Gone with the application that owned it.
  static QPointer<QTranslator> loaded;
  if (loaded) return true;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return false;
  auto* translator = new QTranslator(app);
  if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  QCoreApplication::installTranslator(new IconProviderTexts(*translator, translator));
  // The file kinds (from the desktop's MIME data) and dates the dialogs show speak Japanese too.
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
  loaded = translator;
  return true;
}

}  // namespace pelna::mfc
