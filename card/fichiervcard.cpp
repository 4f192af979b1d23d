#include "card/fichiervcard.h"

#include "platform/textewin.h"
#include "platform/textfile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

const QString FichierVcard::kMessageEnregistree =
    QStringLiteral("Votre fiche a bien été enregistrée");
const QString FichierVcard::kTitreEnregistree = QStringLiteral("Enregistement");

namespace {

const QLatin1Char kSeparateur(';');
const QLatin1Char kBarre('\\');

// The length of the run of backslashes that starts at `debut`.
qsizetype barres(const QString& texte, qsizetype debut) {
    qsizetype fin = debut;
    while (fin < texte.size() && texte[fin] == kBarre)
        ++fin;
    return fin - debut;
}

// A ";" inside a name or address part is written "\;" so that it does not shift the parts
// after it. Backslashes are doubled only where they stand just before a ";", the value's own or
// the separator after it: "Dupont\" then "Jean" is written "Dupont\\;Jean". Any other
// backslash is written as it is, so that cards written without escaping read as before.
QString echappe(const QString& valeur, bool suiviDUnSeparateur) {
    QString out;
    out.reserve(valeur.size());
    for (qsizetype i = 0; i < valeur.size();) {
        if (valeur[i] == kBarre) {
            const qsizetype n = barres(valeur, i);
            const qsizetype apres = i + n;
            const bool devantPointVirgule =
                apres < valeur.size() ? valeur[apres] == kSeparateur : suiviDUnSeparateur;
            out += QString(devantPointVirgule ? 2 * n : n, kBarre);
            i = apres;
            continue;
        }
        if (valeur[i] == kSeparateur)
            out += kBarre;
        out += valeur[i];
        ++i;
    }
    return out;
}

QString composants(std::initializer_list<const QString*> valeurs) {
    QStringList parts;
    qsizetype reste = static_cast<qsizetype>(valeurs.size());
    for (const QString* valeur : valeurs)
        parts << echappe(*valeur, --reste > 0);
    return parts.join(kSeparateur);
}

bool unSeulRempli(std::initializer_list<const QString*> valeurs) {
    return std::any_of(valeurs.begin(), valeurs.end(),
                       [](const QString* v) { return !v->isEmpty(); });
}

// A part's text as written back to its value: before a ";", 2k backslashes stand for k, and
// 2k + 1 for k and an escaped ";". A run at the end of a part followed by a separator was
// doubled too. Every other backslash is the value's own.
QString desechappe(const QString& texte, bool suiviDUnSeparateur) {
    QString out;
    out.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size();) {
        if (texte[i] != kBarre) {
            out += texte[i++];
            continue;
        }
        const qsizetype n = barres(texte, i);
        const qsizetype apres = i + n;
        if (apres < texte.size() && texte[apres] == kSeparateur) {
            out += QString(n / 2, kBarre);
            out += kSeparateur;
            i = apres + 1;
        } else {
            out += QString(apres == texte.size() && suiviDUnSeparateur ? n / 2 : n, kBarre);
            i = apres;
        }
    }
    return out;
}

// The parts of an "N:" or "ADR" line. The line is cut at every ";" from `debut` on that follows
// an even number of backslashes (none included); part 1 runs from the third character (after
// "N:") to the first cut, part k from cut k - 1 to cut k or to the end of the line. Parts the
// line lacks are missing from the list.
class Decoupage {
  public:
    Decoupage(const QString& ligne, qsizetype debut) : ligne_(ligne) {
        qsizetype barresAvant = 0;
        for (qsizetype i = 0; i < ligne.size(); ++i) {
            if (ligne[i] == kBarre) {
                ++barresAvant;
                continue;
            }
            if (i >= debut && ligne[i] == kSeparateur && barresAvant % 2 == 0)
                coupes_.push_back(i);
            barresAvant = 0;
        }
    }

    // Part k (from 1), or nullopt when the line does not have it.
    std::optional<QString> partie(int k) const {
        if (k > static_cast<int>(coupes_.size()) + 1)
            return std::nullopt;
        const qsizetype debut = k == 1 ? 2 : coupes_[static_cast<std::size_t>(k - 2)] + 1;
        const bool coupee = k - 1 < static_cast<int>(coupes_.size());
        const qsizetype fin = coupee ? coupes_[static_cast<std::size_t>(k - 1)] : ligne_.size();
        return desechappe(debut < fin ? ligne_.mid(debut, fin - debut) : QString(), coupee);
    }

    void affecte(int k, QString& champ) const {
        if (auto valeur = partie(k))
            champ = *valeur;
    }

  private:
    const QString& ligne_;
    std::vector<qsizetype> coupes_;
};

bool commencePar(const QString& ligne, QLatin1String balise) {
    return ligne.startsWith(balise, Qt::CaseSensitive);
}

// Sets the field from a line starting with the tag; the value is the rest of the line.
bool lit(const QString& ligne, QLatin1String balise, QString& champ) {
    if (!commencePar(ligne, balise))
        return false;
    champ = ligne.mid(balise.size());
    return true;
}

// Sets the field only while it is empty.
void litPremier(const QString& ligne, QLatin1String balise, QString& champ) {
    if (champ.isEmpty())
        lit(ligne, balise, champ);
}

void litAdresse(const QString& ligne, qsizetype debut, QString& rue, QString& ville,
                QString& region, QString& cp, QString& pays) {
    const Decoupage parties(ligne, debut);
    parties.affecte(3, rue);
    parties.affecte(4, ville);
    parties.affecte(5, region);
    parties.affecte(6, cp);
    parties.affecte(7, pays);
}

void traiteLigne(QString& ligne, ChampsFiche& c, FichierVcard::Dialecte dialecte) {
    if (commencePar(ligne, QLatin1String("N:"))) {
        const Decoupage parties(ligne, 0);
        parties.affecte(1, c.NOM);
        parties.affecte(2, c.PRENOM1);
        parties.affecte(3, c.PRENOM2);
        parties.affecte(4, c.GENRE);
    }
    lit(ligne, QLatin1String("FN:"), c.NOMTT);
    lit(ligne, QLatin1String("TITLE:"), c.TITRE);
    lit(ligne, QLatin1String("ORG:"), c.ORGANISATION);
    lit(ligne, QLatin1String("EMAIL;PREF;INTERNET:"), c.EMAIL1);
    lit(ligne, QLatin1String("EMAIL;INTERNET:"), c.EMAIL2);
    // Quillet's first e-mail address: the first free of the two fields.
    if (commencePar(ligne, QLatin1String("EMAIL:"))) {
        QString& champ = TexteWin::trim(c.EMAIL1).isEmpty() ? c.EMAIL1 : c.EMAIL2;
        lit(ligne, QLatin1String("EMAIL:"), champ);
    }
    lit(ligne, QLatin1String("URL:"), c.URL);

    // The first line of a kind fills the first field: Quillet's short tag, then the long one.
    litPremier(ligne, QLatin1String("TEL;WORK:"), c.TELWORK);
    litPremier(ligne, QLatin1String("TEL;WORK;VOICE:"), c.TELWORK);
    litPremier(ligne, QLatin1String("TEL;CELL:"), c.TELCELL);
    litPremier(ligne, QLatin1String("TEL;CELL;VOICE:"), c.TELCELL);
    litPremier(ligne, QLatin1String("TEL;HOME:"), c.TELHOME);
    litPremier(ligne, QLatin1String("TEL;HOME;VOICE:"), c.TELHOME);
    // The second field keeps the last long line of the kind.
    lit(ligne, QLatin1String("TEL;WORK;VOICE:"), c.TELWORK2);
    lit(ligne, QLatin1String("TEL;CELL;VOICE:"), c.TELCELL2);
    lit(ligne, QLatin1String("TEL;HOME;VOICE:"), c.TELHOME2);

    if (dialecte == FichierVcard::Dialecte::Quillet) {
        // Quillet also takes the home address with parameters, and its first encoded line
        // break as a blank.
        if (commencePar(ligne, QLatin1String("ADR;HOME"))) {
            const qsizetype saut = ligne.indexOf(QLatin1String("=0D=0A"));
            if (saut >= 0)
                ligne.replace(saut, 6, QLatin1String(" "));
            const qsizetype deuxPoints = ligne.indexOf(QLatin1Char(':'));
            litAdresse(ligne, deuxPoints >= 0 ? deuxPoints : 8, c.ADRHOMERUE, c.ADRHOMECITY,
                       c.ADRHOMEDEP, c.ADRHOMECP, c.ADRHOMEPAYS);
        }
    } else if (commencePar(ligne, QLatin1String("ADR;HOME:"))) {
        litAdresse(ligne, 8, c.ADRHOMERUE, c.ADRHOMECITY, c.ADRHOMEDEP, c.ADRHOMECP, c.ADRHOMEPAYS);
    }
    if (commencePar(ligne, QLatin1String("ADR;WORK:")))
        litAdresse(ligne, 8, c.ADRWORKRUE, c.ADRWORKCITY, c.ADRWORKDEP, c.ADRWORKCP, c.ADRWORKPAYS);

    lit(ligne, QLatin1String("SPOUSE:"), c.SPOUSE);
    lit(ligne, QLatin1String("CHILDREN:"), c.CHILDREN);
}

// The clean-up at the end of a pass; false when it changed nothing.
bool finDePassage(ChampsFiche& c) {
    bool change = false;
    for (auto [second, premier] :
         {std::pair{&c.TELWORK2, &c.TELWORK}, std::pair{&c.TELCELL2, &c.TELCELL},
          std::pair{&c.TELHOME2, &c.TELHOME}}) {
        if (!second->isEmpty() && *second == *premier) {
            second->clear();
            change = true;
        }
    }
    // One leading control character goes at every pass.
    for (QString* champ : {&c.TELWORK, &c.TELWORK2, &c.TELCELL, &c.TELCELL2, &c.TELHOME,
                           &c.TELHOME2, &c.EMAIL1, &c.EMAIL2}) {
        if (!champ->isEmpty() && champ->front().unicode() < 32) {
            champ->remove(0, 1);
            change = true;
        }
    }
    return change;
}

// A value the card's own lines cannot give back whole (a line break, a leading control
// character of a phone or an e-mail, a second phone alone or equal to the first, Quillet's
// encoded line break in a home address) is also written on a line of its own, read after
// every other line: "X-VARNOTEK-TELWORK2:" and the value, a backslash, a line feed and a
// carriage return in it written as backslash-backslash, backslash-n and backslash-r. Other
// programs skip such lines; cards without them read as they always did.
const QLatin1String kPrefixeExact("X-VARNOTEK-");

QString echappeExact(const QString& valeur) {
    QString out;
    out.reserve(valeur.size());
    for (const QChar c : valeur) {
        if (c == kBarre)
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else
            out += c;
    }
    return out;
}

QString desechappeExact(const QString& texte) {
    QString out;
    out.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] != kBarre || i + 1 == texte.size()) {
            out += texte[i];
            continue;
        }
        const QChar suivant = texte[++i];
        if (suivant == QLatin1Char('n'))
            out += QLatin1Char('\n');
        else if (suivant == QLatin1Char('r'))
            out += QLatin1Char('\r');
        else if (suivant == kBarre)
            out += kBarre;
        else
            out += kBarre + QString(suivant);
    }
    return out;
}

QString baliseExacte(std::size_t i) {
    return kPrefixeExact + QLatin1String(ChampsFiche::kNoms[i]) + QLatin1Char(':');
}

// The exact values found, each where its line says; the last line of a field wins.
void appliqueExactes(const QStringList& lignes, ChampsFiche& c) {
    for (const QString& ligne : lignes) {
        if (!ligne.startsWith(kPrefixeExact))
            continue;
        for (std::size_t i = 0; i < ChampsFiche::kOrder.size(); ++i) {
            const QString balise = baliseExacte(i);
            if (ligne.startsWith(balise)) {
                c.*ChampsFiche::kOrder[i] = desechappeExact(ligne.mid(balise.size()));
                break;
            }
        }
    }
}

// A value on an ordinary line never breaks it: a line break there is written as a blank, and
// the exact line gives the value back.
QString surUneLigne(const QString& valeur) {
    if (!valeur.contains(QLatin1Char('\n')) && !valeur.contains(QLatin1Char('\r')))
        return valeur;
    QString out = valeur;
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return out;
}

// The lines the reader keeps, in file order.
QStringList lignesGardees(const QStringList& lignes, FichierVcard::Dialecte dialecte) {
    if (lignes.isEmpty() || lignes.front().isEmpty())
        return lignes.mid(0, 1);
    if (dialecte == FichierVcard::Dialecte::Varnotek)
        return lignes;
    QStringList gardees{lignes.front()};
    for (qsizetype i = 1; i < lignes.size(); ++i) {
        const QString& ligne = lignes[i];
        if (ligne.startsWith(QLatin1String("    ")))
            continue; // continuation line
        gardees << ligne;
        if (ligne.startsWith(QLatin1String("END:VCARD")))
            break;
    }
    return gardees;
}

} // namespace

ChampsFiche FichierVcard::LitLignes(const QStringList& lignes, Dialecte dialecte) {
    ChampsFiche champs;
    QStringList gardees = lignesGardees(lignes, dialecte);
    // Each line is followed by the clean-up pass, and a card gets at least 100 passes in all: a
    // longer card is read to its end, and a shorter one still gets its 100 passes.
    for (QString& ligne : gardees) {
        traiteLigne(ligne, champs, dialecte);
        finDePassage(champs);
    }
    // The passes left after the last line only clean up: once one changes nothing, neither
    // would the others.
    for (qsizetype i = gardees.size(); i < 100; ++i) {
        if (!finDePassage(champs))
            break;
    }
    appliqueExactes(gardees, champs);
    return champs;
}

FichierVcard::Lecture FichierVcard::LitFiche(const QString& chemin, ChampsFiche& champs,
                                             Dialecte dialecte) {
    champs = ChampsFiche{};
    const auto lignes = TextFile::readLinesAnyEnd(chemin, kTailleMax);
    if (!lignes) {
        // A link that leads nowhere is something too: a save would write where it leads.
        return TextFile::nameTaken(chemin) ? Lecture::Illisible : Lecture::Absente;
    }
    champs = LitLignes(*lignes, dialecte);
    const bool enTete = std::any_of(lignes->begin(), lignes->end(), [](const QString& ligne) {
        return ligne.trimmed().compare(QLatin1String("BEGIN:VCARD"), Qt::CaseInsensitive) == 0;
    });
    return enTete || lignes->isEmpty() ? Lecture::Lue : Lecture::PasUneFiche;
}

// The card's ordinary lines, "END:VCARD" left out.
QStringList FichierVcard::lignesOrdinaires(const ChampsFiche& c, Dialecte dialecte) {
    const bool quillet = dialecte == Dialecte::Quillet;
    QStringList lignes{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:2.1")};
    const auto ajoute = [&lignes](const char* balise, const QString& valeur) {
        if (!valeur.isEmpty())
            lignes << QLatin1String(balise) + surUneLigne(valeur);
    };
    if (unSeulRempli({&c.NOM, &c.PRENOM1, &c.PRENOM2, &c.GENRE}))
        lignes << QStringLiteral("N:") +
                      surUneLigne(composants({&c.NOM, &c.PRENOM1, &c.PRENOM2, &c.GENRE}));
    ajoute("FN:", c.NOMTT);
    ajoute("TITLE:", c.TITRE);
    ajoute("ORG:", c.ORGANISATION);
    ajoute(quillet ? "EMAIL:" : "EMAIL;PREF;INTERNET:", c.EMAIL1);
    ajoute("EMAIL;INTERNET:", c.EMAIL2);
    ajoute("URL:", c.URL);
    ajoute(quillet ? "TEL;WORK:" : "TEL;WORK;VOICE:", c.TELWORK);
    ajoute(quillet ? "TEL;HOME:" : "TEL;HOME;VOICE:", c.TELHOME);
    ajoute(quillet ? "TEL;CELL:" : "TEL;CELL;VOICE:", c.TELCELL);
    ajoute("TEL;WORK;VOICE:", c.TELWORK2);
    ajoute("TEL;HOME;VOICE:", c.TELHOME2);
    ajoute("TEL;CELL;VOICE:", c.TELCELL2);
    if (unSeulRempli({&c.ADRHOMERUE, &c.ADRHOMECITY, &c.ADRHOMEDEP, &c.ADRHOMECP, &c.ADRHOMEPAYS}))
        lignes << QStringLiteral("ADR;HOME:;;") +
                      surUneLigne(composants({&c.ADRHOMERUE, &c.ADRHOMECITY, &c.ADRHOMEDEP,
                                              &c.ADRHOMECP, &c.ADRHOMEPAYS}));
    if (unSeulRempli({&c.ADRWORKRUE, &c.ADRWORKCITY, &c.ADRWORKDEP, &c.ADRWORKCP, &c.ADRWORKPAYS}))
        lignes << QStringLiteral("ADR;WORK:;;") +
                      surUneLigne(composants({&c.ADRWORKRUE, &c.ADRWORKCITY, &c.ADRWORKDEP,
                                              &c.ADRWORKCP, &c.ADRWORKPAYS}));
    ajoute("SPOUSE:", c.SPOUSE);
    ajoute("CHILDREN:", c.CHILDREN);
    return lignes;
}

QStringList FichierVcard::Lignes(const ChampsFiche& c, Dialecte dialecte) {
    QStringList lignes = lignesOrdinaires(c, dialecte);
    // The ordinary lines are read back as the reader will; every field they do not give back
    // whole gets its exact line.
    const ChampsFiche relu = LitLignes(lignes + QStringList{QStringLiteral("END:VCARD")}, dialecte);
    for (std::size_t i = 0; i < ChampsFiche::kOrder.size(); ++i) {
        const QString& valeur = c.*ChampsFiche::kOrder[i];
        if (relu.*ChampsFiche::kOrder[i] != valeur)
            lignes << baliseExacte(i) + echappeExact(valeur);
    }
    lignes << QStringLiteral("END:VCARD");
    return lignes;
}

FichierVcard::ResultatEcriture FichierVcard::EcritFiche(const QString& chemin,
                                                        const ChampsFiche& champs,
                                                        Dialecte dialecte, bool command1Visible) {
    // A card too big to be read again is not written.
    const QByteArray octets = TextFile::encodeLines(Lignes(champs, dialecte));
    if (octets.size() > kTailleMax || !TextFile::replaceAtomically(chemin, octets))
        return ResultatEcriture::Echec;
    return command1Visible ? ResultatEcriture::EnregistreeAvecMessage
                           : ResultatEcriture::Enregistree;
}

FichierVcard::ResultatStub FichierVcard::CreeFicheVide(const QString& clientChoisi,
                                                       const QString& chemin) {
    if (TexteWin::trim(clientChoisi).isEmpty())
        return ResultatStub::Existante;
    // An existing card, even an empty one, is never touched.
    if (TextFile::exists(chemin))
        return ResultatStub::Existante;
    const qsizetype blanc = clientChoisi.indexOf(QLatin1Char(' '));
    const QString nom = blanc < 0 ? clientChoisi : clientChoisi.left(blanc);
    const QString prenom = blanc < 0 ? QString() : clientChoisi.mid(blanc + 1);
    const QStringList lignes{QStringLiteral("BEGIN:VCARD"), QStringLiteral("VERSION:2.1"),
                             QStringLiteral("N:") + echappe(nom, true) + kSeparateur +
                                 echappe(prenom, true) + QStringLiteral(";;"),
                             QStringLiteral("FN:") + nom + QLatin1Char(' ') + prenom,
                             QStringLiteral("END:VCARD")};
    // Made whole or not at all, and never through a link planted at its name.
    switch (TextFile::createWhole(chemin, TextFile::encodeLines(lignes))) {
    case TextFile::Creation::Faite:
        return ResultatStub::Creee;
    case TextFile::Creation::Existante:
        // A card made meanwhile is there; a link that leads nowhere is not a card.
        if (TextFile::exists(chemin))
            return ResultatStub::Existante;
        break;
    case TextFile::Creation::Echec:
        break;
    }
    return ResultatStub::Echec;
}
