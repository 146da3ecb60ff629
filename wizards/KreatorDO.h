#pragma once
// The personal data wizard: the identity and the address of the taxpayer and, in a couple's
// set, of the spouse (whose address may be copied from the taxpayer's), written into the set's
// personal data at the end. Both persons are written into copies first; the set takes them
// only when every item was written, and the form on screen is brought up to date.

#include <memory>
#include <string>
#include <vector>

#include "forms/set/FormularzZestawienie.h"
#include "wizards/KreatorF.h"
#include "wizards/PolaKreatora.h"

namespace qv {

class KreatorDO : public KreatorF {
 public:
  // The 16 provinces offered when the country is Poland.
  static const std::vector<std::string>& Wojewodztwa();

  explicit KreatorDO(const OtoczenieKreatorow& o);

  void Start();
  void DanePodatnika();
  void DaneMalzonka();
  void Koniec();

  // The inputs of one person's page.
  struct Strona {
    std::shared_ptr<PoleTekstowe> nip, pesel, imie, nazwisko;
    std::shared_ptr<PoleDaty> dataUrodzenia;
    std::shared_ptr<PoleOpisu> naglowekAdresu;              // the taxpayer's page
    std::shared_ptr<PoleZaznaczenia> kopiujDaneAdresowe;  // the spouse's page
    std::shared_ptr<PoleTekstowe> kraj;
    std::shared_ptr<PoleZwijaneEdytowalne> wojewodztwo;
    std::shared_ptr<PoleTekstowe> powiat, gmina, ulica, nrDomu, nrLokalu, miejscowosc, kodPocztowy;
  };
  // The page of person 1 or 2 as last built; null before.
  Strona* strona(int osoba) { return strony_[osoba].nip ? &strony_[osoba] : nullptr; }
  // Whether the person's page holds all it must before "Dalej" goes on, and what it still
  // lacks ("" when whole).
  bool StronaPelna(int osoba) const;
  std::string CzegoBrakuje(int osoba) const;

 private:
  void DaneKogos(int osoba, bool malzonka);
  bool WpiszDaneDoFormularza();
  // Both persons' data as "Zakończ" will write them, and what that changes of the set's, item
  // by item ("Imię podatnika: ANNA → JOANNA").
  NaOsobe<DaneOsoby> DaneDoWpisania() const;
  std::vector<std::string> Zmiany() const;
  void PokazAdresPodatnika();
  std::vector<std::string> UsunieteZnaki() const;
  // "Zakończ" writes another name of a person of the set than it holds (not the same one in
  // other case).
  bool InneOsoby() const;
  static void WpiszOsobe(DaneOsoby& d, const Strona& s, const Strona& adres);

  NaOsobe<Strona> strony_;
};

}  // namespace qv
