#include "wizards/okno/PrzegladarkaQt.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/core/Tekst.h"
#include "wizards/QVProstaPrzegladarka.h"

namespace qv {

// The visible rows of the browser, one column per field, trimmed.
class ModelPrzegladarki : public QAbstractTableModel {
 public:
  explicit ModelPrzegladarki(QVProstaPrzegladarka& p, QObject* rodzic) : QAbstractTableModel(rodzic), p_(p) {}
  int rowCount(const QModelIndex& r = {}) const override {
    return r.isValid() ? 0 : static_cast<int>(p_.widoczne().size());
  }
  int columnCount(const QModelIndex& r = {}) const override { return r.isValid() ? 0 : static_cast<int>(p_.pola().size()); }
  QVariant data(const QModelIndex& i, int rola) const override {
    if (rola != Qt::DisplayRole || !i.isValid() || i.row() >= rowCount()) return {};
    return QString::fromStdString(std::string(Obetnij(p_.wartosc(p_.widoczne()[i.row()], i.column()))));
  }
  QVariant headerData(int, Qt::Orientation, int) const override { return {}; }
  void przeladuj() {
    beginResetModel();
    endResetModel();
  }

 private:
  QVProstaPrzegladarka& p_;
};

PrzegladarkaQt::PrzegladarkaQt(std::shared_ptr<QVProstaPrzegladarka> p, QWidget* rodzic)
    : QWidget(rodzic), wlasna_(std::move(p)), p_(*wlasna_) {
  setObjectName("QVProstaPrzegladarka");
  auto* u = new QVBoxLayout(this);
  u->setContentsMargins(0, 0, 0, 0);
  okienko_ = new QLabel(this);
  okienko_->setObjectName("Szukaj");
  u->addWidget(okienko_);
  widok_ = new QTableView(this);
  model_ = new ModelPrzegladarki(p_, widok_);
  widok_->setModel(model_);
  widok_->setSelectionBehavior(QAbstractItemView::SelectRows);
  widok_->setSelectionMode(QAbstractItemView::SingleSelection);
  widok_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The first field names the entry (the organisation, the office, the branch): it takes the
  // room the others leave; the others are as wide as their values.
  widok_->horizontalHeader()->setMinimumSectionSize(40);
  widok_->horizontalHeader()->setResizeContentsPrecision(200);
  if (model_->columnCount() > 0) {
    widok_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    widok_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  widok_->setMinimumWidth(480);
  widok_->horizontalHeader()->hide();
  widok_->verticalHeader()->hide();
  widok_->installEventFilter(this);
  u->addWidget(widok_, 1);
  czas_ = new QTimer(this);
  czas_->setSingleShot(true);
  connect(czas_, &QTimer::timeout, this, [this] { p_.koniecCzasu(); });
  connect(widok_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
    if (!wOdswiezaniu_ && i.isValid()) p_.idzDo(i.row());
  });
  connect(widok_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
    if (i.isValid()) {
      p_.idzDo(i.row());
      p_.wybierz();
    }
  });
  setFocusProxy(widok_);
  p_.zmieniono = [this] { odswiez(); };
  odswiez();
}

PrzegladarkaQt::~PrzegladarkaQt() {
  // The list goes after this object's own members: nothing it does on the way (losing the
  // focus, its selection) may reach them. The browser may outlive the view.
  widok_->removeEventFilter(this);
  widok_->selectionModel()->disconnect(this);
  widok_->disconnect(this);
  czas_->stop();
  p_.zmieniono = nullptr;
}

void PrzegladarkaQt::odswiez() {
  wOdswiezaniu_ = true;
  model_->przeladuj();
  if (const auto b = p_.biezacy()) {
    const QModelIndex i = model_->index(*b, 0);
    widok_->setCurrentIndex(i);
    widok_->scrollTo(i);
  }
  wOdswiezaniu_ = false;
  if (p_.szukanie())
    okienko_->setText(QStringLiteral("Szukaj: ") + QString::fromStdString(p_.cScan()));
  else
    okienko_->setText(QString::fromStdString(p_.podpowiedz()));
  // The search window has the yellow of the older program; the hint the default look.
  okienko_->setStyleSheet(p_.szukanie() ? QStringLiteral("background: rgb(255, 248, 72);") : QString());
}

bool PrzegladarkaQt::eventFilter(QObject* o, QEvent* e) {
  if (o == widok_) {
    if (e->type() == QEvent::FocusIn) {
      p_.focus(true);
    } else if (e->type() == QEvent::FocusOut) {
      czas_->stop();
      p_.focus(false);
    } else if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        p_.wybierz();
        return true;
      }
      char32_t znak = 0;
      if (k->key() == Qt::Key_Backspace)
        znak = QVProstaPrzegladarka::kBackspace;
      else if (k->key() == Qt::Key_Escape)
        znak = QVProstaPrzegladarka::kEscape;
      else if (const QString t = k->text(); t.size() >= 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        znak = t.toUcs4().value(0);
      // A key of the search is the search's; Escape does not close the wizard.
      if (znak != 0 && szukaj(znak)) return true;
    }
  }
  return QWidget::eventFilter(o, e);
}

bool PrzegladarkaQt::szukaj(char32_t znak) {
  if (!QVProstaPrzegladarka::klawiszWyszukiwania(znak)) return false;
  p_.keyboard(znak);
  if (p_.szukanie())
    czas_->start(kCzasWyszukiwaniaMs);
  else
    czas_->stop();
  return true;
}

void PrzegladarkaQt::wpisz(const std::vector<int>& klawisze) {
  for (int k : klawisze)
    if (k > 0) szukaj(static_cast<char32_t>(k));
}

}  // namespace qv
