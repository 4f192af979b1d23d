#include "platform/cheminoctets.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five undefined codes map to
// themselves as C1 controls, as Windows does.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// A byte that is not part of UTF-8, as chemin() carries it in text.
constexpr char16_t kOctetPorte = 0xDC00;

bool estOctetPorte(const QString& texte, qsizetype i) {
    const char16_t c = texte[i].unicode();
    return c >= kOctetPorte + 0x80 && c <= kOctetPorte + 0xFF &&
           (i == 0 || !texte[i - 1].isHighSurrogate());
}

// The length of the well-formed UTF-8 sequence at `s` (`reste` bytes left), 0 when there is
// none: overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
int longueurUtf8(const unsigned char* s, qsizetype reste) {
    const unsigned char c = s[0];
    if (c < 0x80)
        return 1;
    int longueur = 0;
    unsigned char bas = 0x80;
    unsigned char haut = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        longueur = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        longueur = 3;
        bas = c == 0xE0 ? 0xA0 : 0x80;
        haut = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        longueur = 4;
        bas = c == 0xF0 ? 0x90 : 0x80;
        haut = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (reste < longueur || s[1] < bas || s[1] > haut)
        return 0;
    for (int i = 2; i < longueur; ++i) {
        if (s[i] < 0x80 || s[i] > 0xBF)
            return 0;
    }
    return longueur;
}

} // namespace

QString CheminOctets::decodeWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b <= 0x9F)
            out.append(QChar(kWindows1252High[b - 0x80]));
        else
            out.append(QChar(static_cast<char16_t>(b)));
    }
    return out;
}

QString CheminOctets::texte(const QByteArray& nom) {
    // Most names are plain ASCII: read without a decoder.
    if (std::all_of(nom.begin(), nom.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return QString::fromLatin1(nom);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8.decode(nom);
    if (!utf8.hasError())
        return texte;
    return decodeWindows1252(nom);
}

QString CheminOctets::texteDuChemin(const QByteArray& octets) {
    QString texte;
    texte.reserve(octets.size());
    qsizetype debut = 0;
    for (;;) {
        const qsizetype barre = octets.indexOf('/', debut);
        texte += CheminOctets::texte(octets.mid(debut, barre < 0 ? -1 : barre - debut));
        if (barre < 0)
            return texte;
        texte += QLatin1Char('/');
        debut = barre + 1;
    }
}

QString CheminOctets::chemin(const QByteArray& octets) {
    QString texte;
    texte.reserve(octets.size());
    const auto* debut = reinterpret_cast<const unsigned char*>(octets.constData());
    const qsizetype taille = octets.size();
    qsizetype sain = 0; // start of the run of UTF-8 not yet added
    for (qsizetype i = 0; i < taille;) {
        if (const int n = longueurUtf8(debut + i, taille - i); n > 0) {
            i += n;
            continue;
        }
        texte += QString::fromUtf8(octets.constData() + sain, i - sain);
        texte += QChar(static_cast<char16_t>(kOctetPorte + debut[i]));
        sain = ++i;
    }
    texte += QString::fromUtf8(octets.constData() + sain, taille - sain);
    return texte;
}

bool CheminOctets::porteOctets(const QString& chemin) {
    for (qsizetype i = 0; i < chemin.size(); ++i) {
        if (estOctetPorte(chemin, i))
            return true;
    }
    return false;
}

QByteArray CheminOctets::octets(const QString& chemin) {
    if (!porteOctets(chemin))
        return QFile::encodeName(chemin);
    QByteArray sortie;
    qsizetype texte = 0; // start of the run of text not yet added
    for (qsizetype i = 0; i < chemin.size(); ++i) {
        if (!estOctetPorte(chemin, i))
            continue;
        sortie += QStringView(chemin).mid(texte, i - texte).toUtf8();
        sortie += static_cast<char>(chemin[i].unicode() - kOctetPorte);
        texte = i + 1;
    }
    sortie += QStringView(chemin).mid(texte).toUtf8();
    return sortie;
}
