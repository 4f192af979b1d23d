// Any bytes as a card file: the reader of one dialect (Quillet's when built with
// LECTURE_QUILLET, else Varnotek's) must read them without a fault, and a card it writes from
// what it read must read back to the same record.
#include "card/fichiervcard.h"
#include "platform/textfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

// Values that cannot come back unchanged: a leading control character (the reader drops it),
// a line break, a final backslash (it would escape the next separator) and an encoded line break
// "=0D=0A" (Quillet turns it into a blank).
bool reviendra(const QString& v) {
    return v.isEmpty() || !(v.front().unicode() < 32 || v.endsWith(QLatin1Char('\\')) ||
                            v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n')) ||
                            v.contains(QLatin1String("=0D=0A")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray octets(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList lignes = TextFile::decode(octets).split(QLatin1Char('\n'));
    for (QString& ligne : lignes) {
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
    }
#ifdef LECTURE_QUILLET
    const auto dialecte = FichierVcard::Dialecte::Quillet;
#else
    const auto dialecte = FichierVcard::Dialecte::Varnotek;
#endif
    const ChampsFiche lu = FichierVcard::LitLignes(lignes, dialecte);
    for (QString ChampsFiche::*champ : ChampsFiche::kOrder) {
        if (!reviendra(lu.*champ))
            return 0;
    }
    ChampsFiche relu = FichierVcard::LitLignes(FichierVcard::Lignes(lu, dialecte), dialecte);
    // A second phone alone is written as the only phone of its kind: it reads back as the first.
    for (auto [premier, second] : {std::pair{&ChampsFiche::TELWORK, &ChampsFiche::TELWORK2},
                                   std::pair{&ChampsFiche::TELHOME, &ChampsFiche::TELHOME2},
                                   std::pair{&ChampsFiche::TELCELL, &ChampsFiche::TELCELL2}}) {
        if ((lu.*premier).isEmpty() && relu.*premier == lu.*second && (relu.*second).isEmpty())
            std::swap(relu.*premier, relu.*second);
    }
    if (!(relu == lu))
        std::abort();
    return 0;
}
