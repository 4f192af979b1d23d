// Quillet's command line parser on arbitrary text: it must never crash, and what it cuts must
// come from the line.
#include "quillet/lignecommande.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString ligne =
        QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const LigneCommande l = LigneCommande::analyse(ligne);
    if (!l.carte && (!l.FicheClient.isEmpty() || l.haut != 0 || l.gauche != 0))
        std::abort();
    if (l.FicheClient.contains(QLatin1Char(';')) || l.FicheClient.size() > ligne.size())
        std::abort();
    if (l.carte && !ligne.contains(l.FicheClient))
        std::abort();
    return 0;
}
