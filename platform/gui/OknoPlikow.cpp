/*
 * Sets up a QFileDialog with a proxy model that rewrites two columns, adjusted column widths and a
 * minimum size, then runs it to pick one existing file.
 */
#include "platform/gui/OknoPlikow.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace qv {

namespace {

// The file list's columns: name, size, kind, date modified.
constexpr int kRozmiar = 1;
constexpr int kData = 3;

class PolskieDaty : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  // Only the displayed text of the date and size columns is replaced; other roles and columns pass
  // through unchanged. Folders also fall through in the size column.
  QVariant data(const QModelIndex& i, int rola) const override {
    if (rola == Qt::DisplayRole && (i.column() == kData || i.column() == kRozmiar))
      if (const auto* m = qobject_cast<const QFileSystemModel*>(sourceModel())) {
        // The file system model accepts only its own indexes, so the proxy's index is mapped
        // first.
        const QModelIndex z = mapToSource(i);
        const QLocale pl(QLocale::Polish, QLocale::Poland);
        if (i.column() == kData) return pl.toString(m->lastModified(z), QLocale::ShortFormat);
        if (!m->isDir(z)) return pl.formattedDataSize(m->size(z));
      }
    return QIdentityProxyModel::data(i, rola);
  }
};

}  // namespace

void UstawOknoPlikow(QFileDialog& okno) {
  // The dialog is the proxy's parent and so deletes it.
  okno.setProxyModel(new PolskieDaty(&okno));
  if (auto* lista = okno.findChild<QTreeView*>(QStringLiteral("treeView"))) {
    QHeaderView* h = lista->header();
    h->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would otherwise override it: the name column
    // takes the remaining width.
    h->setSectionResizeMode(0, QHeaderView::Stretch);
    h->setStretchLastSection(false);
    lista->setTextElideMode(Qt::ElideMiddle);
  }
  const QScreen* s = okno.screen();
  const QSize ekran = s ? s->availableSize() : QSize(1024, 768);
  // The screen limit comes last and wins: on a 640 x 480 area the window gets 640 x 480, not 800 x
  // 500.
  okno.resize(okno.size().expandedTo(QSize(800, 500)).boundedTo(ekran));
}

QString WybierzPlikDoOtwarcia(QWidget* rodzic, const QString& tytul, const QString& katalog, const QString& filtr) {
  QFileDialog okno(rodzic, tytul, katalog, filtr);
  okno.setAcceptMode(QFileDialog::AcceptOpen);
  okno.setFileMode(QFileDialog::ExistingFile);
  UstawOknoPlikow(okno);
  if (okno.exec() != QDialog::Accepted || okno.selectedFiles().isEmpty()) return {};
  return okno.selectedFiles().front();
}

}  // namespace qv
