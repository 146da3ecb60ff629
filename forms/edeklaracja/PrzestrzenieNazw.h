#pragma once
// The schema repository's namespace paths that more than one document of the program
// declares: the shared types, the dictionaries, and the attachments a main return's root
// declares beside the attachment's own document. Each path is written here once, so that a
// new year's schemas change it in one place; a main return's own form namespace stays in its
// description (OpisZeznania) and an attachment's path only its own document uses stays with it.

namespace qv {

inline constexpr const char* kSciezkaDefinicjeTypy = "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/DefinicjeTypy/";
inline constexpr const char* kSciezkaKodyUrzedow =
    "/xml/schematy/dziedzinowe/mf/2021/12/23/eD/KodyUrzedowSkarbowychExWUS/";
inline constexpr const char* kSciezkaKodyKrajow = "/xml/schematy/dziedzinowe/mf/2023/09/06/eD/KodyKrajow/";
// PIT-39's schema still binds the earlier country dictionary.
inline constexpr const char* kSciezkaKodyKrajow2022 = "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/KodyKrajow/";
inline constexpr const char* kSciezkaKodyWalut = "/xml/schematy/dziedzinowe/mf/2025/01/04/eD/KodyWalut/";

// The ORD-ZU attachment, which every main return's root binds to the prefix "zzu".
inline constexpr const char* kPrzestrzenOrdZu = "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/";
inline constexpr const char* kPrzedrostekOrdZu = "zzu";

// The PIT/D and PIT-2K parts of PIT-28, PIT-36 and PIT-37.
inline constexpr const char* kSciezkaPitD = "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PITD/";
inline constexpr const char* kSciezkaPit2K = "/xml/schematy/dziedzinowe/mf/2023/10/23/eD/PIT2K/";

// The attachments of PIT-36 and PIT-37 (…36, PITO3X) and of PIT-36L (…36X, …36L, …36LX).
inline constexpr const char* kSciezkaPitO3X = "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITO3X/";
inline constexpr const char* kSciezkaPitB36 = "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITB36/";
inline constexpr const char* kSciezkaPitB36X = "/xml/schematy/dziedzinowe/mf/2025/08/27/eD/PITB36X/";
inline constexpr const char* kSciezkaPitBR36 = "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITBR36/";
inline constexpr const char* kSciezkaPitBR36X = "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITBR36X/";
inline constexpr const char* kSciezkaPitDS36 = "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITDS36/";
inline constexpr const char* kSciezkaPitDS36L = "/xml/schematy/dziedzinowe/mf/2023/11/20/eD/PITDS36L/";
inline constexpr const char* kSciezkaPitIP36 = "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITIP36/";
inline constexpr const char* kSciezkaPitIP36X = "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITIP36X/";
inline constexpr const char* kSciezkaPitM = "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITM/";
inline constexpr const char* kSciezkaPitMIT36 = "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITMIT36/";
inline constexpr const char* kSciezkaPitMIT36X = "/xml/schematy/dziedzinowe/mf/2023/11/06/eD/PITMIT36X/";
inline constexpr const char* kSciezkaPitZ36 = "/xml/schematy/dziedzinowe/mf/2023/10/30/eD/PITZ36/";
inline constexpr const char* kSciezkaPitZ36LX = "/xml/schematy/dziedzinowe/mf/2023/11/20/eD/PITZ36LX/";
inline constexpr const char* kSciezkaPitWOT = "/xml/schematy/dziedzinowe/mf/2025/09/02/eD/PITWOT/";

}  // namespace qv
