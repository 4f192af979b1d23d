// Any bytes as a card file: the reader of one dialect (Quillet's when built with
// LECTURE_QUILLET, else Varnotek's) must read them without a fault, and every record written
// must read back unchanged, from its lines and from the bytes on disk: the record read from the
// bytes, and a record whose 28 values are cut from the same text at each unit separator (0x1F),
// so that values hold line breaks, control characters and backslashes anywhere.
#include "card/fichiervcard.h"
#include "platform/textfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

#ifdef LECTURE_QUILLET
constexpr auto kDialecte = FichierVcard::Dialecte::Quillet;
#else
constexpr auto kDialecte = FichierVcard::Dialecte::Varnotek;
#endif

void check(bool condition) {
    if (!condition)
        std::abort();
}

QStringList lignesDe(const QByteArray& octets) {
    QStringList lignes = TextFile::decode(octets).split(QLatin1Char('\n'));
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    for (QString& ligne : lignes) {
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
    }
    return lignes;
}

void revientEntier(const ChampsFiche& fiche) {
    const QStringList ecrites = FichierVcard::Lignes(fiche, kDialecte);
    check(FichierVcard::LitLignes(ecrites, kDialecte) == fiche);
    check(FichierVcard::LitLignes(lignesDe(TextFile::encodeLines(ecrites)), kDialecte) == fiche);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    revientEntier(FichierVcard::LitLignes(lignesDe(octets), kDialecte));

    const QStringList valeurs = TextFile::decode(octets).split(QChar(0x1F));
    ChampsFiche fiche;
    for (std::size_t i = 0; i < ChampsFiche::kOrder.size(); ++i) {
        const auto k = static_cast<qsizetype>(i);
        fiche.*ChampsFiche::kOrder[i] = k < valeurs.size() ? valeurs[k] : QString();
    }
    revientEntier(fiche);
    return 0;
}
