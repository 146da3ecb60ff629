// The program's file dialog, offscreen, over a folder with a set file: its date and size
// written the Polish way whatever the system's language, its columns as wide as what they hold.
#include "platform/gui/OknoPlikow.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <algorithm>
#include <gtest/gtest.h>

#include "AplikacjaTestowa.h"

using namespace qv;

namespace {

TEST(OknoPlikow, DatyPoPolskuIKolumnyNieObciete) {
  AplikacjaTestowa();
  QTemporaryDir katalog;
  ASSERT_TRUE(katalog.isValid());
  const QString plik = katalog.filePath(QStringLiteral("zestawienie-malzonkow-nowakow-2025.pit"));
  {
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(1536, 'x'));
  }
  QFileDialog okno(nullptr, QStringLiteral("Otwórz"), katalog.path(), QStringLiteral("Zestawienia (*.pit)"));
  okno.setOption(QFileDialog::DontUseNativeDialog, true);
  okno.setViewMode(QFileDialog::Detail);
  UstawOknoPlikow(okno);
  okno.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
  auto* lista = okno.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(lista, nullptr);
  QAbstractItemModel* m = lista->model();
  QModelIndex wiersz;
  QTRY_VERIFY_WITH_TIMEOUT(
      [&] {
        for (int r = 0; r < m->rowCount(lista->rootIndex()); ++r)
          if (m->index(r, 0, lista->rootIndex()).data().toString().endsWith(QStringLiteral(".pit")))
            wiersz = m->index(r, 0, lista->rootIndex());
        return wiersz.isValid();
      }(),
      5000);
  const QLocale pl(QLocale::Polish, QLocale::Poland);
  const QString data = m->index(wiersz.row(), 3, wiersz.parent()).data().toString();
  EXPECT_EQ(data, pl.toString(QFileInfo(plik).lastModified(), QLocale::ShortFormat)) << data.toStdString();
  const QString rozmiar = m->index(wiersz.row(), 1, wiersz.parent()).data().toString();
  EXPECT_EQ(rozmiar, pl.formattedDataSize(1536)) << rozmiar.toStdString();
  // Every column shows what it holds for the file, and its title, once the dialog's layout has
  // settled: the header sizes its sections from queued layout requests, which a busy machine
  // may not have run by the first round of events.
  QHeaderView* h = lista->header();
  const auto potrzeba = [&](int c) {
    const QString tekst = m->index(wiersz.row(), c, wiersz.parent()).data().toString();
    return std::max(lista->fontMetrics().horizontalAdvance(tekst) + (c == 0 ? 24 : 0),
                    h->fontMetrics().horizontalAdvance(m->headerData(c, Qt::Horizontal).toString()));
  };
  const auto mieszcza = [&] {
    for (int c = 0; c < h->count(); ++c)
      if (!h->isSectionHidden(c) && h->sectionSize(c) < potrzeba(c)) return false;
    return true;
  };
  QTRY_VERIFY_WITH_TIMEOUT(mieszcza(), 10000);
  for (int c = 0; c < h->count(); ++c) {
    if (h->isSectionHidden(c)) continue;
    EXPECT_GE(h->sectionSize(c), potrzeba(c)) << c << " " << m->index(wiersz.row(), c, wiersz.parent()).data().toString().toStdString();
  }
}

}  // namespace
