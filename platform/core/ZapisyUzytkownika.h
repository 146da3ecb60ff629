#pragma once
// The unattended PDF print writes nothing into the user's folders but the PDF it was asked
// for: the start-up (the file type, the registry stand-in, the program's folders) and the list
// of recent files ask this before they write. Off unless the start-up switches it on.

namespace qv {

void UstawBezZapisowWFolderachUzytkownika(bool bez);
bool BezZapisowWFolderachUzytkownika();

}  // namespace qv
