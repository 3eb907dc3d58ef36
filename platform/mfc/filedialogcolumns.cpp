#include "platform/mfc/filedialogcolumns.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace pelna::mfc {

namespace {

// The columns of Qt's file model.
constexpr int FILE_SIZE_COLUMN = 1;
constexpr int FILE_DATE_COLUMN = 3;

class LocalisedFileColumns : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role) const override {
    if (role == Qt::DisplayRole && (index.column() == FILE_SIZE_COLUMN || index.column() == FILE_DATE_COLUMN)) {
      if (auto* files = qobject_cast<QFileSystemModel*>(sourceModel())) {
        const QModelIndex source = mapToSource(index);
        if (index.column() == FILE_DATE_COLUMN) return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        // Folders and drives show no size, as in Qt's own column.
        return files->isDir(source) ? QString() : QLocale().formattedDataSize(files->size(source));
      }
    }
    return QIdentityProxyModel::data(index, role);
  }
};

// Widens, never narrows: a column the user made wider keeps its width.
void widenFileColumns(QTreeView& view) {
  QHeaderView* header = view.header();
  const QAbstractItemView& cells = view;
  for (int column = 0; column < header->count(); ++column) {
    if (view.isColumnHidden(column)) continue;
    const int needed = std::max(cells.sizeHintForColumn(column), header->sectionSizeHint(column));
    if (header->sectionSize(column) < needed) header->resizeSection(column, needed);
  }
}

}  // namespace

void localiseFileColumns(QFileDialog& dialog) {
  dialog.setProxyModel(new LocalisedFileColumns(&dialog));
  QPointer<QTreeView> view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  QAbstractItemModel* rows = dialog.proxyModel();
  if (!view || !rows) return;
  // Rows come from the model's own thread in batches: the widths follow once a batch is in.
  auto* pending = new QTimer(&dialog);
  pending->setSingleShot(true);
  pending->setInterval(0);
  QObject::connect(pending, &QTimer::timeout, &dialog, [view] {
    if (view) widenFileColumns(*view);
  });
  auto again = [pending] { pending->start(); };
  QObject::connect(rows, &QAbstractItemModel::rowsInserted, pending, again);
  QObject::connect(rows, &QAbstractItemModel::dataChanged, pending, again);
  QObject::connect(rows, &QAbstractItemModel::layoutChanged, pending, again);
  QObject::connect(rows, &QAbstractItemModel::modelReset, pending, again);
  pending->start();
}

}  // namespace pelna::mfc
